#pragma once

#include <QPixmap>
#include <QSize>

// Image helpers of the client.
namespace ImageOp {

// The avatar cut into a circle of `size` device-independent pixels, drawn at
// `dpr` physical pixels per pixel and tagged with that ratio. A null avatar
// gives a grey disc; an empty size gives a null pixmap.
QPixmap magicAvatarSvg(const QPixmap& avatar, const QSize& size, qreal dpr);

} // namespace ImageOp
