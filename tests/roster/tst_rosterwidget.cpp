#include "convertrolebase.h"
#include "modelreading.h"
#include "modelsignallog.h"
#include "molepayload.h"
#include "reloadtimer.h"
#include "rosterpersonfields.h"
#include "rosterwindowfixture.h"
#include "simwidgets.h"
#include "svgresource.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>

#include <functional>

using Roster::Person;
using SetUp = std::function<void()>;
using Uids = QVector<quint64>;
// Test data travels in QVariant, which needs a declared metatype for the callable before
// addColumn<SetUp>() and QFETCH can carry it.
Q_DECLARE_METATYPE(SetUp)

namespace {

// The class most tests start from, in breakout groups: the local teacher, one
// assistant, two online students and an offline one of the local group, and
// a student of another group.
using namespace RosterClassMembers;

// Dee goes into group 1 and the master classroom is switched off, so the students' table has
// somebody to leave out. In the master classroom she would be listed too, as a row of placement()
// shows.
void addClass()
{
    RosterWindowFixture::addStaffAndStudents();
    ClientSim::addMember(MemberSpec::student(kDee, QStringLiteral("Dee")).inGroup(1));
    ClientSim::setInMasterClassroom(false);
}

} // namespace

class tst_RosterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndWindow();
    void layout_data();
    void layout();
    void closeButtonOnlyReports();
    void searchFiltersBothPages();
    void searchFieldWidth();
    void goesWhileSearchHasFocus_data();
    void goesWhileSearchHasFocus();
    void iconsAreEmbedded();
    void placement_data();
    void placement();
    void viewerRole_data();
    void viewerRole();
    void tabTextsAndEmptyLabels();
    void memberNamesArePlainText();
    void changeSignals_data();
    void changeSignals();
    void onlineChange();
    void avatarFollowsOnlineChange_data();
    void avatarFollowsOnlineChange();
    void fullReloads_data();
    void fullReloads();
    void userListByDifference();
    void userListKeepsAnUnchangedTeacherRow();
    void userListAfterViewerChange_data();
    void userListAfterViewerChange();
    void wholeClassChanges_data();
    void wholeClassChanges();
    void settledReload();
    void accessDisconnectedEmptiesTables();
    void accessDisconnectedCancelsPendingUserList();
    void groupMoveAfterAccessDisconnected_data();
    void groupMoveAfterAccessDisconnected();
    void pageToggle_data();
    void pageToggle();
    void missingClientObjects_data();
    void missingClientObjects();
    void noModel();

private:
    RosterWidget* makeWindow() { return m_fixture.build(); }
    void destroyWindow() { m_fixture.destroyWindow(); }
    void raiseAccessDisconnected();
    RosterTableView* students() const { return m_fixture.students(); }
    RosterTableView* coTeachers() const { return m_fixture.coTeachers(); }
    QAbstractItemModel* studentModel() const { return m_fixture.studentModel(); }
    QAbstractItemModel* coTeacherModel() const { return m_fixture.coTeacherModel(); }
    RosterTeacherWidget* teacherBar() const { return m_fixture.bar(); }
    // Looks up a part of the window by its name. The names are plain strings, so renaming a widget
    // breaks these lookups when the test runs, not when it is compiled.
    template<class T>
    T* child(const char* name) const
    {
        return m_fixture.windowChild<T>(name);
    }

    // A member, because an installed translator is not copied by Qt: it has to live as long as the
    // tests that compare English texts.
    QTranslator m_translator;
    RosterWindowFixture m_fixture;
};

void tst_RosterWidget::initTestCase()
{
    // Done once, before the first window is built, so the texts a window sets while it is
    // constructed are already the English ones.
    installEnglishTexts(m_translator);
}

// Leaves the window unbuilt on purpose: many tests first change the viewer, the groups or the
// members, and the window has to meet that state as it loads.
void tst_RosterWidget::init()
{
    ClientSim::reset();
    addClass();
}

// QVERIFY and QCOMPARE return from the test function when they fail, so the teardown stands here,
// where it also runs after a failed test.
void tst_RosterWidget::cleanup()
{
    m_fixture.destroy();
}

// Raised by the server proxy's thread while the GUI thread runs its loop, as
// in the client.
void tst_RosterWidget::raiseAccessDisconnected()
{
    QEventLoop loop;
    // The reset of the students' model is taken as the sign that the window has handled the
    // disconnection. It is connected before the loop starts, so it cannot be missed.
    connect(studentModel(), &QAbstractItemModel::modelReset, &loop, &QEventLoop::quit);
    // A zero timer fires once the loop is running, so the call from the other thread meets a GUI
    // thread that can take it.
    QTimer::singleShot(0, &loop,
                       [] { ClientSim::raiseAccessDisconnected(ClientSim::ProxyThread); });
    // Upper bound of five seconds: without a reset the loop still ends, and the caller's own
    // checks then decide. With the loop as context object, a timer still pending on return is
    // dropped with it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

void tst_RosterWidget::formAndWindow()
{
    RosterWidget* window = makeWindow();
    // Equal minimum and maximum make the size fixed. Other expectations rest on these numbers,
    // such as column 831 as the last one in the image below and the place of the empty-list
    // picture.
    QCOMPARE(window->minimumSize(), QSize(832, 544));
    QCOMPARE(window->maximumSize(), QSize(832, 544));
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->windowTitle(), QStringLiteral("Roster"));
    QCOMPARE(child<QLabel>("label_title")->text(), QStringLiteral("Roster"));
    QVERIFY(window->acceptDrops());

    // It starts on the students' page, whatever the form's own index.
    QVERIFY(child<QAbstractButton>("tabButton_student")->isChecked());
    QVERIFY(!child<QAbstractButton>("tabButton_asstea")->isChecked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);

    auto* search = child<QLineEdit>("lineEdit");
    QCOMPARE(search->size(), QSize(99, 28));
    QCOMPARE(search->placeholderText(), QStringLiteral("Search"));
    QVERIFY(!search->isClearButtonEnabled());
    // Click focus keeps the field from taking the focus through the Tab key, which matters because
    // it grows when it is focused.
    QCOMPARE(search->focusPolicy(), Qt::ClickFocus);

    QVERIFY(students()->isSortingEnabled());
    QVERIFY(students()->hasMouseTracking());
    QVERIFY(!students()->showGrid());
    QVERIFY(!students()->verticalHeader()->isVisible());
    QCOMPARE(students()->model()->columnCount(), 11);
    QCOMPARE(coTeachers()->model()->columnCount(), 5);
    QCOMPARE(coTeachers()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(students()->horizontalScrollBar()->height(), 10);

    // The grabs are compared by position, so the order in which the window registers them counts.
    // The first is on the viewport of the table, the widget that receives input over the rows, not
    // on the table itself.
    const QVector<SimWidgets::GestureGrab> grabs = SimWidgets::gestureGrabs();
    QCOMPARE(grabs.size(), 2);
    QCOMPARE(grabs.at(0).widget.data(), students()->viewport());
    QCOMPARE(grabs.at(0).type, ZeqGesture::Pan);
    QCOMPARE(grabs.at(1).type, ZeqGesture::Swipe);

    // The options belong to the native QWindow, so this also requires that the window handle
    // exists by the time construction is done.
    const std::optional<FramelessManager::Options> frameless
        = SimWidgets::framelessOptions(window->windowHandle());
    QVERIFY(frameless);
    QCOMPARE(frameless->borderWidth, 0);
    QVERIFY(frameless->resizable);
    QVERIFY(frameless->movable);
    QVERIFY(frameless->captionHitTest);

    // The outline is drawn on rect() itself: only its top and left edges show.
    const QImage image = window->grab().toImage();
    // Row 300 lies well away from the corners. A one-pixel outline of a rectangle 832 wide has its
    // right edge at x = 832, one past the last column, so column 0 shows the outline and column
    // 831 the background.
    QCOMPARE(image.pixelColor(0, 300), QColor(0x3f, 0x3f, 0x3f));
    QCOMPARE(image.pixelColor(831, 300), QColor(0x2f, 0x2f, 0x2f));
}

void tst_RosterWidget::layout_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::newRow("ordinary class: title bar on top") << false;
    QTest::newRow("tablet class: title bar at the bottom") << true;
}

// Runs the same geometry and hit-test checks for both arrangements. The kind of class is set
// before the window is built, and the flag then selects the expected side of each comparison.
void tst_RosterWidget::layout()
{
    QFETCH(bool, tablet);
    ClientSim::setTabletClass(tablet);
    // Asks for a window on screen: isVisible() on the separator would be false inside a hidden
    // window, whatever the layout.
    RosterWidget* window = m_fixture.build(true);
    // As before any real press: the layout has settled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    auto* titleBar = child<QWidget>("titlebar");
    auto* bar = teacherBar();
    auto* separator = child<QWidget>("label_separator");
    auto* stacked = child<QWidget>("stackedWidget");
    QCOMPARE(separator->isVisible(), tablet);
    QCOMPARE(bar->styleSheet().contains(QLatin1String("#FF333333")), tablet); // the tablet's bar
    // The pages are one pixel shorter in the tablet arrangement, the one that shows the separator.
    QCOMPARE(stacked->geometry().height(), tablet ? 411 : 412);
    if (tablet) {
        // QRect::bottom() is the last row inside the rectangle. With a height of 544 it must be
        // 542, which leaves row 543 free below, just as a top of 1 leaves row 0 free above in the
        // other arrangement.
        QCOMPARE(titleBar->geometry().bottom(), window->height() - 2);
        QVERIFY(titleBar->geometry().top() > bar->geometry().bottom());
        QVERIFY(separator->geometry().bottom() < bar->geometry().top());
    } else {
        QCOMPARE(titleBar->geometry().top(), 1);
        QCOMPARE(bar->geometry().bottom(), window->height() - 2);
    }

    // Where a press drags the window: on a tablet anywhere but where the
    // fingers work.
    const FramelessManager::Options options
        = SimWidgets::framelessOptions(window->windowHandle()).value();
    const QPoint inTitle = titleBar->geometry().center();
    const QPoint inTable = stacked->geometry().center();
    QVERIFY(options.captionHitTest(inTitle));
    QVERIFY(options.captionHitTest(titleBar->geometry().topLeft()));
    QCOMPARE(options.captionHitTest(inTable), tablet);
    // In an ordinary class the exclusion callback is left empty. Calling an empty std::function
    // throws, hence the test of the flag before each use below.
    QCOMPARE(bool(options.captionExcludeHitTest), tablet);
    if (tablet) {
        // On a tablet the caption test accepts a point in the table as well, and the exclusion
        // takes it back there. The title bar must not be excluded, or nothing would be left to
        // drag by.
        QVERIFY(options.captionExcludeHitTest(inTable));
        QVERIFY(options.captionExcludeHitTest(bar->geometry().center()));
        QVERIFY(options.captionExcludeHitTest(child<QWidget>("lineEdit")->geometry().center()));
        QVERIFY(!options.captionExcludeHitTest(inTitle));
    }

    // The manager may still ask once the window is gone.
    destroyWindow();
    // With the window gone both callbacks have to answer false instead of reaching for its
    // widgets.
    QVERIFY(!options.captionHitTest(inTitle));
    if (tablet)
        QVERIFY(!options.captionExcludeHitTest(inTable));
}

// The button emits signalClose and leaves the closing to the listener. The window deletes itself
// on close, so the deferred delete is sent before the last checks: had the click closed it, it
// would be gone by then.
void tst_RosterWidget::closeButtonOnlyReports()
{
    RosterWidget* window = makeWindow();
    window->show();
    QSignalSpy closed(window, &RosterWidgetBase::signalClose);
    child<QAbstractButton>("btn_close")->click();
    QCOMPARE(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_fixture.window());
    QVERIFY(window->isVisible());
}

void tst_RosterWidget::searchFiltersBothPages()
{
    ClientSim::addMember(MemberSpec::assistant(3, QStringLiteral("Carl")));
    ClientSim::addMember(MemberSpec::student(14, QStringLiteral("J.Li (2)")));
    makeWindow();
    auto* search = child<QLineEdit>("lineEdit");
    // Ann, Bob, Cyd and the added student make four; an offline member counts, and Dee, in another
    // group, does not. The counts are read from the model the view shows, the one a search
    // narrows.
    QCOMPARE(students()->model()->rowCount(), 4);
    QCOMPARE(coTeachers()->model()->rowCount(), 2);

    // Matching ignores case and looks anywhere in the name. One text filters both tables,
    // including the page that is not in front.
    search->setText(QStringLiteral("AN"));
    QCOMPARE(rowUids(*students()->model()), Uids({kAnn}));
    QCOMPARE(rowUids(*coTeachers()->model()), Uids({kAssistant}));

    // The name is found as typed, whatever a pattern would make of it.
    search->setText(QStringLiteral("j.li (2"));
    QCOMPARE(rowUids(*students()->model()), Uids({14}));
    QCOMPARE(coTeachers()->model()->rowCount(), 0);
    // As a regular expression a dot would match all four names; taken literally it is found in
    // one.
    search->setText(QStringLiteral("."));
    QCOMPARE(rowUids(*students()->model()), Uids({14}));

    search->clear();
    QCOMPARE(students()->model()->rowCount(), 4);
    QCOMPARE(coTeachers()->model()->rowCount(), 2);
}

// The field is 99 pixels wide at rest and 200 while focused. It shrinks again when the focus
// leaves, unless it still holds text.
void tst_RosterWidget::searchFieldWidth()
{
    makeWindow();
    auto* search = child<QLineEdit>("lineEdit");
    // Sends the focus events straight to the field, so the test needs neither a visible nor an
    // active window.
    const auto focus = [search](QEvent::Type type) {
        QFocusEvent event(type, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(search, &event);
    };

    focus(QEvent::FocusIn);
    QCOMPARE(search->size(), QSize(200, 28));
    focus(QEvent::FocusOut);
    QCOMPARE(search->size(), QSize(99, 28));

    focus(QEvent::FocusIn);
    search->setText(QStringLiteral("a"));
    focus(QEvent::FocusOut);
    QCOMPARE(search->size(), QSize(200, 28)); // a field holding a search keeps its width
}

void tst_RosterWidget::goesWhileSearchHasFocus_data()
{
    QTest::addColumn<bool>("withClassroom");
    QTest::newRow("the window is deleted") << false;
    QTest::newRow("the classroom window goes") << true;
}

// Hiding on the way out takes the focus from the search field, after the
// window's own parts are gone.
void tst_RosterWidget::goesWhileSearchHasFocus()
{
    QFETCH(bool, withClassroom);
    RosterWidget* window = m_fixture.build(true);
    // A widget gets real keyboard focus only in the active window, so activation is awaited before
    // the click.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* search = child<QLineEdit>("lineEdit");
    // The field has the click focus policy, so it is focused as a user would do it, with a mouse
    // press.
    QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
    QTRY_VERIFY(search->hasFocus());

    if (withClassroom)
        m_fixture.destroyClassroom();
    // When the classroom has gone first it has taken its child window along, so this call must
    // also cope with a window that no longer exists.
    m_fixture.destroyWindow();
    QVERIFY(!m_fixture.window());
}

void tst_RosterWidget::iconsAreEmbedded()
{
    // As the window's style sheets and the search field name them.
    const QStringList paths {
        QStringLiteral(":Images/btn_close.svg"),
        QStringLiteral(":/Images/clear_serach_btn_normal.svg"),
        QStringLiteral(":/Images/search-normal.svg"),
        QStringLiteral(":/Images/search-hot.svg"),
        QStringLiteral(":/Images/roster_logo.svg"),
    };
    for (const QString& path : paths) {
        // An empty text means no fault was found; otherwise the text becomes the failure message.
        const QString fault = svgFault(path);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // The label that shows this logo is expected at the same 101 by 38 in
    // tabTextsAndEmptyLabels(), so the picture is drawn unscaled.
    QCOMPARE(QSvgRenderer(QStringLiteral(":/Images/roster_logo.svg")).defaultSize(),
             QSize(101, 38));
}

// Each row gives a change to make before the window is built and then the expected owner of the
// teacher row and the ids in either table, in row order.
void tst_RosterWidget::placement_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint64>("teacher");
    QTest::addColumn<Uids>("coTeachers");
    QTest::addColumn<Uids>("students");

    QTest::newRow("the class as it is")
        << SetUp([] {}) << kTeacher << Uids {kAssistant} << Uids {kAnn, kBob, kCyd};
    QTest::newRow("two teachers: the larger id wins")
        << SetUp([] { ClientSim::addMember(MemberSpec::teacher(5, QStringLiteral("Tom"))); })
        << quint64(5) << Uids {kAssistant} << Uids {kAnn, kBob, kCyd};
    // The assistant becomes the local user before the teacher is removed, so the local user
    // remains a member of the class throughout.
    QTest::newRow("no teacher: a default record") << SetUp([] {
        ClientSim::setLocalUser(kAssistant);
        ClientSim::removeMember(kTeacher);
    }) << quint64(0) << Uids {kAssistant} << Uids {kAnn, kBob, kCyd};
    QTest::newRow("master classroom: every group's students")
        << SetUp([] { ClientSim::setInMasterClassroom(true); }) << kTeacher << Uids {kAssistant}
        << Uids {kAnn, kBob, kCyd, kDee};
    // Moving the local teacher moves the group that is shown: Dee appears, and the students of
    // group 0 drop out. The assistant stays listed.
    QTest::newRow("teacher in group 1: its students only")
        << SetUp([] { ClientSim::setGroup(kTeacher, 1); }) << kTeacher << Uids {kAssistant}
        << Uids {kDee};
}

// Checks a load from scratch: who ends up in which place, and that the stored records equal
// freshly built ones field by field, not just by id.
void tst_RosterWidget::placement()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint64, teacher);
    QFETCH(Uids, coTeachers);
    QFETCH(Uids, students);

    setUp();
    makeWindow();
    const Person shown = teacherBar()->teacher();
    QCOMPARE(shown.uid, teacher);
    // Id 0 stands for no teacher. The bar must then hold a default Person, with nothing left over
    // from a real member.
    if (teacher == 0)
        QCOMPARE(describePerson(shown), describePerson(Person()));
    else
        QCOMPARE(describePerson(shown), describePerson(convertRoleBase(teacher)));
    QCOMPARE(rowUids(*coTeacherModel()), coTeachers);
    QCOMPARE(rowUids(*studentModel()), students);
    // The expected record is built from the stored id, so the loop works for whichever students
    // the row of test data expects.
    for (int row = 0; row < studentModel()->rowCount(); ++row) {
        const Person stored = recordAt(*studentModel(), row);
        QCOMPARE(describePerson(stored), describePerson(convertRoleBase(stored.uid)));
    }
}

// Two things vary on their own: whether the whole-class controls are offered, and whether the two
// staff columns are shown. The group leader is the case that tells them apart, with controls but
// without the columns. The minimum width follows the columns: 684 with them, 629 without.
void tst_RosterWidget::viewerRole_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("operable");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<bool>("columnsHidden");

    QTest::newRow("teacher") << SetUp([] {}) << true << 684 << false;
    QTest::newRow("assistant") << SetUp([] { ClientSim::setLocalUser(kAssistant); }) << true << 684
                               << false;
    QTest::newRow("group leader") << SetUp([] {
        ClientSim::setGroupLeader(kAnn, true);
        ClientSim::setLocalUser(kAnn);
    }) << true << 629 << true;
    QTest::newRow("student") << SetUp([] { ClientSim::setLocalUser(kBob); }) << false << 629
                             << true;
}

void tst_RosterWidget::viewerRole()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, operable);
    QFETCH(int, minimumWidth);
    QFETCH(bool, columnsHidden);

    setUp();
    makeWindow();
    // The window is not shown here, so isVisible() would be false in each case. isVisibleTo() asks
    // whether the part would show if the teacher bar did.
    QCOMPARE(child<QWidget>("widgetconfig")->isVisibleTo(teacherBar()), operable);
    for (const char* name : {"stackedWidget", "page", "tableView", "page_2", "tableView_2"})
        QCOMPARE(child<QWidget>(name)->minimumWidth(), minimumWidth);
    // Private chat and the removal from the class are for teacher-like users.
    QCOMPARE(students()->isColumnHidden(8), columnsHidden);
    QCOMPARE(students()->isColumnHidden(9), columnsHidden);
    // The neighbours on either side are checked too, so a shift of the hidden range by one column
    // is noticed.
    QVERIFY(!students()->isColumnHidden(7));
    QVERIFY(!students()->isColumnHidden(10));
}

void tst_RosterWidget::tabTextsAndEmptyLabels()
{
    // Dee is still in the class after these removals, but in another group. The expected 0/0
    // therefore also shows that the tabs count the listed members, not the whole class.
    ClientSim::removeMember(kAssistant);
    for (quint64 uid : {kAnn, kBob, kCyd})
        ClientSim::removeMember(uid);
    makeWindow();
    auto* studentTab = child<QAbstractButton>("tabButton_student");
    auto* coTeacherTab = child<QAbstractButton>("tabButton_asstea");
    const auto shown = [this](const char* name) {
        return !child<QLabel>(name)->isHidden(); // the other page is hidden as a whole
    };
    QCOMPARE(studentTab->text(), QStringLiteral("Students (0/0)"));
    QCOMPARE(coTeacherTab->text(), QStringLiteral("Co-teachers (0/0)"));
    QVERIFY(shown("studentEmptyLogo") && shown("studentEmptyText"));
    QVERIFY(shown("assTeaEmptyLogo") && shown("assTeaEmptyText"));
    QCOMPARE(child<QLabel>("studentEmptyText")->text(), QStringLiteral("No students yet"));
    QCOMPARE(child<QLabel>("assTeaEmptyText")->text(), QStringLiteral("No teachers yet"));
    // The logo is centred in the 832 pixels: (832 - 101) / 2 = 365.5, rounded up to 366. It covers
    // rows 187 to 224, and the text begins 16 pixels further down, at 241.
    QCOMPARE(child<QLabel>("studentEmptyLogo")->geometry(), QRect(366, 187, 101, 38));
    QCOMPARE(child<QLabel>("studentEmptyText")->geometry(), QRect(0, 241, 832, 18));

    // An online change alone never touches the pictures; a full load does.
    ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")).offline());
    // The added member is not announced by itself; this signal is what brings the row in. The
    // count goes from 0/0 to 1/1 while the picture stays.
    ClientSim::changeOnline(kAnn, true);
    ClientSim::flush();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn}));
    QCOMPARE(studentTab->text(), QStringLiteral("Students (1/1)"));
    QVERIFY(shown("studentEmptyLogo"));

    ClientSim::addMember(MemberSpec::student(kBob, QStringLiteral("Bob")).offline());
    ClientSim::addMember(MemberSpec::assistant(kAssistant, QStringLiteral("Anna")));
    ClientSim::emitUserlistChanged();
    // Two steps are needed: flush() delivers the queued announcement, and the posted events then
    // run the pass that it scheduled.
    ClientSim::flush();
    QCoreApplication::sendPostedEvents(); // a new user list shows at the end of the turn
    // The first number counts those online, the second all who are listed: Ann is online and Bob
    // is not, hence 1/2.
    QCOMPARE(studentTab->text(), QStringLiteral("Students (1/2)"));
    QCOMPARE(coTeacherTab->text(), QStringLiteral("Co-teachers (1/1)"));
    QVERIFY(!shown("studentEmptyLogo") && !shown("studentEmptyText"));
    QVERIFY(!shown("assTeaEmptyLogo") && !shown("assTeaEmptyText"));
}

// A QLabel left at its default format would guess that this name is rich text and render the tags.
// The name must appear as typed, so the label has to be set to plain text.
void tst_RosterWidget::memberNamesArePlainText()
{
    const QString name = QStringLiteral("<b>Tess</b> <img src=x>");
    ClientSim::setName(kTeacher, name);
    makeWindow();
    const QList<QLabel*> labels = teacherBar()->findChildren<QLabel*>();
    // Finding a label whose text equals the raw name shows that the name reached it unaltered; the
    // format is then checked on that same label.
    const auto nameLabel
        = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == name; });
    QVERIFY(nameLabel != labels.end());
    QCOMPARE((*nameLabel)->textFormat(), Qt::PlainText);
}

// Each row changes the client, raises the matching signal, and names the fields to be refreshed,
// the members repainted in either table and the number of records built. The setters alone do not
// reach the window, so each change needs its emit call.
void tst_RosterWidget::changeSignals_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<QVector<int>>("roles");
    QTest::addColumn<Uids>("students");
    QTest::addColumn<Uids>("coTeachers");
    QTest::addColumn<int>("rebuilds");

    using C = ClientSim;
    const MoleHeader header {};
    QTest::newRow("user info: the name") << SetUp([] {
        C::setName(kAnn, QStringLiteral("Ann B"));
        C::emitUserInfoChanged(kAnn);
    }) << QVector<int> {PersonName} << Uids {kAnn}
                                         << Uids {} << 1;
    QTest::newRow("stage") << SetUp([] {
        C::setOnStage(kBob, true);
        C::emitStageStateChanged(kBob, true);
    }) << QVector<int> {PersonOnStage}
                           << Uids {kBob} << Uids {} << 1;
    QTest::newRow("authorisation of an online student") << SetUp([] {
        C::setAuthorized(kAnn, true);
        C::emitAuthorizeStateChanged(kAnn, true);
    }) << QVector<int> {PersonAuthorized} << Uids {kAnn} << Uids {}
                                                        << 1;
    // The counterpart of the row above: Cyd is listed but offline, and the signal must then lead
    // to no repaint and no record.
    QTest::newRow("authorisation of an offline student: nothing") << SetUp([] {
        C::setAuthorized(kCyd, true);
        C::emitAuthorizeStateChanged(kCyd, true);
    }) << QVector<int> {} << Uids {} << Uids {} << 0;
    QTest::newRow("mute") << SetUp([] {
        C::setMuted(kAnn, true);
        C::emitMuteStateChanged(kAnn, true);
    }) << QVector<int> {PersonMicrophone}
                          << Uids {kAnn} << Uids {} << 1;
    QTest::newRow("mute of an assistant: the co-teachers' row") << SetUp([] {
        C::setMuted(kAssistant, true);
        C::emitMuteStateChanged(kAssistant, true);
    }) << QVector<int> {PersonMicrophone} << Uids {} << Uids {kAssistant}
                                                                << 1;
    // One signal, two fields. Each field is refreshed with a record of its own, which gives two
    // repaints of the same row and two rebuilds.
    QTest::newRow("equipment: microphone, then camera") << SetUp([] {
        C::setEquipment(kBob, 0, 1, false);
        C::setEquipment(kBob, 0, 2, false);
        C::emitEquipmentStateChanged(kBob);
    }) << QVector<int> {PersonMicrophone, PersonCamera} << Uids {kBob}
                                                        << Uids {} << 2;
    // Only one device changed here, yet both equipment fields are refreshed, so the count is again
    // two.
    QTest::newRow("equipment of an assistant") << SetUp([] {
        C::setEquipment(kAssistant, 0, 1, false);
        C::emitEquipmentStateChanged(kAssistant);
    }) << QVector<int> {PersonMicrophone, PersonCamera}
                                               << Uids {} << Uids {kAssistant} << 2;
    // The map also holds an entry under 0, which belongs to no member. Bob's row alone may be
    // repainted.
    QTest::newRow("award of online double-teacher classes") << SetUp([header] {
        C::setAwardCount(kBob, 9);
        C::emitAwardNew(header, {{0, {9, 1}}, {kBob, {9, 1}}}, false);
    }) << QVector<int> {PersonAwardCount} << Uids {kBob} << Uids {}
                                                            << 1;
    QTest::newRow("hands up") << SetUp([] {
        C::setHandUp(kAnn, true);
        C::emitPersonalMoleResponse(C::Handler::Handsup, kAnn, packMoleValue(true), true, kAnn);
    }) << QVector<int> {PersonHandsUp}
                              << Uids {kAnn} << Uids {} << 1;
    QTest::newRow("chat ban") << SetUp([] {
        C::setSilent(kBob, true);
        C::emitSilenceStateChanged(kBob, kTeacher, true, 0);
    }) << QVector<int> {PersonCanChat}
                              << Uids {kBob} << Uids {} << 1;
    QTest::newRow("stage count") << SetUp([] {
        C::setStageCount(kAnn, 6);
        C::emitStageNumChanged(kAnn);
    }) << QVector<int> {PersonStageCount}
                                 << Uids {kAnn} << Uids {} << 1;
    // Dee is in the class but not in the local group, so she has no row and no record should be
    // built for her.
    QTest::newRow("a student of another group: nothing") << SetUp([] {
        C::setMuted(kDee, true);
        C::emitMuteStateChanged(kDee, true);
    }) << QVector<int> {} << Uids {} << Uids {} << 0;
    QTest::newRow("an unknown member: nothing")
        << SetUp([] { C::emitUserInfoChanged(99); }) << QVector<int> {} << Uids {} << Uids {} << 0;
}

// Compares both tables before and after a single change. It proves that the right rows and fields
// were updated, and also that nothing else was: no reset, no stray repaint, no other field
// altered.
void tst_RosterWidget::changeSignals()
{
    QFETCH(SetUp, change);
    QFETCH(QVector<int>, roles);
    QFETCH(Uids, students);
    QFETCH(Uids, coTeachers);
    QFETCH(int, rebuilds);

    makeWindow();
    // State kept for each table. The spies are held by pointer because a QSignalSpy, being a
    // QObject, can be neither copied nor moved into the array.
    struct Table
    {
        QAbstractItemModel* model;
        Uids changing;
        QVector<Person> before;
        std::unique_ptr<QSignalSpy> dataChanged;
        std::unique_ptr<QSignalSpy> resets;
    };
    Table tables[]
        = {{studentModel(), students, {}, {}, {}}, {coTeacherModel(), coTeachers, {}, {}, {}}};
    for (Table& t : tables) {
        for (int row = 0; row < t.model->rowCount(); ++row)
            t.before << recordAt(*t.model, row);
        t.dataChanged = std::make_unique<QSignalSpy>(t.model, &QAbstractItemModel::dataChanged);
        t.resets = std::make_unique<QSignalSpy>(t.model, &QAbstractItemModel::modelReset);
    }
    // Building the window has queried the client already, so the counters start again right before
    // the change.
    ClientSim::resetQueryCounts();

    change();
    ClientSim::flush();

    // One record built per member and role, and no reload.
    QCOMPARE(ClientSim::queryCount("CommandHandsup::handsIsUp"), quint64(rebuilds));
    QCOMPARE(ClientSim::queryCount("Model::getAllPersons"), quint64(0));
    for (Table& t : tables) {
        QCOMPARE(t.resets->count(), 0);
        QCOMPARE(t.model->rowCount(), t.before.size());
        // Every repaint is of one whole row of a member that changed, once
        // per role.
        QCOMPARE(t.dataChanged->count(), t.changing.size() * roles.size());
        for (const QList<QVariant>& args : qAsConst(*t.dataChanged)) {
            const QModelIndex first = args.at(0).toModelIndex();
            const QModelIndex last = args.at(1).toModelIndex();
            QCOMPARE(first.row(), last.row());
            QCOMPARE(first.column(), 0);
            QCOMPARE(last.column(), t.model->columnCount() - 1);
            QVERIFY(t.changing.contains(recordAt(*t.model, first.row()).uid));
        }
        // The named field came from the client, every other field stayed.
        for (int row = 0; row < t.before.size(); ++row) {
            // The expectation starts from the old record and takes over only the named fields from
            // a fresh one. A field refreshed without being named, or named and not refreshed,
            // makes the comparison fail.
            Person expected = t.before.at(row);
            if (t.changing.contains(expected.uid)) {
                const Person fresh = convertRoleBase(expected.uid);
                for (int role : qAsConst(roles))
                    expected = withField(expected, fresh, role);
            }
            QCOMPARE(describePerson(recordAt(*t.model, row)), describePerson(expected));
        }
    }
}

// A member who comes online gets a new record: the row is taken out and inserted again at its old
// place. The teacher row is not emptied when the teacher leaves.
void tst_RosterWidget::onlineChange()
{
    makeWindow();
    auto* studentTab = child<QAbstractButton>("tabButton_student");
    QCOMPARE(studentTab->text(), QStringLiteral("Students (2/3)"));
    QSignalSpy removed(studentModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(studentModel(), &QAbstractItemModel::rowsInserted);

    // The record comes back whole: a member who returns may bring a new device.
    MemberSpec cyd = ClientSim::member(kCyd);
    cyd.clients.front().type = 0x2000000;
    ClientSim::addMember(cyd);
    ClientSim::changeOnline(kCyd, true);
    ClientSim::flush();
    // One removal and one insertion mean that a single row was replaced; a reset of the table
    // would show up in neither spy.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd}));
    const Person stored = recordAt(*studentModel(), 2);
    QCOMPARE(describePerson(stored), describePerson(convertRoleBase(kCyd)));
    QCOMPARE(stored.device, Roster::DeviceIpad);
    QCOMPARE(studentTab->text(), QStringLiteral("Students (3/3)"));

    ClientSim::changeOnline(kAssistant, false);
    ClientSim::flush();
    // An assistant who goes offline keeps the row: the online count drops to 0 and the total stays
    // at 1.
    QCOMPARE(child<QAbstractButton>("tabButton_asstea")->text(), QStringLiteral("Co-teachers (0/1)"));
    QVERIFY(!recordAt(*coTeacherModel(), 0).online);

    // The teacher row keeps the teacher who left.
    ClientSim::changeOnline(kTeacher, false);
    ClientSim::flush();
    QCOMPARE(teacherBar()->teacher().uid, kTeacher);
}

void tst_RosterWidget::avatarFollowsOnlineChange_data()
{
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<bool>("comesBack");

    QTest::newRow("a student offline and back in one turn") << kAnn << true;
    QTest::newRow("a student goes offline") << kAnn << false;
    QTest::newRow("an assistant offline and back in one turn") << kAssistant << true;
}

// The client's online change brings the member's picture anew, as a fresh
// window shows it.
void tst_RosterWidget::avatarFollowsOnlineChange()
{
    QFETCH(quint64, uid);
    QFETCH(bool, comesBack);
    const auto nameCell = [this, uid] {
        if (uid == kAssistant)
            child<QAbstractButton>("tabButton_asstea")->click();
        RosterTableView* view = uid == kAssistant ? coTeachers() : students();
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
        const QAbstractItemModel& source = *proxy->sourceModel();
        const int row = int(rowUids(source).indexOf(uid));
        const QModelIndex index = proxy->mapFromSource(source.index(row, 0));
        return view->viewport()->grab(view->visualRect(index)).toImage();
    };
    const auto picture = [](Qt::GlobalColor colour) {
        QPixmap avatar(64, 64);
        avatar.fill(colour);
        return avatar;
    };
    SimWidgets::setAvatar(uid, picture(Qt::red));
    m_fixture.build(true);
    const QImage before = nameCell();

    SimWidgets::setAvatar(uid, picture(Qt::blue));
    ClientSim::changeOnline(uid, false);
    if (comesBack)
        ClientSim::changeOnline(uid, true);
    ClientSim::flush();
    const QImage after = nameCell();
    QVERIFY(after != before);

    destroyWindow();
    m_fixture.build(true);
    QCOMPARE(after, nameCell());
}

void tst_RosterWidget::fullReloads_data()
{
    QTest::addColumn<SetUp>("signal");

    QTest::newRow("classroom entered") << SetUp([] { ClientSim::enterClassroom(); });
    QTest::newRow("core engine reconnected") << SetUp([] { ClientSim::reconnect(); });
    QTest::newRow("group switched") << SetUp([] { ClientSim::emitGroupSwitched(); });
    QTest::newRow("discussion state") << SetUp([] { ClientSim::emitDiscussStateChanged(true); });
}

// Makes three silent changes, a member added, one removed and one renamed, and expects the signal
// to bring in all of them. The new name tells a full reload from the pass of
// userListByDifference(), which keeps the old record of a member who stayed.
void tst_RosterWidget::fullReloads()
{
    QFETCH(SetUp, signal);
    makeWindow();
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    ClientSim::removeMember(kBob);
    ClientSim::setName(kAnn, QStringLiteral("Ann B"));
    signal();
    ClientSim::flush();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kCyd, 20}));
    QCOMPARE(recordAt(*studentModel(), 0).name, QStringLiteral("Ann B"));
    // Ann and Eve are online and Cyd is not: 2 of 3.
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(), QStringLiteral("Students (2/3)"));
}

void tst_RosterWidget::userListByDifference()
{
    m_fixture.build(true);
    students()->setFixedHeight(100); // rows below the fold, to scroll to
    const QModelIndex annName = students()->model()->index(0, 0);
    students()->model()->setData(annName, true, CellHoveredRole);
    // Silent changes: only a record built anew shows them.
    ClientSim::setName(kAnn, QStringLiteral("Ann B"));
    ClientSim::removeMember(kBob);
    ClientSim::addMember(MemberSpec::student(3, QStringLiteral("Al")));
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")).offline());
    ClientSim::setGroup(kDee, 0);
    ClientSim::setRole(kCyd, MemberRole::Assistant);
    ClientSim::setRole(kAssistant, MemberRole::Student);
    ClientSim::setGroup(kAssistant, 1); // a student of another group now: shown nowhere
    ModelSignalLog studentLog(studentModel());
    ModelSignalLog coTeacherLog(coTeacherModel());
    ClientSim::resetQueryCounts();

    // Three announcements in one turn are one pass, after the turn.
    for (int i = 0; i < 3; ++i)
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCOMPARE(ClientSim::queryCount("Model::getAllPersons"), quint64(0));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ClientSim::queryCount("Model::getAllPersons"), quint64(1));

    QCOMPARE(rowUids(*studentModel()), Uids({3, kAnn, kDee, 20}));
    QCOMPARE(rowUids(*coTeacherModel()), Uids({kCyd}));
    // Everyone listed is built anew, as a full load builds him: Ann's new
    // name shows though nothing announced it.
    QCOMPARE(ClientSim::queryCount("CommandHandsup::handsIsUp"), quint64(6));
    QCOMPARE(recordAt(*studentModel(), 1).name, QStringLiteral("Ann B"));
    QCOMPARE(describePerson(recordAt(*studentModel(), 2)), describePerson(convertRoleBase(kDee)));
    QCOMPARE(describePerson(recordAt(*coTeacherModel(), 0)), describePerson(convertRoleBase(kCyd)));
    QVERIFY(!studentLog.entries().contains(QStringLiteral("reset")));
    QVERIFY(!coTeacherLog.entries().contains(QStringLiteral("reset")));
    QCOMPARE(teacherBar()->teacher().uid, kTeacher);
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(),
             QStringLiteral("Students (3/4)"));
    QCOMPARE(child<QAbstractButton>("tabButton_asstea")->text(), QStringLiteral("Co-teachers (0/1)"));
    // The hover stays with Ann, who is a row further down now.
    QVERIFY(studentModel()->index(1, 0).data(CellHoveredRole).toBool());
    QVERIFY(!studentModel()->index(0, 0).data(RowHoveredRole).toBool());

    // Where the teacher scrolled to stays when someone joins.
    students()->verticalScrollBar()->setValue(students()->verticalScrollBar()->maximum());
    const int scrolled = students()->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    ClientSim::addNewMember(MemberSpec::student(30, QStringLiteral("Zed")));
    ClientSim::flush();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rowUids(*studentModel()), Uids({3, kAnn, kDee, 20, 30}));
    QCOMPARE(students()->verticalScrollBar()->value(), scrolled);

    // The last student leaves: the empty-list picture shows, as after a full load.
    for (quint64 uid : {quint64(3), kAnn, kDee, quint64(20), quint64(30)})
        ClientSim::removeMember(uid);
    ClientSim::removeMember(kCyd);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(studentModel()->rowCount(), 0);
    QVERIFY(!child<QLabel>("studentEmptyText")->isHidden());
    QVERIFY(!child<QLabel>("assTeaEmptyText")->isHidden());
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(),
             QStringLiteral("Students (0/0)"));
}

// Counts avatar requests to see whether the teacher row was set again. A pass that leaves the
// teacher's record as it was must not request the picture once more.
void tst_RosterWidget::userListKeepsAnUnchangedTeacherRow()
{
    m_fixture.build(true);
    const int before = SimWidgets::avatarRequests(kTeacher);
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rowUids(*studentModel()).contains(20), true);
    QCOMPARE(SimWidgets::avatarRequests(kTeacher), before);

    // A teacher whose record changed is shown anew by the next pass.
    ClientSim::setName(kTeacher, QStringLiteral("Tess B"));
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(teacherBar()->teacher().name, QStringLiteral("Tess B"));
    // Exactly one request more: the changed record is put into the bar once for this pass.
    QCOMPARE(SimWidgets::avatarRequests(kTeacher), before + 1);
}

void tst_RosterWidget::userListAfterViewerChange_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<bool>("full");
    // The empty change is the base case. The joining student is added by the test itself, in each
    // row, so the other rows differ just by what happens to the local user.
    QTest::newRow("a student joins: by difference") << SetUp([] {}) << false;
    QTest::newRow("the local teacher becomes an assistant: full")
        << SetUp([] { ClientSim::setRole(kTeacher, MemberRole::Assistant); }) << true;
    QTest::newRow("the local user moves to another group: full")
        << SetUp([] { ClientSim::setGroup(kTeacher, 1); }) << true;
    QTest::newRow("the local user leads a group now: full")
        << SetUp([] { ClientSim::setGroupLeader(kTeacher, true); }) << true;
}

// Every record speaks of the local user's authority: when that changed, only
// a full load shows the class as it is.
void tst_RosterWidget::userListAfterViewerChange()
{
    QFETCH(SetUp, change);
    QFETCH(bool, full);
    makeWindow();
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    change();
    QSignalSpy resets(studentModel(), &QAbstractItemModel::modelReset);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    // A reset of the model marks a full load. The pass by difference must do without one, and the
    // full load must not be skipped.
    QCOMPARE(resets.count() > 0, full);
    // The records must be right whichever way was taken: after a full load because they were built
    // anew, after the other because nothing in them had changed.
    for (int row = 0; row < studentModel()->rowCount(); ++row) {
        const Person shown = recordAt(*studentModel(), row);
        QCOMPARE(describePerson(shown), describePerson(convertRoleBase(shown.uid)));
    }
}

// Both changes are raised with immediate delivery, so the test can read the log straight after the
// call, with no event loop in between. The number is the table column that the change belongs to.
void tst_RosterWidget::wholeClassChanges_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<int>("column");

    QTest::newRow("chat ban for all") << SetUp([] {
        for (quint64 uid : {kAnn, kBob, kCyd})
            ClientSim::setSilent(uid, true);
        ClientSim::emitSilenceAllStateChanged(true, kTeacher, true, ClientSim::Immediate);
    }) << 3;
    QTest::newRow("an award for all") << SetUp([] {
        AwardUserMap awards;
        for (quint64 uid : {kAnn, kBob, kCyd}) {
            ClientSim::setAwardCount(uid, 7);
            awards[uid] = {7, 1};
        }
        // The entry under 0 carries the sums over the three members: 3 times 7 is 21, and 3 times
        // 1 is 3.
        awards[0] = {21, 3};
        ClientSim::emitAwardNew({0, 0, 1}, awards, true, ClientSim::Immediate);
    }) << 6;
}

// A change of the whole class reaches each table as one change of a column,
// not one per member: at thousands of members the views lay out once.
void tst_RosterWidget::wholeClassChanges()
{
    QFETCH(SetUp, change);
    QFETCH(int, column);
    makeWindow();
    ModelSignalLog log(studentModel());
    change();
    const QStringList entries = log.take();
    QStringList changes;
    // The log may hold other kinds of entries; just the data changes are compared.
    for (const QString& entry : entries) {
        if (entry.startsWith(QLatin1String("data")))
            changes << entry;
    }
    // Cyd is offline: a chat ban reaches only those who are here.
    const bool onlineOnly = column == 3;
    // An entry gives first row and column, then last row and column. The chat ban must yield "data
    // 0,3-1,3", Ann and Bob, and the award "data 0,6-2,6", all three rows.
    QCOMPARE(changes,
             QStringList {QStringLiteral("data 0,%1-%2,%1").arg(column).arg(onlineOnly ? 1 : 2)});
    for (int row = 0; row < studentModel()->rowCount(); ++row) {
        const Person shown = recordAt(*studentModel(), row);
        // The ban was set for Cyd in the client too, but his row was left alone, so his stored
        // record differs from a fresh one and is not compared.
        if (onlineOnly && !shown.online)
            continue;
        QCOMPARE(describePerson(shown), describePerson(convertRoleBase(shown.uid)));
    }
}

void tst_RosterWidget::settledReload()
{
    makeWindow();
    QTimer* const reload = reloadTimer(*m_fixture.window());
    QVERIFY(reload);
    ClientSim::resetQueryCounts();

    // Changes of other groups, or other kinds of change, start nothing.
    ClientSim::emitGroupMembersChanged(GroupMembersUpdated, 1, ClientSim::Immediate);
    ClientSim::emitGroupMembersChanged(GroupCreated, 0, ClientSim::Immediate);
    ClientSim::emitGroupMembersChanged(GroupDismissed, 0, ClientSim::Immediate);
    QVERIFY(!reload->isActive());

    // A burst reloads once, a second after its last change.
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i) {
        ClientSim::emitGroupMembersChanged(GroupMembersUpdated, 0, ClientSim::Immediate);
        sinceLast.start();
        QVERIFY(reload->isActive());
        QTest::qWait(300);
    }
    QCOMPARE(ClientSim::queryCount("Model::getAllPersons"), quint64(0));
    QTRY_COMPARE_WITH_TIMEOUT(ClientSim::queryCount("Model::getAllPersons"), quint64(1), 2000);
    QVERIFY(sinceLast.elapsed() >= 900); // coarse timers may fire a little early
    QVERIFY(!reload->isActive());
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd, 20}));
}

// A lost connection empties both tables and sets the tabs to 0/0, but the teacher row stays as it
// was. The reconnection then fills the tables again from the client.
void tst_RosterWidget::accessDisconnectedEmptiesTables()
{
    makeWindow();
    QCOMPARE(studentModel()->rowCount(), 3);
    raiseAccessDisconnected();
    QCOMPARE(studentModel()->rowCount(), 0);
    QCOMPARE(coTeacherModel()->rowCount(), 0);
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(), QStringLiteral("Students (0/0)"));
    QCOMPARE(child<QAbstractButton>("tabButton_asstea")->text(), QStringLiteral("Co-teachers (0/0)"));
    QCOMPARE(teacherBar()->teacher().uid, kTeacher);

    ClientSim::reconnect();
    ClientSim::flush();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd}));
    QCOMPARE(rowUids(*coTeacherModel()), Uids({kAssistant}));
}

// A user-list pass still waiting when the connection drops must not refill
// the tables the drop has just emptied: the reconnection's full load is
// what brings the class back.
void tst_RosterWidget::accessDisconnectedCancelsPendingUserList()
{
    makeWindow();
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    // The drop is queued to the GUI thread first; the list change comes in the
    // same turn, and its pass waits behind it.
    QEventLoop loop;
    connect(studentModel(), &QAbstractItemModel::modelReset, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [] {
        ClientSim::raiseAccessDisconnected(ClientSim::ProxyThread);
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(studentModel()->rowCount(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(studentModel()->rowCount(), 0);
    QCOMPARE(coTeacherModel()->rowCount(), 0);
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(), QStringLiteral("Students (0/0)"));

    ClientSim::reconnect();
    ClientSim::flush();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd, 20}));
}

void tst_RosterWidget::groupMoveAfterAccessDisconnected_data()
{
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<int>("group");
    QTest::addColumn<Uids>("settled"); // the students once the moves have settled

    // Only a change of the local group reloads: the tables stay empty.
    QTest::newRow("between two other groups") << kDee << 2 << Uids();
    QTest::newRow("out of the local group") << kBob << 1 << Uids({kAnn, kCyd});
    QTest::newRow("into the local group") << kDee << 0 << Uids({kAnn, kBob, kCyd, kDee});
}

void tst_RosterWidget::groupMoveAfterAccessDisconnected()
{
    QFETCH(quint64, uid);
    QFETCH(int, group);
    QFETCH(Uids, settled);
    makeWindow();
    QTimer* const reload = reloadTimer(*m_fixture.window());
    QVERIFY(reload);
    raiseAccessDisconnected();
    QCOMPARE(studentModel()->rowCount(), 0);

    ClientSim::changeGroup(uid, quint8(group));
    ClientSim::flush();
    // Who may act on whom follows at once, and brings no row back.
    QCOMPARE(studentModel()->rowCount(), 0);
    QCOMPARE(reload->isActive(), !settled.isEmpty());
    QTest::qWait(1100);
    QTRY_VERIFY_WITH_TIMEOUT(!reload->isActive(), 2000);
    QCOMPARE(rowUids(*studentModel()), settled);
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(),
             QStringLiteral("Students (%1/%2)")
                 .arg(settled.size() - int(settled.contains(kCyd)))
                 .arg(settled.size()));
    if (!settled.isEmpty()) {
        QCOMPARE(rowUids(*coTeacherModel()), Uids({kAssistant}));
        return;
    }
    QCOMPARE(coTeacherModel()->rowCount(), 0);
    // A reload shows the class again, the mover where he went.
    ClientSim::reconnect();
    ClientSim::flush();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd}));
    QCOMPARE(rowUids(*coTeacherModel()), Uids({kAssistant}));
}

// The permission row needs both conditions, a joint master class and the teacher as local user;
// the second and third rows each lack one of them.
void tst_RosterWidget::pageToggle_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("permissionRow");

    QTest::newRow("teacher of a joint master class")
        << SetUp([] { ClientSim::setJointMasterClass(true); }) << true;
    QTest::newRow("teacher of another class") << SetUp([] {}) << false;
    QTest::newRow("assistant of a joint master class") << SetUp([] {
        ClientSim::setJointMasterClass(true);
        ClientSim::setLocalUser(kAssistant);
    }) << false;
}

// On the co-teachers' page the permission row, where it applies, takes the place of the carousel,
// so exactly one of the two shows. Going back to the students' page restores the carousel.
void tst_RosterWidget::pageToggle()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, permissionRow);
    setUp();
    makeWindow();
    auto* stacked = child<QStackedWidget>("stackedWidget");
    auto* permission = child<QWidget>("assistantPermissionWidget");
    auto* carousel = child<QWidget>("turnPlayWidget");

    child<QAbstractButton>("tabButton_asstea")->click();
    QCOMPARE(stacked->currentIndex(), 1);
    QCOMPARE(permission->isVisibleTo(teacherBar()), permissionRow);
    QCOMPARE(carousel->isVisibleTo(teacherBar()), !permissionRow);

    child<QAbstractButton>("tabButton_student")->click();
    QCOMPARE(stacked->currentIndex(), 0);
    QVERIFY(!permission->isVisibleTo(teacherBar()));
    QVERIFY(carousel->isVisibleTo(teacherBar()));

    // Without region A the carousel stays hidden on either page.
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setRegionAShown(false);
    // Going to the other page and back makes the window decide anew about the carousel, now with
    // region A hidden.
    child<QAbstractButton>("tabButton_asstea")->click();
    child<QAbstractButton>("tabButton_student")->click();
    QVERIFY(!carousel->isVisibleTo(teacherBar()));
}

void tst_RosterWidget::missingClientObjects_data()
{
    QTest::addColumn<SetUp>("remove");

    using A = ClientSim::Accessor;
    for (const auto& [name, accessor] :
         {std::pair<const char*, A> {"no user settings", A::CommandUserSettings},
          {"no group commands", A::CommandGroup},
          {"no equipment state", A::CommandEquipmentState},
          {"no class state", A::CommandClassroomState},
          {"no organisation", A::Organization},
          {"no hands-up handler", A::MoleHandlerHandsup}}) {
        // C++17 does not let a lambda capture a structured binding by its plain name, so the
        // accessor is copied into a capture of its own.
        QTest::newRow(name) << SetUp(
            [accessor = accessor] { ClientSim::setNullAccessor(accessor); });
    }
    QTest::newRow("no stage data") << SetUp(ClientSim::destroyStageData);
    QTest::newRow("no award data") << SetUp(ClientSim::destroyAwardData);
    QTest::newRow("no award data of double-teacher classes")
        << SetUp(ClientSim::destroyAwardDataNew);
}

// The object is taken away before the window is built, so both the loading and the later signals
// have to do without it. A crash would fail the test just as a wrong value does.
void tst_RosterWidget::missingClientObjects()
{
    QFETCH(SetUp, remove);
    remove();
    makeWindow();
    QCOMPARE(rowUids(*studentModel()), Uids({kAnn, kBob, kCyd}));

    // Whatever is still there keeps the window in step.
    ClientSim::setName(kAnn, QStringLiteral("Ann B"));
    // These signals touch the parts that may be absent. Whichever one is, the new name still has
    // to arrive and the tabs still have to switch.
    ClientSim::emitUserInfoChanged(kAnn);
    ClientSim::emitStageNumChanged(kAnn);
    ClientSim::emitAward({}, {{kAnn, {1, 1}}});
    ClientSim::emitEquipmentStateChanged(kAnn);
    ClientSim::emitGroupMembersChanged(GroupMembersUpdated, 0);
    ClientSim::flush();
    QCOMPARE(recordAt(*studentModel(), 0).name, QStringLiteral("Ann B"));
    child<QAbstractButton>("tabButton_asstea")->click();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
}

// Removes the class model under a living window and then sends it signals, clicks and a
// disconnection. Afterwards a second window is built with no model from the start.
void tst_RosterWidget::noModel()
{
    makeWindow();
    // Fetched while the class still exists, so the hit test called later is the one the living
    // window registered.
    const FramelessManager::Options options
        = SimWidgets::framelessOptions(m_fixture.window()->windowHandle()).value();
    ClientSim::destroyModel();

    // Nothing may still show as present once the class is gone.
    ClientSim::reconnect();
    ClientSim::flush();
    QCOMPARE(studentModel()->rowCount(), 0);
    QCOMPARE(coTeacherModel()->rowCount(), 0);
    QCOMPARE(child<QAbstractButton>("tabButton_student")->text(), QStringLiteral("Students (0/0)"));
    QCOMPARE(child<QAbstractButton>("tabButton_asstea")->text(), QStringLiteral("Co-teachers (0/0)"));
    QVERIFY(child<QWidget>("widgetconfig")->isHidden()); // no whole-class controls
    QVERIFY(options.captionHitTest(child<QWidget>("titlebar")->geometry().center()));
    // There is no result to compare for these calls; they must simply pass without touching the
    // missing model.
    ClientSim::emitStageNumChanged(kAnn);
    ClientSim::emitAward({}, {{kAnn, {1, 1}}});
    ClientSim::flush();
    child<QAbstractButton>("tabButton_asstea")->click();
    // Should the empty table send no reset, the helper's limit of five seconds ends the wait.
    raiseAccessDisconnected();

    // A window built while there is no class shows an empty roster.
    destroyWindow();
    makeWindow();
    QCOMPARE(studentModel()->rowCount(), 0);
    // Id 0 is the default record, the same as in a class without a teacher.
    QCOMPARE(teacherBar()->teacher().uid, quint64(0));
    QVERIFY(child<QWidget>("widgetconfig")->isHidden());
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, needed here because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(tst_RosterWidget)
#include "tst_rosterwidget.moc"
