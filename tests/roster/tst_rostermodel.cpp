#include "clientsim.h"
#include "modelreading.h"
#include "modelsignallog.h"
#include "rostericons.h"
#include "rostermodel.h"
#include "rosterpersonfields.h"
#include "svgresource.h"
#include "spreadbatchcheck.h"
#include "tablemodelchecks.h"

#include <QAbstractItemModelTester>
#include <QSvgRenderer>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
using SetUp = std::function<void()>;
// A std::function is unknown to Qt's type system, so it has to be declared before QFETCH can take
// it out of a data table.
Q_DECLARE_METATYPE(SetUp)

namespace {

// A broken model contract, such as a row inserted without the matching signals, ends the run at
// once instead of leaving a warning in the output.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The order is the model's column order, and header, icon and signal checks all rely on it: Name
// is 0 and Device is 10, so a whole row reads as columns 0-10. The enum is unscoped so that its
// values pass as plain column numbers to index(). Data rows still wrap them in int(), because a
// test data column accepts just its declared type.
enum Column {
    Name,
    Stage,
    Auth,
    Chat,
    Microphone,
    Camera,
    Award,
    HandsUp,
    PrivateChat,
    Kickout,
    Device,
};

// An online student under the local user's full authority, in the local group.
Person student(const Change& change = {}, quint64 uid = 7)
{
    // Fields not set here keep the defaults of Person, and tests lean on them: not on stage,
    // microphone disabled, and in the local group until a change says otherwise.
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Ann");
    p.online = true;
    // The value 2 is full authority. The rule tests use 1 for limited authority, which counts as
    // none, and 0 for no authority.
    p.manageState = 2;
    // The change runs last so that it can override the values above. An empty function has to be
    // skipped, since calling one throws.
    if (change)
        change(p);
    return p;
}

// These are globals because a Qt message handler is a plain function pointer and cannot carry
// state of its own.
int hoverLines = 0;
QtMessageHandler previousHandler = nullptr;

// Counts the model's hover lines and swallows them, and passes other messages on to the handler
// that was installed before. It may run only once previousHandler has been set.
void countHoverLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Both the info level and the prefix must match what the model logs. If the wording changes
    // there, the line is forwarded instead and the counts in hoverAndPressRepaintRows() fall
    // short.
    if (type == QtInfoMsg && message.startsWith(QLatin1String("kdkdkd===m_hoveredIndex is :")))
        ++hoverLines;
    else
        previousHandler(type, context, message);
}

} // namespace

class tst_RosterModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyModel();
    void headerTitlesAndCounterOnlyHorizontal();
    void headerCounter();
    void enabledRule_data();
    void enabledRule();
    void flagsFollowEnabledRule();
    void awardNeedsTheClient();
    void standingsRefreshedAtOnce();
    void iconMatrix_data();
    void iconMatrix();
    void pressAndHoverIcons();
    void everyIconIsEmbedded();
    void displayAndToolTip();
    void privateChatAvailability_data();
    void privateChatAvailability();
    void updatePersonTakesOnlyTheNamedField_data();
    void updatePersonTakesOnlyTheNamedField();
    void updatePersonIgnoresUnknownIds();
    void onlineChangeReplacesTheRecord();
    void setDataByColumn();
    void addAndRemove();
    void spreadBatchCounted();
    void initKeepsOneRecordPerId();
    void outOfRangeIsRefused();
    void hoverAndPressRepaintRows();
    void lostHoverAndPressAreDropped();
    void hoverAndPressFollowASpreadBatch();
    void dataAsksTheClientNothing();
};

// QtTest calls this by its name before each test function and again before each data row, so
// client changes made by one row do not reach the next. Member 1 is both the teacher and the local
// user, which gives the tests a starting point where awards are allowed.
void tst_RosterModel::init()
{
    ClientSim::reset();
    ClientSim::setLocalUser(1);
    ClientSim::addMember(MemberSpec::teacher(1, QStringLiteral("Teacher")));
}

void tst_RosterModel::emptyModel()
{
    // The number is the column count, so it has to change together with the Column enum.
    checkEmptyModel<RosterModel>(11);
}

void tst_RosterModel::headerTitlesAndCounterOnlyHorizontal()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student()});

    // Without a translator the title is the text id itself.
    QCOMPARE(horizontalTitles(model),
             (QStringList {"ID_Name_StudentName", "ID_OnStage", "ID_roster_Auth",
                           "ID_roster_Silence", "ID_Mute_microphone", "ID_Camera",
                           "ID_roster_Reward", "ID_roster_Raise", "ID_roster_PrivateChat",
                           "ID_Remove_RemoveOut", "ID_rostermodelAssTea_Device2"}));
    // Section 0 carries the counter in the horizontal header, so the same section is asked
    // vertically to show that the orientation matters and not just the number.
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical, HeaderCounterRole).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, HeaderCounterRole).isValid());
    // With sections 0 to 10, the values 11 and -1 are the first ones outside the range on either
    // side.
    QVERIFY(!model.headerData(11, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(-1, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_RosterModel::headerCounter()
{
    RosterModel model;
    // Member 1 is online, 2 is offline, and 3 is online in another group. That makes two online
    // out of three, hence "2/3".
    QAbstractItemModelTester tester(&model, kFatal);
    // Students of other groups count too.
    model.init({student({}, 1), student([](Person& p) { p.online = false; }, 2),
                student([](Person& p) { p.sameGroup = false; }, 3)});
    auto counter = [&] {
        return model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString();
    };
    QCOMPARE(counter(), QStringLiteral("2/3"));

    // The log is attached after init() so that the reset does not show up among the entries
    // checked below.
    ModelSignalLog log(&model);
    // Member 2 comes back online. The header has to be announced too, because its text depends on
    // the records and a view would otherwise keep the old count.
    model.updatePerson(student({}, 2), PersonOnline);
    QCOMPARE(counter(), QStringLiteral("3/3"));
    QVERIFY(log.take().contains(QStringLiteral("header h 0-10")));

    // An offline member raises the total but not the online count, from 3/3 to 3/4. Id 4 sorts
    // after 1, 2 and 3, so the new row is 3.
    model.addPerson(student([](Person& p) { p.online = false; }, 4));
    QCOMPARE(counter(), QStringLiteral("3/4"));
    QCOMPARE(log.take(), (QStringList {"header h 0-10", "insert 3-3"}));

    // Member 1 is online, so its removal lowers both numbers, from 3/4 to 2/3.
    model.removePerson(1);
    QCOMPARE(counter(), QStringLiteral("2/3"));
    QCOMPARE(log.take(), (QStringList {"header h 0-10", "remove 0-0"}));
}

void tst_RosterModel::enabledRule_data()
{
    QTest::addColumn<Person>("member");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("enabled");

    const Change offline = [](Person& p) {
        p.online = false;
    };
    // Limited authority gets its own case because a check for "not zero" would wrongly let it
    // through.
    const Change limited = [](Person& p) {
        p.manageState = 1;
    };
    // The microphone column acts only for someone on stage whose microphone is not disabled, so
    // both fields are set together.
    const Change onStageMicOn = [](Person& p) {
        p.onStage = true;
        p.microphone = Roster::MicrophoneOn;
    };

    QTest::newRow("stage acts") << student() << int(Stage) << true;
    QTest::newRow("authorisation acts") << student() << int(Auth) << true;
    QTest::newRow("chat ban acts") << student() << int(Chat) << true;
    QTest::newRow("remove acts") << student() << int(Kickout) << true;
    QTest::newRow("private chat acts") << student() << int(PrivateChat) << true;
    QTest::newRow("award acts") << student() << int(Award) << true;
    QTest::newRow("name never acts") << student() << int(Name) << false;
    // This member is on stage with a live microphone, so the refusal comes from the camera column
    // itself and not from being off stage.
    QTest::newRow("camera never acts") << student(onStageMicOn) << int(Camera) << false;
    QTest::newRow("hand never acts") << student() << int(HandsUp) << false;
    QTest::newRow("device never acts") << student() << int(Device) << false;
    QTest::newRow("microphone on stage acts") << student(onStageMicOn) << int(Microphone) << true;
    QTest::newRow("muted microphone on stage acts") << student([](Person& p) {
        p.onStage = true;
        p.microphone = Roster::MicrophoneOff;
    }) << int(Microphone) << true;
    QTest::newRow("microphone off stage does not act")
        << student([](Person& p) { p.microphone = Roster::MicrophoneOn; }) << int(Microphone)
        << false;
    // The microphone is left at its default, which is disabled, so being on stage is not enough.
    QTest::newRow("disabled microphone on stage does not act")
        << student([](Person& p) { p.onStage = true; }) << int(Microphone) << false;
    QTest::newRow("offline: stage does not act") << student(offline) << int(Stage) << false;
    QTest::newRow("offline: remove does not act") << student(offline) << int(Kickout) << false;
    // The award cell follows a rule of its own. This row and the award rows below show that the
    // record's online state, authority and group do not decide it; the client's answer does, as
    // awardNeedsTheClient() checks.
    QTest::newRow("offline: the award cell still acts") << student(offline) << int(Award) << true;
    QTest::newRow("limited authority counts as none") << student(limited) << int(Auth) << false;
    QTest::newRow("limited authority: award still acts") << student(limited) << int(Award) << true;
    QTest::newRow("no authority: award still acts")
        << student([](Person& p) { p.manageState = 0; }) << int(Award) << true;
    QTest::newRow("other group by the record: award still acts")
        << student([](Person& p) { p.sameGroup = false; }) << int(Award) << true;
}

// The model holds just the member under test, so row 0 is that member whatever its uid.
void tst_RosterModel::enabledRule()
{
    QFETCH(Person, member);
    QFETCH(int, column);
    QFETCH(bool, enabled);

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member});
    QCOMPARE(model.data(model.index(0, column), EnabledRole).toBool(), enabled);
}

void tst_RosterModel::flagsFollowEnabledRule()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    // An online and an offline member together give both enabled and disabled cells in the columns
    // that can act.
    model.init({student(), student([](Person& p) { p.online = false; }, 8)});
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            Qt::ItemFlags expected = Qt::NoItemFlags;
            // The expected flags are built from the model's own EnabledRole, so this checks that
            // the two agree. Whether the role itself is right is the concern of enabledRule().
            if (index.data(EnabledRole).toBool())
                expected |= Qt::ItemIsEnabled;
            // The name cell never acts and so is not enabled, yet it carries the drag and drop
            // flags.
            if (column == Name)
                expected |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
            QCOMPARE(model.flags(index), expected);
        }
    }
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_RosterModel::awardNeedsTheClient()
{
    // The award rule asks the client: a teacher-like local user, and the
    // member in the local group.
    ClientSim::addMember(MemberSpec::assistant(2, QStringLiteral("Assistant")));
    ClientSim::addMember(MemberSpec::student(3, QStringLiteral("Student")));
    ClientSim::addMember(MemberSpec::student(7, QStringLiteral("Ann")));
    ClientSim::addMember(MemberSpec::student(8, QStringLiteral("Bob")).inGroup(2));

    auto awardable = [](quint64 local, quint64 uid) {
        ClientSim::setLocalUser(local);
        RosterModel model;
        QAbstractItemModelTester tester(&model, kFatal);
        model.init({student({}, uid)});
        return model.index(0, Award).data(EnabledRole).toBool();
    };
    QVERIFY(awardable(1, 7));
    QVERIFY2(awardable(2, 7), "an assistant awards too");
    QVERIFY2(!awardable(3, 7), "a student awards nobody");
    QVERIFY2(!awardable(1, 8), "not outside the local group");

    ClientSim::setLocalUser(1);
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student()});
    model.enableAward(false);
    QVERIFY2(!model.index(0, Award).data(EnabledRole).toBool(), "awards switched off");
    model.enableAward(true);
    QVERIFY(model.index(0, Award).data(EnabledRole).toBool());
    // The client is asked again whenever the member's record changes.
    ClientSim::setGroup(7, 2);
    model.updatePerson(student(), PersonHandsUp);
    QVERIFY2(!model.index(0, Award).data(EnabledRole).toBool(), "moved to another group");
    ClientSim::setGroup(7, 0);
    model.updatePerson(student(), PersonHandsUp);
    QVERIFY(model.index(0, Award).data(EnabledRole).toBool());
    // A pass that builds the record anew asks too, even when the record reads
    // as before.
    ClientSim::setGroup(7, 2);
    model.replacePersons({student()});
    QVERIFY2(!model.index(0, Award).data(EnabledRole).toBool(), "same record, other group");
    ClientSim::setGroup(7, 0);
    model.replacePersons({student()});
    QVERIFY(model.index(0, Award).data(EnabledRole).toBool());
    ClientSim::destroyModel();
    QVERIFY2(!model.index(0, Award).data(EnabledRole).toBool(), "no client model, no award");
}

void tst_RosterModel::standingsRefreshedAtOnce()
{
    // Ids 7 to 10 become rows 0 to 3, so uid 8 is row 1, uid 9 is row 2 and uid 10 is row 3.
    for (quint64 uid = 7; uid <= 10; ++uid)
        ClientSim::addMember(MemberSpec::student(uid, QStringLiteral("S")));
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    QVector<Person> four;
    for (quint64 uid = 7; uid <= 10; ++uid)
        four << student({}, uid);
    model.init(four);
    ModelSignalLog log(&model);
    auto awardable = [&](int row) {
        return model.index(row, Award).data(EnabledRole).toBool();
    };
    // This is the standing that student() starts with: in the local group, with full authority.
    auto kept = [](quint64) {
        return Roster::Standing {true, 2};
    };

    // 8 leaves the local group, 9 stays in it under less authority.
    ClientSim::setGroup(8, 1);
    // The function is asked by uid and returns group membership and authority. Only 8 and 9 get
    // something new here, while 7 and 10 get the values they already have.
    model.refreshStandings([](quint64 uid) {
        return uid == 8 ? Roster::Standing {false, 0} : Roster::Standing {true, uid == 9 ? 1 : 2};
    });
    // Rows 1 and 2 changed, and they are announced as one span from the first to the last,
    // followed by the header.
    QCOMPARE(log.take(), QStringList({"data 1,0-2,10", "header h 0-10"}));
    // The new standing is written into the stored record, and the other fields stay as they were.
    QCOMPARE(describePerson(recordAt(model, 1)),
             describePerson(student(
                 [](Person& p) {
                     p.sameGroup = false;
                     p.manageState = 0;
                 },
                 8)));
    QCOMPARE(recordAt(model, 2).manageState, 1);
    QVERIFY(awardable(0));
    QVERIFY2(!awardable(1), "the client's answer is asked again too");
    // Uid 8 now has authority 0 and uid 9 has 1, and neither is enough for the chat column.
    QVERIFY(!model.index(1, Chat).data(EnabledRole).toBool());
    QVERIFY(!model.index(2, Chat).data(EnabledRole).toBool());

    // Without standings the table's own answers are still asked again.
    ClientSim::setGroup(10, 1);
    // An empty function means that no standings are supplied, so the records keep theirs. Uid 10
    // has left the group in the client, which changes only its award answer, so row 3 alone is
    // announced.
    model.refreshStandings({});
    QCOMPARE(log.take(), QStringList({"data 3,0-3,10", "header h 0-10"}));
    QVERIFY(!awardable(3));
    QCOMPARE(recordAt(model, 3).manageState, 2);

    // Nothing moved: nothing to announce.
    ClientSim::setGroup(8, 0);
    ClientSim::setGroup(10, 0);
    // The first call brings records and award answers back to the start, which does announce
    // changes, so its log is thrown away. The second call then finds nothing different and must
    // stay silent.
    model.refreshStandings(kept);
    log.take();
    model.refreshStandings(kept);
    QVERIFY(log.take().isEmpty());
    for (int row = 0; row < 4; ++row)
        QVERIFY(awardable(row));
}

void tst_RosterModel::iconMatrix_data()
{
    QTest::addColumn<Person>("member");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("path");

    // All the positive states are set on purpose. The disabled or gray icon must still win, which
    // shows that the group is looked at before the state of the cell.
    const Change otherGroup = [](Person& p) {
        p.sameGroup = false;
        p.onStage = true;
        p.authorized = true;
        p.canChat = true;
        p.microphone = Roster::MicrophoneOn;
    };
    auto mic = [](Roster::Microphone state, bool onStage) {
        return student([=](Person& p) {
            p.microphone = state;
            p.onStage = onStage;
        });
    };

    // The name column has no picture, and the path is then just the common prefix with no file
    // name.
    QTest::newRow("name: bare prefix") << student() << int(Name) << icon("");
    QTest::newRow("stage: other group")
        << student(otherGroup) << int(Stage) << icon("stage_disabled.svg");
    QTest::newRow("stage: up") << student([](Person& p) { p.onStage = true; }) << int(Stage)
                               << icon("stage_up.svg");
    QTest::newRow("stage: down") << student() << int(Stage) << icon("stage_down.svg");
    QTest::newRow("auth: other group")
        << student(otherGroup) << int(Auth) << icon("auth_disabled.svg");
    QTest::newRow("auth: on") << student([](Person& p) { p.authorized = true; }) << int(Auth)
                              << icon("auth_on.svg");
    QTest::newRow("auth: off") << student() << int(Auth) << icon("auth_off.svg");
    QTest::newRow("chat: other group") << student(otherGroup) << int(Chat) << icon("chat_gray.svg");
    QTest::newRow("chat: may chat")
        << student([](Person& p) { p.canChat = true; }) << int(Chat) << icon("can_chat.svg");
    QTest::newRow("chat: banned") << student() << int(Chat) << icon("can_not_chat.svg");
    QTest::newRow("mic: other group")
        << student(otherGroup) << int(Microphone) << icon("microphone_disabled.svg");
    QTest::newRow("mic: disabled on stage") << mic(Roster::MicrophoneDisabled, true)
                                            << int(Microphone) << icon("microphone_disabled.svg");
    QTest::newRow("mic: on, on stage")
        << mic(Roster::MicrophoneOn, true) << int(Microphone) << icon("microphone_on_up.svg");
    QTest::newRow("mic: muted, on stage")
        << mic(Roster::MicrophoneOff, true) << int(Microphone) << icon("microphone_off_up.svg");
    // Off stage, a live microphone has an icon of its own, while a muted one falls back to the
    // disabled icon.
    QTest::newRow("mic: on, off stage")
        << mic(Roster::MicrophoneOn, false) << int(Microphone) << icon("microphone_on_down.svg");
    QTest::newRow("mic: muted, off stage")
        << mic(Roster::MicrophoneOff, false) << int(Microphone) << icon("microphone_disabled.svg");
    QTest::newRow("camera: on") << student([](Person& p) { p.camera = Roster::CameraOn; })
                                << int(Camera) << icon("camera_on.svg");
    QTest::newRow("camera: off") << student() << int(Camera) << icon("camera_off.svg");
    QTest::newRow("award: not pressed") << student() << int(Award) << icon("award_up.svg");
    QTest::newRow("hand: up") << student([](Person& p) { p.handsUp = true; }) << int(HandsUp)
                              << icon("handsup_on.svg");
    QTest::newRow("hand: down") << student() << int(HandsUp) << icon("handsup_off.svg");
    // The member is offline and the icon is still the normal one, because this column depends on
    // the class and its switch and not on who is present.
    QTest::newRow("private chat") << student([](Person& p) { p.online = false; })
                                  << int(PrivateChat) << icon("privatechat.svg");
    QTest::newRow("remove: acts, not hovered") << student() << int(Kickout) << icon("kickout.svg");
    QTest::newRow("remove: offline")
        << student([](Person& p) { p.online = false; }) << int(Kickout) << icon("kickout_gray.svg");
    // The position in this array is the numeric value of Roster::Device. Entry 5, for example, is
    // the macOS icon, matching the 5 that setDataByColumn() stores as DeviceMacos. A new kind
    // needs its icon at the same position, and the loop limit raised.
    const char* devices[] = {"device_windows.svg",    "device_iphone.svg",      "device_ipad.svg",
                             "device_android.svg",    "device_android_pad.svg", "device_macos.svg",
                             "device_chrome_book.svg"};
    for (int d = 0; d < 7; ++d) {
        QTest::addRow("device %d", d) << student([d](Person& p) { p.device = Roster::Device(d); })
                                      << int(Device) << icon(devices[d]);
    }
    // The value 9 lies beyond the seven kinds listed above, and the result is the bare prefix as
    // in the name column.
    QTest::newRow("device: unknown kind")
        << student([](Person& p) { p.device = Roster::Device(9); }) << int(Device) << icon("");
}

void tst_RosterModel::iconMatrix()
{
    QFETCH(Person, member);
    QFETCH(int, column);
    QFETCH(QString, path);
    compareDecoration<RosterModel>(member, column, path);
}

void tst_RosterModel::pressAndHoverIcons()
{
    // The client has Bob in another group, so row 1 has an award cell that can be pressed but not
    // awarded.
    ClientSim::addMember(MemberSpec::student(8, QStringLiteral("Bob")).inGroup(2));
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student(), student([](Person& p) { p.online = false; }, 8)});
    auto decoration = [&](int row, int column) {
        return model.index(row, column).data(Qt::DecorationRole).toString();
    };

    // The press is kept by the model itself and not in the record, and it belongs to one cell at a
    // time. Setting it elsewhere releases the old cell.
    QVERIFY(model.setData(model.index(0, Award), true, CellPressedRole));
    QCOMPARE(decoration(0, Award), icon("award_pressed.svg"));
    QVERIFY(model.index(0, Award).data(CellPressedRole).toBool());
    QVERIFY2(model.setData(model.index(1, Award), true, CellPressedRole), "press moves");
    QCOMPARE(decoration(0, Award), icon("award_up.svg"));
    QVERIFY2(!model.index(1, Award).data(EnabledRole).toBool(), "other group: not awardable");
    // The pressed icon needs both a press and an enabled cell. Row 1 has the press alone and keeps
    // the normal icon.
    QCOMPARE(decoration(1, Award), icon("award_up.svg"));
    // A false result here means that nothing changed, not that the cell was refused.
    QVERIFY2(!model.setData(model.index(1, Award), true, CellPressedRole), "already pressed");
    QVERIFY2(model.setData(QModelIndex(), true, CellPressedRole), "an invalid index clears");
    QVERIFY(!model.index(1, Award).data(CellPressedRole).toBool());

    QVERIFY(model.setData(model.index(0, Kickout), true, CellHoveredRole));
    QCOMPARE(decoration(0, Kickout), icon("kickout_hove.svg"));
    // Hovering one cell marks its whole row through RowHoveredRole, while CellHoveredRole is true
    // for that one cell only.
    QVERIFY(model.index(0, Name).data(RowHoveredRole).toBool());
    QVERIFY(!model.index(0, Name).data(CellHoveredRole).toBool());
    QVERIFY(!model.index(1, Name).data(RowHoveredRole).toBool());
    // Row 1 is offline, so its remove cell cannot act and stays gray even under the pointer. Row 0
    // drops back to its normal icon as the hover leaves.
    QVERIFY(model.setData(model.index(1, Kickout), true, CellHoveredRole));
    QCOMPARE(decoration(0, Kickout), icon("kickout.svg"));
    QCOMPARE(decoration(1, Kickout), icon("kickout_gray.svg"));

    // The switch holds for the table as a whole, so online and offline rows change alike.
    model.enablePrivateChat(false);
    QCOMPARE(decoration(0, PrivateChat), icon("privatechat_disabled.svg"));
    QCOMPARE(decoration(1, PrivateChat), icon("privatechat_disabled.svg"));
    QVERIFY(!model.index(0, PrivateChat).data(EnabledRole).toBool());
}

void tst_RosterModel::everyIconIsEmbedded()
{
    const QStringList paths = RosterIcons::allPaths();
    // The total matches the icons named in these tests: three each for stage, authorisation, chat
    // and remove, four for the microphone, two each for camera, award, hand and private chat, and
    // seven devices, so 12 + 4 + 8 + 7 = 31. An added icon has to be counted here.
    QCOMPARE(paths.size(), 31);
    for (const QString& path : paths) {
        // An empty text means that no fault was found. Otherwise the text becomes the failure
        // message and tells which icon is at issue.
        const QString fault = svgFault(path);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(QSvgRenderer(path).defaultSize(), QSize(20, 20));
    }
}

void tst_RosterModel::displayAndToolTip()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student([](Person& p) {
        // Markup in a name has to come back character for character from both the display and the
        // tooltip role.
        p.name = QStringLiteral("<b>Ann</b>");
        p.stageCount = 3;
        p.awardCount = 120;
    })});
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(0, column);
        const QVariant display = index.data(Qt::DisplayRole);
        const QVariant tip = index.data(Qt::ToolTipRole);
        switch (column) {
        case Name:
            QCOMPARE(display.toString(), QStringLiteral("<b>Ann</b>"));
            QCOMPARE(tip.toString(), QStringLiteral("<b>Ann</b>"));
            break;
        case Stage:
            // The type is checked as well as the value, because toUInt() would also accept the
            // text "3".
            QCOMPARE(display.userType(), int(QMetaType::UInt));
            QCOMPARE(display.toUInt(), 3u);
            QVERIFY(!tip.isValid());
            break;
        case Award:
            QCOMPARE(display.userType(), int(QMetaType::UInt));
            QCOMPARE(display.toUInt(), 120u);
            QVERIFY(!tip.isValid());
            break;
        // The remaining columns show only an icon, so they must give an invalid value and not an
        // empty text or a zero. The column number is the failure message, since the loop would
        // otherwise not tell which one failed.
        default:
            QVERIFY2(!display.isValid(), qPrintable(QString::number(column)));
            QVERIFY2(!tip.isValid(), qPrintable(QString::number(column)));
        }
        // The person roles answer the same in each column, so a delegate can ask whichever cell it
        // is painting.
        QCOMPARE(qvariant_cast<Person>(index.data(PersonRole)).uid, quint64(7));
        QCOMPARE(index.data(OnlineRole).toBool(), true);
        QCOMPARE(index.data(OnStageRole).toBool(), false);
        QVERIFY(!index.data(Qt::EditRole).isValid());
    }
}

void tst_RosterModel::privateChatAvailability_data()
{
    // The set-up is stored as a function because this table is filled before init() runs for a
    // row. A client changed right here would be reset before the test began.
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("available");

    QTest::newRow("ordinary class") << SetUp([] {}) << true;
    QTest::newRow("double camera") << SetUp([] { ClientSim::setHasDoubleCamera(true); }) << false;
    QTest::newRow("double teacher")
        << SetUp([] { ClientSim::setDoubleTeacherClass(true); }) << false;
    QTest::newRow("local classroom") << SetUp([] { ClientSim::setLocalClassroom(true); }) << false;
    QTest::newRow("no class state")
        << SetUp([] { ClientSim::setNullAccessor(ClientSim::Accessor::CommandClassroomState); })
        << false;
    QTest::newRow("no client model") << SetUp([] { ClientSim::destroyModel(); }) << false;
}

void tst_RosterModel::privateChatAvailability()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, available);

    // The client is prepared before the model exists, so the state is in place whenever the model
    // first asks for it.
    setUp();
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student()});
    const QModelIndex cell = model.index(0, PrivateChat);
    QCOMPARE(cell.data(PrivateChatAvailableRole).toBool(), available);
    // Switching private chat on cannot make up for a class that does not offer it. The cell acts
    // only when both agree, and its icon follows the same result.
    model.enablePrivateChat(true);
    QCOMPARE(cell.data(EnabledRole).toBool(), available);
    QCOMPARE(cell.data(Qt::DecorationRole).toString(),
             icon(available ? "privatechat.svg" : "privatechat_disabled.svg"));

    // Screen sharing is a plain flag passed in from outside, off at the start, and it takes effect
    // in all these class settings, even with no client model.
    QCOMPARE(cell.data(ScreenSharingRole).toBool(), false);
    model.synScreenSharingState(true);
    QCOMPARE(cell.data(ScreenSharingRole).toBool(), true);
}

void tst_RosterModel::updatePersonTakesOnlyTheNamedField_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("expected");

    // A field that is taken announces its row and the header, and updatePerson() then announces
    // the header once more, which explains the repeated entry.
    const QStringList edited {"data 1,0-1,10", "header h 0-10", "header h 0-10"};
    QTest::newRow("name") << int(PersonName) << edited;
    QTest::newRow("stage") << int(PersonOnStage) << edited;
    QTest::newRow("authorisation") << int(PersonAuthorized) << edited;
    QTest::newRow("microphone") << int(PersonMicrophone) << edited;
    QTest::newRow("camera") << int(PersonCamera) << edited;
    QTest::newRow("device") << int(PersonDevice) << edited;
    QTest::newRow("award count") << int(PersonAwardCount) << edited;
    QTest::newRow("hands up") << int(PersonHandsUp) << edited;
    QTest::newRow("chat") << int(PersonCanChat) << edited;
    // Storing the stage count announces the row only, so the one header entry left is the one from
    // updatePerson().
    QTest::newRow("stage count: no header from the cell")
        << int(PersonStageCount) << QStringList {"data 1,0-1,10", "header h 0-10"};
    // A role that is not handled stores nothing, yet updatePerson() still sends its header signal
    // because the member was found.
    QTest::newRow("second device: not handled")
        << int(PersonSecondDevice) << QStringList {"header h 0-10"};
    QTest::newRow("avatar: not handled") << int(PersonAvatar) << QStringList {"header h 0-10"};
    QTest::newRow("unknown role") << 42 << QStringList {"header h 0-10"};
    QTest::newRow("online unchanged: nothing taken")
        << int(PersonOnline) << QStringList {"header h 0-10"};
}

void tst_RosterModel::updatePersonTakesOnlyTheNamedField()
{
    QFETCH(int, role);
    QFETCH(QStringList, expected);

    const Person stored = student();
    // The incoming record differs from the stored one in many fields, so a field copied by mistake
    // would show up in the comparison.
    const Person incoming = changedEverywhere(stored);

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    // Uid 7 lands between 3 and 9 in row 1, so a change sent to the wrong row would be seen in the
    // log.
    model.init({student({}, 3), stored, student({}, 9)});
    ModelSignalLog log(&model);
    model.updatePerson(incoming, PersonDataRole(role));

    // Second device and avatar have roles but are not taken, so 0 replaces them and the expected
    // record is the stored one, unchanged.
    const int taken = role == PersonSecondDevice || role == PersonAvatar ? 0 : role;
    QCOMPARE(describePerson(recordAt(model, 1)),
             describePerson(withField(stored, incoming, taken)));
    QCOMPARE(log.entries(), expected);
}

void tst_RosterModel::updatePersonIgnoresUnknownIds()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 3), student({}, 9)});
    ModelSignalLog log(&model);
    // Uid 5 would belong between 3 and 9, so a search by position that does not compare the id
    // would hit a neighbour. For an unknown id not even the header is announced.
    for (int role = PersonOnline; role <= PersonAvatar; ++role)
        model.updatePerson(student([](Person& p) { p.online = false; }, 5), PersonDataRole(role));
    model.removePerson(5);
    // Adding an id that is already present is ignored and does not update the record, so the name
    // stays "Ann". This differs from init(), where the last record for an id wins.
    model.addPerson(student([](Person& p) { p.name = QStringLiteral("again"); }, 3));
    QCOMPARE(log.entries(), QStringList());
    QCOMPARE(model.index(0, Name).data().toString(), QStringLiteral("Ann"));
}

void tst_RosterModel::onlineChangeReplacesTheRecord()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 3), student({}, 7)});
    // The record differs in name, group and authority as well as in the online state, to show that
    // a change of presence brings in the whole record and not one field.
    Person back = student([](Person& p) {
        p.online = false;
        p.name = QStringLiteral("Zoe");
        p.sameGroup = false;
        p.manageState = 1;
    });
    ModelSignalLog log(&model);
    model.updatePerson(back, PersonOnline);
    QCOMPARE(log.take(), (QStringList {"data 1,0-1,10", "header h 0-10", "header h 0-10"}));
    QCOMPARE(describePerson(recordAt(model, 1)), describePerson(back));

    // The public row form takes only a record of the member in that row.
    model.updatePersonOnline(0, back);
    // The row is right this time, but the stored record is already offline. Without a change of
    // presence nothing is taken or announced.
    model.updatePersonOnline(1, back);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(model.index(0, Name).data().toString(), QStringLiteral("Ann"));
    back.online = true;
    // The state now goes from offline to online and the record is taken. The header appears once,
    // as the second entry seen above comes from updatePerson().
    model.updatePersonOnline(1, back);
    QCOMPARE(log.take(), (QStringList {"data 1,0-1,10", "header h 0-10"}));
}

void tst_RosterModel::setDataByColumn()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student()});
    auto stored = [&] {
        return recordAt(model, 0);
    };

    // The private chat and remove columns are buttons with no stored field behind them, so there
    // is nothing to write.
    QVERIFY(!model.setData(model.index(0, PrivateChat), true, Qt::EditRole));
    QVERIFY(!model.setData(model.index(0, Kickout), true, Qt::EditRole));
    QVERIFY2(!model.setData(model.index(0, Auth), 4, PersonStageCount),
             "the stage count lives in the stage column only");
    // Display is a role for reading only, so a write through it is refused even in the name
    // column.
    QVERIFY(!model.setData(model.index(0, Name), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(describePerson(stored()), describePerson(student()));

    // The role picks the field inside the stage column: the count changes and the on-stage state
    // stays false.
    QVERIFY(model.setData(model.index(0, Stage), 4, PersonStageCount));
    QCOMPARE(stored().stageCount, 4u);
    QCOMPARE(stored().onStage, false);
    QVERIFY(model.setData(model.index(0, Microphone), QVariant::fromValue(Roster::MicrophoneOff),
                          Qt::EditRole));
    QCOMPARE(stored().microphone, Roster::MicrophoneOff);
    // A plain number is accepted for the device and converted to the enum, where 5 is DeviceMacos.
    QVERIFY(model.setData(model.index(0, Device), 5, Qt::EditRole));
    QCOMPARE(stored().device, Roster::DeviceMacos);
}

void tst_RosterModel::addAndRemove()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    ModelSignalLog log(&model);
    // Rows are kept in ascending uid order whatever the order of arrival: 5 goes to row 0, then 1
    // to row 0 ahead of it, the largest id to row 2, and 3 to row 1. The id with only its top bit
    // set would be negative as a signed number and sort first, so it shows that ids are compared
    // unsigned.
    for (quint64 uid : {quint64(5), quint64(1), quint64(1) << 63, quint64(3)})
        model.addPerson(student({}, uid));
    QCOMPARE(log.take(),
             (QStringList {"header h 0-10", "insert 0-0", "header h 0-10", "insert 0-0",
                           "header h 0-10", "insert 2-2", "header h 0-10", "insert 1-1"}));
    QCOMPARE(rowUids(model), (QVector<quint64> {1, 3, 5, quint64(1) << 63}));

    // The rows are 1, 3, 5 and the large id at this point, so uid 5 is row 2.
    model.removePerson(5);
    QCOMPARE(log.take(), (QStringList {"header h 0-10", "remove 2-2"}));
    // Clearing is announced as a single reset, with no row or header signals of its own.
    model.clear();
    QCOMPARE(log.take(), QStringList {"reset"});
    QCOMPARE(model.rowCount(), 0);
}

void tst_RosterModel::spreadBatchCounted()
{
    checkSpreadBatchCounted<RosterModel>([](const RosterModel& model) {
        return model.headerData(0, Qt::Horizontal, HeaderCounterRole)
            .toString()
            .section(QLatin1Char('/'), 0, 0)
            .toInt();
    });
}

void tst_RosterModel::initKeepsOneRecordPerId()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    // Id 3 comes twice with id 1 between them. Two rows remain, 1 and then 3, and the later record
    // for id 3 is the one kept. The counter reads "2/2", so the dropped duplicate is not counted
    // either.
    model.init({student([](Person& p) { p.name = QStringLiteral("first"); }, 3), student({}, 1),
                student([](Person& p) { p.name = QStringLiteral("last"); }, 3)});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, Name).data().toString(), QStringLiteral("last"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString(),
             QStringLiteral("2/2"));

    // The id has to lead to the record that was kept. A lookup still holding the duplicate's
    // position would change the wrong row or none.
    model.updatePerson(student([](Person& p) { p.handsUp = true; }, 3), PersonHandsUp);
    QVERIFY(recordAt(model, 1).handsUp);
    model.removePerson(3);
    QCOMPARE(model.rowCount(), 1);
    // The second removal finds nothing, which shows that the duplicate left no trace behind the
    // first one.
    model.removePerson(3);
    QCOMPARE(model.rowCount(), 1);
}

void tst_RosterModel::outOfRangeIsRefused()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 1), student({}, 2), student({}, 3)});
    // This is a plain index and not a persistent one, so it does not follow the model. After the
    // removal it still calls itself valid while pointing at row 2 of a table with rows 0 and 1.
    // The model has to compare it with the current row count, as isValid() does not tell.
    const QModelIndex stale = model.index(2, Kickout);
    model.removePerson(3);
    QVERIFY(stale.isValid());

    ModelSignalLog log(&model);
    for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(PersonRole),
                     int(EnabledRole), int(RowHoveredRole), int(ScreenSharingRole)})
        QVERIFY(!model.data(stale, role).isValid());
    QCOMPARE(model.flags(stale), Qt::NoItemFlags);
    QVERIFY(!model.setData(stale, QStringLiteral("x"), Qt::EditRole));
    // Hover and press treat a stale index differently from an invalid one: an invalid index clears
    // the mark, while this one is refused and changes nothing.
    QVERIFY(!model.setData(stale, true, CellHoveredRole));
    QVERIFY(!model.setData(stale, true, CellPressedRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x"), Qt::EditRole));
    // Rows 0 and 1 exist, so -1 and 2 are the nearest rows outside the table.
    model.updatePersonOnline(-1, student({}, 1));
    model.updatePersonOnline(2, student({}, 1));
    QCOMPARE(log.entries(), QStringList());
}

void tst_RosterModel::hoverAndPressRepaintRows()
{
    // The handler is replaced so that the hover lines can be counted. The old one is kept because
    // other messages are still passed to it, and it is put back further down.
    previousHandler = qInstallMessageHandler(countHoverLines);
    hoverLines = 0;
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 1), student({}, 2)});
    ModelSignalLog log(&model);

    model.updateHoverIndex(model.index(0, Kickout));
    // The same cell again is no change, so it adds neither a log line nor a signal.
    model.updateHoverIndex(model.index(0, Kickout));
    QCOMPARE(hoverLines, 1);
    QCOMPARE(log.take(), QStringList {"data 0,0-0,10"});
    // Moving within a row announces the row left and the row entered, even though here both are
    // row 0.
    model.updateHoverIndex(model.index(0, PrivateChat));
    QCOMPARE(hoverLines, 2);
    QCOMPARE(log.take(), (QStringList {"data 0,0-0,10", "data 0,0-0,10"}));
    model.updateHoverIndex(model.index(1, Stage));
    QCOMPARE(log.take(), (QStringList {"data 0,0-0,10", "data 1,0-1,10"}));
    // An invalid index ends the hover. There is no row entered, so only the row left is repainted.
    model.updateHoverIndex(QModelIndex());
    QCOMPARE(log.take(), QStringList {"data 1,0-1,10"});
    qInstallMessageHandler(previousHandler);
    // Four real changes were made: remove cell, private chat cell, stage cell, and no cell. The
    // repeated call did not count.
    QCOMPARE(hoverLines, 4);

    model.updatePressIndex(model.index(1, Award));
    model.updatePressIndex(model.index(1, Award));
    QCOMPARE(log.take(), QStringList {"data 1,0-1,10"});
    model.updatePressIndex(model.index(0, Award));
    QCOMPARE(log.take(), (QStringList {"data 1,0-1,10", "data 0,0-0,10"}));

    // A reset keeps the cells where their rows still exist.
    model.init({student({}, 4), student({}, 5)});
    QVERIFY(model.index(0, Award).data(CellPressedRole).toBool());
}

void tst_RosterModel::lostHoverAndPressAreDropped()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 1), student({}, 2), student({}, 3)});
    // The message is expected exactly once, so the call has to stand before each hover change. The
    // test fails if the line does not come.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^kdkdkd===m_hoveredIndex is :"));
    model.updateHoverIndex(model.index(2, Kickout));
    model.updatePressIndex(model.index(2, Award));
    // Removing uid 3 takes away row 2 with its hover and press, and uid 4 then fills the same row.
    // The new member must not inherit marks meant for the one before.
    model.removePerson(3);
    model.addPerson(student({}, 4));
    QVERIFY2(!model.index(2, Kickout).data(CellHoveredRole).toBool(), "hover dropped");
    QVERIFY(!model.index(2, Kickout).data(RowHoveredRole).toBool());
    QVERIFY2(!model.index(2, Award).data(CellPressedRole).toBool(), "press dropped");

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^kdkdkd===m_hoveredIndex is :"));
    model.updateHoverIndex(model.index(1, Stage));
    model.updatePressIndex(model.index(1, Award));
    // The marks are on row 1 and the new table has row 0 only, so both are dropped.
    model.init({student({}, 9)});
    ModelSignalLog log(&model);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^kdkdkd===m_hoveredIndex is :"));
    model.updateHoverIndex(model.index(0, Stage));
    model.updatePressIndex(model.index(0, Award));
    // One entry for each call shows that the old cell was really forgotten. A kept mark would have
    // announced row 1 as the row left.
    QCOMPARE(log.take(), (QStringList {"data 0,0-0,10", "data 0,0-0,10"}));

    // After clearing, uid 9 returns to row 0, the row that was marked. Same member and same row,
    // but the marks are gone.
    model.clear();
    model.addPerson(student({}, 9));
    QVERIFY(!model.index(0, Stage).data(CellHoveredRole).toBool());
    QVERIFY(!model.index(0, Award).data(CellPressedRole).toBool());
}

void tst_RosterModel::hoverAndPressFollowASpreadBatch()
{
    // Members joining and leaving all over the table reach the views as one
    // layout change: the hovered and pressed cells stay with their member.
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    QVector<Person> even;
    QVector<Person> odd;
    std::vector<quint64> oddUids;
    for (quint64 uid = 1; uid <= 80; ++uid) {
        (uid % 2 ? odd : even).append(student({}, uid));
        if (uid % 2)
            oddUids.push_back(uid);
    }
    model.init(even);
    const int before = 60 / 2 - 1;
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^kdkdkd===m_hoveredIndex is :"));
    model.updateHoverIndex(model.index(before, Kickout));
    model.updatePressIndex(model.index(before, Award));

    model.addPersons(odd);
    const int after = 60 - 1;
    QCOMPARE(recordAt(model, after).uid, quint64(60));
    QVERIFY2(model.index(after, Kickout).data(CellHoveredRole).toBool(), "hover follows");
    QVERIFY2(model.index(after, Award).data(CellPressedRole).toBool(), "press follows");
    QVERIFY(!model.index(before, Kickout).data(CellHoveredRole).toBool());

    model.removePersons(oddUids);
    QCOMPARE(recordAt(model, before).uid, quint64(60));
    QVERIFY(model.index(before, Kickout).data(CellHoveredRole).toBool());
    QVERIFY(model.index(before, Award).data(CellPressedRole).toBool());
}

// A view reads data for each cell it paints, so the model works from answers it already holds.
// This is why the tests above send an update or call refreshStandings() after moving a member
// before they read the award cell again.
void tst_RosterModel::dataAsksTheClientNothing()
{
    // Two rows that differ in presence and group make the readings cover both kinds of answer.
    ClientSim::addMember(MemberSpec::student(8, QStringLiteral("Bob")).inGroup(2));
    checkReadingAsksTheClientNothing<RosterModel>(
        {student(), student([](Person& p) { p.online = false; }, 8)});
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header. Without it the class would have no meta-object code to link.
QTEST_MAIN(tst_RosterModel)
#include "tst_rostermodel.moc"
