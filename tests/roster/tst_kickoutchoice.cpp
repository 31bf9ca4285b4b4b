#include "kickoutchoice.h"

#include <QtTest>

// Where a kick-out slider opens and what each of its positions means.
class tst_KickoutChoice : public QObject
{
    Q_OBJECT
private slots:
    void openingValue_data();
    void openingValue();
    void choice_data();
    void choice();
};

void tst_KickoutChoice::openingValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("opening");
    QTest::newRow("a long class opens at five minutes") << 0 << 6000 << 5;
    QTest::newRow("exactly five minutes left") << 0 << 5 << 5;
    QTest::newRow("four minutes left: the largest value") << 0 << 4 << 4;
    QTest::newRow("one minute left") << 0 << 1 << 1;
    QTest::newRow("class over: the slider cannot move") << 0 << 0 << 0;
    QTest::newRow("a minimum above five wins") << 7 << 60 << 7;
}

void tst_KickoutChoice::openingValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, opening);
    QCOMPARE(kickoutOpeningValue(minimum, maximum), opening);
}

void tst_KickoutChoice::choice_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("hasAmount");
    QTest::addColumn<QString>("meaning");
    const QString atOnce = QStringLiteral("ID_test_atOnce");
    const QString never = QStringLiteral("ID_OutMessageBox_NotAllowedReEnter");
    const QString after = QStringLiteral("ID_OutMessageBox_AfterReEnter");
    QTest::newRow("minimum: back at once") << 0 << 0 << 60 << 0 << false << atOnce;
    QTest::newRow("maximum: never back") << 60 << 0 << 60 << -1 << false << never;
    QTest::newRow("between: back after so many minutes") << 5 << 0 << 60 << 5 << true << after;
    QTest::newRow("one above the minimum") << 1 << 0 << 60 << 1 << true << after;
    QTest::newRow("one below the maximum") << 59 << 0 << 60 << 59 << true << after;
    QTest::newRow("a slider that cannot move means at once") << 0 << 0 << 0 << 0 << false << atOnce;
}

void tst_KickoutChoice::choice()
{
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, minutes);
    QFETCH(bool, hasAmount);
    QFETCH(QString, meaning);
    // No translator is installed: a text id reads as itself.
    const KickoutChoice choice = kickoutChoice(value, minimum, maximum, "ID_test_atOnce");
    QCOMPARE(choice.minutes, minutes);
    QCOMPARE(!choice.amount.isEmpty(), hasAmount);
    QCOMPARE(choice.meaning, meaning);
}

QTEST_GUILESS_MAIN(tst_KickoutChoice)
#include "tst_kickoutchoice.moc"
