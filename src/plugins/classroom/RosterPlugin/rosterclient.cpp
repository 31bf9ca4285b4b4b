#include "rosterclient.h"

#include "commandusersettings.h"
#include "model.h"

#include <QPointer>

std::shared_ptr<CommandUserSettings> RosterClient::userSettings()
{
    const QPointer<Model> model = Model::getInstance();
    return model ? model->getCommandUserSettings() : nullptr;
}
