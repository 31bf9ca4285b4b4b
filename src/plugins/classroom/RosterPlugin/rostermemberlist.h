#pragma once

#include "rosterperson.h"

#include <QCollatorSortKey>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A table's members, sorted by uid, one record per uid. Rows hold pointers, so
// a member joining or leaving a class of thousands moves no records.
class RosterMemberList final
{
public:
    class Member final
    {
    public:
        explicit Member(Roster::Person person) : m_person(std::move(person)) { }

        const Roster::Person& person() const { return m_person; }
        // Every change goes through here, so the record handed out stays right.
        // The uid must stay as it is.
        Roster::Person& edit()
        {
            m_variant = QVariant();
            return m_person;
        }
        // The record as views read it, built once per change rather than per
        // read.
        const QVariant& variant() const;
        // The name's collation key, in the order QString::localeAwareCompare
        // gives, made once per name: sorting by name then compares bytes. A
        // change of another field, of the whole class say, keeps it.
        const QCollatorSortKey& nameKey() const
        {
            if (!m_nameKey || !m_keyName.isSharedWith(m_person.name))
                makeNameKey();
            return *m_nameKey;
        }
        // The same for the latin name, by which the controller roster sorts.
        const QCollatorSortKey& latinNameKey() const
        {
            if (!m_latinNameKey || !m_keyLatinName.isSharedWith(m_person.latinName))
                makeLatinNameKey();
            return *m_latinNameKey;
        }

        // The client's answer to the table's own question about the member.
        bool granted = false;

    private:
        void makeNameKey() const;
        void makeLatinNameKey() const;

        // First, beside the uid and the online flag: a sort reads the three.
        mutable std::optional<QCollatorSortKey> m_nameKey;
        mutable QString m_keyName;
        mutable std::optional<QCollatorSortKey> m_latinNameKey;
        mutable QString m_keyLatinName;
        Roster::Person m_person;
        mutable QVariant m_variant;
    };

    using PersonIt = QVector<Roster::Person>::iterator;

    int size() const { return int(m_rows.size()); }
    const Member& at(int row) const { return *m_rows[std::size_t(row)].member; }
    Member& at(int row) { return *m_rows[std::size_t(row)].member; }
    quint64 uidAt(int row) const { return m_rows[std::size_t(row)].uid; }

    // Where a member with this uid is or would be.
    int lowerRow(quint64 uid) const;
    // -1 when no member has this uid.
    int rowOf(quint64 uid) const;

    // The row of each record's member, -1 for one not held. Records in uid
    // order, as the client lists a class, are found in one walk down the rows.
    std::vector<int> rowsOf(const QVector<Roster::Person>& persons) const;

    // The uids of all rows, in order.
    std::vector<quint64> uids() const;

    Member& insert(int row, Roster::Person person);
    // Places neighbouring records at one row: their uids ascending, all
    // between the neighbours' uids.
    void insert(int row, QVector<Roster::Person>::iterator first,
                QVector<Roster::Person>::iterator last);
    void remove(int row, int count = 1);

    // Where new members go, so that a table inserts each run of neighbouring
    // rows at once: keeps in persons only those the list does not hold yet
    // (one given twice keeps the record given last), sorted by uid, and
    // answers the row where each goes.
    std::vector<int> placesOf(QVector<Roster::Person>& persons) const;
    // The runs of those places, each as (row, begin, end) of persons, from
    // the last run back, so that the rows found before stay right while the
    // runs go in.
    static int insertionRunsOf(const std::vector<int>& places);
    static void eachInsertionRun(const std::vector<int>& places,
                                 const std::function<void(int row, int begin, int end)>& run);
    // The rows of the uids held, ascending, and their runs of neighbouring
    // rows as (first, count), from the last run back.
    std::vector<int> heldRows(const std::vector<quint64>& uids) const;
    static int removalRunsOf(const std::vector<int>& rows);
    static void eachRemovalRun(const std::vector<int>& rows,
                               const std::function<void(int first, int count)>& run);
    // Many rows at once, in one walk down the list, for a change told as one
    // layout change. Each answers every former row's new row, -1 for one
    // taken out. rows: ascending. The records: ascending by uid, none held.
    std::vector<int> removeRows(const std::vector<int>& rows);
    std::vector<int> insertSorted(PersonIt first, PersonIt last);

    // Offers each given record of a member the list holds to
    // replace(row, given), which stores what it takes and answers whether the
    // row changed. Records given in uid order are found in one walk down the
    // rows. Answers the rows changed, ascending.
    std::vector<int> replaceRows(QVector<Roster::Person>& persons,
                                 const std::function<bool(int row, Roster::Person& given)>& replace);

    // A member given twice keeps the record given last.
    void reset(QVector<Roster::Person> persons);
    void clear() { m_rows.clear(); }

private:
    // The uid beside the pointer keeps the search by uid in one block of
    // memory; a member's uid never changes.
    struct Row
    {
        quint64 uid;
        std::unique_ptr<Member> member;
    };
    std::vector<Row> m_rows;
};
