#include "commandclassroomstate.h"

CommandClassroomState::CommandClassroomState() = default;

CommandClassroomState::~CommandClassroomState() = default;
