#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The parameters every usage event of the roster carries: the client's
// common ones and the local user's group; empty without a class.
QMap<QString, QVariant> rosterTrackParams();
