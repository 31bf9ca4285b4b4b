#pragma once

#include <QPointer>

#include <memory>

class AwardDataNew;
class CommandEquipmentState;
class CommandUserSettings;
class Model;
class StageData;

// The client's objects a member's record is read from, fetched once for a
// pass over many members rather than once per member: building records
// replaces none of them. Held no longer than a pass, since it keeps the
// client's settings alive. Each is null when the client has none.
struct RosterClientObjects
{
    QPointer<Model> model;
    std::shared_ptr<CommandUserSettings> settings;
    std::shared_ptr<CommandEquipmentState> equipment;
    QPointer<AwardDataNew> awards;
    QPointer<StageData> stages;

    // As the client has them now.
    static RosterClientObjects now();
};
