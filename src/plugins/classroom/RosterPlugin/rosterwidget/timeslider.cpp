#include "timeslider.h"

#include "svgpixmapcache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextOption>
#include <QtMath>

namespace {

// The text's own size at its place, left and top given.
QRect textRect(const QFontMetrics& fm, const QString& text, int left, int top)
{
    return QRect(QPoint(left, top), QSize(fm.horizontalAdvance(text), fm.height()));
}

} // namespace

TimeSlider::TimeSlider(double scale, QWidget* parent)
    : JumpSlider(scale, parent)
{
    setStyleSheet(
        QStringLiteral(
            "QSlider {background-color: transparent;min-height: %3px;max-height: %3px;"
            "border-radius: %2px;margin-top:%4px;margin-bottom:%5px;left: %2px;right: %2px;}"
            "QSlider::groove:horizontal { background: transparent;height: %1px;"
            "border-radius: %2px;}"
            "QSlider::handle:horizontal {background: transparent;margin: 0px 0px 0px 0px;"
            "width: %1px;}"
            "QSlider::sub-page:horizontal {background: transparent;border-radius: %2px;}"
            "QSlider::add-page:horizontal { background: transparent;"
            "border-top-right-radius: %2px;border-bottom-right-radius: %2px;}")
            .arg(qFloor(32 * scale))
            .arg(qFloor(16 * scale))
            .arg(qFloor(32 * scale))
            .arg(qFloor(20 * scale))
            .arg(qFloor(25 * scale)));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setPageStep(5);
    // Raises the QSlider default value of 0 to 10, so a new slider starts at its left end.
    setMinimum(10);
    setMaximum(90);
    show();
}

TimeSlider::~TimeSlider() = default;

void TimeSlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle
        = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const double s = m_scale;
    const double h = 32 * s;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRect track(QPoint(0, int(handle.center().y() - h / 2)),
                      QSize(int(width() - 2 * s), int(h)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#333333")));
    painter.drawRoundedRect(track, h / 2, h / 2);

    QFont font = painter.font();
    font.setPixelSize(qFloor(14 * s));
    painter.setFont(font);
    const QFontMetrics fm(font);
    const QColor grey(QStringLiteral("#868686"));
    painter.setPen(grey);

    // A label every 20 seconds, long ticks between them, short ones between those.
    const int marks = (maximum() - minimum() + 1) / 5 + 1;
    const double step = (width() - 32 * s) / (marks - 1);
    for (int i = 0; i < marks; ++i) {
        const double x = 16 * s + step * i;
        if (i % 4 == 0 || i == marks - 1) {
            const QString label = QString::number((i / 4) * 20 + 10);
            const QRect box = textRect(fm, label, 0, 0);
            painter.drawText(textRect(fm, label, int(x - box.width() / 2),
                                      track.center().y() - box.height() / 2),
                             label, QTextOption());
        } else {
            const QSizeF tick(1 * s, 7 * s);
            const QRectF target(QPointF(x - tick.width() / 2, handle.center().y() - tick.height() / 2),
                                tick);
            SvgPixmapCache::instance().paint(&painter, target,
                                             i % 2 == 0 ? QStringLiteral(":/Images/rosterNew/keduL.svg")
                                                        : QStringLiteral(":/Images/rosterNew/kedu.svg"));
        }
    }

    const QString recommend = qtTrId("ID_Recommend");
    painter.drawText(textRect(fm, recommend,
                              int(16 * s + 4 * step - fm.horizontalAdvance(recommend) / 2),
                              int(handle.bottom() + 8 * s)),
                     recommend, QTextOption());

    const int d = int(32 * s);
    // Decoded once, not on every paint of a drag.
    const QString knobPath = QStringLiteral(":/Images/rosterNew/more/slider_handle.png");
    QPixmap knob;
    if (!QPixmapCache::find(knobPath, &knob)) {
        knob.load(knobPath);
        QPixmapCache::insert(knobPath, knob);
    }
    painter.drawPixmap(QRect(handle.center().x() - d / 2, track.center().y() - d / 2, d, d), knob);

    const QString value = QString::number(this->value());
    const QSize valueSize(fm.horizontalAdvance(value), fm.height());
    painter.setPen(QColor(QStringLiteral("#000000")));
    painter.drawText(QRect(QPoint(handle.center().x() - valueSize.width() / 2,
                                  track.center().y() - valueSize.height() / 2),
                           valueSize),
                     value, QTextOption());
}
