#include "popupplacement.h"

#include <QtTest>

#include <optional>

using Screen = std::optional<QRect>;
Q_DECLARE_METATYPE(Screen)

namespace {

// 800 x 600: its last column is 799, its last row 599.
const Screen kScreen = QRect(0, 0, 800, 600);
// A second screen to the right of a first one 1920 wide.
const Screen kRightScreen = QRect(1920, 0, 1280, 1024);
const QSize kPopup(200, 300);

} // namespace

// Where the per-member pop-up opens beside the cell that was clicked.
class tst_PopupPlacement : public QObject
{
    Q_OBJECT

private slots:
    void position_data();
    void position();
};

void tst_PopupPlacement::position_data()
{
    QTest::addColumn<QPoint>("corner"); // the cell's top-right, global
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("room on the right and below: hangs from the corner")
        << QPoint(300, 100) << 98 << kScreen << 1.0 << QPoint(256, 50);
    QTest::newRow("at 0.75 each offset is truncated on its own")
        << QPoint(300, 100) << 98 << kScreen << 0.75 << QPoint(267, 63);
    QTest::newRow("at 1.5") << QPoint(300, 100) << 98 << kScreen << 1.5 << QPoint(234, 25);
    QTest::newRow("ending on the screen's last column stays")
        << QPoint(643, 100) << 98 << kScreen << 1.0 << QPoint(599, 50);
    QTest::newRow("one pixel past it: left of the cell")
        << QPoint(644, 100) << 98 << kScreen << 1.0 << QPoint(346, 50);
    QTest::newRow("past the bottom: 24 above the last row")
        << QPoint(300, 560) << 98 << kScreen << 1.0 << QPoint(256, 275);
    QTest::newRow("the 24 above the last row is not scaled")
        << QPoint(300, 560) << 98 << kScreen << 1.5 << QPoint(234, 275);
    QTest::newRow("past the right and the bottom: left of the cell, above the last row")
        << QPoint(700, 560) << 98 << kScreen << 1.0 << QPoint(402, 275);
    QTest::newRow("near the top-left corner: at the corner")
        << QPoint(10, 10) << 98 << kScreen << 1.0 << QPoint(0, 0);
    QTest::newRow("left of a wide cell would leave the screen: at its left edge")
        << QPoint(700, 100) << 650 << kScreen << 1.0 << QPoint(0, 50);
    QTest::newRow("a screen right of another: kept to its own edges")
        << QPoint(1930, 20) << 98 << kRightScreen << 1.0 << QPoint(1920, 0);
    QTest::newRow("no screen: where it hangs")
        << QPoint(700, 560) << 98 << Screen() << 1.0 << QPoint(656, 510);
}

void tst_PopupPlacement::position()
{
    QFETCH(QPoint, corner);
    QFETCH(int, cellWidth);
    QFETCH(Screen, screen);
    QFETCH(double, scale);
    QFETCH(QPoint, expected);

    QCOMPARE(PopupPlacement::position(corner, cellWidth, kPopup, screen, scale), expected);
}

QTEST_GUILESS_MAIN(tst_PopupPlacement)
#include "tst_popupplacement.moc"
