#include "zeqcolor.h"

#include "simreset.h"

#include <array>
#include <cmath>

namespace {

std::array<QColor, 4> defaults()
{
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xE6, 0xE6, 0xE6), QColor(0xA5, 0xA5, 0xA5),
            QColor(0x6D, 0x6D, 0x6D)};
}

std::array<QColor, 4>& colors()
{
    static std::array<QColor, 4> current = defaults();
    return current;
}

const SimResetHook s_resetColors([] { ZeqColor::resetTextColors(); });

bool known(ZeqColor::ColorLevel level)
{
    return level >= ZeqColor::Level0 && level <= ZeqColor::Level3;
}

// Qt's style-sheet parser reads an rgba() alpha of 0 or 1 as a fraction of 255
// and truncates it, so "1" would be opaque. Write the shortest fraction that
// reads back to exactly this alpha.
QString alphaText(int alpha)
{
    for (int digits = 1;; ++digits) {
        const double scale = std::pow(10.0, digits);
        const QString text = QString::number(
            qMax(0.0, std::ceil(alpha / 255.0 * scale - 1e-9)) / scale, 'f', digits);
        if (static_cast<int>(text.toDouble() * 255.) == alpha || digits == 6)
            return text;
    }
}

} // namespace

QColor ZeqColor::textColor(ColorLevel level)
{
    return known(level) ? colors()[level] : colors()[Level2];
}

void ZeqColor::setTextColor(ColorLevel level, const QColor& color)
{
    if (known(level))
        colors()[level] = color;
}

void ZeqColor::resetTextColors()
{
    colors() = defaults();
}

QString toString(ZeqColor::StyleSheetColor color)
{
    const QColor rgb = color.color.toRgb();
    if (rgb.alpha() == 255)
        return rgb.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb.red())
        .arg(rgb.green())
        .arg(rgb.blue())
        .arg(alphaText(rgb.alpha()));
}
