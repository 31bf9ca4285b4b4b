#include "commandusersettings.h"

CommandUserSettings::CommandUserSettings() = default;

CommandUserSettings::~CommandUserSettings() = default;
