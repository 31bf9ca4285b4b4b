#pragma once

#include <QDebug>
#include <QString>

// One line of the server proxy's log: pieces joined by single blanks, written
// through Qt's message logger when the stream ends.
class LogStream final
{
public:
    enum LogLevel { LogInfo = 0, LogWarning = 1, LogError = 2 };

    LogStream(LogLevel level, const char* file, int line, const char* function);
    ~LogStream();

    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;

    void appendSeparator();

    LogStream& operator<<(const char* text)
    {
        appendSeparator();
        m_text += QString::fromUtf8(text);
        return *this;
    }

    template<class T>
    LogStream& operator<<(const T& value)
    {
        appendSeparator();
        QDebug(&m_text).noquote().nospace() << value;
        return *this;
    }

private:
    LogLevel m_level;
    const char* m_file;
    int m_line;
    const char* m_function;
    QString m_text;
};
