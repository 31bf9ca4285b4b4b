#include "clientsim.h"
#include "commandusersettings.h"
#include "model.h"
#include "numbertext.h"
#include "rosterpersonfields.h"
#include "rosterwholeclass.h"

#include <QtTest>

#include <map>
#include <set>

using Roster::Person;

// A change that reaches many members at once, split by the table that
// shows each, and the record that carries the whole class's chat state.
class tst_RosterWholeClass : public QObject
{
    Q_OBJECT
private slots:
    void byTable_data();
    void byTable();
    void byTableTakesASet();
    void chatState_data();
    void chatState();
};

void tst_RosterWholeClass::byTable_data()
{
    // placement "uid:table" for each uid given; records: each table's uids
    // in brackets; built: the uids whose records were made, in order.
    QTest::addColumn<QString>("uids");
    QTest::addColumn<QString>("placement");
    QTest::addColumn<int>("tables");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("built");

    QTest::newRow("no one: every table hears nothing") << ""
                                                       << "" << 2 << "[][]"
                                                       << "";
    QTest::newRow("each to his table, in the uids' order") << "1 2 3 4"
                                                           << "1:1 2:0 3:1 4:0" << 2 << "[2 4][1 3]"
                                                           << "1 2 3 4";
    QTest::newRow("the uids' order kept when not ascending") << "9 2 5"
                                                             << "9:0 2:0 5:0" << 1 << "[9 2 5]"
                                                             << "9 2 5";
    QTest::newRow("shown in no table: no record made") << "1 2 3"
                                                       << "1:0 2:-1 3:0" << 1 << "[1 3]"
                                                       << "1 3";
    QTest::newRow("a table beyond the last: no record made") << "1 2"
                                                             << "1:2 2:1" << 2 << "[][2]"
                                                             << "2";
    QTest::newRow("no tables") << "1"
                               << "1:0" << 0 << ""
                               << "";
    QTest::newRow("a negative count is no tables") << "1"
                                                   << "1:0" << -1 << ""
                                                   << "";
}

void tst_RosterWholeClass::byTable()
{
    QFETCH(QString, uids);
    QFETCH(QString, placement);
    QFETCH(int, tables);
    QFETCH(QString, records);
    QFETCH(QString, built);

    const std::map<quint64, int> destination = placementOf(placement);
    QStringList made;
    const std::vector<QVector<Person>> byTable = RosterWholeClass::byTable(
        uidsOf(uids), tables, [&destination](quint64 uid) { return destination.at(uid); },
        [&made](quint64 uid) {
            made << QString::number(uid);
            Person person;
            person.uid = uid;
            person.awardCount = 1;
            return person;
        });

    QStringList told;
    for (const QVector<Person>& table : byTable) {
        QStringList words;
        for (const Person& person : table) {
            QCOMPARE(person.awardCount, quint32(1));
            words << QString::number(person.uid);
        }
        told << QLatin1Char('[') + words.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    QCOMPARE(told.join(QString()), records);
    QCOMPARE(made.join(QLatin1Char(' ')), built);
}

// The rosters hand over the client's sets of uids as they are.
void tst_RosterWholeClass::byTableTakesASet()
{
    const std::set<quint64> uids {5, 1, 3};
    const std::vector<QVector<Person>> byTable = RosterWholeClass::byTable(
        uids, 1, [](quint64) { return 0; },
        [](quint64 uid) {
            Person person;
            person.uid = uid;
            return person;
        });
    QCOMPARE(byTable.size(), std::size_t(1));
    QCOMPARE(byTable[0].size(), 3);
    QCOMPARE(byTable[0].at(0).uid, quint64(1));
    QCOMPARE(byTable[0].at(2).uid, quint64(5));
}

void tst_RosterWholeClass::chatState_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("canChat");

    QTest::newRow("a member not silenced may chat") << true << false << true;
    QTest::newRow("a silenced member may not") << true << true << false;
    QTest::newRow("no settings to ask: may chat") << false << true << true;
}

// Only the chat state is asked for; every other field keeps its default.
void tst_RosterWholeClass::chatState()
{
    QFETCH(bool, withSettings);
    QFETCH(bool, silent);
    QFETCH(bool, canChat);

    constexpr quint64 kAnn = 20;
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")));
    ClientSim::setSilent(kAnn, silent);
    const QPointer<Model> model = Model::getInstance();
    QVERIFY(model);
    const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings();
    QVERIFY(settings);
    QCOMPARE(settings->isSilent(kAnn), silent);

    Person expected;
    expected.uid = kAnn;
    expected.canChat = canChat;
    const Person record
        = RosterWholeClass::chatState(withSettings ? settings.get() : nullptr, kAnn);
    QCOMPARE(describePerson(record), describePerson(expected));
}

QTEST_MAIN(tst_RosterWholeClass)
#include "tst_rosterwholeclass.moc"
