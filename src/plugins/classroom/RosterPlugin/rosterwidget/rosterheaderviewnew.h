#pragma once

#include "sortableheaderview.h"

#include <QVector>

// The controller roster's one column header above both tables: its titles
// with the sort arrow beside the sorted one. Only the sections the window
// declares sortable take presses.
class RosterHeaderViewNew final : public SortableHeaderView
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterHeaderViewNew)
public:
    RosterHeaderViewNew(double scale, Qt::Orientation orientation, QWidget* parent);
    ~RosterHeaderViewNew() override;

    void setSortableColumns(QVector<int> columns);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool isSectionSortable(int logicalIndex) const override;

private:
    double m_scale;
    QVector<int> m_sortableColumns;
};
