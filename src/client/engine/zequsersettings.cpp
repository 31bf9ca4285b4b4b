/*
 * Keeps settings in the simulation state under the current local user, so switching that user
 * switches the visible settings. Writes are recorded as commands, reads as queries.
 */
#include "zequsersettings.h"

#include "simcommand.h"
#include "simqueries.h"
#include "simstate.h"

ZeqUserSettings* ZeqUserSettings::instance()
{
    static ZeqUserSettings settings;
    return &settings;
}

QVariant ZeqUserSettings::getUserSettings(const QString& key, const QVariant& defaultValue) const
{
    SimQueries::hit("ZeqUserSettings::getUserSettings");
    const SimClass& state = SimState::get();
    // A user with no settings yields an empty map here, so the lookup falls through to
    // defaultValue without creating an entry.
    return state.userSettings.value(state.localUser).value(key, defaultValue);
}

void ZeqUserSettings::setUserSettings(const QString& key, const QVariant& value)
{
    SimCommand::record("ZeqUserSettings::setUserSettings", {key, value});
    SimClass& state = SimState::get();
    state.userSettings[state.localUser].insert(key, value);
}
