#include "rosterturnmerge.h"

#include <QtTest>

// One run of a job per event-loop turn, however often it was asked for.
class tst_RosterTurnMerge : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void requestFromTheJobRunsNextTurn();
    void goneWithItsParent();
};

void tst_RosterTurnMerge::runs_data()
{
    // Each character is one step: 'r' request, 'c' cancel, 't' one turn of
    // the event loop.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("pendingAtEnd");
    QTest::newRow("nothing asked, nothing run") << "t" << 0 << false;
    QTest::newRow("one request runs after the turn") << "rt" << 1 << false;
    QTest::newRow("not before the turn") << "r" << 0 << true;
    QTest::newRow("a burst in one turn runs once") << "rrrrt" << 1 << false;
    QTest::newRow("requests in two turns run twice") << "rtrt" << 2 << false;
    QTest::newRow("cancelled in the same turn: nothing runs") << "rct" << 0 << false;
    QTest::newRow("asked again after a cancel: runs once") << "rcrt" << 1 << false;
    QTest::newRow("a cancel with nothing asked is harmless") << "ctrt" << 1 << false;
}

void tst_RosterTurnMerge::runs()
{
    QFETCH(QString, steps);
    QFETCH(int, runs);
    QFETCH(bool, pendingAtEnd);
    QObject owner;
    int ran = 0;
    auto* merge = new RosterTurnMerge([&ran] { ++ran; }, &owner);
    for (const QChar step : steps) {
        if (step == 'r')
            merge->request();
        else if (step == 'c')
            merge->cancel();
        else
            QCoreApplication::sendPostedEvents(merge, QEvent::MetaCall);
    }
    QCOMPARE(ran, runs);
    QCOMPARE(merge->isPending(), pendingAtEnd);
}

void tst_RosterTurnMerge::requestFromTheJobRunsNextTurn()
{
    QObject owner;
    int ran = 0;
    RosterTurnMerge* merge = nullptr;
    merge = new RosterTurnMerge([&] {
        if (++ran == 1)
            merge->request();
    }, &owner);
    merge->request();
    QCoreApplication::sendPostedEvents(merge, QEvent::MetaCall);
    QCOMPARE(ran, 1);
    QVERIFY(merge->isPending());
    QCoreApplication::sendPostedEvents(merge, QEvent::MetaCall);
    QCOMPARE(ran, 2);
    QVERIFY(!merge->isPending());
}

void tst_RosterTurnMerge::goneWithItsParent()
{
    int ran = 0;
    {
        QObject owner;
        auto* merge = new RosterTurnMerge([&ran] { ++ran; }, &owner);
        merge->request();
    }
    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
}

QTEST_GUILESS_MAIN(tst_RosterTurnMerge)
#include "tst_rosterturnmerge.moc"
