#pragma once

#include "sortableheaderview.h"

#include <QString>

// The column header of a classic roster table: titles painted in the theme's
// text colours, the sort arrow beside the sorted title, and a tracking name
// for each press on a sortable title.
class RosterHeaderView final : public SortableHeaderView
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterHeaderView)
public:
    explicit RosterHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~RosterHeaderView() override;

    void setAssTea(bool assTea);

signals:
    void mouseEntered();
    void trackHeaderClick(QString name);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool isSectionSortable(int logicalIndex) const override;

private:
    const QString& trackingName(int section) const;

    int m_hoverSection = -1;
    bool m_assTea = false;
};
