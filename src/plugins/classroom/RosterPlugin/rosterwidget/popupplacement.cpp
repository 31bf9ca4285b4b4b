#include "popupplacement.h"

#include <algorithm>

namespace PopupPlacement {

QPoint position(QPoint cellCorner, int cellWidth, QSize popup, const std::optional<QRect>& screen,
                double scale)
{
    const double s = scale;
    QPoint pos = cellCorner - QPoint(int(20 * s), int(26 * s)) - QPoint(int(24 * s), int(24 * s));
    if (!screen)
        return pos;
    const QRect& g = *screen;
    if (pos.x() + popup.width() > g.right())
        pos.setX(cellCorner.x() - cellWidth - popup.width());
    if (pos.y() + popup.height() > g.bottom())
        pos.setY(g.bottom() - popup.height() - 24);
    // Nor past the left or the top edge, where the rules above may put it.
    pos.setX(std::max(pos.x(), g.left()));
    pos.setY(std::max(pos.y(), g.top()));
    return pos;
}

} // namespace PopupPlacement
