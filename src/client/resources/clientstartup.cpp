#include "awardusermap.h"
#include "classroominterface.h"
#include "commandgroup.h"
#include "moleheader.h"

#include <QMetaType>
#include <QtGlobal>

// Runs when the client library loads, before any plug-in can connect to a
// signal carrying these types or ask for one of these images.
static void registerClientMetaTypes()
{
    qRegisterMetaType<MoleHeader>("MoleHeader");
    qRegisterMetaType<AwardUserMap>("AwardUserMap");
    qRegisterMetaType<GroupType>("GroupType");
    qRegisterMetaType<ClassroomInterface::ClassroomAbility>("ClassroomInterface::ClassroomAbility");
    Q_INIT_RESOURCE(clientimages);
}
Q_CONSTRUCTOR_FUNCTION(registerClientMetaTypes)
