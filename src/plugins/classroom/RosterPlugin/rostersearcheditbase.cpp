/*
 * Runs a line edit that paints its own icon and carries a child button for clearing. The text
 * margins keep the text off both; once an icon is set, focus, resizing and clearing can apply them
 * again. Each text change decides whether the button shows.
 */
#include "rostersearcheditbase.h"

#include "svgpixmapcache.h"

#include <QPainter>
#include <QToolButton>
#include <QtMath>

RosterSearchEditBase::RosterSearchEditBase(QMargins iconTextMargins, int unsetIconLeft,
                                           QWidget* parent)
    : ZeqBaseLineEdit(parent), m_iconTextMargins(iconTextMargins), m_unsetIconLeft(unsetIconLeft)
{
    init();
}

RosterSearchEditBase::~RosterSearchEditBase() = default;

void RosterSearchEditBase::init()
{
    // The button has no icon of its own: a style sheet draws it.
    m_clearButton = new QToolButton(this);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &RosterSearchEditBase::clear);
    connect(this, &QLineEdit::textChanged, this, &RosterSearchEditBase::updateClearButtonStatus);
}

void RosterSearchEditBase::setIcon(QString path, QSize size)
{
    m_iconSize = size;
    m_iconPath = std::move(path);
    m_icon = QIcon(m_iconPath);
    if (hasIcon())
        updateTextMargins();
}

void RosterSearchEditBase::setIconLeft(int x)
{
    m_iconLeft = x;
}

void RosterSearchEditBase::setClearButtonSize(int w, int h)
{
    m_clearButton->setFixedSize(w, h);
}

void RosterSearchEditBase::setPlaceholder(QString text)
{
    m_placeholder = std::move(text);
    setPlaceholderText(m_placeholder);
}

// Hides QLineEdit::clear, which is not virtual: a call through a QLineEdit pointer empties the
// text but skips the margins and the placeholder.
void RosterSearchEditBase::clear()
{
    if (hasIcon() && !hasFocus()) {
        updateTextMargins();
        setPlaceholderText(m_placeholder);
    }
    QLineEdit::clear();
}

void RosterSearchEditBase::updateClearButtonStatus()
{
    m_clearButton->setVisible(!text().isEmpty());
}

void RosterSearchEditBase::updateTextMargins()
{
    // Room for the icon at the left and the clear button at the right.
    setTextMargins(m_iconTextMargins);
}

int RosterSearchEditBase::iconMargin() const
{
    return qCeil((height() - m_iconSize.height()) / 2.0);
}

void RosterSearchEditBase::focusInEvent(QFocusEvent* e)
{
    if (hasIcon())
        updateTextMargins();
    // The hook follows the margin update, so margins that a subclass sets in it are not
    // overwritten here.
    onFocusIn();
    ZeqBaseLineEdit::focusInEvent(e);
}

void RosterSearchEditBase::focusOutEvent(QFocusEvent* e)
{
    if (hasIcon() && text().isEmpty()) {
        updateTextMargins();
        setPlaceholderText(m_placeholder);
    }
    onFocusOut();
    ZeqBaseLineEdit::focusOutEvent(e);
}

void RosterSearchEditBase::paintEvent(QPaintEvent* e)
{
    ZeqBaseLineEdit::paintEvent(e);
    if (m_iconPath.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    // Whole-number halving: at height 33 with a 16 pixel icon, dy is 8 and the icon is painted 17
    // high, so the odd pixel stretches it.
    const int dy = (r.height() - m_iconSize.height()) / 2;
    const int x = m_iconLeft >= 1 ? m_iconLeft : m_unsetIconLeft;
    SvgPixmapCache::instance().paint(
        &painter, QRectF(x, dy, m_iconSize.width(), r.height() - 2 * dy), m_iconPath);
}

void RosterSearchEditBase::resizeEvent(QResizeEvent* e)
{
    ZeqBaseLineEdit::resizeEvent(e);
    // Rounded up, unlike the icon's offset in paintEvent: height 33 and icon height 16 give a
    // margin of 9 and a button side of 15.
    const int m = iconMargin();
    // A fixed size set on the button wins over the square.
    const int side = height() - 2 * m;
    m_clearButton->resize(side, side);
    const QRect r = rect();
    // The position is worked out from the button's actual size, read after the resize, because a
    // fixed size may have overruled the square.
    m_clearButton->move(r.right() - m_clearButton->width() - m,
                        (r.height() - m_clearButton->height()) / 2);
    if (hasIcon())
        updateTextMargins();
}
