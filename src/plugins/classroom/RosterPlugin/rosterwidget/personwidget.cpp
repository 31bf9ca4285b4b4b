/*
 * Paints a member's avatar, device badge and name in one fixed-size widget without child widgets.
 * The setters store their value and request a repaint, which Qt merges when several are called in
 * a row; paintEvent skips whatever is empty and leaves the other parts in place.
 */
#include "personwidget.h"

#include "svgpixmapcache.h"

#include <QPainter>
#include <QtMath>

PersonWidget::PersonWidget(double scale, QWidget* parent)
    : QWidget(parent)
    , m_scale(scale)
    , m_avatarSize(qRound(42 * scale), qRound(42 * scale))
{
    setFixedSize(int(168 * scale), int(44 * scale));
}

PersonWidget::~PersonWidget() = default;

void PersonWidget::setAvatar(const QPixmap& avatar)
{
    m_avatarPixmap = avatar;
    update();
}

void PersonWidget::setName(const QString& name)
{
    m_personName = name;
    update();
}

void PersonWidget::setIcons(const QStringList& deviceIcons)
{
    m_deviceIcons = deviceIcons;
    update();
}

void PersonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect avatar(QPoint(0, (height() - m_avatarSize.height()) / 2), m_avatarSize);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_avatarPixmap.isNull())
        painter.drawPixmap(avatar, m_avatarPixmap);

    if (!m_deviceIcons.isEmpty()) {
        const int d = int(22 * m_scale);
        // At scale 1 the badge starts at x 28 and y 43 - 22 - 2 = 19, so it overlaps the lower
        // right of the 42 px avatar and must be painted after it.
        const QRect badge(QPoint(int(28 * m_scale), int(rect().bottom() - d - 2 * m_scale)),
                          QSize(d, d));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#282828")));
        painter.drawEllipse(badge);
        // A second device's icon draws its own corner over the first.
        for (const QString& icon : qAsConst(m_deviceIcons))
            SvgPixmapCache::instance().paint(&painter, QRectF(badge), icon);
    }

    if (!m_personName.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(qFloor(20 * m_scale));
        painter.setFont(font);
        const QFontMetrics fm(font);
        painter.setPen(QColor(QStringLiteral("#E6E6E6")));
        // At scale 1 the text starts at 41 + 12 = 53 and is 168 - 42 - 12 = 114 wide, which ends
        // just inside the widget; longer names are elided to that width.
        const QRect text(int(avatar.right() + 12 * m_scale), (height() - fm.height()) / 2,
                         int(width() - avatar.width() - 12 * m_scale), fm.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(m_personName, Qt::ElideRight, text.width()));
    }
}
