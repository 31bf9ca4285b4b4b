#include "commandequipmentstate.h"

CommandEquipmentState::CommandEquipmentState() = default;

CommandEquipmentState::~CommandEquipmentState() = default;
