// The per-member flows both roster fronts share, written once and run over
// each: a row per front, and where the fronts really differ the difference is
// a column of the row.

#include "memberfront.h"
#include "sentcommands.h"
#include "simwidgets.h"
#include "whenmodal.h"
#include "zeqcustomnormaldialog.h"
#include "zeqmessagebox.h"
#include "zequtils.h"

#include <QApplication>
#include <QSlider>
#include <QtTest>

#include <functional>

using SetUp = std::function<void()>;
Q_DECLARE_METATYPE(SetUp)

namespace {

using namespace RosterClassMembers;

const QString s_stageSource = QStringLiteral("花名册上下台");
const QString s_firstTipKey = QStringLiteral("hasShownPrivateChatFirstTip");
const QDateTime s_now = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);

struct FrontRow
{
    RosterFront front;
    const char* name;
};
const FrontRow s_fronts[]
    = {{RosterFront::Classic, "classic"}, {RosterFront::Controller, "controller"}};

QString upStage(quint64 uid, bool up)
{
    return cmd("CommandUserSettings::upStage",
               {uidText(uid), up ? QStringLiteral("true") : QStringLiteral("false")});
}

int awardsSent()
{
    return ClientSim::count(QStringLiteral("AwardData::award"))
        + ClientSim::count(QStringLiteral("AwardData::punish"));
}

} // namespace

class tst_MemberFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stageRequest_data();
    void stageRequest();
    void stageDeferredWhileScreenShared_data();
    void stageDeferredWhileScreenShared();
    void deferredStageDropped_data();
    void deferredStageDropped();
    void awardRequest_data();
    void awardRequest();
    void awardGuard_data();
    void awardGuard();
    void privateChatAskedBefore_data();
    void privateChatAskedBefore();
    void privateChatAskedOnce_data();
    void privateChatAskedOnce();
    void kickout_data();
    void kickout();

private:
    // Every test's first column; the front is built over its own class.
    void useFront();
    void screenSharedOverHiddenStage();

    QTranslator m_translator;
    MemberFront m_front;
};

void tst_MemberFlows::initTestCase()
{
    installEnglishTexts(m_translator);
}

void tst_MemberFlows::init()
{
    ClientSim::reset();
}

void tst_MemberFlows::cleanup()
{
    m_front.destroy();
}

void tst_MemberFlows::useFront()
{
    QFETCH(RosterFront, front);
    m_front.setFront(front);
    m_front.addClass();
}

// Under the screen-share flag a shared screen covers the hidden stage.
void tst_MemberFlows::screenSharedOverHiddenStage()
{
    ClientSim::setScreenShareFlag(true);
    m_front.classroom()->bindToEngine(false);
    m_front.classroom()->setScreenSharing(true);
    m_front.classroom()->setRegionAShown(false);
}

void tst_MemberFlows::stageRequest_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("tracked");

    const QString source = cmd("CommandUserSettings::trackUpStage", {s_stageSource});
    for (const FrontRow& f : s_fronts) {
        QTest::addRow("%s: onto the stage, with its source", f.name)
            << f.front << SetUp([] {}) << kAnn << true << QStringList {upStage(kAnn, true), source}
            << QStringList {"学生上下台"};
        QTest::addRow("%s: off the stage, no source", f.name)
            << f.front << SetUp([] { ClientSim::setOnStage(kAnn, true); }) << kAnn << false
            << QStringList {upStage(kAnn, false)} << QStringList {"学生上下台"};
        QTest::addRow("%s: a co-teacher onto the stage", f.name)
            << f.front << SetUp([] {}) << kAssistant << true
            << QStringList {upStage(kAssistant, true), source} << QStringList {"联席教师上下台"};
    }
}

void tst_MemberFlows::stageRequest()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint64, uid);
    QFETCH(bool, up);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, tracked);

    useFront();
    setUp();
    m_front.build();
    m_front.requestStage(uid, up);
    QCOMPARE(sentCommands(), commands);
    QCOMPARE(m_front.tracked(), tracked);
}

void tst_MemberFlows::stageDeferredWhileScreenShared_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<bool>("up");
    for (const FrontRow& f : s_fronts) {
        QTest::addRow("%s: onto the stage", f.name) << f.front << true;
        QTest::addRow("%s: off the stage", f.name) << f.front << false;
    }
}

void tst_MemberFlows::stageDeferredWhileScreenShared()
{
    QFETCH(bool, up);
    useFront();
    ClientSim::setOnStage(kAnn, !up);
    screenSharedOverHiddenStage();
    m_front.build();

    // The stage area shows first; the move follows once it has settled.
    const QString ann = uidText(kAnn);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("call setStageAreaVisible ") + ann));
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("call upstage ") + ann));
    m_front.requestStage(kAnn, up);
    const QString shown = cmd("CommandClassroomState::setStageAreaVisible", {"true"});
    QCOMPARE(sentCommands(), QStringList {shown});
    QStringList expected {shown, upStage(kAnn, up)};
    if (up)
        expected << cmd("CommandUserSettings::trackUpStage", {s_stageSource});
    QTRY_COMPARE(sentCommands(), expected);

    // With region A shown the move goes at once.
    m_front.classroom()->setRegionAShown(true);
    ClientSim::clearCommands();
    m_front.requestStage(kBob, true);
    QCOMPARE(sentCommands(),
             QStringList(
                 {upStage(kBob, true), cmd("CommandUserSettings::trackUpStage", {s_stageSource})}));
}

void tst_MemberFlows::deferredStageDropped_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<bool>("controllerGoes"); // else the window alone

    // The deferred move is bound to the window, also where the controller
    // asked for it.
    QTest::newRow("classic: the window goes") << RosterFront::Classic << false;
    QTest::newRow("controller: its window goes, the controller stays")
        << RosterFront::Controller << false;
    QTest::newRow("controller: the controller goes, its window with it")
        << RosterFront::Controller << true;
}

void tst_MemberFlows::deferredStageDropped()
{
    QFETCH(bool, controllerGoes);
    useFront();
    screenSharedOverHiddenStage();
    m_front.build();
    m_front.requestStage(kAnn, true);
    if (controllerGoes)
        m_front.destroyController();
    else
        m_front.destroyWindow();
    QTest::qWait(50);
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::upStage")), 0);
}

void tst_MemberFlows::awardRequest_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("tracked");

    for (const FrontRow& f : s_fronts) {
        QTest::addRow("%s: an online student", f.name)
            << f.front << SetUp([] {}) << kAnn
            << QStringList {cmd("AwardData::award", {uidText(kAnn)})}
            << QStringList {"奖励在线学生"};
        QTest::addRow("%s: an offline student", f.name)
            << f.front << SetUp([] {}) << kCyd
            << QStringList {cmd("AwardData::award", {uidText(kCyd)})}
            << QStringList {"奖励离线学生"};
        QTest::addRow("%s: in an online double-teacher class", f.name)
            << f.front << SetUp([] { ClientSim::setOnlineDoubleTeacherClass(true); }) << kAnn
            << QStringList {cmd("AwardDataNew::award", {uidText(kAnn), "0"})}
            << QStringList {"奖励在线学生"};
    }
}

void tst_MemberFlows::awardRequest()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint64, uid);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, tracked);

    useFront();
    setUp();
    m_front.build();
    m_front.requestAward(uid);
    QCOMPARE(sentCommands(), commands);
    QCOMPARE(m_front.tracked(), tracked);
}

void tst_MemberFlows::awardGuard_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<qint64>("gapMs");
    QTest::addColumn<quint64>("second");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("refusal"); // the line a refused click logs
    QTest::addColumn<QString>("trackedPerAward"); // empty: the window tracks none

    const struct
    {
        RosterFront front;
        const char* name;
        QString refusal;
        QString tracked;
    } fronts[] = {
        {RosterFront::Classic, "classic",
         QStringLiteral("click award too fast, last click at 10:00:00.000 now: 10:00:00.100 "
                        "interval: 100"),
         // The table tracks its own clicks.
         QString()},
        {RosterFront::Controller, "controller",
         QStringLiteral("click award too fast, last click at \"10:00:00.000\" now: "
                        "\"10:00:00.100\" interval: 100"),
         QStringLiteral("奖励在线学生")},
    };
    for (const auto& f : fronts) {
        const auto row
            = [&](const char* what, qint64 gap, quint64 second, bool increase, int sent) {
                  QTest::addRow("%s: %s", f.name, what)
                      << f.front << gap << second << increase << sent << f.refusal << f.tracked;
              };
        row("the same member 100 ms later: once", 100, kAnn, true, 1);
        row("a penalty 100 ms after an award: refused", 100, kAnn, false, 1);
        row("the same member 250 ms later: twice", 250, kAnn, true, 2);
        row("the same member 300 ms later: twice", 300, kAnn, true, 2);
        row("another member 100 ms later: both", 100, kBob, true, 2);
        row("a clock set back: no guard", -100, kAnn, true, 2);
    }
}

void tst_MemberFlows::awardGuard()
{
    QFETCH(qint64, gapMs);
    QFETCH(quint64, second);
    QFETCH(bool, increase);
    QFETCH(int, sent);
    QFETCH(QString, refusal);
    QFETCH(QString, trackedPerAward);

    useFront();
    ClientSim::clock().setNow(s_now);
    m_front.build();
    m_front.windowAward(kAnn, true);
    ClientSim::clock().advance(gapMs);
    if (sent == 1)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
    m_front.windowAward(second, increase);
    QCOMPARE(awardsSent(), sent);
    // A refused click is not tracked either.
    QStringList tracked;
    for (int i = 0; !trackedPerAward.isEmpty() && i < sent; ++i)
        tracked << trackedPerAward;
    QCOMPARE(m_front.tracked(), tracked);

    // A refused click leaves the guard at the accepted one.
    if (sent == 1) {
        ClientSim::clock().advance(150);
        m_front.windowAward(kAnn, true);
        QCOMPARE(awardsSent(), 2);
    }
}

void tst_MemberFlows::privateChatAskedBefore_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<QStringList>("tracked");

    // The classic table tracks the click; the controller tracks no chat.
    QTest::newRow("classic") << RosterFront::Classic << QStringList {"私聊"};
    QTest::newRow("controller") << RosterFront::Controller << QStringList();
}

void tst_MemberFlows::privateChatAskedBefore()
{
    QFETCH(QStringList, tracked);
    useFront();
    ClientSim::setUserSetting(s_firstTipKey, true);
    m_front.build();
    m_front.requestPrivateChat(kAnn);
    QCOMPARE(sentCommands(),
             QStringList {cmd("CommandUserSettings::privateChat", {uidText(kAnn)})});
    QCOMPARE(m_front.tracked(), tracked);
}

void tst_MemberFlows::privateChatAskedOnce_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<ZeqMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("chatsAfterQuestion");

    for (const FrontRow& f : s_fronts) {
        QTest::addRow("%s: answered yes", f.name) << f.front << ZeqMessageBox::Yes << 1;
        QTest::addRow("%s: answered no", f.name) << f.front << ZeqMessageBox::No << 0;
    }
}

void tst_MemberFlows::privateChatAskedOnce()
{
    QFETCH(ZeqMessageBox::StandardButton, answer);
    QFETCH(int, chatsAfterQuestion);

    useFront();
    m_front.build();
    SimWidgets::queueMessageBoxAnswer(answer);
    m_front.requestPrivateChat(kAnn);
    QTRY_COMPARE(SimWidgets::messageBoxes().size(), 1);
    const SimWidgets::MessageBoxRecord box = SimWidgets::messageBoxes().at(0);
    QCOMPARE(box.parent.data(), m_front.window());
    QCOMPARE(box.theme, 0);
    QCOMPARE(box.title, ZeqUtils::getMessageBoxTitle(QMessageBox::Question));
    QCOMPARE(box.text, qtTrId("ID_PrivateChat_FirstTip"));
    QCOMPARE(box.buttons, ZeqMessageBox::Yes | ZeqMessageBox::No);
    QCOMPARE(box.defaultButton, ZeqMessageBox::Yes);
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::privateChat")),
             chatsAfterQuestion);
    QCOMPARE(ClientSim::userSetting(s_firstTipKey), QVariant(true));

    // Whatever the first answer, the next chat starts without a question.
    m_front.requestPrivateChat(kBob);
    QCOMPARE(ClientSim::last(QStringLiteral("CommandUserSettings::privateChat")).arguments,
             QVariantList {qulonglong(kBob)});
    QCOMPARE(SimWidgets::messageBoxes().size(), 1);
}

void tst_MemberFlows::kickout_data()
{
    QTest::addColumn<RosterFront>("front");
    QTest::addColumn<qint64>("endFromNowSecs");
    QTest::addColumn<int>("position"); // -1: as it opened
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("seconds"); // what the command gets; 0 with cancel: nothing
    // Where the fronts differ: what the request tracks, the dialog and its
    // title, the client's dialog or a Qt one.
    QTest::addColumn<QString>("tracked");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("clientDialogs");

    // The classic dialog's slider steps through fixed choices, the
    // controller's counts the minutes left in the class.
    const auto classic = [](const char* what, int position, bool accept, int seconds) {
        QTest::addRow("classic: %s", what)
            << RosterFront::Classic << qint64(10 * 60) << position << accept << seconds
            << QStringLiteral("移出学生") << QStringLiteral("OutMessageBox")
            << qtTrId("ID_roster_SystemTip") << 1;
    };
    const auto controller = [](const char* what, int position, bool accept, int seconds) {
        QTest::addRow("controller: %s", what)
            << RosterFront::Controller << qint64(200 * 3600) << position << accept << seconds
            << QStringLiteral("移除学生") << QStringLiteral("OutClassMessageBox") << QString() << 0;
    };
    classic("as it opens: 5 minutes", -1, true, 300);
    classic("the start: only once", 0, true, 0);
    classic("the end: never again", 10, true, -60);
    classic("in between", 7, true, 420);
    classic("cancelled: nothing", 7, false, 0);
    controller("at its maximum: may not come back", 6000, true, -60);
    controller("at its minimum: may come back at once", 0, true, 0);
    controller("at 30 minutes", 30, true, 1800);
    controller("cancelled: nothing", 30, false, 0);
}

// A real modal loop, answered with the dialog's own buttons.
void tst_MemberFlows::kickout()
{
    QFETCH(qint64, endFromNowSecs);
    QFETCH(int, position);
    QFETCH(bool, accept);
    QFETCH(int, seconds);
    QFETCH(QString, tracked);
    QFETCH(QString, dialogClass);
    QFETCH(QString, title);
    QFETCH(int, clientDialogs);

    useFront();
    ClientSim::clock().setNow(s_now);
    ClientSim::setEndTime(quint32(s_now.toSecsSinceEpoch() + endFromNowSecs));
    m_front.build();
    QPointer<QDialog> seen;
    QString seenClass;
    QString seenTitle;
    bool answered = false;
    whenModal<QDialog>(this, [&](QDialog* dialog) {
        seen = dialog;
        seenClass = QLatin1String(dialog->metaObject()->className());
        if (auto* custom = qobject_cast<ZeqCustomNormalDialog*>(dialog))
            seenTitle = custom->titleText();
        if (position >= 0)
            dialog->findChild<QSlider*>()->setValue(position);
        m_front.answerKickout(dialog, accept);
        answered = true;
    });

    m_front.requestKickout(kAnn);
    QCOMPARE(m_front.tracked(), QStringList {tracked});
    QTRY_VERIFY(answered);
    QTRY_VERIFY(!seen); // gone with the request
    QCOMPARE(seenClass, dialogClass);
    QCOMPARE(seenTitle, title);
    QCOMPARE(SimWidgets::dialogExecCount(), clientDialogs);
    const QVector<LoggedCommand> kickouts
        = ClientSim::commandsNamed(QStringLiteral("CommandUserSettings::kickoutUser"));
    if (accept) {
        QCOMPARE(kickouts.size(), 1);
        QCOMPARE(kickouts.at(0).arguments, QVariantList({qulonglong(kAnn), seconds}));
    } else {
        QCOMPARE(kickouts.size(), 0);
    }
}

QTEST_MAIN(tst_MemberFlows)
#include "tst_memberflows.moc"
