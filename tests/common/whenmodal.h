#pragma once

// Acting on a modal widget from inside its own modal loop.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <memory>

// Calls act with the application's modal widget once one of type W is up,
// unless the context goes first. After five seconds without one it gives up
// and closes whatever else is modal, so that a wrong one cannot hang the test.
template<class W = QWidget, class Act>
void whenModal(QObject* context, Act act)
{
    auto* poll = new QTimer(context);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wanted = qobject_cast<W*>(modal)) {
            poll->deleteLater();
            poll->stop();
            act(wanted);
        } else if (++*tries > 500) {
            poll->deleteLater();
            poll->stop();
            if (modal)
                modal->close();
        }
    });
    poll->start(10);
}
