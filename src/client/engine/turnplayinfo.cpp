/*
 * Presents the one carousel kept in SimState: the getters read it directly, and syncTurnPlayState
 * hands the new settings to SimEngine through SimCommand. Instances register with SimObjects for
 * exactly their own lifetime.
 */
#include "turnplayinfo.h"

#include "simcommand.h"
#include "simengine.h"
#include "simobjects.h"
#include "simqueries.h"
#include "simstate.h"

TurnPlayInfo::TurnPlayInfo(QObject* parent) : QObject(parent)
{
    SimObjects::addTurnPlayInfo(this);
}

TurnPlayInfo::~TurnPlayInfo()
{
    // Pairs with the registration in the constructor, so SimObjects is told before the pointer
    // goes stale.
    SimObjects::removeTurnPlayInfo(this);
}

bool TurnPlayInfo::isPlaying() const
{
    SimQueries::hit("TurnPlayInfo::isPlaying");
    return SimState::get().carousel.playing;
}

bool TurnPlayInfo::filterCameraEnabled() const
{
    SimQueries::hit("TurnPlayInfo::filterCameraEnabled");
    return SimState::get().carousel.cameraOnly;
}

bool TurnPlayInfo::sequencePlay() const
{
    SimQueries::hit("TurnPlayInfo::sequencePlay");
    return SimState::get().carousel.sequence;
}

int TurnPlayInfo::playInterval() const
{
    SimQueries::hit("TurnPlayInfo::playInterval");
    return SimState::get().carousel.seconds;
}

void TurnPlayInfo::syncTurnPlayState(bool on, bool cameraOnly, bool sequence, int seconds)
{
    // The lambda captures the four arguments by value, so it stays valid after this call returns.
    SimCommand::send("TurnPlayInfo::syncTurnPlayState", {on, cameraOnly, sequence, seconds},
                     [=] { SimEngine::syncTurnPlay(on, cameraOnly, sequence, seconds); });
}
