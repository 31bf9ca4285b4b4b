/*
 * Measures and paints a tab without calling QPushButton's painting, so style sheet frames and
 * backgrounds do not appear. setLineSize's values feed both sizeHint and paintEvent.
 */
#include "rostertabbutton.h"

#include "svgpixmapcache.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QString& tabLinePath()
{
    static const QString path = QStringLiteral(":/Images/tab-line.svg");
    return path;
}

} // namespace

RosterTabButton::RosterTabButton(QWidget* parent) : QPushButton(parent)
{
    // Clicking a tab leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

RosterTabButton::~RosterTabButton() = default;

// Requests neither a repaint nor a new layout, so it belongs before the button is laid out.
void RosterTabButton::setLineSize(QSize size, bool fixed)
{
    m_lineSize = size;
    m_fixedLine = fixed;
}

QSize RosterTabButton::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    const int advance = QFontMetrics(bold).horizontalAdvance(text());
    // With a 28 pixel fixed line, a text 20 wide gives 28 + 15 = 43 and one 40 wide gives 55;
    // without it, 40 gives 42.
    const int width = m_fixedLine ? qMax(advance, m_lineSize.width()) + 15 : advance + 2;
    return QSize(width, height());
}

void RosterTabButton::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(isChecked() ? "#FFFFFFFF" : "#FFA5A5A5"));
    QFont font;
    font.setPixelSize(16);
    painter.setFont(font);
    const QRect r = rect();
    // No horizontal flag: the text starts at the left; vertical centring wins
    // over the top flag.
    painter.drawText(r, Qt::AlignTop | Qt::AlignVCenter, text());
    if (!isChecked())
        return;
    const QRect line = m_fixedLine
        ? QRect(QPoint(r.center().x() - m_lineSize.width() / 2, r.bottom() - m_lineSize.height()),
                m_lineSize)
        : QRect(r.x(), r.bottom() - m_lineSize.height(), r.width() - 5, m_lineSize.height());
    SvgPixmapCache::instance().paint(&painter, line, tabLinePath());
}
