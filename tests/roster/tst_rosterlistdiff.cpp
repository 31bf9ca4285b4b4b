#include "numbertext.h"
#include "rosterlistdiff.h"

#include <QtTest>

#include <map>

using Roster::Person;
using RosterListDiff::TableChange;

namespace {

using Uids = std::vector<quint64>;

// The members a placement lists.
std::set<quint64> listedIn(const std::map<quint64, int>& placement)
{
    std::set<quint64> listed;
    for (const auto& entry : placement)
        listed.insert(entry.first);
    return listed;
}

// "1 2|3": the uids each table holds, one table per part; "" is no table.
std::vector<Uids> tablesOf(const QString& text)
{
    std::vector<Uids> tables;
    if (text.isEmpty())
        return tables;
    for (const QString& part : text.split(QLatin1Char('|')))
        tables.push_back(uidsOf(part));
    return tables;
}

// "leaving/joining/staying" per table, tables joined by '|'.
QString textOf(const std::vector<TableChange>& changes)
{
    QStringList tables;
    for (const TableChange& change : changes)
        tables << numbersText(change.leaving) + QLatin1Char('/') + numbersText(change.joining)
                + QLatin1Char('/') + numbersText(change.staying);
    return tables.join(QLatin1Char('|'));
}

// A table as the rosters' tables take the changes, telling each call.
struct Table
{
    std::map<quint64, Person> rows;
    QStringList calls;

    void removePersons(const Uids& uids)
    {
        calls << QStringLiteral("remove ") + numbersText(uids);
        for (const quint64 uid : uids)
            QCOMPARE(rows.erase(uid), std::size_t(1));
    }
    void replacePersons(const QVector<Person>& persons)
    {
        calls << QStringLiteral("replace ") + numbersText(uidsIn(persons));
        for (const Person& person : persons) {
            QVERIFY(rows.count(person.uid));
            rows[person.uid] = person;
        }
    }
    void addPersons(const QVector<Person>& persons)
    {
        calls << QStringLiteral("add ") + numbersText(uidsIn(persons));
        for (const Person& person : persons)
            QVERIFY(rows.emplace(person.uid, person).second);
    }
    static Uids uidsIn(const QVector<Person>& persons)
    {
        Uids uids;
        for (const Person& person : persons)
            uids.push_back(person.uid);
        return uids;
    }
};

} // namespace

// A new member list against the tables that show the last one: who leaves,
// who comes and who stays in each, and those changes applied.
class tst_RosterListDiff : public QObject
{
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void placementAskedOncePerListedMemberInOrder();
    void apply_data();
    void apply();
    void appliedTablesReadAsAFullLoad_data();
    void appliedTablesReadAsAFullLoad();
};

void tst_RosterListDiff::compute_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("changes");

    QTest::newRow("nothing listed, no tables") << ""
                                               << ""
                                               << "";
    QTest::newRow("nothing listed: every table empties") << ""
                                                         << "1 2|3"
                                                         << "1 2//|3//";
    QTest::newRow("empty tables fill") << "1:0 2:1 3:0"
                                       << "|"
                                       << "/1 3/|/2/";
    QTest::newRow("the same list: all stay") << "1:0 2:1 3:0"
                                             << "1 3|2"
                                             << "//1 3|//2";
    QTest::newRow("one who left the class leaves his table") << "1:0 3:0"
                                                             << "1 2 3|"
                                                             << "2//1 3|//";
    QTest::newRow("one who came joins between the others") << "1:0 2:0 3:0"
                                                           << "1 3|"
                                                           << "/2/1 3|//";
    QTest::newRow("below the first and above the last shown") << "1:0 5:0 9:0"
                                                              << "5|"
                                                              << "/1 9/5|//";
    QTest::newRow("the last shown gone, none listed after him") << "1:0"
                                                                << "1 7 8|"
                                                                << "7 8//1|//";
    QTest::newRow("a move leaves one table and joins the other") << "1:0 2:1 3:0"
                                                                 << "1 2 3|"
                                                                 << "2//1 3|/2/";
    QTest::newRow("moves both ways at once") << "1:1 2:0"
                                             << "1|2"
                                             << "1/2/|2/1/";
    QTest::newRow("listed in no table: leaves where shown") << "1:-1 2:0"
                                                            << "1 2|1"
                                                            << "1//2|1//";
    QTest::newRow("listed in no table and shown nowhere: no change") << "4:-1"
                                                                     << "|"
                                                                     << "//|//";
    QTest::newRow("shown twice: stays in his table and leaves the other") << "1:1 2:0"
                                                                          << "1 2|1"
                                                                          << "1//2|//1";
    QTest::newRow("a table the placement never names") << "1:0 2:0"
                                                       << "1|2|3"
                                                       << "/2/1|2//|3//";
    QTest::newRow("a whole new class") << "4:0 5:1 6:0"
                                       << "1 2|3"
                                       << "1 2/4 6/|3/5/";
}

void tst_RosterListDiff::compute()
{
    QFETCH(QString, placement);
    QFETCH(QString, held);
    QFETCH(QString, changes);

    const std::map<quint64, int> tables = placementOf(placement);
    const std::set<quint64> listed = listedIn(tables);
    const auto place = [&tables](quint64 uid) {
        return tables.at(uid);
    };
    QCOMPARE(textOf(RosterListDiff::compute(listed, place, tablesOf(held))), changes);
}

void tst_RosterListDiff::placementAskedOncePerListedMemberInOrder()
{
    Uids asked;
    const auto place = [&asked](quint64 uid) {
        asked.push_back(uid);
        return 0;
    };
    RosterListDiff::compute({9, 2, 5}, place, tablesOf("1 2 3|5 7"));
    QCOMPARE(numbersText(asked), QStringLiteral("2 5 9"));
}

void tst_RosterListDiff::apply_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QString>("joining");
    QTest::addColumn<QString>("staying");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("no change: the table hears nothing") << ""
                                                        << ""
                                                        << "" << QStringList();
    QTest::newRow("only leaving") << "1 3"
                                  << ""
                                  << "" << QStringList {"remove 1 3"};
    QTest::newRow("only joining") << ""
                                  << "5 6"
                                  << "" << QStringList {"add 5 6"};
    QTest::newRow("only staying: built anew") << ""
                                              << ""
                                              << "2" << QStringList {"replace 2"};
    QTest::newRow("all three: out first, then the stayers, then the new")
        << "1"
        << "5"
        << "2 4" << QStringList {"remove 1", "replace 2 4", "add 5"};
}

void tst_RosterListDiff::apply()
{
    QFETCH(QString, leaving);
    QFETCH(QString, joining);
    QFETCH(QString, staying);
    QFETCH(QStringList, calls);

    Table table;
    for (const quint64 uid : uidsOf(leaving + QLatin1Char(' ') + staying)) {
        Person person;
        person.uid = uid;
        table.rows[uid] = person;
    }
    const TableChange change {uidsOf(leaving), uidsOf(joining), uidsOf(staying)};
    Uids built;
    RosterListDiff::apply(table, change, [&built](quint64 uid) {
        built.push_back(uid);
        Person person;
        person.uid = uid;
        person.awardCount = 1;
        return person;
    });
    QCOMPARE(table.calls, calls);
    // Each member who stays or comes is built once, in the order he is given.
    QCOMPARE(numbersText(built), (staying + QLatin1Char(' ') + joining).simplified());
    for (const auto& row : table.rows)
        QCOMPARE(row.second.awardCount, quint32(1));
}

void tst_RosterListDiff::appliedTablesReadAsAFullLoad_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("held");

    QTest::newRow("empty tables") << "1:0 2:1"
                                  << "|";
    QTest::newRow("emptied tables") << ""
                                    << "1 2|3";
    QTest::newRow("moves, arrivals and departures") << "1:1 3:0 4:0 6:-1"
                                                    << "1 2 3|5 6";
    QTest::newRow("a member shown twice") << "2:0"
                                          << "2|2";
}

// Whatever the tables showed, after the changes each holds exactly the
// members placed in it, each with the record built now.
void tst_RosterListDiff::appliedTablesReadAsAFullLoad()
{
    QFETCH(QString, placement);
    QFETCH(QString, held);

    const std::map<quint64, int> destination = placementOf(placement);
    const std::set<quint64> listed = listedIn(destination);
    const std::vector<Uids> shown = tablesOf(held);
    std::vector<Table> tables(shown.size());
    for (std::size_t t = 0; t < shown.size(); ++t) {
        for (const quint64 uid : shown[t]) {
            Person stale;
            stale.uid = uid;
            stale.name = QStringLiteral("stale");
            tables[t].rows[uid] = stale;
        }
    }

    const auto build = [](quint64 uid) {
        Person person;
        person.uid = uid;
        person.name = QStringLiteral("now %1").arg(uid);
        return person;
    };
    const std::vector<TableChange> changes = RosterListDiff::compute(
        listed, [&destination](quint64 uid) { return destination.at(uid); }, shown);
    QCOMPARE(changes.size(), tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t)
        RosterListDiff::apply(tables[t], changes[t], build);

    for (std::size_t t = 0; t < tables.size(); ++t) {
        Uids expected;
        for (const auto& entry : destination) {
            if (entry.second == int(t))
                expected.push_back(entry.first);
        }
        Uids held;
        for (const auto& row : tables[t].rows) {
            held.push_back(row.first);
            QCOMPARE(row.second.name, build(row.first).name);
        }
        QCOMPARE(numbersText(held), numbersText(expected));
    }
}

QTEST_GUILESS_MAIN(tst_RosterListDiff)
#include "tst_rosterlistdiff.moc"
