/*
 * Listens to a model's change signals and stores each as a short string, so that tests can compare
 * the exact sequence of notifications. Entries pile up until take() hands them over and leaves the
 * log empty.
 */
#include "modelsignallog.h"

#include <QAbstractItemModel>

// The log becomes a child of the model and is deleted with it, so callers should not use it after
// the model is gone.
ModelSignalLog::ModelSignalLog(QAbstractItemModel* model) : QObject(model)
{
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                QString entry = QStringLiteral("data %1,%2-%3,%4")
                                    .arg(from.row())
                                    .arg(from.column())
                                    .arg(to.row())
                                    .arg(to.column());
                // An empty role list means that any role may have changed. The suffix marks a
                // limited update without saying which roles.
                if (!roles.isEmpty())
                    entry += QStringLiteral(" roles");
                m_entries << entry;
            });
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                m_entries << QStringLiteral("header %1 %2-%3")
                                 .arg(orientation == Qt::Horizontal ? 'h' : 'v')
                                 .arg(first)
                                 .arg(last);
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // The parent index is ignored, so in a tree rows at different levels would look
                // alike.
                m_entries << QStringLiteral("insert %1-%2").arg(first).arg(last);
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                m_entries << QStringLiteral("remove %1-%2").arg(first).arg(last);
            });
    connect(model, &QAbstractItemModel::modelReset, this,
            [this] { m_entries << QStringLiteral("reset"); });
}

QStringList ModelSignalLog::take()
{
    QStringList taken;
    taken.swap(m_entries);
    return taken;
}
