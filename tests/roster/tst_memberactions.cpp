/*
 * Checks two rules behind the actions on a class member. upStageEnabled() is run against a table
 * of conditions and answers on, off, or nothing at all, which leaves the current state alone.
 * AwardClickGuard refuses a second award to the same member within a short time and logs why. Its
 * times are passed in by the caller, so fixed ones make each gap exact: refuses() asks, sent()
 * records an award, and forget() drops the member's record.
 */
#include "memberactions.h"

#include <QtTest>

#include <optional>

// QTest carries row values in QVariant, so types that Qt does not know must be declared before
// addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(AwardClickGuard::TimeQuoting)

class tst_MemberActions : public QObject
{
    Q_OBJECT
private slots:
    void upStageRule_data();
    void upStageRule();
    void awardGuard_data();
    void awardGuard();
    void awardGuardLogsTheTimes_data();
    void awardGuardLogsTheTimes();
};

// Without the flag, region A is enough, and region B needs the ability and no sharing. With the
// flag, sharing leaves the answer open; otherwise region A, or region B with the ability, turns it
// on.
void tst_MemberActions::upStageRule_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("regionA");
    QTest::addColumn<bool>("regionB");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("ability");
    QTest::addColumn<std::optional<bool>>("enabled");

    const std::optional<bool> on(true);
    const std::optional<bool> off(false);
    // An empty optional is a third answer, not another form of false.
    const std::optional<bool> untouched;
    QTest::newRow("no flag: region A alone") << false << true << false << false << false << on;
    QTest::newRow("no flag: region A while sharing") << false << true << false << true << false
                                                     << on;
    QTest::newRow("no flag: region B with video") << false << false << true << false << true << on;
    QTest::newRow("no flag: region B with video while sharing")
        << false << false << true << true << true << off;
    QTest::newRow("no flag: region B without video") << false << false << true << false << false
                                                     << off;
    QTest::newRow("no flag: neither region") << false << false << false << false << true << off;
    QTest::newRow("flag: region A") << true << true << false << false << false << on;
    QTest::newRow("flag: region B with video") << true << false << true << false << true << on;
    QTest::newRow("flag: region B without video") << true << false << true << false << false
                                                  << off;
    QTest::newRow("flag and sharing: the cells keep what they had")
        << true << true << true << true << true << untouched;
    QTest::newRow("flag and sharing, nothing shown") << true << false << false << true << false
                                                     << untouched;
}

void tst_MemberActions::upStageRule()
{
    QFETCH(bool, flag);
    QFETCH(bool, regionA);
    QFETCH(bool, regionB);
    QFETCH(bool, sharing);
    QFETCH(bool, ability);
    QFETCH(std::optional<bool>, enabled);

    // Optionals are compared as such, so a plain false does not pass where the empty value is
    // expected.
    QCOMPARE(upStageEnabled(flag, regionA, regionB, sharing, ability), enabled);
}

// The refused gaps lie strictly between 0 and 250 ms: 1 and 249 are refused, 250 is not. A gap of
// 0 or below also passes, so a clock set back cannot block awards.
void tst_MemberActions::awardGuard_data()
{
    QTest::addColumn<quint64>("second");
    QTest::addColumn<qint64>("gapMs");
    QTest::addColumn<bool>("refused");

    QTest::newRow("the same member 1 ms later") << quint64(7) << qint64(1) << true;
    QTest::newRow("the same member 249 ms later") << quint64(7) << qint64(249) << true;
    QTest::newRow("the same member 250 ms later") << quint64(7) << qint64(250) << false;
    QTest::newRow("the same millisecond") << quint64(7) << qint64(0) << false;
    QTest::newRow("a clock set back") << quint64(7) << qint64(-100) << false;
    QTest::newRow("another member 1 ms later") << quint64(8) << qint64(1) << false;
}

void tst_MemberActions::awardGuard()
{
    QFETCH(quint64, second);
    QFETCH(qint64, gapMs);
    QFETCH(bool, refused);

    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    AwardClickGuard guard(AwardClickGuard::TimeQuoting::Plain);
    // A member without a recorded award is not refused, whatever the time.
    QVERIFY(!guard.refuses(7, first));
    guard.sent(7, first);
    // Only a refusal logs. The pattern fixes just the start of the line, since the times differ
    // from row to row; awardGuardLogsTheTimes() checks the rest.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^click award too fast"));
    QCOMPARE(guard.refuses(second, first.addMSecs(gapMs)), refused);

    // Forgotten, the member starts afresh.
    guard.forget(7);
    // A gap of 1 ms is refused while the award is on record, as the first row shows, so passing
    // here proves the record is gone.
    QVERIFY(!guard.refuses(7, first.addMSecs(1)));
}

void tst_MemberActions::awardGuardLogsTheTimes_data()
{
    QTest::addColumn<AwardClickGuard::TimeQuoting>("quoting");
    QTest::addColumn<QString>("line");

    QTest::newRow("plain") << AwardClickGuard::TimeQuoting::Plain
                           << QStringLiteral("click award too fast, last click at 10:00:00.000 "
                                             "now: 10:00:00.100 interval: 100");
    QTest::newRow("quoted") << AwardClickGuard::TimeQuoting::Quoted
                            << QStringLiteral("click award too fast, last click at "
                                              "\"10:00:00.000\" now: \"10:00:00.100\" "
                                              "interval: 100");
}

void tst_MemberActions::awardGuardLogsTheTimes()
{
    QFETCH(AwardClickGuard::TimeQuoting, quoting);
    QFETCH(QString, line);

    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    AwardClickGuard guard(quoting);
    guard.sent(7, first);
    // Given a string, ignoreMessage() wants the whole line to match, so this is the check of the
    // format. A gap of 100 ms falls inside the refused range and must appear as the interval and
    // in the second time, 10:00:00.100.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    QVERIFY(guard.refuses(7, first.addMSecs(100)));
}

QTEST_MAIN(tst_MemberActions)
#include "tst_memberactions.moc"
