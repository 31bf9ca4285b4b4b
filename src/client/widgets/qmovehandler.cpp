/*
 * Moves a window by filtering the mouse events of its handles. A left press stores the pointer and
 * window positions, later moves place the window relative to both, and the release ends the drag.
 * With keepOnScreen set, a top-level window is held inside the screen's available area.
 */
#include "qmovehandler.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

QMoveHandler::QMoveHandler(QWidget* window, QList<QWidget*> handles, bool keepOnScreen)
    : QObject(window), m_window(window), m_keepOnScreen(keepOnScreen)
{
    for (QWidget* handle : qAsConst(handles)) {
        if (!handle)
            continue;
        m_handles.append(handle);
        handle->installEventFilter(this);
    }
}

QMoveHandler::~QMoveHandler() = default;

QList<QWidget*> QMoveHandler::handles() const
{
    // Handles are tracked weakly, so ones destroyed since construction are left out.
    QList<QWidget*> live;
    for (const QPointer<QWidget>& handle : m_handles) {
        if (handle)
            live.append(handle.data());
    }
    return live;
}

bool QMoveHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            m_pressGlobal = mouse->globalPos();
            m_windowStart = m_window->pos();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The button state is checked as well as the flag, so a release that never arrived here
        // cannot leave the window following the pointer.
        if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            // The offset is taken from the press, not the last move, so clamping adds no drift.
            // Window at (100,50), press at (110,60), pointer now at (150,90): the target is
            // (140,80).
            m_window->move(boundedToScreen(m_windowStart + mouse->globalPos() - m_pressGlobal));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_dragging = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QPoint QMoveHandler::boundedToScreen(const QPoint& topLeft) const
{
    if (!m_keepOnScreen || !m_window->isWindow())
        return topLeft;
    QScreen* screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    // Keep the whole window reachable; a window larger than the screen keeps its top-left on it.
    const QRect area = screen->availableGeometry();
    const QSize size = m_window->frameGeometry().size();
    // With an area from 0 to 1919, a 400 wide window may start at 0 to 1520. For a 2500 wide one
    // the upper limit would be -580; qMax raises it to 0, as qBound needs min <= max.
    const int x
        = qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - size.width() + 1));
    const int y
        = qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - size.height() + 1));
    return {x, y};
}
