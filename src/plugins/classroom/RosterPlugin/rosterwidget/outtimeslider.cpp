/*
 * Paints the slider by hand, a rounded track and then the handle image, instead of letting the
 * style draw it. The style sheet still matters: its sizes feed subControlRect, which places the
 * handle here and gives JumpSlider the groove for mapping positions to values.
 */
#include "outtimeslider.h"

#include "svgpixmapcache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtMath>

namespace {

const QString& handleImage()
{
    static const QString path = QStringLiteral(":/Images/rosterNew/more/slider_handle.svg");
    return path;
}

} // namespace

OutTimeSlider::OutTimeSlider(double scale, QWidget* parent)
    : JumpSlider(scale, parent)
{
    // The handle's width and the groove's height are both 32 px times the scale, the size
    // paintEvent uses too; changing one alone would part the picture from the reacting area.
    setStyleSheet(
        QStringLiteral(
            "QSlider {background-color: transparent;min-height: %1px;max-height: %1px;"
            "border-radius: %2px;left: %2px;right: %2px;}"
            "QSlider::groove:horizontal { background: transparent;height: %1px;"
            "border-radius: %2px;}"
            "QSlider::handle:horizontal {background: transparent;image: "
            "url(:/Images/rosterNew/more/slider_handle.svg) center center no-repeat;"
            "margin: 0px 0px 0px 0px;width: %1px;}"
            "QSlider::sub-page:horizontal {background: #33000000;border-top-left-radius: %2px;"
            "border-bottom-left-radius: %2px;}"
            "QSlider::add-page:horizontal { background: #33000000;"
            "border-top-right-radius: %2px;border-bottom-right-radius: %2px;}")
            .arg(qFloor(32 * scale))
            .arg(qFloor(16 * scale)));
    // Without this attribute Qt delivers no touch events to the widget, and the touch branches in
    // JumpSlider::event would not run.
    setAttribute(Qt::WA_AcceptTouchEvents);
    show();
}

OutTimeSlider::~OutTimeSlider() = default;

void OutTimeSlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const double h = 32 * m_scale;
    const QRect track(0, int(handle.center().y() - h / 2), width(), int(h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#33000000")));
    painter.drawRoundedRect(track, h / 2, h / 2);

    // The image is centred on the handle but kept from starting left of the widget: at scale 1 a
    // centre of 100 gives 84, while a centre of 10 would give -6 and becomes 0.
    const QRect image(int(qMax(0.0, handle.center().x() - h / 2)), 0, int(h), int(h));
    SvgPixmapCache::instance().paint(&painter, image, handleImage());
}
