#include "rosterawards.h"

#include "clientsim.h"
#include "model.h"
#include "sentcommands.h"

#include <QtTest>

// Which award service takes an award, for one member and for the stage.
class tst_RosterAwards : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClientSim::reset(); }

    void memberAward_data();
    void memberAward();
    void memberAwardWithoutService_data();
    void memberAwardWithoutService();
    void stageAward_data();
    void stageAward();
};

namespace {

// How the class tells which service keeps its awards.
enum class ClassKind { Plain, OnlineDoubleTeacher, StateUnknown };

void makeClass(ClassKind kind)
{
    ClientSim::addMember(MemberSpec::student(11, QStringLiteral("Ann")));
    ClientSim::addMember(MemberSpec::student(12, QStringLiteral("Bob")));
    if (kind == ClassKind::OnlineDoubleTeacher)
        ClientSim::setOnlineDoubleTeacherClass(true);
    if (kind == ClassKind::StateUnknown) {
        ClientSim::setOnlineDoubleTeacherClass(true);
        ClientSim::setNullAccessor(ClientSim::Accessor::CommandClassroomState);
    }
}

} // namespace

void tst_RosterAwards::memberAward_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain class: award through the older service")
        << int(ClassKind::Plain) << true << cmd("AwardData::award", {"11"});
    QTest::newRow("plain class: penalty through the older service")
        << int(ClassKind::Plain) << false << cmd("AwardData::punish", {"11"});
    QTest::newRow("online double teacher: award through the new service")
        << int(ClassKind::OnlineDoubleTeacher) << true << cmd("AwardDataNew::award", {"11", "0"});
    QTest::newRow("online double teacher: penalty through the new service")
        << int(ClassKind::OnlineDoubleTeacher) << false << cmd("AwardDataNew::punish", {"11", "0"});
    QTest::newRow("class state unknown: the older service")
        << int(ClassKind::StateUnknown) << true << cmd("AwardData::award", {"11"});
}

void tst_RosterAwards::memberAward()
{
    QFETCH(int, kind);
    QFETCH(bool, increase);
    QFETCH(QString, sent);
    makeClass(ClassKind(kind));
    QVERIFY(sendMemberAward(*Model::getInstance(), 11, increase));
    QCOMPARE(sentCommands(), QStringList {sent});
}

void tst_RosterAwards::memberAwardWithoutService_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("plain class without the older service") << int(ClassKind::Plain);
    QTest::newRow("online double teacher without the new service")
        << int(ClassKind::OnlineDoubleTeacher);
}

void tst_RosterAwards::memberAwardWithoutService()
{
    QFETCH(int, kind);
    makeClass(ClassKind(kind));
    // Only the service the class needs goes: the other one does not stand in.
    if (ClassKind(kind) == ClassKind::Plain)
        ClientSim::destroyAwardData();
    else
        ClientSim::destroyAwardDataNew();
    QVERIFY(!sendMemberAward(*Model::getInstance(), 11, true));
    QCOMPARE(sentCommands(), QStringList());
}

void tst_RosterAwards::stageAward_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("uids");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain class") << int(ClassKind::Plain) << QStringList {"11", "12"}
                                 << QStringLiteral("AwardData::award");
    QTest::newRow("online double teacher") << int(ClassKind::OnlineDoubleTeacher)
                                           << QStringList {"11", "12"}
                                           << QStringLiteral("AwardDataNew::award");
    QTest::newRow("class state unknown") << int(ClassKind::StateUnknown)
                                         << QStringList {"11", "12"}
                                         << QStringLiteral("AwardData::award");
    QTest::newRow("an empty stage goes too") << int(ClassKind::Plain) << QStringList()
                                             << QStringLiteral("AwardData::award");
}

void tst_RosterAwards::stageAward()
{
    QFETCH(int, kind);
    QFETCH(QStringList, uids);
    QFETCH(QString, name);
    makeClass(ClassKind(kind));
    std::set<quint64> set;
    for (const QString& uid : uids)
        set.insert(uid.toULongLong());
    sendStageAward(*Model::getInstance(), set);
    QCOMPARE(ClientSim::count(name), 1);
    const QString other = name == QLatin1String("AwardData::award")
            ? QStringLiteral("AwardDataNew::award")
            : QStringLiteral("AwardData::award");
    QCOMPARE(ClientSim::count(other), 0);
}

QTEST_GUILESS_MAIN(tst_RosterAwards)
#include "tst_rosterawards.moc"
