#include "rostermembership.h"

#include "commandgroup.h"
#include "model.h"

#include <algorithm>

RosterMembership::RosterMembership(Model& model)
    : m_model(&model)
    , m_viewer(RosterViewer::of(model))
{
    const std::shared_ptr<CommandGroup> group = model.getCommandGroup();
    m_masterClassroom = group && group->inMasterClassoom();
}

RosterMembership::RosterMembership(const RosterViewer& viewer, bool masterClassroom)
    : m_viewer(viewer)
    , m_masterClassroom(masterClassroom)
{
}

RosterMembership::Member RosterMembership::member(quint64 uid) const
{
    Member m;
    m.uid = uid;
    if (!m_model)
        return m;
    // Teacher-like is teacher or assistant: most of a class is asked two
    // questions less.
    if (m_model->isTeacherLike(uid)) {
        m.teacher = m_model->isTeacher(uid);
        m.assistant = !m.teacher && m_model->isTeacherAssistant(uid);
    }
    m.student = !m.teacher && !m.assistant && m_model->isStudent(uid);
    m.leader = m_model->isGroupLeader(uid);
    m.group = m_model->getGroupId(uid);
    return m;
}

std::vector<RosterMembership::Member> RosterMembership::members(const std::set<quint64>& uids) const
{
    std::vector<Member> all;
    all.reserve(uids.size());
    for (const quint64 uid : uids)
        all.push_back(member(uid));
    return all;
}

const RosterMembership::Member* RosterMembership::find(const std::vector<Member>& members,
                                                       quint64 uid)
{
    const auto found = std::lower_bound(
        members.cbegin(), members.cend(), uid,
        [](const Member& m, quint64 wanted) { return m.uid < wanted; });
    return found != members.cend() && found->uid == uid ? &*found : nullptr;
}

RosterMembership::List RosterMembership::listOf(const Member& member) const
{
    if (member.teacher)
        return List::Teacher;
    if (member.assistant)
        return List::Assistant;
    if (member.student && listsGroupOf(member))
        return List::Student;
    return List::None;
}

int RosterMembership::identityOf(const Member& member)
{
    if (member.teacher)
        return Roster::IdentityTeacher;
    if (member.assistant)
        return Roster::IdentityAssistant;
    if (member.leader)
        return Roster::IdentityLeader;
    return Roster::IdentityStudent;
}

Roster::Standing RosterMembership::classicStanding(const Member& member) const
{
    Roster::Standing standing;
    standing.sameGroup = sameGroup(member);
    if (!standing.sameGroup)
        return standing;
    if (m_viewer.teacherLike && !member.leader)
        standing.manageState = Roster::AuthorityFull;
    if (m_viewer.leader)
        standing.manageState
            = member.uid == m_viewer.self ? Roster::AuthorityGroup : Roster::AuthorityFull;
    return standing;
}

Roster::Standing RosterMembership::controllerStanding(const Member& member) const
{
    Roster::Standing standing;
    standing.sameGroup = sameGroup(member);
    if (!standing.sameGroup)
        return standing;
    if (m_viewer.teacherLike)
        standing.manageState = Roster::AuthorityFull;
    if (m_viewer.leader)
        standing.manageState = Roster::AuthorityGroup;
    return standing;
}
