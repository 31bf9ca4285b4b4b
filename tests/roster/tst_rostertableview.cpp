#include "awardguardtimer.h"
#include "clientsim.h"
#include "modelreading.h"
#include "paintedregion.h"
#include "rosterheaderview.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostertableview.h"

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

using Roster::Person;
using Change = std::function<void(Person&)>;
// QVariant can carry a Change only once it is a declared metatype; addColumn<Change>() and
// QFETCH(Change, ...) depend on this.
Q_DECLARE_METATYPE(Change)

namespace {

// In Fatal mode a model that breaks the item model contract aborts the test program at once,
// rather than just logging a warning.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
constexpr quint64 kTeacher = 1;
constexpr quint64 kAssistant = 2;
constexpr quint64 kOtherAssistant = 3;
constexpr quint64 kStudent = 7;

// The data tables hold these values as int, and the tests cast them back with Viewer(viewer).
enum Viewer { TeacherViewer, AssistantViewer, StudentViewer };

// An online student in the local group under the local user's full authority.
Person student(quint64 uid, const Change& change = {})
{
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Student %1").arg(uid);
    p.online = true;
    p.manageState = 2;
    p.canChat = true;
    // The change runs last, so it can override any default set above; an empty Change leaves the
    // defaults as they are.
    if (change)
        change(p);
    return p;
}

// Every signal of a view, as one text each, in the order they came.
class ViewSignals final : public QObject
{
public:
    explicit ViewSignals(RosterTableView* view)
    {
        // Builds a slot for each signal that carries a member and a flag. The flag is written as 1
        // or 0, so stageChanged(7, true) becomes "stage 7 1". Keeping the bare name pointer is
        // fine because the callers pass string literals.
        auto uidAndFlag = [this](const char* name) {
            return [this, name](qulonglong uid, bool flag) {
                m_log << QStringLiteral("%1 %2 %3").arg(name).arg(uid).arg(flag);
            };
        };
        connect(view, &RosterTableView::stageChanged, this, uidAndFlag("stage"));
        connect(view, &RosterTableView::authChanged, this, uidAndFlag("auth"));
        connect(view, &RosterTableView::micChanged, this, uidAndFlag("mic"));
        connect(view, &RosterTableView::awardChanged, this, uidAndFlag("award"));
        connect(view, &RosterTableView::canChatChanged, this, uidAndFlag("chat"));
        connect(view, &RosterTableView::startPrivateChat, this,
                [this](qulonglong uid) { m_log << QStringLiteral("private %1").arg(uid); });
        connect(view, &RosterTableView::showPrivateChatDisableTip, this,
                [this] { m_log << QStringLiteral("private tip"); });
        connect(view, &RosterTableView::kickout, this,
                [this](qulonglong uid) { m_log << QStringLiteral("kickout %1").arg(uid); });
        connect(view, &RosterTableView::trackRosterToUse, this,
                [this](const QString& name) { m_log << QStringLiteral("track ") + name; });
    }
    // Empties the log as it returns it, so a second take() in the same test sees just what came
    // after the first.
    QStringList take() { return std::exchange(m_log, {}); }

private:
    QStringList m_log;
};

// A shown table as the window builds it, over a plain proxy.
struct Table
{
    // The source model is not owned and has to outlive the table, so the tests declare it first.
    // The proxy gets its source before the testers and the view are attached to it.
    Table(QAbstractItemModel* source, bool assTea) : view(nullptr, assTea), events(&view)
    {
        proxy.setSourceModel(source);
        sourceTester = std::make_unique<QAbstractItemModelTester>(source, kFatal);
        tester = std::make_unique<QAbstractItemModelTester>(&proxy, kFatal);
        view.setMouseTracking(true);
        view.setModel(&proxy);
        // One width per column: five for the co-teacher table, eleven for the student table.
        view.setColumnWidths(assTea ? QVector<int>(5, 100) : QVector<int>(11, 60));
        // Sets the height alone; the width stays as setColumnWidths() left it.
        view.resize(view.width(), 300);
        view.show();
    }
    QModelIndex cell(int row, int column) const { return proxy.index(row, column); }
    // visualRect() gives viewport coordinates, which is why the mouse events below go to the
    // viewport and not to the view.
    QPoint centre(int row, int column) const { return view.visualRect(cell(row, column)).center(); }
    void click(int row, int column)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(row, column));
    }
    // Sends the event directly, so it is handled before move() returns and does not depend on
    // where the real pointer is.
    void move(const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    // Members are destroyed in reverse order: the log and the view go first, then the testers, and
    // the proxy they use last. The constructor also needs view built before events, which connects
    // to it.
    QSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> tester;
    RosterTableView view;
    ViewSignals events;
};

void setViewer(Viewer viewer)
{
    ClientSim::setLocalUser(viewer == TeacherViewer         ? kTeacher
                                : viewer == AssistantViewer ? kAssistant
                                                            : kStudent);
}

} // namespace

class tst_RosterTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void studentClicks_data();
    void studentClicks();
    void coTeacherClicks_data();
    void coTeacherClicks();
    void coTeacherRowNeedsTheClient_data();
    void coTeacherRowNeedsTheClient();
    void awardGuardPerMember();
    void awardGuardReopensAfterItsInterval();
    void awardGuardCountsFromTheLastAward();
    void hoverFollowsTheMouse();
    void pressAndRelease();
    void changesRepaintTheirRowsAlone_data();
    void changesRepaintTheirRowsAlone();
    void columnWidths_data();
    void columnWidths();
    void columnWidthsIgnoreSectionsTheModelLacks();
    void setModelSortsByName();
    void topMemberStaysAcrossManyLeaving_data();
    void topMemberStaysAcrossManyLeaving();
};

// QtTest runs this before each test function and again before each data row, so a row that changes
// the local user or destroys the client model does not affect the next one. Tests that don't call
// setViewer() run as the teacher.
void tst_RosterTableView::init()
{
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Teacher")));
    ClientSim::addMember(MemberSpec::assistant(kAssistant, QStringLiteral("Assistant")));
    ClientSim::addMember(MemberSpec::assistant(kOtherAssistant, QStringLiteral("Other")));
    ClientSim::addMember(MemberSpec::student(kStudent, QStringLiteral("Student")));
    ClientSim::setLocalUser(kTeacher);
}

void tst_RosterTableView::studentClicks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("privateChatOn");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<QStringList>("expected");

    const Change none;
    // Puts the student on stage with the given microphone state; both are set because a microphone
    // click off stage is expected to do nothing.
    auto onStage = [](Roster::Microphone mic) {
        return Change([mic](Person& p) {
            p.onStage = true;
            p.microphone = mic;
        });
    };
    // The explicit reference return type is required: QTestData cannot be copied, and plain
    // deduction would try to return it by value.
    auto row = [](const char* name) -> QTestData& {
        return QTest::newRow(name);
    };
    row("name does nothing") << 0 << none << true << false << QStringList();
    // The flag in the expected text is the state asked for, the opposite of the present one: a
    // student off stage gives "stage 7 1", one on stage "stage 7 0". A "track" text follows the
    // action's own signal.
    row("stage: up") << 1 << none << true << false << QStringList {"stage 7 1", "track 学生上下台"};
    row("stage: down") << 1 << Change([](Person& p) { p.onStage = true; }) << true << false
                       << QStringList {"stage 7 0", "track 学生上下台"};
    row("authorise") << 2 << none << true << false << QStringList {"auth 7 1", "track 学生授权"};
    row("deauthorise") << 2 << Change([](Person& p) { p.authorized = true; }) << true << false
                       << QStringList {"auth 7 0", "track 学生授权"};
    // The flag means "may chat", so a ban is 0 and lifting it is 1.
    row("ban chat") << 3 << none << true << false << QStringList {"chat 7 0", "track 学生禁言"};
    row("allow chat") << 3 << Change([](Person& p) { p.canChat = false; }) << true << false
                      << QStringList {"chat 7 1", "track 学生禁言"};
    row("mute an open microphone") << 4 << onStage(Roster::MicrophoneOn) << true << false
                                   << QStringList {"mic 7 0", "track 学生麦克风开关"};
    row("open a muted microphone") << 4 << onStage(Roster::MicrophoneOff) << true << false
                                   << QStringList {"mic 7 1", "track 学生麦克风开关"};
    // The microphone is on, but onStage keeps its default, so this row shows that the stage state
    // decides.
    row("microphone off stage does nothing")
        << 4 << Change([](Person& p) { p.microphone = Roster::MicrophoneOn; }) << true << false
        << QStringList();
    row("camera does nothing") << 5 << none << true << false << QStringList();
    row("award an online student")
        << 6 << none << true << false << QStringList {"award 7 1", "track 奖励在线学生"};
    // Being offline does not block an award, unlike the stage click further down; it changes just
    // the tracking text.
    row("award an offline student") << 6 << Change([](Person& p) { p.online = false; }) << true
                                    << false << QStringList {"award 7 1", "track 奖励离线学生"};
    row("hands up does nothing") << 7 << none << true << false << QStringList();
    row("private chat") << 8 << none << true << false << QStringList {"private 7", "track 私聊"};
    // With private chat off, the tip needs an online student and no screen sharing. This row and
    // the next two switch one condition at a time, and the tip comes without a "track" text.
    row("private chat off: the tip") << 8 << none << false << false << QStringList {"private tip"};
    row("private chat off while sharing: nothing") << 8 << none << false << true << QStringList();
    row("private chat off, student offline: nothing")
        << 8 << Change([](Person& p) { p.online = false; }) << false << false << QStringList();
    row("remove") << 9 << none << true << false << QStringList {"kickout 7", "track 移出学生"};
    row("device does nothing") << 10 << none << true << false << QStringList();
    row("offline student: stage does nothing")
        << 1 << Change([](Person& p) { p.online = false; }) << true << false << QStringList();
    // The default manageState of 2 allows removal, as the "remove" row shows; 1 does not.
    row("limited authority: remove does nothing")
        << 9 << Change([](Person& p) { p.manageState = 1; }) << true << false << QStringList();
}

void tst_RosterTableView::studentClicks()
{
    QFETCH(int, column);
    QFETCH(Change, change);
    QFETCH(bool, privateChatOn);
    QFETCH(bool, sharing);
    QFETCH(QStringList, expected);

    RosterModel model;
    model.enablePrivateChat(privateChatOn);
    model.synScreenSharingState(sharing);
    // The one member has uid 7, the number that appears in the expected texts.
    model.init({student(kStudent, change)});
    Table table(&model, false);

    table.click(0, column);
    QCOMPARE(table.events.take(), expected);
}

void tst_RosterTableView::coTeacherClicks_data()
{
    QTest::addColumn<int>("viewer");
    QTest::addColumn<quint64>("member");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    // The texts name uid 2, kAssistant, so this list fits the rows where that member is the one
    // clicked.
    const QStringList up {"stage 2 1", "track 联席教师上下台"};
    QTest::newRow("teacher moves an assistant") << int(TeacherViewer) << kAssistant << 1 << up;
    QTest::newRow("teacher: microphone does nothing")
        << int(TeacherViewer) << kAssistant << 2 << QStringList();
    // An assistant may change his own row but not another assistant's, as the pair of rows here
    // shows.
    QTest::newRow("assistant moves himself") << int(AssistantViewer) << kAssistant << 1 << up;
    QTest::newRow("assistant: another's row does nothing")
        << int(AssistantViewer) << kOtherAssistant << 1 << QStringList();
    QTest::newRow("student viewer: nothing")
        << int(StudentViewer) << kAssistant << 1 << QStringList();
}

void tst_RosterTableView::coTeacherClicks()
{
    QFETCH(int, viewer);
    QFETCH(quint64, member);
    QFETCH(int, column);
    QFETCH(QStringList, expected);

    // The viewer is set before the model is filled, so whatever the model works out from the local
    // user already sees the right one.
    setViewer(Viewer(viewer));
    RosterModel_AssTea model;
    model.init({student(member)});
    Table table(&model, true);

    table.click(0, column);
    QCOMPARE(table.events.take(), expected);
}

void tst_RosterTableView::coTeacherRowNeedsTheClient_data()
{
    QTest::addColumn<int>("viewer");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("assistant on another's row") << int(AssistantViewer) << true << QStringList();
    QTest::newRow("teacher") << int(TeacherViewer) << true
                             << QStringList {"stage 3 1", "track 联席教师上下台"};
    // The same click that works for the teacher in the row above must do nothing once the client
    // model is gone.
    QTest::newRow("teacher without the client") << int(TeacherViewer) << false << QStringList();
}

// The view checks the local user itself, whatever the model reports.
void tst_RosterTableView::coTeacherRowNeedsTheClient()
{
    QFETCH(int, viewer);
    QFETCH(bool, withClient);
    QFETCH(QStringList, expected);

    setViewer(Viewer(viewer));
    // A plain item model stands in for the roster model and reports each cell as enabled, whoever
    // is looking. A click that is refused here was therefore refused by the view and not by the
    // model.
    QStandardItemModel model(1, 5);
    for (int column = 0; column < 5; ++column) {
        model.setData(model.index(0, column), true, EnabledRole);
        model.setData(model.index(0, column), QVariant::fromValue(student(kOtherAssistant)),
                      PersonRole);
    }
    Table table(&model, true);
    // The client goes after the table is built and before the click, so it is the click handling
    // that has to cope with its absence.
    if (!withClient)
        ClientSim::destroyModel();

    table.click(0, 1);
    QCOMPARE(table.events.take(), expected);
}

// Rows 0 and 1 are members 7 and 8, since the proxy sorts "Student 7" before "Student 8".
void tst_RosterTableView::awardGuardPerMember()
{
    RosterModel model;
    model.init({student(7), student(8)});
    Table table(&model, false);
    AwardGuardTimer guard(&table.view);
    // The guard's timer must exist before the first award, not be created by it.
    QVERIFY(guard.timer());
    const QString tracked = QStringLiteral("track 奖励在线学生");

    table.click(0, 6);
    guard.hold();
    table.click(0, 6);
    // The second click sends no award, yet its tracking text still comes: one "award" and two
    // "track" entries.
    QCOMPARE(table.events.take(), (QStringList {"award 7 1", tracked, tracked}));

    // Another member is always accepted, and the guard remembers only the last.
    table.click(1, 6);
    guard.hold();
    table.click(0, 6);
    // The award to 8 passes although 7 was guarded a moment ago. It also replaces 7 as the
    // remembered member, so the next click on 7 passes again.
    QCOMPARE(table.events.take(), (QStringList {"award 8 1", tracked, "award 7 1", tracked}));
}

void tst_RosterTableView::awardGuardReopensAfterItsInterval()
{
    RosterModel model;
    model.init({student(7)});
    Table table(&model, false);
    AwardGuardTimer guard(&table.view);
    table.click(0, 6);
    QVERIFY(guard.isRunning());
    QVERIFY(guard.timer()->isSingleShot());
    QCOMPARE(guard.timer()->interval(), 250);
    guard.hold();
    table.click(0, 6);
    // Counts the award text alone, because the refused click still adds a tracking text.
    QCOMPARE(table.events.take().count(QStringLiteral("award 7 1")), 1);

    // Ends the interval without waiting for it; the same member can then be awarded again.
    guard.expire();
    table.click(0, 6);
    QCOMPARE(table.events.take(), (QStringList {"award 7 1", "track 奖励在线学生"}));
}

// A timer started by an award on another member does not shorten the guard:
// each accepted award restarts the one timer for its full interval.
void tst_RosterTableView::awardGuardCountsFromTheLastAward()
{
    RosterModel model;
    model.init({student(7), student(8)});
    Table table(&model, false);
    AwardGuardTimer guard(&table.view);
    // There is one timer for the whole view, not one per member, which is what makes the restart
    // below matter.
    QCOMPARE(table.view.findChildren<QTimer*>(QStringLiteral("awardGuard")).size(), 1);
    table.click(0, 6);
    // Much of that award's interval is still to run.
    guard.timer()->start(60000);
    table.click(1, 6);
    // A coarse timer may run a little over its interval.
    QCOMPARE(guard.timer()->interval(), 250);
    // Nearly 60000 ms would remain without a restart; the wide limit of 1000 rules that out
    // without depending on exact timing.
    QVERIFY(guard.timer()->remainingTime() < 1000);
    guard.hold();
    table.click(1, 6);
    QCOMPARE(table.events.take().count(QStringLiteral("award 8 1")), 1);
}

void tst_RosterTableView::hoverFollowsTheMouse()
{
    RosterModel model;
    model.init({student(7), student(8)});
    Table table(&model, false);
    // Each takeFirst() below also removes the signal it reads, so the next check sees the
    // following one.
    QSignalSpy hover(&table.view, &RosterTableView::hoverIndexChanged);

    table.move(table.centre(1, 3));
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.takeFirst().at(0).toModelIndex(), table.cell(1, 3));
    // The view passes the hover on to the model through the proxy's setData.
    table.move(table.centre(0, 2));
    QCOMPARE(hover.takeFirst().at(0).toModelIndex(), table.cell(0, 2));

    // Two rows of 44 pixels end far above the bottom of a 300-pixel-high view, so this corner lies
    // on no cell and the hover has to be cleared.
    table.move(QPoint(table.view.viewport()->width() - 2, table.view.viewport()->height() - 2));
    QVERIFY(!hover.takeFirst().at(0).toModelIndex().isValid());

    QEvent leave(QEvent::Leave);
    // Leave goes to the view itself, while mouse moves go to its viewport.
    QCoreApplication::sendEvent(&table.view, &leave);
    QCOMPARE(hover.count(), 1);
    QVERIFY(!hover.takeFirst().at(0).toModelIndex().isValid());

    // Sets a hover again so that entering the header has something to clear; the signal from this
    // move is then dropped from the spy.
    table.move(table.centre(1, 3));
    hover.clear();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(table.view.horizontalHeader(), &enter);
    QCOMPARE(hover.count(), 1);
    QVERIFY(!hover.takeFirst().at(0).toModelIndex().isValid());
}

void tst_RosterTableView::pressAndRelease()
{
    RosterModel model;
    model.init({student(7)});
    Table table(&model, false);
    QSignalSpy press(&table.view, &RosterTableView::pressIndexChanged);
    const QPoint award = table.centre(0, 6);

    // A right press reports nothing, but the release still emits an invalid index, so a release
    // clears the pressed cell whichever of the two buttons it was. No award may result.
    QTest::mousePress(table.view.viewport(), Qt::RightButton, {}, award);
    QCOMPARE(press.count(), 0);
    QTest::mouseRelease(table.view.viewport(), Qt::RightButton, {}, award);
    QCOMPARE(press.count(), 1);
    QVERIFY(!press.takeFirst().at(0).toModelIndex().isValid());
    QVERIFY(table.events.take().isEmpty());

    // A left press reports the cell under the mouse, and the release reports an invalid index to
    // undo it.
    QTest::mousePress(table.view.viewport(), Qt::LeftButton, {}, award);
    QCOMPARE(press.count(), 1);
    QCOMPARE(press.takeFirst().at(0).toModelIndex(), table.cell(0, 6));
    QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, {}, award);
    QCOMPARE(press.count(), 1);
    QVERIFY(!press.takeFirst().at(0).toModelIndex().isValid());
}

void tst_RosterTableView::changesRepaintTheirRowsAlone_data()
{
    QTest::addColumn<bool>("hover");
    QTest::addColumn<int>("from"); // the row hovered before, -1 for none
    QTest::addColumn<int>("row"); // the row changed or hovered now
    QTest::addColumn<QVector<int>>("repainted");

    QTest::newRow("a member's change") << false << -1 << 1 << QVector<int> {1};
    // With rows 44 pixels high, row 15 starts at 15 * 44 = 660, well below the 300-pixel view. The
    // empty list demands that nothing at all is painted.
    QTest::newRow("a member's change below the screen") << false << -1 << 15 << QVector<int> {};
    // Both rows change: the one that loses the hover and the one that gains it.
    QTest::newRow("the hover moving") << true << 0 << 2 << QVector<int> {0, 2};
}

void tst_RosterTableView::changesRepaintTheirRowsAlone()
{
    QFETCH(bool, hover);
    QFETCH(int, from);
    QFETCH(int, row);
    QFETCH(QVector<int>, repainted);

    // Every change announces the member's whole row and the header: the
    // table repaints the rows on screen that changed, never all of it.
    QVector<Person> persons;
    // Uids 10 to 29 all have two digits, so sorting the names as text keeps them in number order
    // and proxy row r shows uid 10 + r.
    for (quint64 uid = 10; uid < 30; ++uid)
        persons << student(uid);
    RosterModel model;
    model.init(persons);
    Table table(&model, false);
    // An unexposed window gets no paint events, and the checks below would have nothing to
    // measure.
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    // The model takes indexes of its own, so a position on screen has to be mapped back through
    // the proxy first.
    const auto sourceCell = [&](int proxyRow, int column) {
        return table.proxy.mapToSource(table.cell(proxyRow, column));
    };
    // The earlier hover is set before recording starts, so its own repaint is not counted.
    if (from >= 0)
        model.updateHoverIndex(sourceCell(from, 3));
    // Long enough for the layouts Qt posts on zero timers to be done.
    QTest::qWait(50);
    PaintedRegion painted(table.view.viewport());

    if (hover) {
        model.updateHoverIndex(sourceCell(row, 3));
    } else {
        // Finds out which member the proxy shows in that row, then sends a new version of the same
        // member with its microphone off.
        const quint64 uid = sourceCell(row, 0).data(PersonRole).value<Person>().uid;
        model.updatePerson(student(uid, [](Person& p) { p.microphone = Roster::MicrophoneOff; }),
                           PersonMicrophone);
    }
    // Updates are posted and painted later from the event loop, so it has to run before the region
    // is read.
    QTest::qWait(50);

    const QRegion region = painted.take();
    QRegion rows;
    for (const int r : repainted) {
        // The band spans the full viewport width, so any cell of the row may be repainted, but no
        // pixel above or below it.
        const QRect band(0, table.view.rowViewportPosition(r), table.view.viewport()->width(),
                         table.view.rowHeight(r));
        // Checked per row, so a failure names the row that was not painted.
        QVERIFY2(region.intersects(band), qPrintable(QStringLiteral("row %1").arg(r)));
        rows += band;
    }
    // The other half of the check: nothing was painted outside the expected rows. For the row
    // below the screen, rows is empty and so the painted region must be empty too.
    QVERIFY(region.subtracted(rows).isEmpty());
}

void tst_RosterTableView::columnWidths_data()
{
    QTest::addColumn<bool>("assTea");
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<int>("viewWidth");

    QVector<int> students(11, 71);
    students[0] = 193;
    QVector<int> coTeachers(5, 159);
    coTeachers[0] = 193;
    // 193 + 10 * 71 = 903 is over the limit, so the view stays at 832; the co-teacher table's 193
    // + 4 * 159 = 829 fits and is used as it is.
    QTest::newRow("students: 903 capped at 832") << false << students << 832;
    QTest::newRow("co-teachers: 829") << true << coTeachers << 829;
}

void tst_RosterTableView::columnWidths()
{
    QFETCH(bool, assTea);
    QFETCH(QVector<int>, widths);
    QFETCH(int, viewWidth);

    // The cast gives both branches one common pointer type; two unrelated derived pointers would
    // not compile.
    QScopedPointer<QAbstractTableModel> model(
        assTea ? static_cast<QAbstractTableModel*>(new RosterModel_AssTea) : new RosterModel);
    QAbstractItemModelTester modelTester(model.data(), kFatal);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model.data());
    QAbstractItemModelTester tester(&proxy, kFatal);
    RosterTableView view(nullptr, assTea);
    view.setModel(&proxy);
    view.setColumnWidths(widths);
    QCOMPARE(view.width(), viewWidth);

    QHeaderView* header = view.horizontalHeader();
    // The name column keeps its given width and the others stretch, so a change in the view's
    // width is taken up by the others.
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(header->sectionSize(0), 193);
    for (int section = 1; section < widths.size(); ++section)
        QCOMPARE(header->sectionResizeMode(section), QHeaderView::Stretch);
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 44);
    QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // Shown, the stretched sections share what the name column leaves.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(header->sectionSize(0), 193);
    const int rest = header->length() - 193;
    for (int section = 1; section < widths.size(); ++section)
        QVERIFY(qAbs(header->sectionSize(section) - rest / (widths.size() - 1)) <= 1);

    // An empty list must leave the width alone, not shrink the view to nothing.
    view.setColumnWidths({});
    QCOMPARE(view.width(), viewWidth);
}

void tst_RosterTableView::columnWidthsIgnoreSectionsTheModelLacks()
{
    RosterTableView view;
    // No model is set yet, so there are no sections to size, but the view still takes the sum of
    // the widths: 100 + 50 + 50 = 200.
    view.setColumnWidths({100, 50, 50});
    QCOMPARE(view.width(), 200);

    RosterModel_AssTea model;
    QAbstractItemModelTester modelTester(&model, kFatal);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, kFatal);
    view.setModel(&proxy);
    // Seven widths for a model with five columns: the last two have no section and must be passed
    // over without adding one.
    view.setColumnWidths({100, 50, 50, 50, 50, 50, 50});
    QCOMPARE(view.horizontalHeader()->count(), 5);
    QCOMPARE(view.horizontalHeader()->sectionSize(0), 100);
}

void tst_RosterTableView::setModelSortsByName()
{
    RosterModel model;
    // The names are neither in source order nor in uid order. Sorted by name the uids run 8, 7, 9,
    // so a proxy left unsorted or sorted by uid would not put Abe first.
    model.init({student(9, [](Person& p) { p.name = QStringLiteral("Cleo"); }),
                student(8, [](Person& p) { p.name = QStringLiteral("Abe"); }),
                student(7, [](Person& p) { p.name = QStringLiteral("Bea"); })});
    QAbstractItemModelTester modelTester(&model, kFatal);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, kFatal);
    RosterTableView view;
    view.setModel(&proxy);
    // The test never calls sort() itself; setModel() alone must set the indicator and have the
    // proxy sorted.
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Abe"));
    QCOMPARE(proxy.index(2, 0).data().toString(), QStringLiteral("Cleo"));
    QVERIFY(qobject_cast<RosterHeaderView*>(view.horizontalHeader()));
}

void tst_RosterTableView::topMemberStaysAcrossManyLeaving_data()
{
    // Of 300 students in name order, every third leaves at once (one layout
    // change); the screen starts part way into row 100.
    QTest::addColumn<int>("leaving"); // the remainder of the rows that leave
    QTest::addColumn<int>("staying"); // the row that must stay in place

    QTest::newRow("the top member stays") << 2 << 100;
    QTest::newRow("the top member leaves: the next on screen stays") << 1 << 101;
}

void tst_RosterTableView::topMemberStaysAcrossManyLeaving()
{
    QFETCH(int, leaving);
    QFETCH(int, staying);
    RosterModel model;
    RosterSortFilterProxyModel proxy;
    QAbstractItemModelTester modelTester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    QVector<Person> all;
    for (int row = 0; row < 300; ++row) {
        all << student(quint64(100 + row), [row](Person& p) {
            p.name = QStringLiteral("s%1").arg(row, 3, 10, QLatin1Char('0'));
        });
    }
    model.init(all);
    proxy.setSourceModel(&model);
    RosterTableView view;
    view.setModel(&proxy);
    view.setColumnWidths(QVector<int>(11, 60));
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(view.width(), 300);
    view.show();
    QCoreApplication::processEvents();
    view.verticalScrollBar()->setValue(view.rowViewportPosition(100) + 10);
    QCOMPARE(view.rowAt(0), 100);
    const quint64 stays = all.at(staying).uid;
    const int where = view.rowViewportPosition(staying);

    std::vector<quint64> uids;
    for (int row = 0; row < all.size(); ++row) {
        if (row % 3 == leaving)
            uids.push_back(all.at(row).uid);
    }
    model.removePersons(uids);
    QCoreApplication::processEvents();
    const int row = view.rowAt(where);
    QVERIFY(row >= 0);
    QCOMPARE(recordAt(proxy, row).uid, stays);
    QCOMPARE(view.rowViewportPosition(row), where);
}

// Creates a QApplication, which widgets need, and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_RosterTableView)
#include "tst_rostertableview.moc"
