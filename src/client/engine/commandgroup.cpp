#include "commandgroup.h"

CommandGroup::CommandGroup() = default;

CommandGroup::~CommandGroup() = default;
