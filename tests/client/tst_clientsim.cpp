/*
 * Exercises the simulated client that stands behind the roster tests. Static ClientSim calls play
 * the server: a change waits until flush() delivers it, then Model answers with the new state and
 * the engine signals go out, where EngineSignalRecorder notes them in order. Other tests cover the
 * raw signal emitters, the query counters, the classroom window, avatars and the plug-in host.
 * init() builds the same small class before every test and every data row, so no test depends on
 * another.
 */
#include "avatarmanager.h"
#include "clientsim.h"
#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "extension.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "simclassroomwindow.h"
#include "simpluginhost.h"

#include "enginesignalrecorder.h"

#include <QtTest>

#include <functional>

using Action = std::function<void()>;
using Probe = std::function<QString()>;
// Data table columns are stored as QVariant, which needs both function types declared as
// metatypes.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Probe)

class tst_ClientSim : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void serverChanges_data();
    void serverChanges();
    void rawEmittersLeaveTheStateAlone_data();
    void rawEmittersLeaveTheStateAlone();
    void queryCounters();
    void classroomWindow();
    void regionAFollowsPastADeletedWindow();
    void handlerInternals();
    void avatarsFollowTheClass();
    void pluginHostRefusals_data();
    void pluginHostRefusals();
    void deletingPooledObjectsOwningOthers();
};

void tst_ClientSim::init()
{
    // The reset comes first, since it would otherwise wipe the members added below. The tests rely
    // on this class: teacher 1 at the client, student 10, and student 11 in group 2.
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(1, "Tess"));
    ClientSim::addMember(MemberSpec::student(10, "Sam"));
    ClientSim::addMember(MemberSpec::student(11, "Sue").inGroup(2));
    ClientSim::setLocalUser(1);
}

// Each row gives a change, a probe that reads one piece of state as text, the text expected after
// delivery, and the exact signals expected.
void tst_ClientSim::serverChanges_data()
{
    QTest::addColumn<Action>("change");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("signalsInOrder");

    // Rows run after a reset: each probe asks the model of its own time.
    const auto model = [] {
        return Model::getInstance();
    };
    QTest::newRow("a member leaves") << Action([] { ClientSim::changeOnline(10, false); })
                                     << Probe([model] { return boolText(model()->isOnline(10)); })
                                     << "false" << QStringList {"onlineStateChanged(10)"};
    // Member 10 is already online, so the probe reads true before and after, and the empty list
    // demands silence.
    QTest::newRow("online again: no change, no signal")
        << Action([] { ClientSim::changeOnline(10, true); })
        << Probe([model] { return boolText(model()->isOnline(10)); }) << "true" << QStringList {};
    QTest::newRow("rename") << Action([] { ClientSim::changeName(10, "Samuel"); })
                            << Probe([model] { return model()->getUserName(10); }) << "Samuel"
                            << QStringList {"userInfoChanged(10)"};
    // The three members from init() and this one make 4.
    QTest::newRow("a new member") << Action([] {
        ClientSim::addNewMember(MemberSpec::student(12, "New"));
    }) << Probe([model] { return QString::number(model()->getAllPersons().size()); })
                                  << "4" << QStringList {"userlistChanged()"};
    QTest::newRow("hand up") << Action([] { ClientSim::changeHand(10, true); })
                             << Probe([] { return boolText(ClientSim::member(10).handUp); })
                             << "true" << QStringList {"personalMoleResponse[0](10,01,true,10)"};
    // The two calls order their numbers differently: changeEquipment() takes the member first,
    // equipmentEnabled() takes it second.
    QTest::newRow("camera lost") << Action([] {
        ClientSim::changeEquipment(10, 0, 1, false);
    }) << Probe([model] {
        return boolText(model()->getCommandEquipmentState()->equipmentEnabled(1, 10, 0));
    }) << "false" << QStringList {"equipmentStateChanged(10)"};
    // Member 11 starts in group 2, so the group that is left is announced before group 3, which is
    // joined.
    QTest::newRow("group change: the old group, then the new")
        << Action([] { ClientSim::changeGroup(11, 3); })
        << Probe([model] { return QString::number(model()->getGroupId(11)); }) << "3"
        << QStringList {"groupMembersChanged(1,2)", "groupMembersChanged(1,3)"};
    // The signal carries no group number, so a listener has to ask the model, as the probe does.
    QTest::newRow("the local user switches group")
        << Action([] { ClientSim::switchLocalGroup(2); })
        << Probe([] { return QString::number(Model::getLocalGroupId()); }) << "2"
        << QStringList {"groupSwitched()"};
    QTest::newRow("discussion starts")
        << Action([] { ClientSim::changeDiscussing(true); })
        << Probe([model] { return QString::number(model()->getCommandGroup()->getCurrentState()); })
        << "2" << QStringList {"discussStateChanged(true)"};
    QTest::newRow("configuration arrives") << Action([] {
        ClientSim::changeConfig(ClassroomConfig::ButtonMuteAll.first, false);
    }) << Probe([model] {
        return boolText(
            model()->getOrganization()->configEnabled(ClassroomConfig::ButtonMuteAll, true));
    }) << "false" << QStringList {"classroomConfigReady()"};
    // This row and the next have no state to watch. Their probes return an empty text, and the
    // signal alone proves the delivery.
    QTest::newRow("classroom entered")
        << Action(&ClientSim::enterClassroom) << Probe([] { return QString(); }) << QString()
        << QStringList {"enterClassroomComplete()"};
    QTest::newRow("reconnected") << Action(&ClientSim::reconnect) << Probe([] { return QString(); })
                                 << QString() << QStringList {"signalBasicReconnected()"};
}

void tst_ClientSim::serverChanges()
{
    QFETCH(Action, change);
    QFETCH(Probe, probe);
    QFETCH(QString, after);
    QFETCH(QStringList, signalsInOrder);

    // Created before the change, so a signal sent too early would be recorded as well and break
    // the comparison at the end.
    EngineSignalRecorder recorder;
    const QString before = probe();
    change();
    QCOMPARE(probe(), before); // the server's message has not arrived yet
    // What the server does must not appear among the commands that the client has sent.
    QVERIFY(ClientSim::commands().isEmpty());
    ClientSim::flush();
    QCOMPARE(probe(), after);
    // The whole list is compared, so a missing, extra or misplaced signal fails the row.
    QCOMPARE(recorder.events, signalsInOrder);
}

void tst_ClientSim::rawEmittersLeaveTheStateAlone_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("beforeFlush");

    // The second number is how many signals have arrived before flush(): none when queued, all
    // three when immediate.
    QTest::newRow("queued") << int(ClientSim::Queued) << 0;
    QTest::newRow("immediate") << int(ClientSim::Immediate) << 3;
}

void tst_ClientSim::rawEmittersLeaveTheStateAlone()
{
    QFETCH(int, delivery);
    QFETCH(int, beforeFlush);
    // The table holds the delivery as a plain int, which needs no metatype of its own.
    const auto d = ClientSim::Delivery(delivery);

    EngineSignalRecorder recorder;
    ClientSim::emitStageStateChanged(10, true, d);
    ClientSim::emitGroupMembersChanged(GroupDismissed, 7, d);
    ClientSim::emitAwardNew({}, {{0, {5, 1}}}, false, d);
    QCOMPARE(recorder.events.size(), beforeFlush);
    // In immediate mode nothing is left to deliver, so the list must still hold three entries and
    // not six.
    ClientSim::flush();
    QCOMPARE(recorder.events,
             QStringList({"stageStateChanged(10,true)", "groupMembersChanged(2,7)",
                          "AwardDataNew::awardChanged(0:5/1,false)"}));
    // The signal said that member 10 went on stage, yet the model does not agree: an emitter sends
    // the signal and changes no state.
    QVERIFY(!Model::getInstance()->getCommandUserSettings()->isOnStage(10));
}

void tst_ClientSim::queryCounters()
{
    ClientSim::resetQueryCounts();
    // This call counts as a query too, which matters for the total below.
    Model* model = Model::getInstance();
    model->getAllPersons();
    model->isOnline(10);
    model->isOnline(10, 0);
    QCOMPARE(ClientSim::queryCount("Model::getAllPersons"), quint64(1));
    QCOMPARE(ClientSim::queryCount("Model::isOnline"), quint64(2)); // both forms
    // One getInstance(), one getAllPersons() and two isOnline() calls.
    QCOMPARE(ClientSim::totalQueryCount(), quint64(4)); // with getInstance
    ClientSim::resetQueryCounts();
    QCOMPARE(ClientSim::totalQueryCount(), quint64(0));
}

void tst_ClientSim::classroomWindow()
{
    SimClassroomWindow bound;
    SimClassroomWindow unbound;
    // An unbound window no longer follows the engine, so it serves as the control for the bound
    // one.
    unbound.bindToEngine(false);
    QSignalSpy boundSpy(&bound, &ClassroomInterface::regionAStateChanged);
    QSignalSpy unboundSpy(&unbound, &ClassroomInterface::regionAStateChanged);

    // No flush() follows: the model and the bound window must show the new state as soon as the
    // call returns.
    ClientSim::setRegionA(false);
    QVERIFY(!Model::getInstance()->getCommandClassroomState()->regionAVisible());
    QVERIFY(!bound.regionAShown());
    QVERIFY(unbound.regionAShown());
    QCOMPARE(boundSpy.count(), 1);
    QCOMPARE(unboundSpy.count(), 0);

    // Local UI: at once, and only on a change.
    QSignalSpy sharing(&bound, &ClassroomInterface::screenshareStateChanged);
    bound.setScreenSharing(true);
    bound.setScreenSharing(true);
    QCOMPARE(sharing.count(), 1);
    QVERIFY(bound.hasAbility(ClassroomInterface::VideoInRegionB));
    QSignalSpy ability(&bound, &ClassroomInterface::abilityChanged);
    bound.setAbility(ClassroomInterface::VideoInRegionB, false);
    QVERIFY(!bound.hasAbility(ClassroomInterface::VideoInRegionB));
    QCOMPARE(ability.count(), 1);

    bound.showTip("Mind the gap");
    QCOMPARE(bound.tips(), QStringList {"Mind the gap"});
    // A tip is kept twice, in the window's own list and in the command log.
    QCOMPARE(ClientSim::last("ClassroomInterface::showTip").arguments,
             QVariantList {"Mind the gap"});
}

// A window that closes another when the stage area changes leaves the rest
// to follow, and the closed one untouched.
void tst_ClientSim::regionAFollowsPastADeletedWindow()
{
    SimClassroomWindow first;
    // Created between the other two windows and on the heap, so that the first window's handler
    // can delete it while the change is still being passed on.
    auto* doomed = new SimClassroomWindow;
    SimClassroomWindow last;
    // Captured by reference so that the handler can clear the pointer. The null pointer then shows
    // that the handler ran, and a further signal would delete nothing.
    connect(&first, &ClassroomInterface::regionAStateChanged, this, [&doomed] {
        delete doomed;
        doomed = nullptr;
    });
    ClientSim::setRegionA(false);
    QVERIFY(!doomed);
    // The last window must still hear of the change although one of the windows has just gone.
    QVERIFY(!last.regionAShown());
}

void tst_ClientSim::handlerInternals()
{
    MoleHandler* handsup = Model::getInstance()->getMoleHandlerHandsup();
    ClientSim::setHandlerKeyState(ClientSim::Handler::Handsup, 10, 3);
    // Compares the whole map, so an entry left over from an earlier test would fail here.
    QCOMPARE(ClientSim::handlerKeyStates(ClientSim::Handler::Handsup),
             (std::map<quint64, quint8> {{10, 3}}));
    ClientSim::setHandlerData(ClientSim::Handler::Handsup, QByteArray(1, '\x01'));
    // Read through the pointer fetched at the start, so setting the data must reach that same
    // handler object.
    QCOMPARE(handsup->getData(), QByteArray(1, '\x01'));
    ClientSim::setAuthorizeByStage(true);
    QVERIFY(Model::getInstance()->getCommandUserSettings()->authorizeByUpStage());
}

void tst_ClientSim::avatarsFollowTheClass()
{
    MemberSpec faceless = MemberSpec::student(12, "Nobody");
    // Cleared before the specification is handed to addMember(). Member 10 keeps the default and
    // therefore has a picture.
    faceless.hasAvatar = false;
    ClientSim::addMember(faceless);
    QVERIFY(!AvatarManager::instance()->getUserAvatar(10).isNull());
    QVERIFY(AvatarManager::instance()->getUserAvatar(12).isNull());
}

void tst_ClientSim::pluginHostRefusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no such file") << QString(ROSTER_BINARY_DIR "/nothing-here.so")
                                  << "not a plug-in";
    // This file exists and is a shared library, so the refusal must come from the lack of a
    // plug-in inside, not from a missing file.
    QTest::newRow("a library that is no plug-in")
        << QString(ROSTER_BINARY_DIR "/lib/libclient_standin.so") << "not a plug-in";
}

void tst_ClientSim::pluginHostRefusals()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);

    QString error;
    QVERIFY(!SimPluginHost::load(path, &error));
    // Only the beginning is compared, which leaves room for details after the reason.
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    // A refused load must leave nothing behind in the object pool.
    QVERIFY(Extension::instance()->allObjects().isEmpty());
}

// A pooled object may own another pooled one: each is deleted once.
void tst_ClientSim::deletingPooledObjectsOwningOthers()
{
    auto* owner = new QObject;
    auto* owned = new QObject(owner);
    QPointer<QObject> watch(owned);
    // The owner goes in first. Deleting it also deletes its child, so a plain loop over the pool
    // would then reach an object that is already gone.
    Extension::instance()->addObject(owner);
    Extension::instance()->addObject(owned);
    SimPluginHost::deletePooledObjects();
    // The child is gone too, and the pool must hold no pointer to either object.
    QVERIFY(!watch);
    QVERIFY(Extension::instance()->allObjects().isEmpty());
}

QTEST_MAIN(tst_ClientSim)
#include "tst_clientsim.moc"
