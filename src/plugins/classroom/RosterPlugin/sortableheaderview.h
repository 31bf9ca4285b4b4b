#pragma once

#include <QHeaderView>

// A roster header that sorts only by its sortable sections: a press on any
// other section is swallowed, so it neither sorts nor moves the indicator.
class SortableHeaderView : public QHeaderView
{
    Q_OBJECT
    Q_DISABLE_COPY(SortableHeaderView)
public:
    ~SortableHeaderView() override;

protected:
    SortableHeaderView(Qt::Orientation orientation, QWidget* parent);

    virtual bool isSectionSortable(int logicalIndex) const = 0;
    void mousePressEvent(QMouseEvent* e) override;
    // The section's title from the model, empty without one.
    QString title(int logicalIndex) const;
};
