/*
 * Holds the one handler registry and the mutex that guards it, each built on first use.
 */
#include "callbackers.h"

namespace Callbackers {

CallbackerWrapperBase::~CallbackerWrapperBase() = default;

Registry& s_callbackers()
{
    static Registry registry;
    return registry;
}

std::mutex& s_callbackersMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace Callbackers
