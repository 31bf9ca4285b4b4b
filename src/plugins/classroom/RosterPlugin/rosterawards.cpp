/*
 * Routes awards to one of two client objects by the kind of class: AwardDataNew for an online
 * double-teacher class, AwardData for any other.
 */
#include "rosterawards.h"

#include "awarddata.h"
#include "awarddatanew.h"
#include "commandclassroomstate.h"
#include "model.h"

#include <QPointer>

namespace {

bool isOnlineDoubleTeacherClass(Model& model)
{
    const CommandClassroomState* state = model.getCommandClassroomState();
    // Without a classroom state the class counts as an ordinary one and AwardData is used.
    return state && state->isOnlineDoubleTeacherClass();
}

} // namespace

bool sendMemberAward(Model& model, quint64 uid, bool increase)
{
    if (isOnlineDoubleTeacherClass(model)) {
        const QPointer<AwardDataNew> awards = AwardDataNew::getInstance();
        // False means the award object was gone and nothing was passed on; true says only that the
        // call was made.
        if (!awards)
            return false;
        if (increase)
            awards->award(uid, 0);
        else
            awards->punish(uid, 0);
        return true;
    }
    const QPointer<AwardData> awards = AwardData::getInstance();
    if (!awards)
        return false;
    if (increase)
        awards->award(uid);
    else
        awards->punish(uid);
    return true;
}

void sendStageAward(Model& model, const std::set<quint64>& uids)
{
    // Unlike in sendMemberAward, the caller does not learn here that the award object was missing.
    if (isOnlineDoubleTeacherClass(model)) {
        if (const QPointer<AwardDataNew> awards = AwardDataNew::getInstance())
            awards->award(uids, 0, false);
    } else if (const QPointer<AwardData> awards = AwardData::getInstance()) {
        awards->award(uids);
    }
}
