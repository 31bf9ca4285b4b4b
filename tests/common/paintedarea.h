#pragma once

// Measuring what a widget or delegate painted.

#include <QColor>
#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel of exactly that colour; empty
// when there is none. Paint icons in a colour nothing else uses to find them.
inline QRect paintedArea(const QImage& image, const QColor& color)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}
