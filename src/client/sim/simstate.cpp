/*
 * Holds the one simulated class and the lookups over it. Callers go through get(), which fills in
 * the defaults on first use; a reset later replaces the whole value in two steps, first the fields
 * and then the end time. Members are found by uid, and their clients are then searched in list
 * order. The two bool helpers convert a flag to and from a byte payload.
 */
#include "simstate.h"

#include "classroomconfig.h"
#include "simclock.h"
#include "simreset.h"

#include <QDataStream>
#include <QIODevice>

namespace {
SimClass& storage()
{
    static SimClass state;
    return state;
}

const SimResetHook s_clear([] { SimState::resetToDefault(); }, SimResetHook::ClearState);
// After the clock has been reset, so the class ends 45 minutes from now.
const SimResetHook
    s_endTime([] { storage().endTime = quint32(SimClock::instance().secsSinceEpoch() + 45 * 60); },
              SimResetHook::Recreate);
} // namespace

namespace SimState {

SimClass& get()
{
    // Runs once, on the first call. The seeding uses storage() because calling get() from here
    // would re-enter the initialization of this same static.
    static const bool seeded = [] {
        resetToDefault();
        // 45 * 60 is 2700 seconds: with the clock at 1000 the class ends at 3700.
        storage().endTime = quint32(SimClock::instance().secsSinceEpoch() + 45 * 60);
        return true;
    }();
    Q_UNUSED(seeded)
    return storage();
}

const std::vector<const std::pair<QString, bool>*>& configButtons()
{
    // Holds pointers to the pairs, so keys and defaults are read when a reset runs. A switch left
    // out of this list has no entry in config after a reset.
    static const std::vector<const std::pair<QString, bool>*> buttons {
        &ClassroomConfig::ButtonResetAll,      &ClassroomConfig::ButtonMuteAll,
        &ClassroomConfig::ButtonDownStageAll,  &ClassroomConfig::ButtonAuthorityAll,
        &ClassroomConfig::ButtonRewardAll,     &ClassroomConfig::ButtonReplaceAll,
        &ClassroomConfig::ButtonMoveAll,       &ClassroomConfig::ButtonAuthorizeByUpStage,
        &ClassroomConfig::ButtonDeauthorizeAll};
    return buttons;
}

void resetToDefault()
{
    SimClass& state = storage();
    // Destroys every member, so pointers from find() dangle afterwards. It also leaves endTime at
    // 0 for the caller or the later hook to set.
    state = SimClass();
    for (const auto* button : configButtons())
        state.config.insert(button->first, button->second);
}

MemberSpec* find(quint64 uid)
{
    auto& members = get().members;
    const auto it = members.find(resolve(uid));
    return it == members.end() ? nullptr : &it->second;
}

const ClientSpec* client(const MemberSpec& member, quint8 clientId)
{
    for (const ClientSpec& c : member.clients) {
        if (c.id == clientId)
            return &c;
    }
    return nullptr;
}

const ClientSpec* mainClient(const MemberSpec& member)
{
    for (const ClientSpec& c : member.clients) {
        if (c.online)
            return &c;
    }
    // Null only for a member without clients.
    return member.clients.isEmpty() ? nullptr : &member.clients.front();
}

bool isOnline(const MemberSpec& member)
{
    for (const ClientSpec& c : member.clients) {
        if (c.online)
            return true;
    }
    return false;
}

bool isTeacherLike(const MemberSpec& member)
{
    return member.role != MemberRole::Student;
}

int studentsOnStage()
{
    int n = 0;
    // Each match adds 1. Being online is not checked, so an offline student marked as on stage
    // still counts.
    for (const auto& entry : get().members)
        n += entry.second.role == MemberRole::Student && entry.second.onStage;
    return n;
}

bool nullAccessor(ClientSim::Accessor which)
{
    return get().nullAccessors.count(which) != 0;
}

QByteArray packBool(bool value)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    // A bool is written as a single byte, 1 for true and 0 for false, so the byte order has no
    // effect on it.
    stream << value;
    return payload;
}

bool unpackBool(const QByteArray& payload)
{
    bool value = false;
    QDataStream stream(payload);
    stream.setByteOrder(QDataStream::BigEndian);
    if (!stream.atEnd())
        stream >> value;
    return value;
}

} // namespace SimState
