#pragma once

#include "rosterperson.h"
#include "rosterviewer.h"

#include <QPointer>
#include <QtGlobal>

#include <set>
#include <vector>

class Model;

// Where a member is shown and how the local user stands towards him, the
// rule every pass of both roster fronts follows: the full load, the user-list
// pass, single changes and the standings after a group move. The local user's
// side is asked once, for a pass over many members.
class RosterMembership final
{
public:
    // The classic window shows the teacher in its whole-class bar and the
    // assistants in a table of their own; the controller puts both in its
    // teacher list.
    enum class List { None, Teacher, Assistant, Student };

    // What the client says of one member.
    struct Member
    {
        quint64 uid = 0;
        bool teacher = false;
        bool assistant = false;
        bool student = false;
        bool leader = false;
        quint8 group = 0;
    };

    // Over the client's answers as they are now.
    explicit RosterMembership(Model& model);
    // The rule alone, for a viewer and a class state given.
    RosterMembership(const RosterViewer& viewer, bool masterClassroom);

    Member member(quint64 uid) const;
    // The answers for many members, asked once each, ascending by uid.
    std::vector<Member> members(const std::set<quint64>& uids) const;
    // The one of uid in such a list; null when it holds none.
    static const Member* find(const std::vector<Member>& members, quint64 uid);

    List listOf(const Member& member) const;
    // Whether his group's students are listed: the local one's, or every
    // group's in the master classroom.
    bool listsGroupOf(const Member& member) const
    {
        return m_masterClassroom || sameGroup(member);
    }
    // A record's identity: teacher, assistant, group leader, else student.
    static int identityOf(const Member& member);
    // The record's own field: in the local user's group, the master
    // classroom making no exception (it lists every group).
    bool sameGroup(const Member& member) const { return member.group == m_viewer.group; }
    // The classic window: a teacher-like viewer manages the group but its
    // leaders; a leader manages the others fully and himself a little.
    Roster::Standing classicStanding(const Member& member) const;
    // The controller: a teacher-like viewer manages the whole group, a
    // leader all of it a little, himself included.
    Roster::Standing controllerStanding(const Member& member) const;

    List listOf(quint64 uid) const { return listOf(member(uid)); }

    const RosterViewer& viewer() const { return m_viewer; }

private:
    // Its answers as long as it lives; none after.
    QPointer<Model> m_model;
    RosterViewer m_viewer;
    bool m_masterClassroom = false;
};
