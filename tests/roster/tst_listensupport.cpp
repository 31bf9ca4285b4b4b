/*
 * Exercises listen<Event>(), which ties a callback for a client event to the life and the thread
 * of a receiver object. A test subscribes, raises the event through ClientSim on its own or on the
 * proxy thread, then compares what Calls recorded with the registry's size and the proxy's log.
 * init() and cleanup() both demand an empty registry, so a subscription that outlives its test
 * shows at once. A raise for a receiver whose thread runs no event loop logs a warning, which the
 * tests announce with expectFallbackWarning() before raising.
 */
#include "listensupport.h"

#include "accessdisconnected.h"
#include "callbackers.h"
#include "clientsim.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <mutex>

using Event = ZQ::AccessDisconnected;
using Handle = std::shared_ptr<listen_detail::ListenHandleState>;

namespace {

// What one subscription's callback saw.
struct Calls
{
    // Atomic, because the callback may run on a worker while the test's thread polls the count, as
    // in workerReceiverWaitsForItsLoop().
    std::atomic<int> count {0};
    std::atomic<QThread*> thread {nullptr};

    std::function<void()> then; // runs after each call, on the calling thread

    std::function<void(std::shared_ptr<Event>)> callback()
    {
        // The callback keeps a plain pointer to this Calls, so the object must stay in place as
        // long as a delivery can still arrive.
        return [this](std::shared_ptr<Event> event) {
            // A null event is not counted, so a count of 1 also proves that the event came with an
            // object.
            if (!event)
                return;
            // Stored before the count goes up: a test that sees the new count can already read the
            // thread.
            thread = QThread::currentThread();
            ++count;
            if (then)
                then();
        };
    }
};

void raiseEvent()
{
    ClientSim::raiseAccessDisconnected(ClientSim::CallerThread);
}

// The tests rely on the raise being over when this returns, since a single processEvents()
// afterwards must find the queued call.
void raiseOnWorker()
{
    ClientSim::raiseAccessDisconnected(ClientSim::ProxyThread);
}

void raise(bool onWorker)
{
    if (onWorker)
        raiseOnWorker();
    else
        raiseEvent();
}

// Entries kept in the registry's list for the event, expired ones included.
int registryEntries()
{
    // Events are raised and subscriptions cancelled from other threads too, so the list is read
    // under the registry's own mutex.
    std::lock_guard<std::mutex> locker(Callbackers::s_callbackersMutex());
    const Callbackers::Registry& registry = Callbackers::s_callbackers();
    const auto found = registry.find(typeid(Event).name());
    return found == registry.end() ? 0 : int(found->second.size());
}

// The full text, since ignoreMessage() compares a plain string as a whole. The type name comes
// from typeid, so it fits whatever spelling the compiler uses.
const QByteArray s_fallbackWarning
    = QByteArray("[Proxy] Warning: ListenSupport fallback to direct callback in thread without "
                 "event loop, message type: ")
    + typeid(Event).name();

// Covers one message, and QTest fails the test if that message never comes. Call it once before
// each raise that should warn, and not for one that should stay quiet.
void expectFallbackWarning()
{
    QTest::ignoreMessage(QtWarningMsg, s_fallbackWarning.constData());
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order declared here, with init()
// and cleanup() around each data row.
class tst_ListenSupport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusesMissingReceiverOrCallback_data();
    void refusesMissingReceiverOrCallback();
    void handleShowsLiveSubscription();
    void receiverDestructionEndsOnlyItsSubscription();
    void subscriptionsOfOneReceiverAreIndependent();
    void cancelEndsDelivery_data();
    void cancelEndsDelivery();
    void queuedDeliveryWhenSubscriptionEnds_data();
    void queuedDeliveryWhenSubscriptionEnds();
    void deliversOnReceiverThread_data();
    void deliversOnReceiverThread();
    void workerReceiverWaitsForItsLoop();
    void handlerMayChangeSubscriptionsWhileRaised_data();
    void handlerMayChangeSubscriptionsWhileRaised();
};

void tst_ListenSupport::init()
{
    ClientSim::reset();
    QCOMPARE(registryEntries(), 0);
}

void tst_ListenSupport::cleanup()
{
    // No event loop runs between tests, so pending deleteLater() calls are carried out here before
    // the counts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ClientSim::registryCount<Event>(), 0);
    QCOMPARE(registryEntries(), 0);
}

void tst_ListenSupport::refusesMissingReceiverOrCallback_data()
{
    QTest::addColumn<bool>("withReceiver");
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("no receiver") << false << true;
    QTest::newRow("no callback") << true << false;
    QTest::newRow("neither") << false << false;
}

void tst_ListenSupport::refusesMissingReceiverOrCallback()
{
    QFETCH(bool, withReceiver);
    QFETCH(bool, withCallback);
    QObject receiver;
    Calls calls;

    // In the second conditional nullptr turns into an empty std::function, which is the missing
    // callback.
    const Handle handle = listen<Event>(withReceiver ? &receiver : nullptr,
                                        withCallback ? calls.callback() : nullptr);

    QVERIFY(!handle);
    // A refused call must leave nothing behind: no child on the receiver, no registry entry, and
    // no warning when the event is raised.
    QVERIFY(receiver.children().isEmpty());
    QCOMPARE(registryEntries(), 0);
    raiseEvent();
    QCOMPARE(calls.count.load(), 0);
    QVERIFY(ClientSim::proxyLog().isEmpty());
}

void tst_ListenSupport::handleShowsLiveSubscription()
{
    QObject receiver;
    Calls calls;

    const Handle handle = listen<Event>(&receiver, calls.callback());

    QVERIFY(handle);
    QVERIFY(!handle->cancelled);
    QVERIFY(handle->cancel);
    QVERIFY(handle->subscription);
    // As a child of the receiver the subscription object is destroyed along with it, and follows
    // it to another thread.
    QCOMPARE(handle->subscription->parent(), &receiver);
    QCOMPARE(ClientSim::registryCount<Event>(), 1);
}

void tst_ListenSupport::receiverDestructionEndsOnlyItsSubscription()
{
    auto first = std::make_unique<QObject>();
    QObject second;
    Calls firstCalls;
    Calls secondCalls;
    const Handle firstHandle = listen<Event>(first.get(), firstCalls.callback());
    // Dropping the handle keeps the subscription.
    listen<Event>(&second, secondCalls.callback());
    QCOMPARE(registryEntries(), 2);

    // Destroying the receiver must do what cancel() does: set the flag, clear the handle's pointer
    // and function, and remove the entry at once.
    first.reset();

    QCOMPARE(registryEntries(), 1);
    QVERIFY(firstHandle->cancelled);
    QVERIFY(!firstHandle->subscription);
    QVERIFY(!firstHandle->cancel);
    // One warning for what were two subscriptions: the ended one must not even reach the point
    // where delivery is decided.
    expectFallbackWarning();
    raiseEvent();
    QCOMPARE(firstCalls.count.load(), 0);
    QCOMPARE(secondCalls.count.load(), 1);
    QCOMPARE(ClientSim::proxyLog().size(), 1);
}

// Each call to listen() makes its own subscription object, even for the same receiver and event,
// so cancelling one must not touch the other's handle, entry or delivery.
void tst_ListenSupport::subscriptionsOfOneReceiverAreIndependent()
{
    QObject receiver;
    Calls firstCalls;
    Calls secondCalls;
    const Handle first = listen<Event>(&receiver, firstCalls.callback());
    const Handle second = listen<Event>(&receiver, secondCalls.callback());
    QVERIFY(first->subscription != second->subscription);

    first->cancel();

    QVERIFY(first->cancelled);
    QVERIFY(!second->cancelled);
    QVERIFY(second->subscription);
    QCOMPARE(ClientSim::registryCount<Event>(), 1);
    expectFallbackWarning();
    raiseEvent();
    QCOMPARE(firstCalls.count.load(), 0);
    QCOMPARE(secondCalls.count.load(), 1);
}

void tst_ListenSupport::cancelEndsDelivery_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::newRow("on the receiver's thread: object deleted at once") << false;
    QTest::newRow("from another thread: object deleted on its own thread") << true;
}

// cancel() works at once from either thread, except for deleting the subscription object. On the
// receiver's thread the object is gone when cancel() returns; from a worker it is left for a
// deferred delete on the thread it lives in.
void tst_ListenSupport::cancelEndsDelivery()
{
    QFETCH(bool, fromWorker);
    QObject receiver;
    Calls calls;
    const Handle handle = listen<Event>(&receiver, calls.callback());
    // cancel() clears the handle's own pointer, so a separate QPointer is needed to see when the
    // object itself dies.
    const QPointer<QObject> subscription = handle->subscription;

    if (fromWorker) {
        // The lambda copies the handle, which keeps the shared state alive on the worker whatever
        // the test's thread does.
        std::unique_ptr<QThread> worker(QThread::create([handle] { handle->cancel(); }));
        worker->start();
        QVERIFY(worker->wait(5000));
    } else {
        handle->cancel();
    }

    QVERIFY(handle->cancelled);
    QVERIFY(!handle->subscription);
    QVERIFY(!handle->cancel);
    QCOMPARE(ClientSim::registryCount<Event>(), 0);
    // With fromWorker false the pointer must already be null; with true the object must still
    // exist until the next line deletes it.
    QCOMPARE(subscription.isNull(), !fromWorker);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(subscription.isNull());
    QVERIFY(receiver.children().isEmpty());

    raiseEvent();
    QCoreApplication::processEvents();
    QCOMPARE(calls.count.load(), 0);
    QVERIFY(ClientSim::proxyLog().isEmpty());
}

void tst_ListenSupport::queuedDeliveryWhenSubscriptionEnds_data()
{
    QTest::addColumn<bool>("destroyReceiver");
    QTest::addColumn<int>("delivered");
    QTest::newRow("cancelled while queued: still delivered, once") << false << 1;
    QTest::newRow("receiver destroyed while queued: dropped") << true << 0;
}

// A call already queued when the subscription ends follows one of two rules: cancel() does not
// take it back, while the death of the receiver drops it.
void tst_ListenSupport::queuedDeliveryWhenSubscriptionEnds()
{
    QFETCH(bool, destroyReceiver);
    QFETCH(int, delivered);
    auto receiver = std::make_unique<QObject>();
    Calls calls;
    const Handle handle = listen<Event>(receiver.get(), calls.callback());
    expectFallbackWarning();
    raiseOnWorker();
    QCOMPARE(calls.count.load(), 0);

    if (destroyReceiver)
        receiver.reset();
    else
        handle->cancel();
    QVERIFY(handle->cancelled);
    QCoreApplication::processEvents();
    QCOMPARE(calls.count.load(), delivered);
    // Without a delivery the recorded thread is still null, so it is compared only when a call is
    // expected.
    if (delivered > 0)
        QCOMPARE(calls.thread.load(), QThread::currentThread());

    // What is raised after the end reaches nobody.
    raiseOnWorker();
    // Two passes, so that a call posted while the first one runs would be seen as well.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(calls.count.load(), delivered);
    // Only the first raise may have warned; the second found no subscription.
    QCOMPARE(ClientSim::proxyLog().size(), 1);
}

void tst_ListenSupport::deliversOnReceiverThread_data()
{
    QTest::addColumn<bool>("runLoop");
    QTest::addColumn<bool>("fromWorker");
    QTest::addColumn<bool>("expectWarning");
    QTest::addColumn<bool>("expectAtOnce");
    QTest::newRow("no loop, raised on the receiver's thread: direct, warned")
        << false << false << true << true;
    QTest::newRow("no loop, raised on a worker: queued, warned") << false << true << true << false;
    QTest::newRow("running loop, raised on a worker: queued") << true << true << false << false;
    QTest::newRow("running loop, raised on the receiver's thread: queued")
        << true << false << false << false;
}

// Delivery is direct only when the event is raised on the receiver's own thread and no loop runs
// there. In the other three cases it is queued, and the warning depends on the missing loop alone.
void tst_ListenSupport::deliversOnReceiverThread()
{
    QFETCH(bool, runLoop);
    QFETCH(bool, fromWorker);
    QFETCH(bool, expectWarning);
    QFETCH(bool, expectAtOnce);
    QObject receiver;
    Calls calls;
    const Handle handle = listen<Event>(&receiver, calls.callback());
    if (expectWarning)
        expectFallbackWarning();

    // -1 fits neither expected value, so a raise that never ran cannot pass for a queued one.
    int countAfterRaise = -1;
    const auto raiseAndLook = [&] {
        raise(fromWorker);
        // Read before control returns to any loop: 1 means the callback ran inside the raise, 0
        // that it is still queued.
        countAfterRaise = calls.count;
    };
    if (runLoop) {
        QEventLoop loop;
        calls.then = [&loop] {
            loop.quit();
        };
        // The raise itself goes through a timer, because the loop has to be running when the event
        // arrives.
        QTimer::singleShot(0, &loop, raiseAndLook);
        // Ends the loop if no delivery comes, so the test fails on the count instead of hanging.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        raiseAndLook();
        QCoreApplication::processEvents();
    }

    QCOMPARE(countAfterRaise, expectAtOnce ? 1 : 0);
    QCOMPARE(calls.count.load(), 1);
    QCOMPARE(calls.thread.load(), QThread::currentThread());
    QCOMPARE(ClientSim::proxyLog().size(), expectWarning ? 1 : 0);
}

void tst_ListenSupport::workerReceiverWaitsForItsLoop()
{
    QThread worker;
    auto owner = std::make_unique<QObject>();
    QObject* const receiver = owner.get();
    Calls calls;
    const Handle handle = listen<Event>(receiver, calls.callback());
    // Done before the thread starts, so the receiver and its subscription child belong to a thread
    // that handles no events yet.
    receiver->moveToThread(&worker);

    // The worker runs no loop yet: the GUI thread may not call into it.
    expectFallbackWarning();
    raiseEvent();
    // The call waits in the worker's queue, so handling events on this thread must not run it.
    QCoreApplication::processEvents();
    QCOMPARE(calls.count.load(), 0);

    worker.start();
    QTRY_COMPARE(calls.count.load(), 1);
    QCOMPARE(calls.thread.load(), &worker);

    // The receiver now belongs to the worker, so ownership is given up and the deletion is posted
    // there. QThread carries out pending deletions before it finishes, so after wait() the
    // receiver is gone and the handle cancelled.
    owner.release()->deleteLater(); // in its own thread
    worker.quit();
    QVERIFY(worker.wait(5000));
    QVERIFY(handle->cancelled);
}

void tst_ListenSupport::handlerMayChangeSubscriptionsWhileRaised_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("cancels its own subscription") << "cancel";
    QTest::newRow("destroys its receiver") << "destroy";
    QTest::newRow("subscribes another receiver") << "subscribe";
}

void tst_ListenSupport::handlerMayChangeSubscriptionsWhileRaised()
{
    QFETCH(QString, action);
    auto receiver = std::make_unique<QObject>();
    QObject other;
    Calls otherCalls;
    // Declared apart from its assignment, because the lambda refers to it; the event is raised
    // only after listen() has filled it.
    Handle handle;
    int calls = 0;
    handle = listen<Event>(receiver.get(), [&](std::shared_ptr<Event>) {
        ++calls;
        if (action == "cancel")
            handle->cancel();
        else if (action == "destroy")
            receiver.reset();
        else
            listen<Event>(&other, otherCalls.callback());
    });

    expectFallbackWarning();
    raiseEvent();

    QCOMPARE(calls, 1);
    QCOMPARE(handle->cancelled.load(), action != "subscribe");
    // After "subscribe" the old and the new entry remain, which makes 2; the other actions leave
    // none.
    QCOMPARE(registryEntries(), action == "subscribe" ? 2 : 0);
    // A subscription added during a raise must not receive the event already under way.
    QCOMPARE(otherCalls.count.load(), 0);
    // Ends the subscription while the locals its lambda refers to still exist; after "destroy" the
    // pointer is already null and this does nothing.
    receiver.reset();
}

QTEST_GUILESS_MAIN(tst_ListenSupport)
#include "tst_listensupport.moc"
