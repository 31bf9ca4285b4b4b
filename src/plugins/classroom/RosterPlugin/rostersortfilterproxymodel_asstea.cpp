#include "rostersortfilterproxymodel_asstea.h"

#include "model.h"
#include "rostercolumns.h"

#include <iterator>

namespace {

using Ordering = RosterSortFilterProxyBase::Ordering;

// By column: name, on stage, microphone, camera, device.
const Ordering kOrderings[] = {
    Ordering::Name, Ordering::OnStage, Ordering::Microphone, Ordering::Camera, Ordering::Device,
};
static_assert(std::size(kOrderings) == CoTeacherColumn::Count);

} // namespace

RosterSortFilterProxyModel_AssTea::RosterSortFilterProxyModel_AssTea(QObject* parent)
    : RosterSortFilterProxyBase(kOrderings, parent)
{
    // The class enters or leaves the master classroom only with a reload of
    // the roster, so asking the client before each whole sort keeps the
    // comparisons free of client calls. A proxy is reset when its source is
    // set, so nothing needs asking before.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this,
            &RosterSortFilterProxyModel_AssTea::askGroupsApart);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &RosterSortFilterProxyModel_AssTea::askGroupsApart);
}

RosterSortFilterProxyModel_AssTea::~RosterSortFilterProxyModel_AssTea() = default;

void RosterSortFilterProxyModel_AssTea::askGroupsApart()
{
    const QPointer<Model> client = Model::getInstance();
    setLocalGroupFirst(client && !client->inMasterClassoom());
}
