#pragma once

#include <QString>
#include <QStringList>

// The lines the server proxy logged, kept for tests; any thread.
class SimProxyLog final
{
public:
    static void append(const QString& line);
    static QStringList lines();
    static void clear();
};
