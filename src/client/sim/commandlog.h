#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>

// One call the product made on the client, as a test sees it.
struct LoggedCommand
{
    quint64 sequence = 0;
    QDateTime simTime;
    QString name; // "Class::method"
    QVariantList arguments;
};

// The ordered record of every command, tracking event and visible effect the
// product asked of the client. Sets and vectors of ids are stored as
// QVariantLists of qulonglong.
class CommandLog final
{
public:
    static CommandLog& instance();

    void append(const QString& name, const QVariantList& arguments = {});

    QVector<LoggedCommand> commands() const { return m_commands; }
    QVector<LoggedCommand> commandsNamed(const QString& name) const;
    int count(const QString& name) const;
    // An empty record (sequence 0) when nothing of that name was logged.
    LoggedCommand last(const QString& name) const;
    QVector<LoggedCommand> take();
    void clear();
    // Readable dump for failure messages.
    QString describe() const;

private:
    CommandLog() = default;
    QVector<LoggedCommand> m_commands;
    quint64 m_nextSequence = 1;
};
