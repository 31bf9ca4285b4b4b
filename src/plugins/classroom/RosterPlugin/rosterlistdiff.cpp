#include "rosterlistdiff.h"

namespace RosterListDiff {

std::vector<TableChange> compute(const std::set<quint64>& listed, const Placement& place,
                                 const std::vector<std::vector<quint64>>& held)
{
    const std::size_t tables = held.size();
    std::vector<TableChange> changes(tables);
    // One walk over the list beside each table's own, both in uid order.
    std::vector<std::size_t> next(tables, 0);
    for (const quint64 uid : listed) {
        for (std::size_t t = 0; t < tables; ++t) {
            const std::vector<quint64>& shown = held[t];
            while (next[t] < shown.size() && shown[next[t]] < uid)
                changes[t].leaving.push_back(shown[next[t]++]); // no longer listed
        }
        const int destination = place(uid);
        for (std::size_t t = 0; t < tables; ++t) {
            const std::vector<quint64>& shown = held[t];
            const bool here = next[t] < shown.size() && shown[next[t]] == uid;
            if (here)
                ++next[t];
            const bool belongs = destination == int(t);
            if (here && belongs)
                changes[t].staying.push_back(uid);
            else if (here && !belongs)
                changes[t].leaving.push_back(uid);
            else if (!here && belongs)
                changes[t].joining.push_back(uid);
        }
    }
    for (std::size_t t = 0; t < tables; ++t) {
        const std::vector<quint64>& shown = held[t];
        changes[t].leaving.insert(changes[t].leaving.end(), shown.begin() + long(next[t]),
                                  shown.end());
    }
    return changes;
}

} // namespace RosterListDiff
