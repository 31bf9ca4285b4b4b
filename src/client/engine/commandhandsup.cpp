/*
 * Binds a uid at construction but looks the member up on each call, so a missing member reads as
 * hand down.
 */
#include "commandhandsup.h"

#include "simqueries.h"
#include "simstate.h"

CommandHandsup::CommandHandsup(quint64 uid, QObject* parent) : QObject(parent), m_uid(uid) { }

CommandHandsup::~CommandHandsup() = default;

bool CommandHandsup::handsIsUp() const
{
    SimQueries::hit("CommandHandsup::handsIsUp");
    const MemberSpec* member = SimState::find(m_uid);
    return member && member->handUp;
}
