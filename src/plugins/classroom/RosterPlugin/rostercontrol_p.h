#pragma once

class CommandClassroomState;
class Model;

// What the controller's sources share; nothing outside the controller uses it.
namespace ControllerRoster {

// The class's state; null without a class.
CommandClassroomState* classState(Model* model);

} // namespace ControllerRoster
