#include "classroomconfig.h"
#include "molepayload.h"
#include "outclassmessagebox.h"
#include "popupreading.h"
#include "rostercontrolfixture.h"
#include "sentcommands.h"
#include "simstate.h"
#include "simwidgets.h"
#include "trackevents.h"
#include "timeslider.h"
#include "whenmodal.h"
#include "zeqtouch.h"

#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using Roster::Person;
using SetUp = std::function<void()>;
using Act = std::function<void(RosterWidgetNew*)>;
using Probe = std::function<QString(RosterControlFixture&)>;
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Probe)
using PageChange = std::function<void(StageSettingWidget*)>;
Q_DECLARE_METATYPE(PageChange)
Q_DECLARE_METATYPE(QVector<PageChange>)

namespace {

using namespace RosterClassMembers;

const QDateTime s_now = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);

// The tool names of the "NewRosterToUse" events, in order.
QStringList toolNames()
{
    return trackValues(QStringLiteral("NewRosterToUse"), QStringLiteral("tool_name"));
}

// Carousel use is tracked under an event of its own, next to the "NewRosterToUse" event that
// toolNames() reads.
QVector<QVariantMap> carouselEvents()
{
    return trackParams(QStringLiteral("CarouselToUse"));
}

// The stage-settings page's switches top to bottom: hands up to the stage,
// carousel, assistants' restriction. Shown, so that its layout places them.
QList<QToolButton*> switchesOf(QWidget* page)
{
    // A layout gives its children positions once they are shown and the layout request has been
    // handled. Without these three calls the buttons could share one position and the sort below
    // would mean nothing.
    page->window()->show();
    page->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QToolButton*> switches = page->findChildren<QToolButton*>();
    // The order of findChildren() follows the object tree and not the screen. The positions are
    // mapped to the page, because a button's own y counts from its direct parent.
    std::sort(switches.begin(), switches.end(), [page](QToolButton* a, QToolButton* b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    // Callers use the fixed indexes 0 and 2. Stopping here gives a clear message where a changed
    // page would make them click the wrong switch or read past the end.
    if (switches.size() != 3)
        qFatal("The stage-settings page has %d switches", int(switches.size()));
    return switches;
}

QRadioButton* radioWith(const QWidget* page, const char* textId)
{
    for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
        if (radio->text() == qtTrId(textId))
            return radio;
    }
    qFatal("The stage-settings page has no %s", textId);
    return nullptr;
}

// The carousel as the page shows it: "on,cameraOnly,sequence,seconds".
QString pageCarousel(const StageSettingWidget* page)
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("%1,%2,%3,%4")
        .arg(flag(page->isCarouselOn()), flag(page->isCameraOnly()), flag(page->isSequence()))
        .arg(page->carouselInterval());
}

QStringList carouselSyncs()
{
    QStringList syncs;
    for (const QString& command : sentCommands()) {
        if (command.startsWith(QLatin1String("TurnPlayInfo::syncTurnPlayState")))
            syncs << QString(command).replace(QLatin1String(", "), QLatin1String(","));
    }
    return syncs;
}

// The pop-up for Ann, opened as a click on her row opens it.
MoreSettingWidget* popupForAnn(RosterControlFixture& f)
{
    f.view()->show();
    if (!openMemberPopup(f.window(), kAnn))
        qFatal("Ann has no row");
    return f.window().popup();
}

// Her private-chat item and, when greyed, the tip a click on it shows.
QString privateChatOffer(RosterControlFixture& f)
{
    MoreSettingWidget* popup = popupForAnn(f);
    QString offer = popupItemState(popup, MoreSettingPrivateChat);
    if (offer.at(1) == QLatin1Char('d')) {
        popup->findChildren<SettingItemButton*>().at(MoreSettingPrivateChat)->click();
        offer += QLatin1Char(' ') + SimWidgets::shownTips().last().text;
    }
    popup->hide();
    return offer;
}

QString kickoutOffer(RosterControlFixture& f)
{
    MoreSettingWidget* popup = popupForAnn(f);
    const bool offered = popupKickoutSection(popup)->isVisibleTo(popup);
    popup->hide();
    return QLatin1String(offered ? "kick-out" : "no kick-out");
}

// The flags the tables keep, the students' first: up-stage, then awards.
QString stageAndAwardFlags(RosterControlFixture& f)
{
    const auto flag = [](bool on) { return QLatin1String(on ? "on" : "off"); };
    return QStringLiteral("up-stage %1 %2, awards %3 %4")
        .arg(flag(f.window().studentModel()->upStageEnabled()),
             flag(f.window().teacherModel()->upStageEnabled()),
             flag(f.window().studentModel()->awardEnabled()),
             flag(f.window().teacherModel()->awardEnabled()));
}

QString carouselSwitch(RosterControlFixture& f)
{
    return QLatin1String(f.window().stageSetting()->findChild<QToolButton*>(
                             QStringLiteral("carouselSwitch"))->isEnabled()
                             ? "carousel enabled"
                             : "carousel disabled");
}

QString assistantRow(RosterControlFixture& f)
{
    StageSettingWidget* page = f.window().stageSetting();
    return QLatin1String(page->findChild<QWidget*>(QStringLiteral("assistantSection"))
                                 ->isVisibleTo(page)
                             ? "assistants' row"
                             : "no assistants' row");
}

QString handupSwitch(RosterControlFixture& f)
{
    return QLatin1String(f.window().stageSetting()->findChild<QToolButton*>(
                             QStringLiteral("handupSwitch"))->isChecked()
                             ? "hands up to stage on"
                             : "hands up to stage off");
}

} // namespace

class tst_RosterControlCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandAndTracking_data();
    void commandAndTracking();
    void kickoutMaximum_data();
    void kickoutMaximum();
    void carousel_data();
    void carousel();
    void carouselKeepsTheEngineInterval_data();
    void carouselKeepsTheEngineInterval();
    void carouselOffWithRegionA_data();
    void carouselOffWithRegionA();
    void quickCarouselChangesStand_data();
    void quickCarouselChangesStand();
    void toolsShown_data();
    void toolsShown();
    void trackingKeys_data();
    void trackingKeys();
    void switchesFollowTheClass();
    void enableRules_data();
    void enableRules();
    void toolsCloseTheWindow_data();
    void toolsCloseTheWindow();
    void switchesComeBackWhenNothingWasSent();

private:
    // Flushing before clearing matters: calls queued while the view was built may send commands of
    // their own, and these have to be in the log before it is emptied. Otherwise they would turn
    // up among the commands of the tested action.
    RosterWidgetNew* makeView()
    {
        m_fixture.build();
        ClientSim::flush();
        ClientSim::clearCommands();
        return m_fixture.view();
    }

    QTranslator m_translator;
    RosterControlFixture m_fixture;
};

void tst_RosterControlCommands::initTestCase()
{
    // Registers the type at run time, as Qt needs for copying such an argument in a queued signal
    // or recording it in a QSignalSpy. Once per program is enough, hence not in init().
    qRegisterMetaType<MoreSettingType>();
}

void tst_RosterControlCommands::init()
{
    ClientSim::reset();
    RosterControlFixture::addClass();
}

void tst_RosterControlCommands::cleanup()
{
    // The controller and window go first; then the deletions they may have put off are delivered,
    // so no left-over object reacts to the next test's reset.
    m_fixture.destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RosterControlCommands::commandAndTracking_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<Act>("act");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("tools");

    const QString ann = uidText(kAnn);
    const QStringList nothing {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const SetUp asIs([] {});

    QTest::newRow("the teacher: nothing at all")
        << asIs << Act([](RosterWidgetNew* v) { emit v->stageChanged(kTeacher, true); })
        << QStringList() << QStringList();
    QTest::newRow("authorise")
        << asIs << Act([](RosterWidgetNew* v) { emit v->authChanged(kAnn, true); })
        << QStringList {cmd("CommandUserSettings::authorize", {ann})}
        << QStringList {"学生授权"};
    QTest::newRow("deauthorise")
        << asIs << Act([](RosterWidgetNew* v) { emit v->authChanged(kAnn, false); })
        << QStringList {cmd("CommandUserSettings::deauthorize", {ann})}
        << QStringList {"学生授权"};
    QTest::newRow("mute an open microphone")
        << asIs << Act([](RosterWidgetNew* v) { emit v->micChanged(kAnn); })
        << QStringList {cmd("CommandUserSettings::mute", {ann})} << QStringList {"学生静音"};
    QTest::newRow("unmute a muted one")
        << SetUp([] { ClientSim::setMuted(kAnn, true); })
        << Act([](RosterWidgetNew* v) { emit v->micChanged(kAnn); })
        << QStringList {cmd("CommandUserSettings::unmute", {ann})} << QStringList {"学生静音"};
    QTest::newRow("ban chat")
        << asIs << Act([](RosterWidgetNew* v) { emit v->chatChanged(kAnn); })
        << QStringList {cmd("CommandUserSettings::silence", QStringList {ann} + nothing)}
        << QStringList {"学生禁言"};
    QTest::newRow("allow chat")
        << SetUp([] { ClientSim::setSilent(kAnn, true); })
        << Act([](RosterWidgetNew* v) { emit v->chatChanged(kAnn); })
        << QStringList {cmd("CommandUserSettings::undoSilence", QStringList {ann} + nothing)}
        << QStringList {"学生禁言"};
    QTest::newRow("penalise an offline student")
        << asIs << Act([](RosterWidgetNew* v) { emit v->awardChanged(kCyd, false); })
        << QStringList {cmd("AwardData::punish", {uidText(kCyd)})}
        << QStringList {"奖励离线学生"};
    QTest::newRow("restrict the assistants")
        << asIs
        << Act([](RosterWidgetNew* v) { emit v->restrictAssistantPermissionChanged(true); })
        << QStringList {cmd("CommandUserSettings::restrictAssistantPermission", {"true"})}
        << QStringList {"限制助教权限"};
    QTest::newRow("drag onto a hidden stage")
        << SetUp([] { ClientSim::setRegionAVisible(false); })
        << Act([](RosterWidgetNew* v) { emit v->dragPerson(kAnn); })
        << QStringList {cmd("CommandUserSettings::dragToStage", {ann, "false"})} << QStringList();
    QTest::newRow("drag while the stage shows: nothing")
        << asIs << Act([](RosterWidgetNew* v) { emit v->dragPerson(kAnn); }) << QStringList()
        << QStringList();
    QTest::newRow("breakout rooms")
        << asIs << Act([](RosterWidgetNew* v) { emit v->groupTool(); })
        << QStringList {cmd("ClassroomControlCenter::signalDockButtonClick", {"startGroup"})}
        << QStringList {"分组讨论"};
    QTest::newRow("breakout rooms in a two-camera class: a tip")
        << SetUp([] { ClientSim::setHasDoubleCamera(true); })
        << Act([](RosterWidgetNew* v) { emit v->groupTool(); })
        << QStringList {cmd("ClassroomInterface::showTip", {qtTrId("ID_1v1NoSupportedGroup")})}
        << QStringList {"分组讨论"};
    QTest::newRow("random candidate")
        << asIs << Act([](RosterWidgetNew* v) { emit v->randomTool(); })
        << QStringList {cmd("ClassroomControlCenter::signalDockButtonClick",
                            {ClassroomConfig::ButtonLottery})}
        << QStringList {"随机选人"};
    QTest::newRow("a name from the window's own choices")
        << asIs
        << Act([](RosterWidgetNew* v) { emit v->trackSignal(QStringLiteral("按姓名排序")); })
        << QStringList() << QStringList {"按姓名排序"};
}

void tst_RosterControlCommands::commandAndTracking()
{
    QFETCH(SetUp, setUp);
    QFETCH(Act, act);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, tools);

    // The set-up runs before the build so that the view starts with that state, and the action
    // after it, once the log is empty. No flush follows: these commands must be sent during the
    // signal.
    setUp();
    RosterWidgetNew* view = makeView();
    act(view);
    QCOMPARE(sentCommands(), commands);
    QCOMPARE(toolNames(), tools);
}

void tst_RosterControlCommands::kickoutMaximum_data()
{
    QTest::addColumn<qint64>("endFromNowSecs");
    QTest::addColumn<int>("maximum");

    // The maximum is the number of whole minutes left in the class: 1800 s gives 30 and 59 s gives
    // 0. A class that is over gives 0 and not a negative number, and 200 hours, which are 12000
    // minutes, are cut to 6000.
    QTest::newRow("ended five minutes ago") << qint64(-300) << 0;
    QTest::newRow("ends in 59 seconds") << qint64(59) << 0;
    QTest::newRow("ends in 30 minutes") << qint64(1800) << 30;
    QTest::newRow("ends in 200 hours") << qint64(200 * 3600) << 6000;
}

void tst_RosterControlCommands::kickoutMaximum()
{
    QFETCH(qint64, endFromNowSecs);
    QFETCH(int, maximum);

    ClientSim::clock().setNow(s_now);
    // The end time is in whole seconds since the epoch, worked out from the simulated now, so the
    // controller has to measure the time left with the same clock.
    ClientSim::setEndTime(quint32(s_now.toSecsSinceEpoch() + endFromNowSecs));
    RosterWidgetNew* view = makeView();
    // A value that no row expects, so the comparison cannot succeed before the dialog has been
    // seen.
    int shownMaximum = -2;
    // Arranged before the signal, because a modal dialog may hold the caller until it is closed.
    // The lambda writes to a local variable; the QTRY_COMPARE below keeps that variable alive
    // until the dialog has been handled.
    whenModal<OutClassMessageBox>(this, [&shownMaximum](OutClassMessageBox* dialog) {
        shownMaximum = dialog->findChild<QSlider*>()->maximum();
        dialog->reject();
    });
    emit view->kickout(kAnn);
    // The click is tracked even though the dialog is then rejected, but a rejected dialog must not
    // send the kickout.
    QCOMPARE(toolNames(), QStringList {"移除学生"});
    QTRY_COMPARE(shownMaximum, maximum);
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::kickoutUser")), 0);
}

void tst_RosterControlCommands::carousel_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("operationType"); // empty: none; "-": no event

    // The operation is 1 for switched on, 0 for switched off and 2 for another setting; it alone
    // chooses the tool name. The carousel event also looks at the state: it is sent when the
    // carousel is on or the operation is 0. So a setting while off gives none, and on with
    // operation 0 gives an event without a type.
    QTest::newRow("switched on") << true << 1 << QStringLiteral("开启轮播")
                                 << QStringLiteral("开启");
    QTest::newRow("switched off") << false << 0 << QStringLiteral("关闭轮播")
                                  << QStringLiteral("关闭");
    QTest::newRow("a setting while on") << true << 2 << QString() << QStringLiteral("其他");
    QTest::newRow("a setting while off: no event") << false << 2 << QString()
                                                   << QStringLiteral("-");
    QTest::newRow("on, reported as off: no operation type")
        << true << 0 << QStringLiteral("关闭轮播") << QString();
    QTest::newRow("off, reported as on: no event") << false << 1 << QStringLiteral("开启轮播")
                                                   << QStringLiteral("-");
}

void tst_RosterControlCommands::carousel()
{
    QFETCH(bool, on);
    QFETCH(int, operation);
    QFETCH(QString, tool);
    QFETCH(QString, operationType);

    // The engine starts with the opposite state and the opposite two options, and the page is then
    // set by hand. Sending "false" and "true" for the options therefore shows that the values come
    // from the page and not from the engine.
    ClientSim::setCarousel(!on, true, false, 30);
    RosterWidgetNew* view = makeView();
    view->setCarouselState(on, false, true, 30);
    emit view->CarouselStateChange(operation);
    QCOMPARE(sentCommands(),
             QStringList {cmd("TurnPlayInfo::syncTurnPlayState",
                              {on ? "true" : "false", "false", "true", "30"})});
    QCOMPARE(toolNames(), tool.isEmpty() ? QStringList() : QStringList {tool});
    const QVector<QVariantMap> events = carouselEvents();
    if (operationType == QLatin1String("-")) {
        QVERIFY(events.isEmpty());
        return;
    }
    QCOMPARE(events.size(), 1);
    const QVariantMap params = events.at(0);
    // These follow the page's options: not limited to cameras gives the range 全部, and in sequence
    // gives the mode 顺序.
    QCOMPARE(params.value(QStringLiteral("carousel_range")).toString(), QStringLiteral("全部"));
    QCOMPARE(params.value(QStringLiteral("carousel_mode")).toString(), QStringLiteral("顺序"));
    QCOMPARE(params.value(QStringLiteral("carousel_time")).toInt(), 30);
    QCOMPARE(params.value(QStringLiteral("operation_type")).toString(), operationType);
    // Reading a missing key yields an empty string, so the comparison above cannot tell a missing
    // type from an empty one. This check requires the key to be absent.
    QCOMPARE(params.contains(QStringLiteral("operation_type")), !operationType.isEmpty());
    QVERIFY(params.contains(QStringLiteral("group_id")));
}

void tst_RosterControlCommands::carouselKeepsTheEngineInterval_data()
{
    QTest::addColumn<int>("engineSeconds");
    QTest::newRow("below the page's range") << 5;
    QTest::newRow("above the page's range") << 120;
}

// The page shows an engine interval it cannot hold bounded; another setting
// sends the engine's own back.
void tst_RosterControlCommands::carouselKeepsTheEngineInterval()
{
    // With 5 or 120 seconds the page shows a value moved into its range. Sending that shown value
    // along with some other setting would change the engine's interval without the user having
    // touched it.
    QFETCH(int, engineSeconds);
    ClientSim::setCarousel(true, true, false, engineSeconds);
    RosterWidgetNew* view = makeView();
    // Operation 2 stands for a setting other than the interval. The interval is the fourth
    // argument of the command, hence at(3).
    emit view->CarouselStateChange(2);
    QCOMPARE(ClientSim::last(QStringLiteral("TurnPlayInfo::syncTurnPlayState")).arguments.at(3),
             QVariant(engineSeconds));

    // The user's own choice of interval goes.
    m_fixture.window().stageSetting()->findChild<TimeSlider*>()->setValue(45);
    // Two commands in total: the one above and the one caused by moving the slider. From here on
    // the shown 45 counts, as the user chose it.
    QTRY_COMPARE(ClientSim::count(QStringLiteral("TurnPlayInfo::syncTurnPlayState")), 2);
    QCOMPARE(ClientSim::last(QStringLiteral("TurnPlayInfo::syncTurnPlayState")).arguments.at(3),
             QVariant(45));
}

void tst_RosterControlCommands::carouselOffWithRegionA_data()
{
    QTest::addColumn<quint64>("local");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("switchedOff");

    // When the region goes, the carousel is shown as off in all three rows. Only a teacher whose
    // carousel was playing tells the class so; a student's window, or one with nothing playing,
    // sends nothing.
    QTest::newRow("teacher, playing: off") << kTeacher << true << true;
    QTest::newRow("teacher, not playing: nothing") << kTeacher << false << false;
    QTest::newRow("student, playing: nothing") << kAnn << true << false;
}

void tst_RosterControlCommands::carouselOffWithRegionA()
{
    QFETCH(quint64, local);
    QFETCH(bool, playing);
    QFETCH(bool, switchedOff);

    ClientSim::setLocalUser(local);
    ClientSim::setCarousel(playing, true, false, 30);
    RosterWidgetNew* view = makeView();
    // Comes from the class and not from a click in the roster, so it has to be flushed through
    // before the checks.
    ClientSim::setRegionA(false);
    ClientSim::flush();
    QVERIFY(!view->isCarouselOn());
    QCOMPARE(ClientSim::count(QStringLiteral("TurnPlayInfo::syncTurnPlayState")),
             switchedOff ? 1 : 0);
    QCOMPARE(toolNames(), switchedOff ? QStringList {"关闭轮播"} : QStringList());
    if (switchedOff) {
        // Just the first value changes. The other three are those set in the engine above, so
        // switching the carousel on again finds the old options.
        QCOMPARE(ClientSim::last(QStringLiteral("TurnPlayInfo::syncTurnPlayState")).arguments,
                 QVariantList({false, true, false, 30}));
        QCOMPARE(carouselEvents().size(), 1);
    }
}

void tst_RosterControlCommands::quickCarouselChangesStand_data()
{
    QTest::addColumn<QVector<PageChange>>("changes");
    QTest::addColumn<QStringList>("syncs");
    QTest::addColumn<QString>("shown"); // the user's last choice, until the engine has it

    const PageChange on = [](StageSettingWidget* page) {
        page->findChild<QToolButton*>(QStringLiteral("carouselSwitch"))->click();
    };
    const PageChange cameraOnly
        = [](StageSettingWidget* page) { radioWith(page, "ID_StudentOpenCamera")->click(); };
    const PageChange inTurn
        = [](StageSettingWidget* page) { radioWith(page, "ID_rosterteacher_sequence")->click(); };
    // The slider moves; its value goes once it rests.
    const auto drag = [](int seconds) {
        return PageChange([seconds](StageSettingWidget* page) {
            page->findChild<TimeSlider*>()->setValue(seconds);
        });
    };
    const PageChange rest = [](StageSettingWidget* page) {
        QTimer* settle = page->findChild<QTimer*>();
        QVERIFY(settle->isActive());
        settle->stop();
        QMetaObject::invokeMethod(settle, "timeout");
    };
    const PageChange answer = [](StageSettingWidget*) { QVERIFY(ClientSim::deliverNext()); };
    const auto sync = [](const char* state) {
        return QStringLiteral("TurnPlayInfo::syncTurnPlayState(%1)").arg(QLatin1String(state));
    };
    QTest::newRow("on, then participants: the carousel stays on")
        << QVector<PageChange> {on, cameraOnly}
        << QStringList {sync("true,false,false,30"), sync("true,true,false,30")}
        << "true,true,false,30";
    QTest::newRow("interval, then order: the user's interval stays")
        << QVector<PageChange> {on, drag(50), rest, inTurn}
        << QStringList {sync("true,false,false,30"), sync("true,false,false,50"),
                        sync("true,false,true,50")}
        << "true,false,true,50";
    QTest::newRow("three quick changes build on each other")
        << QVector<PageChange> {on, inTurn, cameraOnly}
        << QStringList {sync("true,false,false,30"), sync("true,false,true,30"),
                        sync("true,true,true,30")}
        << "true,true,true,30";
    QTest::newRow("an answer while the slider moves keeps the slider")
        << QVector<PageChange> {on, drag(50), answer, rest}
        << QStringList {sync("true,false,false,30"), sync("true,false,false,50")}
        << "true,false,false,50";
}

// The engine answers each change some time later; a change made meanwhile
// builds on the user's earlier ones, and the answers to the earlier ones do
// not undo it on the page.
void tst_RosterControlCommands::quickCarouselChangesStand()
{
    QFETCH(QVector<PageChange>, changes);
    QFETCH(QStringList, syncs);
    QFETCH(QString, shown);
    ClientSim::setCarousel(false, false, false, 30);
    ClientSim::setLatency(60);
    makeView();
    StageSettingWidget* page = m_fixture.window().stageSetting();
    QCOMPARE(pageCarousel(page), QStringLiteral("false,false,false,30"));

    for (const PageChange& change : changes)
        change(page);
    QCOMPARE(carouselSyncs(), syncs);
    QCOMPARE(pageCarousel(page), shown);

    // Answer by answer, the page keeps the user's last choice, which the
    // engine holds in the end.
    while (ClientSim::deliverNext())
        QCOMPARE(pageCarousel(page), shown);
    QCOMPARE(carouselSyncs(), syncs);
    const SimCarousel& held = SimState::get().carousel;
    QCOMPARE(ClientSim::last(QStringLiteral("TurnPlayInfo::syncTurnPlayState")).arguments,
             QVariantList({held.playing, held.cameraOnly, held.sequence, held.seconds}));

    // Answered, the page follows the engine again.
    ClientSim::setCarousel(false, false, false, 60);
    ClientSim::emitTurnPlayChanged();
    ClientSim::flush();
    QCOMPARE(pageCarousel(page), QStringLiteral("false,false,false,60"));
    QCOMPARE(carouselSyncs(), syncs);
}

void tst_RosterControlCommands::toolsShown_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("random");

    const SetUp asIs([] {});
    // The columns are the expected state of the two tools. A row's set-up changes one condition of
    // the ordinary class, so a failing row points to the condition at fault.
    QTest::newRow("an ordinary class: both") << asIs << false << true << true;
    QTest::newRow("the master room of a joint class: no random candidate")
        << SetUp([] { ClientSim::setMasterClassroom(true); }) << false << true << false;
    // A breakout room or a shared screen hides both tools, whereas the limits further down hide
    // the breakout rooms alone.
    QTest::newRow("in a breakout room: neither")
        << SetUp([] { ClientSim::setGroup(kTeacher, 3); }) << false << false << false;
    QTest::newRow("while a screen is shared: neither") << asIs << true << false << false;
    // The key "GROUP" has to match in spite of its capitals. The next row has the entry present
    // but allowed, so the entry's mere presence must not hide the tool.
    QTest::newRow("the school forbids groups, in its own letter case")
        << SetUp([] { ClientSim::setMiniTools({{QStringLiteral("GROUP"), false}}); }) << false
        << false << true;
    QTest::newRow("the school allows groups")
        << SetUp([] { ClientSim::setMiniTools({{QStringLiteral("group"), true}}); }) << false
        << true << true;
    QTest::newRow("two cameras: no breakout rooms")
        << SetUp([] { ClientSim::setHasDoubleCamera(true); }) << false << false << true;
    QTest::newRow("nobody may go on stage: no breakout rooms")
        << SetUp([] { ClientSim::setStageLimit(0); }) << false << false << true;
    QTest::newRow("a local classroom: no breakout rooms")
        << SetUp([] { ClientSim::setLocalClassroom(true); }) << false << false << true;
}

void tst_RosterControlCommands::toolsShown()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, sharing);
    QFETCH(bool, group);
    QFETCH(bool, random);

    setUp();
    // Set before the build, so the tools have to be right from the start and not just after a
    // change of sharing.
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setScreenSharing(sharing);
    makeView();
    // The window has not been shown, so isVisible() would be false for both buttons. isHidden()
    // tells whether the button itself was hidden.
    QCOMPARE(!m_fixture.window().child<QPushButton>("groupButton")->isHidden(), group);
    QCOMPARE(!m_fixture.window().child<QPushButton>("randomButton")->isHidden(), random);
    // Runs for the sharing row, whose class is otherwise ordinary, so both tools must return. They
    // are checked without a flush, so the window has to react at once.
    if (sharing) {
        // Sharing ends: the tools come back.
        m_fixture.classroom()->setScreenSharing(false);
        QVERIFY(!m_fixture.window().child<QPushButton>("groupButton")->isHidden());
        QVERIFY(!m_fixture.window().child<QPushButton>("randomButton")->isHidden());
    }
}

void tst_RosterControlCommands::trackingKeys_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("input");
    QTest::newRow("mouse") << 1 << QStringLiteral("鼠标");
    QTest::newRow("touch") << 2 << QStringLiteral("触屏");
}

void tst_RosterControlCommands::trackingKeys()
{
    QFETCH(int, deviceType);
    QFETCH(QString, input);

    // Parameters common to the client's events. The class_id of 77 has to arrive in the roster's
    // event beside its own keys.
    ClientSim::setCommonTrackParams({{QStringLiteral("class_id"), 77}});
    ZeqTouch::instance()->setDeviceType(deviceType);
    RosterWidgetNew* view = makeView();
    QTest::ignoreMessage(QtInfoMsg, "onTrackBtnClick eventName: \"学生授权\"");
    emit view->authChanged(kAnn, true);
    // The device type sits in a singleton that init() does not reset. It is put back before the
    // first comparison, because a failing QCOMPARE leaves the function at once and later tests
    // would then run as touch.
    ZeqTouch::instance()->setDeviceType(1);
    const QVector<LoggedCommand> events = ClientSim::trackEvents();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).arguments.at(0).toString(), QStringLiteral("NewRosterToUse"));
    const QVariantMap params = trackParams(events.at(0));
    QCOMPARE(params.value(QStringLiteral("class_id")).toInt(), 77);
    QCOMPARE(params.value(QStringLiteral("group_id")), QVariant(0));
    QCOMPARE(params.value(QStringLiteral("tool_name")).toString(), QStringLiteral("学生授权"));
    QCOMPARE(params.value(QStringLiteral("is_from_classroom")), QVariant(true));
    QCOMPARE(params.value(QStringLiteral("input_device_type")).toString(), input);
}

void tst_RosterControlCommands::switchesFollowTheClass()
{
    // The assistants' switch shows the restriction, so it is the reverse of the permission:
    // permission true means unchecked.
    ClientSim::setAutoHandupStage(false);
    ClientSim::setAssistantPermission(true);
    ClientSim::setJointMasterClass(true); // the teacher sees the assistants' switch
    RosterWidgetNew* view = makeView();
    const QList<QToolButton*> switches = switchesOf(m_fixture.window().stageSetting());
    QToolButton* handup = switches.at(0);
    QToolButton* restrict = switches.at(2);
    QVERIFY(!handup->isChecked());
    QVERIFY(!restrict->isChecked());
    QSignalSpy restrictSent(view, &RosterWidgetNew::restrictAssistantPermissionChanged);

    // Another teacher restricts the assistants: shown, nothing sent back.
    ClientSim::setAssistantPermission(false);
    ClientSim::emitAssistantPermissionChanged();
    ClientSim::flush();
    QVERIFY(restrict->isChecked());
    // Showing the class's state must not count as a click. If it did, each teacher's window would
    // send the change back to the class and answer the others without end.
    QCOMPARE(restrictSent.count(), 0);
    QCOMPARE(sentCommands(), QStringList());

    // The hands-up-to-stage switch follows the class's switch.
    QTest::ignoreMessage(QtInfoMsg, "true");
    ClientSim::setAutoHandupStage(true);
    ClientSim::emitMoleResponse(ClientSim::Handler::AutoHandupStage, packMoleValue(true));
    ClientSim::flush();
    QVERIFY(handup->isChecked());

    // The switch is checked by now, so the click turns it off and is tracked with the name for
    // switching off. It sends exactly one message, and none had gone out for the change that came
    // from the class.
    handup->click();
    QCOMPARE(toolNames(), QStringList {"关闭举手上台"});
    QCOMPARE(ClientSim::count(QStringLiteral("MoleHandler::sendMolePalette")), 1);
}

void tst_RosterControlCommands::switchesComeBackWhenNothingWasSent()
{
    // Without these two objects neither switch can send its change. A click first toggles the
    // button, so the controller has to turn it back, or the page would show a state the class does
    // not have.
    ClientSim::setNullAccessor(ClientSim::Accessor::MoleAutoHandupStage);
    ClientSim::setNullAccessor(ClientSim::Accessor::CommandUserSettings);
    ClientSim::setJointMasterClass(true);
    makeView();
    const QList<QToolButton*> switches = switchesOf(m_fixture.window().stageSetting());
    switches.at(0)->click();
    switches.at(2)->click();
    QVERIFY(!switches.at(0)->isChecked());
    QVERIFY(!switches.at(2)->isChecked());
    QCOMPARE(sentCommands(), QStringList());
    // Both clicks are tracked although nothing was sent, in the order clicked and with the names
    // for the direction the user wanted.
    QCOMPARE(toolNames(), QStringList({"开启举手上台", "限制助教权限"}));
}

void tst_RosterControlCommands::enableRules_data()
{
    QTest::addColumn<SetUp>("setUp"); // before the controller is built
    QTest::addColumn<SetUp>("change"); // afterwards, as the client reports it
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("changed");

    const SetUp asIs([] {});
    const Probe chat(privateChatOffer);
    const QString discussing = QStringLiteral("vd- ID_PrivateChat_CanNotStartWhenInDiscussing");
    const QString justSee = QStringLiteral("vd- ID_JustSee");
    const auto classroom = [this](std::function<void(SimClassroomWindow*)> act) {
        return SetUp([this, act] {
            m_fixture.classroom()->bindToEngine(false);
            act(m_fixture.classroom());
        });
    };

    QTest::newRow("kick-out: the school forbids it once its settings come")
        << SetUp([] { ClientSim::setKickoutEnabled(true); }) << SetUp([] {
               ClientSim::setKickoutEnabled(false);
               ClientSim::emitClassroomConfigReady();
           }) << Probe(kickoutOffer) << "kick-out" << "no kick-out";
    QTest::newRow("kick-out: the school allows it once its settings come")
        << SetUp([] { ClientSim::setKickoutEnabled(false); }) << SetUp([] {
               ClientSim::setKickoutEnabled(true);
               ClientSim::emitClassroomConfigReady();
           }) << Probe(kickoutOffer) << "no kick-out" << "kick-out";
    QTest::newRow("kick-out: never for a group leader") << SetUp([] {
        ClientSim::setKickoutEnabled(true);
        ClientSim::setGroupLeader(kBob, true);
        ClientSim::setLocalUser(kBob);
    }) << asIs << Probe(kickoutOffer) << "no kick-out" << "no kick-out";

    QTest::newRow("private chat: a discussion starts")
        << asIs << SetUp([] { ClientSim::changeDiscussing(true); }) << chat << "v--" << discussing;
    QTest::newRow("private chat: a discussion ends")
        << SetUp([] { ClientSim::setGroupState(2); })
        << SetUp([] { ClientSim::changeDiscussing(false); }) << chat << discussing << "v--";
    QTest::newRow("private chat: while a screen is shared, greyed without a tip of its own")
        << classroom([](SimClassroomWindow* c) { c->setScreenSharing(true); })
        << classroom([](SimClassroomWindow* c) { c->setScreenSharing(false); }) << chat
        << justSee << "v--";
    QTest::newRow("private chat: two cameras")
        << SetUp([] { ClientSim::setHasDoubleCamera(true); }) << asIs << chat
        << "vd- ID_1v1NoSupportedGroup" << "vd- ID_1v1NoSupportedGroup";
    QTest::newRow("private chat: a double-teacher class, no tip of its own")
        << SetUp([] { ClientSim::setDoubleTeacherClass(true); }) << asIs << chat << justSee
        << justSee;
    QTest::newRow("private chat: nobody may go on stage")
        << SetUp([] { ClientSim::setStageLimit(0); }) << asIs << chat
        << "vd- ID_PrivateChat_1V0NotSupport" << "vd- ID_PrivateChat_1V0NotSupport";
    QTest::newRow("private chat: the school forbids groups")
        << SetUp([] { ClientSim::setMiniTools({{QStringLiteral("Group"), false}}); }) << asIs
        << chat << justSee << justSee;
    QTest::newRow("private chat: two cameras while discussing, the discussion's tip") << SetUp([] {
        ClientSim::setHasDoubleCamera(true);
        ClientSim::setGroupState(2);
    }) << asIs << chat << discussing << discussing;

    const Probe flags(stageAndAwardFlags);
    QTest::newRow("up-stage and awards: region B hides")
        << asIs << classroom([](SimClassroomWindow* c) { c->setRegionBShown(false); }) << flags
        << "up-stage on on, awards on off" << "up-stage on on, awards off off";
    QTest::newRow("up-stage: region A hides, region B does not take video")
        << asIs
        << classroom([](SimClassroomWindow* c) {
               c->setAbility(ClassroomInterface::VideoInRegionB, false);
               c->setRegionAShown(false);
           })
        << flags << "up-stage on on, awards on off" << "up-stage off off, awards on off";
    QTest::newRow("up-stage: region B stops taking video")
        << classroom([](SimClassroomWindow* c) { c->setRegionAShown(false); })
        << classroom([](SimClassroomWindow* c) {
               c->setAbility(ClassroomInterface::VideoInRegionB, false);
           })
        << flags << "up-stage on on, awards on off" << "up-stage off off, awards on off";
    QTest::newRow("up-stage: region B hides behind a hidden region A")
        << classroom([](SimClassroomWindow* c) { c->setRegionAShown(false); })
        << classroom([](SimClassroomWindow* c) { c->setRegionBShown(false); }) << flags
        << "up-stage on on, awards on off" << "up-stage off off, awards off off";
    QTest::newRow("up-stage: region B counts for nothing while a screen is shared")
        << classroom([](SimClassroomWindow* c) {
               c->setRegionAShown(false);
               c->setScreenSharing(true);
           })
        << asIs << flags << "up-stage off off, awards on off" << "up-stage off off, awards on off";

    const Probe carousel(carouselSwitch);
    QTest::newRow("carousel: region A hides")
        << asIs << classroom([](SimClassroomWindow* c) { c->setRegionAShown(false); })
        << carousel << "carousel enabled" << "carousel disabled";
    QTest::newRow("carousel: region A comes back")
        << classroom([](SimClassroomWindow* c) { c->setRegionAShown(false); })
        << classroom([](SimClassroomWindow* c) { c->setRegionAShown(true); }) << carousel
        << "carousel disabled" << "carousel enabled";
    QTest::newRow("carousel: nobody may go on stage")
        << SetUp([] { ClientSim::setStageLimit(0); }) << asIs << carousel << "carousel disabled"
        << "carousel disabled";

    const Probe assistants(assistantRow);
    QTest::newRow("assistants' row: the teacher of a joint master class")
        << SetUp([] { ClientSim::setJointMasterClass(true); }) << asIs << assistants
        << "assistants' row" << "assistants' row";
    QTest::newRow("assistants' row: not in another class")
        << asIs << asIs << assistants << "no assistants' row" << "no assistants' row";
    QTest::newRow("assistants' row: not for an assistant") << SetUp([] {
        ClientSim::setJointMasterClass(true);
        ClientSim::setLocalUser(kAssistant);
    }) << asIs << assistants << "no assistants' row" << "no assistants' row";

    const Probe handup(handupSwitch);
    const QString on = QStringLiteral("hands up to stage on");
    const QString off = QStringLiteral("hands up to stage off");
    QTest::newRow("hands up to stage: the teacher reads the class's switch")
        << SetUp([] { ClientSim::setAutoHandupStage(true); }) << asIs << handup << on << on;
    QTest::newRow("hands up to stage: so does an assistant") << SetUp([] {
        ClientSim::setAutoHandupStage(true);
        ClientSim::setLocalUser(kAssistant);
    }) << asIs << handup << on << on;
    QTest::newRow("hands up to stage: so does a group leader") << SetUp([] {
        ClientSim::setAutoHandupStage(true);
        ClientSim::setGroupLeader(kAnn, true);
        ClientSim::setLocalUser(kAnn);
    }) << asIs << handup << on << on;
    QTest::newRow("hands up to stage: a student does not") << SetUp([] {
        ClientSim::setAutoHandupStage(true);
        ClientSim::setLocalUser(kAnn);
    }) << SetUp([] {
        ClientSim::emitMoleResponse(ClientSim::Handler::AutoHandupStage, packMoleValue(true));
    }) << handup << off << off;
}

// What the window offers follows the class, when built and on every report.
void tst_RosterControlCommands::enableRules()
{
    QFETCH(SetUp, setUp);
    QFETCH(SetUp, change);
    QFETCH(Probe, probe);
    QFETCH(QString, built);
    QFETCH(QString, changed);

    setUp();
    makeView();
    QCOMPARE(probe(m_fixture), built);
    change();
    ClientSim::flush();
    QCOMPARE(probe(m_fixture), changed);
}

void tst_RosterControlCommands::toolsCloseTheWindow_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<Act>("act");
    QTest::addColumn<bool>("shown");

    QTest::newRow("breakout rooms")
        << SetUp([] {}) << Act([](RosterWidgetNew* v) { emit v->groupTool(); }) << false;
    QTest::newRow("random candidate")
        << SetUp([] {}) << Act([](RosterWidgetNew* v) { emit v->randomTool(); }) << false;
    QTest::newRow("breakout rooms in a two-camera class: the tip over the window")
        << SetUp([] { ClientSim::setHasDoubleCamera(true); })
        << Act([](RosterWidgetNew* v) { emit v->groupTool(); }) << true;
}

// The tool opens in the classroom, where the roster would stand in its way.
void tst_RosterControlCommands::toolsCloseTheWindow()
{
    QFETCH(SetUp, setUp);
    QFETCH(Act, act);
    QFETCH(bool, shown);

    setUp();
    RosterWidgetNew* view = makeView();
    view->show();
    act(view);
    QCOMPARE(view->isVisible(), shown);
}

// Defines main(), so these tests need an executable of their own, apart from other tests that end
// the same way. The moc output comes last because it needs the complete class.
QTEST_MAIN(tst_RosterControlCommands)
#include "tst_rostercontrol_commands.moc"
