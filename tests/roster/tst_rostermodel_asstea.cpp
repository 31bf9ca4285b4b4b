/*
 * Checks the co-teacher table model piece by piece: header titles and counter, which cells act,
 * icons, text, updates of one field, and hover and press. Before each test init() rebuilds a
 * simulated client with one teacher, two assistants and a student, and the tests then load the
 * model with records made by coTeacher(). Results are read back through index data, flags and
 * header data, while a signal log shows repaints, header changes and removals in their exact
 * order. A test with a _data partner runs once for each row of that table, so a new case is
 * usually just a new row.
 */
#include "clientsim.h"
#include "modelreading.h"
#include "modelsignallog.h"
#include "rostermodel_asstea.h"
#include "rosterpersonfields.h"
#include "tablemodelchecks.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;

namespace {

// Fatal makes the tester abort the program at the first broken model rule, instead of recording a
// failure and going on.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The values are the model's column numbers, 0 to 4, in the order in which the header titles are
// expected below. A column moved in the model has to move here too.
enum Column {
    Name,
    Stage,
    Microphone,
    Camera,
    Device,
};

// Rows are ordered by uid, so these numbers decide the row numbers in the logs: with the teacher
// and the assistant loaded, the assistant is row 1.
constexpr quint64 kTeacher = 1;
constexpr quint64 kAssistant = 2;
constexpr quint64 kOtherAssistant = 3;

// An online co-teacher under the local user's full authority.
Person coTeacher(quint64 uid, const Change& change = {})
{
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Co %1").arg(uid);
    p.identity = 1;
    p.online = true;
    // 2 is the full authority that lets the stage cell act; a data row below sets 1, the limited
    // one, and expects a disabled cell.
    p.manageState = 2;
    // An empty std::function tests false and would throw if called, so the default argument is
    // skipped. The change runs last and can therefore override the values set above.
    if (change)
        change(p);
    return p;
}

} // namespace

// Qt Test calls init() ahead of each test function and of each data row, so a test may switch the
// local user or destroy the client model without affecting the next one.
class tst_RosterModel_AssTea : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyModel();
    void headerTitlesAndCounterOnlyHorizontal();
    void onlyTheStageCellActs_data();
    void onlyTheStageCellActs();
    void iconMatrix_data();
    void iconMatrix();
    void displayOnlyInTheNameColumn();
    void updatePersonTakesOnlyItsFields_data();
    void updatePersonTakesOnlyItsFields();
    void hoverAndPress();
    void dataAsksTheClientNothing();
};

void tst_RosterModel_AssTea::init()
{
    // The simulator is shared by the tests, so what the previous one left behind is cleared before
    // members are added.
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Teacher")));
    ClientSim::addMember(MemberSpec::assistant(kAssistant, QStringLiteral("Assistant")));
    ClientSim::addMember(MemberSpec::assistant(kOtherAssistant, QStringLiteral("Other")));
    ClientSim::addMember(MemberSpec::student(4, QStringLiteral("Student")));
    // The teacher is the usual viewpoint; onlyTheStageCellActs() replaces it with the local user
    // of its data row.
    ClientSim::setLocalUser(kTeacher);
}

void tst_RosterModel_AssTea::emptyModel()
{
    checkEmptyModel<RosterModel_AssTea>(5);
}

void tst_RosterModel_AssTea::headerTitlesAndCounterOnlyHorizontal()
{
    RosterModel_AssTea model;
    // Attached before init(), so that the loading of records is checked as well as the later
    // changes.
    QAbstractItemModelTester tester(&model, kFatal);
    // Counted: online and in the local user's group.
    model.init({coTeacher(kAssistant),
                coTeacher(kOtherAssistant, [](Person& p) { p.sameGroup = false; }),
                coTeacher(5, [](Person& p) { p.online = false; })});
    // Only uid 2 is both online and in the group. The record of uid 3 fails on the group and that
    // of uid 5 on being online, which gives 1 of 3.
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString(),
             QStringLiteral("1/3"));

    // The comparison is case sensitive, and the third and fifth keys differ in the case of their
    // middle part, so both spellings must stay as they are.
    QCOMPARE(horizontalTitles(model),
             (QStringList {"ID_Name_CoTeacher", "ID_OnStage", "ID_RostermodelAssTea_microphone",
                           "ID_Camera", "ID_rostermodelAssTea_Device"}));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical, HeaderCounterRole).isValid());
    QVERIFY(!model.headerData(2, Qt::Horizontal, HeaderCounterRole).isValid());
    // Section 5 is one past the last column.
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());

    ModelSignalLog log(&model);
    model.updatePerson(coTeacher(5), PersonOnline);
    QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString(),
             QStringLiteral("2/3"));
    // The member with uid 5 is in row 2, after 2 and 3, and the repaint covers all five columns.
    // The header is announced twice, and the comparison counts both.
    QCOMPARE(log.take(), (QStringList {"data 2,0-2,4", "header h 0-4", "header h 0-4"}));
}

void tst_RosterModel_AssTea::onlyTheStageCellActs_data()
{
    QTest::addColumn<quint64>("localUser");
    QTest::addColumn<Person>("member");
    QTest::addColumn<bool>("upStage");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("teacher: every row") << kTeacher << coTeacher(kAssistant) << true << true;
    QTest::newRow("teacher: stage moves not allowed")
        << kTeacher << coTeacher(kAssistant) << false << false;
    QTest::newRow("teacher: offline member")
        << kTeacher << coTeacher(kAssistant, [](Person& p) { p.online = false; }) << true << false;
    QTest::newRow("teacher: limited authority counts as none")
        << kTeacher << coTeacher(kAssistant, [](Person& p) { p.manageState = 1; }) << true << false;
    QTest::newRow("assistant: own row") << kAssistant << coTeacher(kAssistant) << true << true;
    QTest::newRow("assistant: another assistant's row")
        << kAssistant << coTeacher(kOtherAssistant) << true << false;
    // The row is the local user's own, which is enough for an assistant in the row above but not
    // for a student.
    QTest::newRow("student: not even a matching uid")
        << quint64(4) << coTeacher(4) << true << false;
}

void tst_RosterModel_AssTea::onlyTheStageCellActs()
{
    QFETCH(quint64, localUser);
    QFETCH(Person, member);
    QFETCH(bool, upStage);
    QFETCH(bool, enabled);

    ClientSim::setLocalUser(localUser);
    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member});
    model.enableUpStage(upStage);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(0, column);
        // The other four columns stay disabled whatever the data row says, and the role and the
        // item flag must agree. Dragging does not depend on this: the name cell allows it even
        // when the stage cell is disabled.
        const bool expected = column == Stage && enabled;
        QCOMPARE(index.data(EnabledRole).toBool(), expected);
        QCOMPARE(bool(model.flags(index) & Qt::ItemIsEnabled), expected);
        QCOMPARE(bool(model.flags(index) & Qt::ItemIsDragEnabled), column == Name);
    }

    // This comes last because the loop above needs the client model. It proves something only for
    // data rows where the cell was enabled before.
    ClientSim::destroyModel();
    QVERIFY2(!model.index(0, Stage).data(EnabledRole).toBool(), "no client model, no action");
}

void tst_RosterModel_AssTea::iconMatrix_data()
{
    QTest::addColumn<Person>("member");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("path");

    // Stage and microphone are both on here, so getting the disabled icon proves that the group is
    // considered before either state.
    const Change otherGroup = [](Person& p) {
        p.sameGroup = false;
        p.onStage = true;
        p.microphone = Roster::MicrophoneOn;
    };
    auto devices = [](Roster::Device first, Roster::Device second) {
        return coTeacher(kAssistant, [=](Person& p) {
            p.device = first;
            p.secondDevice = second;
        });
    };

    QTest::newRow("name: bare prefix") << coTeacher(kAssistant) << int(Name) << icon("");
    QTest::newRow("stage: other group")
        << coTeacher(kAssistant, otherGroup) << int(Stage) << icon("stage_disabled.svg");
    QTest::newRow("stage: up") << coTeacher(kAssistant, [](Person& p) { p.onStage = true; })
                               << int(Stage) << icon("stage_up.svg");
    QTest::newRow("stage: down") << coTeacher(kAssistant) << int(Stage) << icon("stage_down.svg");
    QTest::newRow("mic: other group")
        << coTeacher(kAssistant, otherGroup) << int(Microphone) << icon("microphone_disabled.svg");
    QTest::newRow("mic: muted, on stage") << coTeacher(kAssistant, [](Person& p) {
        p.onStage = true;
        p.microphone = Roster::MicrophoneOff;
    }) << int(Microphone) << icon("microphone_off_up.svg");
    QTest::newRow("mic: on, off stage")
        << coTeacher(kAssistant, [](Person& p) { p.microphone = Roster::MicrophoneOn; })
        << int(Microphone) << icon("microphone_on_down.svg");
    QTest::newRow("camera: on") << coTeacher(kAssistant, [](Person& p) {
        p.camera = Roster::CameraOn;
    }) << int(Camera) << icon("camera_on.svg");
    QTest::newRow("camera: off") << coTeacher(kAssistant) << int(Camera) << icon("camera_off.svg");
    QTest::newRow("device: one client") << devices(Roster::DeviceWindows, Roster::DeviceNone)
                                        << int(Device) << icon("device_windows.svg");
    // Two devices give two paths joined by a semicolon, the first device in front.
    QTest::newRow("device: Windows and iPad")
        << devices(Roster::DeviceWindows, Roster::DeviceIpad) << int(Device)
        << icon("device_windows.svg") + ';' + icon("device_ipad.svg");
    QTest::newRow("device: macOS and Chromebook")
        << devices(Roster::DeviceMacos, Roster::DeviceChromeBook) << int(Device)
        << icon("device_macos.svg") + ';' + icon("device_chrome_book.svg");
    // An unknown kind keeps its place in the pair as the bare prefix, so the path of the other
    // device stays on its own side of the semicolon.
    QTest::newRow("device: unknown first kind")
        << devices(Roster::Device(8), Roster::DeviceAndroidPad) << int(Device)
        << icon("") + ';' + icon("device_android_pad.svg");
    QTest::newRow("device: unknown second kind")
        << devices(Roster::DeviceIphone, Roster::Device(7)) << int(Device)
        << icon("device_iphone.svg") + ';' + icon("");
}

void tst_RosterModel_AssTea::iconMatrix()
{
    QFETCH(Person, member);
    QFETCH(int, column);
    QFETCH(QString, path);
    compareDecoration<RosterModel_AssTea>(member, column, path);
}

void tst_RosterModel_AssTea::displayOnlyInTheNameColumn()
{
    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    // Both counts are above zero, so a column that showed either of them would be caught by the
    // loop below.
    model.init({coTeacher(kAssistant, [](Person& p) {
        p.stageCount = 3;
        p.awardCount = 4;
    })});
    QCOMPARE(model.index(0, Name).data().toString(), QStringLiteral("Co 2"));
    QCOMPARE(model.index(0, Name).data(Qt::ToolTipRole).toString(), QStringLiteral("Co 2"));
    for (int column = Stage; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(0, column);
        QVERIFY(!index.data(Qt::DisplayRole).isValid());
        QVERIFY(!index.data(Qt::ToolTipRole).isValid());
        QVERIFY(!index.data(ScreenSharingRole).isValid());
        QVERIFY(!index.data(PrivateChatAvailableRole).isValid());
        QCOMPARE(qvariant_cast<Person>(index.data(PersonRole)).uid, kAssistant);
    }
}

void tst_RosterModel_AssTea::updatePersonTakesOnlyItsFields_data()
{
    // Each row names one field and tells whether an update of that field alone may be stored. A
    // field that is not taken must leave the stored record as it was.
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("taken");

    QTest::newRow("name") << int(PersonName) << true;
    QTest::newRow("stage") << int(PersonOnStage) << true;
    QTest::newRow("microphone") << int(PersonMicrophone) << true;
    QTest::newRow("camera") << int(PersonCamera) << true;
    QTest::newRow("device") << int(PersonDevice) << true;
    QTest::newRow("authorisation: not handled") << int(PersonAuthorized) << false;
    QTest::newRow("award count: not handled") << int(PersonAwardCount) << false;
    QTest::newRow("hands up: not handled") << int(PersonHandsUp) << false;
    QTest::newRow("chat: not handled") << int(PersonCanChat) << false;
    QTest::newRow("stage count: not handled") << int(PersonStageCount) << false;
    QTest::newRow("second device: only with a whole record") << int(PersonSecondDevice) << false;
    QTest::newRow("avatar: not handled") << int(PersonAvatar) << false;
}

void tst_RosterModel_AssTea::updatePersonTakesOnlyItsFields()
{
    QFETCH(int, role);
    QFETCH(bool, taken);

    const Person stored = coTeacher(kAssistant);
    Person incoming = changedEverywhere(stored);

    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The teacher's record fills row 0, so the update has to find its member by uid in row 1.
    model.init({coTeacher(kTeacher), stored});
    ModelSignalLog log(&model);
    model.updatePerson(incoming, PersonDataRole(role));

    // The expected record is the stored one with just the role's field from the incoming one, so a
    // second field copied along with it would show.
    QCOMPARE(describePerson(recordAt(model, 1)),
             describePerson(taken ? withField(stored, incoming, role) : stored));
    // A stored field repaints row 1 and announces the header twice; a field that is not taken
    // still announces the header once.
    const QStringList expected = taken
        ? QStringList {"data 1,0-1,4", "header h 0-4", "header h 0-4"}
        : QStringList {"header h 0-4"};
    QCOMPARE(log.entries(), expected);

    // Emptying the log leaves only the next update to be compared. No record has uid 9, and such
    // an update must send no signal, not even for the header.
    log.take();
    incoming.uid = 9;
    model.updatePerson(incoming, PersonDataRole(role));
    QCOMPARE(log.entries(), QStringList());
}

void tst_RosterModel_AssTea::hoverAndPress()
{
    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({coTeacher(kTeacher), coTeacher(kAssistant)});
    ModelSignalLog log(&model);

    QVERIFY(model.setData(model.index(1, Stage), true, CellHoveredRole));
    // The cell is already hovered, so nothing changes: setData() returns false and the log below
    // holds a single repaint of row 1.
    QVERIFY(!model.setData(model.index(1, Stage), true, CellHoveredRole));
    QVERIFY(model.index(1, Name).data(RowHoveredRole).toBool());
    QVERIFY(model.index(1, Stage).data(CellHoveredRole).toBool());
    // Hover and press are held apart, so pressing in row 0 repaints that row alone and leaves the
    // hover in row 1.
    QVERIFY(model.setData(model.index(0, Stage), true, CellPressedRole));
    QVERIFY(model.index(0, Stage).data(CellPressedRole).toBool());
    QCOMPARE(log.take(), (QStringList {"data 1,0-1,4", "data 0,0-0,4"}));

    // The hovered member leaves and takes the hover along. The header is announced before the row
    // is removed.
    model.removePerson(kAssistant);
    QCOMPARE(log.take(), (QStringList {"header h 0-4", "remove 1-1"}));
    QVERIFY2(model.setData(model.index(0, Stage), true, CellHoveredRole),
             "the lost hover is gone, not repainted");
    QCOMPARE(log.take(), QStringList {"data 0,0-0,4"});
    // An invalid index stands for no cell and so clears the press.
    QVERIFY(model.setData(QModelIndex(), true, CellPressedRole));
    QVERIFY(!model.index(0, Stage).data(CellPressedRole).toBool());
}

void tst_RosterModel_AssTea::dataAsksTheClientNothing()
{
    checkReadingAsksTheClientNothing<RosterModel_AssTea>(
        {coTeacher(kTeacher), coTeacher(kAssistant, [](Person& p) { p.online = false; })});
}

QTEST_MAIN(tst_RosterModel_AssTea)
#include "tst_rostermodel_asstea.moc"
