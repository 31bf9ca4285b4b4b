#include "rostersortfilterproxybase.h"

#include "letterkey.h"
#include "rosterdatarole.h"
#include "rostermembersource.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <tuple>

RosterSortFilterProxyBase::RosterSortFilterProxyBase(const Ordering* orderings, int count,
                                                     QObject* parent)
    : QSortFilterProxyModel(parent), m_orderings(orderings), m_orderingCount(count)
{ }

RosterSortFilterProxyBase::~RosterSortFilterProxyBase() = default;

void RosterSortFilterProxyBase::setSourceModel(QAbstractItemModel* sourceModel)
{
    // Connected again, ours would follow the base class's handlers.
    if (sourceModel == this->sourceModel())
        return;
    for (const QMetaObject::Connection& connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    dropRanks();
    m_members = dynamic_cast<const RosterMemberSource*>(sourceModel);
    m_source = m_members ? sourceModel : nullptr;
    if (m_members) {
        // Connected before the base class's own handlers, which sort with
        // lessThan: a change of the table is known before they compare.
        const auto drop = [this] { dropRanks(); };
        m_sourceConnections
            << connect(sourceModel, &QAbstractItemModel::dataChanged, this, drop)
            << connect(sourceModel, &QAbstractItemModel::rowsAboutToBeInserted, this, drop)
            << connect(sourceModel, &QAbstractItemModel::rowsInserted, this, drop)
            << connect(sourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, drop)
            << connect(sourceModel, &QAbstractItemModel::rowsRemoved, this, drop)
            << connect(sourceModel, &QAbstractItemModel::rowsMoved, this, drop)
            << connect(sourceModel, &QAbstractItemModel::modelAboutToBeReset, this, drop)
            << connect(sourceModel, &QAbstractItemModel::modelReset, this, drop)
            << connect(sourceModel, &QAbstractItemModel::layoutAboutToBeChanged, this,
                       [this] {
                           dropRanks();
                           // A table of members lays itself out anew only
                           // when many join or leave at once.
                           m_followsMembers = true;
                       })
            << connect(sourceModel, &QAbstractItemModel::layoutChanged, this, drop);
    }
    QSortFilterProxyModel::setSourceModel(sourceModel);
    // After the base class has followed the source's layout.
    if (m_members) {
        m_sourceConnections << connect(sourceModel, &QAbstractItemModel::layoutChanged, this,
                                       [this] { m_followsMembers = false; });
    }
}

const Roster::Person* RosterSortFilterProxyBase::personAtRow(int row) const
{
    const RosterMemberSource* table = members();
    if (!table)
        return nullptr;
    // A row outside the filtered table gives an invalid index, which maps to an invalid source
    // index and so to null.
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? &table->personAt(source.row()) : nullptr;
}

bool RosterSortFilterProxyBase::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index passes on as one: it clears the hover or the press.
    if (index.isValid() && index.model() != this)
        return false;
    QAbstractItemModel* source = sourceModel();
    return source && source->setData(mapToSource(index), value, role);
}

void RosterSortFilterProxyBase::sort(int column, Qt::SortOrder order)
{
    // Refused before the direction is stored: keyLess reads m_sortOrder, which must stay that of
    // the sort in force. Column -1 counts as Uid here and so still reaches the base class.
    if (ordering(column) == Ordering::None)
        return;
    // Must precede the base call, which compares rows at once and needs the new direction for both
    // the rules and the rank slot.
    m_sortOrder = order;
    QSortFilterProxyModel::sort(column, order);
}

void RosterSortFilterProxyBase::updateHoverIndex(QModelIndex index)
{
    setData(index, true, CellHoveredRole);
}

void RosterSortFilterProxyBase::updatePressIndex(QModelIndex index)
{
    setData(index, true, CellPressedRole);
}

void RosterSortFilterProxyBase::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // One layout change for the whole table: updating the filter row range by
    // row range costs several frames at thousands of members.
    invalidate();
}

bool RosterSortFilterProxyBase::filterAcceptsRow(int sourceRow,
                                                 const QModelIndex& sourceParent) const
{
    const RosterMemberSource* table = members();
    // Only top-level rows of a member table have a record to read; any other row is matched by its
    // display text.
    const QString name = table && !sourceParent.isValid()
        ? table->personAt(sourceRow).name
        : sourceModel()->index(sourceRow, 0, sourceParent).data().toString();
    if (!m_searchText.isEmpty() && !name.contains(m_searchText, Qt::CaseInsensitive))
        return false;
    const QRegularExpression pattern = filterRegularExpression();
    return pattern.pattern().isEmpty() || name.contains(pattern);
}

bool RosterSortFilterProxyBase::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const RosterMemberSource* table = members();
    if (!table || left.model() != m_source || right.model() != m_source)
        return QSortFilterProxyModel::lessThan(left, right);

    const int column = left.column();
    // A slot holds one column's ranks at a time, so the column is checked as well. Sorting by
    // another column in the same slot replaces them.
    const Ranks& ranks = m_ranks[rankSlot(ordering(column))];
    if (ranks.column == column && !ranks.places.empty())
        return ranks.places[std::size_t(left.row())] < ranks.places[std::size_t(right.row())];
    // A whole sort compares every row many times over, a moved row only about
    // log2 of the rows: past that, all rows are ranked once, and the ranks
    // serve every later sort, search and filter until the table changes.
    if (++m_comparisons > comparisonsBeforeRanking()) {
        // The count is not reset by ranking, so after the first ranking a sort by another column
        // ranks on its first comparison, until a table change sets the count back to zero.
        const Ranks& made = rankRows(*table, column);
        return made.places[std::size_t(left.row())] < made.places[std::size_t(right.row())];
    }
    return rowLess(*table, left.row(), right.row(), ordering(column));
}

int RosterSortFilterProxyBase::comparisonsBeforeRanking() const
{
    int bits = 1;
    for (int n = sourceModel()->rowCount(); n > 1; n /= 2)
        ++bits;
    // The bits grow with log2 of the rows: 1000 rows halve nine times down to 1, giving 10 bits
    // and a limit of 56, so the 57th comparison ranks the table.
    return 4 * bits + 16;
}

int RosterSortFilterProxyBase::rankSlot(Ordering by) const
{
    // An order that reads the direction is ranked for each direction apart.
    const bool byDirection = m_onlineFirst || m_localGroupFirst || by == Ordering::AwardCount;
    // Slot 1 holds only descending ranks of direction-dependent orders. An order that ignores the
    // direction shares slot 0, since the base class reverses it by swapping the arguments.
    return byDirection && !ascending() ? 1 : 0;
}

const RosterSortFilterProxyBase::Ranks&
RosterSortFilterProxyBase::rankRows(const RosterMemberSource& table, int column) const
{
    const int n = sourceModel()->rowCount();
    std::vector<int> rows(std::size_t(n), 0);
    std::iota(rows.begin(), rows.end(), 0);
    const Ordering by = ordering(column);
    // Each row's record and name key read once, not twice per comparison.
    const bool byName = readsNames(by);
    std::vector<RowKey> keys(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row)
        keys[std::size_t(row)] = {&table.personAt(row), byName ? &table.nameKeyAt(row) : nullptr};
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        return keyLess(keys[std::size_t(a)], keys[std::size_t(b)], by);
    });
    Ranks& ranks = m_ranks[rankSlot(by)];
    ranks.places.assign(std::size_t(n), 0);
    // Inverts the sorted list so that a row finds its place directly: sorted rows 2, 0, 1 become
    // places[2] = 0, places[0] = 1, places[1] = 2.
    for (int place = 0; place < n; ++place)
        ranks.places[std::size_t(rows[std::size_t(place)])] = place;
    ranks.column = column;
    return ranks;
}

void RosterSortFilterProxyBase::dropRanks() const
{
    for (Ranks& ranks : m_ranks) {
        ranks.places.clear();
        ranks.column = -1;
    }
    m_comparisons = 0;
    // Never set back, unlike the ranks and the count, so a result kept under an earlier generation
    // is recognised as stale.
    ++m_generation;
}

// Must name each ordering whose case in keyLess calls byName: for the others the name key stays
// null, and byName dereferences it.
bool RosterSortFilterProxyBase::readsNames(Ordering by)
{
    return by == Ordering::Name || by == Ordering::TeacherThenLetterName;
}

bool RosterSortFilterProxyBase::rowLess(const RosterMemberSource& table, int leftRow,
                                        int rightRow, Ordering by) const
{
    const bool byName = readsNames(by);
    return keyLess({&table.personAt(leftRow), byName ? &table.nameKeyAt(leftRow) : nullptr},
                   {&table.personAt(rightRow), byName ? &table.nameKeyAt(rightRow) : nullptr},
                   by);
}

bool RosterSortFilterProxyBase::keyLess(const RowKey& left, const RowKey& right,
                                        Ordering by) const
{
    // QSortFilterProxyModel asks lessThan(right, left) for a descending sort,
    // so a rule that answers by the direction holds in both directions.
    const bool asc = ascending();
    const Roster::Person& l = *left.person;
    const Roster::Person& r = *right.person;
    if (m_onlineFirst && by != Ordering::AwardCount && l.online != r.online)
        return asc ? l.online : !l.online;
    if (m_localGroupFirst && l.sameGroup != r.sameGroup)
        return asc ? l.sameGroup : !l.sameGroup;

    const auto byName = [&] {
        const int n = left.nameKey->compare(*right.nameKey);
        return n < 0 || (n == 0 && l.uid < r.uid);
    };
    switch (by) {
    case Ordering::Name:
        return byName();
    case Ordering::TeacherThenLetterName: {
        const bool leftTeacher = l.identity == Roster::IdentityTeacher;
        if (leftTeacher != (r.identity == Roster::IdentityTeacher))
            return leftTeacher;
        const bool leftLetter = LetterKey::beginsWithLetter(l.latinName);
        const bool rightLetter = LetterKey::beginsWithLetter(r.latinName);
        if (leftLetter != rightLetter)
            return leftLetter;
        return byName();
    }
    case Ordering::OnStageThenTurns:
        return std::tie(l.onStage, l.stageCount, l.uid) < std::tie(r.onStage, r.stageCount, r.uid);
    case Ordering::OnStage:
        return std::tie(l.onStage, l.uid) < std::tie(r.onStage, r.uid);
    case Ordering::Authorized:
        return std::tie(l.onStage, l.authorized, l.uid) < std::tie(r.onStage, r.authorized, r.uid);
    case Ordering::CanChat:
        return std::tie(l.canChat, l.uid) < std::tie(r.canChat, r.uid);
    case Ordering::Microphone:
        return std::tie(l.onStage, l.microphone, l.uid) < std::tie(r.onStage, r.microphone, r.uid);
    case Ordering::Camera:
        return std::tie(l.onStage, l.camera, l.uid) < std::tie(r.onStage, r.camera, r.uid);
    case Ordering::AwardCount:
        // Among equal counts the online members come first in both directions.
        if (asc)
            return std::tie(l.awardCount, r.online, l.uid)
                < std::tie(r.awardCount, l.online, r.uid);
        return std::tie(l.awardCount, l.online, l.uid) < std::tie(r.awardCount, r.online, r.uid);
    case Ordering::HandsUp:
        return std::tie(l.handsUp, l.uid) < std::tie(r.handsUp, r.uid);
    case Ordering::Device:
        return std::tie(l.device, l.uid) < std::tie(r.device, r.uid);
    case Ordering::Uid:
    case Ordering::None:
        break;
    }
    return l.uid < r.uid;
}
