#include "letterjump.h"

#include <QtTest>

namespace {

QList<QChar> keys(const QString& text)
{
    QList<QChar> list;
    for (const QChar c : text)
        list << c;
    return list;
}

// The Hangul syllables, in code order: a script whose every syllable is a
// letter of its own.
QString hangul(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(0xAC00 + i);
    return text;
}

} // namespace

// The letter index's arithmetic: keys, room, jump and table heights.
class tst_LetterJump : public QObject
{
    Q_OBJECT

private slots:
    void keyOf_data();
    void keyOf();
    void cellCapacity_data();
    void cellCapacity();
    void shownKeys_data();
    void shownKeys();
    void barTop_data();
    void barTop();
    void jumpValue_data();
    void jumpValue();
    void tableHeight_data();
    void tableHeight();
};

void tst_LetterJump::keyOf_data()
{
    QTest::addColumn<QString>("latinName");
    QTest::addColumn<QString>("key");
    QTest::newRow("a lower-case letter files under its capital") << "bo" << "B";
    QTest::newRow("a capital") << "Ann" << "A";
    QTest::newRow("a digit: #") << "7x" << "#";
    QTest::newRow("a symbol: #") << "_x" << "#";
    QTest::newRow("an accented letter is a letter of its own") << QString::fromUtf8("élise")
                                                               << QString::fromUtf8("É");
    QTest::newRow("a Hangul syllable is a letter") << QString(QChar(0xD55C)) + "x"
                                                   << QString(QChar(0xD55C));
    QTest::newRow("an empty name has no key") << "" << "";
}

void tst_LetterJump::keyOf()
{
    QFETCH(QString, latinName);
    QFETCH(QString, key);
    const QChar found = LetterJump::keyOf(latinName);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
}

void tst_LetterJump::cellCapacity_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("cells");
    QTest::newRow("scale 1: the page below the title bar, 592") << 592 << 1.0 << 29;
    QTest::newRow("exactly full") << 580 << 1.0 << 29;
    QTest::newRow("one pixel short of a cell") << 579 << 1.0 << 28;
    QTest::newRow("scale 0.75: 444 of cells of 15") << 444 << 0.75 << 29;
    QTest::newRow("1366/1920: the height truncates as a whole")
        << 421 << 1366.0 / 1920 << 29;
    QTest::newRow("scale 1.5") << 888 << 1.5 << 29;
    QTest::newRow("no room") << 0 << 1.0 << 0;
    QTest::newRow("less than a cell") << 19 << 1.0 << 0;
}

void tst_LetterJump::cellCapacity()
{
    QFETCH(int, room);
    QFETCH(double, scale);
    QFETCH(int, cells);
    QCOMPARE(LetterJump::cellCapacity(room, scale), cells);
    QVERIFY(LetterJump::barHeight(cells, scale) <= room);
    QVERIFY(LetterJump::barHeight(cells + 1, scale) > room);
}

void tst_LetterJump::shownKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keys that fit stay as they are") << QString::fromUtf8("ABÉ#") << 4
                                                    << QString::fromUtf8("ABÉ#");
    QTest::newRow("11,172 Hangul initials: one #") << hangul(11172) << 28 << "#";
    QTest::newRow("A to Z, one more and #, no room: the other goes under #")
        << QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÉ#") << 27
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ#";
    QTest::newRow("a mixed class: the latin letters, then # for the rest")
        << "ABKZ" + hangul(40) + "#" << 28 << "ABKZ#";
    QTest::newRow("a room too small even for A to Z: the first letters, then #")
        << "ABCDEF" + hangul(3) << 4 << "ABC#";
    QTest::newRow("one key of room: #") << "AB" + hangul(3) << 1 << "#";
    QTest::newRow("no room at all: nothing") << "AB" << 0 << "";
    QTest::newRow("no keys") << "" << 28 << "";
}

void tst_LetterJump::shownKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, capacity);
    QFETCH(QString, shown);
    const QList<QChar> result = LetterJump::shownKeys(::keys(keys), capacity);
    QCOMPARE(result, ::keys(shown));
    QVERIFY(result.size() <= qMax(capacity, 0));
}

void tst_LetterJump::barTop_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("barHeight");
    QTest::addColumn<int>("roomTop");
    QTest::addColumn<int>("roomBottom");
    QTest::addColumn<int>("top");
    QTest::newRow("A to Z and #: centred on the window as designed") << 708 << 560 << 68 << 660
                                                                     << 74;
    QTest::newRow("a short bar") << 708 << 80 << 68 << 660 << 314;
    QTest::newRow("taller: held below the title bar") << 708 << 580 << 68 << 660 << 68;
    QTest::newRow("centred past the room's foot: held above it") << 708 << 300 << 0 << 400
                                                                  << 100;
    QTest::newRow("taller than the room: its top stays in it") << 708 << 700 << 68 << 660 << 68;
}

void tst_LetterJump::barTop()
{
    QFETCH(int, windowHeight);
    QFETCH(int, barHeight);
    QFETCH(int, roomTop);
    QFETCH(int, roomBottom);
    QFETCH(int, top);
    QCOMPARE(LetterJump::barTop(windowHeight, barHeight, roomTop, roomBottom), top);
}

void tst_LetterJump::jumpValue_data()
{
    QTest::addColumn<qint64>("rowTop");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("the row's top is the value") << qint64(1144) << 0 << 1680 << 1144;
    QTest::newRow("the first row of the list") << qint64(160) << 0 << 1680 << 160;
    QTest::newRow("near the end: the bar's end") << qint64(2000) << 0 << 1680 << 1680;
    QTest::newRow("exactly the end") << qint64(1680) << 0 << 1680 << 1680;
    QTest::newRow("nothing to scroll") << qint64(160) << 0 << 0 << 0;
    QTest::newRow("above the content") << qint64(-5) << 0 << 1680 << 0;
    QTest::newRow("a row past 32 bits: the bar's end, not a wrapped value")
        << qint64(5000000000) << 0 << 16000000 << 16000000;
    QTest::newRow("a range that does not start at 0") << qint64(10) << 20 << 100 << 20;
}

void tst_LetterJump::jumpValue()
{
    QFETCH(qint64, rowTop);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QCOMPARE(LetterJump::jumpValue(rowTop, minimum, maximum), value);
}

void tst_LetterJump::tableHeight_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("height");
    QTest::newRow("scale 1") << qint64(500) << 72 << 36000;
    QTest::newRow("scale 0.8: rows of 57, not 500 x 57.6") << qint64(500) << 57 << 28500;
    QTest::newRow("1366/1920: rows of 51") << qint64(500) << 51 << 25500;
    QTest::newRow("empty") << qint64(0) << 72 << 0;
    QTest::newRow("past what a widget may be") << qint64(200000) << 108 << QWIDGETSIZE_MAX;
}

void tst_LetterJump::tableHeight()
{
    QFETCH(qint64, rows);
    QFETCH(int, rowHeight);
    QFETCH(int, height);
    QCOMPARE(LetterJump::tableHeight(rows, rowHeight), height);
}

QTEST_MAIN(tst_LetterJump)
#include "tst_letterjump.moc"
