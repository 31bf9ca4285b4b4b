#include "modelreading.h"
#include "rosterdatarole.h"
#include "rosterperson.h"
#include "rosterwindowfixture.h"
#include "sentcommands.h"
#include "simwidgets.h"
#include "trackevents.h"
#include "whenmodal.h"

#include "balloontipinroom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <functional>

using Roster::Person;
using SetUp = std::function<void()>;
using Uids = QVector<quint64>;
// Lets a std::function travel through a test table: addColumn and QFETCH store values in a
// QVariant, which needs the type to be declared. Each row can so bring its own preparation code.
Q_DECLARE_METATYPE(SetUp)
class tst_RosterWidgetCommands;
// What happens while a modal question or dialog of the roster is open.
using ModalAct = std::function<void(tst_RosterWidgetCommands*, QWidget* modal)>;
// The test class is only declared at this point, which is enough because the function type uses a
// pointer to it. The declaration has to stand before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(ModalAct)

namespace {

// The local teacher, one assistant, two online students and an offline one.
using namespace RosterClassMembers;

// Columns of the students' table.
constexpr int kStage = 1;
constexpr int kAuth = 2;
// These are model column indexes and are passed to cell() as they are. The co-teachers' table has
// its own numbering, so the tests write its stage column as a plain 1.
constexpr int kChat = 3;
constexpr int kMic = 4;
constexpr int kAward = 6;
constexpr int kPrivateChat = 8;
constexpr int kKickout = 9;

// Expected argument of trackUpStage. That command accompanies a move onto the stage and is absent
// for a move off it.
const QString s_stageSource = QStringLiteral("花名册上下台");
// User setting that records that the private-chat question has been put. Tests that want a chat
// without the question set it to true beforehand.
const QString s_firstTipKey = QStringLiteral("hasShownPrivateChatFirstTip");
// A fixed instant for the simulated clock. The warning expected in awardGuard() spells out this
// time of day, so changing it means changing that text as well.
const QDateTime s_now = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);

// Collects the button names of the tracked events, so that a test can check for exactly one
// expected button or for none at all.
QStringList trackedButtons()
{
    return trackValues(QString(), QStringLiteral("button_name"));
}

} // namespace

class tst_RosterWidgetCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickSendsCommand_data();
    void clickSendsCommand();
    void awardGuardForgetsWhoLeft();
    void awardKinds_data();
    void awardKinds();
    void privateChatDisabledTip_data();
    void privateChatDisabledTip();
    void modalOutlivedByNothing_data();
    void modalOutlivedByNothing();
    void tracking_data();
    void tracking();
    void upStageEnableRule_data();
    void upStageEnableRule();
    void awardEnableRule();
    void groupMoveActsAtOnce_data();
    void groupMoveActsAtOnce();
    void privateChatEnableRule_data();
    void privateChatEnableRule();
    void privateChatFollowsClass();
    void actionColumns_data();
    void actionColumns();
    void missingClientObjects_data();
    void missingClientObjects();

private:
    RosterWidget* makeWindow();
    RosterTableView* students() const { return m_fixture.students(); }
    RosterTableView* coTeachers() const { return m_fixture.coTeachers(); }
    QModelIndex cell(RosterTableView* view, quint64 uid, int column) const;
    // Asks the model rather than the widget whether the action in a cell is enabled, so the answer
    // does not depend on painting or scrolling.
    bool actionable(RosterTableView* view, quint64 uid, int column) const
    {
        return cell(view, uid, column).data(EnabledRole).toBool();
    }
    void click(RosterTableView* view, quint64 uid, int column);
    void clickStudent(quint64 uid, int column) { click(students(), uid, column); }

    // Has to live as long as the tests run, because QCoreApplication does not take ownership of an
    // installed translator.
    QTranslator m_translator;
    RosterWindowFixture m_fixture;
};

void tst_RosterWidgetCommands::initTestCase()
{
    // Runs before any _data slot, so that texts looked up with qtTrId() while rows are built match
    // those the window shows later.
    installEnglishTexts(m_translator);
}

void tst_RosterWidgetCommands::init()
{
    // The reset has to come first: the members added next are part of the simulated state, and a
    // reset after them would take them away.
    ClientSim::reset();
    RosterWindowFixture::addStaffAndStudents();
}

void tst_RosterWidgetCommands::cleanup()
{
    m_fixture.destroy();
}

// Shown and settled, as before any real click; what building it sent is
// dropped.
RosterWidget* tst_RosterWidgetCommands::makeWindow()
{
    RosterWidget* window = m_fixture.build(true);
    // Delivers the layout requests still waiting in the event queue. Without this the cells could
    // still move after click() has worked out where to press.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Comes last, so that the log a test compares holds just what its own actions caused.
    ClientSim::clearCommands();
    return window;
}

// Finds the row by the member's uid, since row numbers change with sorting and with members coming
// and going. The person is read through the requested column itself, so PersonRole has to answer
// in each column used here.
QModelIndex tst_RosterWidgetCommands::cell(RosterTableView* view, quint64 uid, int column) const
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (qvariant_cast<Person>(index.data(PersonRole)).uid == uid)
            return index;
    }
    // qFatal() ends the process, so callers can use the returned index without checking it. The
    // return below merely completes the function for the compiler.
    qFatal("No row for member %llu", static_cast<unsigned long long>(uid));
    return {};
}

void tst_RosterWidgetCommands::click(RosterTableView* view, quint64 uid, int column)
{
    const QModelIndex index = cell(view, uid, column);
    // A row outside the visible part has a rectangle outside the viewport, and a click there would
    // miss it. The rectangle is therefore read only after scrolling.
    view->scrollTo(index);
    // visualRect() is in viewport coordinates, so the event goes to the viewport and not to the
    // view, whose headers and frame would shift the position.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void tst_RosterWidgetCommands::clickSendsCommand_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("button");

    const QString ann = uidText(kAnn);
    const QStringList nothing {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

    QTest::newRow("authorise") << SetUp([] {}) << kAnn << kAuth
                               << QStringList {cmd("CommandUserSettings::authorize", {ann})}
                               << QStringLiteral("学生授权");
    QTest::newRow("deauthorise") << SetUp([] { ClientSim::setAuthorized(kAnn, true); }) << kAnn
                                 << kAuth
                                 << QStringList {cmd("CommandUserSettings::deauthorize", {ann})}
                                 << QStringLiteral("学生授权");
    QTest::newRow("ban chat") << SetUp([] {}) << kAnn << kChat
                              << QStringList {cmd("CommandUserSettings::silence",
                                                  QStringList {ann} + nothing)}
                              << QStringLiteral("学生禁言");
    QTest::newRow("allow chat") << SetUp([] { ClientSim::setSilent(kAnn, true); }) << kAnn
                                << kChat
                                << QStringList {cmd("CommandUserSettings::undoSilence",
                                                    QStringList {ann} + nothing)}
                                << QStringLiteral("学生禁言");
    QTest::newRow("mute an open microphone")
        << SetUp([] { ClientSim::setOnStage(kAnn, true); }) << kAnn << kMic
        << QStringList {cmd("CommandUserSettings::mute", {ann})}
        << QStringLiteral("学生麦克风开关");
    QTest::newRow("unmute a muted one") << SetUp([] {
        ClientSim::setOnStage(kAnn, true);
        ClientSim::setMuted(kAnn, true);
    }) << kAnn << kMic << QStringList {cmd("CommandUserSettings::unmute", {ann})}
                                        << QStringLiteral("学生麦克风开关");
}

void tst_RosterWidgetCommands::clickSendsCommand()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint64, uid);
    QFETCH(int, column);
    QFETCH(QStringList, commands);
    QFETCH(QString, button);

    setUp();
    makeWindow();
    clickStudent(uid, column);
    QCOMPARE(sentCommands(), commands);
    QCOMPARE(trackedButtons(), QStringList {button});
}

// A member who leaves the table takes his last award with him, also when a
// new user list takes him out: back again, he is awarded afresh.
void tst_RosterWidgetCommands::awardGuardForgetsWhoLeft()
{
    ClientSim::clock().setNow(s_now);
    makeWindow();
    emit students()->awardChanged(kAnn, true);
    // Copied before the removal, so that the very same member can be added again.
    const MemberSpec ann = ClientSim::member(kAnn);
    ClientSim::removeMember(kAnn);
    // The changed list is announced and the posted events are delivered, so the table has really
    // dropped Ann before she returns. Doing both changes in one step could look like no change at
    // all.
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    ClientSim::addMember(ann);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    // For a member who had stayed, 100 ms would be too soon, as awardGuard() shows. A count of 2
    // therefore means that the earlier award was forgotten.
    ClientSim::clock().advance(100);
    emit students()->awardChanged(kAnn, true);
    QCOMPARE(ClientSim::count(QStringLiteral("AwardData::award")), 2);
}

// The newer service is expected only when the class is an online double-teacher class and the
// class state is available; otherwise the older one is used. The newer commands carry an
// additional "0". The flag increase chooses between award and punish.
void tst_RosterWidgetCommands::awardKinds_data()
{
    QTest::addColumn<bool>("onlineDoubleTeacher");
    QTest::addColumn<bool>("classState");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<QString>("command");

    const QString ann = uidText(kAnn);
    QTest::newRow("award") << false << true << true << cmd("AwardData::award", {ann});
    QTest::newRow("penalty") << false << true << false << cmd("AwardData::punish", {ann});
    QTest::newRow("online double-teacher award")
        << true << true << true << cmd("AwardDataNew::award", {ann, "0"});
    QTest::newRow("online double-teacher penalty")
        << true << true << false << cmd("AwardDataNew::punish", {ann, "0"});
    // As the whole-class bar's reward does.
    QTest::newRow("award without the class state: the older service")
        << true << false << true << cmd("AwardData::award", {ann});
    QTest::newRow("penalty without the class state: the older service")
        << true << false << false << cmd("AwardData::punish", {ann});
}

void tst_RosterWidgetCommands::awardKinds()
{
    QFETCH(bool, onlineDoubleTeacher);
    QFETCH(bool, classState);
    QFETCH(bool, increase);
    QFETCH(QString, command);

    ClientSim::setOnlineDoubleTeacherClass(onlineDoubleTeacher);
    makeWindow();
    // Taken away after the window is built, so the choice of service has to be made at the time of
    // the award. The flag is inverted: classState false means the accessor returns null.
    ClientSim::setNullAccessor(ClientSim::Accessor::CommandClassroomState, !classState);
    emit students()->awardChanged(kAnn, increase);
    QCOMPARE(sentCommands(), QStringList {command});
}

// Each row makes private chat unavailable for one reason and expects the text for that reason. The
// tablet row repeats the first reason and differs in where the tip is placed.
void tst_RosterWidgetCommands::privateChatDisabledTip_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<QString>("text");

    QTest::newRow("no student may go on stage") << SetUp([] { ClientSim::setStageLimit(0); })
                                                << false << qtTrId("ID_PrivateChat_1V0NotSupport");
    QTest::newRow("a discussion in the groups")
        << SetUp([] { ClientSim::setGroupState(2); }) << false
        << qtTrId("ID_PrivateChat_CanNotStartWhenInDiscussing");
    QTest::newRow("tablet: under the finger") << SetUp([] {
        ClientSim::setStageLimit(0);
        ClientSim::setTabletClass(true);
    }) << true << qtTrId("ID_PrivateChat_1V0NotSupport");
}

void tst_RosterWidgetCommands::privateChatDisabledTip()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, tablet);
    QFETCH(QString, text);

    setUp();
    makeWindow();
    // Away from the screen's edges, where the tip would be pushed back on.
    QCursor::setPos(QGuiApplication::primaryScreen()->availableGeometry().center());
    QVERIFY(!actionable(students(), kAnn, kPrivateChat));
    clickStudent(kAnn, kPrivateChat);
    clickStudent(kBob, kPrivateChat);

    // One tip, told again.
    const QVector<SimWidgets::TipRecord> shown = SimWidgets::shownTips();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(SimWidgets::liveTips().size(), 1);
    BalloonTipInRoom* tip = shown.at(0).tip;
    QVERIFY(tip);
    QCOMPARE(shown.at(1).tip.data(), tip);
    QCOMPARE(tip->parentWidget(), m_fixture.window());
    QCOMPARE(shown.at(1).text, text);
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QVERIFY(!tip->wordWrap());
    QVERIFY(tip->isTopmost());
    QCOMPARE(tip->hasPositionFunction(), tablet);
    if (tablet) {
        const QRect placed = shown.at(1).geometry;
        QCOMPARE(placed.topLeft(),
                 QCursor::pos() - QPoint(placed.width() / 2, placed.height() / 2));
    }
    // Whether the window sits at the top of the screen or not.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown.at(1).geometry));
    QCOMPARE(sentCommands(), QStringList());
    QCOMPARE(trackedButtons(), QStringList());

    // Once it has gone by itself, the next click brings a new one.
    delete tip;
    clickStudent(kAnn, kPrivateChat);
    QCOMPARE(SimWidgets::liveTips().size(), 1);
    QCOMPARE(SimWidgets::shownTips().size(), 3);
}

// Combines two requests that open something modal with four things that can vanish meanwhile,
// which makes eight rows. windowGoes is false only where the modal widget alone is deleted and the
// roster has to survive.
void tst_RosterWidgetCommands::modalOutlivedByNothing_data()
{
    using Act = ModalAct;
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("command");
    QTest::addColumn<Act>("act");
    QTest::addColumn<bool>("windowGoes");

    // These lambdas may use the private m_fixture because they are written inside a member
    // function of the class.
    const Act closeRoster = [](tst_RosterWidgetCommands* t, QWidget*) {
        t->m_fixture.window()->close();
    };
    const Act deleteRoster = [](tst_RosterWidgetCommands* t, QWidget*) {
        t->m_fixture.destroyWindow();
    };
    // The roster window is expected to go together with the classroom window, so this row also
    // sets windowGoes.
    const Act dropClassroom = [](tst_RosterWidgetCommands* t, QWidget*) {
        t->m_fixture.destroyClassroom();
    };
    // Deletes the widget whose modal loop is still running, so the code that opened it must not
    // touch it when the loop returns.
    const Act deleteModal = [](tst_RosterWidgetCommands*, QWidget* modal) {
        delete modal;
    };
    const struct
    {
        const char* name;
        int column;
        const char* command;
    } requests[]
        = {{"kick-out dialog", kKickout, "CommandUserSettings::kickoutUser"},
           {"first private-chat question", kPrivateChat, "CommandUserSettings::privateChat"}};
    for (const auto& r : requests) {
        const QString command = QLatin1String(r.command);
        QTest::addRow("%s open, the roster closes", r.name)
            << r.column << command << closeRoster << true;
        QTest::addRow("%s open, the roster is deleted", r.name)
            << r.column << command << deleteRoster << true;
        QTest::addRow("%s open, the classroom window goes", r.name)
            << r.column << command << dropClassroom << true;
        QTest::addRow("%s deleted while open", r.name)
            << r.column << command << deleteModal << false;
    }
}

// A real modal loop, opened by a real click: whatever goes while it runs,
// nothing is sent and nothing touches what is gone.
void tst_RosterWidgetCommands::modalOutlivedByNothing()
{
    using Act = ModalAct;
    QFETCH(int, column);
    QFETCH(QString, command);
    QFETCH(Act, act);
    QFETCH(bool, windowGoes);

    // This test leaves the simulated clock alone, so the end of the class is taken from real time,
    // an hour ahead.
    ClientSim::setEndTime(quint32(QDateTime::currentSecsSinceEpoch() + 3600));
    makeWindow();
    QObject polls;
    bool acted = false;
    // Arranged before the click, because a modal loop would keep control and the lines after the
    // click would not run until it ended.
    whenModal(&polls, [&](QWidget* modal) {
        acted = true;
        act(this, modal);
        // Anything still modal now answers as a person would, and is sent.
        whenModal(&polls, [](QWidget* still) {
            if (auto* dialog = qobject_cast<QDialog*>(still))
                dialog->accept();
        });
    });
    clickStudent(kAnn, column);
    QTRY_VERIFY_WITH_TIMEOUT(acted, 10000);
    // Reached when no modal widget is left, whether the act removed it or the second callback
    // accepted it. In the latter case the command would be sent and the final count would fail.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Leaves a little time for a late command to arrive, so that a count of 0 means it was not
    // sent at all.
    QTest::qWait(20);
    if (windowGoes) {
        // Closing may delete the window only later from the event loop, so its disappearance is
        // awaited.
        QTRY_VERIFY(!m_fixture.window());
        m_fixture.destroyWindow();
    } else {
        QVERIFY(m_fixture.window());
    }
    QCOMPARE(ClientSim::count(command), 0);
}

void tst_RosterWidgetCommands::tracking_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::newRow("with the class") << true;
    QTest::newRow("without it: the button alone") << false;
}

void tst_RosterWidgetCommands::tracking()
{
    QFETCH(bool, withModel);
    // Parameters that belong to each tracking event of the class. With the model present they are
    // expected beside the button name, together with the local user's group.
    ClientSim::setCommonTrackParams({{QStringLiteral("class_id"), QStringLiteral("c-7")},
                                     {QStringLiteral("user_id"), qulonglong(kTeacher)}});
    ClientSim::setGroup(kTeacher, 3);
    makeWindow();
    // The model is destroyed after the window was built, so track() itself has to cope with its
    // absence and still send the event.
    if (!withModel)
        ClientSim::destroyModel();

    m_fixture.window()->track(QStringLiteral("一键静音"));
    const QVector<LoggedCommand> events = ClientSim::trackEvents();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).arguments.at(0).toString(), QStringLiteral("RosterToUse"));
    const QVariantMap params = trackParams(events.at(0));
    QVariantMap expected {{QStringLiteral("button_name"), QStringLiteral("一键静音")}};
    if (withModel) {
        expected.insert(QStringLiteral("class_id"), QStringLiteral("c-7"));
        expected.insert(QStringLiteral("user_id"), qulonglong(kTeacher));
        expected.insert(QStringLiteral("group_id"), 3);
        // Comparing QVariants converts between number types, so the map comparison below would
        // accept another integer type. The exact type is therefore checked separately.
        QCOMPARE(params.value(QStringLiteral("group_id")).userType(), int(QMetaType::Int));
    }
    QCOMPARE(params, expected);
}

void tst_RosterWidgetCommands::upStageEnableRule_data()
{
    // F the engine's screen-share flag; the classroom's region A, region B,
    // sharing S and ability 5 H, set in the order S, H, A, B after a start
    // with both regions shown or both hidden.
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("regionsAtStart");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("s");
    QTest::addColumn<bool>("h");
    QTest::addColumn<bool>("enabled");

    // Unless the flag and sharing are both on, the action is enabled if A is shown, or if B is
    // shown with the ability and no sharing. With both on, the value from before sharing stays. In
    // the rows without that freeze, except this first one, the start is the opposite of the
    // result, so a missed update would show.
    QTest::newRow("no flag: region A") << false << true << true << false << false << false << true;
    QTest::newRow("no flag: region B with the ability")
        << false << false << false << true << false << true << true;
    QTest::newRow("no flag: region B without the ability")
        << false << true << false << true << false << false << false;
    QTest::newRow("no flag: a shared screen bars region B")
        << false << true << false << true << true << true << false;
    QTest::newRow("no flag: region A while sharing")
        << false << false << true << false << true << false << true;
    QTest::newRow("no flag: nothing shown")
        << false << true << false << false << false << true << false;
    QTest::newRow("flag, no sharing: region B with the ability")
        << true << false << false << true << false << true << true;
    QTest::newRow("flag, no sharing: region B without the ability")
        << true << true << false << true << false << false << false;
    QTest::newRow("flag, no sharing: region A")
        << true << false << true << false << false << false << true;
    // Starts enabled, since both regions are shown. Sharing then begins, and hiding A and B no
    // longer changes anything, so the result is still true. The next row is the mirror case and
    // stays false.
    QTest::newRow("flag and sharing: hiding the regions leaves them on")
        << true << true << false << false << true << false << true;
    QTest::newRow("flag and sharing: showing the regions leaves them off")
        << true << false << true << true << true << true << false;
}

void tst_RosterWidgetCommands::upStageEnableRule()
{
    QFETCH(bool, flag);
    QFETCH(bool, regionsAtStart);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, s);
    QFETCH(bool, h);
    QFETCH(bool, enabled);

    ClientSim::setScreenShareFlag(flag);
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setRegionAShown(regionsAtStart);
    m_fixture.classroom()->setRegionBShown(regionsAtStart);
    makeWindow();
    // Confirms the starting value, which the frozen rows rely on: before sharing begins, the
    // action simply follows the two regions.
    QCOMPARE(actionable(students(), kAnn, kStage), regionsAtStart);

    // Sharing is set before the regions, because the frozen rows need the region changes to arrive
    // while it is already on.
    m_fixture.classroom()->setScreenSharing(s);
    m_fixture.classroom()->setAbility(ClassroomInterface::VideoInRegionB, h);
    m_fixture.classroom()->setRegionAShown(a);
    m_fixture.classroom()->setRegionBShown(b);
    QCOMPARE(actionable(students(), kAnn, kStage), enabled);
    // The co-teachers' stage column has to follow the same rule as the students'.
    QCOMPARE(actionable(coTeachers(), kAssistant, 1), enabled);
}

void tst_RosterWidgetCommands::awardEnableRule()
{
    m_fixture.classroom()->bindToEngine(false);
    makeWindow();
    QVERIFY(actionable(students(), kAnn, kAward));
    QVERIFY(actionable(students(), kCyd, kAward));
    // Only region B is hidden, which is enough to disable awards for online and offline students
    // alike; showing it again enables them in the same window.
    m_fixture.classroom()->setRegionBShown(false);
    QVERIFY(!actionable(students(), kAnn, kAward));
    QVERIFY(!actionable(students(), kCyd, kAward));
    m_fixture.classroom()->setRegionBShown(true);
    QVERIFY(actionable(students(), kAnn, kAward));
}

// Several kinds of notification, naming either group, have to lead to the same result.
void tst_RosterWidgetCommands::groupMoveActsAtOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");
    QTest::newRow("members of the other group updated") << int(GroupMembersUpdated) << 1;
    QTest::newRow("members of the local group updated") << int(GroupMembersUpdated) << 0;
    QTest::newRow("a group created") << int(GroupCreated) << 1;
    QTest::newRow("a group dismissed") << int(GroupDismissed) << 0;
}

void tst_RosterWidgetCommands::groupMoveActsAtOnce()
{
    QFETCH(int, type);
    QFETCH(int, group);
    constexpr quint64 kAbe = 3;
    ClientSim::setInMasterClassroom(false);
    ClientSim::addMember(MemberSpec::assistant(kAbe, QStringLiteral("Abe")));
    makeWindow();
    QCOMPARE(rowUids(*coTeachers()->model()), Uids({kAbe, kAssistant}));
    QCOMPARE(m_fixture.windowChild<QAbstractButton>("tabButton_asstea")->text(),
             QStringLiteral("Co-teachers (2/2)"));

    ClientSim::setGroup(kAnn, 1);
    ClientSim::setGroup(kAbe, 1);
    ClientSim::emitGroupMembersChanged(GroupType(type), uchar(group), ClientSim::Immediate);

    // Long before the membership settles and the tables reload.
    QVERIFY(!actionable(students(), kAnn, kAward));
    clickStudent(kAnn, kAward);
    clickStudent(kBob, kAward);
    QCOMPARE(sentCommands(), QStringList {cmd("AwardData::award", {uidText(kBob)})});
    QCOMPARE(cell(students(), kAnn, kAuth).data(Qt::DecorationRole).toString(),
             QStringLiteral(":/Images/auth_disabled.svg"));
    // The local group first among the co-teachers, and only it counted.
    QCOMPARE(rowUids(*coTeachers()->model()), Uids({kAssistant, kAbe}));
    QCOMPARE(coTeachers()->model()->headerData(0, Qt::Horizontal, HeaderCounterRole).toString(),
             QStringLiteral("1/2"));
    QCOMPARE(m_fixture.windowChild<QAbstractButton>("tabButton_asstea")->text(),
             QStringLiteral("Co-teachers (1/2)"));
}

// Chat is barred by a discussion, by a stage limit of 0 and by a double-camera class. Groups alone
// do not bar it, and without the group commands the class counts as having no discussion.
void tst_RosterWidgetCommands::privateChatEnableRule_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("an ordinary class") << SetUp([] {}) << true;
    QTest::newRow("groups, no discussion") << SetUp([] { ClientSim::setGroupState(1); }) << true;
    QTest::newRow("a discussion") << SetUp([] { ClientSim::setGroupState(2); }) << false;
    QTest::newRow("no one may go on stage") << SetUp([] { ClientSim::setStageLimit(0); }) << false;
    QTest::newRow("a double-camera class: no private chat at all")
        << SetUp([] { ClientSim::setHasDoubleCamera(true); }) << false;
    QTest::newRow("no group commands")
        << SetUp([] { ClientSim::setNullAccessor(ClientSim::Accessor::CommandGroup); }) << true;
}

void tst_RosterWidgetCommands::privateChatEnableRule()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, enabled);
    setUp();
    makeWindow();
    QCOMPARE(this->actionable(students(), kAnn, kPrivateChat), enabled);
}

// The same conditions change while the window is open, so each step checks that a notification
// updates the cells and that the change can be undone.
void tst_RosterWidgetCommands::privateChatFollowsClass()
{
    m_fixture.classroom()->bindToEngine(false);
    makeWindow();
    QVERIFY(actionable(students(), kAnn, kPrivateChat));
    m_fixture.classroom()->setScreenSharing(true);
    QVERIFY(!actionable(students(), kAnn, kPrivateChat));
    m_fixture.classroom()->setScreenSharing(false);
    QVERIFY(actionable(students(), kAnn, kPrivateChat));

    // The change of discussion reaches the window through queued work, so it has to be flushed
    // before the cell is read; sharing above is read without that.
    ClientSim::changeDiscussing(true);
    ClientSim::flush();
    QVERIFY(!actionable(students(), kAnn, kPrivateChat));
    ClientSim::changeDiscussing(false);
    ClientSim::flush();
    QVERIFY(actionable(students(), kAnn, kPrivateChat));
}

// Private chat depends only on the viewer's role; kick-out needs that role and the school's
// permission. The student row allows kick-out and still expects both columns hidden.
void tst_RosterWidgetCommands::actionColumns_data()
{
    QTest::addColumn<quint64>("viewer");
    QTest::addColumn<bool>("kickoutEnabled");
    QTest::addColumn<bool>("privateChatShown");
    QTest::addColumn<bool>("kickoutShown");

    QTest::newRow("teacher, kick-out allowed") << kTeacher << true << true << true;
    QTest::newRow("teacher, kick-out not allowed") << kTeacher << false << true << false;
    QTest::newRow("assistant, kick-out allowed") << kAssistant << true << true << true;
    QTest::newRow("student") << kBob << true << false << false;
}

void tst_RosterWidgetCommands::actionColumns()
{
    QFETCH(quint64, viewer);
    QFETCH(bool, kickoutEnabled);
    QFETCH(bool, privateChatShown);
    QFETCH(bool, kickoutShown);

    // The viewer and the configuration are set before building, so the first checks cover the
    // columns as the window opens.
    ClientSim::setLocalUser(viewer);
    ClientSim::setKickoutEnabled(kickoutEnabled);
    makeWindow();
    QCOMPARE(!students()->isColumnHidden(kPrivateChat), privateChatShown);
    QCOMPARE(!students()->isColumnHidden(kKickout), kickoutShown);

    // The school's configuration may change during the class.
    ClientSim::setKickoutEnabled(!kickoutEnabled);
    // Changing the setting alone tells the window nothing; the signal announces it and the flush
    // lets the window react.
    ClientSim::emitClassroomConfigReady();
    ClientSim::flush();
    // privateChatShown doubles as "the viewer has the role". A teacher who began without
    // permission now gets the column (true and not false), while one who had it loses it.
    QCOMPARE(!students()->isColumnHidden(kKickout), privateChatShown && !kickoutEnabled);
    QCOMPARE(!students()->isColumnHidden(kPrivateChat), privateChatShown);
}

// Each row removes one client object and lists what is still sent, in the order in which
// missingClientObjects() emits its requests.
void tst_RosterWidgetCommands::missingClientObjects_data()
{
    QTest::addColumn<SetUp>("remove");
    QTest::addColumn<QStringList>("sent");

    using A = ClientSim::Accessor;
    const QString ann = uidText(kAnn);
    const QString dialog
        = cmd("ZeqCustomNormalDialog::exec", {qtTrId("ID_roster_SystemTip"), "2", "true"});
    // Everything the requests below send but the award.
    const QStringList allButAward {cmd("CommandUserSettings::upStage", {ann, "true"}),
                                   cmd("CommandUserSettings::trackUpStage", {s_stageSource}),
                                   cmd("CommandUserSettings::authorize", {ann}),
                                   cmd("CommandUserSettings::unmute", {ann}),
                                   cmd("CommandUserSettings::undoSilence", {ann, "0", "0", "0"}),
                                   cmd("CommandUserSettings::privateChat", {ann}),
                                   dialog,
                                   cmd("CommandUserSettings::kickoutUser", {ann, "300"})};
    // Everything sent through the user settings is gone, while the award and the kick-out dialog
    // do not depend on them. The dialog still opens, but no kick-out follows.
    QTest::newRow("no user settings")
        << SetUp([] { ClientSim::setNullAccessor(A::CommandUserSettings); })
        << QStringList {cmd("AwardData::award", {ann}), dialog};
    QStringList olderAward = allButAward;
    // The award is requested fifth, after the chat permission. Stage takes two entries, so
    // authorize, unmute and undoSilence stand at 2 to 4 and the award belongs at index 5.
    olderAward.insert(5, cmd("AwardData::award", {ann}));
    QTest::newRow("no class state: the older award service")
        << SetUp([] {
               ClientSim::setOnlineDoubleTeacherClass(true);
               ClientSim::setNullAccessor(A::CommandClassroomState);
           })
        << olderAward;
    QTest::newRow("no award data") << SetUp(ClientSim::destroyAwardData) << allButAward;
    // The class state is still there, so the newer award service is chosen. As its data is gone,
    // the award is skipped and does not fall back to the older service.
    QTest::newRow("no award data of double-teacher classes") << SetUp([] {
        ClientSim::setOnlineDoubleTeacherClass(true);
        ClientSim::destroyAwardDataNew();
    }) << allButAward;
    // Without the model not even the kick-out dialog opens, so the list is empty. The test also
    // uses this emptiness to recognise the row.
    QTest::newRow("no model") << SetUp(ClientSim::destroyModel) << QStringList {};
}

// Every request reaches the window as the tables send it; what the client
// cannot take is skipped, the rest still goes.
void tst_RosterWidgetCommands::missingClientObjects()
{
    QFETCH(SetUp, remove);
    QFETCH(QStringList, sent);

    ClientSim::clock().setNow(s_now);
    ClientSim::setEndTime(quint32(s_now.toSecsSinceEpoch() + 3600));
    // Marks the private-chat question as already put, so that it does not come between the request
    // and its command.
    ClientSim::setUserSetting(s_firstTipKey, true);
    makeWindow();
    // The window was built with everything in place, so it has to cope with objects that vanish
    // later. The log is cleared afterwards to leave out anything the removal sends.
    remove();
    ClientSim::clearCommands();
    SimWidgets::setDialogExecHook([](QDialog* dialog) {
        dialog->accept();
        return int(QDialog::Accepted);
    });

    RosterTableView* view = students();
    // The signals are emitted directly, without clicks, so each request reaches the window even if
    // the table would have disabled its cell by now.
    emit view->stageChanged(kAnn, true);
    emit view->authChanged(kAnn, true);
    emit view->micChanged(kAnn, true);
    emit view->canChatChanged(kAnn, true);
    if (sent.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, "null");
    emit view->awardChanged(kAnn, true);
    emit view->startPrivateChat(kAnn);
    // Adds nothing to any expected list: the tip is shown by the window and sends no command.
    emit view->showPrivateChatDisableTip();
    emit view->kickout(kAnn);
    // Lets requests that are handled from the event loop finish before the log is compared.
    QTest::qWait(20);
    QCOMPARE(sentCommands(), sent);
}

// QTEST_MAIN supplies main() with an application object and runs the slots. The class with
// Q_OBJECT is defined in this .cpp file, so the generated moc file named after it has to be
// included below, or its meta-object would be missing at link time.
QTEST_MAIN(tst_RosterWidgetCommands)
#include "tst_rosterwidget_commands.moc"
