#include "rosterrowchanges.h"

#include <QtTest>

// The cells many members' changes touch, told once per run of neighbouring
// columns over the rows between the first and the last touched.
class tst_RosterRowChanges : public QObject
{
    Q_OBJECT
private slots:
    void tell_data();
    void tell();
};

void tst_RosterRowChanges::tell_data()
{
    // Each step "row:column" touches one cell, "row:*" the whole row. Each
    // told range reads "firstRow-lastRow:firstColumn-lastColumn".
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("nothing touched: nothing told") << 4 << "" << QStringList();
    QTest::newRow("one cell") << 4 << "3:1" << QStringList {"3-3:1-1"};
    QTest::newRow("one column over rows given out of order")
        << 4 << "7:2 2:2 5:2" << QStringList {"2-7:2-2"};
    QTest::newRow("neighbouring columns told together")
        << 4 << "1:1 1:2" << QStringList {"1-1:1-2"};
    QTest::newRow("columns apart told apart, left to right")
        << 5 << "4:3 2:0 4:1" << QStringList {"2-4:0-1", "2-4:3-3"};
    QTest::newRow("the first and the last column")
        << 3 << "0:2 0:0" << QStringList {"0-0:0-0", "0-0:2-2"};
    QTest::newRow("a whole row: every column at once") << 4 << "6:*" << QStringList {"6-6:0-3"};
    QTest::newRow("a whole row beside a cell elsewhere")
        << 3 << "9:1 4:*" << QStringList {"4-9:0-2"};
    QTest::newRow("row 0 counts as touched") << 2 << "0:0 0:1" << QStringList {"0-0:0-1"};
    QTest::newRow("a column the table lacks is not told") << 3 << "2:3 5:-1" << QStringList();
    QTest::newRow("nor are its rows") << 3 << "2:1 8:3" << QStringList {"2-2:1-1"};
}

void tst_RosterRowChanges::tell()
{
    QFETCH(int, columns);
    QFETCH(QString, steps);
    QFETCH(QStringList, told);

    RosterRowChanges changes(columns);
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList cell = step.split(QLatin1Char(':'));
        if (cell.at(1) == QLatin1String("*"))
            changes.addRow(cell.at(0).toInt());
        else
            changes.add(cell.at(0).toInt(), cell.at(1).toInt());
    }
    QStringList heard;
    changes.tell([&heard](int firstRow, int lastRow, int firstColumn, int lastColumn) {
        heard << QStringLiteral("%1-%2:%3-%4")
                     .arg(firstRow)
                     .arg(lastRow)
                     .arg(firstColumn)
                     .arg(lastColumn);
    });
    QCOMPARE(heard, told);
    // Empty exactly when no cell of the table was touched.
    QCOMPARE(changes.isEmpty(), told.isEmpty());
}

QTEST_GUILESS_MAIN(tst_RosterRowChanges)
#include "tst_rosterrowchanges.moc"
