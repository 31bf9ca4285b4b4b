#pragma once

#include "rostermemberlist.h"
#include "rostermembersource.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class RosterRowChanges;

// What both fronts' tables of members share: the members sorted by uid, the
// table's shape, and how members joining or leaving all over the table reach
// the views.
class RosterMemberTableModel : public QAbstractTableModel, public RosterMemberSource
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterMemberTableModel)
public:
    using Person = Roster::Person;

    ~RosterMemberTableModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    const Person& personAt(int row) const override { return m_persons.at(row).person(); }
    // The uids of all rows, ascending.
    std::vector<quint64> uids() const { return m_persons.uids(); }
    const std::vector<int>* rowsMovedByLayout() const override { return m_movedByLayout; }

protected:
    using Member = RosterMemberList::Member;

    // The column count is fixed: index() answers without asking a virtual.
    RosterMemberTableModel(int columnCount, QObject* parent);

    bool isCell(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < m_persons.size() && index.column() < m_columnCount;
    }

    // Whether members joining or leaving in this many runs of neighbouring
    // rows are better told as one layout change than run by run: a sorting
    // proxy walks all its rows for each run it hears of.
    static bool relayoutPays(int runs);
    // Tells a change of rows all over the table as one layout change.
    // change() makes it and answers each former row's new row, -1 for one
    // taken out; it only inserts and removes members, the records of the
    // others stay as they are. The persistent indexes follow their members,
    // and those of the members gone become invalid.
    void relayout(const std::function<std::vector<int>()>& change);
    // Tells the views of records changed in place, rows ascending: each run
    // of neighbouring rows in every column, or, when they lie in many runs,
    // the rows from the first to the last at once. The delegates read the
    // whole record in every cell.
    void tellRowsChanged(const std::vector<int>& rows);
    // Tells the views of the cells gathered, a block per run.
    void tellCellsChanged(const RosterRowChanges& cells);
    // Tells the views of the whole row changed.
    void tellRowChanged(int row) { emit dataChanged(index(row, 0), index(row, m_columnCount - 1)); }
    void tellHeaderChanged() { emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1); }

    // Stores the member's standing; answers whether it changed.
    static bool takeStanding(Member& member, const Roster::Standing& now);
    // Offers every stored member to refresh(member), which answers whether
    // his row changed, and tells the rows from the first to the last changed
    // in one change: the proxies sort them again at once. Answers whether any
    // changed.
    template<class Refresh>
    bool refreshRows(Refresh refresh);

    // Places the members not held yet (one given twice keeps the record given
    // last), a run of neighbouring rows at a time, or all in one layout change
    // when they are spread over the table. Each new member is offered to
    // joined(member) once he is in; then, within the change, the rows that
    // moved are offered to moved(former rows' new rows) after a layout change,
    // or to inserted(row, count) for a run, before the header is told.
    template<class Joined, class Moved, class Inserted>
    void addMembers(QVector<Person>& persons, Joined joined, Moved moved, Inserted inserted);
    // Takes the members held out, a run at a time or all in one layout
    // change. Each is offered to leaving(member) before he goes; then, within
    // the change, moved(former rows' new rows) or removed(first, count).
    template<class Leaving, class Moved, class Removed>
    void removeMembers(const std::vector<quint64>& uids, Leaving leaving, Moved moved,
                       Removed removed);

    RosterMemberList m_persons;
    const int m_columnCount;

private:
    // Set while relayout() tells its change.
    const std::vector<int>* m_movedByLayout = nullptr;
};

template<class Refresh>
bool RosterMemberTableModel::refreshRows(Refresh refresh)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_persons.size(); ++row) {
        if (!refresh(m_persons.at(row)))
            continue;
        if (first < 0)
            first = row;
        last = row;
    }
    if (first < 0)
        return false;
    emit dataChanged(index(first, 0), index(last, m_columnCount - 1));
    return true;
}

template<class Joined, class Moved, class Inserted>
void RosterMemberTableModel::addMembers(QVector<Person>& persons, Joined joined, Moved moved,
                                        Inserted inserted)
{
    const std::vector<int> places = m_persons.placesOf(persons);
    if (relayoutPays(RosterMemberList::insertionRunsOf(places))) {
        relayout([&] {
            std::vector<int> rows = m_persons.insertSorted(persons.begin(), persons.end());
            // The rows no former row moved to are the new members'.
            std::size_t former = 0;
            for (int row = 0; row < m_persons.size(); ++row) {
                if (former < rows.size() && rows[former] == row) {
                    ++former;
                    continue;
                }
                joined(m_persons.at(row));
            }
            moved(rows);
            return rows;
        });
        tellHeaderChanged();
        return;
    }
    RosterMemberList::eachInsertionRun(places, [&](int row, int begin, int end) {
        const int count = end - begin;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        m_persons.insert(row, persons.begin() + begin, persons.begin() + end);
        for (int r = row; r < row + count; ++r)
            joined(m_persons.at(r));
        inserted(row, count);
        tellHeaderChanged();
        endInsertRows();
    });
}

template<class Leaving, class Moved, class Removed>
void RosterMemberTableModel::removeMembers(const std::vector<quint64>& uids, Leaving leaving,
                                           Moved moved, Removed removed)
{
    const std::vector<int> rows = m_persons.heldRows(uids);
    if (relayoutPays(RosterMemberList::removalRunsOf(rows))) {
        relayout([&] {
            for (const int row : rows)
                leaving(m_persons.at(row));
            std::vector<int> to = m_persons.removeRows(rows);
            moved(to);
            return to;
        });
        tellHeaderChanged();
        return;
    }
    RosterMemberList::eachRemovalRun(rows, [&](int first, int count) {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        for (int r = first; r < first + count; ++r)
            leaving(m_persons.at(r));
        m_persons.remove(first, count);
        removed(first, count);
        tellHeaderChanged();
        endRemoveRows();
    });
}
