#pragma once

#include "callbackers.h"

#include <functional>
#include <memory>

// One registration in the server proxy's registry: owns the handler the
// registry holds weakly, and calls the closure while the token lives.
template<class E, class = void>
class Listener final
{
public:
    using Handler = std::function<void(std::shared_ptr<E>)>;
    using Converter = std::function<std::shared_ptr<ListenAble>(std::shared_ptr<E>)>;

    Listener(std::function<void(std::shared_ptr<E>)> closure, std::weak_ptr<void> token,
             Converter converter = {})
        : m_handler(std::make_shared<Handler>(
            [closure = std::move(closure), token](std::shared_ptr<E> event) {
                const std::shared_ptr<void> alive = token.lock();
                if (alive && closure)
                    closure(std::move(event));
            }))
    {
        Callbackers::registerCallbacker<E>(m_handler, std::move(converter));
    }

    ~Listener()
    {
        m_handler.reset();
        Callbackers::purgeExpired<E>();
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::shared_ptr<Handler> m_handler;
};
