/*
 * Paints a dark panel, optionally rounded and shadowed, behind the contents of a target widget.
 * The background is a child of the target and watches its resize events to keep covering it.
 * Painting derives the panel from the current size, the margins and the scale.
 */
#include "controlcenterbackground.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

ControlCenterBackground::ControlCenterBackground(QWidget* target, double scale, QWidget* anchor,
                                                 bool isWindow, bool shadow, QMargins margins,
                                                 bool rounded)
    : QWidget(target)
    , m_target(target)
    , m_scale(scale)
    , m_anchor(anchor)
    , m_isWindow(isWindow)
    , m_shadow(shadow)
    , m_margins(margins)
    , m_rounded(rounded)
{
    // Clicks pass through to whatever lies beneath, so the background never blocks the target.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (m_target) {
        m_target->installEventFilter(this);
        // Takes the current size at once, since the filter only reports later resizes.
        followTarget();
    }
    // Goes to the bottom of the target's children so that the existing ones are drawn over it.
    lower();
}

ControlCenterBackground::~ControlCenterBackground() = default;

QRect ControlCenterBackground::panelRect() const
{
    const auto scaled = [this](int v) {
        return qRound(v * m_scale);
    };
    // Margins are scaled before rounding: a margin of 10 at scale 1.5 insets that side by 15.
    return rect().adjusted(scaled(m_margins.left()), scaled(m_margins.top()),
                           -scaled(m_margins.right()), -scaled(m_margins.bottom()));
}

bool ControlCenterBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target && event->type() == QEvent::Resize)
        followTarget();
    // The event is only observed, so the target still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void ControlCenterBackground::followTarget()
{
    setGeometry(m_target->rect());
}

void ControlCenterBackground::paintEvent(QPaintEvent*)
{
    const QRectF panel = panelRect();
    // Margins that use up the whole widget leave nothing to paint.
    if (panel.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_rounded ? 12 * m_scale : 0;
    if (m_shadow) {
        // A soft edge: a few widening, fading outlines around the panel.
        const int depth = qMax(1, qRound(8 * m_scale));
        for (int i = depth; i > 0; --i) {
            // At scale 1 the depth is 8: the outermost shape has alpha 40 * 1 / 8 = 5 and the
            // innermost 40. Filled shapes overlap, so the shade also builds up towards the panel.
            QColor shade(0, 0, 0, 40 * (depth - i + 1) / depth);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(panel.adjusted(-i, -i, i, i), radius + i, radius + i);
        }
    }
    painter.setPen(QColor(255, 255, 255, 20));
    painter.setBrush(QColor(0x2B, 0x2B, 0x2B));
    // Drawn last, to cover the shadow fills that lie under the panel itself.
    painter.drawRoundedRect(panel, radius, radius);
}
