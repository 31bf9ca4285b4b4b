/*
 * Plays random classroom events against the simulated class. A single-shot timer runs step(),
 * which draws a kind by weight and hands it to perform(); that picks a fitting member from
 * SimState, issues the change through ClientSim or a SimDelivery callback, and reports through
 * log(). A second timer polls the carousel and turns it once enough time has passed. Both paths
 * draw from the same seeded engine, so the order of calls decides which values each of them gets.
 */
#include "simactivity.h"

#include "awardusermap.h"
#include "commandequipmentstate.h"
#include "commandlog.h"
#include "moleheader.h"
#include "simdelivery.h"
#include "simengine.h"
#include "simstate.h"

#include <algorithm>
#include <iterator>

namespace {

// The carousel is only checked this often, so a turn can come about a quarter of a second after it
// is due.
constexpr int CarouselPollMs = 250;

// Everyone but the local user, whose own actions come from the roster.
template<class Pred>
std::vector<quint64> membersWhere(Pred pred)
{
    std::vector<quint64> uids;
    const SimClass& state = SimState::get();
    for (const auto& entry : state.members) {
        if (entry.first != state.localUser && pred(entry.second))
            uids.push_back(entry.first);
    }
    return uids;
}

bool isStudent(const MemberSpec& m)
{
    return m.role == MemberRole::Student;
}

bool online(const MemberSpec& m)
{
    return SimState::isOnline(m);
}

QString who(quint64 uid)
{
    // An unknown id and a member with an empty name look the same here: an empty pair of quotes
    // followed by the id, which keeps the line traceable.
    const MemberSpec* member = SimState::find(uid);
    const QString name = member ? member->name : QString();
    return QStringLiteral("%1 (%2)").arg(name.isEmpty() ? QStringLiteral("\"\"") : name).arg(uid);
}

// One member with a non-zero group is enough. NewMember uses this to decide whether to assign a
// group, GroupBurst whether it can happen.
bool breakoutClass()
{
    const SimClass& state = SimState::get();
    return std::any_of(state.members.begin(), state.members.end(),
                       [](const auto& entry) { return entry.second.group != 0; });
}

// A camera the carousel can show: enabled on an online client.
bool cameraShows(const MemberSpec& m)
{
    // Only the client named by cameraClient counts, so a camera running on the member's other
    // client does not qualify. The lookup can give null, hence the first test.
    const ClientSpec* client = SimState::client(m, m.cameraClient);
    return client && client->online && client->camera;
}

struct Weighted
{
    SimActivity::Kind kind;
    int weight;
};

// Weights are relative and add up to 74, so HandUp is drawn first in about 16 % of steps (12 of
// 74). CarouselTurn has no entry because the polling timer drives it.
const Weighted s_weights[] = {
    {SimActivity::Kind::HandUp, 12},    {SimActivity::Kind::HandDown, 8},
    {SimActivity::Kind::Mute, 10},      {SimActivity::Kind::Device, 10},
    {SimActivity::Kind::Leave, 6},      {SimActivity::Kind::Rejoin, 6},
    {SimActivity::Kind::NewMember, 2},  {SimActivity::Kind::Rename, 3},
    {SimActivity::Kind::Award, 6},      {SimActivity::Kind::ChatBan, 4},
    {SimActivity::Kind::MuteAll, 1},    {SimActivity::Kind::Permission, 1},
    {SimActivity::Kind::GroupBurst, 5},
};

} // namespace

QString SimActivity::kindName(Kind kind)
{
    // Without a default label the compiler can warn when a new kind has no name. The text is the
    // first argument of each "activity" record, so changing one changes what readers of the log
    // must look for.
    switch (kind) {
    case Kind::HandUp:
        return QStringLiteral("hand up");
    case Kind::HandDown:
        return QStringLiteral("hand down");
    case Kind::Mute:
        return QStringLiteral("mute");
    case Kind::Device:
        return QStringLiteral("device");
    case Kind::Leave:
        return QStringLiteral("leave");
    case Kind::Rejoin:
        return QStringLiteral("rejoin");
    case Kind::NewMember:
        return QStringLiteral("new member");
    case Kind::Rename:
        return QStringLiteral("rename");
    case Kind::Award:
        return QStringLiteral("award");
    case Kind::ChatBan:
        return QStringLiteral("chat ban");
    case Kind::MuteAll:
        return QStringLiteral("mute all");
    case Kind::Permission:
        return QStringLiteral("permission");
    case Kind::GroupBurst:
        return QStringLiteral("group burst");
    case Kind::CarouselTurn:
        return QStringLiteral("carousel");
    }
    return QString();
}

// Two engines with different seeds: the generator's draws for names and devices neither repeat
// those of m_rng nor shift the choice of later events directly.
SimActivity::SimActivity(quint32 seed, QObject* parent)
    : QObject(parent), m_rng(seed), m_generator(seed ^ 0x5eed5eedu)
{
    // Single shot because every gap is drawn anew; the handler runs the event first and then arms
    // the timer again.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        step();
        scheduleNext();
    });
    m_carouselTimer.setInterval(CarouselPollMs);
    connect(&m_carouselTimer, &QTimer::timeout, this, &SimActivity::followCarousel);
}

SimActivity::~SimActivity() = default;

void SimActivity::setInterval(int ms)
{
    // A gap that is already running keeps its old length; the new value counts from the next
    // scheduleNext().
    m_intervalMs = qMax(ms, 1);
}

void SimActivity::setRate(double rate)
{
    // The lower bound also keeps the division in scheduleNext() away from zero.
    m_rate = qBound(0.1, rate, 20.0);
}

void SimActivity::start()
{
    scheduleNext();
    m_carouselTimer.start();
}

void SimActivity::stop()
{
    m_timer.stop();
    m_carouselTimer.stop();
    // Forgetting the elapsed time means that a playing carousel waits a full interval after a
    // restart instead of turning at once.
    m_sinceTurn.invalidate();
}

void SimActivity::scheduleNext()
{
    // With an interval of 1500 ms the draw gives 750 to 2250 ms; a rate of 2 makes that 375 to
    // 1125 ms. The floor of 1 ms below keeps a tiny interval with a high rate from rounding down
    // to a zero timeout.
    const double gap = std::uniform_real_distribution<double>(0.5, 1.5)(m_rng) * m_intervalMs;
    m_timer.start(qMax(1, int(gap / m_rate)));
}

void SimActivity::followCarousel()
{
    const SimCarousel& carousel = SimState::get().carousel;
    if (!carousel.playing) {
        m_sinceTurn.invalidate();
        return;
    }
    // The first poll that finds the carousel playing only starts the clock. With 10 seconds set,
    // the first turn follows at the first poll at least 10 seconds later.
    if (!m_sinceTurn.isValid()) {
        m_sinceTurn.start();
        return;
    }
    // A setting below one second counts as one, so the carousel cannot turn on every poll. The
    // long long factor makes the product 64 bits wide.
    if (m_sinceTurn.elapsed() >= qMax(carousel.seconds, 1) * 1000LL) {
        turnCarousel();
        // The clock restarts even when nobody could move, so the next attempt also waits a full
        // interval.
        m_sinceTurn.restart();
    }
}

quint64 SimActivity::pick(const std::vector<quint64>& uids)
{
    // 0 stands for nobody, and callers test for it. The check must come before the draw, because
    // size() - 1 would wrap around on an empty list.
    if (uids.empty())
        return 0;
    return uids[std::uniform_int_distribution<std::size_t>(0, uids.size() - 1)(m_rng)];
}

quint64 SimActivity::otherOperator() const
{
    // The first online teacher-like member other than the local user wins. Failing that, the first
    // teacher is returned, even if that is the local user or someone offline; 0 means the class
    // has no teacher.
    const SimClass& state = SimState::get();
    quint64 teacher = 0;
    for (const auto& entry : state.members) {
        const MemberSpec& m = entry.second;
        if (m.role == MemberRole::Teacher && !teacher)
            teacher = m.uid;
        if (m.uid != state.localUser && SimState::isTeacherLike(m) && online(m))
            return m.uid;
    }
    // The teacher's other client, when the local user teaches alone.
    return teacher;
}

void SimActivity::log(Kind kind, quint64 uid, const QString& description)
{
    // Counting and recording come before the signal, so a slot on happened() already finds the new
    // count and the record in the log.
    ++m_events;
    CommandLog::instance().append(
        QStringLiteral("activity"),
        {kindName(kind), QVariant::fromValue<qulonglong>(uid), description});
    emit happened(description);
}

QString SimActivity::step()
{
    // Draws without putting back. A kind that cannot happen gives an empty text, is removed, and
    // the rest are drawn again by their own weights. If HandDown fails because no hand is up, 66
    // of the 74 remain and HandUp then has 12 chances in 66.
    std::vector<Weighted> possible;
    std::copy(std::begin(s_weights), std::end(s_weights), std::back_inserter(possible));
    while (!possible.empty()) {
        std::vector<int> weights;
        for (const Weighted& w : possible)
            weights.push_back(w.weight);
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
        const std::size_t chosen = choose(m_rng);
        const QString done = perform(possible[chosen].kind);
        if (!done.isEmpty())
            return done;
        possible.erase(possible.begin() + std::ptrdiff_t(chosen));
    }
    return QString();
}

QString SimActivity::perform(Kind kind)
{
    SimClass& state = SimState::get();
    quint64 uid = 0;
    QString text;

    // A case that breaks goes on to log() with its uid and text. One that returns an empty string
    // had no fitting member and leaves no record, which tells step() to try another kind.
    switch (kind) {
    case Kind::HandUp:
    case Kind::HandDown: {
        const bool up = kind == Kind::HandUp;
        // Comparing with the wanted state leaves only students whose hand would really change.
        uid = pick(membersWhere(
            [up](const MemberSpec& m) { return isStudent(m) && online(m) && m.handUp != up; }));
        if (!uid)
            return QString();
        ClientSim::changeHand(uid, up);
        text = QStringLiteral("%1 %2 their hand").arg(who(uid), up ? "raises" : "lowers");
        break;
    }
    case Kind::Mute: {
        uid = pick(membersWhere(
            [](const MemberSpec& m) { return m.role != MemberRole::Teacher && online(m); }));
        if (!uid)
            return QString();
        const bool muted = !SimState::find(uid)->muted;
        // The new value is fixed here and captured by value, so the delivery carries out exactly
        // what the text says, whatever happens to the flag in between.
        SimDelivery::send([uid, muted] { SimEngine::mute(uid, muted); });
        text = QStringLiteral("%1 %2").arg(who(uid), muted ? "mutes" : "unmutes");
        break;
    }
    case Kind::Device: {
        uid = pick(membersWhere(online));
        if (!uid)
            return QString();
        const MemberSpec& member = *SimState::find(uid);
        std::vector<const ClientSpec*> clients;
        for (const ClientSpec& client : member.clients) {
            if (client.online)
                clients.push_back(&client);
        }
        // Needs at least one online client, which rests on isOnline() holding only for members who
        // have one; with an empty list the upper bound would wrap around.
        const ClientSpec& client
            = *clients[std::uniform_int_distribution<std::size_t>(0, clients.size() - 1)(m_rng)];
        const bool camera = std::bernoulli_distribution(0.5)(m_rng);
        // Inverts the drawn device's present state on this client, so the event asks for a real
        // change.
        const bool enabled = !(camera ? client.camera : client.mic);
        ClientSim::changeEquipment(
            uid, client.id,
            camera ? CommandEquipmentState::Camera : CommandEquipmentState::Microphone, enabled);
        text = QStringLiteral("%1 turns the %2 of client %3 %4")
                   .arg(who(uid), camera ? "camera" : "microphone")
                   .arg(client.id)
                   .arg(enabled ? "on" : "off");
        break;
    }
    case Kind::Leave:
        uid = pick(membersWhere(
            [](const MemberSpec& m) { return m.role != MemberRole::Teacher && online(m); }));
        if (!uid)
            return QString();
        // Leaving the class leaves the stage too.
        SimDelivery::send([uid] {
            // Both steps share one delivery, in this order, so the member is taken off the stage
            // before going offline.
            SimEngine::upStage(uid, false);
            SimEngine::changeOnline(uid, false);
        });
        text = QStringLiteral("%1 leaves").arg(who(uid));
        break;
    case Kind::Rejoin:
        uid = pick(membersWhere([](const MemberSpec& m) { return !online(m); }));
        if (!uid)
            return QString();
        // The server turns away whoever was removed and may not come back yet.
        text = SimEngine::mayReenter(uid)
            ? QStringLiteral("%1 comes back").arg(who(uid))
            : QStringLiteral("%1 tries to come back and is turned away").arg(who(uid));
        // Called in both cases; mayReenter() only decides the wording, and is asked before this
        // call can change the member's state.
        ClientSim::changeOnline(uid, true);
        break;
    case Kind::NewMember: {
        // One above the highest id keeps the newcomer's id unique without a counter: after 300030
        // comes 300031. This relies on members being ordered by id.
        uid = state.members.empty() ? 1 : state.members.rbegin()->first + 1;
        const quint8 group = breakoutClass() ? quint8(m_generator.between(1, 3)) : 0;
        const MemberSpec member = m_generator.student(uid, group);
        ClientSim::addNewMember(member);
        // Built from the generated record, so the text does not depend on the member being in
        // SimState yet.
        text = QStringLiteral("%1 joins the class")
                   .arg(QStringLiteral("%1 (%2)").arg(member.name).arg(uid));
        break;
    }
    case Kind::Rename: {
        uid = pick(membersWhere([](const MemberSpec&) { return true; }));
        if (!uid)
            return QString();
        const QString name = m_generator.name();
        // Composed before the change, so who() still shows the old name.
        text = QStringLiteral("%1 is now called \"%2\"").arg(who(uid), name);
        ClientSim::changeName(uid, name);
        break;
    }
    case Kind::Award: {
        uid = pick(membersWhere([](const MemberSpec& m) { return isStudent(m) && online(m); }));
        if (!uid)
            return QString();
        const quint64 by = otherOperator();
        const bool viaNew = state.onlineDoubleTeacher;
        SimDelivery::send([uid, by, viaNew] {
            SimClass& s = SimState::get();
            // Looked up again because the member may be gone when the delivery runs. 65535 is the
            // most a 16-bit count can hold; another award would wrap it to 0.
            MemberSpec* member = SimState::find(uid);
            if (!member || member->awardCount == 65535)
                return;
            ++member->awardCount;
            // Key 0 carries the total of the class. If three members have 4, 0 and 2 awards and
            // the first gets one more, the map holds 5 for that member and 7 for key 0.
            int total = 0;
            for (const auto& entry : s.members)
                total += entry.second.awardCount;
            const AwardUserMap awards {{uid, {member->awardCount, 1}}, {0, {total, 1}}};
            const MoleHeader header {0, by, ++s.moleSequence};
            if (viaNew)
                ClientSim::emitAwardNew(header, awards, false, ClientSim::Immediate);
            else
                ClientSim::emitAward(header, awards, ClientSim::Immediate);
        });
        text = QStringLiteral("%1 awards %2").arg(who(by), who(uid));
        break;
    }
    case Kind::ChatBan: {
        uid = pick(membersWhere([](const MemberSpec& m) { return isStudent(m) && online(m); }));
        if (!uid)
            return QString();
        const quint64 by = otherOperator();
        const bool silenced = !SimState::find(uid)->silent;
        SimDelivery::send([uid, by, silenced] {
            MemberSpec* member = SimState::find(uid);
            // If the member already has the wanted state by now, there is no change to announce.
            if (!member || member->silent == silenced)
                return;
            member->silent = silenced;
            ClientSim::emitSilenceStateChanged(uid, by, silenced, silenced ? 600 : 0,
                                               ClientSim::Immediate);
        });
        text = QStringLiteral("%1 %2 %3")
                   .arg(who(by), silenced ? "bans chat for" : "allows chat for", who(uid));
        break;
    }
    case Kind::MuteAll: {
        const bool muted = !state.allMuted;
        // The operator appears only in the text and the record; muteAll() is not told who acted.
        uid = otherOperator();
        SimDelivery::send([muted] { SimEngine::muteAll(muted); });
        text = QStringLiteral("%1 %2 everyone").arg(who(uid), muted ? "mutes" : "unmutes");
        break;
    }
    case Kind::Permission: {
        // The flag is true while assistants hold their permissions, so true leads to restricting
        // them and false to restoring them.
        const bool restrict = state.assistantPermission;
        uid = otherOperator();
        SimDelivery::send([restrict] { SimEngine::restrictAssistantPermission(restrict); });
        text = QStringLiteral("%1 %2 the assistants' permissions")
                   .arg(who(uid), restrict ? "restricts" : "restores");
        break;
    }
    case Kind::GroupBurst: {
        if (!breakoutClass())
            return QString();
        // Leaders stay out of it, so a burst does not take a group's leader away. Offline students
        // may be moved as well.
        const std::vector<quint64> movable
            = membersWhere([](const MemberSpec& m) { return isStudent(m) && !m.leader; });
        if (movable.empty())
            return QString();
        // Students change rooms in a burst; the roster reloads once it settles.
        const int moves = m_generator.between(2, 5);
        QStringList moved;
        for (int i = 0; i < moves; ++i) {
            // The list is not reduced, so one burst can move the same student more than once.
            const quint64 student = pick(movable);
            const quint8 from = SimState::find(student)->group;
            quint8 to = quint8(m_generator.between(1, 3));
            // Steps on to the next group so that each move is a real one: 1 becomes 2, 2 becomes
            // 3, and 3 becomes 3 % 3 + 1 = 1.
            if (to == from)
                to = quint8(to % 3 + 1);
            ClientSim::changeGroup(student, to);
            moved.append(QStringLiteral("%1 to group %2").arg(student).arg(to));
        }
        // uid stays 0 in the record, since a burst may concern several students.
        text = QStringLiteral("groups change: %1").arg(moved.join(QStringLiteral(", ")));
        break;
    }
    case Kind::CarouselTurn:
        return turnCarousel();
    }
    log(kind, uid, text);
    return text;
}

QString SimActivity::turnCarousel()
{
    const SimClass& state = SimState::get();
    const SimCarousel& carousel = state.carousel;

    // One pass finds both sides. Among online students on stage, the earliest stageMoveTime goes
    // down; those off stage become eligible. A zero in down marks that none was found yet, so the
    // starting value of longest is not compared. Unlike membersWhere(), this does not leave out
    // the local user.
    quint64 down = 0;
    qint64 longest = 0;
    std::vector<quint64> eligible;
    for (const auto& entry : state.members) {
        const MemberSpec& m = entry.second;
        if (!isStudent(m) || !online(m))
            continue;
        if (m.onStage) {
            if (!down || m.stageMoveTime < longest) {
                down = m.uid;
                longest = m.stageMoveTime;
            }
        } else if (!carousel.cameraOnly || cameraShows(m)) {
            eligible.push_back(m.uid);
        }
    }
    // With nobody to come up, nobody is sent down either, so the stage stays as it is.
    if (eligible.empty())
        return QString();

    quint64 up = 0;
    if (carousel.sequence) {
        // In turn by member id, starting over after the last.
        const auto next = std::upper_bound(eligible.begin(), eligible.end(), m_lastTurnedUp);
        // With 3, 5 and 9 eligible, a last id of 5 gives 9, and a last id of 9 wraps round to 3.
        // The search needs ascending ids, which eligible takes over from the order of members.
        up = next == eligible.end() ? eligible.front() : *next;
    } else {
        up = pick(eligible);
    }
    // Remembered in random mode too, so a switch to sequence carries on after the student who came
    // up last.
    m_lastTurnedUp = up;
    SimDelivery::send([down, up] {
        // Going down comes first, so the swap does not put an extra student on stage in between.
        if (down)
            SimEngine::upStage(down, false);
        SimEngine::upStage(up, true);
    });
    const QString text = down ? QStringLiteral("carousel: %1 down, %2 up").arg(who(down), who(up))
                              : QStringLiteral("carousel: %1 up").arg(who(up));
    log(Kind::CarouselTurn, up, text);
    return text;
}
