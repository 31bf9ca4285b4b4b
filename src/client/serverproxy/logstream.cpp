/*
 * Collects one log line and writes it when the stream is destroyed, first to the proxy's own log
 * and then to Qt's message logger at the matching severity.
 */
#include "logstream.h"

#include "simproxylog.h"

#include <QMessageLogger>

LogStream::LogStream(LogLevel level, const char* file, int line, const char* function)
    : m_level(level), m_file(file), m_line(line), m_function(function)
{ }

LogStream::~LogStream()
{
    SimProxyLog::append(m_text);
    const QMessageLogger logger(m_file, m_line, m_function);
    switch (m_level) {
    case LogInfo:
        logger.info().noquote() << m_text;
        break;
    case LogWarning:
        logger.warning().noquote() << m_text;
        break;
    case LogError:
        logger.critical().noquote() << m_text;
        break;
    }
}

void LogStream::appendSeparator()
{
    // The first piece gets no blank before it: "a" then "b" gives "a b".
    if (!m_text.isEmpty())
        m_text += QLatin1Char(' ');
}
