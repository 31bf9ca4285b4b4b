#include "simreset.h"

#include <map>
#include <vector>

namespace {
std::multimap<int, std::function<void()>>& hooks()
{
    static std::multimap<int, std::function<void()>> all;
    return all;
}
} // namespace

SimResetHook::SimResetHook(std::function<void()> hook, Order order)
{
    hooks().emplace(order, std::move(hook));
}

void SimResetHook::runAll()
{
    // Copy first: a hook may register nothing new, but must never see the map move.
    std::vector<std::function<void()>> ordered;
    for (const auto& entry : hooks())
        ordered.push_back(entry.second);
    for (const auto& hook : ordered)
        hook();
}
