/*
 * Answers questions about the class from the shared simulation state and sends the one change,
 * stage area visibility, as a command. Nothing is cached in the object, so each getter counts its
 * query and then reads the value of that moment.
 */
#include "commandclassroomstate.h"

#include "simcommand.h"
#include "simengine.h"
#include "simqueries.h"
#include "simstate.h"

CommandClassroomState::CommandClassroomState() = default;

CommandClassroomState::~CommandClassroomState() = default;

bool CommandClassroomState::hasDoubleCamera() const
{
    SimQueries::hit("CommandClassroomState::hasDoubleCamera");
    return SimState::get().doubleCamera;
}

// Reads its own flag, separate from the online one below; neither getter derives its answer from
// the other.
bool CommandClassroomState::isDoubleTeacherClass() const
{
    SimQueries::hit("CommandClassroomState::isDoubleTeacherClass");
    return SimState::get().doubleTeacher;
}

bool CommandClassroomState::isOnlineDoubleTeacherClass() const
{
    SimQueries::hit("CommandClassroomState::isOnlineDoubleTeacherClass");
    return SimState::get().onlineDoubleTeacher;
}

bool CommandClassroomState::isJointMasterClass() const
{
    SimQueries::hit("CommandClassroomState::isJointMasterClass");
    return SimState::get().jointMaster;
}

bool CommandClassroomState::isMasterClassroom() const
{
    SimQueries::hit("CommandClassroomState::isMasterClassroom");
    return SimState::get().masterClassroom;
}

bool CommandClassroomState::regionAVisible() const
{
    SimQueries::hit("CommandClassroomState::regionAVisible");
    return SimState::get().regionAVisible;
}

int CommandClassroomState::getOnStageUpperLimite() const
{
    SimQueries::hit("CommandClassroomState::getOnStageUpperLimite");
    return SimState::get().stageLimit;
}

// Does not touch the state here: the change is left to the closure, so do not count on it being
// visible as soon as this returns.
void CommandClassroomState::setStageAreaVisible(bool visible)
{
    SimCommand::send("CommandClassroomState::setStageAreaVisible", {visible},
                     [visible] { SimEngine::setStageAreaVisible(visible); });
}
