#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the per-member pop-up opens for a clicked cell: hanging from the
// cell's top-right corner; to the cell's left when it would leave the screen
// on the right, above the screen's last row when it would leave at the
// bottom, and never past the screen's left or top edge.
namespace PopupPlacement {

// cellCorner is the cell's top-right corner in global coordinates; without a
// screen the pop-up stands where it hangs.
QPoint position(QPoint cellCorner, int cellWidth, QSize popup, const std::optional<QRect>& screen,
                double scale);

} // namespace PopupPlacement
