#include "currentchar.h"
#include "navigationbar.h"
#include "paintprobe.h"

#include <QMouseEvent>
#include <QtTest>

namespace {

using Cells = QMap<QString, QRect>;

QList<QChar> letters(const QString& keys)
{
    QList<QChar> list;
    for (const QChar c : keys)
        list << c;
    return list;
}

// A bar as the window fills it: teacher, A, B and # at scale 1.
struct Bar
{
    explicit Bar(double scale = 1.0, int room = QWIDGETSIZE_MAX)
        : bar(scale, nullptr), selected(&bar, &NavigationBar::selectType)
    {
        bar.setLetters(letters(QStringLiteral("AB#")), room);
        bar.move(300, 200);
        bar.show();
    }
    CurrentChar* bubble() const { return bar.findChild<CurrentChar*>(); }
    QStringList takeSelected()
    {
        QStringList keys;
        for (const QList<QVariant>& args : qAsConst(selected))
            keys << args.at(0).toString();
        selected.clear();
        return keys;
    }
    void send(QEvent::Type type, int y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPoint(10, y), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    }
    void press(int y) { send(QEvent::MouseButtonPress, y); }
    void drag(int y) { send(QEvent::MouseMove, y); }
    void release(int y) { send(QEvent::MouseButtonRelease, y, Qt::NoButton); }

    // Must stay declared before the spy: members are built in this order, and the spy's
    // constructor connects to the bar.
    NavigationBar bar;
    QSignalSpy selected;
};

} // namespace

class tst_NavigationBar : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void cells_data();
    void cells();
    void pressOnTheCurrentKeyOnlyShowsTheBubble();
    void dragEmitsOncePerNewCell();
    void movesWithoutAButtonChangeNothing();
    void release_data();
    void release();
    void releaseWithoutAPressChangesNothing();
    void eachCellsBottomRowIsItsOwn_data();
    void eachCellsBottomRowIsItsOwn();
    void bubbleSitsLeftOfTheBarLevelWithTheCell_data();
    void bubbleSitsLeftOfTheBarLevelWithTheCell();
    void setCurrentEmitsNothing();
    void paintsTheCurrentKeyOnADisc();
};

void tst_NavigationBar::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("bubble");
    // Sizes are scaled and then truncated, not rounded: 66 x 0.75 = 49.5 gives 49, and 55 x 1.5 =
    // 82.5 gives 82.
    QTest::newRow("scale 1") << 1.0 << 20 << QSize(66, 55);
    QTest::newRow("scale 0.75") << 0.75 << 15 << QSize(49, 41);
    QTest::newRow("scale 1.5") << 1.5 << 30 << QSize(99, 82);
}

void tst_NavigationBar::construction()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(QSize, bubble);

    QWidget window;
    NavigationBar bar(scale, &window);
    QCOMPARE(bar.minimumWidth(), width);
    QCOMPARE(bar.maximumWidth(), width);
    QVERIFY(bar.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(bar.hasMouseTracking());
    QVERIFY(bar.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The bar stays a child of the window; only its bubble is a window.
    QVERIFY(!bar.isWindow());
    // The teacher is current from the start, even before setLetters has made a cell for it.
    QCOMPARE(bar.current(), QStringLiteral("teacher"));
    QVERIFY(bar.cells().isEmpty());

    auto* shown = bar.findChild<CurrentChar*>();
    QVERIFY(shown);
    QVERIFY(shown->isHidden());
    QCOMPARE(shown->minimumSize(), bubble);
    QCOMPARE(shown->maximumSize(), bubble);
    QCOMPARE(shown->windowType(), Qt::ToolTip);
    QVERIFY(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(shown->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(shown->testAttribute(Qt::WA_TranslucentBackground));
}

void tst_NavigationBar::cells_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("room");

    QTest::newRow("scale 1: teacher, A, B, #")
        << 1.0 << "AB#"
        << Cells {{"teacher", {0, 0, 20, 20}},
                  {"A", {0, 20, 20, 20}},
                  {"B", {0, 40, 20, 20}},
                  {"#", {0, 60, 20, 20}}}
        << 80 << QWIDGETSIZE_MAX;
    QTest::newRow("no letters: the teacher cell alone")
        << 1.0 << "" << Cells {{"teacher", {0, 0, 20, 20}}} << 20 << QWIDGETSIZE_MAX;
    QTest::newRow("scale 1.5") << 1.5 << "AZ"
                               << Cells {{"teacher", {0, 0, 30, 30}},
                                         {"A", {0, 30, 30, 30}},
                                         {"Z", {0, 60, 30, 30}}}
                               << 90 << QWIDGETSIZE_MAX;
    QTest::newRow("no letters at 0.75") << 0.75 << "" << Cells {{"teacher", {0, 0, 15, 15}}}
                                        << 15 << QWIDGETSIZE_MAX;
    // 8-pixel cells, but the height truncates 4 x 20 x s as a whole.
    QTest::newRow("small scale: the bar is taller than its cells")
        << 0.4167 << "ABC"
        << Cells {{"teacher", {0, 0, 8, 8}},
                  {"A", {0, 8, 8, 8}},
                  {"B", {0, 16, 8, 8}},
                  {"C", {0, 24, 8, 8}}}
        << 33 << QWIDGETSIZE_MAX;
    QTest::newRow("a repeated letter keeps its later cell")
        << 1.0 << "ABA"
        << Cells {{"teacher", {0, 0, 20, 20}}, {"A", {0, 60, 20, 20}}, {"B", {0, 40, 20, 20}}}
        << 60 << QWIDGETSIZE_MAX;
    QTest::newRow("a room taller than the bar: the design's cells")
        << 1.0 << "AB#"
        << Cells {{"teacher", {0, 0, 20, 20}},
                  {"A", {0, 20, 20, 20}},
                  {"B", {0, 40, 20, 20}},
                  {"#", {0, 60, 20, 20}}}
        << 80 << 81;
    QTest::newRow("a room shorter than the bar: the cells share it evenly")
        << 1.0 << "AB#"
        << Cells {{"teacher", {0, 0, 20, 17}},
                  {"A", {0, 17, 20, 18}},
                  {"B", {0, 35, 20, 17}},
                  {"#", {0, 52, 20, 18}}}
        << 70 << 70;
    QTest::newRow("squeezed at 0.75: 15 wide, 12 or 13 high")
        << 0.75 << "AB#"
        << Cells {{"teacher", {0, 0, 15, 12}},
                  {"A", {0, 12, 15, 13}},
                  {"B", {0, 25, 15, 12}},
                  {"#", {0, 37, 15, 13}}}
        << 50 << 50;
}

void tst_NavigationBar::cells()
{
    QFETCH(double, scale);
    QFETCH(QString, keys);
    QFETCH(Cells, cells);
    QFETCH(int, height);
    QFETCH(int, room);

    NavigationBar bar(scale, nullptr);
    bar.setLetters(letters(QStringLiteral("XYZ")));
    bar.setLetters(letters(keys), room);
    QCOMPARE(bar.cells(), cells);
    QCOMPARE(bar.minimumHeight(), height);
    QCOMPARE(bar.maximumHeight(), height);
}

// The bubble follows the button, the signal follows a change of key: pressing the key that is
// already current opens the bubble but emits nothing. 10 falls in the teacher's cell, 45 in B's.
void tst_NavigationBar::pressOnTheCurrentKeyOnlyShowsTheBubble()
{
    Bar bar;
    bar.press(10);
    QVERIFY(bar.takeSelected().isEmpty());
    QVERIFY(bar.bubble()->isVisible());
    QCOMPARE(bar.bubble()->currentChar(), QStringLiteral("teacher"));
    bar.release(10);
    QVERIFY(bar.takeSelected().isEmpty());
    QVERIFY(bar.bubble()->isHidden());

    bar.bar.setCurrent(QStringLiteral("B"));
    bar.press(45);
    QVERIFY(bar.takeSelected().isEmpty());
    QCOMPARE(bar.bubble()->currentChar(), QStringLiteral("B"));
}

void tst_NavigationBar::dragEmitsOncePerNewCell()
{
    Bar bar;
    bar.press(5);
    // The values sit on the edges of the cells: 19 is the teacher's last pixel and 20 is A's
    // first, 39 and 40 part A from B, 59 and 60 part B from #. Eight moves therefore yield three
    // keys.
    for (const int y : {19, 20, 30, 39, 40, 59, 60, 79})
        bar.drag(y);
    QCOMPARE(bar.takeSelected(), (QStringList {"A", "B", "#"}));
    QCOMPARE(bar.bubble()->currentChar(), QStringLiteral("#"));
    QVERIFY(bar.bubble()->isVisible());

    // Back over a cell already passed: it is new again, the current one is not.
    bar.drag(25);
    bar.drag(26);
    QCOMPARE(bar.takeSelected(), QStringList {"A"});
    // Below the cells (the bar may be taller) nothing changes.
    bar.drag(200);
    QVERIFY(bar.takeSelected().isEmpty());
    QCOMPARE(bar.bar.current(), QStringLiteral("A"));
    QCOMPARE(bar.bubble()->currentChar(), QStringLiteral("A"));
}

void tst_NavigationBar::movesWithoutAButtonChangeNothing()
{
    Bar bar;
    bar.send(QEvent::MouseMove, 45, Qt::NoButton);
    bar.send(QEvent::MouseMove, 65, Qt::NoButton);
    QVERIFY(bar.takeSelected().isEmpty());
    QVERIFY(bar.bubble()->isHidden());
    QCOMPARE(bar.bar.current(), QStringLiteral("teacher"));

    // After a release the drag is over too.
    bar.press(25);
    bar.release(25);
    // Drops the A that the press emitted, so the next check sees only the effect of the drag.
    bar.takeSelected();
    // This move still reports the left button as held, so the button state alone must not be
    // enough to select a key.
    bar.drag(45);
    QVERIFY(bar.takeSelected().isEmpty());
    QVERIFY(bar.bubble()->isHidden());
}

void tst_NavigationBar::release_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    QTest::newRow("in another cell: that key") << 65 << QStringList {"#"} << "#";
    QTest::newRow("outside the cells: nothing") << 300 << QStringList() << "A";
    QTest::newRow("above the bar: nothing") << -5 << QStringList() << "A";
}

// The press at 25 makes A current and is drained first, so the rows see the release alone. Where
// the release hits no cell, A has to remain current.
void tst_NavigationBar::release()
{
    QFETCH(int, y);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);

    Bar bar;
    bar.press(25);
    QCOMPARE(bar.takeSelected(), QStringList {"A"});
    bar.release(y);
    QCOMPARE(bar.takeSelected(), selected);
    QCOMPARE(bar.bar.current(), current);
    QVERIFY(bar.bubble()->isHidden());
}

void tst_NavigationBar::releaseWithoutAPressChangesNothing()
{
    // A button pressed elsewhere and let go over the bar picks nothing.
    Bar bar;
    bar.release(65);
    QVERIFY(bar.takeSelected().isEmpty());
    QCOMPARE(bar.bar.current(), QStringLiteral("teacher"));
    QVERIFY(bar.bubble()->isHidden());
}

void tst_NavigationBar::eachCellsBottomRowIsItsOwn_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("room");
    QTest::newRow("scale 1") << 1.0 << QWIDGETSIZE_MAX;
    QTest::newRow("scale 0.75") << 0.75 << QWIDGETSIZE_MAX;
    QTest::newRow("scale 1.5") << 1.5 << QWIDGETSIZE_MAX;
    QTest::newRow("squeezed into 70") << 1.0 << 70;
}

void tst_NavigationBar::eachCellsBottomRowIsItsOwn()
{
    QFETCH(double, scale);
    QFETCH(int, room);
    Bar bar(scale, room);
    QList<QPair<int, QString>> byTop;
    const Cells cells = bar.bar.cells();
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        byTop << qMakePair(it.value().top(), it.key());
    std::sort(byTop.begin(), byTop.end());

    // Dragging down over each cell's last pixel row picks that cell.
    bar.press(cells[byTop.first().second].bottom());
    QCOMPARE(bar.bar.current(), QStringLiteral("teacher"));
    QStringList expected;
    for (int i = 1; i < byTop.size(); ++i) {
        bar.drag(cells[byTop.at(i).second].bottom());
        expected << byTop.at(i).second;
    }
    QCOMPARE(bar.takeSelected(), expected);
    // Going up, each cell's last row again.
    for (int i = byTop.size() - 2; i >= 0; --i) {
        bar.drag(cells[byTop.at(i).second].bottom());
        QCOMPARE(bar.takeSelected(), QStringList {byTop.at(i).second});
    }
}

void tst_NavigationBar::bubbleSitsLeftOfTheBarLevelWithTheCell_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("topLeft"); // relative to the bar's top-left
    // Cell A at scale 1 is 20..39, centre 29: 66 + 16 left, 27 up.
    QTest::newRow("scale 1, A") << 1.0 << 25 << QPoint(-82, 2);
    // Pressing the current key places the bubble too. Cell 0..19 has its centre at 9, and 9 - 27 =
    // -18 puts the bubble's top above the bar.
    QTest::newRow("scale 1, teacher") << 1.0 << 0 << QPoint(-82, -18);
    // Cells of 30, bubble 99 x 82: x -(99 + 24), y 30 + 14 - 41.
    QTest::newRow("scale 1.5, A") << 1.5 << 31 << QPoint(-123, 3);
}

void tst_NavigationBar::bubbleSitsLeftOfTheBarLevelWithTheCell()
{
    QFETCH(double, scale);
    QFETCH(int, y);
    QFETCH(QPoint, topLeft);

    Bar bar(scale);
    bar.press(y);
    // The bubble is a window of its own, so its pos is in screen coordinates and the bar's corner
    // has to be mapped before the offset is added.
    QCOMPARE(bar.bubble()->pos(), bar.bar.mapToGlobal(QPoint(0, 0)) + topLeft);
}

void tst_NavigationBar::setCurrentEmitsNothing()
{
    Bar bar;
    bar.bar.setCurrent(QStringLiteral("B"));
    // A key without a cell is kept as well.
    bar.bar.setCurrent(QStringLiteral("Q"));
    QCOMPARE(bar.bar.current(), QStringLiteral("Q"));
    QVERIFY(bar.takeSelected().isEmpty());

    // Nothing to move to: the bubble stays where it was.
    bar.press(200);
    QVERIFY(bar.takeSelected().isEmpty());
    // The press hits no cell, yet the bubble must carry the key given to setCurrent last.
    QCOMPARE(bar.bubble()->currentChar(), QStringLiteral("Q"));
}

void tst_NavigationBar::paintsTheCurrentKeyOnADisc()
{
    const QColor disc(QStringLiteral("#3E3E3E"));
    // A disc fills most of its 20 x 20 cell; antialiased strokes graze the
    // colour in a few pixels.
    const auto hasDisc = [&](const QImage& image, const QRect& cell) {
        // A circle filling the cell covers about 314 of its 400 pixels and the glyph on top takes
        // some away, so a limit of 200 tells a disc from stray matches.
        return pixelsNear(image, cell, disc, 2) > 200;
    };
    const QColor currentText(QStringLiteral("#E6E6E6"));
    const QColor otherText(QStringLiteral("#444444"));
    Bar bar;
    bar.bar.setCurrent(QStringLiteral("B"));
    // A grab is a snapshot, so it has to be repeated after each setCurrent; the cells can be kept
    // because the letters do not change.
    QImage image = bar.bar.grab().toImage();
    const Cells cells = bar.bar.cells();
    QVERIFY(hasDisc(image, cells["B"]));
    QVERIFY(pixelsNear(image, cells["B"], currentText, 10) > 0);
    QVERIFY(pixelsNear(image, cells["A"], otherText, 10) > 0);
    QCOMPARE(pixelsNear(image, cells["A"], currentText, 10), 0);
    for (const char* key : {"teacher", "A", "#"})
        QVERIFY(!hasDisc(image, cells[key]));
    // The teacher's icon lights up only when it is current.
    QCOMPARE(pixelsNear(image, cells["teacher"], currentText, 10), 0);

    bar.bar.setCurrent(QStringLiteral("teacher"));
    image = bar.bar.grab().toImage();
    QVERIFY(hasDisc(image, cells["teacher"]));
    QVERIFY(pixelsNear(image, cells["teacher"], currentText, 10) > 0);
    QVERIFY(!hasDisc(image, cells["B"]));

    // A current key without a cell paints no disc.
    bar.bar.setCurrent(QStringLiteral("Q"));
    image = bar.bar.grab().toImage();
    for (const QRect& cell : cells)
        QVERIFY(!hasDisc(image, cell));
}

// Widgets need the application object that this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_NavigationBar)
#include "tst_navigationbar.moc"
