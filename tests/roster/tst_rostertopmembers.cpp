#include "rostertopmembers.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

// The members at the top of the screen held across a mass change, and how
// far the screen must move for the first of them still shown to stay put.
class tst_RosterTopMembers : public QObject
{
    Q_OBJECT
private slots:
    void shift_data();
    void shift();
    void clearedHoldsNone();
};

namespace {

constexpr int kRowHeight = 20;

// Ten members, twenty pixels a row.
struct Table
{
    Table()
    {
        for (int row = 0; row < 10; ++row)
            model.appendRow(new QStandardItem(QStringLiteral("member %1").arg(row)));
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setMinimumSectionSize(kRowHeight);
        view.verticalHeader()->setDefaultSectionSize(kRowHeight);
        view.setModel(&model);
        view.resize(200, 400);
    }

    QStandardItemModel model;
    QAbstractItemModelTester tester {&model,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest};
    QTableView view;
};

} // namespace

void tst_RosterTopMembers::shift_data()
{
    // The screen shows the table from top, height pixels high; rows of 20
    // pixels, the third (y 40) the first on screen when top is 45.
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("shift");

    QTest::newRow("nothing changed: stays") << 45 << 50 << "" << true << 0;
    QTest::newRow("three came above: down by three rows") << 45 << 50 << "insert 0 3" << true << 60;
    QTest::newRow("two left above: up by two rows") << 45 << 50 << "remove 0 2" << true << -40;
    QTest::newRow("some came below the screen: stays") << 45 << 50 << "insert 8 2" << true << 0;
    QTest::newRow("the first on screen left: the next keeps his place")
        << 45 << 50 << "remove 2 1" << true << -20;
    QTest::newRow("the first two left, one came above")
        << 45 << 50 << "remove 2 2;insert 0 1" << true << -20;
    QTest::newRow("everyone on screen left: nothing to hold")
        << 45 << 50 << "remove 2 3" << false << 0;
    QTest::newRow("the screen's top on a row's edge") << 40 << 20 << "insert 0 1" << true << 20;
    QTest::newRow("the row just below the screen is not held")
        << 40 << 20 << "remove 2 1" << false << 0;
    QTest::newRow("the screen's top below the last row: nothing held")
        << 250 << 50 << "insert 0 1" << false << 0;
    QTest::newRow("the table reset: nothing held") << 45 << 50 << "reset" << false << 0;
}

void tst_RosterTopMembers::shift()
{
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(QString, change);
    QFETCH(bool, moves);
    QFETCH(int, shift);

    Table table;
    RosterTopMembers members;
    members.remember(table.view, top, height);
    for (const QString& step : change.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("insert")) {
            for (int i = 0; i < words.at(2).toInt(); ++i)
                table.model.insertRow(words.at(1).toInt(),
                                      new QStandardItem(QStringLiteral("new")));
        } else if (words.at(0) == QLatin1String("remove")) {
            table.model.removeRows(words.at(1).toInt(), words.at(2).toInt());
        } else {
            table.model.clear();
            table.model.appendRow(new QStandardItem(QStringLiteral("after")));
        }
    }
    const std::optional<int> found = members.shift(table.view);
    QCOMPARE(found.has_value(), moves);
    if (moves)
        QCOMPARE(*found, shift);
}

void tst_RosterTopMembers::clearedHoldsNone()
{
    Table table;
    RosterTopMembers members;
    members.remember(table.view, 0, 100);
    QVERIFY(members.shift(table.view).has_value());
    members.clear();
    QVERIFY(!members.shift(table.view).has_value());
}

QTEST_MAIN(tst_RosterTopMembers)
#include "tst_rostertopmembers.moc"
