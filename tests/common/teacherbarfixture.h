#pragma once

// The classic window around a whole-class bar, for the bar's tests.

#include "rosterwindowfixture.h"
#include "simstate.h"

#include <QByteArray>
#include <QStringList>
#include <QToolButton>
#include <QVariant>

#include <utility>

// The nine whole-class buttons by object name, in the bar's order.
inline const QStringList& wholeClassButtons()
{
    static const QStringList names {
        QStringLiteral("btnResetAll"),       QStringLiteral("btnMuteAll"),
        QStringLiteral("btnDownStageAll"),   QStringLiteral("btnAuthorityAll"),
        QStringLiteral("btnRewardAll"),      QStringLiteral("btnReplaceAll"),
        QStringLiteral("btnMoveAll"),        QStringLiteral("btnAuthorizeByUpStage"),
        QStringLiteral("btnDeauthorizeAll"),
    };
    return names;
}

// One logged value as a test writes it: ids and numbers plainly, flags as
// true/false, lists in brackets, payloads in hex.
inline QString loggedValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QByteArray:
        return QStringLiteral("0x") + QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList())
            items << loggedValue(item);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    default:
        return value.toString();
    }
}

// A command as "Class::method(arg,arg)"; a roster usage event as
// "RosterToUse:button name".
inline QString loggedText(const LoggedCommand& command)
{
    if (command.name == QLatin1String("ZeqTrack::track")) {
        const QVariantMap params = command.arguments.value(1).toMap();
        const QString event = command.arguments.value(0).toString();
        if (event == QLatin1String("RosterToUse"))
            return event + QLatin1Char(':')
                + params.value(QStringLiteral("button_name")).toString();
        return event;
    }
    QStringList arguments;
    for (const QVariant& argument : command.arguments)
        arguments << loggedValue(argument);
    return command.name + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
}

// What the product sent since the last take, in order.
inline QStringList takeLogged()
{
    QStringList texts;
    for (const LoggedCommand& command : ClientSim::takeCommands())
        texts << loggedText(command);
    return texts;
}

// The parameters of every usage event of that name, in order.
inline QVector<QVariantMap> trackedEvents(const QString& event)
{
    QVector<QVariantMap> events;
    for (const LoggedCommand& command : ClientSim::trackEvents()) {
        if (command.arguments.value(0).toString() == event)
            events << command.arguments.value(1).toMap();
    }
    return events;
}

// The window fixture, seen from the bar.
class TeacherBarFixture : public RosterWindowFixture
{
public:
    // Every button off in the configuration: the right-hand panel holds only
    // the carousel.
    static void configureNoButtons()
    {
        for (const std::pair<QString, bool>* key : SimState::configButtons())
            ClientSim::setConfig(key->first, false);
    }

    RosterTeacherWidget* build(bool show = false)
    {
        RosterWindowFixture::build(show);
        return bar();
    }

    template<class T>
    T* child(const QString& name) const
    {
        T* found = bar()->findChild<T*>(name);
        if (!found)
            qFatal("The bar has no %s", qPrintable(name));
        return found;
    }
    QToolButton* button(const QString& name) const { return child<QToolButton>(name); }
};
