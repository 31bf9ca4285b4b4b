/*
 * Checks convertRoleBase(), which builds a Roster::Person for a uid from the state of the client:
 * devices, microphone, camera, counts and the local user's authority over that person. Each test
 * arranges the state through ClientSim, converts a member and compares single fields or, through
 * describePerson(), a whole record. ClientSim is state shared by all tests, so init() resets it
 * and makes a teacher the local user. The tables carry SetUp functions where a row has to change
 * the simulated client rather than just supply values.
 */
#include "clientsim.h"
#include "convertrolebase.h"
#include "rosterpersonfields.h"

#include <QtTest>

#include <functional>

using Roster::Person;
using SetUp = std::function<void()>;
// Lets these types be columns of a test table and be read back by QFETCH.
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(MemberSpec)

namespace {

// The teacher is the local user from init() on; the member is the one being converted in most
// tests.
constexpr quint64 kTeacher = 1;
constexpr quint64 kMember = 20;

// A client of a member, online unless told otherwise. In these tables an osFlag of 6 marks a Mac,
// whatever the type says.
ClientSpec client(quint8 id, quint32 type, int osFlag = 0, bool online = true)
{
    ClientSpec c;
    c.id = id;
    c.type = type;
    c.osFlag = osFlag;
    c.online = online;
    return c;
}

// Works on a copy, so one spec can serve several rows. The list replaces the member's clients and
// does not add to them.
MemberSpec withClients(MemberSpec member, const QVector<ClientSpec>& clients)
{
    member.clients = clients;
    return member;
}

// A student of the local group with every flag of the record set.
MemberSpec ann()
{
    MemberSpec ann = MemberSpec::student(kMember, QStringLiteral("Ann"));
    ann.onStage = true;
    ann.authorized = true;
    ann.muted = true;
    ann.handUp = true;
    ann.awardCount = 4;
    ann.stageCount = 2;
    return ann;
}

// What the builder makes of her for the teacher. Identity, avatar, muted flag
// and latin name are not the classic builder's to fill.
Person annRecord()
{
    Person p;
    p.uid = kMember;
    p.online = true;
    p.name = QStringLiteral("Ann");
    p.onStage = true;
    p.authorized = true;
    // Off and not disabled: the member is muted, but the device itself is enabled.
    p.microphone = Roster::MicrophoneOff;
    p.camera = Roster::CameraOn;
    p.awardCount = 4;
    p.handsUp = true;
    p.canChat = true;
    // Full authority, because the local user is a teacher and Ann is a student who leads no group.
    p.manageState = 2;
    p.stageCount = 2;
    return p;
}

} // namespace

class tst_ConvertRoleBase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fieldsFromTheClient();
    void clientTypeToDevice_data();
    void clientTypeToDevice();
    void firstAndSecondDevice_data();
    void firstAndSecondDevice();
    void microphoneAndCamera_data();
    void microphoneAndCamera();
    void manageState_data();
    void manageState();
    void missingClientObjects_data();
    void missingClientObjects();
};

// Runs before every row of a table as well, so a row that destroys the model or an accessor leaves
// nothing behind for the next. The reset has to come first, as the teacher is added to the fresh
// state.
void tst_ConvertRoleBase::init()
{
    ClientSim::reset();
    ClientSim::setLocalUser(kTeacher);
    ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Teacher")));
}

void tst_ConvertRoleBase::fieldsFromTheClient()
{
    ClientSim::addMember(ann());
    QCOMPARE(describePerson(convertRoleBase(kMember)), describePerson(annRecord()));

    ClientSim::setSilent(kMember, true);
    ClientSim::setOnline(kMember, false);
    // The record is a snapshot: changes in the client show up only in a new conversion.
    const Person changed = convertRoleBase(kMember);
    QVERIFY(!changed.canChat);
    QVERIFY(!changed.online);
}

void tst_ConvertRoleBase::clientTypeToDevice_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<int>("osFlag");
    QTest::addColumn<Roster::Device>("device");
    QTest::addColumn<bool>("warns");

    // The suffix u is needed: a value in a row must have exactly the type of its column, here
    // quint32.
    QTest::newRow("0: Windows") << 0u << 0 << Roster::DeviceWindows << false;
    QTest::newRow("0x1000000: iPhone") << 0x1000000u << 0 << Roster::DeviceIphone << false;
    QTest::newRow("0x2000000: iPad") << 0x2000000u << 0 << Roster::DeviceIpad << false;
    QTest::newRow("0x4000000: Android") << 0x4000000u << 0 << Roster::DeviceAndroid << false;
    QTest::newRow("0x5000000: Android pad") << 0x5000000u << 0 << Roster::DeviceAndroidPad << false;
    QTest::newRow("0x6000000: Android pad") << 0x6000000u << 0 << Roster::DeviceAndroidPad << false;
    QTest::newRow("0x8000000: Chromebook") << 0x8000000u << 0 << Roster::DeviceChromeBook << false;
    QTest::newRow("unknown: Windows and a warning")
        << 0x3000000u << 0 << Roster::DeviceWindows << true;
    // The flag is looked at before the type. That is why the unknown type in the next row gives a
    // Mac and not the fallback to Windows.
    QTest::newRow("OS flag 6 wins over the type")
        << 0x1000000u << 6 << Roster::DeviceMacos << false;
    QTest::newRow("OS flag 6 with an unknown type: no warning")
        << 0x3000000u << 6 << Roster::DeviceMacos << false;
}

void tst_ConvertRoleBase::clientTypeToDevice()
{
    QFETCH(quint32, type);
    QFETCH(int, osFlag);
    QFETCH(Roster::Device, device);
    QFETCH(bool, warns);

    ClientSim::addMember(withClients(MemberSpec::student(kMember, QStringLiteral("Ann")),
                                     {client(0, type, osFlag)}));
    if (warns) {
        // Has to be set up before the conversion, and fails the test if the message does not come.
        // The type is printed in decimal: 0x3000000 appears as 50331648.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Unsupported convertRoleBase ClientType %1 "
                                                       "maybe offline?")
                                            .arg(type)));
    }
    const Person person = convertRoleBase(kMember);
    QCOMPARE(person.device, device);
    // A single client never gives a second device.
    QCOMPARE(person.secondDevice, Roster::DeviceNone);
}

void tst_ConvertRoleBase::firstAndSecondDevice_data()
{
    QTest::addColumn<MemberSpec>("member");
    QTest::addColumn<Roster::Device>("device");
    QTest::addColumn<Roster::Device>("secondDevice");

    const MemberSpec assistant = MemberSpec::assistant(kMember, QStringLiteral("Bo"));
    const MemberSpec student = MemberSpec::student(kMember, QStringLiteral("Cy"));

    // Client 0 has type 0, hence Windows; the last client in the list, the iPad, is the second
    // device.
    QTest::newRow("assistant on client 0 and an iPad: main client, then the last")
        << withClients(assistant, {client(0, 0), client(1, 0x2000000)}) << Roster::DeviceWindows
        << Roster::DeviceIpad;
    // No client has the id 0, so the first in the list gives the device although it is offline:
    // its flag of 6 makes it a Mac. The last one gives Android.
    QTest::newRow("assistant without client 0 online: first joined, then the last")
        << withClients(assistant, {client(3, 0, 6, false), client(5, 0x4000000)})
        << Roster::DeviceMacos << Roster::DeviceAndroid;
    // Client 0 is used even though it is not first in the list. It is also the last, so both
    // devices are the same Android.
    QTest::newRow("assistant on client 0 whose first client left: the main client")
        << withClients(assistant, {client(3, 0, 6, false), client(0, 0x4000000)})
        << Roster::DeviceAndroid << Roster::DeviceAndroid;
    // The second device goes through the flag as well: client 4 has type 0, which without the flag
    // of 6 would be Windows.
    QTest::newRow("assistant whose last client is a Mac")
        << withClients(assistant, {client(0, 0x1000000), client(4, 0, 6)}) << Roster::DeviceIphone
        << Roster::DeviceMacos;
    QTest::newRow("assistant with one client: no second device")
        << withClients(assistant, {client(2, 0x1000000)}) << Roster::DeviceIphone
        << Roster::DeviceNone;
    // A student gets the device of client 5, which is online, and not that of client 3. The second
    // device stays empty in spite of two clients, unlike for an assistant.
    QTest::newRow("student with two clients: the main one only")
        << withClients(student, {client(3, 0x2000000, 0, false), client(5, 0x4000000)})
        << Roster::DeviceAndroid << Roster::DeviceNone;
}

void tst_ConvertRoleBase::firstAndSecondDevice()
{
    QFETCH(MemberSpec, member);
    QFETCH(Roster::Device, device);
    QFETCH(Roster::Device, secondDevice);

    ClientSim::addMember(member);
    const Person person = convertRoleBase(kMember);
    QCOMPARE(person.device, device);
    QCOMPARE(person.secondDevice, secondDevice);
}

void tst_ConvertRoleBase::microphoneAndCamera_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<Roster::Microphone>("microphone");
    QTest::addColumn<Roster::Camera>("camera");

    // The lambdas are wrapped in SetUp because a row takes the type of a value as it is given and
    // would not convert a bare lambda.
    QTest::newRow("both enabled, not muted")
        << SetUp([] {}) << Roster::MicrophoneOn << Roster::CameraOn;
    QTest::newRow("muted") << SetUp([] { ClientSim::setMuted(kMember, true); })
                           << Roster::MicrophoneOff << Roster::CameraOn;
    // Disabled outranks muted: with both set, the microphone is disabled and not merely off. In
    // these rows equipment 2 is the microphone and 1 the camera.
    QTest::newRow("microphone disabled: muted or not") << SetUp([] {
        ClientSim::setMuted(kMember, true);
        ClientSim::setEquipment(kMember, 0, 2, false);
    }) << Roster::MicrophoneDisabled << Roster::CameraOn;
    QTest::newRow("camera disabled") << SetUp([] { ClientSim::setEquipment(kMember, 0, 1, false); })
                                     << Roster::MicrophoneOn << Roster::CameraOff;
    // The spec is read back, changed and added again under the same uid. The new client has both
    // devices enabled, but the member's current clients are still the first one, so it does not
    // count.
    QTest::newRow("devices enabled only on a client that is not the current one") << SetUp([] {
        MemberSpec m = ClientSim::member(kMember);
        ClientSpec other = client(1, 0);
        m.clients.front().mic = false;
        m.clients.front().camera = false;
        m.clients << other;
        ClientSim::addMember(m);
    }) << Roster::MicrophoneDisabled << Roster::CameraOff;
    // The same two clients as in the row above, but now micClient and cameraClient name the second
    // one, and both devices are on.
    QTest::newRow("current clients moved to the enabled one") << SetUp([] {
        MemberSpec m = ClientSim::member(kMember);
        m.clients.front().mic = false;
        m.clients.front().camera = false;
        m.clients << client(1, 0);
        m.micClient = 1;
        m.cameraClient = 1;
        ClientSim::addMember(m);
    }) << Roster::MicrophoneOn << Roster::CameraOn;
}

void tst_ConvertRoleBase::microphoneAndCamera()
{
    QFETCH(SetUp, setUp);
    QFETCH(Roster::Microphone, microphone);
    QFETCH(Roster::Camera, camera);

    ClientSim::addMember(MemberSpec::student(kMember, QStringLiteral("Ann")));
    // Runs after the member was added, because the functions in the table change or read back an
    // existing member.
    setUp();
    const Person person = convertRoleBase(kMember);
    QCOMPARE(person.microphone, microphone);
    QCOMPARE(person.camera, camera);
}

void tst_ConvertRoleBase::manageState_data()
{
    QTest::addColumn<MemberSpec>("viewer");
    QTest::addColumn<MemberSpec>("member");
    QTest::addColumn<bool>("sameGroup");
    QTest::addColumn<int>("manageState");

    // A uid of its own, since init() has already added a teacher under kTeacher. The test makes
    // this viewer the local user.
    constexpr quint64 kViewer = 5;
    const MemberSpec teacher = MemberSpec::teacher(kViewer, QStringLiteral("T"));
    const MemberSpec assistant = MemberSpec::assistant(kViewer, QStringLiteral("A"));
    const MemberSpec student = MemberSpec::student(kViewer, QStringLiteral("S"));
    MemberSpec leader = student;
    leader.leader = true;
    const MemberSpec other = MemberSpec::student(kMember, QStringLiteral("O"));
    MemberSpec otherLeader = other;
    otherLeader.leader = true;
    // Takes its member by value, so the specs shared between the rows keep their group.
    const auto inGroup = [](MemberSpec m, quint8 group) {
        return m.inGroup(group);
    };

    // The results are 0 for no authority, 1 for limited and 2 for full. Members not put into a
    // group count as being in the same one.
    QTest::newRow("teacher on a student of the group") << teacher << other << true << 2;
    QTest::newRow("assistant on a student of the group") << assistant << other << true << 2;
    // Being a leader takes a student out of the teacher's authority, whereas a leader has full
    // authority over another leader of the group, as a later row shows.
    QTest::newRow("teacher on a group leader") << teacher << otherLeader << true << 0;
    QTest::newRow("teacher on a student of another group")
        << teacher << inGroup(other, 2) << false << 0;
    QTest::newRow("teacher in a group on its student")
        << inGroup(teacher, 2) << inGroup(other, 2) << true << 2;
    QTest::newRow("student on another student") << student << other << true << 0;
    QTest::newRow("group leader on a student of the group")
        << inGroup(leader, 1) << inGroup(other, 1) << true << 2;
    QTest::newRow("group leader on another leader of the group")
        << inGroup(leader, 1) << inGroup(otherLeader, 1) << true << 2;
    QTest::newRow("group leader on a student of another group")
        << inGroup(leader, 1) << inGroup(other, 2) << false << 0;
}

void tst_ConvertRoleBase::manageState()
{
    QFETCH(MemberSpec, viewer);
    QFETCH(MemberSpec, member);
    QFETCH(bool, sameGroup);
    QFETCH(int, manageState);

    ClientSim::addMember(viewer);
    ClientSim::addMember(member);
    // Replaces the teacher from init() and must come before the conversion, since sameGroup and
    // manageState depend on who is looking.
    ClientSim::setLocalUser(viewer.uid);
    const Person person = convertRoleBase(member.uid);
    QCOMPARE(person.sameGroup, sameGroup);
    QCOMPARE(person.manageState, manageState);

    // A group leader has only limited authority over himself, a teacher-like
    // viewer full authority.
    const int self = convertRoleBase(viewer.uid).manageState;
    // The leader is asked about first because he is a student by role too and would otherwise get
    // 0. So a leader gives 1, another student 0, and a teacher or assistant 2.
    QCOMPARE(self, viewer.leader ? 1 : viewer.role == MemberRole::Student ? 0 : 2);
}

void tst_ConvertRoleBase::missingClientObjects_data()
{
    QTest::addColumn<SetUp>("remove");
    QTest::addColumn<Person>("expected");

    const Person full = annRecord();
    // Without a model nothing can be looked up, so every field but the uid keeps its default, the
    // name included.
    Person none;
    none.uid = kMember;
    QTest::newRow("no model: the id alone") << SetUp(ClientSim::destroyModel) << none;

    // Each of the following records is the full one with just the fields reset that the removed
    // object supplies. Without settings the muted flag is lost, so the microphone turns from off
    // to on, while canChat falls to false. The raised hand and both counts stay.
    Person noSettings = full;
    noSettings.onStage = false;
    noSettings.authorized = false;
    noSettings.microphone = Roster::MicrophoneOn;
    noSettings.canChat = false;
    QTest::newRow("no user settings")
        << SetUp([] { ClientSim::setNullAccessor(ClientSim::Accessor::CommandUserSettings); })
        << noSettings;

    // Without equipment state both devices count as not enabled, and for the microphone that
    // outranks Ann being muted.
    Person noEquipment = full;
    noEquipment.microphone = Roster::MicrophoneDisabled;
    noEquipment.camera = Roster::CameraOff;
    QTest::newRow("no equipment state")
        << SetUp([] { ClientSim::setNullAccessor(ClientSim::Accessor::CommandEquipmentState); })
        << noEquipment;

    Person noAwards = full;
    noAwards.awardCount = 0;
    QTest::newRow("no award data") << SetUp(ClientSim::destroyAwardDataNew) << noAwards;

    Person noStages = full;
    noStages.stageCount = 0;
    QTest::newRow("no stage data") << SetUp(ClientSim::destroyStageData) << noStages;
}

void tst_ConvertRoleBase::missingClientObjects()
{
    QFETCH(SetUp, remove);
    QFETCH(Person, expected);

    ClientSim::addMember(ann());
    // Removed only after Ann was added, so a field that falls back to its default does so because
    // of the missing object and not because it was never set.
    remove();
    QCOMPARE(describePerson(convertRoleBase(kMember)), describePerson(expected));
}

QTEST_MAIN(tst_ConvertRoleBase)
#include "tst_convertrolebase.moc"
