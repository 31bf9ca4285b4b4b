#include "tableawardguard.h"

#include "awardguardtimer.h"

#include <QtTest>

// The table view's guard that turns quick award clicks into one award.
class tst_TableAwardGuard : public QObject
{
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void rejectedClickDoesNotRestartInterval();
};

namespace {

// One step of a click sequence: a click on uid ('a'), a plain click that is
// no award ('n'), or the interval running out ('t').
struct Step
{
    char what;
    quint64 uid;
};

} // namespace
Q_DECLARE_METATYPE(QVector<Step>)

void tst_TableAwardGuard::clicks_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    QTest::addColumn<QVector<bool>>("accepted");
    QTest::newRow("a double click on one member awards once")
        << QVector<Step> {{'a', 1}, {'a', 1}} << QVector<bool> {true, false};
    QTest::newRow("after the interval the same member is awarded again")
        << QVector<Step> {{'a', 1}, {'t', 0}, {'a', 1}} << QVector<bool> {true, true};
    QTest::newRow("quick clicks on two members award both")
        << QVector<Step> {{'a', 1}, {'a', 2}} << QVector<bool> {true, true};
    QTest::newRow("back to the first member at once: his award goes through")
        << QVector<Step> {{'a', 1}, {'a', 2}, {'a', 1}} << QVector<bool> {true, true, true};
    QTest::newRow("another cell of another member reopens the guard")
        << QVector<Step> {{'a', 1}, {'n', 2}, {'a', 1}} << QVector<bool> {true, true};
    QTest::newRow("another cell of the same member keeps it closed")
        << QVector<Step> {{'a', 1}, {'n', 1}, {'a', 1}} << QVector<bool> {true, false};
    QTest::newRow("uid 0 is a member like any other")
        << QVector<Step> {{'a', 0}, {'a', 0}} << QVector<bool> {true, false};
}

void tst_TableAwardGuard::clicks()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(QVector<bool>, accepted);
    QObject owner;
    TableAwardGuard guard(&owner);
    AwardGuardTimer timer(&owner);
    QVERIFY(timer.timer());
    QVector<bool> results;
    for (const Step& step : steps) {
        switch (step.what) {
        case 'a':
            results << guard.accept(step.uid);
            timer.hold();
            break;
        case 'n':
            guard.noteClick(step.uid);
            break;
        case 't':
            timer.expire();
            break;
        }
    }
    QCOMPARE(results, accepted);
}

void tst_TableAwardGuard::rejectedClickDoesNotRestartInterval()
{
    QObject owner;
    TableAwardGuard guard(&owner);
    AwardGuardTimer timer(&owner);
    QVERIFY(guard.accept(7));
    QVERIFY(timer.isRunning());
    QCOMPARE(timer.timer()->interval(), 250);
    timer.hold();
    QVERIFY(!guard.accept(7));
    // Counted from the last accepted award, not from the refused click.
    QVERIFY(!timer.isRunning());
}

QTEST_GUILESS_MAIN(tst_TableAwardGuard)
#include "tst_tableawardguard.moc"
