#include "clientsim.h"
#include "model.h"
#include "rostermembership.h"

#include <QtTest>

using List = RosterMembership::List;
Q_DECLARE_METATYPE(RosterMembership::List)

namespace {

enum class Local { Teacher, Assistant, Leader, Student };
enum class Role { Teacher, Assistant, Student, Leader, Nobody };

constexpr quint64 kSelf = 7;
constexpr quint64 kOther = 9;

RosterViewer viewerOf(Local local, quint8 group)
{
    RosterViewer viewer;
    viewer.self = kSelf;
    viewer.group = group;
    viewer.teacher = local == Local::Teacher;
    viewer.assistant = local == Local::Assistant;
    viewer.teacherLike = viewer.teacher || viewer.assistant;
    viewer.leader = local == Local::Leader;
    return viewer;
}

RosterMembership::Member memberOf(quint64 uid, Role role, quint8 group)
{
    RosterMembership::Member member;
    member.uid = uid;
    member.teacher = role == Role::Teacher;
    member.assistant = role == Role::Assistant;
    member.student = role == Role::Student || role == Role::Leader;
    member.leader = role == Role::Leader;
    member.group = group;
    return member;
}

} // namespace

Q_DECLARE_METATYPE(Local)
Q_DECLARE_METATYPE(Role)

class tst_RosterMembership : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void fromClient();
};

void tst_RosterMembership::rule_data()
{
    QTest::addColumn<Local>("local");
    QTest::addColumn<bool>("masterClassroom");
    QTest::addColumn<bool>("self"); // the member is the local user
    QTest::addColumn<Role>("role");
    QTest::addColumn<int>("group"); // the local user is in group 2
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("sameGroup");
    QTest::addColumn<int>("classicManage");
    QTest::addColumn<int>("controllerManage");

    QTest::newRow("teacher on a student of the group")
        << Local::Teacher << false << false << Role::Student << 2 << List::Student << 2 << true
        << 2 << 2;
    QTest::newRow("teacher on a leader of the group: the classic window leaves him alone")
        << Local::Teacher << false << false << Role::Leader << 2 << List::Student << 3 << true
        << 0 << 2;
    QTest::newRow("teacher on a student of another group: not listed")
        << Local::Teacher << false << false << Role::Student << 1 << List::None << 2 << false
        << 0 << 0;
    QTest::newRow("master classroom: another group's student listed, not managed")
        << Local::Teacher << true << false << Role::Student << 1 << List::Student << 2 << false
        << 0 << 0;
    QTest::newRow("master classroom: another group's leader")
        << Local::Teacher << true << false << Role::Leader << 1 << List::Student << 3 << false
        << 0 << 0;
    QTest::newRow("teacher on an assistant of the group")
        << Local::Teacher << false << false << Role::Assistant << 2 << List::Assistant << 1
        << true << 2 << 2;
    QTest::newRow("teacher on an assistant of another group: listed, not managed")
        << Local::Teacher << false << false << Role::Assistant << 1 << List::Assistant << 1
        << false << 0 << 0;
    QTest::newRow("teacher on himself")
        << Local::Teacher << false << true << Role::Teacher << 2 << List::Teacher << 0 << true
        << 2 << 2;
    QTest::newRow("assistant on a leader of the group")
        << Local::Assistant << false << false << Role::Leader << 2 << List::Student << 3 << true
        << 0 << 2;
    QTest::newRow("leader on himself: limited")
        << Local::Leader << false << true << Role::Leader << 2 << List::Student << 3 << true << 1
        << 1;
    QTest::newRow("leader on a classmate: the classic window gives full authority")
        << Local::Leader << false << false << Role::Student << 2 << List::Student << 2 << true
        << 2 << 1;
    QTest::newRow("leader on another group's student in the master classroom")
        << Local::Leader << true << false << Role::Student << 1 << List::Student << 2 << false
        << 0 << 0;
    QTest::newRow("leader on the teacher of another group")
        << Local::Leader << false << false << Role::Teacher << 0 << List::Teacher << 0 << false
        << 0 << 0;
    QTest::newRow("student on a classmate: nothing")
        << Local::Student << false << false << Role::Student << 2 << List::Student << 2 << true
        << 0 << 0;
    QTest::newRow("student on a leader of the group")
        << Local::Student << false << false << Role::Leader << 2 << List::Student << 3 << true
        << 0 << 0;
    QTest::newRow("somebody the client gives no role: not listed")
        << Local::Teacher << true << false << Role::Nobody << 2 << List::None << 2 << true << 2
        << 2;
}

void tst_RosterMembership::rule()
{
    QFETCH(Local, local);
    QFETCH(bool, masterClassroom);
    QFETCH(bool, self);
    QFETCH(Role, role);
    QFETCH(int, group);

    const RosterMembership membership(viewerOf(local, 2), masterClassroom);
    const RosterMembership::Member member = memberOf(self ? kSelf : kOther, role, quint8(group));
    QTEST(membership.listOf(member), "list");
    QTEST(RosterMembership::identityOf(member), "identity");
    QTEST(membership.sameGroup(member), "sameGroup");
    const Roster::Standing classic = membership.classicStanding(member);
    const Roster::Standing controller = membership.controllerStanding(member);
    QTEST(classic.sameGroup, "sameGroup");
    QTEST(controller.sameGroup, "sameGroup");
    QTEST(classic.manageState, "classicManage");
    QTEST(controller.manageState, "controllerManage");
}

// The client's answers, asked of the stand-in, give the same facts.
void tst_RosterMembership::fromClient()
{
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(1, QStringLiteral("Tess")));
    ClientSim::addMember(MemberSpec::assistant(2, QStringLiteral("Anna")).inGroup(3));
    MemberSpec leader = MemberSpec::student(10, QStringLiteral("Ann"));
    leader.leader = true;
    ClientSim::addMember(leader);
    ClientSim::addMember(MemberSpec::student(11, QStringLiteral("Bob")).inGroup(1));
    ClientSim::setLocalUser(1);
    ClientSim::setInMasterClassroom(true);

    const RosterMembership membership(*Model::getInstance());
    QCOMPARE(membership.viewer().self, quint64(1));
    QVERIFY(membership.viewer().teacher && membership.viewer().teacherLike);
    QCOMPARE(membership.listOf(1), List::Teacher);
    const RosterMembership::Member assistant = membership.member(2);
    QVERIFY(assistant.assistant && !assistant.teacher && !assistant.student);
    QCOMPARE(int(assistant.group), 3);
    const RosterMembership::Member ann = membership.member(10);
    QVERIFY(ann.student && ann.leader);
    QCOMPARE(RosterMembership::identityOf(ann), 3);
    // The master classroom, as the client says, lists Bob of group 1.
    QCOMPARE(membership.listOf(11), List::Student);
    QCOMPARE(membership.listOf(12), List::None); // nobody of the class
    ClientSim::setInMasterClassroom(false);
    QCOMPARE(RosterMembership(*Model::getInstance()).listOf(11), List::None);
}

QTEST_MAIN(tst_RosterMembership)
#include "tst_rostermembership.moc"
