#include "currentchar.h"

#include "letterkey.h"
#include "svgpixmapcache.h"

#include <QPainter>
#include <QtMath>

namespace {

const QString& bubblePath()
{
    static const QString path = QStringLiteral(":/Images/rosterNew/char.svg");
    return path;
}

const QString& teacherPath()
{
    static const QString path = QStringLiteral(":/Images/rosterNew/teacher_active.svg");
    return path;
}

} // namespace

CurrentChar::CurrentChar(double scale, QWidget* parent) : QWidget(parent), m_scale(scale)
{
    setFixedSize(int(66 * scale), int(55 * scale));
    // Qt::ToolTip makes this a top-level window even with a parent, so the parent's edges do not
    // clip it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                   | Qt::ToolTip);
    setAttribute(Qt::WA_TranslucentBackground);
}

CurrentChar::~CurrentChar() = default;

void CurrentChar::setChar(const QString& text)
{
    m_char = text;
    update();
}

void CurrentChar::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SvgPixmapCache& icons = SvgPixmapCache::instance();
    icons.paint(&painter, rect(), bubblePath());
    if (m_char == QLatin1String(LetterKey::kTeacher)) {
        const int side = int(24 * m_scale);
        icons.paint(&painter, QRectF(int(13 * m_scale), int(15 * m_scale), side, side),
                    teacherPath());
        return;
    }
    QFont font = painter.font();
    font.setPixelSize(qFloor(25 * m_scale));
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    // drawText never interprets markup: the key shows as it is.
    painter.drawText(QRect(int(19 * m_scale), 0, int(40 * m_scale), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_char);
}
