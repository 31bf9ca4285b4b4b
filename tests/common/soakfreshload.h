#pragma once

// A soak's check of what a list shows against what a fresh load of the class
// shows.

#include "rosterpersonfields.h"

#include <QString>

#include <map>
#include <utility>

inline const Roster::Person& soakRecord(const Roster::Person& p)
{
    return p;
}

inline const Roster::Person& soakRecord(const std::pair<const quint64, Roster::Person>& entry)
{
    return entry.second;
}

// The first record of shown (records, or records by uid) that a fresh load
// lists otherwise, in any of the given fields; empty when none.
template<class Shown>
QString againstFreshLoad(const QString& list, const Shown& shown,
                         const std::map<quint64, Roster::Person>& fresh,
                         unsigned fields = PersonField::All)
{
    if (size_t(shown.size()) != fresh.size())
        return QStringLiteral("%1: %2 rows, a fresh load %3")
            .arg(list)
            .arg(shown.size())
            .arg(fresh.size());
    for (const auto& entry : shown) {
        const Roster::Person& p = soakRecord(entry);
        const auto found = fresh.find(p.uid);
        if (found == fresh.end())
            return QStringLiteral("%1: %2 is not in a fresh load").arg(list).arg(p.uid);
        if (const char* stale = staleField(p, found->second, fields))
            return QStringLiteral("%1: %2 shows an old %3 (shown: %4; a fresh load: %5)")
                .arg(list)
                .arg(p.uid)
                .arg(stale, describePerson(p), describePerson(found->second));
    }
    return {};
}
