#pragma once

// Changes the client makes without a signal of their own, each announced by
// its user-list change alone: a member listed before and after the pass may
// come back with anything changed. Both window soaks make them; what they
// draw comes from the soak, in the soak's order.

#include "clientsim.h"
#include "simclassgenerator.h"
#include "simstate.h"
#include "soakclass.h"

#include <QString>

#include <functional>
#include <iterator>
#include <vector>

namespace soaksilent_detail {

// Any member the predicate takes, or 0.
template<class Pick, class Takes>
quint64 memberWhere(Pick& pick, Takes takes)
{
    std::vector<quint64> uids;
    for (const auto& entry : SimState::get().members) {
        if (takes(entry.second))
            uids.push_back(entry.first);
    }
    return uids.empty() ? 0 : uids.at(size_t(pick(int(uids.size()))));
}

inline const char* roleName(MemberRole role)
{
    switch (role) {
    case MemberRole::Teacher:
        return "teacher";
    case MemberRole::Assistant:
        return "assistant";
    case MemberRole::Student:
        break;
    }
    return "student";
}

} // namespace soaksilent_detail

// Whether a silent change may make a teacher or unmake one.
enum class SilentTeachers {
    Change,
    Stay, // the classic window's bar shows one teacher: the last that changed
};

// One silent change and its user list, now or in order with what the server
// sent before. pick(bound) draws below bound; newcomer is a uid nobody holds,
// for a member who joins twice. Returns what it did.
template<class Pick>
QString silentChangeThenUserList(Pick&& pick, quint64 newcomer, SilentTeachers teachers)
{
    using namespace soaksilent_detail;
    const auto chance = [&](int percent) {
        return pick(100) < percent;
    };
    const ClientSim::Delivery when = chance(50) ? ClientSim::Immediate : ClientSim::Queued;
    const QString turn
        = when == ClientSim::Immediate ? QStringLiteral("this turn") : QStringLiteral("in order");
    const quint64 local = SimState::get().localUser;
    const bool teachersStay = teachers == SilentTeachers::Stay;
    const auto notLocal = [local, teachersStay](const MemberSpec& m) {
        return m.uid != local && !(teachersStay && m.role == MemberRole::Teacher);
    };
    const auto student = [](const MemberSpec& m) {
        return m.role == MemberRole::Student;
    };

    switch (pick(6)) {
    case 0: {
        // The local user keeps his role: the roster is his.
        const quint64 uid = memberWhere(pick, notLocal);
        if (!uid)
            return QStringLiteral("no role change");
        const MemberRole was = ClientSim::member(uid).role;
        const MemberRole others[3][2] = {{MemberRole::Assistant, MemberRole::Student},
                                         {MemberRole::Teacher, MemberRole::Student},
                                         {MemberRole::Assistant, MemberRole::Teacher}};
        const MemberRole drawn = others[int(was)][pick(2)];
        const MemberRole role = drawn == MemberRole::Teacher && teachersStay
            ? (was == MemberRole::Student ? MemberRole::Assistant : MemberRole::Student)
            : drawn;
        ClientSim::changeThenUserList([uid, role] { ClientSim::setRole(uid, role); }, when);
        return QStringLiteral("%1 made %2 silently, %3").arg(uid).arg(roleName(role), turn);
    }
    case 1: {
        const quint64 uid = memberWhere(pick, student);
        if (!uid)
            return QStringLiteral("no leader change");
        const bool leader = !ClientSim::member(uid).leader;
        ClientSim::changeThenUserList([uid, leader] { ClientSim::setGroupLeader(uid, leader); },
                                      when);
        return QStringLiteral("%1 %2 silently, %3")
            .arg(uid)
            .arg(leader ? "appointed leader" : "stands down", turn);
    }
    case 2: {
        // A second client connects, or goes again.
        const quint64 uid = memberWhere(pick, [](const MemberSpec&) { return true; });
        if (!uid)
            return QStringLiteral("no second client");
        QVector<ClientSpec> clients = ClientSim::member(uid).clients;
        QString what;
        if (clients.size() > 1) {
            clients.removeLast();
            what = QStringLiteral("second client of %1 goes");
        } else {
            const auto& devices = SimClassGenerator::devices();
            const SimClassGenerator::Device& device = devices.at(size_t(pick(int(devices.size()))));
            ClientSpec second;
            second.id = clients.isEmpty() ? 0 : quint8(clients.back().id + 1);
            second.type = device.type;
            second.osFlag = device.osFlag;
            second.camera = chance(50);
            second.mic = chance(50);
            clients.append(second);
            what = QStringLiteral("second client of %1 connects");
        }
        ClientSim::changeThenUserList([uid, clients] { ClientSim::setClients(uid, clients); },
                                      when);
        return what.arg(uid) + QStringLiteral(" silently, ") + turn;
    }
    case 3: {
        // Leaves and comes back in one turn, all new.
        const quint64 uid = memberWhere(pick, notLocal);
        if (!uid)
            return QStringLiteral("nobody comes back");
        MemberSpec back = ClientSim::member(uid);
        back.name = renamedNames().at(pick(renamedNames().size()));
        if (SimState::isOnline(back) && chance(70))
            back.offline();
        else
            for (ClientSpec& client : back.clients)
                client.online = true;
        back.handUp = !back.handUp;
        back.awardCount = 42;
        back.onStage = !back.onStage;
        back.stageCount += 1;
        back.muted = !back.muted;
        back.group = quint8(pick(4));
        ClientSim::changeThenUserList([uid] { ClientSim::removeMember(uid); }, when);
        ClientSim::changeThenUserList([back] { ClientSim::addMember(back); }, when);
        return QStringLiteral("%1 leaves and comes back as \"%2\", %3")
            .arg(uid)
            .arg(back.name, turn);
    }
    case 4: {
        // One uid joins twice; the second join holds.
        MemberSpec first = MemberSpec::student(newcomer, QStringLiteral("Twice %1").arg(newcomer));
        first.group = quint8(pick(4));
        MemberSpec second = chance(30) ? MemberSpec::assistant(newcomer, QStringLiteral("Again"))
                                       : MemberSpec::student(newcomer, QStringLiteral("Again"));
        second.group = quint8(pick(4));
        second.handUp = chance(50);
        second.awardCount = 7;
        if (chance(50))
            second.offline();
        ClientSim::changeThenUserList([first] { ClientSim::addMember(first); }, when);
        ClientSim::changeThenUserList([second] { ClientSim::addMember(second); }, when);
        return QStringLiteral("%1 joins twice, %2").arg(newcomer).arg(turn);
    }
    default: {
        // A group move the user list alone tells: no group-members change.
        const quint64 uid = memberWhere(pick, student);
        if (!uid)
            return QStringLiteral("no silent group move");
        const quint8 group = quint8(pick(4));
        ClientSim::changeThenUserList([uid, group] { ClientSim::setGroup(uid, group); }, when);
        return QStringLiteral("%1 moved to group %2 silently, %3").arg(uid).arg(group).arg(turn);
    }
    }
}
