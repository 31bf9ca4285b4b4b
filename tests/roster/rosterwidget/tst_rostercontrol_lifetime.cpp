#include "outclassmessagebox.h"
#include "rostercontrolfixture.h"
#include "simwidgets.h"
#include "whenmodal.h"
#include "zeqmessagebox.h"

#include <QtTest>

#include <functional>

namespace {

constexpr quint64 kTeacher = 1;
constexpr quint64 kAnn = 10;

enum class Gone { Classroom, Window, Controller };
enum class Pending { Answer, KickoutDialog, Question, DeferredStage, Carousel };

} // namespace

// QTest columns and QFETCH carry these enums in a QVariant, which needs the declaration, and the
// macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Gone)
Q_DECLARE_METATYPE(Pending)

// The controller's window and the classroom window may go at any time: while
// a command's answer is on its way, while one of its modal dialogs runs, while
// a stage move waits and while the carousel plays.
class tst_RosterControlLifetime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void goneWhilePending_data();
    void goneWhilePending();
    void windowDeletedElsewhere();

private:
    // Runs synchronously, so the destructor executes inside whichever signal or modal loop is
    // active when it is called.
    void destroy(Gone what)
    {
        switch (what) {
        case Gone::Classroom:
            m_fixture.destroyClassroom();
            break;
        case Gone::Window:
            delete m_fixture.view();
            break;
        case Gone::Controller:
            m_fixture.destroyControl();
            break;
        }
    }

    RosterControlFixture m_fixture;
};

void tst_RosterControlLifetime::init()
{
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Tess")));
    ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")));
    ClientSim::setLocalUser(kTeacher);
    ClientSim::setEndTime(quint32(QDateTime::currentSecsSinceEpoch() + 3600));
}

void tst_RosterControlLifetime::cleanup()
{
    m_fixture.destroy();
    // A null receiver means deleteLater() requests of every object in this thread are carried out
    // now, so none is left to run during the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RosterControlLifetime::goneWhilePending_data()
{
    QTest::addColumn<Pending>("pending");
    QTest::addColumn<Gone>("gone");

    const std::pair<Pending, const char*> pendings[] = {
        {Pending::Answer, "an answer on its way"},
        {Pending::KickoutDialog, "the kick-out dialog open"},
        {Pending::Question, "the private-chat question open"},
        {Pending::DeferredStage, "a stage move waiting"},
        {Pending::Carousel, "the carousel playing"},
    };
    const std::pair<Gone, const char*> gones[] = {
        {Gone::Classroom, "the classroom window goes"},
        {Gone::Window, "the roster window is deleted"},
        {Gone::Controller, "the controller is deleted"},
    };
    for (const auto& pending : pendings) {
        for (const auto& gone : gones) {
            // Five times three gives 15 rows, the first named "an answer on its way, the classroom
            // window goes".
            QTest::addRow("%s, %s", pending.second, gone.second) << pending.first << gone.first;
        }
    }
}

void tst_RosterControlLifetime::goneWhilePending()
{
    QFETCH(Pending, pending);
    QFETCH(Gone, gone);

    ClientSim::setLatency(30);
    if (pending == Pending::DeferredStage) {
        ClientSim::setScreenShareFlag(true);
        m_fixture.classroom()->bindToEngine(false);
        m_fixture.classroom()->setScreenSharing(true);
        m_fixture.classroom()->setRegionAShown(false);
    }
    if (pending == Pending::Carousel)
        ClientSim::setCarousel(true, false, true, 10);
    m_fixture.build();
    RosterWidgetNew* view = m_fixture.view();
    ClientSim::flush();
    ClientSim::clearCommands();

    bool modalSeen = false;
    switch (pending) {
    case Pending::Answer:
        emit view->stageChanged(kAnn, true);
        emit view->awardChanged(kAnn, true);
        emit view->micChanged(kAnn);
        destroy(gone);
        break;
    case Pending::KickoutDialog:
        whenModal<OutClassMessageBox>(this, [&](OutClassMessageBox* dialog) {
            modalSeen = true;
            destroy(gone);
            // Whatever survived may still be answered.
            if (QApplication::activeModalWidget() == dialog)
                dialog->accept();
        });
        emit view->kickout(kAnn);
        QTRY_VERIFY(modalSeen);
        break;
    case Pending::Question:
        whenModal<ZeqMessageBox>(this, [&](ZeqMessageBox* box) {
            modalSeen = true;
            destroy(gone);
            if (QApplication::activeModalWidget() == box)
                box->done(ZeqMessageBox::Yes);
        });
        emit view->startPrivateChat(kAnn);
        QTRY_VERIFY(modalSeen);
        break;
    case Pending::DeferredStage:
        emit view->stageChanged(kAnn, true);
        // The move waits for the stage area, shown at once.
        QCOMPARE(ClientSim::count(QStringLiteral("CommandClassroomState::setStageAreaVisible")), 1);
        QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::upStage")), 0);
        destroy(gone);
        break;
    case Pending::Carousel:
        emit view->CarouselStateChange(2);
        destroy(gone);
        ClientSim::setCarousel(true, true, true, 20);
        ClientSim::emitTurnPlayChanged();
        ClientSim::setRegionA(false);
        break;
    }
    QTest::qWait(60);
    ClientSim::flush();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::kickoutUser")), 0);
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::privateChat")), 0);
    // The waiting move goes with the window that asked for it.
    if (pending == Pending::DeferredStage) {
        QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::upStage")), 0);
        QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::trackUpStage")), 0);
    }
    if (RosterControl* control = m_fixture.control())
        QCOMPARE(control->rosterWidget(), static_cast<QWidget*>(nullptr));
}

// A window deleted by someone else leaves a controller that still follows
// the class and acts on nothing.
void tst_RosterControlLifetime::windowDeletedElsewhere()
{
    m_fixture.build();
    delete m_fixture.view();
    QVERIFY(!m_fixture.control()->rosterWidget());
    ClientSim::reconnect();
    ClientSim::changeOnline(kAnn, false);
    ClientSim::changeName(kAnn, QStringLiteral("Annie"));
    ClientSim::emitReSortStudents();
    ClientSim::setRegionA(false);
    ClientSim::raiseAccessDisconnected(ClientSim::CallerThread);
    ClientSim::flush();
    QCoreApplication::processEvents();
    // Checked again after the events, since none of them may bring a window back.
    QVERIFY(!m_fixture.control()->rosterWidget());
}

QTEST_MAIN(tst_RosterControlLifetime)
#include "tst_rostercontrol_lifetime.moc"
