/*
 * Checks that dragging a handle widget moves its window, and that the handler's list follows the
 * life of the handles. Drags are synthetic press, move and release events sent straight to the
 * handle. sendEvent delivers at once, so the window's position can be checked as soon as the drag
 * returns.
 */
#include "qmovehandler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

namespace {
// The local position is worked out anew for each event, because the handle travels with the
// window; the global position is the fixed reference.
void send(QWidget* handle, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, handle->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
}

void drag(QWidget* handle, Qt::MouseButton button, const QPoint& from, const QPoint& to)
{
    send(handle, QEvent::MouseButtonPress, from, button, button);
    // A move event has no button of its own; the held one goes in the buttons state. On release
    // the button is named but no longer held.
    send(handle, QEvent::MouseMove, to, Qt::NoButton, button);
    send(handle, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}
} // namespace

class tst_QMoveHandler : public QObject
{
    Q_OBJECT
private slots:
    void dragMovesWindow_data();
    void dragMovesWindow();
    void handlesGoWithTheirWidgets();
};

void tst_QMoveHandler::dragMovesWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("keepOnScreen");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected"); // window position, from (100, 100)

    QTest::newRow("left drag") << int(Qt::LeftButton) << false << QPoint(30, -20)
                               << QPoint(130, 80);
    QTest::newRow("right button: no move")
        << int(Qt::RightButton) << false << QPoint(30, 20) << QPoint(100, 100);
    QTest::newRow("off screen allowed")
        << int(Qt::LeftButton) << false << QPoint(-500, -500) << QPoint(-400, -400);
    QTest::newRow("kept on screen")
        << int(Qt::LeftButton) << true << QPoint(-500, -500) << QPoint(0, 0);
}

void tst_QMoveHandler::dragMovesWindow()
{
    QFETCH(int, button);
    QFETCH(bool, keepOnScreen);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);

    // Without a frame, pos() is the corner of the content, so it can be compared with the geometry
    // set here.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    auto* handle = new QWidget(&window);
    handle->setGeometry(0, 0, 300, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The "kept on screen" row expects -400 to be pulled back to 0, which is right only if the
    // available area starts there.
    QCOMPARE(window.screen()->availableGeometry().topLeft(), QPoint(0, 0));
    auto* mover = new QMoveHandler(&window, {handle}, keepOnScreen);
    QCOMPARE(mover->parent(), &window);

    const QPoint start = handle->mapToGlobal(QPoint(10, 10));
    drag(handle, Qt::MouseButton(button), start, start + delta);
    QCOMPARE(window.pos(), expected);
}

void tst_QMoveHandler::handlesGoWithTheirWidgets()
{
    QWidget window;
    auto* title = new QWidget(&window);
    auto* bottom = new QWidget(&window);
    // The null entry is dropped and the order of the others is kept.
    auto* mover = new QMoveHandler(&window, {title, nullptr, bottom}, true);
    QCOMPARE(mover->handles(), (QList<QWidget*> {title, bottom}));
    delete title;
    QCOMPARE(mover->handles(), QList<QWidget*> {bottom});
}

QTEST_MAIN(tst_QMoveHandler)
#include "tst_qmovehandler.moc"
