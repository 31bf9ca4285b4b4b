#pragma once

#include <QObject>
#include <QStringList>

class QAbstractItemModel;

// The change signals of one model as short texts, in arrival order:
// "data 2,0-2,10", "header h 0-10", "insert 1-1", "remove 0-0", "reset".
class ModelSignalLog final : public QObject
{
public:
    explicit ModelSignalLog(QAbstractItemModel* model);

    QStringList take();
    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
};
