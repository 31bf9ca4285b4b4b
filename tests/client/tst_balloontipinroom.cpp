#include "balloontipinroom.h"
#include "commandlog.h"
#include "simreset.h"
#include "simwidgets.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>

class tst_BalloonTipInRoom : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }
    void cleanup() { qDeleteAll(SimWidgets::liveTips()); }

    void hidesAndDeletesAfterShowTime();
    void staysWithAutoHideOff();
    void showAgainRestartsShowTime();
    void placesItselfBeforeShowing();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void recordsEveryShow();
};

void tst_BalloonTipInRoom::hidesAndDeletesAfterShowTime()
{
    QWidget owner;
    QPointer<BalloonTipInRoom> tip
        = new BalloonTipInRoom(QStringLiteral("#303030"), QStringLiteral("#B0B0B0"), &owner);
    tip->setShowTime(100);
    tip->setText(QStringLiteral("Offline"), Qt::PlainText, false);
    // Started before show(), so the measured time cannot come out shorter than the tip's own.
    QElapsedTimer clock;
    clock.start();
    tip->show();
    QVERIFY(tip->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 3000);
    QVERIFY(clock.elapsed() >= 100);
}

void tst_BalloonTipInRoom::staysWithAutoHideOff()
{
    QWidget owner;
    QPointer<BalloonTipInRoom> tip = new BalloonTipInRoom(&owner);
    tip->setShowTime(50);
    tip->disableAutoHide();
    tip->show();

    // Six times the show time, so a timer still running would have fired.
    QTest::qWait(300);
    QVERIFY(!tip.isNull());
    QVERIFY(tip->isVisible());

    // Hidden by its owner it stays too: the owner shows it again later.
    tip->hide();
    QTest::qWait(100);
    QVERIFY(!tip.isNull());
    tip->show();
    QVERIFY(tip->isVisible());
}

void tst_BalloonTipInRoom::showAgainRestartsShowTime()
{
    QWidget owner;
    QPointer<BalloonTipInRoom> tip = new BalloonTipInRoom(&owner);
    tip->setShowTime(400);
    tip->show();
    QTest::qWait(250);
    tip->setText(QStringLiteral("second"), Qt::PlainText, false);
    tip->show();
    // Now about 500 ms have passed since the first show, more than the 400 allowed, but only 250
    // since the second. A timer that was not restarted would have deleted the tip at 400.
    QTest::qWait(250);
    QVERIFY2(!tip.isNull(), "a second show gives the new text its full time");
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 3000);
}

void tst_BalloonTipInRoom::placesItselfBeforeShowing()
{
    QWidget owner;
    auto* tip = new BalloonTipInRoom(&owner);
    tip->disableAutoHide();
    tip->setFixedHeight(40);
    tip->setText(QStringLiteral("A longer text than the default width"), Qt::PlainText, false);
    const QPoint centre(400, 300);
    int calls = 0;
    // Starts as true so that the check below fails unless the function has run and found the tip
    // hidden.
    bool visibleWhenPlaced = true;
    tip->setPositionFunction([&] {
        ++calls;
        visibleWhenPlaced = tip->isVisible();
        // Centres the tip by its current size: with a height of 40 the top edge lands at 300 - 20
        // = 280.
        tip->move(centre - QPoint(tip->width() / 2, tip->height() / 2));
    });

    tip->show();
    QCOMPARE(calls, 1);
    QVERIFY(!visibleWhenPlaced);
    // The function saw the tip at its final size.
    QCOMPARE(tip->height(), 40);
    // Measured in the label's own font, so the check holds whichever font the machine has.
    QVERIFY(tip->width()
            > tip->label()->fontMetrics().horizontalAdvance(QStringLiteral("A longer")));
    // Worked out again from the size after show(). It matches only if the tip did not change size
    // after it was placed.
    QCOMPARE(tip->pos(), centre - QPoint(tip->width() / 2, tip->height() / 2));
    QVERIFY(tip->windowFlags().testFlag(Qt::Tool));
    QVERIFY(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
}

void tst_BalloonTipInRoom::staysOnTheScreen_data()
{
    QTest::addColumn<QPoint>("ownerAt"); // the owner is 300 x 200
    QTest::addColumn<QPoint>("placedAt"); // by a position function; (-1, -1): none
    QTest::addColumn<bool>("moved");

    QTest::newRow("owner in the middle: just above it, as placed")
        << QPoint(250, 200) << QPoint(-1, -1) << false;
    QTest::newRow("owner at the top edge: pushed down onto the screen")
        << QPoint(250, 0) << QPoint(-1, -1) << true;
    QTest::newRow("owner past the left edge") << QPoint(-280, 300) << QPoint(-1, -1) << true;
    QTest::newRow("owner past the right edge") << QPoint(700, 300) << QPoint(-1, -1) << true;
    QTest::newRow("placed above the top") << QPoint(250, 200) << QPoint(100, -30) << true;
    QTest::newRow("placed below the bottom") << QPoint(250, 200) << QPoint(100, 10000) << true;
    QTest::newRow("placed on the screen: left there")
        << QPoint(250, 200) << QPoint(100, 100) << false;
}

// The classic window's disabled-chat tip comes above the window, which may
// sit at the top of the screen: a tip never shows cut by the screen's edge.
void tst_BalloonTipInRoom::staysOnTheScreen()
{
    QFETCH(QPoint, ownerAt);
    QFETCH(QPoint, placedAt);
    QFETCH(bool, moved);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(QRect(ownerAt, QSize(300, 200)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* tip = new BalloonTipInRoom(&owner);
    tip->disableAutoHide();
    tip->setText(QStringLiteral("Private chat is not available now"), Qt::PlainText, false);
    const bool placed = placedAt != QPoint(-1, -1);
    if (placed)
        tip->setPositionFunction([tip, placedAt] { tip->move(placedAt); });

    tip->show();
    // Else the tip goes above the middle of its owner.
    const QPoint wanted = placed ? placedAt
                                 : owner.mapToGlobal(QPoint(owner.width() / 2, 0))
            - QPoint(tip->width() / 2, tip->height() + 4);
    QVERIFY2(screen.contains(tip->geometry()),
             qPrintable(QStringLiteral("tip at %1,%2 %3x%4")
                            .arg(tip->x())
                            .arg(tip->y())
                            .arg(tip->width())
                            .arg(tip->height())));
    QCOMPARE(tip->pos() != wanted, moved);
}

void tst_BalloonTipInRoom::recordsEveryShow()
{
    QWidget owner;
    auto* tip = new BalloonTipInRoom(&owner);
    tip->setTopmost();
    tip->setShowTime(2000);
    // The text looks like markup but is passed as plain text, so the tags must come back unchanged
    // in the record and the log.
    tip->setText(QStringLiteral("<b>not markup</b>"), Qt::PlainText, false);
    tip->show();

    const QVector<SimWidgets::TipRecord> shown = SimWidgets::shownTips();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().tip.data(), tip);
    QCOMPARE(shown.first().text, QStringLiteral("<b>not markup</b>"));
    QCOMPARE(shown.first().showTime, 2000);
    QVERIFY(shown.first().autoHide);
    QVERIFY(shown.first().topmost);
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    // The same show is also logged as a command, with the text and the show time among its
    // arguments.
    QCOMPARE(CommandLog::instance().last("BalloonTipInRoom::show").arguments,
             (QVariantList {QStringLiteral("<b>not markup</b>"), 2000, true}));
    QCOMPARE(SimWidgets::liveTips(), QVector<BalloonTipInRoom*> {tip});
}

QTEST_MAIN(tst_BalloonTipInRoom)
#include "tst_balloontipinroom.moc"
