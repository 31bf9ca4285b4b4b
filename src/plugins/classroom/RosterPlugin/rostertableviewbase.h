#pragma once

#include "tableawardguard.h"
#include "rostertopmembers.h"

#include <QHeaderView>
#include <QTableView>
#include <QVector>

// What the roster tables share: sorted by the first column once they have a
// model, a member's change repainting only that member's row, the first
// member on screen kept in place when many join or leave at once, and the
// award guard.
class RosterTableViewBase : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTableViewBase)
public:
    ~RosterTableViewBase() override;

    void setModel(QAbstractItemModel* model) override;

protected:
    explicit RosterTableViewBase(QWidget* parent);

    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

    // Gives the sections the model has their widths, the first fixed, the
    // others in otherSections' mode, and every row that height; returns the
    // widths' sum.
    int applyColumnWidths(const QVector<int>& widths, QHeaderView::ResizeMode otherSections,
                          int rowHeight);

    TableAwardGuard& awardGuard() { return m_awardGuard; }

private:
    void membersAboutToMove();
    void membersMoved();

    TableAwardGuard m_awardGuard;
    RosterTopMembers m_topMembers;
    QVector<QMetaObject::Connection> m_modelConnections;
};
