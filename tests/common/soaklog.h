#pragma once

// The soaks' log: thousands of steps log what the rosters do, as they should;
// told once per step those lines bury the one that matters.

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace soaklog_detail {

inline QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const char* const expected[] = {
        "This plugin does not support",
        "[Proxy] Warning: ListenSupport fallback",
        "Unsupported convertRoleBase",
        "click award too fast",
        "Unknown property", // a style sheet's own spelling
    };
    if (type == QtInfoMsg || type == QtDebugMsg)
        return;
    for (const char* start : expected) {
        if (message.startsWith(QLatin1String(start)))
            return;
    }
    previous()(type, context, message);
}

} // namespace soaklog_detail

inline void quietSoakLog(bool quiet)
{
    if (quiet)
        soaklog_detail::previous() = qInstallMessageHandler(soaklog_detail::quiet);
    else
        qInstallMessageHandler(soaklog_detail::previous());
}

// A failed check's report: the steps since the last check, latest first, so
// that a report cut short keeps the ones that matter.
inline QString soakFailure(quint32 seed, const QString& when, const QString& wrong,
                           const QStringList& recent)
{
    QStringList latestFirst;
    for (auto it = recent.crbegin(); it != recent.crend(); ++it)
        latestFirst << *it;
    return QStringLiteral("seed %1, %2: %3; the last steps, latest first: %4")
        .arg(seed)
        .arg(when, wrong, latestFirst.join(QStringLiteral("; ")));
}

// ROSTER_SOAK_TRACE=1: every step as it happens, in the log.
inline void soakTrace(const QString& step)
{
    static const bool on = qEnvironmentVariableIsSet("ROSTER_SOAK_TRACE");
    if (on)
        qWarning("%s", qPrintable(step));
}
