#pragma once

#include "listener.h"
#include "logstream.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

// Subscribes a receiver to one kind of server-proxy event: the callback runs
// on the receiver's thread and the subscription ends with the receiver.
namespace listen_detail {

// The handle listen() returns, shared with the subscription it controls.
struct ListenHandleState
{
    std::atomic<bool> cancelled {false};
    QPointer<QObject> subscription;
    std::function<void()> cancel; // ends the subscription; any thread
};

template<class E>
using ListenerFactory = std::function<std::shared_ptr<Listener<E>>(std::weak_ptr<void>)>;

// Hands one event to the callback on the receiver's thread.
template<class E>
void invokeOnReceiver(QPointer<QObject> receiver, std::function<void(std::shared_ptr<E>)> callback,
                      std::shared_ptr<E> event)
{
    if (!receiver || !callback)
        return;
    QThread* const target = receiver->thread();
    const auto post = [&] {
        QMetaObject::invokeMethod(
            receiver.data(),
            [receiver, callback, event] {
                if (receiver)
                    callback(event);
            },
            Qt::QueuedConnection);
    };
    if (target && target->loopLevel() > 0) {
        post();
        return;
    }
    LogStream(LogStream::LogWarning, __FILE__, __LINE__, "listen_detail::invokeOnReceiver")
        << "[Proxy]"
        << "Warning: ListenSupport fallback to direct callback in thread without event loop, "
           "message type:"
        << typeid(E).name();
    // Calling a receiver from a foreign thread would race with everything it
    // owns; its queue holds the event until its thread runs a loop.
    if (target == QThread::currentThread())
        callback(std::move(event));
    else
        post();
}

// Lives as a child of the receiver, in its thread: while it lives, its token
// keeps the registration active.
template<class E, class Factory = ListenerFactory<E>>
class ListenerSubscription final : public QObject
{
public:
    ListenerSubscription(QObject* receiver, std::shared_ptr<ListenHandleState> state,
                         const Factory& factory)
        : QObject(receiver), m_state(std::move(state)), m_token(std::make_shared<int>(0))
    {
        m_listener = factory(std::weak_ptr<void>(m_token));
    }

    ~ListenerSubscription() override { unsubscribe(); }

    void unsubscribe()
    {
        m_token.reset();
        m_listener.reset();
        if (m_state) {
            m_state->subscription.clear();
            m_state->cancel = nullptr;
            m_state->cancelled.store(true);
        }
    }

    void cancel()
    {
        unsubscribe();
        if (thread() == QThread::currentThread())
            delete this;
        else
            deleteLater();
    }

private:
    Q_DISABLE_COPY(ListenerSubscription)

    std::shared_ptr<ListenHandleState> m_state;
    std::shared_ptr<void> m_token;
    std::shared_ptr<Listener<E>> m_listener;
};

template<class E>
std::shared_ptr<ListenHandleState> subscribe(QPointer<QObject> receiver,
                                             std::function<void(std::shared_ptr<E>)> callback)
{
    if (!receiver || !callback)
        return {};

    auto state = std::make_shared<ListenHandleState>();

    // Once posted, a delivery no longer depends on the subscription: it
    // arrives if the receiver still exists, even after a cancel.
    const ListenerFactory<E> factory = [receiver, callback](std::weak_ptr<void> token) {
        auto closure = [receiver, callback, token](std::shared_ptr<E> event) {
            if (!token.expired())
                invokeOnReceiver<E>(receiver, callback, std::move(event));
        };
        return std::make_shared<Listener<E>>(std::move(closure), token);
    };

    auto* subscription = new ListenerSubscription<E>(receiver.data(), state, factory);
    state->subscription = subscription;
    // Ending the subscription clears this function while it runs: it works on
    // its own copy of the pointer, never on what it captured.
    state->cancel = [guard = QPointer<ListenerSubscription<E>>(subscription)] {
        const QPointer<ListenerSubscription<E>> target = guard;
        if (target)
            target->cancel();
    };
    return state;
}

} // namespace listen_detail

// Must be called on the receiver's thread. Dropping the handle keeps the
// subscription; it lasts until the receiver dies or the handle cancels it.
template<class E>
std::shared_ptr<listen_detail::ListenHandleState>
listen(QObject* receiver, std::function<void(std::shared_ptr<E>)> callback)
{
    return listen_detail::subscribe<E>(QPointer<QObject>(receiver), std::move(callback));
}
