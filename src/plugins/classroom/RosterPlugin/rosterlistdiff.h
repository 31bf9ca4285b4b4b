#pragma once

#include "rosterperson.h"

#include <QVector>
#include <QtGlobal>

#include <functional>
#include <set>
#include <utility>
#include <vector>

// A new member list applied to tables that already show most of it: every
// listed member is placed and built as a full load places and builds him,
// and the tables change only where their rows read otherwise: those who
// leave or come are taken out or placed in runs, and the records of those who
// stay are replaced where they changed. Many changes reach the client with
// no signal of their own (a role, a group, a second client, a member gone
// and back within one turn): only a record built anew shows them. No table is
// reset, so the views keep their place and their hover.
namespace RosterListDiff {

// The table a member belongs in, -1 for none. Asked once per listed member,
// in ascending order; it should build no record.
using Placement = std::function<int(quint64 uid)>;

struct TableChange
{
    std::vector<quint64> leaving; // ascending
    std::vector<quint64> joining; // ascending
    std::vector<quint64> staying; // ascending: listed here before and now
};

// held: the uids each table shows, each ascending. A member who moves from one
// table to another leaves the first and joins the second.
std::vector<TableChange> compute(const std::set<quint64>& listed, const Placement& place,
                                 const std::vector<std::vector<quint64>>& held);

// Each uid's record, in the uids' order.
template<class Build>
QVector<Roster::Person> buildAll(const std::vector<quint64>& uids, Build& build)
{
    QVector<Roster::Person> records;
    records.reserve(int(uids.size()));
    for (const quint64 uid : uids)
        records.append(build(uid));
    return records;
}

// Takes the leaving out of a table, builds those who stay anew and places
// the joining. Table: removePersons(std::vector<quint64>),
// replacePersons(QVector<Person>) and addPersons(QVector<Person>).
template<class Table, class Build>
void apply(Table& table, const TableChange& change, Build build)
{
    if (!change.leaving.empty())
        table.removePersons(change.leaving);
    if (!change.staying.empty())
        table.replacePersons(buildAll(change.staying, build));
    if (!change.joining.empty())
        table.addPersons(buildAll(change.joining, build));
}

} // namespace RosterListDiff
