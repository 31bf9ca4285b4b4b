/*
 * Checks how a raised AccessDisconnected event travels from the simulated server proxy to the
 * closures registered for it. A Listener puts its closure in the shared Callbackers registry
 * together with a token, and its entry is purged when it ends; a raise reaches entries whose token
 * is still alive, on the proxy's thread or the caller's. ClientSim::reset runs before every test
 * row, so registry counts and the proxy log do not carry over. The last test covers LogStream,
 * which writes to that log.
 */
#include "accessdisconnected.h"
#include "callbackers.h"
#include "clientsim.h"
#include "listener.h"
#include "logstream.h"

#include <QtTest>

#include <atomic>

using ZQ::AccessDisconnected;

namespace {

// A listener with its own token, as a subscriber would hold it.
struct Subscriber
{
    explicit Subscriber(std::function<void(std::shared_ptr<AccessDisconnected>)> closure)
        : token(std::make_shared<int>(0))
        , listener(std::make_unique<Listener<AccessDisconnected>>(std::move(closure), token))
    { }

    // Must stay above listener: members are built in declaration order and the listener's
    // constructor is given the token. They end in reverse order, so the listener goes first.
    std::shared_ptr<void> token;
    std::unique_ptr<Listener<AccessDisconnected>> listener;
};

} // namespace

class tst_ServerProxy : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClientSim::reset(); }
    void raiseReachesHandlers_data();
    void raiseReachesHandlers();
    void handlerMayRegisterAndPurgeDuringRaise_data();
    void handlerMayRegisterAndPurgeDuringRaise();
    void endingOneListenerLeavesTheOthers();
    void expiredTokenDeliversNothing();
    void emptyConverterUpcasts();
    void logStreamJoinsPiecesAtItsLevel_data();
    void logStreamJoinsPiecesAtItsLevel();
};

void tst_ServerProxy::raiseReachesHandlers_data()
{
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("onCallerThread");

    QTest::newRow("proxy thread") << int(ClientSim::ProxyThread) << false;
    QTest::newRow("caller thread") << int(ClientSim::CallerThread) << true;
}

void tst_ServerProxy::raiseReachesHandlers()
{
    QFETCH(int, where);
    QFETCH(bool, onCallerThread);

    std::atomic<int> calls {0};
    std::atomic<QThread*> thread {nullptr};
    Subscriber subscriber([&](std::shared_ptr<AccessDisconnected> event) {
        // On failure QVERIFY returns from the closure only; calls then stays 0 and the check after
        // the raise fails too.
        QVERIFY(event);
        thread = QThread::currentThread();
        ++calls;
    });
    QCOMPARE(ClientSim::registryCount<AccessDisconnected>(), 1);

    ClientSim::raiseAccessDisconnected(ClientSim::RaiseThread(where));
    // The count is read with no wait, so the raise has to return after the handler has run, even
    // on the proxy thread.
    QCOMPARE(calls.load(), 1);
    QCOMPARE(thread.load() == QThread::currentThread(), onCallerThread);
}

void tst_ServerProxy::handlerMayRegisterAndPurgeDuringRaise_data()
{
    raiseReachesHandlers_data();
}

void tst_ServerProxy::handlerMayRegisterAndPurgeDuringRaise()
{
    QFETCH(int, where);

    std::atomic<int> inner {0};
    // Declared before subscriber, whose closure holds references to them, so they outlive it.
    std::unique_ptr<Subscriber> late;
    std::unique_ptr<Subscriber> doomed = std::make_unique<Subscriber>([](auto) {});
    Subscriber subscriber([&](std::shared_ptr<AccessDisconnected>) {
        // Registering and purging take the registry's lock: raise must not hold it.
        if (!late)
            late = std::make_unique<Subscriber>([&](auto) { ++inner; });
        doomed.reset();
    });

    ClientSim::raiseAccessDisconnected(ClientSim::RaiseThread(where));
    QVERIFY(late);
    QVERIFY(!doomed);
    QCOMPARE(inner.load(), 0); // registered during the raise: not part of it
    // There were two entries before the raise, doomed and subscriber; doomed left and late joined,
    // so there are two again.
    QCOMPARE(ClientSim::registryCount<AccessDisconnected>(), 2);

    ClientSim::raiseAccessDisconnected(ClientSim::RaiseThread(where));
    QCOMPARE(inner.load(), 1);
}

void tst_ServerProxy::endingOneListenerLeavesTheOthers()
{
    int first = 0;
    int second = 0;
    auto a = std::make_unique<Subscriber>([&](auto) { ++first; });
    Subscriber b([&](auto) { ++second; });
    // A reference, so the second size check sees the registry as it is after the purge.
    const auto& entries = Callbackers::s_callbackers()[typeid(AccessDisconnected).name()];
    QCOMPARE(int(entries.size()), 2);

    a.reset(); // the listener's end purges its entry
    QCOMPARE(int(entries.size()), 1);
    ClientSim::raiseAccessDisconnected(ClientSim::CallerThread);
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
}

void tst_ServerProxy::expiredTokenDeliversNothing()
{
    int calls = 0;
    Subscriber subscriber([&](auto) { ++calls; });
    // Drops the last owner of the token: the listener must not keep it alive itself.
    subscriber.token.reset();
    ClientSim::raiseAccessDisconnected(ClientSim::CallerThread);
    QCOMPARE(calls, 0);
    QCOMPARE(ClientSim::registryCount<AccessDisconnected>(),
             1); // the listener still holds its handler
}

void tst_ServerProxy::emptyConverterUpcasts()
{
    auto handler = std::make_shared<Callbackers::CallbackerWrapper<AccessDisconnected>::Handler>();
    // With an empty converter the wrapper falls back to a plain upcast, so the pointer must equal
    // the static_cast. The wrapper does not own the handler: it expires once the test lets go of
    // its reference.
    const Callbackers::CallbackerWrapper<AccessDisconnected> wrapper(handler, {});
    const auto event = std::make_shared<AccessDisconnected>();
    QCOMPARE(wrapper.convert(event).get(), static_cast<ListenAble*>(event.get()));
    QVERIFY(!wrapper.expired());
    handler.reset();
    QVERIFY(wrapper.expired());
}

void tst_ServerProxy::logStreamJoinsPiecesAtItsLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("messageType");

    QTest::newRow("info") << int(LogStream::LogInfo) << int(QtInfoMsg);
    QTest::newRow("warning") << int(LogStream::LogWarning) << int(QtWarningMsg);
    QTest::newRow("error") << int(LogStream::LogError) << int(QtCriticalMsg);
}

void tst_ServerProxy::logStreamJoinsPiecesAtItsLevel()
{
    QFETCH(int, level);
    QFETCH(int, messageType);

    const char* typeName = typeid(AccessDisconnected).name();
    const QString expected
        = QStringLiteral("[Proxy] message type: %1 7").arg(QLatin1String(typeName));
    // Set up before the stream exists, as a message is matched when it arrives. Its type has to
    // match too, and the test fails if it never comes.
    QTest::ignoreMessage(QtMsgType(messageType), expected.toUtf8().constData());
    {
        // The pieces are joined with single spaces, and the block ends the stream before the log
        // is read.
        LogStream stream(LogStream::LogLevel(level), __FILE__, __LINE__, "tst_ServerProxy::log");
        stream << "[Proxy]"
               << "message type:" << typeName << 7;
    }
    QCOMPARE(ClientSim::proxyLog(), QStringList {expected});
}

QTEST_GUILESS_MAIN(tst_ServerProxy)
#include "tst_serverproxy.moc"
