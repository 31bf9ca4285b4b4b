/*
 * Sends awards and penalties under the New source, and reads award counts straight from the member
 * state. The operator and the notify flag travel only in the command arguments; the engine closure
 * gets the resolved members and a change of +1 or -1.
 */
#include "awarddatanew.h"

#include "simcommand.h"
#include "simengine.h"
#include "simobjects.h"
#include "simqueries.h"
#include "simstate.h"

using SimCommand::id;
using SimEngine::AwardSource;

AwardDataNew::AwardDataNew() = default;

AwardDataNew::~AwardDataNew() = default;

QPointer<AwardDataNew> AwardDataNew::getInstance()
{
    SimQueries::hit("AwardDataNew::getInstance");
    return SimObjects::awardDataNew();
}

void AwardDataNew::award(quint64 uid, quint64 operatorId)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("AwardDataNew::award", {id(uid), id(operatorId)},
                     [who] { SimEngine::award(AwardSource::New, {who}, +1); });
}

void AwardDataNew::award(const std::set<quint64>& uids, quint64 operatorId, bool notify)
{
    const QVariantList arguments {SimCommand::ids(uids), id(operatorId), notify};
    // An empty set is recorded with its full arguments but never reaches the engine.
    if (uids.empty()) {
        SimCommand::record("AwardDataNew::award", arguments);
        return;
    }
    // Uids that resolve to the same member collapse into one entry, so that member gets a single
    // +1.
    std::set<quint64> who;
    for (const quint64 uid : uids)
        who.insert(SimState::resolve(uid));
    SimCommand::send("AwardDataNew::award", arguments,
                     [who] { SimEngine::award(AwardSource::New, who, +1); });
}

void AwardDataNew::punish(quint64 uid, quint64 operatorId)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("AwardDataNew::punish", {id(uid), id(operatorId)},
                     [who] { SimEngine::award(AwardSource::New, {who}, -1); });
}

// The count belongs to the member, not to an award source; an unknown uid gives 0.
quint16 AwardDataNew::getAwardCount(quint64 uid) const
{
    SimQueries::hit("AwardDataNew::getAwardCount");
    const MemberSpec* member = SimState::find(uid);
    return member ? member->awardCount : 0;
}
