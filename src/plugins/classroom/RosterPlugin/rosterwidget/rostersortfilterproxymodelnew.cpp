#include "rostersortfilterproxymodelnew.h"

#include "letterkey.h"
#include "rosterdatarole.h"
#include "rostermembersource.h"
#include "rosternewtypes.h"

#include <algorithm>

namespace {

using Ordering = RosterSortFilterProxyBase::Ordering;

// By column: name, award, stage, authorisation, more.
const Ordering kOrderings[] = {
    Ordering::TeacherThenLetterName, Ordering::AwardCount, Ordering::OnStageThenTurns,
    Ordering::Authorized, Ordering::None,
};

const QChar kOtherKey(LetterKey::kOther);

} // namespace

RosterSortFilterProxyModelNew::RosterSortFilterProxyModelNew(QObject* parent)
    : RosterSortFilterProxyBase(kOrderings, parent)
{
    // The controller orders by the column alone; only equal award counts
    // put online members first.
    setOnlineFirst(false);
}

RosterSortFilterProxyModelNew::~RosterSortFilterProxyModelNew() = default;

void RosterSortFilterProxyModelNew::setFilterType(int type)
{
    if (type == m_filterType)
        return;
    m_filterType = type;
    // One layout change for the whole table, as for the search.
    invalidate();
}

bool RosterSortFilterProxyModelNew::filterAcceptsRow(int sourceRow,
                                                     const QModelIndex& sourceParent) const
{
    if (!RosterSortFilterProxyBase::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_filterType == AllStudents)
        return true;
    const RosterMemberSource* table = members();
    // The member table is asked only for top-level rows; without it, or for a nested row, the
    // state comes through the model's OnlineRole.
    const bool online = table && !sourceParent.isValid()
        ? table->personAt(sourceRow).online
        : sourceModel()->index(sourceRow, 0, sourceParent).data(OnlineRole).toBool();
    return m_filterType == OnlineStudents ? online : !online;
}

Roster::Person RosterSortFilterProxyModelNew::personAt(int row) const
{
    if (const Roster::Person* person = personAtRow(row))
        return *person;
    return qvariant_cast<Roster::Person>(index(row, 0).data(PersonRole));
}

QChar RosterSortFilterProxyModelNew::keyAt(int row) const
{
    const RosterMemberSource* table = members();
    if (!table)
        return LetterKey::of(personAt(row).latinName);
    const int sourceRows = sourceModel()->rowCount();
    if (m_keysGeneration != sourceGeneration() || int(m_keys.size()) != sourceRows) {
        m_keys.resize(std::size_t(sourceRows));
        for (int source = 0; source < sourceRows; ++source)
            m_keys[std::size_t(source)] = LetterKey::of(table->personAt(source).latinName);
        m_keysGeneration = sourceGeneration();
    }
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_keys[std::size_t(source.row())] : QChar();
}

QList<QChar> RosterSortFilterProxyModelNew::navigationLetters() const
{
    std::vector<char16_t> letters;
    letters.reserve(64);
    bool other = false;
    const int n = rowCount();
    for (int row = 0; row < n; ++row) {
        const QChar key = keyAt(row);
        if (key == kOtherKey)
            other = true;
        // Most rows repeat the letter of the row before them.
        else if (!key.isNull() && (letters.empty() || letters.back() != key.unicode()))
            letters.push_back(key.unicode());
    }
    // Skipping neighbours removes repeats only within a run: in an order such as A, B, A the
    // letter A is stored twice, and the sort brings both together for unique to drop one.
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    QList<QChar> keys;
    keys.reserve(int(letters.size()) + 1);
    for (char16_t letter : letters)
        keys << QChar(letter);
    if (other)
        keys << kOtherKey;
    return keys;
}

QModelIndex RosterSortFilterProxyModelNew::firstIndexForLetter(QChar key) const
{
    // An empty latin name also has a null key, so a null request must not be compared with the
    // rows.
    if (key.isNull())
        return {};
    const int n = rowCount();
    for (int row = 0; row < n; ++row) {
        if (keyAt(row) == key)
            return index(row, 0);
    }
    return {};
}

QModelIndex RosterSortFilterProxyModelNew::firstIndexOutside(const QList<QChar>& keys) const
{
    const int n = rowCount();
    for (int row = 0; row < n; ++row) {
        const QChar key = keyAt(row);
        if (!key.isNull() && (key == kOtherKey || !keys.contains(key)))
            return index(row, 0);
    }
    return {};
}

std::vector<quint64> RosterSortFilterProxyModelNew::reSort()
{
    // Nothing is sorted here: the uids are read off in the order the proxy already shows.
    const int n = rowCount();
    std::vector<quint64> uids;
    uids.reserve(std::size_t(n));
    for (int row = 0; row < n; ++row) {
        const Roster::Person* stored = personAtRow(row);
        uids.push_back(stored ? stored->uid : personAt(row).uid);
    }
    return uids;
}
