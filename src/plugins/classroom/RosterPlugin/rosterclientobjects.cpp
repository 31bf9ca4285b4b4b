#include "rosterclientobjects.h"

#include "awarddatanew.h"
#include "commandequipmentstate.h"
#include "commandusersettings.h"
#include "model.h"
#include "stagedata.h"

RosterClientObjects RosterClientObjects::now()
{
    RosterClientObjects client;
    client.model = Model::getInstance();
    if (!client.model)
        return client;
    client.settings = client.model->getCommandUserSettings();
    client.equipment = client.model->getCommandEquipmentState();
    client.awards = AwardDataNew::getInstance();
    client.stages = StageData::getInstance();
    return client;
}
