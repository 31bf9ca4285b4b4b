#include "simqueries.h"

#include "simreset.h"

#include <cstring>
#include <unordered_map>

namespace {
// Keyed by the literal's address: cheap enough for the product's hot paths.
// The same name may sit at several addresses, so reading sums by text.
std::unordered_map<const char*, quint64>& counters()
{
    static std::unordered_map<const char*, quint64> all;
    return all;
}

const SimResetHook s_reset([] { SimQueries::clear(); });
} // namespace

namespace SimQueries {

void hit(const char* name)
{
    ++counters()[name];
}

quint64 count(const char* name)
{
    quint64 n = 0;
    for (const auto& entry : counters()) {
        if (std::strcmp(entry.first, name) == 0)
            n += entry.second;
    }
    return n;
}

quint64 total()
{
    quint64 n = 0;
    for (const auto& entry : counters())
        n += entry.second;
    return n;
}

void clear()
{
    counters().clear();
}

} // namespace SimQueries
