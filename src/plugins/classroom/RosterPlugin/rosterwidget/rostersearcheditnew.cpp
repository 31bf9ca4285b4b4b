/*
 * Styles the search field and switches its width: 324 scaled pixels while focused, 176 once focus
 * leaves it empty. The constructor sets palette, icon, sizes and style sheet from the scale, which
 * is kept for the later width changes. Two focus hooks do the resizing, and changeEvent puts the
 * placeholder colour back when a palette change has altered it.
 */
#include "rostersearcheditnew.h"

#include <QEvent>
#include <QPalette>
#include <QtMath>

namespace {

const QColor& placeholderColour()
{
    static const QColor colour(QStringLiteral("#424242"));
    return colour;
}

} // namespace

RosterSearchEditNew::RosterSearchEditNew(double scale, QWidget* parent)
    : RosterSearchEditBase(QMargins(int(44 * scale), 0, int(24 * scale), 0), 0, parent)
    , m_scale(scale)
{
    QPalette palette;
    palette.setColor(QPalette::PlaceholderText, placeholderColour());
    setPalette(palette);
    setPlaceholder(qtTrId("ID_SearchName"));
    const int icon = int(40 * scale);
    setIcon(QStringLiteral(":/Images/rosterNew/lineEdit_search.svg"), QSize(icon, icon));
    setClearButtonEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    const int button = int(32 * scale);
    setClearButtonSize(button, button);
    setIconLeft(0);
    setFixedSize(int(176 * scale), int(44 * scale));
    setStyleSheet(QStringLiteral("QLineEdit{background:#1A1A1A;border-radius:%1px;border:none;"
                                 "font-size:%2px;color:#E6E6E6;}"
                                 "QToolButton{border:none;background:transparent;"
                                 "image:url(:/Images/rosterNew/lineEdit_clear.svg);}")
                      .arg(qFloor(22 * scale))
                      .arg(qFloor(18 * scale)));
}

RosterSearchEditNew::~RosterSearchEditNew() = default;

void RosterSearchEditNew::onFocusIn()
{
    setFixedSize(int(324 * m_scale), int(44 * m_scale));
}

void RosterSearchEditNew::onFocusOut()
{
    // A field that still holds text stays wide, so the active search remains readable after focus
    // leaves. At scale 1.5 an empty one shrinks from 486 to 264 pixels.
    if (text().isEmpty())
        setFixedSize(int(176 * m_scale), int(44 * m_scale));
}

void RosterSearchEditNew::changeEvent(QEvent* e)
{
    RosterSearchEditBase::changeEvent(e);
    // The style sheet's text colour takes over the placeholder's too when it
    // is applied; the placeholder stays dim, unlike what the user typed.
    if (e->type() == QEvent::PaletteChange
        && palette().color(QPalette::PlaceholderText) != placeholderColour()) {
        QPalette dimmed = palette();
        dimmed.setColor(QPalette::PlaceholderText, placeholderColour());
        // This raises another PaletteChange, which enters changeEvent again; the colour comparison
        // then finds a match and ends the recursion.
        setPalette(dimmed);
    }
}
