#pragma once

#include "listenable.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

// The server proxy's process-wide registry of event handlers, keyed by the
// event class's run-time type name. Handlers are held weakly: whoever made a
// handler owns it, and an expired one is never called.
namespace Callbackers {

class CallbackerWrapperBase
{
public:
    virtual ~CallbackerWrapperBase();
};

template<class E>
class CallbackerWrapper final : public CallbackerWrapperBase
{
public:
    using Handler = std::function<void(std::shared_ptr<E>)>;
    using Converter = std::function<std::shared_ptr<ListenAble>(std::shared_ptr<E>)>;

    CallbackerWrapper(const std::shared_ptr<Handler>& handler, Converter converter)
        : m_handler(handler)
        , m_converter(converter ? std::move(converter) : Converter([](std::shared_ptr<E> event) {
            return std::shared_ptr<ListenAble>(std::move(event));
        }))
    { }

    bool expired() const { return m_handler.expired(); }
    std::shared_ptr<Handler> handler() const { return m_handler.lock(); }
    std::shared_ptr<ListenAble> convert(std::shared_ptr<E> event) const
    {
        return m_converter(std::move(event));
    }

private:
    std::weak_ptr<Handler> m_handler;
    Converter m_converter;
};

using Registry = std::map<std::string, std::list<std::shared_ptr<CallbackerWrapperBase>>>;

Registry& s_callbackers();
std::mutex& s_callbackersMutex();

template<class E>
void registerCallbacker(std::shared_ptr<std::function<void(std::shared_ptr<E>)>> handler,
                        std::function<std::shared_ptr<ListenAble>(std::shared_ptr<E>)> converter)
{
    auto entry = std::make_shared<CallbackerWrapper<E>>(handler, std::move(converter));
    std::lock_guard<std::mutex> locker(s_callbackersMutex());
    s_callbackers()[typeid(E).name()].push_back(std::move(entry));
}

template<class E>
void purgeExpired()
{
    std::lock_guard<std::mutex> locker(s_callbackersMutex());
    Registry& registry = s_callbackers();
    const auto found = registry.find(typeid(E).name());
    if (found == registry.end())
        return;
    auto& entries = found->second;
    for (auto it = entries.begin(); it != entries.end();) {
        if (static_cast<const CallbackerWrapper<E>&>(**it).expired())
            it = entries.erase(it);
        else
            ++it;
    }
}

// Calls every live handler of E with the event, on the calling thread. The
// handlers run outside the lock, so they may register or purge freely; an
// entry whose owner let it go during the call is purged once all have run.
template<class E>
void raise(std::shared_ptr<E> event)
{
    std::vector<std::shared_ptr<std::function<void(std::shared_ptr<E>)>>> live;
    {
        std::lock_guard<std::mutex> locker(s_callbackersMutex());
        Registry& registry = s_callbackers();
        const auto found = registry.find(typeid(E).name());
        if (found == registry.end())
            return;
        for (const auto& entry : found->second) {
            if (auto handler = static_cast<const CallbackerWrapper<E>&>(*entry).handler())
                live.push_back(std::move(handler));
        }
    }
    for (const auto& handler : live) {
        if (*handler)
            (*handler)(event);
    }
    live.clear();
    purgeExpired<E>();
}

// Live handlers registered for E.
template<class E>
int liveCount()
{
    std::lock_guard<std::mutex> locker(s_callbackersMutex());
    Registry& registry = s_callbackers();
    const auto found = registry.find(typeid(E).name());
    if (found == registry.end())
        return 0;
    int n = 0;
    for (const auto& entry : found->second)
        n += !static_cast<const CallbackerWrapper<E>&>(*entry).expired();
    return n;
}

} // namespace Callbackers
