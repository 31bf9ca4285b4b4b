#pragma once

// Reading back what a widget or delegate painted.

#include <QColor>
#include <QImage>
#include <QRect>

// The smallest rectangle inside area holding every pixel that differs from
// background; empty when nothing was drawn there.
QRect inkBounds(const QImage& image, const QRect& area, QRgb background);
// The smallest rectangle holding every pixel of exactly that colour; empty
// when there is none. Paint an icon in a colour nothing else uses to find it.
QRect colourBounds(const QImage& image, const QColor& colour);
// Pixels inside area within tolerance of colour on each channel.
int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 24);
// The smallest rectangle inside area holding every pixel where a and b differ.
QRect differenceBounds(const QImage& a, const QImage& b, const QRect& area);
