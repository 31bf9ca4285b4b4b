/*
 * Reads the group state and the master classroom flag from the shared simulation state, counting
 * each query.
 */
#include "commandgroup.h"

#include "simqueries.h"
#include "simstate.h"

CommandGroup::CommandGroup() = default;

CommandGroup::~CommandGroup() = default;

int CommandGroup::getCurrentState() const
{
    SimQueries::hit("CommandGroup::getCurrentState");
    return SimState::get().groupState;
}

bool CommandGroup::inMasterClassoom() const
{
    SimQueries::hit("CommandGroup::inMasterClassoom");
    return SimState::get().inMasterClassroom;
}
