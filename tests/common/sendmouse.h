#pragma once

// Mouse events with the buttons held stated, straight to a widget.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// A press or release of the left button, or a move with the given buttons.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
                      Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
