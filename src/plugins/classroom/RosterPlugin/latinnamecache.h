#pragma once

#include <QHash>
#include <QString>

// The latin form of members' names, made once per name: it depends on the
// name alone, and a pass over a large class asks it for every member.
class LatinNameCache final
{
public:
    // CNLHelper's latin form of the name.
    QString of(const QString& name);

private:
    QHash<QString, QString> m_latin;
};
