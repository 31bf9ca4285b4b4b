/*
 * Maps a mouse or touch position straight to a slider value through valueFromPosition. The mouse
 * handlers replace QSlider's own and do not call them, while touch events are noted in event() and
 * then still passed on to QSlider. m_pressed and m_touchDown carry the state from the press to the
 * later moves.
 */
#include "jumpslider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTouchEvent>

JumpSlider::JumpSlider(double scale, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , m_scale(scale)
{
}

JumpSlider::~JumpSlider() = default;

int JumpSlider::valueFromPosition(const QPoint& pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int span = horizontal ? groove.width() : groove.height();
    // A collapsed groove offers no position to stretch.
    if (span <= 0)
        return minimum();
    const int p = horizontal ? pos.x() - groove.x() : pos.y() - groove.y();
    // With a span of 200 at scale 1, the middle 100 stays 100, 0 becomes -16 and 200 becomes 216.
    // sliderValueFromPosition clamps such results, so the minimum and maximum are reached before
    // the groove's ends.
    const int stretched = int(p + (p - span / 2.0) * (32 * m_scale / span));
    return QStyle::sliderValueFromPosition(minimum(), maximum(), stretched, span,
                                           option.upsideDown);
}

bool JumpSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto& points = static_cast<QTouchEvent*>(event)->touchPoints();
        if (!points.isEmpty()) {
            m_pressed = true;
            m_touchDown = true;
            setValue(valueFromPosition(points.first().pos().toPoint()));
        }
        break;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_pressed = false;
        m_touchDown = false;
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void JumpSlider::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    setValue(valueFromPosition(event->pos()));
    event->accept();
}

void JumpSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    m_touchDown = false;
    setValue(valueFromPosition(event->pos()));
    event->accept();
}

void JumpSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Without a press a move changes nothing, so hovering is harmless even with mouse tracking on.
    if (m_pressed && (event->buttons() != Qt::NoButton || m_touchDown))
        setSliderPosition(valueFromPosition(event->pos()));
    event->accept();
}
