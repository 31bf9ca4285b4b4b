#pragma once

#include "rosterperson.h"

#include <QVector>
#include <QtGlobal>

#include <functional>
#include <set>
#include <utility>
#include <vector>

// A new member list applied to tables that already show most of it: every
// listed member is placed as a full load places him, and only those who leave
// a table or come into one are touched. The records that stay are kept, so
// the views keep their place and a class of thousands is not built again for
// one arrival.
namespace RosterListDiff {

// The table a member belongs in, -1 for none. Asked once per listed member,
// in ascending order; it should build no record.
using Placement = std::function<int(quint64 uid)>;

struct TableChange
{
    std::vector<quint64> leaving; // ascending
    std::vector<quint64> joining; // ascending
};

// held: the uids each table shows, each ascending. A member who moves from one
// table to another leaves the first and joins the second.
std::vector<TableChange> compute(const std::set<quint64>& listed, const Placement& place,
                                 const std::vector<std::vector<quint64>>& held);

// Takes the leaving out of a table and places the joining, built one by one.
// Table: removePersons(std::vector<quint64>) and addPersons(QVector<Person>).
template<class Table, class Build>
void apply(Table& table, const TableChange& change, Build build)
{
    table.removePersons(change.leaving);
    if (change.joining.empty())
        return;
    QVector<Roster::Person> joining;
    joining.reserve(int(change.joining.size()));
    for (const quint64 uid : change.joining)
        joining.append(build(uid));
    table.addPersons(std::move(joining));
}

} // namespace RosterListDiff
