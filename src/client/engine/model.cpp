#include "model.h"

#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "molehandler.h"
#include "organization.h"

Model::Model()
    : m_userSettings(std::make_shared<CommandUserSettings>())
    , m_group(std::make_shared<CommandGroup>())
    , m_equipment(std::make_shared<CommandEquipmentState>())
    , m_classroomState(std::make_unique<CommandClassroomState>())
    , m_organization(std::make_unique<Organization>())
    , m_handsup(std::make_unique<MoleHandler>(MoleHandler::Handsup))
    , m_authorizeByStage(std::make_unique<MoleHandler>(MoleHandler::AuthorizeByStage))
    , m_autoHandupStage(std::make_unique<MoleHandler>(MoleHandler::AutoHandupStage))
{ }

Model::~Model() = default;
