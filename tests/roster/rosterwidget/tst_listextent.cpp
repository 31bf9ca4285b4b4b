#include "listextent.h"
#include "rosternewtypes.h"

#include <QWidget>
#include <QtTest>

// What the controller roster's list reaches, how tall it stands, and when it
// says that it shows no one.
class tst_ListExtent : public QObject
{
    Q_OBJECT

private slots:
    void reachableStudents_data();
    void reachableStudents();
    void tableHeight_data();
    void tableHeight();
    void contentHeight_data();
    void contentHeight();
    void showsNotice_data();
    void showsNotice();
};

void tst_ListExtent::reachableStudents_data()
{
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("reachable");

    QTest::newRow("all students: everyone") << int(AllStudents) << 5 << 3 << 5;
    QTest::newRow("online students: the online ones") << int(OnlineStudents) << 5 << 3 << 3;
    QTest::newRow("offline students: the rest") << int(OfflineStudents) << 5 << 3 << 2;
    QTest::newRow("another value lists the offline ones") << 7 << 5 << 3 << 2;
    QTest::newRow("offline, with everyone online: none") << int(OfflineStudents) << 4 << 4 << 0;
}

void tst_ListExtent::reachableStudents()
{
    QFETCH(int, filterType);
    QFETCH(int, all);
    QFETCH(int, online);
    QFETCH(int, reachable);
    QCOMPARE(ListExtent::reachableStudents(filterType, all, online), reachable);
}

void tst_ListExtent::tableHeight_data()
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

void tst_ListExtent::tableHeight()
{
    QFETCH(qint64, rows);
    QFETCH(int, rowHeight);
    QFETCH(int, height);
    QCOMPARE(ListExtent::tableHeight(rows, rowHeight), height);
}

void tst_ListExtent::contentHeight_data()
{
    QTest::addColumn<int>("stacked");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("reachable");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");

    QTest::newRow("all students: as stacked, however few") << 85 << int(AllStudents) << 1 << 1.0
                                                           << 85;
    QTest::newRow("online, one student: 5 more") << 157 << int(OnlineStudents) << 1 << 1.0 << 162;
    QTest::newRow("offline, none: 5 more") << 85 << int(OfflineStudents) << 0 << 1.0 << 90;
    QTest::newRow("online, two students: as stacked") << 229 << int(OnlineStudents) << 2 << 1.0
                                                      << 229;
    QTest::newRow("at 0.75: 3 more") << 63 << int(OnlineStudents) << 0 << 0.75
                                                  << 66;
    QTest::newRow("at 1.5") << 127 << int(OfflineStudents) << 1 << 1.5 << 134;
    QTest::newRow("never more than a widget may be")
        << QWIDGETSIZE_MAX << int(OnlineStudents) << 1 << 1.0 << QWIDGETSIZE_MAX;
}

void tst_ListExtent::contentHeight()
{
    QFETCH(int, stacked);
    QFETCH(int, filterType);
    QFETCH(int, reachable);
    QFETCH(double, scale);
    QFETCH(int, height);
    QCOMPARE(ListExtent::contentHeight(stacked, filterType, reachable, scale), height);
}

void tst_ListExtent::showsNotice_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("notice");

    QTest::newRow("an empty class: no notice") << 0 << 0 << false;
    QTest::newRow("someone shown: no notice") << 3 << 1 << false;
    QTest::newRow("everyone shown: no notice") << 3 << 3 << false;
    QTest::newRow("members held and none shown: the notice") << 3 << 0 << true;
}

void tst_ListExtent::showsNotice()
{
    QFETCH(int, held);
    QFETCH(int, shown);
    QFETCH(bool, notice);
    QCOMPARE(ListExtent::showsNotice(held, shown), notice);
}

QTEST_GUILESS_MAIN(tst_ListExtent)
#include "tst_listextent.moc"
