#include "classroomconfig.h"
#include "clientsim.h"
#include "cnlhelper.h"
#include "model.h"
#include "organization.h"
#include "simclassgenerator.h"
#include "simstate.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using Generator = SimClassGenerator;
// Qt Test stores column values by metatype, so both enums need one before addColumn and QFETCH can
// use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Generator::Profile)
Q_DECLARE_METATYPE(Generator::LocalRole)

namespace {

// A fixed clock: end times are measured against it, so results do not change with the day of the
// run.
const QDateTime s_now = QDateTime::fromSecsSinceEpoch(1700000000);

// Leaves the assistants field at its default; a test that cares about it sets it on the returned
// value, as refusesImpossibleOptions does.
Generator::Options options(quint32 seed, int students = 30,
                           Generator::Profile profile = Generator::Profile::Normal,
                           Generator::LocalRole local = Generator::LocalRole::Teacher)
{
    Generator::Options o;
    o.seed = seed;
    o.students = students;
    o.profile = profile;
    o.local = local;
    o.now = s_now;
    return o;
}

// Every field of the class, so two classes compare as text.
QString describe(const Generator::Classroom& c)
{
    // A field missing from this text would let two different classes pass as equal, so new fields
    // of Classroom, MemberSpec or ClientSpec belong here too.
    QStringList lines {
        QStringLiteral("local %1 teacher %2 end %3 limit %4 groups %5 %6%7%8%9%10%11")
            .arg(c.localUser)
            .arg(c.teacher)
            .arg(c.endTime)
            .arg(c.stageLimit)
            .arg(c.groupState)
            .arg(c.inMasterClassroom)
            .arg(c.tabletClass)
            .arg(c.doubleTeacher)
            .arg(c.onlineDoubleTeacher)
            .arg(c.jointMaster)
            .arg(c.masterClassroom)};
    for (const MemberSpec& m : c.members) {
        // The quotes keep an empty name visible in the text.
        QString line = QStringLiteral("%1 '%2' role %3 leader %4 group %5 mic %6 cam %7")
                           .arg(m.uid)
                           .arg(m.name)
                           .arg(int(m.role))
                           .arg(m.leader)
                           .arg(m.group)
                           .arg(m.micClient)
                           .arg(m.cameraClient);
        line += QStringLiteral(" muted %1 stage %2 auth %3 silent %4 hand %5 awards %6 count %7 "
                               "moved %8 avatar %9")
                    .arg(m.muted)
                    .arg(m.onStage)
                    .arg(m.authorized)
                    .arg(m.silent)
                    .arg(m.handUp)
                    .arg(m.awardCount)
                    .arg(m.stageCount)
                    .arg(m.stageMoveTime)
                    .arg(m.hasAvatar);
        for (const ClientSpec& client : m.clients) {
            line += QStringLiteral(" [%1 %2 %3 %4 %5 %6]")
                        .arg(client.id)
                        .arg(client.type, 0, 16)
                        .arg(client.osFlag)
                        .arg(client.online)
                        .arg(client.camera)
                        .arg(client.mic);
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Returns copies, so the result may outlive the classroom. Group leaders are included: they have
// the Student role with the leader flag set.
std::vector<MemberSpec> studentsOf(const Generator::Classroom& c)
{
    std::vector<MemberSpec> found;
    for (const MemberSpec& m : c.members) {
        if (m.role == MemberRole::Student)
            found.push_back(m);
    }
    return found;
}

// The pointer leads into c.members, so the classroom has to outlive it and must not be a
// temporary. An unknown id gives null.
const MemberSpec* memberOf(const Generator::Classroom& c, quint64 uid)
{
    for (const MemberSpec& m : c.members) {
        if (m.uid == uid)
            return &m;
    }
    return nullptr;
}

} // namespace

class tst_SimClassGenerator : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClientSim::reset(); }

    void sameSeedSameClass_data();
    void sameSeedSameClass();
    void coversEveryKind_data();
    void coversEveryKind();
    void namelessMembersAreRare_data();
    void namelessMembersAreRare();
    void followsTheProfile_data();
    void followsTheProfile();
    void refusesImpossibleOptions_data();
    void refusesImpossibleOptions();
    void installFillsTheSimulation();
};

void tst_SimClassGenerator::sameSeedSameClass_data()
{
    QTest::addColumn<Generator::Profile>("profile");
    QTest::addColumn<int>("students");

    QTest::newRow("normal class") << Generator::Profile::Normal << 30;
    QTest::newRow("breakout class") << Generator::Profile::Breakout << 25;
    QTest::newRow("large class") << Generator::Profile::Tablet << 2000;
}

void tst_SimClassGenerator::sameSeedSameClass()
{
    QFETCH(Generator::Profile, profile);
    QFETCH(int, students);

    const QString first = describe(Generator::generate(options(7, students, profile)));
    QCOMPARE(describe(Generator::generate(options(7, students, profile))), first);
    // Without this, a generator that ignored the seed would pass the check above.
    QVERIFY(describe(Generator::generate(options(8, students, profile))) != first);
}

void tst_SimClassGenerator::coversEveryKind_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("students");

    QTest::newRow("seed 1") << 1u << 30;
    QTest::newRow("seed 2") << 2u << 30;
    QTest::newRow("seed 99") << 99u << 30;
    QTest::newRow("seed 2024") << 2024u << 40;
    // The whole variety must fit in nine students: every device, five kinds of name, both online
    // states and an award count above 99. It also means devices() can list at most nine distinct
    // pairs of type and osFlag.
    QTest::newRow("nine students, one of each device") << 5u << 9;
}

void tst_SimClassGenerator::coversEveryKind()
{
    QFETCH(quint32, seed);
    QFETCH(int, students);

    const Generator::Classroom c = Generator::generate(options(seed, students));
    const std::vector<MemberSpec> all = studentsOf(c);
    QCOMPARE(int(all.size()), students);

    std::set<std::pair<quint32, int>> devices;
    std::set<Generator::NameKind> names;
    bool online = false;
    bool offline = false;
    bool overNinetyNine = false;
    for (const MemberSpec& s : all) {
        // The first client alone counts, so a device found just on a second client does not fulfil
        // the check.
        devices.insert({s.clients.first().type, s.clients.first().osFlag});
        names.insert(Generator::nameKind(s.name));
        (SimState::isOnline(s) ? online : offline) = true;
        // Together with the check after the loop: at least one student has between 100 and 120
        // awards, and nobody has more.
        QVERIFY2(s.awardCount <= 120, qPrintable(s.name));
        overNinetyNine = overNinetyNine || s.awardCount > 99;
    }
    for (const Generator::Device& d : Generator::devices())
        QVERIFY2(devices.count({d.type, d.osFlag}), d.name);
    // This list is written out by hand, so a new kind of name is demanded only once it is added
    // here.
    for (const auto kind :
         {Generator::NameKind::Latin, Generator::NameKind::LowerCase, Generator::NameKind::Chinese,
          Generator::NameKind::DigitInitial, Generator::NameKind::Empty})
        QVERIFY2(names.count(kind), qPrintable(QString::number(int(kind))));
    QVERIFY(online);
    QVERIFY(offline);
    QVERIFY(overNinetyNine);
}

void tst_SimClassGenerator::namelessMembersAreRare_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Generator::Profile>("profile");

    QTest::newRow("seed 1, normal") << 1u << Generator::Profile::Normal;
    QTest::newRow("seed 7, breakout") << 7u << Generator::Profile::Breakout;
    QTest::newRow("seed 42, tablet") << 42u << Generator::Profile::Tablet;
}

// A large class sorted by name would begin with a screen of blank rows: the
// nameless member stays the one edge case of the class.
void tst_SimClassGenerator::namelessMembersAreRare()
{
    QFETCH(quint32, seed);
    QFETCH(Generator::Profile, profile);

    const Generator::Classroom c = Generator::generate(options(seed, 2000, profile));
    int nameless = 0;
    for (const MemberSpec& m : c.members)
        nameless += m.name.isEmpty() ? 1 : 0;
    QCOMPARE(nameless, 1);

    // Nor do newcomers come without a name.
    Generator generator(seed);
    for (quint64 uid = 1; uid <= 500; ++uid)
        QVERIFY(!generator.student(uid).name.isEmpty());
}

void tst_SimClassGenerator::followsTheProfile_data()
{
    QTest::addColumn<Generator::Profile>("profile");
    QTest::addColumn<Generator::LocalRole>("local");
    QTest::addColumn<int>("minMinutes");
    QTest::addColumn<int>("maxMinutes");

    QTest::newRow("normal, teacher")
        << Generator::Profile::Normal << Generator::LocalRole::Teacher << 10 << 90;
    QTest::newRow("tablet, student")
        << Generator::Profile::Tablet << Generator::LocalRole::Student << 10 << 90;
    QTest::newRow("joint master, assistant")
        << Generator::Profile::JointMaster << Generator::LocalRole::Assistant << 10 << 90;
    QTest::newRow("breakout, teacher")
        << Generator::Profile::Breakout << Generator::LocalRole::Teacher << 10 << 90;
    QTest::newRow("breakout, assistant")
        << Generator::Profile::Breakout << Generator::LocalRole::Assistant << 10 << 90;
    QTest::newRow("breakout, leader")
        << Generator::Profile::Breakout << Generator::LocalRole::Leader << 10 << 90;
    QTest::newRow("breakout, student")
        << Generator::Profile::Breakout << Generator::LocalRole::Student << 10 << 90;
    // Both bounds are 3, so the whole minutes left must be exactly 3.
    QTest::newRow("one-to-zero: nobody up, three minutes left")
        << Generator::Profile::OneToZero << Generator::LocalRole::Teacher << 3 << 3;
}

void tst_SimClassGenerator::followsTheProfile()
{
    QFETCH(Generator::Profile, profile);
    QFETCH(Generator::LocalRole, local);
    QFETCH(int, minMinutes);
    QFETCH(int, maxMinutes);

    for (quint32 seed = 1; seed <= 20; ++seed) {
        const Generator::Classroom c = Generator::generate(options(seed, 24, profile, local));
        // One row covers 20 classes, so each QVERIFY2 message names the seed that failed.
        const QByteArray where = QByteArray("seed ") + QByteArray::number(seed);

        // Whole minutes, cut off: 180 to 239 seconds left all count as 3. The cast keeps the
        // difference signed, so a class that ended long ago gives a negative number and fails the
        // lower bound.
        const qint64 minutes = (qint64(c.endTime) - s_now.toSecsSinceEpoch()) / 60;
        QVERIFY2(minutes >= minMinutes && minutes <= maxMinutes, where);

        const MemberSpec* me = memberOf(c, c.localUser);
        QVERIFY2(me && SimState::isOnline(*me), where);
        // A leader is no role of its own but a student with the flag, so the student case has to
        // rule the flag out.
        switch (local) {
        case Generator::LocalRole::Teacher:
            QVERIFY2(me->role == MemberRole::Teacher, where);
            break;
        case Generator::LocalRole::Assistant:
            QVERIFY2(me->role == MemberRole::Assistant, where);
            break;
        case Generator::LocalRole::Student:
            QVERIFY2(me->role == MemberRole::Student && !me->leader, where);
            break;
        case Generator::LocalRole::Leader:
            QVERIFY2(me->role == MemberRole::Student && me->leader, where);
            break;
        }

        const MemberSpec* teacher = memberOf(c, c.teacher);
        QVERIFY2(teacher && teacher->role == MemberRole::Teacher, where);
        int assistants = 0;
        for (const MemberSpec& m : c.members)
            assistants += m.role == MemberRole::Assistant;
        QVERIFY2(assistants <= 3, where);

        int onStage = 0;
        std::map<int, int> leaders;
        for (const MemberSpec& s : studentsOf(c)) {
            if (s.onStage) {
                ++onStage;
                QVERIFY2(SimState::isOnline(s), where);
            }
            if (profile == Generator::Profile::Breakout) {
                QVERIFY2(s.group >= 1 && s.group <= 3, where);
                // Adding the flag creates the group's entry even when it is false. The comparison
                // with one leader for each of the groups 1 to 3 therefore catches a group without
                // a leader (0), with two (2) and without any students (no entry).
                leaders[s.group] += s.leader;
            } else {
                QVERIFY2(s.group == 0 && !s.leader, where);
            }
        }
        // A negative limit counts as no places at all. OneToZero has limit 0, so there nobody may
        // be on stage.
        QVERIFY2(onStage <= qMax(c.stageLimit, 0), where);
        if (profile == Generator::Profile::Breakout) {
            // The staff see the whole class from the master classroom; a
            // student sees a group with classmates.
            const bool staff = me->role != MemberRole::Student;
            QVERIFY2(c.inMasterClassroom == staff, where);
            if (staff) {
                QVERIFY2(me->group == 0, where);
            } else {
                // The local user's own id is left out, so a group with that student alone gives 0
                // and fails.
                const auto classmates
                    = std::count_if(c.members.begin(), c.members.end(), [me](const MemberSpec& m) {
                          return m.role == MemberRole::Student && m.group == me->group
                              && m.uid != me->uid;
                      });
                QVERIFY2(classmates > 0, where);
            }
            QCOMPARE(leaders, (std::map<int, int> {{1, 1}, {2, 1}, {3, 1}}));
        }
        if (profile == Generator::Profile::OneToZero)
            QCOMPARE(c.stageLimit, 0);
    }
}

void tst_SimClassGenerator::refusesImpossibleOptions_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("assistants");
    QTest::addColumn<Generator::Profile>("profile");
    QTest::addColumn<Generator::LocalRole>("local");
    QTest::addColumn<bool>("sound");

    QTest::newRow("empty class, teacher alone")
        << 0 << 0 << Generator::Profile::Normal << Generator::LocalRole::Teacher << true;
    QTest::newRow("local assistant without assistants")
        << 10 << 0 << Generator::Profile::Normal << Generator::LocalRole::Assistant << false;
    // With -1 the generator picks the number of assistants itself; it has to pick at least one
    // here, since the local user is one.
    QTest::newRow("local assistant, count from the seed")
        << 10 << -1 << Generator::Profile::Normal << Generator::LocalRole::Assistant << true;
    QTest::newRow("local student without students")
        << 0 << 1 << Generator::Profile::Normal << Generator::LocalRole::Student << false;
    // Outside Breakout no student has the leader flag, so there is nobody the local user could be.
    QTest::newRow("leader outside breakout rooms")
        << 10 << 1 << Generator::Profile::Tablet << Generator::LocalRole::Leader << false;
    QTest::newRow("negative class")
        << -1 << 1 << Generator::Profile::Normal << Generator::LocalRole::Teacher << false;
}

void tst_SimClassGenerator::refusesImpossibleOptions()
{
    QFETCH(int, students);
    QFETCH(int, assistants);
    QFETCH(Generator::Profile, profile);
    QFETCH(Generator::LocalRole, local);
    QFETCH(bool, sound);

    Generator::Options o = options(3, students, profile, local);
    o.assistants = assistants;
    // check() reports a problem by a result that is not empty, and generate() is called only when
    // there is none.
    QCOMPARE(Generator::check(o).isEmpty(), sound);
    if (sound) {
        const Generator::Classroom c = Generator::generate(o);
        QVERIFY(memberOf(c, c.localUser));
    }
}

void tst_SimClassGenerator::installFillsTheSimulation()
{
    // A local student in a Breakout class sits in one of the groups, which is why the master
    // classroom check below expects false.
    const Generator::Classroom c = Generator::generate(
        options(11, 60, Generator::Profile::Breakout, Generator::LocalRole::Student));
    Generator::install(c);

    Model* model = Model::getInstance();
    QVERIFY(model);
    QCOMPARE(model->getAllPersons().size(), c.members.size());
    QCOMPARE(Model::getLocalUserId(), c.localUser);
    QCOMPARE(Model::getLocalGroupId(), memberOf(c, c.localUser)->group);
    QCOMPARE(model->getTeacherId(), c.teacher);
    QCOMPARE(model->getEndTime(), c.endTime);
    QVERIFY(!model->inMasterClassoom());

    Organization* organization = model->getOrganization();
    QVERIFY(organization);
    // False is passed along with the key, so a true answer has to come from the installed
    // configuration.
    for (const QString& key : Generator::configurationKeys())
        QVERIFY2(organization->configEnabled({key, false}, false), qPrintable(key));
    QVERIFY(organization->kickoutStudentEnabled());
    QCOMPARE(organization->getMiniToolsEnableInfo().value(ClassroomConfig::Group), true);

    // Chinese names sort and index by their latin form.
    static const QRegularExpression latin(QStringLiteral("^[A-Za-z]+$"));
    // Guards against an empty pass: if the class had no Chinese names, the loop would check
    // nothing.
    int chinese = 0;
    for (const MemberSpec& m : c.members) {
        if (Generator::nameKind(m.name) != Generator::NameKind::Chinese)
            continue;
        ++chinese;
        // The pattern is anchored and needs one letter or more, so an empty result, a space, a
        // digit or a leftover Chinese character fails.
        const QString form = CNLHelper::Instance()->CNToEL(m.name);
        QVERIFY2(latin.match(form).hasMatch(), qPrintable(m.name + QStringLiteral(" -> ") + form));
    }
    QVERIFY(chinese > 0);
}

// Starts without a GUI application, so tests added here cannot use pixmaps or widgets.
QTEST_GUILESS_MAIN(tst_SimClassGenerator)
#include "tst_simclassgenerator.moc"
