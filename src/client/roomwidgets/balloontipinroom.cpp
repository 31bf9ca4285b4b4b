#include "balloontipinroom.h"

#include "commandlog.h"
#include "simwidgets.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

BalloonTipInRoom::BalloonTipInRoom(QWidget* parent)
    : BalloonTipInRoom(QStringLiteral("#303030"), QStringLiteral("#B0B0B0"), parent)
{ }

BalloonTipInRoom::BalloonTipInRoom(const QString& background, const QString& textColor,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_background(background)
    , m_textColor(textColor)
{
    build();
    SimWidgets::registerTip(this);
}

BalloonTipInRoom::~BalloonTipInRoom() = default;

void BalloonTipInRoom::build()
{
    // The tip must not take keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("BalloonTipInRoom"));
    setStyleSheet(QStringLiteral("QWidget#BalloonTipInRoom{background:%1;border-radius:4px;}")
                      .arg(m_background));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel{color:%1;padding:6px 10px;}").arg(m_textColor));
    layout->addWidget(m_label);

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &BalloonTipInRoom::onShowTimeOver);
}

void BalloonTipInRoom::setText(const QString& text, Qt::TextFormat format, bool wordWrap)
{
    m_label->setTextFormat(format);
    m_label->setWordWrap(wordWrap);
    m_label->setText(text);
    // A visible tip is resized but not placed again, and its timer keeps running; a hidden one is
    // sized when shown.
    if (isVisible())
        adjustSize();
}

void BalloonTipInRoom::setTopmost()
{
    m_topmost = true;
    // Qt hides a visible window when its flags change, so call this before showing the tip.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void BalloonTipInRoom::disableAutoHide()
{
    m_autoHide = false;
    m_hideTimer.stop();
}

void BalloonTipInRoom::setPositionFunction(std::function<void()> position)
{
    m_position = std::move(position);
}

void BalloonTipInRoom::setTextStyleSheet(const QString& styleSheet)
{
    // Replaces the whole default sheet, so the text colour and padding set in build() are lost
    // unless the new sheet repeats them.
    m_label->setStyleSheet(styleSheet);
}

void BalloonTipInRoom::setShowTime(int ms)
{
    // Negative times become 0. A timer already running keeps its old interval until the next show.
    m_showTime = qMax(0, ms);
}

QString BalloonTipInRoom::text() const
{
    return m_label->text();
}

Qt::TextFormat BalloonTipInRoom::textFormat() const
{
    return m_label->textFormat();
}

bool BalloonTipInRoom::wordWrap() const
{
    return m_label->wordWrap();
}

QString BalloonTipInRoom::textStyleSheet() const
{
    return m_label->styleSheet();
}

void BalloonTipInRoom::setVisible(bool visible)
{
    if (!visible) {
        m_hideTimer.stop();
        QWidget::setVisible(false);
        return;
    }
    // Size first, so the position function can centre the tip on its point.
    ensurePolished();
    adjustSize();
    if (m_position)
        m_position();
    else
        placeDefault();
    keepOnScreen();
    QWidget::setVisible(true);
    // Every show gives the (new) text its full time.
    if (m_autoHide)
        m_hideTimer.start(m_showTime);

    CommandLog::instance().append(QStringLiteral("BalloonTipInRoom::show"),
                                  {text(), m_showTime, m_autoHide});
    SimWidgets::recordTipShown({this, text(), m_showTime, m_autoHide, m_topmost, geometry()});
}

void BalloonTipInRoom::placeDefault()
{
    // Just above the middle of the owner, else at the pointer.
    QPoint anchor = QCursor::pos();
    if (QWidget* owner = parentWidget())
        anchor = owner->mapToGlobal(QPoint(owner->width() / 2, 0));
    // For a tip of 100 by 30 over an owner 400 wide, the anchor is x = 200 on the owner's top
    // edge; the tip starts at x = 150 and 34 above that edge, leaving a gap of 4.
    move(anchor - QPoint(width() / 2, height() + 4));
}

void BalloonTipInRoom::keepOnScreen()
{
    // As the client's tips do: a tip for a window at the screen's edge is
    // pushed back onto the screen rather than cut.
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen && parentWidget())
        screen = parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint to = pos();
    to.setX(qMax(area.left(), qMin(to.x(), area.right() - width() + 1)));
    to.setY(qMax(area.top(), qMin(to.y(), area.bottom() - height() + 1)));
    if (to != pos())
        move(to);
}

void BalloonTipInRoom::onShowTimeOver()
{
    hide();
    // Deletion waits for the event loop because this slot runs inside the timeout signal of
    // m_hideTimer, a member that would be destroyed with the tip.
    deleteLater();
}
