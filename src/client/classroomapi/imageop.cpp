/*
 * Cuts a picture into an antialiased disc at the screen's physical resolution. Sizes are computed
 * in physical pixels, and the device pixel ratio is attached only after painting.
 */
#include "imageop.h"

#include "simwidgets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Larger than any screen needs; beyond it the arithmetic would overflow.
constexpr double s_maxPhysicalSide = 8192;
const QColor s_emptyAvatar(0x9E, 0x9E, 0x9E);
} // namespace

QPixmap ImageOp::magicAvatarSvg(const QPixmap& avatar, const QSize& size, qreal dpr)
{
    SimWidgets::countMagicAvatar();
    if (size.isEmpty())
        return {};
    // Written as a negated test so that NaN, which fails every comparison, also falls back to 1.
    if (!(dpr > 0) || !std::isfinite(dpr))
        dpr = 1;
    const double width = size.width() * dpr;
    const double height = size.height() * dpr;
    if (width > s_maxPhysicalSide || height > s_maxPhysicalSide)
        return {};

    // A tiny ratio can round a side to 0, and a painter cannot draw on the null pixmap that would
    // give.
    QPixmap round(qMax(1, qRound(width)), qMax(1, qRound(height)));
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(round.rect()));
    if (avatar.isNull()) {
        painter.fillPath(circle, s_emptyAvatar);
    } else {
        painter.setClipPath(circle);
        // The middle square of the picture, so faces are not squeezed.
        const int side = qMin(avatar.width(), avatar.height());
        // A 300x200 picture has side 200 and is read from x = 50, y = 0.
        const QRect source((avatar.width() - side) / 2, (avatar.height() - side) / 2, side, side);
        painter.drawPixmap(QRectF(round.rect()), avatar, QRectF(source));
    }
    painter.end();
    // Set earlier, the ratio would make the painter scale its coordinates, and a circle measured
    // in physical pixels would overrun the pixmap.
    round.setDevicePixelRatio(dpr);
    return round;
}
