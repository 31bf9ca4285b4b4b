#include "rostersearchedit.h"

#include "svgpixmapcache.h"

#include <QPainter>
#include <QToolButton>
#include <QtMath>

RosterSearchEdit::RosterSearchEdit(QWidget* parent) : ZeqBaseLineEdit(parent)
{
    init();
}

RosterSearchEdit::~RosterSearchEdit() = default;

void RosterSearchEdit::init()
{
    // The button has no icon of its own: the window's style sheet draws it.
    m_clearButton = new QToolButton(this);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &RosterSearchEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &RosterSearchEdit::updateClearButtonStatus);
}

void RosterSearchEdit::setIcon(QString path, QSize size)
{
    m_iconSize = size;
    m_iconPath = std::move(path);
    m_icon = QIcon(m_iconPath);
    if (hasIcon())
        updateTextMargins();
}

void RosterSearchEdit::setIconLeft(int x)
{
    m_iconLeft = x;
}

void RosterSearchEdit::setClearButtonSize(int w, int h)
{
    m_clearButton->setFixedSize(w, h);
}

void RosterSearchEdit::setPlaceholder(QString text)
{
    m_placeholder = std::move(text);
    setPlaceholderText(m_placeholder);
}

void RosterSearchEdit::clear()
{
    if (hasIcon() && !hasFocus()) {
        updateTextMargins();
        setPlaceholderText(m_placeholder);
    }
    QLineEdit::clear();
}

void RosterSearchEdit::updateClearButtonStatus()
{
    m_clearButton->setVisible(!text().isEmpty());
}

void RosterSearchEdit::updateTextMargins()
{
    // Room for the icon at the left and the clear button at the right.
    setTextMargins(25, 0, 20, 0);
}

int RosterSearchEdit::iconMargin() const
{
    return qCeil((height() - m_iconSize.height()) / 2.0);
}

void RosterSearchEdit::focusInEvent(QFocusEvent* e)
{
    if (hasIcon())
        updateTextMargins();
    emit focusIn();
    ZeqBaseLineEdit::focusInEvent(e);
}

void RosterSearchEdit::focusOutEvent(QFocusEvent* e)
{
    if (hasIcon() && text().isEmpty()) {
        updateTextMargins();
        setPlaceholderText(m_placeholder);
    }
    emit focusOut();
    ZeqBaseLineEdit::focusOutEvent(e);
}

void RosterSearchEdit::paintEvent(QPaintEvent* e)
{
    ZeqBaseLineEdit::paintEvent(e);
    if (m_iconPath.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const int dy = (r.height() - m_iconSize.height()) / 2;
    const int x = m_iconLeft >= 1 ? m_iconLeft : 8;
    SvgPixmapCache::instance().paint(
        &painter, QRectF(x, dy, m_iconSize.width(), r.height() - 2 * dy), m_iconPath);
}

void RosterSearchEdit::resizeEvent(QResizeEvent* e)
{
    ZeqBaseLineEdit::resizeEvent(e);
    const int m = iconMargin();
    // A fixed size set on the button wins over the square.
    const int side = height() - 2 * m;
    m_clearButton->resize(side, side);
    const QRect r = rect();
    m_clearButton->move(r.right() - m_clearButton->width() - m,
                        (r.height() - m_clearButton->height()) / 2);
    if (hasIcon())
        updateTextMargins();
}
