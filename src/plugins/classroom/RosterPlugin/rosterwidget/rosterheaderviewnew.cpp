/*
 * Paints the header's section titles itself and puts a sort arrow beside the title of the sorted
 * one. The columns given to setSortableColumns decide what isSectionSortable answers, while
 * paintSection takes its title and sort state from the header it extends.
 */
#include "rosterheaderviewnew.h"

#include "svgpixmapcache.h"

#include <QPainter>

namespace {

const QString& arrowPath(Qt::SortOrder order)
{
    static const QString ascending = QStringLiteral(":/Images/rosterNew/sort_ascending.svg");
    static const QString descending = QStringLiteral(":/Images/rosterNew/sort_descending.svg");
    return order == Qt::AscendingOrder ? ascending : descending;
}

} // namespace

RosterHeaderViewNew::RosterHeaderViewNew(double scale, Qt::Orientation orientation,
                                         QWidget* parent)
    : SortableHeaderView(orientation, parent), m_scale(scale)
{
    setFixedHeight(int(32 * scale));
    setSectionsClickable(true);
}

RosterHeaderViewNew::~RosterHeaderViewNew() = default;

void RosterHeaderViewNew::setSortableColumns(QVector<int> columns)
{
    m_sortableColumns = std::move(columns);
}

bool RosterHeaderViewNew::isSectionSortable(int logicalIndex) const
{
    // The list starts empty, so no section counts as sortable until setSortableColumns has been
    // called.
    return m_sortableColumns.contains(logicalIndex);
}

void RosterHeaderViewNew::paintSection(QPainter* painter, const QRect& rect,
                                       int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString text = title(logicalIndex);
    painter->save();

    const int arrow = int(20 * m_scale);
    QFont font = painter->font();
    font.setPixelSize(int(16 * m_scale));
    painter->setFont(font);
    painter->setPen(QColor(QStringLiteral("#868686")));
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();

    // The name's title starts at the left like the names below it; the
    // icon columns' titles are centred over their icons.
    QRect textRect;
    if (logicalIndex == 0) {
        textRect = QRect(rect.left(), rect.center().y() - h / 2, w, h);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        // The text alone is centred, without room for the arrow. In a section from x 200 to 299
        // the centre is 249, so a text 40 wide covers 229 to 268.
        textRect = QRect(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
        painter->drawText(textRect, Qt::AlignCenter, text);
    }

    // The arrow is placed from textRect, so it follows the title in both alignments: a title
    // ending at x 268 has its arrow start at 268, set 2 scaled pixels below the text's middle.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        const QPoint topLeft(textRect.right(),
                             int(textRect.center().y() - arrow / 2 + 2.0 * m_scale));
        SvgPixmapCache::instance().paint(painter, QRectF(topLeft, QSizeF(arrow, arrow)),
                                         arrowPath(sortIndicatorOrder()));
    }
    painter->restore();
}
