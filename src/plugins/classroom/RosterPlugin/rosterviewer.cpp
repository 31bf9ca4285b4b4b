/*
 * Takes a snapshot of the local user's id, group and roles from the model and compares two
 * snapshots field by field, so a change in any of them counts as another viewer.
 */
#include "rosterviewer.h"

#include "model.h"

#include <tuple>

RosterViewer RosterViewer::of(Model& model)
{
    RosterViewer viewer;
    viewer.self = Model::getLocalUserId();
    viewer.group = model.getGroupId(0);
    viewer.teacher = model.isTeacher(0);
    viewer.assistant = model.isTeacherAssistant(0);
    viewer.teacherLike = model.isTeacherLike(0);
    viewer.leader = model.isGroupLeader(0);
    return viewer;
}

bool RosterViewer::operator==(const RosterViewer& other) const
{
    return std::tie(self, group, teacher, assistant, teacherLike, leader)
        == std::tie(other.self, other.group, other.teacher, other.assistant, other.teacherLike,
                    other.leader);
}
