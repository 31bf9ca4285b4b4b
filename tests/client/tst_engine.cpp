#include "awarddata.h"
#include "awarddatanew.h"
#include "clientsim.h"
#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandhandsup.h"
#include "commandplayerinfo.h"
#include "commandusersettings.h"
#include "downstageearlier.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "simclassroomwindow.h"
#include "stagedata.h"
#include "turnplayinfo.h"
#include "zequsersettings.h"

#include "enginesignalrecorder.h"

#include <QtTest>

#include <functional>
#include <limits>

using Action = std::function<void()>;
using Probe = std::function<QString()>;
// Test data columns are stored through QMetaType, so QFETCH can hand out these function types only
// once they are declared.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Probe)

namespace {

// A switch's payload: one QDataStream bool, a single byte.
QByteArray packed(bool value)
{
    // The count-and-fill constructor keeps a zero byte as data. Built from a C string, the value
    // for false would come out empty.
    return QByteArray(1, value ? '\x01' : '\x00');
}

// Puts a member's state into one string, so a row compares all the flags and both counters
// together and an unexpected change in another flag shows up too. Flags come in the fixed order
// below. A member without any flag gives a string that starts with a space, as in " awards=0
// stages=0". One online client is enough to count as online.
QString member(quint64 uid)
{
    const MemberSpec m = ClientSim::member(uid);
    QStringList on;
    const auto put = [&on](bool set, const char* name) {
        if (set)
            on << QLatin1String(name);
    };
    const bool online = std::any_of(m.clients.cbegin(), m.clients.cend(),
                                    [](const ClientSpec& c) { return c.online; });
    put(online, "online");
    put(m.onStage, "stage");
    put(m.authorized, "auth");
    put(m.muted, "muted");
    put(m.silent, "silent");
    put(m.handUp, "hand");
    return QStringLiteral("%1 awards=%2 stages=%3")
        .arg(on.join(QLatin1Char(',')))
        .arg(m.awardCount)
        .arg(m.stageCount);
}

// Captures only the uid and reads the member when the probe is called, so one probe serves for the
// state before and after the answer.
Probe of(quint64 uid)
{
    return [uid] {
        return member(uid);
    };
}

QVariant id(quint64 uid)
{
    return QVariant::fromValue<qulonglong>(uid);
}

// Asks the model anew at each call, because ClientSim::reset() replaces the model. It cannot be
// used after destroyModel(), when getInstance() is null; nullAccessors() therefore keeps its own
// pointer.
std::shared_ptr<CommandUserSettings> settings()
{
    return Model::getInstance()->getCommandUserSettings();
}

} // namespace

class tst_Engine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void stageLimit_data();
    void stageLimit();
    void answersWaitForTheEventLoop();
    void latencyAndFlush();
    void notAnswering();
    void nullSingletons_data();
    void nullSingletons();
    void nullAccessors();
    void localUserIsUidZero();
    void clientQueries();
    void kickoutBarsReentry_data();
    void kickoutBarsReentry();
    void carouselIsSharedAndEchoFree();
    void carouselChangeSurvivesDeletedListener();
    void raisedHandBringsStudentUp();
    void downStageEarlierOrder();
    void userSettingsPerLocalUser();
    void resetEmptiesTheClass();
    void classAwardTotalBeyondInt();

private:
    // Rebuilt by init() for each test and data row, and handed to the recorder.
    SimClassroomWindow* m_window = nullptr;
};

// Runs before each data row as well as each plain test. The old window is deleted while the model
// it was made with still exists; the reset then replaces that model, and the new window is made
// against the fresh one. On the first run the pointer is null and the delete does nothing.
void tst_Engine::init()
{
    delete m_window;
    ClientSim::reset();
    m_window = new SimClassroomWindow;
    // Teacher 1 (local), assistant 2, students 10-12 online, 13 offline.
    ClientSim::addMember(MemberSpec::teacher(1, "Tess"));
    ClientSim::addMember(MemberSpec::assistant(2, "Ann"));
    ClientSim::addMember(MemberSpec::student(10, "Sam"));
    ClientSim::addMember(MemberSpec::student(11, "Sue"));
    ClientSim::addMember(MemberSpec::student(12, "Sid"));
    ClientSim::addMember(MemberSpec::student(13, "Oli").offline());
    ClientSim::setLocalUser(1);
    // Two places for students: with 10 and 11 up, student 12 finds no room. Several rows and
    // raisedHandBringsStudentUp() depend on this number.
    ClientSim::setStageLimit(2);
}

// Qt Test builds the rows before init() runs for them, so a model or command pointer fetched here
// would be out of date by the time a row is used. The rows therefore hold lambdas that look up the
// objects when roundTrip() calls them.
void tst_Engine::roundTrip_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("command");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("signalsInOrder");

    // roundTrip() calls prepare for each row, and calling an empty std::function throws
    // std::bad_function_call, so rows without set-up pass a lambda that does nothing.
    const Action nothing = [] {
    };
    const QString idle10 = "online awards=0 stages=0";

    // Going up by command raises the stage count from 0 to 1. ClientSim::setOnStage(), used as
    // set-up in later rows, puts a member up and leaves that count at 0.
    QTest::newRow("up: on stage, counted, then its stage count")
        << nothing << Action([] { settings()->upStage(10, true); })
        << "CommandUserSettings::upStage" << QVariantList {id(10), true} << of(10) << idle10
        << "online,stage awards=0 stages=1"
        << QStringList {"stageStateChanged(10,true)", "stageNumChanged(10)"};
    QTest::newRow("up with authorise-by-stage: authorised after the stage signals")
        << Action([] { ClientSim::setAuthorizeByStage(true); })
        << Action([] { settings()->upStage(10, true); }) << "CommandUserSettings::upStage"
        << QVariantList {id(10), true} << of(10) << idle10 << "online,stage,auth awards=0 stages=1"
        << QStringList {"stageStateChanged(10,true)", "stageNumChanged(10)",
                        "authorizeStateChanged(10,true)"};
    // A refusal is silent: the command is in the log with its arguments, but the state stays as it
    // was and no signal reports the failure.
    QTest::newRow("up refused for an offline student")
        << nothing << Action([] { settings()->upStage(13, true); })
        << "CommandUserSettings::upStage" << QVariantList {id(13), true} << of(13)
        << " awards=0 stages=0"
        << " awards=0 stages=0" << QStringList {};
    QTest::newRow("up refused when already up")
        << Action([] { ClientSim::setOnStage(10, true); })
        << Action([] { settings()->upStage(10, true); }) << "CommandUserSettings::upStage"
        << QVariantList {id(10), true} << of(10) << "online,stage awards=0 stages=0"
        << "online,stage awards=0 stages=0" << QStringList {};
    // Coming down emits the stage signal alone. The stage count is not touched, so no
    // stageNumChanged follows, and the authorisation given earlier stays.
    QTest::newRow("down keeps the authorisation")
        << Action([] {
               ClientSim::setOnStage(10, true);
               ClientSim::setAuthorized(10, true);
           })
        << Action([] { settings()->upStage(10, false); }) << "CommandUserSettings::upStage"
        << QVariantList {id(10), false} << of(10) << "online,stage,auth awards=0 stages=0"
        << "online,auth awards=0 stages=0" << QStringList {"stageStateChanged(10,false)"};
    // Teacher 1 is put on stage as well, yet has no signal in the expected list, while assistant 2
    // is brought down like a student. The signals follow the uid order.
    QTest::newRow("all down: every non-teacher, one by one")
        << Action([] {
               ClientSim::setOnStage(1, true);
               ClientSim::setOnStage(2, true);
               ClientSim::setOnStage(11, true);
           })
        << Action([] { settings()->upStageAll(false); }) << "CommandUserSettings::upStageAll"
        << QVariantList {false} << of(11) << "online,stage awards=0 stages=0"
        << "online awards=0 stages=0"
        << QStringList {"stageStateChanged(2,false)", "stageStateChanged(11,false)"};
    // The probe watches student 12, who stays down because 10 and 11 fill the two places, so equal
    // before and after strings are the point here. Assistant 2 and offline student 13 are not
    // brought up either.
    QTest::newRow("all up: online students up to the limit")
        << nothing << Action([] { settings()->upStageAll(true); })
        << "CommandUserSettings::upStageAll" << QVariantList {true} << of(12) << idle10 << idle10
        << QStringList {"stageStateChanged(10,true)", "stageNumChanged(10)",
                        "stageStateChanged(11,true)", "stageNumChanged(11)"};
    QTest::newRow("authorise") << nothing << Action([] { settings()->authorize(10); })
                               << "CommandUserSettings::authorize" << QVariantList {id(10)}
                               << of(10) << idle10 << "online,auth awards=0 stages=0"
                               << QStringList {"authorizeStateChanged(10,true)"};
    QTest::newRow("deauthorise when not authorised: no signal")
        << nothing << Action([] { settings()->deauthorize(10); })
        << "CommandUserSettings::deauthorize" << QVariantList {id(10)} << of(10) << idle10 << idle10
        << QStringList {};
    // Assistant 2 is on stage but gets no signal, and student 10 is off stage, so the probe sees
    // no change. Only 11 is both a student and on stage.
    QTest::newRow("authorise all on stage: students on stage only, then the all signal")
        << Action([] {
               ClientSim::setOnStage(11, true);
               ClientSim::setOnStage(2, true);
           })
        << Action([] { settings()->authorizeAll(true, false); })
        << "CommandUserSettings::authorizeAll" << QVariantList {true, false} << of(10) << idle10
        << idle10 << QStringList {"authorizeStateChanged(11,true)", "authorizeAllStateChanged()"};
    // Being offline does not exempt 13 from losing the authorisation. Only the two members who
    // held it get a signal of their own, and the signal for all comes after them.
    QTest::newRow("deauthorise everyone")
        << Action([] {
               ClientSim::setAuthorized(10, true);
               ClientSim::setAuthorized(13, true);
           })
        << Action([] { settings()->authorizeAll(false, true); })
        << "CommandUserSettings::authorizeAll" << QVariantList {false, true} << of(13)
        << "auth awards=0 stages=0"
        << " awards=0 stages=0"
        << QStringList {"authorizeStateChanged(10,false)", "authorizeStateChanged(13,false)",
                        "authorizeAllStateChanged()"};
    QTest::newRow("mute") << nothing << Action([] { settings()->mute(10); })
                          << "CommandUserSettings::mute" << QVariantList {id(10)} << of(10)
                          << idle10 << "online,muted awards=0 stages=0"
                          << QStringList {"muteStateChanged(10,true)"};
    QTest::newRow("unmute when open: no signal")
        << nothing << Action([] { settings()->unmute(10); }) << "CommandUserSettings::unmute"
        << QVariantList {id(10)} << of(10) << idle10 << idle10 << QStringList {};
    // Student 11 is muted beforehand and gets no second signal; 13 is offline and stays unmuted.
    // Teacher and assistant are left out too, which leaves 10 and 12 before the signal for all.
    QTest::newRow("mute all: online students, then the all signal")
        << Action([] { ClientSim::setMuted(11, true); })
        << Action([] { settings()->muteAll(true); }) << "CommandUserSettings::muteAll"
        << QVariantList {true} << of(13) << " awards=0 stages=0"
        << " awards=0 stages=0"
        << QStringList {"muteStateChanged(10,true)", "muteStateChanged(12,true)",
                        "muteAllStateChanged()"};
    // The operator is passed and logged as 0, but the signal carries 1, the uid of the local user
    // that 0 stands for.
    QTest::newRow("ban chat: the local user is the operator")
        << nothing << Action([] { settings()->silence(10, 0, 0, 0); })
        << "CommandUserSettings::silence" << QVariantList {id(10), id(0), 0u, 0} << of(10) << idle10
        << "online,silent awards=0 stages=0" << QStringList {"silenceStateChanged(10,1,true,0)"};
    QTest::newRow("allow chat") << Action([] { ClientSim::setSilent(10, true); })
                                << Action([] { settings()->undoSilence(10, 0, 0, 0); })
                                << "CommandUserSettings::undoSilence"
                                << QVariantList {id(10), id(0), 0u, 0} << of(10)
                                << "online,silent awards=0 stages=0" << idle10
                                << QStringList {"silenceStateChanged(10,1,false,0)"};
    QTest::newRow("kick out: off stage first, then offline")
        << Action([] { ClientSim::setOnStage(10, true); })
        << Action([] { settings()->kickoutUser(10, 300); }) << "CommandUserSettings::kickoutUser"
        << QVariantList {id(10), 300} << of(10) << "online,stage awards=0 stages=0"
        << " awards=0 stages=0"
        << QStringList {"stageStateChanged(10,false)", "onlineStateChanged(10)"};
    // The command names the restriction and the probe reads the permission, so passing true turns
    // true into false.
    QTest::newRow("restrict assistants")
        << nothing << Action([] { settings()->restrictAssistantPermission(true); })
        << "CommandUserSettings::restrictAssistantPermission" << QVariantList {true}
        << Probe([] { return boolText(settings()->assistantHasPermission()); }) << "true"
        << "false" << QStringList {"assitantPermissionChanged()"};
    QTest::newRow("unrestrict when permitted: no signal")
        << nothing << Action([] { settings()->restrictAssistantPermission(false); })
        << "CommandUserSettings::restrictAssistantPermission" << QVariantList {false}
        << Probe([] { return boolText(settings()->assistantHasPermission()); }) << "true"
        << "true" << QStringList {};
    // The recorder writes an award map as uid:total/gain. Student 11 starts with 4, so the first
    // award for 10 brings the class to 4 + 1 = 5 with a gain of 1, shown as 0:5/1.
    QTest::newRow("award: count, class total under key 0")
        << Action([] { ClientSim::setAwardCount(11, 4); })
        << Action([] { AwardData::getInstance()->award(10); }) << "AwardData::award"
        << QVariantList {id(10)} << of(10) << idle10 << "online awards=1 stages=0"
        << QStringList {"AwardData::awardChanged(0:5/1 10:1/1)"};
    // The whole set is logged as one argument that is itself a list, hence the explicit QVariant
    // around the inner list. Two students with one award each give the class entry 0:2/2, and a
    // single signal covers them all.
    QTest::newRow("award a set") << nothing << Action([] {
        AwardData::getInstance()->award(std::set<quint64> {10, 11});
    }) << "AwardData::award" << QVariantList {QVariant(QVariantList {id(10), id(11)})}
                                 << of(11) << idle10 << "online awards=1 stages=0"
                                 << QStringList {"AwardData::awardChanged(0:2/2 10:1/1 11:1/1)"};
    // The log still gets an entry whose one argument is an empty list. No awardChanged follows,
    // not even one with the class total.
    QTest::newRow("award an empty set: logged, not answered")
        << nothing << Action([] { AwardData::getInstance()->award(std::set<quint64> {}); })
        << "AwardData::award" << QVariantList {QVariant(QVariantList {})} << of(10) << idle10
        << idle10 << QStringList {};
    // The count stays at 0 instead of going to -1, and the gain is reported as 0 too. Unlike a
    // refused stage command, this one still gets its signal.
    QTest::newRow("punish at zero saturates")
        << nothing << Action([] { AwardDataNew::getInstance()->punish(10, 0); })
        << "AwardDataNew::punish" << QVariantList {id(10), id(0)} << of(10) << idle10 << idle10
        << QStringList {"AwardDataNew::awardChanged(0:0/0 10:0/0,true)"};
    // AwardData exists as well and shares the counts, but its own awardChanged must not appear in
    // the list.
    QTest::newRow("new award: only the receiving object answers")
        << nothing << Action([] { AwardDataNew::getInstance()->award(12, 0); })
        << "AwardDataNew::award" << QVariantList {id(12), id(0)} << of(12) << idle10
        << "online awards=1 stages=0"
        << QStringList {"AwardDataNew::awardChanged(0:1/1 12:1/1,true)"};
    // Five values are passed but six are logged. The last tells the handlers apart: 0 for this
    // one, 1 for the handler in the next row, the same number that the recorder puts in square
    // brackets. The hand itself is reported twice, first to the class and then for student 10.
    QTest::newRow("hand up through the hands-up handler")
        << nothing << Action([] {
               Model::getInstance()->getMoleHandlerHandsup()->sendMolePalette(10, 10, packed(true),
                                                                              true, 0);
           })
        << "MoleHandler::sendMolePalette" << QVariantList {id(10), id(10), packed(true), true, 0, 0}
        << of(10) << idle10 << "online,hand awards=0 stages=0"
        << QStringList {"moleResponse[0](01)", "personalMoleResponse[0](10,01,true,10)"};
    // Both uids are 0 here, so there is no personalMoleResponse, only the class-wide one. The
    // effect is read back through the command object for user settings, not through the handler.
    QTest::newRow("switch through a class-wide handler")
        << nothing << Action([] {
               Model::getInstance()->getMoleHandlerAuthorizeByStage()->sendMolePalette(
                   0, 0, packed(true), true, 0);
           })
        << "MoleHandler::sendMolePalette" << QVariantList {id(0), id(0), packed(true), true, 0, 1}
        << Probe([] { return boolText(settings()->authorizeByUpStage()); }) << "false"
        << "true" << QStringList {"moleResponse[1](01)"};
    QTest::newRow("stage area: the bound window follows")
        << nothing << Action([] {
               Model::getInstance()->getCommandClassroomState()->setStageAreaVisible(false);
           })
        << "CommandClassroomState::setStageAreaVisible" << QVariantList {false} << Probe([] {
               return boolText(Model::getInstance()->getCommandClassroomState()->regionAVisible());
           })
        << "true"
        << "false" << QStringList {"regionAStateChanged(false)"};
    // The TurnPlayInfo that sends the command is gone before the answer arrives, and the probe
    // creates a new one for each reading. The row passes only if the carousel state is held
    // outside these objects. It starts out as not playing with an interval of 30.
    QTest::newRow("carousel") << nothing << Action([] {
        TurnPlayInfo info;
        info.syncTurnPlayState(true, true, false, 20);
    }) << "TurnPlayInfo::syncTurnPlayState"
                              << QVariantList {true, true, false, 20} << Probe([] {
                                     TurnPlayInfo info;
                                     return boolText(info.isPlaying())
                                         + QString::number(info.playInterval());
                                 })
                              << "false30"
                              << "true20" << QStringList {"TurnPlayInfo::changed()"};
    // The on-top flag of student 10 goes from true to false, and the empty list asserts that
    // nothing announces it.
    QTest::newRow("placement: on-top flags, no signal")
        << Action([] { ClientSim::setOnStage(10, true); })
        << Action([] { Model::getInstance()->placementTileAll(); }) << "Model::placementTileAll"
        << QVariantList {} << Probe([] { return boolText(CommandPlayerInfo(10, 1).isOnTop()); })
        << "true"
        << "false" << QStringList {};
}

void tst_Engine::roundTrip()
{
    QFETCH(Action, prepare);
    QFETCH(Action, command);
    QFETCH(QString, logged);
    QFETCH(QVariantList, arguments);
    QFETCH(Probe, probe);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, signalsInOrder);

    prepare();
    // Attached after prepare(), so whatever the set-up causes stays out of the recorded events.
    EngineSignalRecorder recorder(m_window);
    command();

    // Exactly one entry, which relies on init() having emptied the log and on prepare() not
    // sending the same command.
    QCOMPARE(ClientSim::count(logged), 1);
    QCOMPARE(ClientSim::last(logged).arguments, arguments);
    // The command has returned, but its answer is still queued: neither the state nor the signals
    // may have changed yet.
    QCOMPARE(probe(), before);
    QVERIFY(recorder.events.isEmpty());

    ClientSim::flush();
    QCOMPARE(probe(), after);
    QCOMPARE(recorder.events, signalsInOrder);
    // Also holds for rows that expect no answer, and shows that delivering an answer left no
    // further one in the queue.
    QCOMPARE(ClientSim::pendingAnswers(), 0);
}

// With a limit above 0, stageLimit() first puts student 11 up. At limit 2 one place is then left
// for 10; at limit 1 there is none. The limit holds for students only, so assistant 2 goes up even
// when it is reached.
void tst_Engine::stageLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<bool>("goesUp");

    QTest::newRow("room left: student goes up") << 2 << quint64(10) << true;
    QTest::newRow("limit reached: student stays") << 1 << quint64(10) << false;
    QTest::newRow("limit 0: no student at all") << 0 << quint64(10) << false;
    QTest::newRow("negative limit counts as 0") << -3 << quint64(10) << false;
    QTest::newRow("limit reached: the assistant still goes up") << 1 << quint64(2) << true;
}

void tst_Engine::stageLimit()
{
    QFETCH(int, limit);
    QFETCH(quint64, uid);
    QFETCH(bool, goesUp);

    ClientSim::setStageLimit(limit);
    if (limit > 0)
        ClientSim::setOnStage(11, true); // one student already up
    settings()->upStage(uid, true);
    ClientSim::flush();
    QCOMPARE(settings()->isOnStage(uid), goesUp);
    // The limit is handed back as it was set: -3 reads as -3, although it works like 0 when a
    // student wants to go up.
    QCOMPARE(Model::getInstance()->getCommandClassroomState()->getOnStageUpperLimite(), limit);
}

// Uses no flush(): after init() the latency is 0, and even so the answer must not arrive inside
// the call that sent the command.
void tst_Engine::answersWaitForTheEventLoop()
{
    QSignalSpy spy(settings().get(), &CommandUserSettings::muteStateChanged);
    settings()->mute(10);
    QVERIFY(!settings()->isMuted(10));
    QCOMPARE(ClientSim::pendingAnswers(), 1);
    // QTRY_COMPARE runs the event loop until the count matches or its time limit passes, which is
    // what delivers the answer.
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(settings()->isMuted(10));
    QCOMPARE(spy.at(0).at(0).value<quint64>(), quint64(10));
    QCOMPARE(spy.at(0).at(1).toBool(), true);
}

void tst_Engine::latencyAndFlush()
{
    ClientSim::setLatency(60'000);
    QSignalSpy spy(settings().get(), &CommandUserSettings::muteStateChanged);
    settings()->mute(10);
    settings()->mute(11);
    ClientSim::changeOnline(12, false);
    QCoreApplication::processEvents();
    QCOMPARE(ClientSim::pendingAnswers(), 3);
    QCOMPARE(spy.count(), 0);

    // One answer at a time, oldest first, though none is due yet.
    QVERIFY(ClientSim::deliverNext());
    QCOMPARE(ClientSim::pendingAnswers(), 2);
    QCOMPARE(spy.count(), 1);
    QVERIFY(settings()->isMuted(10));
    QVERIFY(!settings()->isMuted(11));

    ClientSim::flush();
    QCOMPARE(ClientSim::pendingAnswers(), 0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<quint64>(), quint64(10));
    QCOMPARE(spy.at(1).at(0).value<quint64>(), quint64(11));
    QVERIFY(!Model::getInstance()->isOnline(12));
    QVERIFY(!ClientSim::deliverNext());

    ClientSim::setLatency(30);
    settings()->unmute(10);
    QTRY_VERIFY(!settings()->isMuted(10));
}

// With answering off, a command is logged but queues nothing, so the flush finds no answer to
// deliver and student 10 stays down.
void tst_Engine::notAnswering()
{
    ClientSim::setAnswering(false);
    settings()->upStage(10, true);
    QCOMPARE(ClientSim::count("CommandUserSettings::upStage"), 1);
    QCOMPARE(ClientSim::pendingAnswers(), 0);
    ClientSim::flush();
    QVERIFY(!settings()->isOnStage(10));

    // The server still speaks on its own.
    ClientSim::changeName(10, "Samuel");
    ClientSim::flush();
    QCOMPARE(Model::getInstance()->getUserName(10), QString("Samuel"));
}

void tst_Engine::nullSingletons_data()
{
    QTest::addColumn<Action>("destroy");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QStringList>("signalsInOrder");

    // Without StageData the stageNumChanged signal is missing; without either award object both
    // signals still come. The explicit Action matters because a test row accepts only values of
    // exactly the column's type, and a plain function pointer is not one.
    QTest::newRow("no stage data: stage signal only")
        << Action(&ClientSim::destroyStageData)
        << Probe([] { return boolText(StageData::getInstance().isNull()); })
        << QStringList {"stageStateChanged(10,true)"};
    QTest::newRow("no award data") << Action(&ClientSim::destroyAwardData) << Probe([] {
        return boolText(AwardData::getInstance().isNull());
    }) << QStringList {"stageStateChanged(10,true)", "stageNumChanged(10)"};
    QTest::newRow("no new award data") << Action(&ClientSim::destroyAwardDataNew) << Probe([] {
        return boolText(AwardDataNew::getInstance().isNull());
    }) << QStringList {"stageStateChanged(10,true)", "stageNumChanged(10)"};
}

void tst_Engine::nullSingletons()
{
    QFETCH(Action, destroy);
    QFETCH(Probe, probe);
    QFETCH(QStringList, signalsInOrder);

    // The recorder attaches while all the objects exist and one is destroyed afterwards. The
    // others must go on being recorded.
    EngineSignalRecorder recorder(m_window);
    destroy();
    QCOMPARE(probe(), QString("true"));
    settings()->upStage(10, true);
    ClientSim::flush();
    QCOMPARE(recorder.events, signalsInOrder);
    // The student goes up in each case: a missing object costs at most its own signal, not the
    // change of state.
    QVERIFY(settings()->isOnStage(10));
}

void tst_Engine::nullAccessors()
{
    // A QPointer turns null when its object is destroyed, which the check after destroyModel()
    // needs; a plain pointer would be left dangling.
    QPointer<Model> model = Model::getInstance();
    // Holding a shared pointer keeps this command object usable after its accessor returns null
    // and after the model itself is gone.
    const std::shared_ptr<CommandUserSettings> held = model->getCommandUserSettings();
    QCOMPARE(model->getCommandUserSettings(), held); // the same object for the model's life

    using A = ClientSim::Accessor;
    // From here the getters return null while the objects behind them live on, as the answer
    // delivered through held shows below.
    ClientSim::setNullAccessor(A::CommandUserSettings);
    ClientSim::setNullAccessor(A::CommandGroup);
    ClientSim::setNullAccessor(A::CommandEquipmentState);
    ClientSim::setNullAccessor(A::CommandClassroomState);
    ClientSim::setNullAccessor(A::Organization);
    ClientSim::setNullAccessor(A::MoleHandlerHandsup);
    ClientSim::setNullAccessor(A::MoleHandlerAuthorizeByStage);
    ClientSim::setNullAccessor(A::MoleAutoHandupStage);
    QVERIFY(!model->getCommandUserSettings());
    QVERIFY(!model->getCommandGroup());
    QVERIFY(!model->getCommandEquipmentState());
    QVERIFY(!model->getCommandClassroomState());
    QVERIFY(!model->getOrganization());
    QVERIFY(!model->getMoleHandlerHandsup());
    QVERIFY(!model->getMoleHandlerAuthorizeByStage());
    QVERIFY(!model->getMoleAutoHandupStage());

    // A command already held still gets its answer.
    QSignalSpy spy(held.get(), &CommandUserSettings::stageStateChanged);
    held->upStage(10, true);
    ClientSim::flush();
    QCOMPARE(spy.count(), 1);

    ClientSim::destroyModel();
    QVERIFY(model.isNull());
    QVERIFY(Model::getInstance().isNull());
    // The local uid can still be read through the static function when no model is left.
    QCOMPARE(Model::getLocalUserId(), quint64(1));
    // Answers still change the class, with nobody left to tell.
    held->upStage(10, false);
    ClientSim::flush();
    QVERIFY(!ClientSim::member(10).onStage);
}

// Uid 0 stands for the local user, student 10 here, in queries as well as in commands: what is
// sent for 0 can be read back under 10 and the other way round.
void tst_Engine::localUserIsUidZero()
{
    ClientSim::setLocalUser(10);
    Model* model = Model::getInstance();
    QVERIFY(model->isStudent(0));
    QCOMPARE(model->getUserName(0), QString("Sam"));
    settings()->upStage(0, true);
    settings()->authorize(0);
    ClientSim::flush();
    // The log keeps the 0 that was passed instead of the uid it stands for, so a test has to
    // expect the argument as sent.
    QCOMPARE(ClientSim::last("CommandUserSettings::upStage").arguments,
             QVariantList({id(0), true}));
    QVERIFY(settings()->isOnStage(10));
    QVERIFY(settings()->isAuthorized(0));
    QCOMPARE(Model::getLocalUserId(), quint64(10));
}

void tst_Engine::clientQueries()
{
    MemberSpec teacher = MemberSpec::teacher(3, "Two devices");
    // Client 4 is offline with OS flag 6; client 7 is online with type 0x2000000 and OS flag 0.
    // The values differ so that each answer shows which client it came from.
    teacher.clients = {ClientSpec {4, 0, 6, false, true, true},
                       ClientSpec {7, 0x2000000, 0, true, false, true}};
    teacher.micClient = 7;
    teacher.cameraClient = 4;
    ClientSim::addMember(teacher);
    Model* model = Model::getInstance();

    QCOMPARE(model->getAllClientID(3), (std::vector<quint8> {4, 7}));
    // The member-level forms answer for the first online client.
    QCOMPARE(model->getClientType(3), quint32(0x2000000));
    // Comes from client 7, the first one online, although client 4 is listed earlier.
    QCOMPARE(model->getClientOSFlag(3), 0);
    QCOMPARE(model->getClientOSFlag(3, 4), 6);
    QVERIFY(model->isOnline(3));
    QVERIFY(!model->isOnline(3, 4));
    // Client 0 is taken as a client id that this member lacks, not as "whichever client", so the
    // result is false while the member is online.
    QVERIFY(!model->isOnline(3, 0));
    QCOMPARE(model->getCurrentMicDeviceClientID(3), quint8(7));
    const auto equipment = model->getCommandEquipmentState();
    QVERIFY(equipment->equipmentEnabled(CommandEquipmentState::Camera, 3, 4));
    QVERIFY(!equipment->equipmentEnabled(CommandEquipmentState::Camera, 3, 7));
    // Client 9 does not exist, which reads as equipment that is off.
    QVERIFY(!equipment->equipmentEnabled(CommandEquipmentState::Microphone, 3, 9));
    // Members 1 and 3 are both teachers; the answer is 1.
    QCOMPARE(model->getTeacherId(), quint64(1));
    // Member 3 counts through client 7 alone, and 13 is left out as offline.
    QCOMPARE(model->getOnlinePersons(), (std::set<quint64> {1, 2, 3, 10, 11, 12}));
    QVERIFY(model->isTeacherLike(2));
    QVERIFY(!model->isTeacherLike(10));
    // No member has uid 99, and the query answers false for it.
    QVERIFY(!model->isTeacher(99));
}

// The ban is given in seconds and the clock moves in milliseconds. 300 s is 300,000 ms: at 299,000
// the student is still barred, and at exactly 300,000 may return, so the end of the ban is no
// longer part of it. A negative value does not run out, tried here one day later, and 0 bars for
// no time at all.
void tst_Engine::kickoutBarsReentry_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("laterMs");
    QTest::addColumn<bool>("backOnline");

    QTest::newRow("0: back at once") << 0 << qint64(0) << true;
    QTest::newRow("-60: never") << -60 << qint64(86'400'000) << false;
    QTest::newRow("300 s, 299 s later: still barred") << 300 << qint64(299'000) << false;
    QTest::newRow("300 s, 300 s later: back") << 300 << qint64(300'000) << true;
}

void tst_Engine::kickoutBarsReentry()
{
    QFETCH(int, seconds);
    QFETCH(qint64, laterMs);
    QFETCH(bool, backOnline);

    // Fixing the clock before the kick-out means that time passes only through advance(), so a
    // wait of 300 seconds costs no real time and the boundary rows are exact.
    ClientSim::clock().setNow(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    settings()->kickoutUser(10, seconds);
    ClientSim::flush();
    QVERIFY(!Model::getInstance()->isOnline(10));
    ClientSim::clock().advance(laterMs);
    // The attempt to come back: it is made in each row, and a student who is still barred must
    // stay offline after it.
    ClientSim::changeOnline(10, true);
    ClientSim::flush();
    QCOMPARE(Model::getInstance()->isOnline(10), backOnline);
    QCOMPARE(ClientSim::mayReenter(10), backOnline);
}

// The command goes through one object, and both are told of the change and read the same state.
void tst_Engine::carouselIsSharedAndEchoFree()
{
    TurnPlayInfo first;
    TurnPlayInfo second;
    QSignalSpy firstSpy(&first, &TurnPlayInfo::changed);
    QSignalSpy secondSpy(&second, &TurnPlayInfo::changed);
    first.syncTurnPlayState(true, false, true, 15);
    ClientSim::flush();
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 1);
    QVERIFY(second.isPlaying());
    QVERIFY(second.sequencePlay());
    QCOMPARE(second.playInterval(), 15);

    // The same state again is no change, so a controller's echo ends here.
    second.syncTurnPlayState(true, false, true, 15);
    ClientSim::flush();
    // Still 1: the second command has been flushed and caused no new signal.
    QCOMPARE(firstSpy.count(), 1);
}

// A listener may delete another carousel reader when told of a change, as a
// window closing its bar does; the rest are still told, the deleted one never.
void tst_Engine::carouselChangeSurvivesDeletedListener()
{
    TurnPlayInfo first;
    // Created on the heap, because the listener below has to delete it while the change is being
    // announced.
    auto* doomed = new TurnPlayInfo;
    TurnPlayInfo last;
    QSignalSpy lastSpy(&last, &TurnPlayInfo::changed);
    // The pointer is captured by reference, so the check at the end can tell that the deletion
    // really took place. Setting it to null makes a further call delete a null pointer, which does
    // nothing.
    connect(&first, &TurnPlayInfo::changed, this, [&doomed] {
        delete doomed;
        doomed = nullptr;
    });
    first.syncTurnPlayState(true, false, true, 15);
    ClientSim::flush();
    QVERIFY(!doomed);
    QCOMPARE(lastSpy.count(), 1);
}

// With automatic stage calls on, a raised hand takes a student up without an upStage command. For
// each student the hand is reported first, then the stage state, then the stage count. Students 10
// and 11 fill the two places; the hand of 12 is still recorded as up, but no stage signals follow.
void tst_Engine::raisedHandBringsStudentUp()
{
    EngineSignalRecorder recorder(m_window);
    ClientSim::setAutoHandupStage(true);
    ClientSim::changeHand(10, true);
    ClientSim::changeHand(11, true);
    ClientSim::changeHand(12, true); // no room left
    ClientSim::flush();
    QCOMPARE(recorder.events,
             QStringList({"personalMoleResponse[0](10,01,true,10)", "stageStateChanged(10,true)",
                          "stageNumChanged(10)", "personalMoleResponse[0](11,01,true,11)",
                          "stageStateChanged(11,true)", "stageNumChanged(11)",
                          "personalMoleResponse[0](12,01,true,12)"}));
    QVERIFY(CommandHandsup(12).handsIsUp());
    QVERIFY(!settings()->isOnStage(12));
}

// The comparator orders by stage move time, earliest first. Student 13, for whom no time is set,
// leads. 11 and 12 share 1000 and are ordered by uid; without that second criterion the std::set
// would take them for duplicates and drop one. Student 10 comes last with 5000.
void tst_Engine::downStageEarlierOrder()
{
    ClientSim::setStageMoveTime(10, 5000);
    ClientSim::setStageMoveTime(11, 1000);
    ClientSim::setStageMoveTime(12, 1000);
    const std::set<quint64, DownStageEarlier> order {10, 11, 12, 13};
    QCOMPARE(std::vector<quint64>(order.begin(), order.end()),
             (std::vector<quint64> {13, 11, 12, 10}));

    // With no model the move times no longer count and the uid alone decides: 10 now comes before
    // 11 despite its later time.
    ClientSim::destroyModel();
    const std::set<quint64, DownStageEarlier> byUid {12, 10, 11};
    QCOMPARE(std::vector<quint64>(byUid.begin(), byUid.end()), (std::vector<quint64> {10, 11, 12}));
}

void tst_Engine::userSettingsPerLocalUser()
{
    const QString key = "hasShownPrivateChatFirstTip";
    // This local variable hides the settings() helper inside the function.
    ZeqUserSettings* settings = ZeqUserSettings::instance();
    QCOMPARE(settings->getUserSettings(key, false).toBool(), false);
    settings->setUserSettings(key, true);
    QCOMPARE(settings->getUserSettings(key, false).toBool(), true); // at once: local, no round trip
    QCOMPARE(ClientSim::last("ZeqUserSettings::setUserSettings").arguments,
             QVariantList({key, true}));
    // The value belongs to the user who set it. After the switch to user 2 the same key is unset,
    // and the default passed in comes back.
    ClientSim::setLocalUser(2);
    QCOMPARE(settings->getUserSettings(key, false).toBool(), false);
}

// Leaves a queued answer, a long latency and a nulled accessor behind, then checks that one reset
// clears each of them and puts an empty model in place of the old one.
void tst_Engine::resetEmptiesTheClass()
{
    QPointer<Model> before = Model::getInstance();
    ClientSim::setLatency(60'000);
    settings()->mute(10);
    ClientSim::setNullAccessor(ClientSim::Accessor::Organization);
    ClientSim::reset();

    QVERIFY(before.isNull());
    QVERIFY(Model::getInstance());
    QVERIFY(Model::getInstance()->getAllPersons().empty());
    QVERIFY(Model::getInstance()->getOrganization());
    QVERIFY(Model::getInstance()->getOrganization()->configEnabled(ClassroomConfig::ButtonMuteAll,
                                                                   false));
    QCOMPARE(ClientSim::pendingAnswers(), 0);
    QCOMPARE(ClientSim::latency(), 0);
    QVERIFY(ClientSim::commands().isEmpty());
    // The four calls are the ones in the checks on the new model just above, so adding or removing
    // a Model::getInstance() call after the reset changes this number.
    QCOMPARE(ClientSim::queryCount("Model::getInstance"),
             quint64(4)); // counted afresh since the reset
}

// 32,769 members at 65,535 awards each hold more than an int: the class total
// says the most the award map can carry, and nothing wraps.
void tst_Engine::classAwardTotalBeyondInt()
{
    // Drops the members added by init(), so that the class consists of one teacher and the
    // students created below.
    ClientSim::reset();
    ClientSim::setLocalUser(1);
    ClientSim::addMember(MemberSpec::teacher(1, QStringLiteral("T")));
    // The smallest number that goes past the range: 32,768 x 65,535 = 2,147,450,880 still fits an
    // int, while 32,769 x 65,535 = 2,147,516,415 exceeds its maximum of 2,147,483,647.
    constexpr int kStudents = 32769;
    for (quint64 uid = 2; uid < 2 + kStudents; ++uid) {
        MemberSpec student = MemberSpec::student(uid, QStringLiteral("s"));
        // Student 2 starts one lower, so that the award below lifts the count from 65,534 to
        // 65,535.
        student.awardCount = uid == 2 ? 65534 : 65535;
        ClientSim::addMember(student);
    }
    QSignalSpy spy(AwardData::getInstance(), &AwardData::awardChanged);
    AwardData::getInstance()->award(2);
    ClientSim::flush();
    QCOMPARE(spy.count(), 1);
    const auto awards = qvariant_cast<AwardUserMap>(spy.at(0).at(1));
    QCOMPARE(awards.at(2), std::make_pair(65535, 1));
    // Key 0 holds the class total. It stops at the int maximum, while the gain beside it is still
    // the true 1.
    QCOMPARE(awards.at(0), std::make_pair(std::numeric_limits<int>::max(), 1));
}

QTEST_MAIN(tst_Engine)
#include "tst_engine.moc"
