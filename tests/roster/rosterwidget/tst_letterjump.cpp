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

// The letter index's arithmetic: shown keys, room, jump and mark.
class tst_LetterJump : public QObject
{
    Q_OBJECT

private slots:
    void cellCapacity_data();
    void cellCapacity();
    void legibleCapacity_data();
    void legibleCapacity();
    void cellTops_data();
    void cellTops();
    void shownKeys_data();
    void shownKeys();
    void everyKeyGoesUnderAShownOne_data();
    void everyKeyGoesUnderAShownOne();
    void shownKeyOf_data();
    void shownKeyOf();
    void markOf_data();
    void markOf();
    void letterKeys_data();
    void letterKeys();
    void barTop_data();
    void barTop();
    void jumpValue_data();
    void jumpValue();
};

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
    QTest::newRow("a room too small even for A to Z: letters spread over it, then #")
        << "ABCDEF" + hangul(3) << 4 << "ACE#";
    QTest::newRow("A to Z and # in 20: the first kept, the rest spread")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ#" << 20 << "ABCEFGIJKMNPQRTUVXY#";
    QTest::newRow("A to Z without #: no # to hold them") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 5
                                                        << "AFKPU";
    QTest::newRow("a few letters and #, one short: # and all letters but one")
        << "ABKZ#" << 4 << "ABK#";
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

void tst_LetterJump::legibleCapacity_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("cells");
    QTest::newRow("scale 1: the list's side above the bottom bar, 523") << 523 << 1.0 << 37;
    QTest::newRow("exactly full") << 518 << 1.0 << 37;
    QTest::newRow("one pixel short") << 517 << 1.0 << 36;
    QTest::newRow("scale 0.75: cells of 10.5") << 392 << 0.75 << 37;
    QTest::newRow("1366/1920: cells of 9.96") << 371 << 1366.0 / 1920 << 37;
    QTest::newRow("a small window: 28 cells need 392") << 391 << 1.0 << 27;
    QTest::newRow("no room") << 0 << 1.0 << 0;
    QTest::newRow("less than a cell") << 13 << 1.0 << 0;
}

void tst_LetterJump::legibleCapacity()
{
    QFETCH(int, room);
    QFETCH(double, scale);
    QFETCH(int, cells);
    QCOMPARE(LetterJump::legibleCapacity(room, scale), cells);
}

void tst_LetterJump::cellTops_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("tops"); // the first few, then the end
    QTest::newRow("room to spare: the design's cells") << 28 << 1.0 << 592 << 560
                                                       << QList<int> {0, 20, 40, 560};
    QTest::newRow("A to Z and # above the bottom bar: an even share of 523")
        << 28 << 1.0 << 523 << 523 << QList<int> {0, 18, 37, 523};
    QTest::newRow("1366/1920 above the bottom bar: 371 for 28")
        << 28 << 1366.0 / 1920 << 371 << 371 << QList<int> {0, 13, 26, 371};
    QTest::newRow("1366/1920 with room: cells of 14, the bar truncated as a whole")
        << 28 << 1366.0 / 1920 << 421 << 398 << QList<int> {0, 14, 28, 392};
    QTest::newRow("a hair short of the whole bar: cells of 14 still fit")
        << 28 << 1366.0 / 1920 << 395 << 395 << QList<int> {0, 14, 28, 392};
    QTest::newRow("no room") << 3 << 1.0 << 0 << 0 << QList<int> {0, 0, 0, 0};
}

void tst_LetterJump::cellTops()
{
    QFETCH(int, cells);
    QFETCH(double, scale);
    QFETCH(int, room);
    QFETCH(int, height);
    QFETCH(QList<int>, tops);
    const int fitted = LetterJump::fittedHeight(cells, scale, room);
    QCOMPARE(fitted, height);
    QCOMPARE((QList<int> {LetterJump::cellTop(0, cells, fitted, scale),
                          LetterJump::cellTop(1, cells, fitted, scale),
                          LetterJump::cellTop(2, cells, fitted, scale),
                          LetterJump::cellTop(cells, cells, fitted, scale)}),
             tops);
    // The cells follow each other within the bar; their sizes differ by a
    // pixel at most.
    int smallest = INT_MAX;
    int largest = 0;
    for (int i = 0; i < cells; ++i) {
        const int size = LetterJump::cellTop(i + 1, cells, fitted, scale)
            - LetterJump::cellTop(i, cells, fitted, scale);
        smallest = qMin(smallest, size);
        largest = qMax(largest, size);
    }
    QVERIFY(largest - smallest <= 1);
    QVERIFY(LetterJump::cellTop(cells, cells, fitted, scale) <= fitted);
}

void tst_LetterJump::everyKeyGoesUnderAShownOne_data()
{
    QTest::addColumn<QString>("keys");
    const QString az = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("A to Z and #") << az + "#";
    QTest::newRow("A to Z") << az;
    QTest::newRow("A to Z, accented letters, Hangul and #")
        << az + QString::fromUtf8("ÉÖ") + hangul(30) + "#";
    QTest::newRow("a few letters") << "BKQ";
}

void tst_LetterJump::everyKeyGoesUnderAShownOne()
{
    QFETCH(QString, keys);
    const QList<QChar> all = ::keys(keys);
    for (int capacity = 1; capacity <= all.size() + 1; ++capacity) {
        const QList<QChar> shown = LetterJump::shownKeys(all, capacity);
        const QString what = QStringLiteral("%1 keys of room: %2")
                                 .arg(capacity)
                                 .arg(QString(shown.toVector().data(), shown.size()));
        QVERIFY2(!shown.isEmpty() && shown.size() <= capacity, qPrintable(what));
        // The shown keys keep the proxy's order, the first letter among them
        // whenever a letter is shown.
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY2(all.indexOf(shown.at(i - 1)) < all.indexOf(shown.at(i)), qPrintable(what));
        if (LetterJump::isBasicLatin(shown.first()))
            QVERIFY2(shown.first() == all.first(), qPrintable(what));
        for (const QChar key : all)
            QVERIFY2(shown.contains(LetterJump::shownKeyOf(key, shown)),
                     qPrintable(what + QStringLiteral(", lost ") + key));
    }
}

void tst_LetterJump::shownKeyOf_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("under");
    QTest::newRow("a shown key is its own") << "ACE#" << "C" << "C";
    QTest::newRow("a letter without a cell: the shown one before it") << "ACE#" << "D" << "C";
    QTest::newRow("past the last shown letter: the last") << "ACE#" << "Z" << "E";
    QTest::newRow("an accented letter: #") << "ACE#" << QString::fromUtf8("É") << "#";
    QTest::newRow("an accented letter shown as itself")
        << QString::fromUtf8("AÉ#") << QString::fromUtf8("É") << QString::fromUtf8("É");
    QTest::newRow("no letter before it: #") << "K#" << "B" << "#";
    QTest::newRow("# alone holds every letter") << "#" << "Q" << "#";
}

void tst_LetterJump::shownKeyOf()
{
    QFETCH(QString, shown);
    QFETCH(QString, key);
    QFETCH(QString, under);
    QCOMPARE(QString(LetterJump::shownKeyOf(key.at(0), ::keys(shown))), under);
}

void tst_LetterJump::markOf_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("onStudent");
    QTest::addColumn<QString>("latinName");
    QTest::addColumn<QString>("mark"); // "(stays)": the mark is left as it is

    const QString teacher = QString::fromLatin1(LetterKey::kTeacher);
    QTest::newRow("a list that does not scroll, at its top: the teachers")
        << 0 << 0 << true << "bo" << teacher;
    QTest::newRow("a list that does not scroll, off its top: stays")
        << 0 << 5 << true << "bo" << "(stays)";
    QTest::newRow("the view's top above the students: the teachers")
        << 400 << 10 << false << "" << teacher;
    QTest::newRow("a student: his key, in capitals") << 400 << 200 << true << "bo" << "B";
    QTest::newRow("a letter without a cell: the shown one before it")
        << 400 << 200 << true << "dx" << "C";
    QTest::newRow("a digit: #") << 400 << 200 << true << "7x" << "#";
    QTest::newRow("a student without a latin name: stays") << 400 << 200 << true << ""
                                                           << "(stays)";
}

void tst_LetterJump::markOf()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, onStudent);
    QFETCH(QString, latinName);
    QFETCH(QString, mark);
    const QString found
        = LetterJump::markOf(maximum, value, onStudent, latinName, keys(QStringLiteral("ABCE#")));
    QCOMPARE(found.isNull() ? QStringLiteral("(stays)") : found, mark);
}

void tst_LetterJump::letterKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("covered");
    QTest::newRow("all shown: every letter, # aside") << QString::fromUtf8("ABÉ#")
                                                      << QString::fromUtf8("ABÉ#")
                                                      << QString::fromUtf8("ABÉ");
    QTest::newRow("folded letters go with the shown ones, the others with #")
        << "ABCDEF" + hangul(3) << "ACE#" << "ABCDEF";
    QTest::newRow("# alone: nothing") << "AB" + hangul(3) << "#" << "";
}

void tst_LetterJump::letterKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, covered);
    QCOMPARE(LetterJump::letterKeys(::keys(keys), ::keys(shown)), ::keys(covered));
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

QTEST_MAIN(tst_LetterJump)
#include "tst_letterjump.moc"
