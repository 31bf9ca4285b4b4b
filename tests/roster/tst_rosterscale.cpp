/*
 * Checks the factor by which the roster window is scaled from its design size. The expected value
 * is the smaller of screen width / 1920 and available height / 708, where a width of zero or less
 * gives 1.0 and an available height of 0 leaves the width to decide.
 */
#include "rosterscale.h"

#include <QtTest>

class tst_RosterScale : public QObject
{
    Q_OBJECT
private slots:
    void scaleOfScreen_data();
    void scaleOfScreen();
    void widgetOnTheTestScreen();
};

void tst_RosterScale::scaleOfScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("availableHeight");
    QTest::addColumn<double>("scale");

    QTest::newRow("16:9 at 1920: the design size") << QSize(1920, 1080) << 1040 << 1.0;
    QTest::newRow("16:9 at 2560") << QSize(2560, 1440) << 1400 << 2560 / 1920.0;
    QTest::newRow("16:9 at 1280") << QSize(1280, 720) << 680 << 1280 / 1920.0;
    QTest::newRow("16:9 at 3840") << QSize(3840, 2160) << 2100 << 2.0;
    QTest::newRow("16:10 at 1920") << QSize(1920, 1200) << 1160 << 1.0;
    QTest::newRow("16:10 at 2560") << QSize(2560, 1600) << 1560 << 2560 / 1920.0;
    QTest::newRow("4:3 at 1024") << QSize(1024, 768) << 728 << 1024 / 1920.0;
    QTest::newRow("4:3 at 1600") << QSize(1600, 1200) << 1160 << 1600 / 1920.0;
    // The width would allow 5120 / 1920 = 2.67, but 1400 / 708 = 1.98 is smaller and wins.
    QTest::newRow("32:9 at 5120: the window fits the height")
        << QSize(5120, 1440) << 1400 << 1400 / 708.0;
    QTest::newRow("21:9 at 3440 with a tall task bar")
        << QSize(3440, 1440) << 1200 << 1200 / 708.0;
    QTest::newRow("no width") << QSize(0, 1080) << 1040 << 1.0;
    QTest::newRow("a negative width") << QSize(-1920, 1080) << 1040 << 1.0;
    QTest::newRow("no available height: the width decides") << QSize(2560, 1440) << 0
                                                             << 2560 / 1920.0;
}

void tst_RosterScale::scaleOfScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, availableHeight);
    QFETCH(double, scale);

    const double computed = controllerRosterScale(screen, availableHeight);
    QCOMPARE(computed, scale);
    // Whatever side decided, a window 708 high at scale 1 must fit. With no available height there
    // is nothing to fit into.
    if (availableHeight > 0)
        QVERIFY(int(708 * computed) <= availableHeight);
}

void tst_RosterScale::widgetOnTheTestScreen()
{
    // The offscreen screen is 800 x 600.
    QWidget widget;
    // At 800 / 1920 the window would be 295 high, far below 600, so the width decides.
    QCOMPARE(controllerRosterScale(&widget), 800 / 1920.0);
    QCOMPARE(controllerRosterScale(nullptr), 1.0);
}

QTEST_MAIN(tst_RosterScale)
#include "tst_rosterscale.moc"
