/*
 * Drives SimActivity, which plays classroom events against the simulated server, one per step. A
 * step only queues an answer; SimState changes when ClientSim::flush delivers it, so the tests
 * look at the state before and after the flush. Carousel turns asked for directly follow the same
 * two stages, while a started activity is watched through the event loop. Event lists repeat for
 * the same class and seed.
 */
#include "clientsim.h"
#include "commandusersettings.h"
#include "model.h"
#include "simactivity.h"
#include "simclassgenerator.h"
#include "simstate.h"

#include <QtTest>

namespace {

constexpr quint64 Teacher = 1;

// The time is fixed, so the class depends on the seed and not on the clock.
void installGenerated(quint32 seed)
{
    SimClassGenerator::Options options;
    options.seed = seed;
    options.students = 30;
    options.profile = SimClassGenerator::Profile::Breakout;
    options.now = QDateTime::fromSecsSinceEpoch(1700000000);
    SimClassGenerator::install(SimClassGenerator::generate(options));
}

QStringList run(quint32 seed, int steps)
{
    SimActivity activity(seed);
    QStringList events;
    for (int i = 0; i < steps; ++i) {
        events.append(activity.step());
        // Delivers the answer before the next step, so each step works on the state the last one
        // left.
        ClientSim::flush();
    }
    return events;
}

// What the server knows of every member, as text.
QString snapshot()
{
    QStringList lines;
    for (const auto& entry : SimState::get().members) {
        const MemberSpec& m = entry.second;
        // The five flags print as 0 or 1 side by side: 10001 is a member on stage and online, not
        // muted, not silent and with no hand up.
        QString line = QStringLiteral("%1 %2 %3%4%5%6%7 %8 g%9")
                           .arg(m.uid)
                           .arg(m.name)
                           .arg(m.onStage)
                           .arg(m.muted)
                           .arg(m.silent)
                           .arg(m.handUp)
                           .arg(SimState::isOnline(m))
                           .arg(m.awardCount)
                           .arg(m.group);
        for (const ClientSpec& c : m.clients)
            line += QStringLiteral(" %1%2%3").arg(c.online).arg(c.camera).arg(c.mic);
        lines.append(line);
    }
    const SimClass& state = SimState::get();
    lines.append(QStringLiteral("all muted %1, permission %2")
                     .arg(state.allMuted)
                     .arg(state.assistantPermission));
    return lines.join(QLatin1Char('\n'));
}

// movedAt is the stage time by which the carousel tells who has been up longest. The camera is set
// on the first client, so MemberSpec::student has to supply at least one.
MemberSpec student(quint64 uid, bool onStage, qint64 movedAt, bool camera = true)
{
    MemberSpec s = MemberSpec::student(uid, QStringLiteral("Student %1").arg(uid));
    s.onStage = onStage;
    s.stageMoveTime = movedAt;
    s.clients.first().camera = camera;
    return s;
}

} // namespace

class tst_SimActivity : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClientSim::reset(); }

    void sameSeedSameEvents();
    void eventsTravelLikeAnswers();
    void removedMembersStayOut();
    void carouselTurn_data();
    void carouselTurn();
    void carouselTurnsWhilePlaying();
};

void tst_SimActivity::sameSeedSameEvents()
{
    installGenerated(4);
    const QStringList first = run(9, 60);
    // A null string equals an empty one, so this rejects a step that returned no event.
    QVERIFY(!first.contains(QString()));

    // The first run changed the class, so it is wiped and generated again; otherwise the second
    // run would start from a different state.
    ClientSim::reset();
    installGenerated(4);
    QCOMPARE(run(9, 60), first);

    ClientSim::reset();
    installGenerated(4);
    // Same class, other activity seed: the difference has to come from SimActivity's own choices.
    QVERIFY(run(10, 60) != first);
}

void tst_SimActivity::eventsTravelLikeAnswers()
{
    installGenerated(6);
    SimActivity activity(3);
    for (int i = 0; i < 40; ++i) {
        const QString before = snapshot();
        // Cleared so that the activity command found below belongs to this step.
        ClientSim::clearCommands();
        const QString event = activity.step();
        QVERIFY(!event.isEmpty());
        // Nothing changes before the server's message arrives.
        QCOMPARE(snapshot(), before);
        QVERIFY2(ClientSim::pendingAnswers() > 0, qPrintable(event));
        QCOMPARE(ClientSim::last(QStringLiteral("activity")).arguments.value(2).toString(), event);
        ClientSim::flush();
    }
    QCOMPARE(activity.eventCount(), 40);
}

void tst_SimActivity::removedMembersStayOut()
{
    ClientSim::addMember(MemberSpec::teacher(Teacher, QStringLiteral("Teacher")));
    ClientSim::setLocalUser(Teacher);
    ClientSim::addMember(student(11, false, 0));
    ClientSim::addMember(student(12, false, 0).offline());
    // 11 is removed by the client's command, while 12 is merely offline. The flush makes the
    // removal known to the simulation before the activity starts.
    Model::getInstance()->getCommandUserSettings()->kickoutUser(11, -1);
    ClientSim::flush();
    QVERIFY(!SimState::isOnline(*SimState::find(11)));

    SimActivity activity(5);
    bool turnedAway = false;
    bool cameBack = false;
    // The run must be long enough for both events to turn up, or the checks after the loop fail:
    // if 11 never tried to return, its staying offline would prove little.
    for (int i = 0; i < 300; ++i) {
        const QString event = activity.step();
        turnedAway = turnedAway || event.contains(QStringLiteral("(11) tries to come back"));
        cameBack = cameBack || event.contains(QStringLiteral("(12) comes back"));
        ClientSim::flush();
        QVERIFY2(!SimState::isOnline(*SimState::find(11)), qPrintable(event));
    }
    QVERIFY(turnedAway);
    QVERIFY(cameBack);
}

void tst_SimActivity::carouselTurn_data()
{
    QTest::addColumn<bool>("cameraOnly");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<QList<quint64>>("comesUp"); // any of them

    QTest::newRow("longest on stage makes room for anyone off stage")
        << false << false << QList<quint64> {13, 14};
    // 13 is off stage but has no camera, and 15 is offline, so 14 is the only choice.
    QTest::newRow("camera only: a working camera comes up") << true << true << QList<quint64> {14};
    QTest::newRow("in turn: the next member id") << false << true << QList<quint64> {13};
}

void tst_SimActivity::carouselTurn()
{
    QFETCH(bool, cameraOnly);
    QFETCH(bool, sequence);
    QFETCH(QList<quint64>, comesUp);

    ClientSim::addMember(MemberSpec::teacher(Teacher, QStringLiteral("Teacher")));
    ClientSim::setLocalUser(Teacher);
    // 11 went up at 1000 and 12 at 2000, so 11 has been up longest and is the one to leave in
    // every row.
    ClientSim::addMember(student(11, true, 1000));
    ClientSim::addMember(student(12, true, 2000));
    ClientSim::addMember(student(13, false, 0, false));
    ClientSim::addMember(student(14, false, 0));
    ClientSim::addMember(student(15, false, 0).offline());
    ClientSim::setCarousel(true, cameraOnly, sequence, 10);

    SimActivity activity(1);
    QVERIFY(!activity.turnCarousel().isEmpty());
    QVERIFY(SimState::find(11)->onStage); // not before the server answers
    ClientSim::flush();

    QVERIFY(!SimState::find(11)->onStage);
    QVERIFY(SimState::find(12)->onStage);
    QVERIFY(!SimState::find(15)->onStage);
    // Exactly one member may take the free place; which one is allowed depends on the row.
    int up = 0;
    for (const quint64 uid : {13, 14}) {
        const bool onStage = SimState::find(uid)->onStage;
        up += onStage;
        if (onStage)
            QVERIFY2(comesUp.contains(uid), qPrintable(QString::number(uid)));
    }
    QCOMPARE(up, 1);

    if (sequence && !cameraOnly) {
        // The next turn: 12 has been up longest now, 14 is next in line.
        activity.turnCarousel();
        ClientSim::flush();
        QVERIFY(!SimState::find(12)->onStage);
        QVERIFY(SimState::find(14)->onStage);
    }
}

void tst_SimActivity::carouselTurnsWhilePlaying()
{
    ClientSim::addMember(MemberSpec::teacher(Teacher, QStringLiteral("Teacher")));
    ClientSim::setLocalUser(Teacher);
    ClientSim::addMember(student(11, true, 1000));
    ClientSim::addMember(student(12, false, 0));
    ClientSim::setCarousel(true, false, true, 1);

    SimActivity activity(1);
    activity.setInterval(10000000); // no other event while we watch
    activity.start();
    // No flush here: the wait runs the event loop, and both the turn and its answer have to arrive
    // through it.
    QTRY_VERIFY_WITH_TIMEOUT(SimState::find(12)->onStage, 4000);
    QVERIFY(!SimState::find(11)->onStage);

    // Stopped, it turns no more.
    activity.stop();
    ClientSim::setCarousel(true, false, true, 1);
    // With two students and one of them up, another turn would swap them, so 12's place alone
    // shows whether one happened.
    const bool twelveUp = SimState::find(12)->onStage;
    QTest::qWait(1500);
    QCOMPARE(SimState::find(12)->onStage, twelveUp);
}

QTEST_MAIN(tst_SimActivity)
#include "tst_simactivity.moc"
