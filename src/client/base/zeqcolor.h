#pragma once

#include <QColor>
#include <QString>

// The colours of the client's theme.
class ZeqColor final
{
public:
    // Text colours, strongest first: Level0 emphasis, Level1 hover, Level2 normal, Level3 faint.
    enum ColorLevel { Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3 };

    ZeqColor() = delete;

    // What toString() takes. The one step of conversion keeps toString() out of
    // the way of Qt Test's toString(QColor), which QCOMPARE finds by the same name.
    struct StyleSheetColor
    {
        StyleSheetColor(const QColor& c) : color(c) { }
        QColor color;
    };

    static QColor textColor(ColorLevel level);
    // The theme changes a level's colour; an unknown level is ignored.
    static void setTextColor(ColorLevel level, const QColor& color);
    static void resetTextColors();
};

// A colour as style sheets take it: "#rrggbb" when opaque, else
// "rgba(r, g, b, alpha)" with the alpha as a fraction that Qt reads back exactly.
QString toString(ZeqColor::StyleSheetColor color);
