/*
 * Looks up camera and microphone availability per client of a member, reading the shared state on
 * each call.
 */
#include "commandequipmentstate.h"

#include "simqueries.h"
#include "simstate.h"

CommandEquipmentState::CommandEquipmentState() = default;

CommandEquipmentState::~CommandEquipmentState() = default;

bool CommandEquipmentState::equipmentEnabled(int type, quint64 uid, quint8 clientId) const
{
    SimQueries::hit("CommandEquipmentState::equipmentEnabled");
    const MemberSpec* member = SimState::find(uid);
    // An unknown member or client ends in a null client, and so in false.
    const ClientSpec* client = member ? SimState::client(*member, clientId) : nullptr;
    if (!client)
        return false;
    return type == Camera ? client->camera : type == Microphone ? client->mic : false;
}
