/*
 * Checks that CommandLog keeps commands in order with their arguments and stamps them with the
 * time of SimClock. Both are process-wide singletons, so init() runs the registered resets before
 * each test to start with an empty log.
 */
#include "commandlog.h"
#include "simclock.h"
#include "simreset.h"

#include <QtTest>

class tst_CommandLog : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }
    void keepsOrderAndArguments();
    void fixedClockStampsCommands();
};

void tst_CommandLog::keepsOrderAndArguments()
{
    CommandLog& log = CommandLog::instance();
    log.append("A::one", {1});
    log.append("B::two", {QString("x"), true});
    log.append("A::one", {2});

    QCOMPARE(log.commands().size(), 3);
    QCOMPARE(log.count("A::one"), 2);
    QCOMPARE(log.last("A::one").arguments, QVariantList{2});
    // Numbers run over the whole log, not per name: the second A::one is the third entry. They
    // start at 1, which leaves 0 to mark a name that was not found.
    QCOMPARE(log.last("A::one").sequence, 3u);
    QCOMPARE(log.last("C::none").sequence, 0u);
    QCOMPARE(log.take().size(), 3);
    QVERIFY(log.commands().isEmpty());
}

void tst_CommandLog::fixedClockStampsCommands()
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    SimClock::instance().setNow(start);
    CommandLog::instance().append("A::one");
    SimClock::instance().advance(1500);
    CommandLog::instance().append("A::two");

    QCOMPARE(CommandLog::instance().last("A::one").simTime, start);
    QCOMPARE(CommandLog::instance().last("A::two").simTime, start.addMSecs(1500));

    SimResetHook::runAll();
    QVERIFY(!SimClock::instance().isFixed());
    QVERIFY(CommandLog::instance().commands().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CommandLog)
#include "tst_commandlog.moc"
