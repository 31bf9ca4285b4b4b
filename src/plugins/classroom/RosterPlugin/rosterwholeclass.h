#pragma once

#include "rosterperson.h"

#include <QVector>
#include <QtGlobal>

#include <vector>

class CommandUserSettings;

// A change that reaches many members at once (the whole class banned from
// chat, awards for many), split by the table that shows each member, so that
// every table hears of it once.
namespace RosterWholeClass {

// place(uid): the member's table, -1 for none; build(uid): his record
// carrying the change. Each table's records keep the order of uids.
template<class Uids, class Place, class Build>
std::vector<QVector<Roster::Person>> byTable(const Uids& uids, int tables, Place place,
                                             Build build)
{
    std::vector<QVector<Roster::Person>> records(std::size_t(qMax(0, tables)));
    for (const quint64 uid : uids) {
        const int table = place(uid);
        if (table >= 0 && table < tables)
            records[std::size_t(table)].append(build(uid));
    }
    return records;
}

// A record that carries a member's chat state alone: the whole class changes
// at once, and nothing else of a member is asked for.
Roster::Person chatState(const CommandUserSettings* settings, quint64 uid);

} // namespace RosterWholeClass
