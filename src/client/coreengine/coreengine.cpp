/*
 * Keeps one connection engine object, made on demand and dropped by the reset hook. Receivers
 * connected to its signal must connect again to the object created after a reset.
 */
#include "coreengine.h"

#include "simreset.h"

#include <memory>

namespace ZeqEngine {

namespace {

std::unique_ptr<CoreEngine>& holder()
{
    static std::unique_ptr<CoreEngine> engine;
    return engine;
}

const SimResetHook s_destroyEngine([] { holder().reset(); }, SimResetHook::DestroyObjects);

} // namespace

CoreEngine* CoreEngine::instance()
{
    std::unique_ptr<CoreEngine>& engine = holder();
    if (!engine)
        engine.reset(new CoreEngine);
    return engine.get();
}

CoreEngine::CoreEngine() = default;

CoreEngine::~CoreEngine() = default;

} // namespace ZeqEngine
