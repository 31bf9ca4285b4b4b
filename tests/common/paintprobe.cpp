/*
 * Scans images pixel by pixel to find where something was drawn or how much of a colour is
 * present. Images are first converted to ARGB32, so comparisons do not depend on the source
 * format. Rectangles grow from a null QRect by uniting 1x1 squares: pixels (2,3) and (5,4) give x
 * 2, y 3, width 4, height 2.
 */
#include "paintprobe.h"

#include <cstdlib>

QRect inkBounds(const QImage& image, const QRect& area, QRgb background)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    // Clipping keeps pixel() within the image. If nothing overlaps, bottom is less than top and
    // the loop does not run.
    const QRect inside = area & argb.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Alpha is compared too, so an opaque background must be passed with alpha 255.
            if (argb.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect colourBounds(const QImage& image, const QColor& colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (argb.pixel(x, y) == colour.rgba())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    const QRect inside = area & argb.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // The limits are inclusive and alpha is ignored: with tolerance 24, a red of 100
            // accepts 76 to 124.
            if (std::abs(qRed(p) - colour.red()) <= tolerance
                && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

QRect differenceBounds(const QImage& a, const QImage& b, const QRect& area)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    // Pixels outside either image are skipped, so a difference in size alone is not reported.
    const QRect inside = area & first.rect() & second.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
