#pragma once

#include <QMetaType>
#include <QtGlobal>

// Header of one synchronised classroom message.
struct MoleHeader
{
    quint64 key = 0;
    quint64 senderId = 0;
    quint32 sequence = 0;
};
Q_DECLARE_METATYPE(MoleHeader)
