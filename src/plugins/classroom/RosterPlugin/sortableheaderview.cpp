/*
 * Lets a mouse press reach QHeaderView only over a sortable section, and reads section titles from
 * the model.
 */
#include "sortableheaderview.h"

#include <QMouseEvent>

SortableHeaderView::SortableHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{ }

SortableHeaderView::~SortableHeaderView() = default;

void SortableHeaderView::mousePressEvent(QMouseEvent* e)
{
    // Past the last section logicalIndexAt() gives -1, so isSectionSortable() must accept -1.
    if (isSectionSortable(logicalIndexAt(e->pos())))
        QHeaderView::mousePressEvent(e);
    else
        e->accept();
}

QString SortableHeaderView::title(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
}
