#pragma once

#include <functional>

// Each part of the simulation registers how it returns to an empty class;
// ClientSim::reset() runs every hook, lower order first.
class SimResetHook final
{
public:
    enum Order { DestroyObjects = 0, ClearState = 1, Recreate = 2 };

    explicit SimResetHook(std::function<void()> hook, Order order = ClearState);

    static void runAll();
};
