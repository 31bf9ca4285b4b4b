#include "rostermodel_asstea.h"

#include "model.h"
#include "rostercolumns.h"
#include "rostericons.h"

#include <iterator>

namespace {

const RosterTableModel::Column kColumns[] = {
    {"ID_Name_CoTeacher", PersonName},
    {"ID_OnStage", PersonOnStage},
    {"ID_RostermodelAssTea_microphone", PersonMicrophone},
    {"ID_Camera", PersonCamera},
    {"ID_rostermodelAssTea_Device", PersonDevice},
};
static_assert(std::size(kColumns) == CoTeacherColumn::Count);

} // namespace

RosterModel_AssTea::RosterModel_AssTea(QObject* parent) : RosterTableModel(kColumns, parent) { }

RosterModel_AssTea::~RosterModel_AssTea() = default;

bool RosterModel_AssTea::isEnabled(const Member& member, int column) const
{
    const Person& p = member.person();
    return column == CoTeacherColumn::Stage && p.online && p.manageState == Roster::AuthorityFull
        && upStageEnabled() && granted(member);
}

const QString& RosterModel_AssTea::decoration(const Member& member, const QModelIndex& index) const
{
    const Person& p = member.person();
    switch (index.column()) {
    case CoTeacherColumn::Stage:
        return RosterIcons::stage(p);
    case CoTeacherColumn::Microphone:
        return RosterIcons::microphone(p);
    case CoTeacherColumn::Camera:
        return RosterIcons::camera(p);
    case CoTeacherColumn::Device:
        return RosterIcons::devices(p.device, p.secondDevice);
    default:
        return RosterIcons::path(RosterIcons::Icon::None);
    }
}

bool RosterModel_AssTea::countsInHeader(const Person& person) const
{
    // The caption counts who is here for the local user's own group.
    return person.online && person.sameGroup;
}

RosterModel_AssTea::GrantRule RosterModel_AssTea::grantRule(Model& client) const
{
    // May the local user move the member's stage? The teacher moves anyone,
    // an assistant only themselves.
    const bool teacher = client.isTeacher(0);
    const bool assistant = client.isTeacherAssistant(0);
    const quint64 self = Model::getLocalUserId();
    // Roles and the local uid are copied, so the rule works without the client but keeps its
    // answers until it is made anew. For an assistant with uid 7 it grants 7 and refuses 8.
    return [teacher, assistant, self](quint64 uid) {
        return teacher || (assistant && uid == self);
    };
}

const QStringList& RosterModel_AssTea::headerTitles() const
{
    static const QStringList titles = translatedTitles(kColumns);
    return titles;
}
