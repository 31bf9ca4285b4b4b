#pragma once

// The usage events the roster logged with the client, read back.

#include "clientsim.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// An event's parameters; its first argument is its name.
inline QVariantMap trackParams(const LoggedCommand& event)
{
    return event.arguments.at(1).toMap();
}

// The parameters of the events of one name, in order; of every event when
// the name is empty.
inline QVector<QVariantMap> trackParams(const QString& eventName)
{
    QVector<QVariantMap> events;
    for (const LoggedCommand& event : ClientSim::trackEvents()) {
        if (eventName.isEmpty() || event.arguments.at(0).toString() == eventName)
            events << trackParams(event);
    }
    return events;
}

// One parameter of each of those events, as text.
inline QStringList trackValues(const QString& eventName, const QString& key)
{
    QStringList values;
    for (const QVariantMap& params : trackParams(eventName))
        values << params.value(key).toString();
    return values;
}
