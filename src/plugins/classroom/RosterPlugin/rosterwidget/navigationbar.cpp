#include "navigationbar.h"

#include "currentchar.h"
#include "letterjump.h"
#include "svgpixmapcache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

const QString& teacherKey()
{
    static const QString key = QLatin1String(LetterKey::kTeacher);
    return key;
}

const QString& teacherIcon(bool current)
{
    static const QString active = QStringLiteral(":/Images/rosterNew/teacher_active.svg");
    static const QString normal = QStringLiteral(":/Images/rosterNew/teacher.svg");
    return current ? active : normal;
}

} // namespace

NavigationBar::NavigationBar(double scale, QWidget* parent)
    : QWidget(parent), m_scale(scale), m_current(teacherKey())
{
    setFixedWidth(int(LetterJump::kCellDesign * scale));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_bubble = new CurrentChar(scale, this);
    m_bubble->hide();
}

NavigationBar::~NavigationBar() = default;

void NavigationBar::setLetters(const QList<QChar>& letters, int room)
{
    m_cells.clear();
    const int side = int(LetterJump::kCellDesign * m_scale);
    const int cells = letters.size() + 1;
    const int height = LetterJump::fittedHeight(cells, m_scale, room);
    const auto cell = [&](int i) {
        const int top = LetterJump::cellTop(i, cells, height, m_scale);
        return QRect(0, top, side, LetterJump::cellTop(i + 1, cells, height, m_scale) - top);
    };
    m_cells.insert(teacherKey(), cell(0));
    for (int i = 0; i < letters.size(); ++i)
        m_cells.insert(QString(letters.at(i)), cell(i + 1));
    adjustHeight(room);
    update();
}

void NavigationBar::adjustHeight(int room)
{
    setFixedHeight(LetterJump::fittedHeight(m_cells.size(), m_scale, room));
}

void NavigationBar::setCurrent(const QString& key)
{
    // The key is not checked against the cells; one without a cell simply gets no highlight.
    m_current = key;
    update();
}

void NavigationBar::selectAt(const QPoint& pos)
{
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        // The x position is ignored, so a drag that slips sideways still picks. Cells meet without
        // overlap, as bottom() is inclusive: at scale 1 they cover 0 to 19, 20 to 39 and so on.
        // Above or below the column the current key stays.
        if (pos.y() < it.value().top() || pos.y() > it.value().bottom())
            continue;
        if (it.key() != m_current) {
            // Stored before the signal, so a slot that asks for current() gets the new key. The
            // iterator is not used after the emit, so a slot may also call setLetters.
            m_current = it.key();
            emit selectType(m_current);
            update();
        }
        break;
    }
    if (!m_bubble)
        return;
    m_bubble->setChar(m_current);
    const auto cell = m_cells.constFind(m_current);
    if (cell == m_cells.cend())
        return;
    // The bubble's right edge sits 16 px left of the bar, level with the cell.
    const QPoint anchor = mapToGlobal(QPoint(cell->left(), cell->center().y()));
    m_bubble->move(anchor
                   - QPoint(int(m_bubble->width() + 16 * m_scale), m_bubble->height() / 2));
}

void NavigationBar::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    // Selecting first gives the bubble its key and place before it appears.
    selectAt(e->pos());
    if (m_bubble)
        m_bubble->show();
    QWidget::mousePressEvent(e);
}

void NavigationBar::mouseMoveEvent(QMouseEvent* e)
{
    if (m_pressed) {
        selectAt(e->pos());
        if (m_bubble)
            m_bubble->show();
    }
    QWidget::mouseMoveEvent(e);
}

void NavigationBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressed)
        selectAt(e->pos());
    if (m_bubble)
        m_bubble->hide();
    m_pressed = false;
    QWidget::mouseReleaseEvent(e);
}

void NavigationBar::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const auto current = m_cells.constFind(m_current);
    if (current != m_cells.cend()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#3E3E3E")));
        // A disc, also in a cell squeezed below its width.
        const int side = qMin(current->width(), current->height());
        painter.drawEllipse(QRect(current->x() + (current->width() - side) / 2,
                                  current->y() + (current->height() - side) / 2, side, side));
    }

    const auto teacher = m_cells.constFind(teacherKey());
    if (teacher != m_cells.cend()) {
        const int side = int(12 * m_scale);
        const QRect icon(teacher->center() - QPoint(side / 2, side / 2), QSize(side, side));
        SvgPixmapCache::instance().paint(&painter, icon, teacherIcon(m_current == teacherKey()));
    }

    QFont font = painter.font();
    font.setPixelSize(qFloor(11 * m_scale));
    painter.setFont(font);
    static const QColor currentText(QStringLiteral("#E6E6E6"));
    static const QColor otherText(QStringLiteral("#444444"));
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.key() == teacherKey())
            continue;
        painter.setPen(it.key() == m_current ? currentText : otherText);
        painter.drawText(it.value(), Qt::AlignCenter, it.key());
    }
}
