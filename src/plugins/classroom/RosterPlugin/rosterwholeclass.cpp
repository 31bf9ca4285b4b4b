#include "rosterwholeclass.h"

#include "commandusersettings.h"

namespace RosterWholeClass {

Roster::Person chatState(const CommandUserSettings* settings, quint64 uid)
{
    Roster::Person person;
    person.uid = uid;
    person.canChat = !(settings && settings->isSilent(uid));
    return person;
}

} // namespace RosterWholeClass
