/*
 * Gives access to the shared stage data object and reads a member's stage count from the simulated
 * class, recording both queries.
 */
#include "stagedata.h"

#include "simobjects.h"
#include "simqueries.h"
#include "simstate.h"

StageData::StageData() = default;

StageData::~StageData() = default;

QPointer<StageData> StageData::getInstance()
{
    SimQueries::hit("StageData::getInstance");
    return SimObjects::stageData();
}

quint32 StageData::getStageCount(quint64 uid) const
{
    SimQueries::hit("StageData::getStageCount");
    const MemberSpec* member = SimState::find(uid);
    // An unknown uid counts as never on stage.
    return member ? member->stageCount : 0;
}
