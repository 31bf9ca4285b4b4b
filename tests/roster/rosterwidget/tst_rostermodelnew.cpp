#include "modelreading.h"
#include "modelsignallog.h"
#include "rostermodelnew.h"
#include "rosterpersonfields.h"
#include "spreadbatchcheck.h"
#include "svgresource.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
// Lets a Change travel through a QtTest data column, which stores its values by meta type. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Change)

namespace {

// In this mode a broken model contract ends the whole run through qFatal instead of failing one
// test function.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The order is the model's column order. The tables write int(Name) and the like because a data
// column accepts only the exact type it was declared with, and the enum is not int.
enum Column { Name, Award, Stage, Auth, More };

// An online student of the local group under the local user's full authority.
Person student(const Change& change = {}, quint64 uid = 7)
{
    // Fields not set here keep the defaults of Person, so a changed default for group, stage or
    // identity would shift the expected results of many table rows.
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Ann");
    p.latinName = QStringLiteral("Ann");
    p.online = true;
    p.manageState = 2;
    // The change runs last and so overrides the values above. An empty Change, as in student({},
    // 3), has to be skipped because calling an empty std::function throws.
    if (change)
        change(p);
    return p;
}

// An empty file name gives the bare directory prefix, which is what the name column is expected to
// answer as its decoration.
QString icon(const char* file)
{
    return QStringLiteral(":/Images/rosterNew/") + QLatin1String(file);
}

// Builds a change from field settings, so that a table row reads as its case.
Change with(std::initializer_list<Change> changes)
{
    // The array behind an initializer_list dies with the calling expression, so the changes are
    // copied into a vector that the returned lambda then owns. They are applied in the order
    // given, so a later one wins on the same field.
    const std::vector<Change> all(changes);
    return [all](Person& p) {
        for (const Change& c : all)
            c(p);
    };
}
const Change offline = [](Person& p) { p.online = false; };
const Change otherGroup = [](Person& p) { p.sameGroup = false; };
// The tables rely on three levels of manageState: 0 is no authority, 1 is limited and 2, set by
// student(), is full.
const Change noAuthority = [](Person& p) { p.manageState = 0; };
const Change limited = [](Person& p) { p.manageState = 1; };
const Change onStage = [](Person& p) { p.onStage = true; };
const Change authorized = [](Person& p) { p.authorized = true; };
// Identities 0, 1 and 3 are the special ones in these tables; a plain student keeps the default
// identity of Person.
const Change teacher = [](Person& p) { p.identity = 0; };
const Change assistant = [](Person& p) { p.identity = 1; };
const Change groupLeader = [](Person& p) { p.identity = 3; };

} // namespace

class tst_RosterModelNew : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel();
    void headerTitles();
    void cellRules_data();
    void cellRules();
    void enableSwitchesChangeNoAnswer();
    void everyIconIsEmbedded();
    void stageIconsAsInTheClassicWindow_data();
    void stageIconsAsInTheClassicWindow();
    void display_data();
    void display();
    void fixedRolesAndInvalidIndex();
    void flags();
    void updateTakesOnlyTheNamedField_data();
    void updateTakesOnlyTheNamedField();
    void duplicatesAndAbsentIdsEmitNothing();
    void initKeepsOneRecordPerId();
    void rowsInUidOrderUnsigned();
    void onlineCountFollowsEveryChange();
    void batchesMoveRunsOfRowsAtOnce();
    void spreadBatchCounted();
    void personByUid();
    void standingsRefreshedInOnePass();
};

void tst_RosterModelNew::emptyModel()
{
    RosterModelNew model;
    // The tester is declared after the model so that it is destroyed first, while the model it
    // watches still exists. It is also attached before any record goes in, which puts the loading
    // itself under its checks.
    QAbstractItemModelTester tester(&model, kFatal);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.onlineCount(), 0);
}

void tst_RosterModelNew::headerTitles()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // Without a translator the title is the text id itself.
    QCOMPARE(horizontalTitles(model),
             (QStringList {"ID_GroupSetWidget_LastName", "ID_roster_Reward", "ID_OnStage",
                           "ID_roster_Auth", ""}));
    // Only the horizontal titles under the display role are answered; vertical headers, tool tips
    // and the counter role must come back as invalid variants.
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, HeaderCounterRole).isValid());
}

// A row starts from the online student with full authority and applies its change. The icon and
// the enabled flag are expected separately because they can disagree: limited authority leaves the
// stage cell with upstage.svg, yet it does not act.
void tst_RosterModelNew::cellRules_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("decoration");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("name: bare prefix, acts") << Change() << int(Name) << icon("") << true;
    QTest::newRow("name: limited authority does not act")
        << limited << int(Name) << icon("") << false;
    QTest::newRow("name: offline does not act") << offline << int(Name) << icon("") << false;

    QTest::newRow("award acts") << Change() << int(Award) << icon("award.svg") << true;
    // Being offline blocks the name, stage, authorisation and more cells but not the award.
    QTest::newRow("award of an offline student acts")
        << offline << int(Award) << icon("award.svg") << true;
    QTest::newRow("award of another group") << otherGroup << int(Award)
                                            << icon("award_disable.svg") << false;
    QTest::newRow("award under limited authority")
        << limited << int(Award) << icon("award_disable.svg") << false;
    QTest::newRow("award without authority")
        << noAuthority << int(Award) << icon("award_disable.svg") << false;
    QTest::newRow("award of a group leader")
        << groupLeader << int(Award) << icon("award.svg") << true;
    // Teachers and assistants get the neutral disable.svg whatever their group, so identity is
    // decided before the group rule that would give award_disable.svg.
    QTest::newRow("award of a teacher") << teacher << int(Award) << icon("disable.svg") << false;
    QTest::newRow("award of an assistant in another group")
        << with({assistant, otherGroup}) << int(Award) << icon("disable.svg") << false;

    QTest::newRow("stage acts") << Change() << int(Stage) << icon("upstage.svg") << true;
    QTest::newRow("on stage acts") << onStage << int(Stage) << icon("upstage_on.svg") << true;
    // Being offline or in another group outranks being on stage: the icon is upstage_disable.svg,
    // not upstage_on_disable.svg.
    QTest::newRow("stage offline") << with({offline, onStage}) << int(Stage)
                                   << icon("upstage_disable.svg") << false;
    QTest::newRow("stage of another group")
        << with({otherGroup, onStage}) << int(Stage) << icon("upstage_disable.svg") << false;
    QTest::newRow("stage under limited authority: shown operable, does not act")
        << limited << int(Stage) << icon("upstage.svg") << false;
    QTest::newRow("on stage under limited authority")
        << with({limited, onStage}) << int(Stage) << icon("upstage_on.svg") << false;
    QTest::newRow("stage of a group leader under limited authority")
        << with({limited, groupLeader}) << int(Stage) << icon("upstage_disable.svg") << false;
    // Full authority is not enough for a group leader's stage cell. Unlike in the offline case,
    // the disabled icon still tells that the person is on stage.
    QTest::newRow("group leader on stage")
        << with({groupLeader, onStage}) << int(Stage) << icon("upstage_on_disable.svg") << false;
    QTest::newRow("stage without authority")
        << with({noAuthority, onStage}) << int(Stage) << icon("upstage_on_disable.svg") << false;
    // The stage cell is the one place where a teacher's row acts; the award and authorisation
    // cells of the same person show disable.svg.
    QTest::newRow("stage of a teacher") << teacher << int(Stage) << icon("upstage.svg") << true;

    QTest::newRow("authorisation acts") << Change() << int(Auth) << icon("auth.svg") << true;
    QTest::newRow("authorised") << authorized << int(Auth) << icon("auth_on.svg") << true;
    // As with the stage, offline hides the state: an authorised person shows auth_disable.svg
    // here, whereas missing authority keeps the state visible as auth_on_disable.svg.
    QTest::newRow("authorisation offline")
        << with({offline, authorized}) << int(Auth) << icon("auth_disable.svg") << false;
    QTest::newRow("authorisation of another group")
        << otherGroup << int(Auth) << icon("auth_disable.svg") << false;
    QTest::newRow("authorisation under limited authority")
        << with({limited, authorized}) << int(Auth) << icon("auth_on.svg") << false;
    QTest::newRow("authorisation without authority")
        << with({noAuthority, authorized}) << int(Auth) << icon("auth_on_disable.svg") << false;
    QTest::newRow("authorisation of a group leader")
        << groupLeader << int(Auth) << icon("auth_disable.svg") << false;
    QTest::newRow("authorisation of a teacher")
        << teacher << int(Auth) << icon("disable.svg") << false;
    QTest::newRow("authorisation of an offline assistant")
        << with({assistant, offline}) << int(Auth) << icon("disable.svg") << false;

    QTest::newRow("more acts") << Change() << int(More) << icon("more.svg") << true;
    // The two lower levels part ways here: authority 0 keeps more.svg, authority 1 switches to
    // more_disable.svg, and neither lets the cell act.
    QTest::newRow("more without authority: shown, does not act")
        << noAuthority << int(More) << icon("more.svg") << false;
    QTest::newRow("more under limited authority")
        << limited << int(More) << icon("more_disable.svg") << false;
    QTest::newRow("more offline") << offline << int(More) << icon("more_disable.svg") << false;
    QTest::newRow("more of another group")
        << otherGroup << int(More) << icon("more_disable.svg") << false;
}

void tst_RosterModelNew::cellRules()
{
    QFETCH(Change, change);
    QFETCH(int, column);
    QFETCH(QString, decoration);
    QFETCH(bool, enabled);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The model holds just this record, so row 0 is the case under test.
    model.init({student(change)});
    const QModelIndex cell = model.index(0, column);
    QCOMPARE(cell.data(Qt::DecorationRole).toString(), decoration);
    // The pressed cell shows the same icon.
    QCOMPARE(cell.data(CellPressedRole).toString(), decoration);
    QCOMPARE(cell.data(EnabledRole).toBool(), enabled);
}

// Compares a full reading of the cells before and after the three calls: 3 rows by 5 columns by 4
// roles makes 60 texts. The records cover a plain student, a limited one on stage and a teacher,
// so that different cell rules are exercised.
void tst_RosterModelNew::enableSwitchesChangeNoAnswer()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student(), student(with({limited, onStage}), 8), student(teacher, 9)});
    auto everything = [&] {
        QStringList all;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(EnabledRole),
                                 int(CellPressedRole)})
                    all << cell.data(role).toString();
            }
        }
        return all;
    };
    const QStringList before = everything();
    // Attached after init() so that the loading is not recorded and any entry must come from the
    // calls below.
    ModelSignalLog log(&model);
    model.enableUpStage(false);
    model.enableAward(false);
    // Uid 7 is one of the loaded rows, so the local user being in the roster is covered too.
    model.setLocalUserId(7);
    QCOMPARE(everything(), before);
    QVERIFY(log.entries().isEmpty());
}

// cellRules() compares paths only and would pass with an icon absent from the resources. This list
// repeats the 13 file names of that table, so an icon added there has to be added here as well.
void tst_RosterModelNew::everyIconIsEmbedded()
{
    for (const char* file :
         {"award.svg", "award_disable.svg", "disable.svg", "upstage.svg", "upstage_on.svg",
          "upstage_disable.svg", "upstage_on_disable.svg", "auth.svg", "auth_on.svg",
          "auth_disable.svg", "auth_on_disable.svg", "more.svg", "more_disable.svg"}) {
        const QString fault = svgFault(icon(file));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void tst_RosterModelNew::stageIconsAsInTheClassicWindow_data()
{
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QColor>("colour");

    const QString up = QStringLiteral(":/Images/stage_up.svg");
    const QString down = QStringLiteral(":/Images/stage_down.svg");
    const QColor grey(0x5A5A5A);
    QTest::newRow("on stage: the green up arrow")
        << icon("upstage_on.svg") << up << QColor(0x3FB27F);
    QTest::newRow("off stage: the down arrow") << icon("upstage.svg") << down << QColor(0xD8D8D8);
    QTest::newRow("on stage, out of reach: the up arrow greyed")
        << icon("upstage_on_disable.svg") << up << grey;
    QTest::newRow("off stage, out of reach: the down arrow greyed")
        << icon("upstage_disable.svg") << down << grey;
}

// One state, one picture, in both windows: the controller's 36-pixel icon
// holds the classic 20-pixel one at its centre.
void tst_RosterModelNew::stageIconsAsInTheClassicWindow()
{
    QFETCH(QString, controller);
    QFETCH(QString, classic);
    QFETCH(QColor, colour);

    const auto rendered = [](const QString& path, const QRectF& where) {
        QImage image(36, 36, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter, where);
        return image;
    };
    const QImage own = rendered(controller, QRectF(0, 0, 36, 36));
    const QImage reference = rendered(classic, QRectF(8, 8, 20, 20));
    int strokes = 0;
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            const QRgb mine = own.pixel(x, y);
            QCOMPARE(qAlpha(mine), qAlpha(reference.pixel(x, y)));
            // The stroke's colour, where the stroke covers most of the pixel.
            if (qAlpha(mine) > 150) {
                ++strokes;
                QVERIFY(qAbs(qRed(mine) - colour.red()) <= 2);
                QVERIFY(qAbs(qGreen(mine) - colour.green()) <= 2);
                QVERIFY(qAbs(qBlue(mine) - colour.blue()) <= 2);
            }
        }
    }
    QVERIFY(strokes > 20);
}

void tst_RosterModelNew::display_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("display");

    const Change counted = [](Person& p) {
        p.awardCount = 12;
        p.stageCount = 3;
    };
    QTest::newRow("name") << counted << int(Name) << QVariant(QStringLiteral("Ann"));
    // The unsigned literal matters: display() compares the type of the variant as well as its
    // value, and counts are given as unsigned.
    QTest::newRow("award count") << counted << int(Award) << QVariant(12u);
    QTest::newRow("award count without authority")
        << with({counted, noAuthority}) << int(Award) << QVariant(12u);
    QTest::newRow("stage count under full authority") << counted << int(Stage) << QVariant(3u);
    // Below full authority the cell answers a plain int 0 in place of the real count of 3, while
    // the award count above stays visible without any authority.
    QTest::newRow("no stage count under limited authority")
        << with({counted, limited}) << int(Stage) << QVariant(0);
    QTest::newRow("no stage count without authority")
        << with({counted, noAuthority}) << int(Stage) << QVariant(0);
    QTest::newRow("authorisation shows no text") << counted << int(Auth) << QVariant();
    QTest::newRow("more shows no text") << counted << int(More) << QVariant();
}

void tst_RosterModelNew::display()
{
    QFETCH(Change, change);
    QFETCH(int, column);
    QFETCH(QVariant, display);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student(change)});
    const QVariant shown = model.index(0, column).data(Qt::DisplayRole);
    QCOMPARE(shown, display);
    // Comparing variants can convert between number types, so 0 and 0u could pass as equal; this
    // line pins the stored type.
    QCOMPARE(shown.userType(), display.userType());
}

void tst_RosterModelNew::fixedRolesAndInvalidIndex()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // A name that a tool tip would read as markup is given as it is.
    model.init({student([](Person& p) {
        p.name = QStringLiteral("<b>Bo</b>");
        p.onStage = true;
    })});
    // These roles describe the person and not the cell, so the five columns must agree. The tool
    // tip is the exception and belongs to the name column alone.
    for (int column = 0; column < 5; ++column) {
        const QModelIndex cell = model.index(0, column);
        QCOMPARE(cell.data(ScreenSharingRole), QVariant(false));
        QCOMPARE(cell.data(PrivateChatAvailableRole), QVariant(true));
        QCOMPARE(cell.data(OnlineRole), QVariant(true));
        QCOMPARE(cell.data(OnStageRole), QVariant(true));
        QCOMPARE(recordAt(model, 0).uid, quint64(7));
        QCOMPARE(cell.data(Qt::ToolTipRole),
                 column == 0 ? QVariant(QStringLiteral("<b>Bo</b>")) : QVariant());
        QVERIFY(!cell.data(Qt::EditRole).isValid());
    }
    // An invalid index must give an invalid variant even for roles that have a fixed answer on
    // real cells.
    for (int role : {int(ScreenSharingRole), int(PrivateChatAvailableRole), int(PersonRole),
                     int(Qt::DisplayRole), int(Qt::DecorationRole)})
        QVERIFY(!model.data(QModelIndex(), role).isValid());
}

void tst_RosterModelNew::flags()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student()});
    // Not even the name cell carries the enabled or selectable flag; it can only be dragged and
    // dropped on. Whether a cell acts is told by EnabledRole, not by these flags.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    for (int column = 1; column < 5; ++column)
        QCOMPARE(model.flags(model.index(0, column)), Qt::NoItemFlags);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

// The refreshed column tells whether a dataChanged is expected. For the three fields that no cell
// shows it is false, though the new value must still be stored.
void tst_RosterModelNew::updateTakesOnlyTheNamedField_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("refreshed");

    QTest::newRow("online") << int(PersonOnline) << true;
    QTest::newRow("name, with the latin name") << int(PersonName) << true;
    QTest::newRow("on stage") << int(PersonOnStage) << true;
    QTest::newRow("authorised") << int(PersonAuthorized) << true;
    QTest::newRow("microphone, with muted") << int(PersonMicrophone) << true;
    QTest::newRow("camera") << int(PersonCamera) << true;
    QTest::newRow("device: no cell shows it") << int(PersonDevice) << false;
    QTest::newRow("award count") << int(PersonAwardCount) << true;
    QTest::newRow("raised hand") << int(PersonHandsUp) << true;
    QTest::newRow("chat ban: no cell shows it") << int(PersonCanChat) << false;
    QTest::newRow("stage count") << int(PersonStageCount) << true;
    QTest::newRow("second device: no cell shows it") << int(PersonSecondDevice) << false;
    QTest::newRow("avatar") << int(PersonAvatar) << true;
    // A role the model does not know refreshes no row, but the header notice is still expected.
    QTest::newRow("unknown role") << 99 << false;
}

void tst_RosterModelNew::updateTakesOnlyTheNamedField()
{
    QFETCH(int, role);
    QFETCH(bool, refreshed);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    const Person stored = student({}, 7);
    // The record under test sits between two others, so its row is 1 and an update that reached
    // the wrong row would show.
    model.init({student({}, 3), stored, student({}, 9)});
    ModelSignalLog log(&model);

    const Person incoming = changedEverywhere(stored);
    model.updatePerson(incoming, PersonDataRole(role));

    // Starts from the stored record and takes over the named field alone; the two conditions below
    // add the companion fields that travel with the microphone and name roles. Any other field
    // copied from the incoming record would make the descriptions differ.
    Person expected = withField(stored, incoming, role);
    if (role == PersonMicrophone)
        expected.muted = incoming.muted;
    if (role == PersonName)
        expected.latinName = incoming.latinName;
    QCOMPARE(describePerson(recordAt(model, 1)), describePerson(expected));
    // The record is read both by row and by uid, so the two ways of finding it must agree.
    QCOMPARE(describePerson(model.personByUid(7)), describePerson(expected));
    QStringList emitted;
    if (refreshed)
        emitted << QStringLiteral("data 1,0-1,4");
    // Expected for all roles in the table, and after the row's own signal.
    emitted << QStringLiteral("header h 0-4");
    QCOMPARE(log.take(), emitted);
}

void tst_RosterModelNew::duplicatesAndAbsentIdsEmitNothing()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    ModelSignalLog log(&model);
    model.addPerson(student({}, 5));
    model.addPerson(student({}, 9));
    model.addPerson(student({}, 7));
    // Uid 5 goes to row 0, 9 to row 1, and 7 then takes row 1 and pushes 9 down. The header notice
    // comes before the insertion.
    QCOMPARE(log.take(), (QStringList {"header h 0-4", "insert 0-0", "header h 0-4",
                                       "insert 1-1", "header h 0-4", "insert 1-1"}));
    QCOMPARE(rowUids(model), (QVector<quint64> {5, 7, 9}));

    // Adding a uid that is already there is ignored rather than treated as an update, so the name
    // stays Ann.
    model.addPerson(student([](Person& p) { p.name = QStringLiteral("Other"); }, 7));
    model.updatePerson(student({}, 6), PersonName);
    model.updatePerson(student({}, 6), PersonDevice);
    model.removePerson(6);
    QVERIFY(log.entries().isEmpty());
    QCOMPARE(model.personByUid(7).name, QStringLiteral("Ann"));

    model.removePerson(7);
    QCOMPARE(log.take(), (QStringList {"header h 0-4", "remove 1-1"}));
    model.clear();
    // Clearing is announced by a reset alone, without the header notice that goes with adding and
    // removing.
    QCOMPARE(log.take(), (QStringList {"reset"}));
    QCOMPARE(model.rowCount(), 0);
}

void tst_RosterModelNew::initKeepsOneRecordPerId()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // Uid 9 comes twice, first online and then offline. The last record wins and rows are sorted,
    // so 4 comes before 9.
    model.init({student({}, 9), student({}, 4),
                student(
                    [](Person& p) {
                        p.name = QStringLiteral("Last");
                        p.online = false;
                    },
                    9)});
    QCOMPARE(rowUids(model), (QVector<quint64> {4, 9}));
    QCOMPARE(model.personByUid(9).name, QStringLiteral("Last"));
    // Only uid 4 is online. Counting the list as given, before duplicates are dropped, would give
    // 2.
    QCOMPARE(model.onlineCount(), 1);
    // Every id stays removable.
    model.removePerson(9);
    QCOMPARE(rowUids(model), (QVector<quint64> {4}));
}

void tst_RosterModelNew::rowsInUidOrderUnsigned()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The top bit alone is set, so a signed comparison would see this uid as negative and sort it
    // before 2.
    const quint64 high = quint64(1) << 63;
    model.init({student({}, high + 1), student({}, 2)});
    model.addPerson(student({}, high));
    model.addPerson(student({}, 3));
    QCOMPARE(rowUids(model), (QVector<quint64> {2, 3, high, high + 1}));
    QCOMPARE(model.personByUid(high + 1).uid, high + 1);
}

void tst_RosterModelNew::onlineCountFollowsEveryChange()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 1), student(offline, 2), student({}, 3)});
    QCOMPARE(model.onlineCount(), 2);
    model.addPerson(student({}, 4));
    model.addPerson(student(offline, 5));
    model.addPerson(student({}, 4)); // already there
    QCOMPARE(model.onlineCount(), 3);
    // Uid 2 was loaded offline, so the first call raises the count from 3 to 4; the repeat must
    // not raise it again.
    model.updatePerson(student({}, 2), PersonOnline);
    model.updatePerson(student({}, 2), PersonOnline); // no change
    QCOMPARE(model.onlineCount(), 4);
    model.updatePerson(student(offline, 1), PersonOnline);
    // Another field of an offline record leaves the count.
    model.updatePerson(student({}, 5), PersonHandsUp);
    // The incoming record is offline, but the role names only the name, so uid 3 stays online.
    // With uid 1 gone offline before, the count is 3.
    model.updatePerson(student(offline, 3), PersonName);
    QCOMPARE(model.onlineCount(), 3);
    // Uid 3 was online and uid 5 was not, so the two removals lower the count by one.
    model.removePerson(3);
    model.removePerson(5);
    QCOMPARE(model.onlineCount(), 2);
    model.clear();
    QCOMPARE(model.onlineCount(), 0);
}

// A batch is sorted, split into runs that are adjacent in the table, and applied from the last row
// to the first, so that the row numbers of the runs still to come stay valid.
void tst_RosterModelNew::batchesMoveRunsOfRowsAtOnce()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 10), student({}, 20)});
    ModelSignalLog log(&model);
    // Out of order, one given twice (the last one stays), one already there.
    model.addPersons({student({}, 22), student({}, 3), student({}, 21), student({}, 1),
                      student(offline, 12), student({}, 20),
                      student([](Person& p) { p.name = QStringLiteral("Last"); }, 12)});
    // Against rows 10 and 20, uids 21 and 22 follow 20 as rows 2-3, 12 goes between them as row 1,
    // and 1 and 3 come first as rows 0-1. Uid 20 is already there and adds nothing.
    QCOMPARE(log.take(), (QStringList {"header h 0-4", "insert 2-3", "header h 0-4",
                                       "insert 1-1", "header h 0-4", "insert 0-1"}));
    QCOMPARE(rowUids(model), (QVector<quint64> {1, 3, 10, 12, 20, 21, 22}));
    QCOMPARE(model.personByUid(12).name, QStringLiteral("Last"));
    // All seven are online, because the second record for uid 12 replaces the offline one before
    // anything is counted.
    QCOMPARE(model.onlineCount(), 7);

    model.removePersons({22, 1, 99, 12, 3, 21, 12});
    // In the seven rows, 21 and 22 are rows 5-6, 12 is row 3, and 1 and 3 are rows 0-1. The absent
    // 99 and the repeated 12 leave no trace.
    QCOMPARE(log.take(), (QStringList {"header h 0-4", "remove 5-6", "header h 0-4",
                                       "remove 3-3", "header h 0-4", "remove 0-1"}));
    QCOMPARE(rowUids(model), (QVector<quint64> {10, 20}));
    QCOMPARE(model.onlineCount(), 2);
    // An empty batch and one with only absent uids must be silent, with no header notice either.
    model.addPersons({});
    model.removePersons({5});
    QVERIFY(log.entries().isEmpty());
}

void tst_RosterModelNew::spreadBatchCounted()
{
    checkSpreadBatchCounted<RosterModelNew>(
        [](const RosterModelNew& model) { return model.onlineCount(); });
}

void tst_RosterModelNew::personByUid()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 3), student({}, 8)});
    QCOMPARE(model.personByUid(8).uid, quint64(8));
    // A uid that is not in the model, 0 included, answers with a default Person rather than
    // failing.
    QCOMPARE(describePerson(model.personByUid(5)), describePerson(Person()));
    QCOMPARE(describePerson(model.personByUid(0)), describePerson(Person()));
}

void tst_RosterModelNew::standingsRefreshedInOnePass()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({student({}, 3), student({}, 5), student({}, 8), student({}, 9)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // 5 left the local group, 8 lost the local user's full authority.
    model.refreshStandings([](quint64 uid) {
        // Uids 3 and 9 get the standing they already have, so only rows 1 and 2 differ.
        Roster::Standing standing;
        standing.sameGroup = uid != 5;
        standing.manageState = uid == 5 ? 0 : uid == 8 ? 1 : 2;
        return standing;
    });
    // The two changed rows are told in a single signal that spans them, from row 1 for uid 5 to
    // row 2 for uid 8.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
    QVERIFY(!model.personByUid(5).sameGroup);
    QCOMPARE(model.personByUid(5).manageState, 0);
    QCOMPARE(model.personByUid(8).manageState, 1);
    // The new standing must reach the cell rules as well: the award of uid 5 no longer acts.
    QCOMPARE(model.data(model.index(1, Award), EnabledRole), QVariant(false));

    // Nothing moved: nothing told; no rule: nothing asked.
    changed.clear();
    model.refreshStandings([](quint64 uid) {
        // Gives the same answers as the rule above, so the model has to compare before it signals.
        return Roster::Standing {uid != 5, uid == 5 ? 0 : uid == 8 ? 1 : 2};
    });
    // The empty function must not be called, as that would throw.
    model.refreshStandings({});
    QCOMPARE(changed.count(), 0);
}

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_RosterModelNew)
#include "tst_rostermodelnew.moc"
