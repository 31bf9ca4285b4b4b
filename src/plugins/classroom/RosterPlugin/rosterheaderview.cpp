#include "rosterheaderview.h"

#include "rostercolumns.h"
#include "rostertracknames.h"
#include "svgpixmapcache.h"
#include "zeqcolor.h"

#include <QMouseEvent>
#include <QPainter>

#include <iterator>

namespace {

constexpr int kArrowSize = 12;
constexpr int kArrowGap = 18;

const QString& arrowPath(Qt::SortOrder order)
{
    static const QString ascending = QStringLiteral(":/Images/sort_ascending.svg");
    static const QString descending = QStringLiteral(":/Images/sort_descending.svg");
    return order == Qt::AscendingOrder ? ascending : descending;
}

} // namespace

RosterHeaderView::RosterHeaderView(Qt::Orientation orientation, QWidget* parent)
    : SortableHeaderView(orientation, parent)
{
    setFixedHeight(32);
    setSectionsClickable(true);
    // Hovering needs move events with no button held, which Qt delivers only with mouse tracking
    // on.
    setMouseTracking(true);
}

RosterHeaderView::~RosterHeaderView() = default;

void RosterHeaderView::setAssTea(bool assTea)
{
    m_assTea = assTea;
}

const QString& RosterHeaderView::trackingName(int section) const
{
    static const QString none;
    static const QString students[] = {
        RosterTrackName::kStudentNameSort.toString(),
        RosterTrackName::kStudentStageSort.toString(),
        RosterTrackName::kStudentAuthorizeSort.toString(),
        QStringLiteral("学生禁言排序"),
        QStringLiteral("学生麦克风排序"),
        QStringLiteral("学生摄像头排序"),
        RosterTrackName::kStudentAwardSort.toString(),
        QStringLiteral("学生举手排序"),
        none,
        none,
        QStringLiteral("学生设备排序"),
    };
    static const QString coTeachers[] = {
        QStringLiteral("联席教师姓名排序"),   QStringLiteral("联席教师上下台排序"),
        QStringLiteral("联席教师麦克风排序"), QStringLiteral("联席教师摄像头排序"),
        QStringLiteral("联席教师设备排序"),
    };
    if (m_assTea)
        return section >= 0 && section < int(std::size(coTeachers)) ? coTeachers[section] : none;
    return section >= 0 && section < int(std::size(students)) ? students[section] : none;
}

void RosterHeaderView::enterEvent(QEvent* e)
{
    emit mouseEntered();
    QHeaderView::enterEvent(e);
}

void RosterHeaderView::leaveEvent(QEvent* e)
{
    // -1 matches no section, so the title painted as hovered falls back to the normal colour.
    m_hoverSection = -1;
    viewport()->update();
    QHeaderView::leaveEvent(e);
}

void RosterHeaderView::mouseMoveEvent(QMouseEvent* e)
{
    // Only the hovered title is followed: the sections are neither moved nor
    // resized by the mouse.
    const int section = logicalIndexAt(e->pos());
    // Repainting only on a change keeps moves within one title free of work.
    if (section != m_hoverSection) {
        m_hoverSection = section;
        viewport()->update();
    }
}

void RosterHeaderView::mousePressEvent(QMouseEvent* e)
{
    const int section = logicalIndexAt(e->pos());
    const QString& name = trackingName(section);
    if (!name.isEmpty())
        emit trackHeaderClick(name);
    SortableHeaderView::mousePressEvent(e);
}

// The students' private-chat and remove columns cannot be sorted.
bool RosterHeaderView::isSectionSortable(int logicalIndex) const
{
    return logicalIndex != StudentColumn::PrivateChat && logicalIndex != StudentColumn::Kickout;
}

void RosterHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString text = title(logicalIndex);
    painter->save();

    const bool hovered = logicalIndex == m_hoverSection && isSectionSortable(logicalIndex);
    painter->fillRect(rect, Qt::transparent);
    painter->setPen(ZeqColor::textColor(hovered ? ZeqColor::Level1 : ZeqColor::Level2));
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const int textWidth = painter->fontMetrics().horizontalAdvance(text);

    QPoint arrow;
    if (logicalIndex == StudentColumn::Name) {
        const QRect textRect(QPoint(rect.left() + 20, rect.top()), rect.bottomRight());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        arrow = QPoint(rect.left() + 20 + textWidth + 3, rect.top());
    } else if (logicalIndex == StudentColumn::HandsUp) {
        painter->drawText(rect, Qt::AlignCenter, text);
        arrow = QPoint(rect.center().x() + textWidth / 2 + 3, rect.top());
    } else {
        painter->drawText(rect, Qt::AlignCenter, text);
        // The arrow lands 3 pixels after the centred title: for a text width of 24, left is centre
        // - 27 and the arrow starts at centre - 27 + 24 + 18 = centre + 15, while the text ends
        // near centre + 12.
        const int left = rect.center().x() - (textWidth + kArrowGap + kArrowSize) / 2;
        arrow = QPoint(left + textWidth + kArrowGap, rect.top());
    }

    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        // With the fixed height of 32 this puts the 12 pixel arrow 10 pixels below the top.
        arrow.ry() += (rect.height() - kArrowSize) / 2;
        SvgPixmapCache::instance().paint(painter, QRectF(arrow, QSizeF(kArrowSize, kArrowSize)),
                                         arrowPath(sortIndicatorOrder()));
    }
    painter->restore();
}
