#include "rostermembertablemodel.h"

#include "rosterrowchanges.h"

#include <utility>

namespace {

// A sorting proxy takes a layout change as a new sort of all its rows: past
// this many runs, that costs less than a walk over its rows for each.
constexpr int kRunsBeforeRelayout = 16;

} // namespace

RosterMemberTableModel::RosterMemberTableModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columnCount(columnCount)
{ }

RosterMemberTableModel::~RosterMemberTableModel() = default;

QModelIndex RosterMemberTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // A sort asks for two indexes per comparison: answered here without the
    // virtual row and column counts of hasIndex().
    if (parent.isValid() || row < 0 || column < 0 || row >= m_persons.size()
        || column >= m_columnCount)
        return {};
    return createIndex(row, column);
}

int RosterMemberTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_persons.size();
}

int RosterMemberTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

bool RosterMemberTableModel::relayoutPays(int runs)
{
    return runs > kRunsBeforeRelayout;
}

void RosterMemberTableModel::relayout(const std::function<std::vector<int>()>& change)
{
    emit layoutAboutToBeChanged();
    const std::vector<int> moved = change();
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int row = index.row() >= 0 && index.row() < int(moved.size())
            ? moved[std::size_t(index.row())]
            : -1;
        to << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(from, to);
    const std::vector<int>* const outer = m_movedByLayout;
    m_movedByLayout = &moved;
    emit layoutChanged();
    m_movedByLayout = outer;
}

void RosterMemberTableModel::tellRowsChanged(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (relayoutPays(int(runs.size())))
        runs = {{rows.front(), rows.back()}};
    const int lastColumn = m_columnCount - 1;
    for (const std::pair<int, int>& run : runs)
        emit dataChanged(index(run.first, 0), index(run.second, lastColumn));
}

void RosterMemberTableModel::tellCellsChanged(const RosterRowChanges& cells)
{
    cells.tell([this](int firstRow, int lastRow, int firstColumn, int lastColumn) {
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
    });
}

bool RosterMemberTableModel::takeStanding(Member& member, const Roster::Standing& now)
{
    const Person& stored = member.person();
    if (now.sameGroup == stored.sameGroup && now.manageState == stored.manageState)
        return false;
    Person& edited = member.edit();
    edited.sameGroup = now.sameGroup;
    edited.manageState = now.manageState;
    return true;
}
