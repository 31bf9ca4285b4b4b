/*
 * Turns classic award calls into simulated commands: the arguments keep the uids as the caller
 * gave them, while the closure passes resolved members and +1 or -1 to the engine.
 */
#include "awarddata.h"

#include "simcommand.h"
#include "simengine.h"
#include "simobjects.h"
#include "simqueries.h"
#include "simstate.h"

using SimCommand::id;
using SimEngine::AwardSource;

AwardData::AwardData() = default;

AwardData::~AwardData() = default;

QPointer<AwardData> AwardData::getInstance()
{
    SimQueries::hit("AwardData::getInstance");
    return SimObjects::awardData();
}

void AwardData::award(quint64 uid)
{
    // Resolved before sending and captured by value, so the closure keeps the member meant at call
    // time.
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("AwardData::award", {id(uid)},
                     [who] { SimEngine::award(AwardSource::Classic, {who}, +1); });
}

void AwardData::award(const std::set<quint64>& uids)
{
    if (uids.empty()) {
        // The QVariant wrapper keeps the empty list as one argument instead of an empty argument
        // list.
        SimCommand::record("AwardData::award", {QVariant(QVariantList())});
        return;
    }
    // Being a set, it awards a member once even if two uids resolve to it.
    std::set<quint64> who;
    for (const quint64 uid : uids)
        who.insert(SimState::resolve(uid));
    SimCommand::send("AwardData::award", {QVariant(SimCommand::ids(uids))},
                     [who] { SimEngine::award(AwardSource::Classic, who, +1); });
}

void AwardData::punish(quint64 uid)
{
    const quint64 who = SimState::resolve(uid);
    SimCommand::send("AwardData::punish", {id(uid)},
                     [who] { SimEngine::award(AwardSource::Classic, {who}, -1); });
}
