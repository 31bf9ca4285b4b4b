/*
 * Computes the controller roster's scale: the widget overload looks up the screen, and the size
 * overload does the arithmetic without a widget.
 */
#include "rosterscale.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

constexpr double kDesignWidth = 1920.0;
// The controller roster window's height at scale 1.
constexpr double kWindowDesignHeight = 708.0;

} // namespace

double controllerRosterScale(const QSize& screen, int availableHeight)
{
    if (screen.width() <= 0)
        return 1.0;
    const double scale = screen.width() / kDesignWidth;
    if (availableHeight <= 0)
        return scale;
    // On a 5120 pixel wide screen with 1400 available, 2.67 by width gives way to 1400 / 708,
    // about 1.98.
    return qMin(scale, availableHeight / kWindowDesignHeight);
}

double controllerRosterScale(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        return 1.0;
    return controllerRosterScale(screen->geometry().size(), screen->availableGeometry().height());
}
