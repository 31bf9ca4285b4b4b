#pragma once

#include "rostertableviewbase.h"

#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QVector>

class BalloonTipInRoom;

// A table of the controller roster (teachers or students): turns a click on
// a cell's icon into one action on that row's member, decided from the
// member's record, and tells why an absent student's icons do nothing.
class RosterTableViewNew final : public RosterTableViewBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTableViewNew)
public:
    RosterTableViewNew(double scale, QWidget* parent);
    ~RosterTableViewNew() override;

    // Every section fixed; the view as wide as their sum.
    void setColumnWidths(QVector<int> widths);
    void sortByColumn(int column, Qt::SortOrder order);

signals:
    void stageChanged(qulonglong uid, bool up);
    void authChanged(qulonglong uid, bool on);
    void awardChanged(qulonglong uid, bool increase);
    // The view's own (proxy) index.
    void moreSetting(QModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void onCellClicked(const QModelIndex& index);
    void showOfflineTip(QPoint globalPos);

    double m_scale;
    QPointer<BalloonTipInRoom> m_offlineTip;
    // Where the click that is being handled was released, in the viewport.
    QPoint m_clickPos;
};
