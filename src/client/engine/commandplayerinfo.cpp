/*
 * Reports whether one video window of a fixed member is on top, from the state at call time.
 */
#include "commandplayerinfo.h"

#include "simqueries.h"
#include "simstate.h"

CommandPlayerInfo::CommandPlayerInfo(quint64 uid, int index, QObject* parent)
    : QObject(parent), m_uid(uid), m_index(index)
{ }

CommandPlayerInfo::~CommandPlayerInfo() = default;

bool CommandPlayerInfo::isOnTop() const
{
    SimQueries::hit("CommandPlayerInfo::isOnTop");
    const MemberSpec* member = SimState::find(m_uid);
    // The index is checked before it is used on onTop; only 0 and 1 pass.
    if (!member || !member->onStage || m_index < 0 || m_index > 1)
        return false;
    return member->onTop[m_index];
}
