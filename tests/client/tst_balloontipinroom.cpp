/*
 * Checks the life of a room tip: it is placed, shown, recorded, and after its show time hidden and
 * deleted. QPointer turns null when a tip is deleted, which is how the timing tests observe the
 * end. SimWidgets keeps a record of shown tips and a list of live ones; init() resets the
 * simulation and cleanup() deletes the tips still on that list.
 */
#include "balloontipinroom.h"
#include "commandlog.h"
#include "simreset.h"
#include "simwidgets.h"

#include <QLabel>
#include <QPointer>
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
