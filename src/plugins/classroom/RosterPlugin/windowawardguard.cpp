#include "windowawardguard.h"

#include "awardrepeatinterval.h"

#include <QDebug>
#include <QLocale>

bool WindowAwardGuard::refuses(quint64 uid, const QDateTime& now) const
{
    const QDateTime last = m_lastSent.value(uid);
    const qint64 interval = last.isValid() ? last.msecsTo(now) : 0;
    if (interval <= 0 || interval >= kAwardRepeatIntervalMs)
        return false;
    const QLocale c = QLocale::c();
    const QString format = QStringLiteral("hh:mm:ss.zzz");
    QDebug line = QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).warning();
    if (m_quoting == TimeQuoting::Plain)
        line.noquote();
    line << "click award too fast, last click at" << c.toString(last, format) << "now:"
         << c.toString(now, format) << "interval:" << interval;
    return true;
}
