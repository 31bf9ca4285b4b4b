#include "simclassgenerator.h"

#include "classroomconfig.h"
#include "simclock.h"
#include "simstate.h"
#include "simwidgets.h"

#include <QChar>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// The ranges lie far apart on purpose of uniqueness: within the limits of check(), assistants take
// 200001 to 200050 and students 300001 to 320000, so no two roles can share an id.
constexpr quint64 TeacherUid = 100001;
constexpr quint64 FirstAssistantUid = 200001;
constexpr quint64 FirstStudentUid = 300001;
// SimActivity draws groups from 1 to 3 with literal numbers, so both places must change together.
constexpr int BreakoutGroups = 3;

// One Han character with its Latin spelling. nameOf() uses the character alone;
// installLatinNames() passes on the pair.
struct Syllable
{
    char32_t character;
    const char* latin;
};

const Syllable s_familyNames[] = {
    {U'王', "Wang"}, {U'李', "Li"},   {U'张', "Zhang"}, {U'刘', "Liu"},  {U'陈', "Chen"},
    {U'杨', "Yang"}, {U'赵', "Zhao"}, {U'黄', "Huang"}, {U'周', "Zhou"}, {U'吴', "Wu"},
    {U'欧', "Ou"},   {U'诸', "Zhu"},  {U'岳', "Yue"},   {U'葛', "Ge"},   {U'聂', "Nie"},
};

const Syllable s_givenNames[] = {
    {U'小', "Xiao"}, {U'明', "Ming"},  {U'华', "Hua"},  {U'丽', "Li"},  {U'伟', "Wei"},
    {U'芳', "Fang"}, {U'娜', "Na"},    {U'静', "Jing"}, {U'磊', "Lei"}, {U'洋', "Yang"},
    {U'婷', "Ting"}, {U'浩', "Hao"},   {U'宇', "Yu"},   {U'欣', "Xin"}, {U'怡', "Yi"},
    {U'子', "Zi"},   {U'涵', "Han"},   {U'轩', "Xuan"}, {U'睿', "Rui"}, {U'瑶', "Yao"},
    {U'晗', "Han"},  {U'翔', "Xiang"}, {U'钰', "Yu"},   {U'昕', "Xin"}, {U'桐', "Tong"},
};

const char* const s_firstNames[] = {
    "Emma",   "Liam",  "Olivia", "Noah",  "Ava",   "Mia",   "Lucas", "Amelia", "Ethan",
    "Sophia", "Mateo", "Chloe",  "Leo",   "Isla",  "Hugo",  "Zoe",   "Aarav",  "Fatima",
    "Yuki",   "Omar",  "Ines",   "Tomas", "Priya", "Jonas", "Nora",  "Felix",  "Sara",
};

const char* const s_familyLatin[] = {
    "Clark", "Meyer",  "Rossi",  "Novak",   "Silva", "Kim",   "Okafor",   "Dubois",
    "Berg",  "Haddad", "Tanaka", "Ivanova", "Lopez", "Walsh", "Kowalski", "Patel",
};

// Each entry must begin with an ASCII digit, or nameKind() would not class it as DigitInitial.
const char* const s_digitNames[] = {
    "2nd Row Desk", "3 Amelia", "7B Leo", "1 Group Pad", "9 Zhou", "4th Grade Guest",
};

QString fromUcs4(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

bool isHan(char32_t c)
{
    // Covers the main block of CJK ideographs and Extension A. Han characters from later
    // extensions fall through to NameKind::Other.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

} // namespace

// ---- Static tables -------------------------------------------------------------

const std::vector<SimClassGenerator::Device>& SimClassGenerator::devices()
{
    // Positions matter. The weights in randomDevice() run parallel to this table, giveDevices()
    // takes entries 2 to 4 for a second client, and generate() takes 0 or 1 for assistants.
    static const std::vector<Device> all {
        {0x0000000, 0, "Windows"},
        {0x0000000, 6, "macOS"},
        {0x1000000, 0, "iPhone"},
        {0x2000000, 0, "iPad"},
        {0x4000000, 0, "Android phone"},
        {0x5000000, 0, "Android pad"},
        {0x6000000, 0, "Android pad (second type)"},
        {0x8000000, 0, "Chromebook"},
        {UnknownClientType, 0, "unknown"},
    };
    return all;
}

SimClassGenerator::NameKind SimClassGenerator::nameKind(const QString& name)
{
    // Must come first, because constFirst() needs an element.
    if (name.isEmpty())
        return NameKind::Empty;
    // Takes a whole code point, so a character stored as a surrogate pair is not judged by its
    // first half. Only the first one counts: "7B Leo" is DigitInitial, and an accented capital is
    // Other, because the letter ranges are plain ASCII.
    const char32_t first = name.toUcs4().constFirst();
    if (first >= '0' && first <= '9')
        return NameKind::DigitInitial;
    if (first >= 'A' && first <= 'Z')
        return NameKind::Latin;
    if (first >= 'a' && first <= 'z')
        return NameKind::LowerCase;
    if (isHan(first))
        return NameKind::Chinese;
    return NameKind::Other;
}

namespace {

const QStringList& profileList()
{
    static const QStringList names {
        QStringLiteral("normal"),         QStringLiteral("tablet"),
        QStringLiteral("double-teacher"), QStringLiteral("online-double-teacher"),
        QStringLiteral("joint-master"),   QStringLiteral("breakout"),
        QStringLiteral("one-to-zero"),
    };
    return names;
}

const QStringList& roleList()
{
    static const QStringList names {QStringLiteral("teacher"), QStringLiteral("assistant"),
                                    QStringLiteral("student"), QStringLiteral("leader")};
    return names;
}

// Names are the enum's values in order.
template<class Enum>
bool fromName(const QStringList& names, const QString& name, Enum* value)
{
    // Case and outer blanks are ignored, so " Tablet " matches index 1. For an unknown name the
    // target is left untouched and keeps the caller's value.
    const int index = names.indexOf(name.trimmed().toLower());
    if (index < 0)
        return false;
    *value = Enum(index);
    return true;
}

} // namespace

QStringList SimClassGenerator::profileNames()
{
    return profileList();
}

bool SimClassGenerator::profileFromName(const QString& name, Profile* profile)
{
    return fromName(profileList(), name, profile);
}

QString SimClassGenerator::profileName(Profile profile)
{
    // value() gives an empty string for an index outside the list instead of asserting.
    return profileList().value(int(profile));
}

QStringList SimClassGenerator::localRoleNames()
{
    return roleList();
}

bool SimClassGenerator::localRoleFromName(const QString& name, LocalRole* role)
{
    return fromName(roleList(), name, role);
}

QString SimClassGenerator::check(const Options& options)
{
    // The first rule broken decides the message; an empty string means the options are acceptable.
    if (options.students < 0 || options.students > 20000)
        return QStringLiteral("the number of students must lie between 0 and 20000");
    // A negative number passes, because generate() reads it as a request to draw the number
    // itself.
    if (options.assistants > 50)
        return QStringLiteral("the number of assistants must lie between 0 and 50");
    switch (options.local) {
    case LocalRole::Assistant:
        // Only an explicit 0 is refused. With a negative number generate() raises a drawn 0 to 1
        // for this role.
        if (options.assistants == 0)
            return QStringLiteral("a local assistant needs at least one assistant");
        break;
    case LocalRole::Student:
        if (options.students == 0)
            return QStringLiteral("a local student needs at least one student");
        break;
    case LocalRole::Leader:
        if (options.profile != Profile::Breakout)
            return QStringLiteral("group leaders exist only in the breakout profile");
        if (options.students == 0)
            return QStringLiteral("a local group leader needs at least one student");
        break;
    case LocalRole::Teacher:
        break;
    }
    return QString();
}

QStringList SimClassGenerator::configurationKeys()
{
    QStringList keys;
    for (const auto* button : SimState::configButtons())
        keys.append(button->first);
    return keys;
}

void SimClassGenerator::installLatinNames()
{
    for (const Syllable& s : s_familyNames)
        SimWidgets::setLatinName(s.character, QString::fromLatin1(s.latin));
    for (const Syllable& s : s_givenNames)
        SimWidgets::setLatinName(s.character, QString::fromLatin1(s.latin));
}

// ---- Random parts -------------------------------------------------------------------

SimClassGenerator::SimClassGenerator(quint32 seed) : m_rng(seed) { }

int SimClassGenerator::between(int lo, int hi)
{
    // Both ends are included. When there is no real range, lo comes back without a draw, so the
    // engine does not advance; the distribution itself requires lo not to exceed hi.
    if (hi <= lo)
        return lo;
    return std::uniform_int_distribution<int>(lo, hi)(m_rng);
}

bool SimClassGenerator::chance(double p)
{
    // Draws whatever p is, so changing a probability does not by itself shift the numbers that
    // later calls get.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < p;
}

QString SimClassGenerator::nameOf(NameKind kind)
{
    const auto pick = [this](const auto& list) {
        return list[std::size_t(between(0, int(std::size(list)) - 1))];
    };
    switch (kind) {
    case NameKind::Latin:
        return QStringLiteral("%1 %2").arg(QLatin1String(pick(s_firstNames)),
                                           QLatin1String(pick(s_familyLatin)));
    case NameKind::LowerCase:
        return QString::fromLatin1(pick(s_firstNames)).toLower();
    case NameKind::Chinese: {
        QString name = fromUcs4(pick(s_familyNames).character);
        // One or two given characters after the family name, so a Chinese name is two or three
        // characters long.
        const int given = between(1, 2);
        for (int i = 0; i < given; ++i)
            name += fromUcs4(pick(s_givenNames).character);
        return name;
    }
    case NameKind::DigitInitial:
        return QString::fromLatin1(pick(s_digitNames));
    case NameKind::Empty:
    // Other has no list to draw from and gives an empty string, just like Empty.
    case NameKind::Other:
        break;
    }
    return QString();
}

QString SimClassGenerator::name()
{
    const int roll = between(1, 100);
    if (roll <= 45)
        return nameOf(NameKind::Latin);
    if (roll <= 80)
        return nameOf(NameKind::Chinese);
    if (roll <= 90)
        return nameOf(NameKind::LowerCase);
    if (roll <= 96)
        return nameOf(NameKind::DigitInitial);
    // A class has one nameless member, among its first (see generate): more
    // would fill the top of a large class sorted by name. The name comes from
    // the roll alone, so that the rest of the class stays as the seed made it.
    return QStringLiteral("%1 %2").arg(
        QLatin1String(s_firstNames[std::size_t(roll) % std::size(s_firstNames)]),
        QLatin1String(s_familyLatin[std::size_t(roll) % std::size(s_familyLatin)]));
}

const SimClassGenerator::Device& SimClassGenerator::randomDevice()
{
    // Mostly computers and tablets; the unknown type stays rare.
    static const int weights[] = {35, 15, 10, 12, 10, 5, 5, 6, 2};
    // The weights add up to 100, so each reads as a percentage. The check compares this array with
    // a literal 9, not with devices(), so a new device needs the table, the weights and this
    // number changed together.
    static_assert(std::size(weights) == 9, "one weight per device kind");
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    return devices()[std::size_t(pick(m_rng))];
}

void SimClassGenerator::giveDevices(MemberSpec& member, const Device& main)
{
    ClientSpec first;
    first.id = 0;
    first.type = main.type;
    first.osFlag = main.osFlag;
    first.online = chance(0.8);
    first.camera = chance(0.85);
    first.mic = chance(0.9);
    // Replaces any clients the member already had; microphone and camera both start out on client
    // 0.
    member.clients = {first};
    member.micClient = member.cameraClient = 0;

    // Some join a second time from a phone or a pad, often as their camera.
    if (chance(0.15)) {
        static const int phoneKinds[] = {2, 3, 4};
        ClientSpec second;
        second.id = 1;
        const Device& device = devices()[std::size_t(phoneKinds[between(0, 2)])];
        second.type = device.type;
        second.osFlag = device.osFlag;
        // The second client is online only if the first is, so it is never the only one connected.
        // Together with the chance above, about 11 in 100 members have both online (0.15 x 0.8 x
        // 0.9). For an offline first client the draw is skipped.
        second.online = first.online && chance(0.9);
        second.camera = chance(0.9);
        second.mic = chance(0.7);
        member.clients.append(second);
        // The camera moves to the second client only if that one is online.
        if (second.online && chance(0.5))
            member.cameraClient = 1;
    }
}

MemberSpec SimClassGenerator::student(quint64 uid, quint8 group)
{
    MemberSpec member = MemberSpec::student(uid, name());
    member.group = group;
    giveDevices(member, randomDevice());
    // giveDevices() may leave clients offline, but SimActivity adds this student as someone
    // joining right now, so all of them are switched on.
    for (ClientSpec& client : member.clients)
        client.online = true;
    member.muted = chance(0.25);
    member.silent = chance(0.08);
    member.hasAvatar = !chance(0.1);
    return member;
}

// ---- The class -----------------------------------------------------------------------

SimClassGenerator::Classroom SimClassGenerator::generate(const Options& options)
{
    SimClassGenerator gen(options.seed);
    Classroom room;
    room.profile = options.profile;
    // A valid options.now makes the times repeatable along with the seed; otherwise they follow
    // the simulated clock.
    const QDateTime now = options.now.isValid() ? options.now : SimClock::instance().now();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const bool breakout = options.profile == Profile::Breakout;

    switch (options.profile) {
    case Profile::Tablet:
        room.tabletClass = true;
        break;
    case Profile::DoubleTeacher:
        room.doubleTeacher = true;
        break;
    case Profile::OnlineDoubleTeacher:
        room.onlineDoubleTeacher = true;
        break;
    case Profile::JointMaster:
        room.jointMaster = room.masterClassroom = true;
        break;
    case Profile::Breakout:
        room.groupState = 1;
        break;
    case Profile::OneToZero:
        room.stageLimit = 0;
        break;
    case Profile::Normal:
        break;
    }
    // The one-to-zero class is always three minutes from its end, which puts endTime 180 seconds
    // after now. Other profiles draw 10 to 90 minutes. endTime counts seconds, while the stage
    // times below are milliseconds.
    const int minutesLeft = options.profile == Profile::OneToZero ? 3 : gen.between(10, 90);
    room.endTime = quint32(now.toSecsSinceEpoch() + minutesLeft * 60);

    // The teacher, on stage, sometimes also on a Mac.
    MemberSpec teacher = MemberSpec::teacher(
        TeacherUid, gen.nameOf(gen.chance(0.5) ? NameKind::Latin : NameKind::Chinese));
    // Relies on MemberSpec::teacher() having created at least one client.
    teacher.clients.first().camera = teacher.clients.first().mic = true;
    if (gen.chance(0.35)) {
        ClientSpec mac;
        mac.id = 1;
        mac.osFlag = 6;
        teacher.clients.append(mac);
    }
    teacher.onStage = true;
    teacher.stageCount = 1;
    teacher.stageMoveTime = nowMs - qint64(gen.between(5, 40)) * 60000;
    teacher.hasAvatar = !gen.chance(0.1);
    room.teacher = teacher.uid;
    room.members.push_back(teacher);

    // A negative option means a draw from 0 to 3. For a local assistant the result is then raised
    // to at least 1, so localCandidate() has someone to find.
    int assistants = options.assistants >= 0 ? options.assistants : gen.between(0, 3);
    if (options.local == LocalRole::Assistant)
        assistants = qMax(assistants, 1);
    for (int i = 0; i < assistants; ++i) {
        MemberSpec assistant = MemberSpec::assistant(
            FirstAssistantUid + quint64(i),
            gen.nameOf(gen.chance(0.6) ? NameKind::Latin : NameKind::Chinese));
        // Entries 0 and 1 of the device table, so an assistant's main client is Windows or macOS.
        gen.giveDevices(assistant, devices()[std::size_t(gen.between(0, 1))]);
        assistant.hasAvatar = !gen.chance(0.1);
        assistant.muted = gen.chance(0.3);
        room.members.push_back(assistant);
    }

    // Students. The first ones get every device and name kind in a shuffled
    // order, so even a small class shows each of them.
    std::vector<std::size_t> deviceOrder(devices().size());
    // There are nine devices and five kinds of name. A class of six students shows each kind of
    // name but only six devices; from nine students on, each device has been dealt once.
    std::iota(deviceOrder.begin(), deviceOrder.end(), 0);
    std::shuffle(deviceOrder.begin(), deviceOrder.end(), gen.m_rng);
    std::vector<NameKind> nameOrder {NameKind::Latin, NameKind::LowerCase, NameKind::Chinese,
                                     NameKind::DigitInitial, NameKind::Empty};
    std::shuffle(nameOrder.begin(), nameOrder.end(), gen.m_rng);

    // Kept as an index because push_back() may move the vector's storage and would invalidate an
    // iterator taken here.
    const std::size_t firstStudent = room.members.size();
    for (int i = 0; i < options.students; ++i) {
        const std::size_t n = std::size_t(i);
        // Students are dealt round the groups: i = 0, 1, 2, 3 gives groups 1, 2, 3, 1. Outside the
        // breakout profile the group is 0.
        const quint8 group = breakout ? quint8(1 + i % BreakoutGroups) : 0;
        const QString name = n < nameOrder.size() ? gen.nameOf(nameOrder[n]) : gen.name();
        MemberSpec student = MemberSpec::student(FirstStudentUid + quint64(i), name);
        student.group = group;
        gen.giveDevices(student,
                        n < deviceOrder.size() ? devices()[deviceOrder[n]] : gen.randomDevice());
        // Read after giveDevices(), which decides the clients' state; only an online student can
        // have a hand up.
        const bool online = SimState::isOnline(student);
        student.muted = gen.chance(0.25);
        student.silent = gen.chance(0.08);
        student.handUp = online && gen.chance(0.15);
        student.authorized = gen.chance(0.1);
        student.awardCount = quint16(gen.chance(0.1) ? gen.between(100, 120) : gen.between(0, 30));
        // Half the students have been on stage before, 1 to 50 minutes ago. This is history only;
        // who is on stage now is settled at the end.
        if (gen.chance(0.5)) {
            student.stageCount = quint32(gen.between(1, 8));
            student.stageMoveTime = nowMs - qint64(gen.between(60, 3000)) * 1000;
        }
        student.hasAvatar = !gen.chance(0.1);
        room.members.push_back(student);
    }

    // From here on nobody may be added to or removed from members: these iterators, and the
    // pointers collected for the stage, would become invalid.
    const auto begin = room.members.begin() + std::ptrdiff_t(firstStudent);
    const auto end = room.members.end();
    const auto isOnline = [](const MemberSpec& m) {
        return SimState::isOnline(m);
    };

    // Both sides of the online line, whatever the seed.
    if (end - begin >= 2) {
        // If all are online, the last student goes offline; if none are, the first comes online.
        // Two students are the minimum, since with one alone the first rule would be undone by the
        // second.
        if (std::all_of(begin, end, isOnline))
            (end - 1)->offline();
        if (std::none_of(begin, end, isOnline)) {
            for (ClientSpec& client : begin->clients)
                client.online = true;
        }
    }
    // Someone has more than 99 awards.
    if (begin != end
        && std::none_of(begin, end, [](const MemberSpec& m) { return m.awardCount > 99; }))
        (end - 1)->awardCount = quint16(gen.between(100, 120));

    // Leaders: the first online student of each group, else its first.
    if (breakout) {
        // Needs the online states corrected above, and must come before the local user is chosen,
        // because localCandidate() looks at the leader flag. A group without students gets no
        // leader: with two students, group 3 stays empty.
        for (int g = 1; g <= BreakoutGroups; ++g) {
            const auto inGroup = [g](const MemberSpec& m) {
                return m.group == g;
            };
            auto leader = std::find_if(
                begin, end, [&](const MemberSpec& m) { return inGroup(m) && isOnline(m); });
            if (leader == end)
                leader = std::find_if(begin, end, inGroup);
            if (leader != end)
                leader->leader = true;
        }
    }

    // The local user is online.
    room.localUser = localCandidate(room.members, options.local);
    // If the class has nobody in the wanted role, the teacher becomes the local user.
    if (!room.localUser)
        room.localUser = teacher.uid;
    // Switches on all clients of the local user. It runs before the stage is filled, so a local
    // student who was offline can still be a candidate.
    for (MemberSpec& member : room.members) {
        if (member.uid == room.localUser) {
            for (ClientSpec& client : member.clients)
                client.online = true;
        }
    }

    // The staff stay in the master classroom, which sees every group; a
    // student at the client sits in his group, with its classmates.
    if (breakout) {
        room.inMasterClassroom = std::none_of(
            begin, end, [&](const MemberSpec& m) { return m.uid == room.localUser; });
    }

    // On stage: some online students, up to the class's limit.
    std::vector<MemberSpec*> candidates;
    for (auto it = begin; it != end; ++it) {
        if (isOnline(*it))
            candidates.push_back(&*it);
    }
    // Shuffled so that taking the first few below is a random choice without repeats.
    std::shuffle(candidates.begin(), candidates.end(), gen.m_rng);
    // With a limit of 6, a draw of 4 and only 3 online students, 3 go up. A limit of 0, as in the
    // one-to-zero profile, brings up no students; the teacher is on stage regardless.
    const int wanted
        = qMin(room.stageLimit > 0 ? gen.between(1, room.stageLimit) : 0, int(candidates.size()));
    for (int i = 0; i < wanted; ++i) {
        MemberSpec& up = *candidates[std::size_t(i)];
        up.onStage = true;
        // Anyone on stage has been up at least once, so a count of 0 becomes 1 and a higher one is
        // kept.
        up.stageCount = qMax<quint32>(up.stageCount, 1);
        // Replaces any earlier time with 10 seconds to 20 minutes ago. turnCarousel() later
        // compares these times to find who has been up longest.
        up.stageMoveTime = nowMs - qint64(gen.between(10, 1200)) * 1000;
        // Drawn again for those on stage, at 60 % instead of the 10 % used for students in
        // general.
        up.authorized = gen.chance(0.6);
    }
    return room;
}

quint64 SimClassGenerator::localCandidate(const std::vector<MemberSpec>& members, LocalRole role)
{
    // Gives the first match in the order of members, or 0 when nobody fits, which generate()
    // answers with the teacher.
    const auto first = [&](auto pred) -> quint64 {
        const auto found = std::find_if(members.begin(), members.end(), pred);
        return found == members.end() ? 0 : found->uid;
    };
    const auto isStudent = [](const MemberSpec& m) {
        return m.role == MemberRole::Student;
    };
    quint64 uid = 0;
    switch (role) {
    case LocalRole::Teacher:
        return first([](const MemberSpec& m) { return m.role == MemberRole::Teacher; });
    case LocalRole::Assistant:
        return first([](const MemberSpec& m) { return m.role == MemberRole::Assistant; });
    case LocalRole::Student:
        // A plain student: a leader is a role of its own.
        uid = first([&](const MemberSpec& m) {
            return isStudent(m) && !m.leader && SimState::isOnline(m);
        });
        if (!uid)
            uid = first([&](const MemberSpec& m) { return isStudent(m) && !m.leader; });
        // The last resort is any student, leader or not. In a breakout class of three, each
        // student leads a group, so both searches above fail and the first student is taken
        // although he is a leader.
        return uid ? uid : first(isStudent);
    case LocalRole::Leader:
        uid = first(
            [&](const MemberSpec& m) { return isStudent(m) && m.leader && SimState::isOnline(m); });
        // An offline leader will do if none is online, since generate() switches the local user's
        // clients on afterwards.
        return uid ? uid : first([&](const MemberSpec& m) { return isStudent(m) && m.leader; });
    }
    return 0;
}

void SimClassGenerator::install(const Classroom& room)
{
    // Set first, so the local id is already known while the members are added. Nothing here clears
    // a class loaded earlier; the calls only add members and set values.
    ClientSim::setLocalUser(room.localUser);
    for (const MemberSpec& member : room.members)
        ClientSim::addMember(member);

    ClientSim::setEndTime(room.endTime);
    ClientSim::setStageLimit(room.stageLimit);
    ClientSim::setGroupState(room.groupState);
    ClientSim::setInMasterClassroom(room.inMasterClassroom);
    ClientSim::setTabletClass(room.tabletClass);
    ClientSim::setDoubleTeacherClass(room.doubleTeacher);
    ClientSim::setOnlineDoubleTeacherClass(room.onlineDoubleTeacher);
    ClientSim::setJointMasterClass(room.jointMaster);
    ClientSim::setMasterClassroom(room.masterClassroom);

    // Everything the organisation could switch off is on.
    for (const QString& key : configurationKeys())
        ClientSim::setConfig(key, true);
    ClientSim::setMiniTools({{ClassroomConfig::Group, true}});
    ClientSim::setKickoutEnabled(true);

    // Registers the whole tables, not just the names in this room, so students who join later with
    // a name from nameOf() are covered as well.
    installLatinNames();
}
