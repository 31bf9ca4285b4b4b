/*
 * Hands out the client's singletons from slots that build them lazily and remember when one was
 * destroyed on purpose. After a destroy call the accessor answers null until recreateAll() lifts
 * the mark, and the helpers that reach into the model answer null along with it. Two reset hooks
 * drive this: one tears the singletons down before the simulated state is cleared, the other
 * builds them again afterwards. The list of TurnPlayInfo readers is separate: it holds borrowed
 * pointers, and neither hook edits it.
 */
#include "simobjects.h"

#include "awarddata.h"
#include "awarddatanew.h"
#include "model.h"
#include "molehandler.h"
#include "simreset.h"
#include "stagedata.h"
#include "turnplayinfo.h"

#include <QPointer>

#include <memory>

namespace {

template<class T>
struct Slot
{
    std::unique_ptr<T> object;
    // Tells a slot emptied on purpose from one not used yet; live() fills only the latter.
    bool destroyed = false;
};

struct Objects
{
    Slot<Model> model;
    Slot<StageData> stageData;
    Slot<AwardData> awardData;
    Slot<AwardDataNew> awardDataNew;
    // Not owned: an info must be removed before it dies, or the next emit would read a dangling
    // pointer.
    QList<TurnPlayInfo*> turnPlayInfos;
};

Objects& objects()
{
    static Objects all;
    return all;
}

template<class T, class Make>
T* live(Slot<T>& slot, Make make)
{
    if (!slot.object && !slot.destroyed)
        slot.object.reset(make());
    return slot.object.get();
}

template<class T>
void destroy(Slot<T>& slot)
{
    slot.object.reset();
    slot.destroyed = true;
}

const SimResetHook s_destroy([] { SimObjects::destroyAll(); }, SimResetHook::DestroyObjects);
const SimResetHook s_recreate([] { SimObjects::recreateAll(); }, SimResetHook::Recreate);

} // namespace

Model* SimObjects::model()
{
    return live(objects().model, [] { return new Model; });
}

StageData* SimObjects::stageData()
{
    return live(objects().stageData, [] { return new StageData; });
}

AwardData* SimObjects::awardData()
{
    return live(objects().awardData, [] { return new AwardData; });
}

AwardDataNew* SimObjects::awardDataNew()
{
    return live(objects().awardDataNew, [] { return new AwardDataNew; });
}

void SimObjects::destroyModel()
{
    destroy(objects().model);
}

void SimObjects::destroyStageData()
{
    destroy(objects().stageData);
}

void SimObjects::destroyAwardData()
{
    destroy(objects().awardData);
}

void SimObjects::destroyAwardDataNew()
{
    destroy(objects().awardDataNew);
}

void SimObjects::destroyAll()
{
    destroyModel();
    destroyStageData();
    destroyAwardData();
    destroyAwardDataNew();
}

void SimObjects::recreateAll()
{
    Objects& all = objects();
    // All four marks are lifted before the first accessor runs, so a constructor that asks for
    // another singleton gets it instead of null.
    all.model.destroyed = all.stageData.destroyed = false;
    all.awardData.destroyed = all.awardDataNew.destroyed = false;
    model();
    stageData();
    awardData();
    awardDataNew();
}

CommandUserSettings* SimObjects::userSettings()
{
    Model* m = model();
    return m ? m->m_userSettings.get() : nullptr;
}

CommandGroup* SimObjects::group()
{
    Model* m = model();
    return m ? m->m_group.get() : nullptr;
}

CommandEquipmentState* SimObjects::equipment()
{
    Model* m = model();
    return m ? m->m_equipment.get() : nullptr;
}

CommandClassroomState* SimObjects::classroomState()
{
    Model* m = model();
    return m ? m->m_classroomState.get() : nullptr;
}

Organization* SimObjects::organization()
{
    Model* m = model();
    return m ? m->m_organization.get() : nullptr;
}

MoleHandler* SimObjects::handler(int kind)
{
    Model* m = model();
    if (!m)
        return nullptr;
    switch (kind) {
    case MoleHandler::Handsup:
        return m->m_handsup.get();
    case MoleHandler::AuthorizeByStage:
        return m->m_authorizeByStage.get();
    case MoleHandler::AutoHandupStage:
        return m->m_autoHandupStage.get();
    }
    // An unlisted kind answers null, just as a missing model does.
    return nullptr;
}

void SimObjects::addTurnPlayInfo(TurnPlayInfo* info)
{
    objects().turnPlayInfos.append(info);
}

void SimObjects::removeTurnPlayInfo(TurnPlayInfo* info)
{
    objects().turnPlayInfos.removeAll(info);
}

void SimObjects::emitTurnPlayChanged()
{
    // Slots may add or remove infos while the signals go out, so the loop walks a copy. An info
    // added meanwhile hears nothing of this round.
    QList<QPointer<TurnPlayInfo>> infos;
    for (TurnPlayInfo* info : objects().turnPlayInfos)
        infos.append(info);
    for (const QPointer<TurnPlayInfo>& info : infos) {
        if (info)
            emit info->changed();
    }
}
