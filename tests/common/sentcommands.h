#pragma once

// What the roster sent the client, as lines a test compares.

#include "clientsim.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// "Class::method(arg, arg)" for every command but the usage events, the
// per-user settings and what modal boxes and tips log.
inline QStringList sentCommands()
{
    QStringList lines;
    for (const LoggedCommand& command : ClientSim::commands()) {
        if (command.name == QLatin1String("ZeqTrack::track")
            || command.name.startsWith(QLatin1String("ZeqUserSettings::"))
            || command.name.startsWith(QLatin1String("ZeqMessageBox::"))
            || command.name.startsWith(QLatin1String("BalloonTipInRoom::")))
            continue;
        QStringList args;
        for (const QVariant& arg : command.arguments)
            args << arg.toString();
        lines << command.name + '(' + args.join(QLatin1String(", ")) + ')';
    }
    return lines;
}

inline QString cmd(const char* name, const QStringList& args)
{
    return QLatin1String(name) + '(' + args.join(QLatin1String(", ")) + ')';
}

inline QString uidText(quint64 uid)
{
    return QString::number(uid);
}
