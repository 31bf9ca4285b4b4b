#include "classroomconfig.h"
#include "teacherbarfixture.h"

#include "molepayload.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using SetUp = std::function<void()>;
using Change = std::function<void(SimClassroomWindow*)>;
// Both function types are used as test data columns and so must be known to QMetaType. A SetUp
// takes no argument because no window exists yet when it runs; a Change gets the one just built.
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(Change)

namespace {

// Students of the local group: Ann and Bob on stage, Cyd and Dee off;
// Eve of group 1 on stage.
constexpr quint64 kAnn = 10;
// The expected logs spell these ids out, as in AwardData::award([10,11]), so a new id for Ann or
// Bob must be changed there too.
constexpr quint64 kBob = 11;
constexpr quint64 kCyd = 12;
constexpr quint64 kDee = 13;
constexpr quint64 kEve = 20;

// The mix catches a wrong choice of students: a reward that ignored the stage would also name 12
// and 13, one that ignored the group would also name 20.
void addStudents()
{
    MemberSpec ann = MemberSpec::student(kAnn, QStringLiteral("Ann"));
    ann.onStage = true;
    MemberSpec bob = MemberSpec::student(kBob, QStringLiteral("Bob"));
    bob.onStage = true;
    MemberSpec eve = MemberSpec::student(kEve, QStringLiteral("Eve")).inGroup(1);
    eve.onStage = true;
    for (const MemberSpec& student : {ann, bob, MemberSpec::student(kCyd, QStringLiteral("Cyd")),
                                      MemberSpec::student(kDee, QStringLiteral("Dee")), eve})
        ClientSim::addMember(student);
}

// Removes names from the full list and so keeps its order. A name that is not in the list changes
// nothing, so a misspelt one leaves its button expected.
QStringList allButtonsBut(const QStringList& missing)
{
    QStringList names = wholeClassButtons();
    for (const QString& name : missing)
        names.removeAll(name);
    return names;
}

// One student of the replace-on-stage class.
struct Seat
{
    // Rows fill the fields by position, so their order matters and a new one belongs at the end.
    // The defaults keep rows short: {13, false} is a student off stage with move time 0, no
    // leader, in group 0.
    quint64 uid = 0;
    bool onStage = false;
    qint64 moved = 0; // last stage move, sim ms
    bool onTop = true; // the second video window; the first is always on top
    bool leader = false;
    // In these rows 0 is the local group; students of group 1 are expected to stay where they are.
    quint8 group = 0;
};
using Seats = QVector<Seat>;

// The button as it paints itself, under the pointer or not.
QImage pictureOf(QToolButton* button, bool hovered)
{
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The brightest channel of the strokes, where they cover most of a pixel.
int brightestStroke(const QImage& image)
{
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 150)
                brightest = std::max({brightest, qRed(p), qGreen(p), qBlue(p)});
        }
    }
    return brightest;
}

} // namespace

// Specialises a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Seats)

class tst_RosterTeacherWidgetButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglishTexts(m_translator); }
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void visibilityAndEnabling_data();
    void visibilityAndEnabling();
    void checkedStateFollowsEngine_data();
    void checkedStateFollowsEngine();
    void clickFlipsAtOnceTipFollowsEngine();
    void replaceOnStage_data();
    void replaceOnStage();
    void disabledLooksDisabled_data();
    void disabledLooksDisabled();

private:
    // The whole-class buttons for which the widget test holds, in the bar's order.
    QStringList buttonsThat(bool (QWidget::*test)() const) const;
    // Gives an empty list unless the bar is really on screen, so the fixture must be built with
    // true.
    QStringList visibleButtons() const { return buttonsThat(&QWidget::isVisible); }
    // Does not depend on visibility: a hidden button can still be listed, as btnResetAll is when
    // region A is hidden.
    QStringList enabledButtons() const { return buttonsThat(&QWidget::isEnabled); }

    QTranslator m_translator;
    TeacherBarFixture m_fixture;
};

void tst_RosterTeacherWidgetButtons::init()
{
    ClientSim::reset();
    TeacherBarFixture::addStaff();
    addStudents();
}

void tst_RosterTeacherWidgetButtons::cleanup()
{
    m_fixture.destroy();
}

// Takes the check as a pointer to member function, so that visibility and enabling share one loop
// and come out in the same order as the expected lists.
QStringList tst_RosterTeacherWidgetButtons::buttonsThat(bool (QWidget::*test)() const) const
{
    QStringList names;
    for (const QString& name : wholeClassButtons()) {
        if ((m_fixture.button(name)->*test)())
            names << name;
    }
    return names;
}

// The logged column is the whole log of one click in order: first the roster entry that names the
// action, then the command itself. The replace button is not here, as its commands depend on who
// sits where; replaceOnStage() covers it.
void tst_RosterTeacherWidgetButtons::commands_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("logged");

    // Does nothing, but is a real function: calling an empty std::function would throw.
    const SetUp none = [] {
    };
    QTest::newRow("reset the video layout")
        << none << "btnResetAll"
        << QStringList {"RosterToUse:视频头像复位", "Model::placementAllTop()"};
    QTest::newRow("mute all") << none << "btnMuteAll"
                              << QStringList {"RosterToUse:全体静音",
                                              "CommandUserSettings::muteAll(true)"};
    // The state is set before the bar is built, so the button starts checked and the click
    // switches it off, which sends false instead of true.
    QTest::newRow("unmute all, when all are muted")
        << SetUp([] { ClientSim::setAllMuted(true); }) << "btnMuteAll"
        << QStringList {"RosterToUse:取消全体静音", "CommandUserSettings::muteAll(false)"};
    QTest::newRow("everyone off the stage")
        << none << "btnDownStageAll"
        << QStringList {"RosterToUse:全体下台", "CommandUserSettings::upStageAll(false)"};
    // The first argument grants or withdraws. The second is false for the students on stage and
    // true in the last row, which is for everyone.
    QTest::newRow("authorise the students on stage")
        << none << "btnAuthorityAll"
        << QStringList {"RosterToUse:台上学生授权",
                        "CommandUserSettings::authorizeAll(true,false)"};
    QTest::newRow("deauthorise the students on stage, when all are authorised")
        << SetUp([] { ClientSim::setAllAuthorized(true); }) << "btnAuthorityAll"
        << QStringList {"RosterToUse:取消台上学生授权",
                        "CommandUserSettings::authorizeAll(false,false)"};
    QTest::newRow("reward: the local group's students on stage")
        << none << "btnRewardAll"
        << QStringList {"RosterToUse:台上学生奖励", "AwardData::award([10,11])"};
    // This kind of class goes through another service, whose call has two more arguments after the
    // same students.
    QTest::newRow("reward in online double-teacher classes")
        << SetUp([] { ClientSim::setOnlineDoubleTeacherClass(true); }) << "btnRewardAll"
        << QStringList {"RosterToUse:台上学生奖励", "AwardDataNew::award([10,11],0,false)"};
    // As the award of one member does.
    QTest::newRow("reward without the class state: the older service") << SetUp([] {
        ClientSim::setOnlineDoubleTeacherClass(true);
        // The class still counts as online double-teacher, but with this accessor null the click
        // has to fall back to AwardData rather than fail.
        ClientSim::setNullAccessor(ClientSim::Accessor::CommandClassroomState);
    }) << "btnRewardAll" << QStringList {"RosterToUse:台上学生奖励", "AwardData::award([10,11])"};
    QTest::newRow("reward with nobody on stage: an empty set still goes") << SetUp([] {
        ClientSim::setOnStage(kAnn, false);
        ClientSim::setOnStage(kBob, false);
    }) << "btnRewardAll" << QStringList {"RosterToUse:台上学生奖励", "AwardData::award([])"};
    QTest::newRow("all cameras to the blackboard")
        << none << "btnMoveAll"
        << QStringList {"RosterToUse:把所有学生的摄像头移到黑板区", "Model::placementTileAll()"};
    // Only the third argument follows the button: 0x01 when it is switched on, 0x00 in the next
    // row when it is switched off. The others are the same both ways.
    QTest::newRow("authorise on going up: the class-wide switch")
        << none << "btnAuthorizeByUpStage"
        << QStringList {"RosterToUse:上台学生自动授权",
                        "MoleHandler::sendMolePalette(0,0,0x01,true,0,1)"};
    QTest::newRow("authorise on going up, switched off")
        << SetUp([] { ClientSim::setAuthorizeByStage(true); }) << "btnAuthorizeByUpStage"
        << QStringList {"RosterToUse:取消上台学生自动授权",
                        "MoleHandler::sendMolePalette(0,0,0x00,true,0,1)"};
    QTest::newRow("deauthorise everyone")
        << none << "btnDeauthorizeAll"
        << QStringList {"RosterToUse:全体取消授权",
                        "CommandUserSettings::authorizeAll(false,true)"};
}

// The log is compared as a whole, so an extra, repeated or reordered command fails the row as much
// as a missing one.
void tst_RosterTeacherWidgetButtons::commands()
{
    QFETCH(SetUp, setUp);
    QFETCH(QString, button);
    QFETCH(QStringList, logged);
    setUp();
    m_fixture.build();
    ClientSim::clearCommands();

    m_fixture.button(button)->click();
    QCOMPARE(takeLogged(), logged);
}

// The before column holds what the bar must find when it is built, the change column what it must
// react to later. The two lists are separate because a button can be hidden and enabled, or shown
// and disabled.
void tst_RosterTeacherWidgetButtons::visibilityAndEnabling_data()
{
    QTest::addColumn<SetUp>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("enabled");

    const SetUp asIs = [] {
    };
    const Change noChange = [](SimClassroomWindow*) {
    };
    const QStringList all = wholeClassButtons();
    QTest::newRow("regions shown, nothing shared: all nine") << asIs << noChange << all << all;

    // Each entry ties a button to its configuration item, of which only the key, the first of the
    // pair, is used. The loop below makes one row for each button.
    const std::pair<const char*, const std::pair<QString, bool>*> keys[] = {
        {"btnResetAll", &ClassroomConfig::ButtonResetAll},
        {"btnMuteAll", &ClassroomConfig::ButtonMuteAll},
        {"btnDownStageAll", &ClassroomConfig::ButtonDownStageAll},
        {"btnAuthorityAll", &ClassroomConfig::ButtonAuthorityAll},
        {"btnRewardAll", &ClassroomConfig::ButtonRewardAll},
        {"btnReplaceAll", &ClassroomConfig::ButtonReplaceAll},
        {"btnMoveAll", &ClassroomConfig::ButtonMoveAll},
        {"btnAuthorizeByUpStage", &ClassroomConfig::ButtonAuthorizeByUpStage},
        {"btnDeauthorizeAll", &ClassroomConfig::ButtonDeauthorizeAll},
    };
    for (const auto& [name, key] : keys) {
        // A structured binding cannot be captured by a lambda in C++17, hence this copy. The
        // lambda holds it by value because it runs long after this loop has ended.
        const QString configKey = key->first;
        QTest::addRow("configuration turns off %s", name)
            << asIs << Change([configKey](SimClassroomWindow*) {
                   ClientSim::changeConfig(configKey, false);
               })
            << allButtonsBut({QLatin1String(name)}) << all;
    }

    // Written by hand, so the order must match the bar's, in which these two come last.
    const QStringList lastTwo {"btnAuthorizeByUpStage", "btnDeauthorizeAll"};
    QTest::newRow("region A hidden: no reset, no replace")
        << asIs << Change([](SimClassroomWindow* c) { c->setRegionAShown(false); })
        << allButtonsBut({"btnResetAll", "btnReplaceAll"}) << all;
    // The two buttons react differently: the reward button disappears, while the one that moves
    // cameras stays visible but is disabled.
    QTest::newRow("region B hidden: no reward, no moving cameras")
        << asIs << Change([](SimClassroomWindow* c) { c->setRegionBShown(false); })
        << allButtonsBut({"btnRewardAll"}) << allButtonsBut({"btnMoveAll"});
    // More than the sum of the two rows above. Either region alone disables at most btnMoveAll,
    // but without both, seven of the nine are disabled; six stay visible, four of them disabled.
    QTest::newRow("neither region: only the two switches act")
        << asIs << Change([](SimClassroomWindow* c) {
               c->setRegionAShown(false);
               c->setRegionBShown(false);
           })
        << allButtonsBut({"btnResetAll", "btnRewardAll", "btnReplaceAll"}) << lastTwo;
    // Here btnMoveAll is hidden and still enabled, whereas the next row leaves it visible and
    // disabled.
    QTest::newRow("screen shared: no reset, no moving cameras")
        << asIs << Change([](SimClassroomWindow* c) { c->setScreenSharing(true); })
        << allButtonsBut({"btnResetAll", "btnMoveAll"}) << all;
    QTest::newRow("without ability 5 the cameras cannot move")
        << asIs << Change([](SimClassroomWindow* c) {
               c->setAbility(ClassroomInterface::VideoInRegionB, false);
           })
        << all << allButtonsBut({"btnMoveAll"});
    QTest::newRow("no student may go up: no reset, no replace")
        << SetUp([] { ClientSim::setStageLimit(0); }) << noChange
        << allButtonsBut({"btnResetAll", "btnReplaceAll"}) << all;
    // The limit drops to 0 only after the bar is built, so the bar has to read it again when the
    // configuration is reported ready, not keep the value it started with.
    QTest::newRow("the limit counts on a configuration change too")
        << asIs << Change([](SimClassroomWindow*) {
               ClientSim::setStageLimit(0);
               ClientSim::emitClassroomConfigReady();
           })
        << allButtonsBut({"btnResetAll", "btnReplaceAll"}) << all;
    QTest::newRow("an assistant rewards too")
        << SetUp([] { ClientSim::setLocalUser(TeacherBarFixture::kAssistant); }) << noChange << all
        << all;
    QTest::newRow("a group leader does not reward") << SetUp([] {
        ClientSim::setGroupLeader(kCyd, true);
        ClientSim::setLocalUser(kCyd);
    }) << noChange << allButtonsBut({"btnRewardAll"})
                                                    << all;
}

// The order matters: before() shapes the bar's first state, change() acts on the finished bar, and
// flush() lets queued notifications arrive before anything is compared.
void tst_RosterTeacherWidgetButtons::visibilityAndEnabling()
{
    QFETCH(SetUp, before);
    QFETCH(Change, change);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, enabled);
    before();
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    change(m_fixture.classroom());
    ClientSim::flush();

    QCOMPARE(visibleButtons(), visible);
    QCOMPARE(enabledButtons(), enabled);
    // A show asks the same rule again.
    m_fixture.bar()->hide();
    m_fixture.bar()->show();
    QCOMPARE(visibleButtons(), visible);
}

// The tips are kept as text ids and turned into text only in the test. Each pair names what the
// next click would do: an unchecked mute button offers to mute, a checked one to unmute.
void tst_RosterTeacherWidgetButtons::checkedStateFollowsEngine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<SetUp>("engineChange");
    QTest::addColumn<QString>("uncheckedTip");
    QTest::addColumn<QString>("checkedTip");

    QTest::newRow("all muted") << "btnMuteAll" << SetUp([] {
        ClientSim::setAllMuted(true);
        ClientSim::emitMuteAllStateChanged();
    }) << "ID_rosterteacher_MuteAll"
                               << "ID_rosterteacher_UnmuteAll";
    QTest::newRow("all authorised") << "btnAuthorityAll" << SetUp([] {
        ClientSim::setAllAuthorized(true);
        ClientSim::emitAuthorizeAllStateChanged();
    }) << "ID_rosterteacher_AuthorizeOnStage"
                                    << "ID_rosterteacher_DeauthorizeOnStage";
    QTest::newRow("authorised on going up")
        << "btnAuthorizeByUpStage" << SetUp([] {
               ClientSim::setAuthorizeByStage(true);
               // This state arrives as a response to a handler with a packed value, not through a
               // state signal as in the two rows above.
               ClientSim::emitMoleResponse(ClientSim::Handler::AuthorizeByStage,
                                           packMoleValue(true));
           })
        << "ID_rosterteacher_AuthorizeAutomaticallyOnStage"
        << "ID_rosterteacher_CancelAutomaticAuthorizationOnStage";
}

// Covers both ways to reach the checked state: a change reported to a living bar, and a bar built
// when the state already holds and no signal will come.
void tst_RosterTeacherWidgetButtons::checkedStateFollowsEngine()
{
    QFETCH(QString, button);
    QFETCH(SetUp, engineChange);
    QFETCH(QString, uncheckedTip);
    QFETCH(QString, checkedTip);
    m_fixture.build();
    QToolButton* toggle = m_fixture.button(button);
    QVERIFY(toggle->isCheckable());
    QVERIFY(!toggle->isChecked());
    // qPrintable() points into a temporary that lives until the end of the statement, which is
    // long enough for qtTrId().
    QCOMPARE(toggle->toolTip(), qtTrId(qPrintable(uncheckedTip)));

    engineChange();
    ClientSim::flush();
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->toolTip(), qtTrId(qPrintable(checkedTip)));

    // A bar made while the state holds starts checked.
    m_fixture.destroy();
    m_fixture.build();
    // The old toggle pointer died with the first bar, so the button is looked up again.
    QVERIFY(m_fixture.button(button)->isChecked());
    QCOMPARE(m_fixture.button(button)->toolTip(), qtTrId(qPrintable(checkedTip)));
}

// Between the click and flush() the two parts disagree on purpose: the button is already checked
// while its tip still offers to mute. The tip changes only once the engine has answered.
void tst_RosterTeacherWidgetButtons::clickFlipsAtOnceTipFollowsEngine()
{
    m_fixture.build();
    QToolButton* mute = m_fixture.button(QStringLiteral("btnMuteAll"));
    mute->click();
    QVERIFY(mute->isChecked());
    QCOMPARE(mute->toolTip(), qtTrId("ID_rosterteacher_MuteAll"));
    ClientSim::flush();
    QVERIFY(mute->isChecked());
    QCOMPARE(mute->toolTip(), qtTrId("ID_rosterteacher_UnmuteAll"));
}

void tst_RosterTeacherWidgetButtons::replaceOnStage_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<Seats>("seats");
    QTest::addColumn<QStringList>("moves");

    // Seats: uid, on stage, last move, second window on top, leader, group.
    QTest::newRow("one for one: who sat longest leaves, who waited longest comes")
        << 6 << Seats {{10, true, 500}, {11, true, 100}, {12, false, 300}, {13, false, 200}}
        << QStringList {"11-", "13+", "10-", "12+"};
    QTest::newRow("nobody waiting: nobody moves")
        << 6 << Seats {{10, true, 500}, {11, true, 100}} << QStringList {};
    QTest::newRow("more waiting than leaving: the rest come up while there is room")
        << 3 << Seats {{10, true, 100}, {11, false, 200}, {12, false, 300}, {13, false, 400}}
        << QStringList {"10-", "11+", "12+", "13+"};
    QTest::newRow("a full stage takes nobody beyond the swaps")
        << 2 << Seats {{10, true, 100}, {11, true, 100, false}, {12, false, 200}, {13, false, 300}}
        << QStringList {"10-", "12+"};
    QTest::newRow("no more come up than the limit")
        << 2 << Seats {{10, true, 100}, {11, true, 200}, {12, false}, {13, false}, {14, false}}
        << QStringList {"10-", "12+", "11-", "13+"};
    QTest::newRow("a stage above its limit still takes no more than the limit")
        << 2 << Seats {{10, true, 100}, {11, true, 200}, {12, true, 300},
                       {13, false},     {14, false},     {15, false}}
        << QStringList {"10-", "13+", "11-", "14+"};
    QTest::newRow("a limit of 0 brings nobody up")
        << 0 << Seats {{12, false}, {13, false}} << QStringList {};
    QTest::newRow("a limit of 0 swaps nobody either")
        << 0 << Seats {{10, true, 100}, {12, false}} << QStringList {};
    QTest::newRow("a limit below 0 brings nobody up")
        << -1 << Seats {{12, false}, {13, false}} << QStringList {};
    QTest::newRow("a student with a window not on top stays")
        << 6 << Seats {{10, true, 100, false}, {12, false}} << QStringList {"12+"};
    QTest::newRow("leaders and other groups are left alone")
        << 6
        << Seats {{10, true, 100, true, true},
                  {11, false, 0, true, true},
                  {12, false, 0, true, false, 1},
                  {13, true, 100, true, false, 1},
                  {14, false}}
        << QStringList {"14+"};
}

void tst_RosterTeacherWidgetButtons::replaceOnStage()
{
    QFETCH(int, limit);
    QFETCH(Seats, seats);
    QFETCH(QStringList, moves);
    ClientSim::reset();
    TeacherBarFixture::addStaff();
    ClientSim::setStageLimit(limit);
    for (const Seat& seat : seats) {
        MemberSpec student = MemberSpec::student(seat.uid, QStringLiteral("S%1").arg(seat.uid));
        student.onStage = seat.onStage;
        student.stageMoveTime = seat.moved;
        student.onTop[1] = seat.onTop;
        student.leader = seat.leader;
        student.group = seat.group;
        ClientSim::addMember(student);
    }
    m_fixture.build();
    ClientSim::clearCommands();
    int onStageBefore = 0;
    for (const Seat& seat : seats)
        onStageBefore += seat.onStage ? 1 : 0;

    m_fixture.button(QStringLiteral("btnReplaceAll"))->click();
    QStringList sent;
    for (const LoggedCommand& command : ClientSim::takeCommands()) {
        if (command.name == QLatin1String("CommandUserSettings::upStage"))
            sent << QStringLiteral("%1%2")
                        .arg(command.arguments.value(0).toULongLong())
                        .arg(command.arguments.value(1).toBool() ? '+' : '-');
        else
            QCOMPARE(loggedText(command), QStringLiteral("RosterToUse:更换台上学生"));
    }
    QCOMPARE(sent, moves);

    // The engine takes every move: the stage never holds more than the limit,
    // or than it held before where it held more already.
    ClientSim::flush();
    int onStage = 0;
    for (const Seat& seat : seats)
        onStage += ClientSim::member(seat.uid).onStage ? 1 : 0;
    QVERIFY(onStage <= qMax(qMax(limit, 0), onStageBefore) || moves.isEmpty());
}

void tst_RosterTeacherWidgetButtons::disabledLooksDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");

    for (const QString& name : wholeClassButtons())
        QTest::newRow(qPrintable(name)) << name << false;
    for (const char* name : {"btnMuteAll", "btnAuthorityAll", "btnAuthorizeByUpStage"})
        QTest::addRow("%s, checked", name) << QString::fromLatin1(name) << true;
}

// Greyed and dark under the pointer when it cannot act; lit under the
// pointer when it can.
void tst_RosterTeacherWidgetButtons::disabledLooksDisabled()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);
    m_fixture.build(true);
    QToolButton* button = m_fixture.button(name);
    button->setChecked(checked);
    button->setEnabled(true);
    const QImage enabled = pictureOf(button, false);
    QVERIFY(brightestStroke(enabled) > 0x90);
    QVERIFY(pictureOf(button, true) != enabled);

    button->setEnabled(false);
    const QImage disabled = pictureOf(button, false);
    QVERIFY(brightestStroke(disabled) > 0);
    QVERIFY(brightestStroke(disabled) <= 0x70);
    QCOMPARE(pictureOf(button, true), disabled);
}

// Defines main(), so this test class is built as a program of its own, apart from the other one.
QTEST_MAIN(tst_RosterTeacherWidgetButtons)
#include "tst_rosterteacherwidget_buttons.moc"
