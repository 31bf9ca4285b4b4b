#include "teacherbarfixture.h"

#include "comboboxinroom.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <functional>

using SetUp = std::function<void()>;
using Action = std::function<void(const TeacherBarFixture&)>;
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QVector<Action>)

namespace {

// User ids of the two students that init() adds; kLeader's member also gets the leader flag.
constexpr quint64 kAnn = 10;
constexpr quint64 kLeader = 11;

// The carousel as the engine holds it.
struct Carousel
{
    // Rows fill this struct by position, so the order of the members matters: {true} means playing
    // with the other three at their defaults, {true, true, true, 45} sets all four.
    bool playing = false;
    bool cameraOnly = false;
    bool sequence = false;
    // The syncs expected in userChange_data() end in this 30 wherever a row leaves the interval
    // alone.
    int seconds = 30;
};

// Returns the set-up instead of running it: a data function runs before init(), whose reset would
// come after a state set there. The test body calls it later, and the captured copy of c lives as
// long as the row.
SetUp engineHolds(Carousel c)
{
    return [c] {
        ClientSim::setCarousel(c.playing, c.cameraOnly, c.sequence, c.seconds);
    };
}

// Another client changes the carousel.
void changeElsewhere(Carousel c)
{
    // The state is set before the change is announced, so that whoever reacts to the signal reads
    // the new values. The flush comes last, so that callers can compare right after this returns.
    ClientSim::setCarousel(c.playing, c.cameraOnly, c.sequence, c.seconds);
    ClientSim::emitTurnPlayChanged();
    ClientSim::flush();
}

// This lookup and the three below search by object name on every call. A pointer kept across rows
// would outlive the bar that cleanup() destroys.
QCheckBox* turnCheckBox(const TeacherBarFixture& f)
{
    return f.child<QCheckBox>(QStringLiteral("turnCheckBox"));
}
ComboBoxInRoom* filterCombo(const TeacherBarFixture& f)
{
    return f.child<ComboBoxInRoom>(QStringLiteral("filterCombo"));
}
ComboBoxInRoom* methodCombo(const TeacherBarFixture& f)
{
    return f.child<ComboBoxInRoom>(QStringLiteral("methodCombo"));
}
QSpinBox* intervalSpin(const TeacherBarFixture& f)
{
    return f.child<QSpinBox>(QStringLiteral("intervalSpin"));
}

// The four controls as "playing,cameraOnly,sequence,seconds".
QString controls(const TeacherBarFixture& f)
{
    // The two combo boxes count differently: index 1 of the filter means camera only, but index 0
    // of the method means sequence. A checked box, filter 1, method 0 and 45 seconds give
    // "true,true,true,45". The text has the same order as the arguments of syncTurnPlayState, so
    // that userChange() can compare the two directly.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(loggedValue(turnCheckBox(f)->isChecked()),
             loggedValue(filterCombo(f)->currentIndex() == 1),
             loggedValue(methodCombo(f)->currentIndex() == 0))
        .arg(intervalSpin(f)->value());
}

// Returns the syncs in the log as texts. Comparing the whole list also catches a sync sent twice
// or one that should not have been sent.
QStringList syncsSent()
{
    QStringList syncs;
    for (const LoggedCommand& command :
         ClientSim::commandsNamed(QStringLiteral("TurnPlayInfo::syncTurnPlayState")))
        syncs << loggedText(command);
    return syncs;
}

// The bar's info lines, each with the function that logged it.
struct LogLine
{
    QString function;
    QString text;
};
// Global because a Qt message handler is a plain function pointer and cannot capture a test
// object.
QVector<LogLine> g_logLines;

void keepInfoLines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Other message types are dropped while this handler is installed. A build without log context
    // passes a null function, which becomes an empty string here and then fails the function check
    // in logLinesNameTheirPlace().
    if (type == QtInfoMsg)
        g_logLines.append({QString::fromLatin1(context.function), text});
}

} // namespace

class tst_RosterTeacherWidgetCarousel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglishTexts(m_translator); }
    void init();
    void cleanup();

    void userChange_data();
    void userChange();
    void engineToControls_data();
    void engineToControls();
    void boundedIntervalIsNotWrittenBack_data();
    void boundedIntervalIsNotWrittenBack();
    void unavailableCarouselSwitchesOff_data();
    void unavailableCarouselSwitchesOff();
    void regionAShowsAgainWhilePlaying();
    void quickChangesStand_data();
    void quickChangesStand();
    void logLinesNameTheirPlace_data();
    void logLinesNameTheirPlace();

private:
    // A member, because Qt does not take ownership of an installed translator and it has to
    // outlive the tests that read translated texts.
    QTranslator m_translator;
    TeacherBarFixture m_fixture;
};

void tst_RosterTeacherWidgetCarousel::init()
{
    // The reset comes first, as it would otherwise undo the members added below. The bar is not
    // built here, so a test can still change the client's state before build().
    ClientSim::reset();
    TeacherBarFixture::addStaff();
    ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")));
    MemberSpec leader = MemberSpec::student(kLeader, QStringLiteral("Lee"));
    // Set before addMember(), so that she joins as a leader already.
    leader.leader = true;
    ClientSim::addMember(leader);
}

void tst_RosterTeacherWidgetCarousel::cleanup()
{
    // Runs after a failed comparison too, since a failing QCOMPARE merely returns from the test
    // function. The next row therefore starts without a bar.
    m_fixture.destroy();
}

void tst_RosterTeacherWidgetCarousel::userChange_data()
{
    // The engine column runs before the bar is built, the action after it. The last column is the
    // operation_type of the one event expected.
    QTest::addColumn<SetUp>("engine");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("syncs");
    QTest::addColumn<QString>("operation"); // "-": no event

    const SetUp off = engineHolds({});
    const SetUp on = engineHolds({true});
    const QString sync = QStringLiteral("TurnPlayInfo::syncTurnPlayState(%1)");
    // Switching on is reported as 开启, switching off as 关闭, and a change of another setting while
    // the carousel plays as 其他.
    QTest::newRow("switched on") << off
                                 << Action([](auto& f) { turnCheckBox(f)->setChecked(true); })
                                 << QStringList {sync.arg("true,false,false,30")} << "开启";
    QTest::newRow("switched off") << on
                                  << Action([](auto& f) { turnCheckBox(f)->setChecked(false); })
                                  << QStringList {sync.arg("false,false,false,30")} << "关闭";
    QTest::newRow("participants while on")
        << on << Action([](auto& f) { filterCombo(f)->setCurrentIndex(1); })
        << QStringList {sync.arg("true,true,false,30")} << "其他";
    QTest::newRow("order while on")
        << on << Action([](auto& f) { methodCombo(f)->setCurrentIndex(0); })
        << QStringList {sync.arg("true,false,true,30")} << "其他";
    QTest::newRow("interval while on")
        << on << Action([](auto& f) { intervalSpin(f)->setValue(45); })
        << QStringList {sync.arg("true,false,false,45")} << "其他";
    // A change while off still sends the full state, with playing false, but it is no use of the
    // carousel and so leaves no event.
    QTest::newRow("settings while off: sent, not reported")
        << off << Action([](auto& f) { filterCombo(f)->setCurrentIndex(1); })
        << QStringList {sync.arg("false,true,false,30")} << "-";
    // The engine's region A is away, so the controls did not follow a
    // change made elsewhere; setting a control to what the engine already
    // holds sends nothing.
    const std::pair<const char*, Action> alreadyHeld[] = {
        {"switch",
         [](auto& f) {
             turnCheckBox(f)->setChecked(true);
         }},
        {"participants",
         [](auto& f) {
             filterCombo(f)->setCurrentIndex(1);
         }},
        {"order",
         [](auto& f) {
             methodCombo(f)->setCurrentIndex(0);
         }},
        {"interval",
         [](auto& f) {
             intervalSpin(f)->setValue(45);
         }},
    };
    // Each setter picks the value that the engine gets below, {true, true, true, 45}, so the
    // control changes although the engine's state would not.
    for (const auto& [control, set] : alreadyHeld) {
        // The capture is written set = set because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        QTest::addRow("what the engine already holds: %s", control)
            << off << Action([set = set](auto& f) {
                   // Region A goes away before the change, or the controls would follow it and the
                   // setter would find nothing to change.
                   ClientSim::setRegionAVisible(false);
                   changeElsewhere({true, true, true, 45});
                   ClientSim::clearCommands();
                   set(f);
               })
            << QStringList {} << "-";
    }
    // The controls still show off, everyone, random and 30 while the engine holds {true, false,
    // true, 45}. Picking the participants has to send the engine's state with that one change,
    // "true,true,true,45". Sending the stale controls would give "false,true,false,30" and switch
    // off a carousel that somebody else started.
    QTest::newRow("stale controls are synced before they are sent") << off << Action([](auto& f) {
        ClientSim::setRegionAVisible(false);
        changeElsewhere({true, false, true, 45});
        ClientSim::clearCommands();
        filterCombo(f)->setCurrentIndex(1);
    }) << QStringList {sync.arg("true,true,true,45")} << "其他";
}

void tst_RosterTeacherWidgetCarousel::userChange()
{
    QFETCH(SetUp, engine);
    QFETCH(Action, action);
    QFETCH(QStringList, syncs);
    QFETCH(QString, operation);
    // The bar has to find this state when it is built; whatever building it sends is then cleared
    // from the log.
    engine();
    m_fixture.build();
    ClientSim::clearCommands();

    action(m_fixture);
    QCOMPARE(syncsSent(), syncs);
    const QVector<QVariantMap> events = trackedEvents(QStringLiteral("CarouselToUse"));
    QCOMPARE(events.size(), operation == QLatin1String("-") ? 0 : 1);
    // Rows without an event end here; the checks below need the first event and the first sync.
    if (events.isEmpty())
        return;
    const QVariantMap params = events.first();
    QCOMPARE(params.value(QStringLiteral("operation_type")).toString(), operation);
    // The event describes what was sent: the controls' values.
    QCOMPARE(QStringLiteral("TurnPlayInfo::syncTurnPlayState(%1)").arg(controls(m_fixture)),
             syncs.first());
    QCOMPARE(params.value(QStringLiteral("carousel_range")).toString(),
             filterCombo(m_fixture)->currentIndex() == 1 ? QStringLiteral("非禁用")
                                                         : QStringLiteral("全部"));
    QCOMPARE(params.value(QStringLiteral("carousel_mode")).toString(),
             methodCombo(m_fixture)->currentIndex() == 0 ? QStringLiteral("顺序")
                                                         : QStringLiteral("随机"));
    QCOMPARE(params.value(QStringLiteral("carousel_time")),
             QVariant(intervalSpin(m_fixture)->value()));
    QCOMPARE(params.value(QStringLiteral("group_id")), QVariant(0));
    QVERIFY(params.contains(QStringLiteral("class_id"))); // the client's common keys
}

void tst_RosterTeacherWidgetCarousel::engineToControls_data()
{
    QTest::addColumn<quint64>("localUser");
    QTest::addColumn<bool>("engineRegionA");
    QTest::addColumn<bool>("follows");

    // Those who can operate the carousel follow the engine; a plain student's controls stay as
    // they were built.
    QTest::newRow("the teacher follows") << TeacherBarFixture::kTeacher << true << true;
    QTest::newRow("an assistant follows") << TeacherBarFixture::kAssistant << true << true;
    QTest::newRow("a group leader follows") << kLeader << true << true;
    QTest::newRow("a student does not") << kAnn << true << false;
    QTest::newRow("nobody while the engine hides region A")
        << TeacherBarFixture::kTeacher << false << false;
}

void tst_RosterTeacherWidgetCarousel::engineToControls()
{
    QFETCH(quint64, localUser);
    QFETCH(bool, engineRegionA);
    QFETCH(bool, follows);
    ClientSim::setLocalUser(localUser);
    ClientSim::setRegionAVisible(engineRegionA);
    m_fixture.build();
    m_fixture.classroom()->bindToEngine(false);
    // Read from the built bar rather than assumed, so that a row that does not follow proves
    // "unchanged" whatever the starting values are.
    const QString before = controls(m_fixture);
    ClientSim::clearCommands();

    changeElsewhere({true, true, true, 45});
    QCOMPARE(controls(m_fixture), follows ? QStringLiteral("true,true,true,45") : before);
    // Copying the engine's state sends nothing back.
    QCOMPARE(syncsSent(), QStringList());
    QVERIFY(trackedEvents(QStringLiteral("CarouselToUse")).isEmpty());
}

void tst_RosterTeacherWidgetCarousel::boundedIntervalIsNotWrittenBack_data()
{
    QTest::addColumn<int>("engineSeconds");
    QTest::addColumn<int>("shown");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("sync"); // empty: nothing sent
    QTest::addColumn<QString>("operation"); // "-": no event

    // Pairs of the engine's seconds and what the spin box can show of them: 5 lies below its range
    // and shows as 10, 120 lies above it and shows as 99.
    const std::pair<int, int> bounded[] = {{5, 10}, {120, 99}};
    const QString sync = QStringLiteral("TurnPlayInfo::syncTurnPlayState(%1,%2)");
    for (const auto& [engine, shown] : bounded) {
        // A plain copy, because the lambda below cannot capture the structured binding itself.
        const int seconds = engine;
        // Goes to 30 and back, so that the spin box really changes. With 5 it moves from 10 to 30
        // and to 10 again, and this last move must not pass for a user's choice of 10.
        QTest::addRow("%d s: copying the engine again sends nothing", engine)
            << engine << shown << Action([seconds](auto&) {
                   changeElsewhere({true, false, false, 30});
                   ClientSim::clearCommands();
                   changeElsewhere({true, false, false, seconds});
               })
            << QString() << "-";
        // With 5 the expected text is "syncTurnPlayState(true,true,false,5)": the engine's own 5
        // goes out, not the 10 on show.
        QTest::addRow("%d s: participants keep the engine's interval", engine)
            << engine << shown << Action([](auto& f) { filterCombo(f)->setCurrentIndex(1); })
            << sync.arg("true,true,false").arg(engine) << "其他";
        QTest::addRow("%d s: order keeps the engine's interval", engine)
            << engine << shown << Action([](auto& f) { methodCombo(f)->setCurrentIndex(0); })
            << sync.arg("true,false,true").arg(engine) << "其他";
        QTest::addRow("%d s: switching off keeps the engine's interval", engine)
            << engine << shown << Action([](auto& f) { turnCheckBox(f)->setChecked(false); })
            << sync.arg("false,false,false").arg(engine) << "关闭";
        QTest::addRow("%d s: region A hiding keeps the engine's interval", engine)
            << engine << shown << Action([](auto& f) {
                   f.classroom()->bindToEngine(false);
                   f.classroom()->setRegionAShown(false);
               })
            << sync.arg("false,false,false").arg(engine) << "关闭";
        // One step inwards from the bound, 10 to 11 or 99 to 98. The value has to differ from the
        // one shown, since a spin box signals no change when it is set to what it holds.
        const int stepped = shown == 10 ? 11 : 98;
        QTest::addRow("%d s: an interval the user picks replaces it", engine)
            << engine << shown
            << Action([stepped](auto& f) { intervalSpin(f)->setValue(stepped); })
            << sync.arg("true,false,false").arg(stepped) << "其他";
    }
}

// An interval outside what the spin box holds shows bounded, and goes back
// to the engine only when the user chose another interval.
void tst_RosterTeacherWidgetCarousel::boundedIntervalIsNotWrittenBack()
{
    QFETCH(int, engineSeconds);
    QFETCH(int, shown);
    QFETCH(Action, action);
    QFETCH(QString, sync);
    QFETCH(QString, operation);
    ClientSim::setCarousel(true, false, false, engineSeconds);
    m_fixture.build();
    // Confirms the bounding itself first; the rows below mean nothing if the box shows another
    // value.
    QCOMPARE(intervalSpin(m_fixture)->value(), shown);
    ClientSim::clearCommands();

    action(m_fixture);
    // An empty text stands for no command at all, not for an empty command.
    QCOMPARE(syncsSent(), sync.isEmpty() ? QStringList() : QStringList {sync});
    const QVector<QVariantMap> events = trackedEvents(QStringLiteral("CarouselToUse"));
    QCOMPARE(events.size(), operation == QLatin1String("-") ? 0 : 1);
    if (events.isEmpty())
        return;
    QCOMPARE(events.first().value(QStringLiteral("operation_type")).toString(), operation);
    // The event reports the interval that was sent.
    QCOMPARE(events.first().value(QStringLiteral("carousel_time")).toString() + QLatin1Char(')'),
             sync.section(QLatin1Char(','), -1));
}

void tst_RosterTeacherWidgetCarousel::unavailableCarouselSwitchesOff_data()
{
    QTest::addColumn<quint64>("localUser");
    QTest::addColumn<Action>("makeUnavailable");
    QTest::addColumn<QStringList>("syncs");

    const Action hideRegionA = [](auto& f) {
        f.classroom()->setRegionAShown(false);
    };
    // Region A stays shown in this case, so the stage limit alone has to make the panel go.
    const Action noStage = [](auto& f) {
        ClientSim::setStageLimit(0);
        emit f.classroom()->regionAStateChanged(true); // asks the rule again
    };
    const QStringList off {QStringLiteral("TurnPlayInfo::syncTurnPlayState(false,false,false,30)")};
    QTest::newRow("region A hides: the operator switches it off")
        << TeacherBarFixture::kTeacher << hideRegionA << off;
    QTest::newRow("no student may go up: the operator switches it off")
        << TeacherBarFixture::kTeacher << noStage << off;
    // The student's own box is switched off too, but nothing is sent: hiding a region on one
    // student's screen must not stop the carousel for the class.
    QTest::newRow("region A hides for a student: the class carousel goes on")
        << kAnn << hideRegionA << QStringList {};
}

void tst_RosterTeacherWidgetCarousel::unavailableCarouselSwitchesOff()
{
    QFETCH(quint64, localUser);
    QFETCH(Action, makeUnavailable);
    QFETCH(QStringList, syncs);
    ClientSim::setLocalUser(localUser);
    ClientSim::setCarousel(true, false, false, 30);
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    auto* panel = m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"));
    // Without this check the later "not checked" would also pass for a box that was never on.
    QVERIFY(turnCheckBox(m_fixture)->isChecked());
    ClientSim::clearCommands();

    makeUnavailable(m_fixture);
    // isVisibleTo() asks whether the panel would show if the bar did, so the answer does not
    // depend on the window's own state.
    QVERIFY(!panel->isVisibleTo(m_fixture.bar()));
    QVERIFY(!turnCheckBox(m_fixture)->isChecked());
    QCOMPARE(syncsSent(), syncs);
    const QVector<QVariantMap> events = trackedEvents(QStringLiteral("CarouselToUse"));
    // One event per sync: one for the operator, none for the student.
    QCOMPARE(events.size(), syncs.size());
    if (!events.isEmpty())
        QCOMPARE(events.first().value(QStringLiteral("operation_type")).toString(),
                 QStringLiteral("关闭"));
}

// Showing region A again has to copy the engine's state into the controls without taking the copy
// for a user's action.
void tst_RosterTeacherWidgetCarousel::regionAShowsAgainWhilePlaying()
{
    m_fixture.build();
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setRegionAShown(false);
    // Switched on elsewhere while the engine keeps its region A away.
    ClientSim::setRegionAVisible(false);
    changeElsewhere({true, false, false, 30});
    // The change has not reached the box yet, so the check after the region shows again proves
    // that showing it did the copying.
    QVERIFY(!turnCheckBox(m_fixture)->isChecked());
    ClientSim::clearCommands();

    m_fixture.classroom()->setRegionAShown(true);
    QVERIFY(turnCheckBox(m_fixture)->isChecked());
    QVERIFY(
        m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"))->isVisibleTo(m_fixture.bar()));
    QCOMPARE(syncsSent(), QStringList());
    QVERIFY(trackedEvents(QStringLiteral("CarouselToUse")).isEmpty());
}

void tst_RosterTeacherWidgetCarousel::quickChangesStand_data()
{
    QTest::addColumn<SetUp>("engine");
    QTest::addColumn<QVector<Action>>("changes");
    QTest::addColumn<QStringList>("syncs");
    QTest::addColumn<QString>("shown"); // the user's last choice, until the engine has it

    const Action on = [](auto& f) { turnCheckBox(f)->setChecked(true); };
    const Action off = [](auto& f) { turnCheckBox(f)->setChecked(false); };
    const Action cameraOnly = [](auto& f) { filterCombo(f)->setCurrentIndex(1); };
    const Action inTurn = [](auto& f) { methodCombo(f)->setCurrentIndex(0); };
    const auto interval = [](int seconds) {
        return Action([seconds](auto& f) { intervalSpin(f)->setValue(seconds); });
    };
    const QString sync = QStringLiteral("TurnPlayInfo::syncTurnPlayState(%1)");
    QTest::newRow("on, then participants: the carousel stays on")
        << engineHolds({}) << QVector<Action> {on, cameraOnly}
        << QStringList {sync.arg("true,false,false,30"), sync.arg("true,true,false,30")}
        << "true,true,false,30";
    QTest::newRow("interval, then order: the user's interval stays")
        << engineHolds({true}) << QVector<Action> {interval(50), inTurn}
        << QStringList {sync.arg("true,false,false,50"), sync.arg("true,false,true,50")}
        << "true,false,true,50";
    QTest::newRow("three quick changes build on each other")
        << engineHolds({}) << QVector<Action> {on, inTurn, interval(45)}
        << QStringList {sync.arg("true,false,false,30"), sync.arg("true,false,true,30"),
                        sync.arg("true,false,true,45")}
        << "true,false,true,45";
    QTest::newRow("on and off again before the engine answers: off is sent")
        << engineHolds({}) << QVector<Action> {on, off}
        << QStringList {sync.arg("true,false,false,30"), sync.arg("false,false,false,30")}
        << "false,false,false,30";
    QTest::newRow("a bounded interval stays the engine's under quick changes")
        << engineHolds({true, false, false, 5}) << QVector<Action> {cameraOnly, inTurn}
        << QStringList {sync.arg("true,true,false,5"), sync.arg("true,true,true,5")}
        << "true,true,true,10";
}

// The engine answers each change some time later; a change made meanwhile
// builds on the user's earlier ones, and the answers to the earlier ones do
// not undo it on screen.
void tst_RosterTeacherWidgetCarousel::quickChangesStand()
{
    QFETCH(SetUp, engine);
    QFETCH(QVector<Action>, changes);
    QFETCH(QStringList, syncs);
    QFETCH(QString, shown);
    engine();
    ClientSim::setLatency(60);
    m_fixture.build();
    ClientSim::flush();
    ClientSim::clearCommands();

    for (const Action& change : changes)
        change(m_fixture);
    QCOMPARE(syncsSent(), syncs);
    QCOMPARE(ClientSim::pendingAnswers(), syncs.size());
    QCOMPARE(controls(m_fixture), shown);

    // Answer by answer, the controls keep the user's last choice, which the
    // engine holds in the end.
    while (ClientSim::deliverNext())
        QCOMPARE(controls(m_fixture), shown);
    QCOMPARE(syncsSent(), syncs);
    const SimCarousel& held = SimState::get().carousel;
    QCOMPARE(ClientSim::last(QStringLiteral("TurnPlayInfo::syncTurnPlayState")).arguments,
             QVariantList({held.playing, held.cameraOnly, held.sequence, held.seconds}));

    // Answered, the controls follow the engine again.
    changeElsewhere({false, false, false, 60});
    QCOMPARE(controls(m_fixture), QStringLiteral("false,false,false,60"));
    QCOMPARE(syncsSent(), syncs);
}

void tst_RosterTeacherWidgetCarousel::logLinesNameTheirPlace_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("function");

    // This row and the next take the same step and look for two different lines, one with the new
    // 45 and one where playInterval is still 30. The two blanks before the number belong to the
    // compared text.
    QTest::newRow("interval stepped") << Action([](auto& f) { intervalSpin(f)->setValue(45); })
                                      << "*** RosterTeacherWidget turn value changed i=  45"
                                      << "onTurnIntervalChanged";
    QTest::newRow("interval sent")
        << Action([](auto& f) { intervalSpin(f)->setValue(45); })
        << "*** RosterTeacherWidget turn value changed playInterval =  30"
        << "onTurnIntervalChanged";
    // Setting the same teacher again makes the bar fit the name anew. The text stops before the
    // width, which depends on the fonts.
    QTest::newRow("name fitted") << Action([](auto& f) { f.bar()->setTeacher(f.bar()->teacher()); })
                                 << "**RosterTeacherWidget namelabelWidth="
                                 << "showTeachername";
}

// Info lines carry where they come from, whatever the build.
void tst_RosterTeacherWidgetCarousel::logLinesNameTheirPlace()
{
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, function);
    m_fixture.build(true);
    g_logLines.clear();
    // The handler is swapped for the action alone and put back before the first check: a failing
    // QVERIFY2 returns at once and would leave it installed for the following tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepInfoLines);
    action(m_fixture);
    qInstallMessageHandler(previous);

    const auto line = std::find_if(g_logLines.cbegin(), g_logLines.cend(),
                                   [&](const LogLine& l) { return l.text.startsWith(text); });
    // Has to come before the next check, which reads through the iterator.
    QVERIFY2(line != g_logLines.cend(), qPrintable(text));
    // Looks for a part of the text, because the context holds the whole signature with return type
    // and parameters.
    QVERIFY2(line->function.contains(QStringLiteral("RosterTeacherWidget::") + function),
             qPrintable(line->function));
}

// Supplies main() with an application object. The moc file is included below because a class with
// Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(tst_RosterTeacherWidgetCarousel)
#include "tst_rosterteacherwidget_carousel.moc"
