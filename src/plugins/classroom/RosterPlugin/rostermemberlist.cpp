#include "rostermemberlist.h"

#include <QCollator>

#include <algorithm>
#include <iterator>

namespace {

// The collation QString::localeAwareCompare uses: the default locale's.
const QCollator& nameCollator()
{
    static const QCollator collator;
    return collator;
}

} // namespace

const QVariant& RosterMemberList::Member::variant() const
{
    if (!m_variant.isValid())
        m_variant = QVariant::fromValue(m_person);
    return m_variant;
}

// Copying the name shares its buffer, which is how nameKey() later tells that the key still fits:
// a new or edited name has another buffer.
void RosterMemberList::Member::makeNameKey() const
{
    m_keyName = m_person.name;
    m_nameKey = nameCollator().sortKey(m_person.name);
}

void RosterMemberList::Member::makeLatinNameKey() const
{
    m_keyLatinName = m_person.latinName;
    m_latinNameKey = nameCollator().sortKey(m_person.latinName);
}

// With uids 10, 20, 30 held, uid 20 gives 1, 25 gives 2 and 40 gives 3, one past the last row, so
// the result needs a check before it is used as an index.
int RosterMemberList::lowerRow(quint64 uid) const
{
    const auto place
        = std::lower_bound(m_rows.cbegin(), m_rows.cend(), uid,
                           [](const Row& r, quint64 wanted) { return r.uid < wanted; });
    return int(place - m_rows.cbegin());
}

int RosterMemberList::rowOf(quint64 uid) const
{
    const int row = lowerRow(uid);
    return row < size() && m_rows[std::size_t(row)].uid == uid ? row : -1;
}

std::vector<int> RosterMemberList::rowsOf(const QVector<Roster::Person>& persons) const
{
    std::vector<int> rows;
    rows.reserve(std::size_t(persons.size()));
    const bool ascending = std::is_sorted(
        persons.cbegin(), persons.cend(),
        [](const Roster::Person& a, const Roster::Person& b) { return a.uid < b.uid; });
    if (!ascending) {
        for (const Roster::Person& person : persons)
            rows.push_back(rowOf(person.uid));
        return rows;
    }
    int next = 0;
    for (const Roster::Person& person : persons) {
        while (next < size() && uidAt(next) < person.uid)
            ++next;
        rows.push_back(next < size() && uidAt(next) == person.uid ? next : -1);
    }
    return rows;
}

RosterMemberList::Member& RosterMemberList::insert(int row, Roster::Person person)
{
    // The uid is read first because the record is moved from in the next statement.
    const quint64 uid = person.uid;
    const auto place = m_rows.insert(m_rows.begin() + row,
                                     Row {uid, std::make_unique<Member>(std::move(person))});
    return *place->member;
}

std::vector<quint64> RosterMemberList::uids() const
{
    std::vector<quint64> all;
    all.reserve(m_rows.size());
    for (const Row& r : m_rows)
        all.push_back(r.uid);
    return all;
}

void RosterMemberList::insert(int row, QVector<Roster::Person>::iterator first,
                              QVector<Roster::Person>::iterator last)
{
    std::vector<Row> rows;
    rows.reserve(std::size_t(last - first));
    for (auto person = first; person != last; ++person) {
        const quint64 uid = person->uid;
        rows.push_back(Row {uid, std::make_unique<Member>(std::move(*person))});
    }
    m_rows.insert(m_rows.begin() + row, std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
}

void RosterMemberList::remove(int row, int count)
{
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
}

void RosterMemberList::reset(QVector<Roster::Person> persons)
{
    std::vector<Row> rows;
    rows.reserve(std::size_t(persons.size()));
    for (Roster::Person& person : persons) {
        const quint64 uid = person.uid;
        rows.push_back(Row {uid, std::make_unique<Member>(std::move(person))});
    }
    // Stable, so that records with the same uid stay in the order given and the loop below can
    // keep the last of them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.uid < b.uid; });
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + 1 < rows.size() && rows[i + 1].uid == rows[i].uid)
            continue;
        m_rows.push_back(std::move(rows[i]));
    }
}

int RosterMemberList::insertionRunsOf(const std::vector<int>& places)
{
    int runs = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || places[i] != places[i - 1])
            ++runs;
    }
    return runs;
}

void RosterMemberList::eachInsertionRun(const std::vector<int>& places,
                                        const std::function<void(int row, int begin, int end)>& run)
{
    for (int end = int(places.size()); end > 0;) {
        const int row = places[std::size_t(end - 1)];
        int begin = end - 1;
        while (begin > 0 && places[std::size_t(begin - 1)] == row)
            --begin;
        run(row, begin, end);
        end = begin;
    }
}

std::vector<int> RosterMemberList::placesOf(QVector<Roster::Person>& persons) const
{
    std::stable_sort(persons.begin(), persons.end(),
                     [](const Roster::Person& a, const Roster::Person& b) { return a.uid < b.uid; });
    std::vector<int> places;
    int kept = 0;
    for (int i = 0; i < persons.size(); ++i) {
        const quint64 uid = persons.at(i).uid;
        if ((i + 1 < persons.size() && persons.at(i + 1).uid == uid) || rowOf(uid) >= 0)
            continue;
        if (kept != i)
            persons[kept] = std::move(persons[i]);
        places.push_back(lowerRow(uid));
        ++kept;
    }
    persons.resize(kept);
    return places;
}

std::vector<int> RosterMemberList::heldRows(const std::vector<quint64>& uids) const
{
    std::vector<int> rows;
    rows.reserve(uids.size());
    for (const quint64 uid : uids) {
        const int row = rowOf(uid);
        if (row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int RosterMemberList::removalRunsOf(const std::vector<int>& rows)
{
    int runs = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            ++runs;
    }
    return runs;
}

std::vector<int> RosterMemberList::removeRows(const std::vector<int>& rows)
{
    std::vector<int> moved(m_rows.size(), -1);
    std::size_t kept = 0;
    std::size_t next = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (next < rows.size() && rows[next] == int(row)) {
            ++next;
            continue;
        }
        if (kept != row)
            m_rows[kept] = std::move(m_rows[row]);
        moved[row] = int(kept++);
    }
    m_rows.resize(kept);
    return moved;
}

std::vector<int> RosterMemberList::insertSorted(PersonIt first, PersonIt last)
{
    std::vector<int> moved(m_rows.size(), -1);
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + std::size_t(last - first));
    std::size_t old = 0;
    for (PersonIt person = first; person != last; ++person) {
        while (old < m_rows.size() && m_rows[old].uid < person->uid) {
            moved[old] = int(rows.size());
            rows.push_back(std::move(m_rows[old++]));
        }
        const quint64 uid = person->uid;
        rows.push_back(Row {uid, std::make_unique<Member>(std::move(*person))});
    }
    for (; old < m_rows.size(); ++old) {
        moved[old] = int(rows.size());
        rows.push_back(std::move(m_rows[old]));
    }
    m_rows = std::move(rows);
    return moved;
}

void RosterMemberList::eachRemovalRun(const std::vector<int>& rows,
                                      const std::function<void(int first, int count)>& run)
{
    for (std::size_t end = rows.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        run(rows[begin], int(end - begin));
        end = begin;
    }
}

std::vector<int> RosterMemberList::replaceRows(
    QVector<Roster::Person>& persons,
    const std::function<bool(int row, Roster::Person& given)>& replace)
{
    const std::vector<int> rows = rowsOf(persons);
    std::vector<int> changed;
    for (int i = 0; i < persons.size(); ++i) {
        const int row = rows[std::size_t(i)];
        if (row >= 0 && replace(row, persons[i]))
            changed.push_back(row);
    }
    std::sort(changed.begin(), changed.end());
    return changed;
}
