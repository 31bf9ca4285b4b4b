/*
 * Checks how RosterToolMgr looks after the one roster window it hands out: making it, forgetting
 * it once it is gone, and making it again. A test creates a manager, asks for a window under the
 * simulated classroom in m_classroom, then ends that window in some way and looks at what
 * getRosterWidget() returns. The last test puts a RosterControl into the manager and follows which
 * of the two possible windows is handed out. Deletion is partly deferred, so the tests send
 * DeferredDelete events by hand before they expect a window to be gone.
 */
#include "clientsim.h"
#include "rostercontrol.h"
#include "rostertoolmgr.h"
#include "rosterwidget.h"
#include "simclassroomwindow.h"

#include <QtTest>

#include <memory>

class tst_RosterToolMgr : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createKeepsTheFirstWindow();
    void windowIsAToolWindowOfTheClassroom();
    void goneWindow_data();
    void goneWindow();
    void deleteWithoutWindowIsHarmless();
    void destructorClosesTheWindow();
    void windowSignals();
    void controllerRoster();

private:
    // Parent of the roster windows. A test may replace it midway to play the end of a classroom,
    // which takes its child windows along.
    std::unique_ptr<SimClassroomWindow> m_classroom;
};

void tst_RosterToolMgr::init()
{
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(1, "Tess"));
    ClientSim::addMember(MemberSpec::student(10, "Sam"));
    ClientSim::setLocalUser(1);
    m_classroom = std::make_unique<SimClassroomWindow>();
}

void tst_RosterToolMgr::cleanup()
{
    m_classroom.reset();
    // A window waiting for deferred deletion goes when this event is delivered, so it ends here
    // and not during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RosterToolMgr::createKeepsTheFirstWindow()
{
    RosterToolMgr manager;
    SimClassroomWindow other;
    manager.createRosterWidget(m_classroom.get());
    QWidget* first = manager.getRosterWidget();
    QVERIFY(first);
    // A second call while a window exists must change nothing, even with another parent.
    manager.createRosterWidget(&other);
    QCOMPARE(manager.getRosterWidget(), first);
    QCOMPARE(first->parentWidget(), m_classroom.get());
    QVERIFY(other.findChildren<RosterWidget*>().isEmpty());
    QCOMPARE(m_classroom->findChildren<RosterWidget*>().size(), 1);
}

void tst_RosterToolMgr::windowIsAToolWindowOfTheClassroom()
{
    RosterToolMgr manager;
    manager.createRosterWidget(m_classroom.get());
    QWidget* window = manager.getRosterWidget();
    QVERIFY(qobject_cast<RosterWidget*>(window));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window->isVisible()); // the client decides when to show it
}

void tst_RosterToolMgr::goneWindow_data()
{
    // The number picks the switch branch in goneWindow(); a new row needs a case of its own there.
    QTest::addColumn<int>("how");

    QTest::newRow("deleteRosterWidget") << 0;
    QTest::newRow("the window closed itself") << 1;
    QTest::newRow("the classroom window was destroyed") << 2;
}

void tst_RosterToolMgr::goneWindow()
{
    QFETCH(int, how);

    RosterToolMgr manager;
    manager.createRosterWidget(m_classroom.get());
    QPointer<QWidget> window = manager.getRosterWidget();
    QVERIFY(window);
    window->show();

    switch (how) {
    case 0:
        manager.deleteRosterWidget();
        QVERIFY(!manager.getRosterWidget()); // forgotten at once, deleted later
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        break;
    case 1:
        window->close();
        break;
    case 2:
        // The new classroom is built before the assignment destroys the old one. Its child window
        // dies in that same statement, so the check needs no event delivery.
        m_classroom = std::make_unique<SimClassroomWindow>();
        QVERIFY(!window);
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!manager.getRosterWidget());

    // However the window went, the manager must be able to make a fresh one.
    manager.createRosterWidget(m_classroom.get());
    QVERIFY(manager.getRosterWidget());
    QCOMPARE(manager.getRosterWidget()->parentWidget(), m_classroom.get());
}

void tst_RosterToolMgr::deleteWithoutWindowIsHarmless()
{
    auto manager = std::make_unique<RosterToolMgr>();
    manager->deleteRosterWidget();
    manager->deleteRosterWidget();
    QVERIFY(!manager->getRosterWidget());
    manager.reset();
    QVERIFY(m_classroom->findChildren<QWidget*>().isEmpty());
}

void tst_RosterToolMgr::destructorClosesTheWindow()
{
    auto manager = std::make_unique<RosterToolMgr>();
    manager->createRosterWidget(m_classroom.get());
    QPointer<QWidget> window = manager->getRosterWidget();
    window->show();
    manager.reset();
    // Both outcomes are accepted: the window is gone already, or it is hidden and waits for the
    // deferred delete sent next.
    QVERIFY(!window || !window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void tst_RosterToolMgr::windowSignals()
{
    // The client connects to these by their meta-object signatures.
    const QMetaObject& meta = RosterWidgetBase::staticMetaObject;
    QStringList found;
    // Starting at methodOffset() leaves out inherited signals such as destroyed(). The comparison
    // also fixes the order of declaration and the spelling of the types, since moc records a type
    // name as written.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            found << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QCOMPARE(found,
             QStringList(
                 {"signalClose()", "signalKickout(qulonglong,int)", "upStage(qulonglong,bool)"}));
}

// Nothing in the plug-in hands the manager a controller; the client may.
void tst_RosterToolMgr::controllerRoster()
{
    RosterToolMgr manager;
    QPointer<RosterControl> control = new RosterControl(m_classroom.get(), nullptr);
    manager.m_rosterControl = control;
    const QPointer<QWidget> window = control->rosterWidget();
    QVERIFY(window);
    // With no window of its own yet, the manager falls back on the controller's.
    QCOMPARE(manager.getRosterWidget(), window.data());

    // A classic window, once there, is the one handed out.
    manager.createRosterWidget(m_classroom.get());
    QVERIFY(qobject_cast<RosterWidget*>(manager.getRosterWidget()));

    // Deleting the roster takes the controller and its window too.
    manager.deleteRosterWidget();
    // No events are sent before these checks, so the controller and its window must be deleted
    // within the call.
    QVERIFY(!control);
    QVERIFY(!window);
    QVERIFY(!manager.getRosterWidget());

    // A controller whose window went with its classroom hands out nothing.
    control = new RosterControl(m_classroom.get(), nullptr);
    manager.m_rosterControl = control;
    m_classroom = std::make_unique<SimClassroomWindow>();
    QVERIFY(!manager.getRosterWidget());
    // With no window left to close, the call must still delete the controller.
    manager.deleteRosterWidget();
    QVERIFY(!control);
}

QTEST_MAIN(tst_RosterToolMgr)
#include "tst_rostertoolmgr.moc"
