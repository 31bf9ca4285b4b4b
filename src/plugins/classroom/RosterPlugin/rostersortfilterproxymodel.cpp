/*
 * Assigns an ordering to each column of the students' table and reports the displayed order to the
 * client. Sorting and searching run in the base class, which reads kOrderings through a pointer it
 * keeps, so the array must outlive every proxy.
 */
#include "rostersortfilterproxymodel.h"

#include "model.h"
#include "rostercolumns.h"
#include "rosterdatarole.h"

#include <iterator>
#include <vector>

namespace {

using Ordering = RosterSortFilterProxyBase::Ordering;

// By column: name, on stage, authorised, chat ban, microphone, camera,
// award, raised hand, private chat, remove, device.
const Ordering kOrderings[] = {
    Ordering::Name,       Ordering::OnStageThenTurns, Ordering::Authorized,
    Ordering::CanChat,    Ordering::Microphone,       Ordering::Camera,
    Ordering::AwardCount, Ordering::HandsUp,          Ordering::None,
    Ordering::None,       Ordering::Device,
};
// A column added without an ordering would otherwise be sorted by uid unnoticed.
static_assert(std::size(kOrderings) == StudentColumn::Count);

} // namespace

RosterSortFilterProxyModel::RosterSortFilterProxyModel(QObject* parent)
    : RosterSortFilterProxyBase(kOrderings, parent)
{ }

RosterSortFilterProxyModel::~RosterSortFilterProxyModel() = default;

void RosterSortFilterProxyModel::reSort()
{
    const QPointer<Model> client = Model::getInstance();
    if (!client)
        return;
    // Counts the rows left by the filter, so during a search only the matching students are
    // published; with no match the list handed over is empty.
    const int n = rowCount();
    std::vector<quint64> students;
    students.reserve(std::size_t(n));
    for (int row = 0; row < n; ++row)
        students.push_back(qvariant_cast<Roster::Person>(index(row, 0).data(PersonRole)).uid);
    client->setSortedStudents(std::move(students));
}
