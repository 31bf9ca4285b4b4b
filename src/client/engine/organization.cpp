/*
 * Answers configuration questions from the shared simulation state, recording each query with
 * SimQueries before reading. Nothing is cached here, so a change to that state shows in the next
 * call.
 */
#include "organization.h"

#include "simqueries.h"
#include "simstate.h"

Organization::Organization(QObject* parent) : ClassroomConfig(parent) { }

Organization::~Organization() = default;

bool Organization::configEnabled(const std::pair<QString, bool>& key, bool fallback) const
{
    SimQueries::hit("Organization::configEnabled");
    // Only the name in key.first is looked up; key.second plays no part in the result.
    return SimState::get().config.value(key.first, fallback);
}

QMap<QString, bool> Organization::getMiniToolsEnableInfo() const
{
    SimQueries::hit("Organization::getMiniToolsEnableInfo");
    return SimState::get().miniTools;
}

bool Organization::kickoutStudentEnabled() const
{
    SimQueries::hit("Organization::kickoutStudentEnabled");
    return SimState::get().kickoutEnabled;
}
