#include "letterkey.h"

#include <QtTest>

// The key a latin name files under, and whether the sort counts it lettered:
// one rule for the letter index and the sort.
class tst_LetterKey : public QObject
{
    Q_OBJECT

private slots:
    void keyOfName_data();
    void keyOfName();
};

void tst_LetterKey::keyOfName_data()
{
    QTest::addColumn<QString>("latinName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("lettered");
    QTest::newRow("a lower-case letter files under its capital") << "bo"
                                                                 << "B" << true;
    QTest::newRow("a capital") << "Ann"
                               << "A" << true;
    QTest::newRow("a digit: #") << "7x"
                                << "#" << false;
    QTest::newRow("a symbol: #") << "_x"
                                 << "#" << false;
    QTest::newRow("an accented letter is a letter of its own")
        << QString::fromUtf8("élise") << QString::fromUtf8("É") << true;
    QTest::newRow("a Hangul syllable is a letter")
        << QString(QChar(0xD55C)) + "x" << QString(QChar(0xD55C)) << true;
    QTest::newRow("an empty name has no key") << ""
                                              << "" << false;
}

void tst_LetterKey::keyOfName()
{
    QFETCH(QString, latinName);
    QFETCH(QString, key);
    QFETCH(bool, lettered);
    const QChar found = LetterKey::of(latinName);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
    QCOMPARE(LetterKey::beginsWithLetter(latinName), lettered);
}

QTEST_MAIN(tst_LetterKey)
#include "tst_letterkey.moc"
