#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <map>
#include <utility>

// uid -> (new count, change); key 0 carries the class total.
typedef std::map<quint64, std::pair<int, int>> AwardUserMap;
Q_DECLARE_METATYPE(AwardUserMap)
