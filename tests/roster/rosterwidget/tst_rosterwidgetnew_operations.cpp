#include "clientsim.h"
#include "englishtexts.h"
#include "modelreading.h"
#include "popupreading.h"
#include "rosterwidgetnewfixture.h"
#include "settingitembutton.h"
#include "simwidgets.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>

using Roster::Person;
using F = RosterWindowNewFixture;
using SetUp = std::function<void(RosterWindowNewFixture&)>;
// Data rows carry whole set-up functions in a QVariant, which needs the type known to the
// meta-type system before addColumn and QFETCH can name it.
Q_DECLARE_METATYPE(SetUp)

namespace {

// The ids are distinct across teachers and students, because openPopup and getPerson look a member
// up by id alone. Tests that add members take other ids, such as 13 or 100 and up.
constexpr quint64 kTeacher = 1;
constexpr quint64 kAssistant = 2;
constexpr quint64 kAnn = 10;
constexpr quint64 kBob = 11;
constexpr quint64 kCyd = 12; // offline

// Two staff members whose names share no search text by accident: "an" finds Anna and not Tess,
// "tess" finds Tess alone.
QVector<Person> staff()
{
    return {F::teacher(kTeacher, QStringLiteral("Tess")),
            F::teacher(kAssistant, QStringLiteral("Anna"), 1)};
}

// Two online and one offline student give each filter its own row count: 3 for everyone, 2 online,
// 1 offline.
QVector<Person> students()
{
    return {F::student(kAnn, QStringLiteral("Ann")), F::student(kBob, QStringLiteral("Bob")),
            F::offline(F::student(kCyd, QStringLiteral("Cyd")))};
}

// n students under twenty initials in turn, lower case among them, and every
// 97th under a digit.
QVector<Person> initialled(int n)
{
    QVector<Person> all;
    for (int i = 0; i < n; ++i) {
        QString latin = QString(QLatin1Char(char('a' + i % 20))) + QStringLiteral("x%1").arg(i);
        if (i % 97 == 0)
            latin = QStringLiteral("7x%1").arg(i);
        all << F::student(100 + quint64(i), latin, latin);
    }
    return all;
}

// The letter-index key a student files under.
QString initialOf(const Person& p)
{
    const QChar first = p.latinName.at(0);
    return first.isLetter() ? QString(first.toUpper()) : QStringLiteral("#");
}

// Gives the first argument of the latest emission, or a null string if there was none. QString
// compares null and empty as equal, so a row expecting no tracking can simply hold QString().
QString tracked(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

// What the controller asks of its window, and what the window's own controls
// do to its lists, letter index, notice and pop-up.
class tst_RosterWidgetNewOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once, init and cleanup run around each
    // data row, and a slot ending in _data fills the table for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void sortChoice_data();
    void sortChoice();
    void filterChoice_data();
    void filterChoice();
    void heightsFollowReachableMembers();
    void emptyNotice_data();
    void emptyNotice();
    void noticeLetsClicksThrough();
    void countsFollowReloads();
    void searchIsLiteral();
    void getPerson();
    void passThrough();
    void deviceIconPaths_data();
    void deviceIconPaths();
    void popupFill_data();
    void popupFill();
    void teacherPopupOnlyShows();
    void popupIgnoresOtherChanges();
    void popupChoices_data();
    void popupChoices();
    void popupPlacement_data();
    void popupPlacement();
    void popupAnchoredAtTheCell_data();
    void popupAnchoredAtTheCell();
    void openTeacherPopupFollowsHisChanges();
    void popupFollowsItsMember();
    void popupFollowsReloads_data();
    void popupFollowsReloads();
    void popupFollowsStandings_data();
    void popupFollowsStandings();
    void popupChoiceNeedsCurrentRecord_data();
    void popupChoiceNeedsCurrentRecord();
    void avatarsRenderAnew_data();
    void avatarsRenderAnew();
    void lettersAfterBurst();
    void lettersFollowTheFilter();
    void letterJumpLandsOnTheLetter_data();
    void letterJumpLandsOnTheLetter();
    void markAtTheBottom_data();
    void markAtTheBottom();
    void jumpToAKeyWithoutRows();
    void jumpToTeachers();
    void letterIndexKeepsToItsRoom_data();
    void letterIndexKeepsToItsRoom();
    void letterIndexStaysBesideTheList_data();
    void letterIndexStaysBesideTheList();
    void lastRowEndsWithTheList_data();
    void lastRowEndsWithTheList();

private:
    RosterWidgetNew* window() const { return m_fixture.window(); }
    // A shown window with the staff and three students.
    RosterWidgetNew* filled(double scale = 1.0);
    void clickSection(int section);
    void openPopup(quint64 uid);
    // Where a student row's top lies in the list content.
    int rowTopInList(int row) const;
    // The student row at the view's top edge; -1 above the students.
    int rowAtTop() const;

    // Qt does not take ownership of an installed translator, so it lives as long as the test
    // object.
    QTranslator m_translator;
    RosterWindowNewFixture m_fixture;
};

void tst_RosterWidgetNewOperations::initTestCase()
{
    // Once is enough, as the texts stay the same for the whole run. The tracked names are still
    // compared in Chinese.
    installEnglishTexts(m_translator);
}

void tst_RosterWidgetNewOperations::init()
{
    // Clears the simulated client's state before each data row, so that no row depends on the one
    // before it.
    ClientSim::reset();
}

void tst_RosterWidgetNewOperations::cleanup()
{
    // Also runs after a failed row. deviceIconPaths builds no window, so destroy has to cope with
    // having none.
    m_fixture.destroy();
}

// The lists are filled before the window is shown, teachers first. Tests that need another fill,
// or a window that stays hidden, call build themselves.
RosterWidgetNew* tst_RosterWidgetNewOperations::filled(double scale)
{
    RosterWidgetNew* w = m_fixture.build(scale);
    w->initTeachers(staff());
    w->initStudents(students());
    m_fixture.show();
    return w;
}

void tst_RosterWidgetNewOperations::clickSection(int section)
{
    // The click goes to the viewport, which receives a header's mouse events, and so the point is
    // taken in viewport coordinates, with any scrolling already counted in.
    RosterHeaderViewNew* header = m_fixture.header();
    const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

void tst_RosterWidgetNewOperations::openPopup(quint64 uid)
{
    if (!openMemberPopup(m_fixture, uid))
        QFAIL("nobody to open the pop-up for");
}

int tst_RosterWidgetNewOperations::rowTopInList(int row) const
{
    RosterTableViewNew* table = m_fixture.students();
    const QRect rect = table->visualRect(m_fixture.studentProxy()->index(row, 0));
    return table->viewport()->mapTo(m_fixture.listContent(), rect.topLeft()).y();
}

int tst_RosterWidgetNewOperations::rowAtTop() const
{
    RosterTableViewNew* table = m_fixture.students();
    const QPoint top = table->viewport()->mapFrom(m_fixture.listContent(),
                                                  QPoint(0, m_fixture.scrollBar()->value()));
    return table->rowAt(top.y());
}

void tst_RosterWidgetNewOperations::sortChoice_data()
{
    // The column "letters" tells whether the letter index may show: it makes sense only while the
    // students stand in the order of their names.
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("letters");

    QTest::newRow("name") << 0 << QStringLiteral("学生姓名排序") << true;
    QTest::newRow("award") << 1 << QStringLiteral("学生奖励排序") << false;
    QTest::newRow("stage") << 2 << QStringLiteral("学生上下台排序") << false;
    QTest::newRow("authorisation") << 3 << QStringLiteral("学生授权排序") << false;
}

void tst_RosterWidgetNewOperations::sortChoice()
{
    QFETCH(int, section);
    QFETCH(QString, name);
    QFETCH(bool, letters);
    filled();
    // The spy starts after the fill, so it holds nothing but what the clicks cause.
    QSignalSpy tracking(window(), &RosterWidgetNew::trackSignal);

    clickSection(section);
    QCOMPARE(tracked(tracking), name);
    // The arrow in the header and the proxy's sort column are checked separately, since one could
    // change without the other.
    QCOMPARE(m_fixture.students()->horizontalHeader()->sortIndicatorSection(), section);
    QCOMPARE(m_fixture.studentProxy()->sortColumn(), section);
    QCOMPARE(m_fixture.navigation()->isVisible(), letters);
    // The teachers stay in the order they had.
    QCOMPARE(m_fixture.teacherProxy()->sortColumn(), 0);

    // Back to the names: the letter index comes back.
    clickSection(0);
    QVERIFY(m_fixture.navigation()->isVisible());
    QCOMPARE(m_fixture.studentProxy()->sortColumn(), 0);
}

void tst_RosterWidgetNewOperations::filterChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("room"); // below the last row

    QTest::newRow("all students") << 0 << QStringLiteral("全体学生") << 3 << 0;
    QTest::newRow("online students") << 1 << QStringLiteral("在线学生") << 2 << 0;
    QTest::newRow("offline students: one row, a little more room") << 2 << QStringLiteral("离线学生")
                                                                   << 1 << 5;
    QTest::newRow("another value lists the offline ones, untracked") << 7 << QString() << 1 << 5;
}

void tst_RosterWidgetNewOperations::filterChoice()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, room);
    filled();
    QSignalSpy tracking(window(), &RosterWidgetNew::trackSignal);

    emit m_fixture.filter()->signalSelectChanged(SelectItemType(type));
    QCOMPARE(tracked(tracking), name);
    QCOMPARE(m_fixture.studentProxy()->rowCount(), rows);
    QCOMPARE(m_fixture.students()->height(), rows * 72);
    QCOMPARE(m_fixture.listContent()->height(),
             m_fixture.teachers()->height() + F::listExtra(1) + m_fixture.students()->height()
                 + room);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.students()->geometry().bottom() + 1 + room,
             m_fixture.listContent()->height());
}

void tst_RosterWidgetNewOperations::heightsFollowReachableMembers()
{
    RosterWidgetNew* w = filled(1.5);
    const int row = int(72 * 1.5);
    QCOMPARE(m_fixture.students()->height(), 3 * row);
    QCOMPARE(m_fixture.teachers()->height(), 2 * row);

    // Typing leaves the heights alone...
    QTest::keyClicks(m_fixture.search(), QStringLiteral("an"));
    QCOMPARE(m_fixture.studentProxy()->rowCount(), 1);
    QCOMPARE(m_fixture.teacherProxy()->rowCount(), 1);
    QCOMPARE(m_fixture.students()->height(), 3 * row);
    QCOMPARE(m_fixture.teachers()->height(), 2 * row);

    // ...but who joins or leaves meanwhile counts, found or not.
    w->addStudent(F::student(13, QStringLiteral("Dee")));
    w->addStudent(F::student(14, QStringLiteral("Dan")));
    w->removeStudent(kBob);
    w->addTeacher(F::teacher(3, QStringLiteral("Ivy"), 1));
    // A burst of joins and leaves resizes the tables once, before the paint.
    QCOMPARE(m_fixture.students()->height(), 3 * row);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.students()->height(), 4 * row);
    QCOMPARE(m_fixture.teachers()->height(), 3 * row);

    // Once the search is cleared, everyone has a row to stand in.
    m_fixture.search()->clear();
    QCOMPARE(m_fixture.studentProxy()->rowCount(), 4);
    QCOMPARE(m_fixture.students()->height(), 4 * row);

    // The filter counts the members it lets through, the search aside.
    emit m_fixture.filter()->signalSelectChanged(OfflineStudents);
    QCOMPARE(m_fixture.students()->height(), 1 * row);
    w->updateStudent(F::offline(F::student(kAnn, QStringLiteral("Ann"))), PersonOnline);
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.studentProxy()->rowCount(), 2);
    QCOMPARE(m_fixture.students()->height(), 2 * row);

    w->clear();
    QCOMPARE(m_fixture.students()->height(), 0);
    QCOMPARE(m_fixture.teachers()->height(), 0);
    QCOMPARE(m_fixture.listContent()->height(), int(F::listExtra(1.5) + 5 * 1.5));
}

void tst_RosterWidgetNewOperations::emptyNotice_data()
{
    // Each row acts on a filled window. The notice is meant for members who exist but are hidden,
    // and the teacher label for a teachers' list with somebody to show.
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("teacherLabel");

    QTest::newRow("nobody hidden") << SetUp([](F&) {}) << false << true;
    QTest::newRow("a search that finds nobody") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
    }) << true << false;
    QTest::newRow("that search cleared") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.search()->clear();
    }) << false << true;
    QTest::newRow("a search that finds a teacher only") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("tess"));
    }) << false << true;
    // Empty lists are no failed search: with nobody to hide, neither the notice nor the label
    // shows.
    QTest::newRow("both lists empty") << SetUp([](F& f) { f.window()->clear(); }) << false << false;
    // The search text stays in the field, but the notice must go, because there is nobody left
    // whom it could hide.
    QTest::newRow("emptied while the notice shows") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->clear();
    }) << false << false;
    // The reverse order: the search is typed over empty lists, and the notice has to appear when
    // the reload brings students who do not match.
    QTest::newRow("reloaded during a search that finds nobody") << SetUp([](F& f) {
        f.window()->clear();
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->initStudents(students());
    }) << true << false;
    // Izzy contains "zz", so the notice goes; no teacher matches, so their label stays hidden.
    QTest::newRow("reloaded to someone found") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->initStudents({F::student(20, QStringLiteral("Izzy"))});
    }) << false << false;
    // Ann and Bob remain but are online, so the offline filter hides them once Cyd is gone. The
    // notice must show without any search text.
    QTest::newRow("the filter hides every student, no teachers") << SetUp([](F& f) {
        f.window()->initTeachers({});
        emit f.filter()->signalSelectChanged(OfflineStudents);
        f.window()->removeStudent(kCyd);
    }) << true << false;
}

void tst_RosterWidgetNewOperations::emptyNotice()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, notice);
    QFETCH(bool, teacherLabel);
    filled();
    setUp(m_fixture);
    // There is no processEvents between the set-up and these checks, so the notice and the label
    // have to be right as soon as the change returns.
    QCOMPARE(m_fixture.emptyResult()->isVisible(), notice);
    QCOMPARE(m_fixture.teacherLabel()->isVisible(), teacherLabel);
}

void tst_RosterWidgetNewOperations::noticeLetsClicksThrough()
{
    filled();
    // Cyd is offline, so under the online filter a search for him finds nobody, and no teacher
    // matches either. That brings up the notice while the filter stays in use.
    emit m_fixture.filter()->signalSelectChanged(OnlineStudents);
    QTest::keyClicks(m_fixture.search(), QStringLiteral("cyd"));
    QCoreApplication::processEvents();
    QVERIFY(m_fixture.emptyResult()->isVisible());
    // Every student filter button can still be pressed where it shows, also
    // where the notice lies over it.
    QWidget* page = m_fixture.child<QWidget>("rosterPage");
    // Counts the buttons that the notice overlaps; the check after the loop needs at least one, or
    // the test would prove nothing about the notice.
    int covered = 0;
    for (QToolButton* button : m_fixture.filter()->findChildren<QToolButton*>()) {
        // The button's rectangle is moved into the page's coordinates, the ones childAt works in.
        const QRect area(button->mapTo(page, QPoint(0, 0)), button->size());
        covered += area.intersects(m_fixture.emptyResult()->geometry());
        // Two points are tried, the centre and the middle just above the lower edge, since the
        // notice may cover only part of a button. childAt passes over widgets that are transparent
        // for mouse events, so it names the one a press would reach.
        for (const QPoint& p : {area.center(), area.bottomLeft() + QPoint(area.width() / 2, -2)})
            QCOMPARE(page->childAt(p), static_cast<QWidget*>(button));
    }
    QVERIFY(covered > 0);
}

void tst_RosterWidgetNewOperations::countsFollowReloads()
{
    RosterWidgetNew* w = filled();
    // The buttons come in the order everyone, online, offline, and the expected triples below
    // follow it.
    const QList<QToolButton*> buttons = m_fixture.filter()->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 3);
    // The count is the part of a button's text after its last space, so the wording before it does
    // not matter.
    const auto counts = [&] {
        QStringList texts;
        for (QToolButton* button : buttons)
            texts << button->text().section(QLatin1Char(' '), -1);
        return texts;
    };
    QCOMPARE(counts(), (QStringList {"3", "2", "1"}));
    // Joins and changes are counted once the event loop turns.
    w->addStudent(F::offline(F::student(13, QStringLiteral("Dee"))));
    QCoreApplication::processEvents();
    QCOMPARE(counts(), (QStringList {"4", "2", "2"}));
    // Dee comes online and Ann, who was online, leaves: everyone 4 - 1 = 3, online 2 + 1 - 1 = 2,
    // offline 2 - 1 = 1. Until events are processed the old triple stands.
    w->updateStudent(F::student(13, QStringLiteral("Dee")), PersonOnline);
    w->removeStudent(kAnn);
    QCOMPARE(counts(), (QStringList {"4", "2", "2"}));
    QCoreApplication::processEvents();
    QCOMPARE(counts(), (QStringList {"3", "2", "1"}));
    // Reloading and emptying differ from single joins: the counts are right at once, with no turn
    // of the event loop in between.
    w->initStudents(students());
    w->clear();
    QCOMPARE(counts(), (QStringList {"0", "0", "0"}));
    w->initStudents(students());
    QCOMPARE(counts(), (QStringList {"3", "2", "1"}));
}

void tst_RosterWidgetNewOperations::searchIsLiteral()
{
    // No teachers are loaded. The names hold characters that mean something in a pattern: taken as
    // one, "." would match all three names and "Li (2)" would miss its own.
    RosterWidgetNew* w = m_fixture.build();
    w->initStudents({F::student(20, QStringLiteral("Li (2)")), F::student(21, QStringLiteral("Ann")),
                     F::student(22, QStringLiteral("J.Smith"))});
    m_fixture.show();
    // The field is emptied first, because typed keys add to what is there. An empty text types
    // nothing and so gives the unfiltered count.
    const auto found = [&](const QString& text) {
        m_fixture.search()->clear();
        QTest::keyClicks(m_fixture.search(), text);
        return m_fixture.studentProxy()->rowCount();
    };
    QCOMPARE(found(QStringLiteral("(")), 1);
    QCOMPARE(found(QStringLiteral("Li (2)")), 1);
    QCOMPARE(found(QStringLiteral("j.s")), 1);
    QCOMPARE(found(QStringLiteral(".")), 1);
    QCOMPARE(found(QStringLiteral("ann")), 1);
    QCOMPARE(found(QString()), 3);
}

void tst_RosterWidgetNewOperations::getPerson()
{
    RosterWidgetNew* w = filled();
    QCOMPARE(w->getPerson(kAnn).name, QStringLiteral("Ann"));
    QCOMPARE(w->getPerson(kAssistant).identity, 1);
    // The teachers are asked first.
    w->addStudent(F::student(kTeacher, QStringLiteral("Tess as a student")));
    // The id now stands in both lists, and the teacher's record has to win over the student's.
    QCOMPARE(w->getPerson(kTeacher).name, QStringLiteral("Tess"));

    // An unknown id yields a default record instead of an error; callers can tell it by uid 0. Its
    // identity is 2 and it has no second device.
    const Person nobody = w->getPerson(999);
    QCOMPARE(nobody.uid, quint64(0));
    QCOMPARE(nobody.identity, 2);
    QCOMPARE(nobody.secondDevice, Roster::DeviceNone);
}

void tst_RosterWidgetNewOperations::passThrough()
{
    RosterWidgetNew* w = filled();
    // The arguments are on, camera only, in sequence, and the interval. They are set to a mixed
    // pattern so that swapped flags would show.
    w->setCarouselState(true, false, true, 40);
    QVERIFY(w->isCarouselOn());
    QVERIFY(!w->isCameraOnly());
    QVERIFY(w->isSequence());
    QCOMPARE(w->carouselInterval(), 40);
    w->setCarouselOn(false);
    QVERIFY(!w->isCarouselOn());

    w->setGroupToolVisible(false);
    QVERIFY(!m_fixture.child<QWidget>("groupButton")->isVisible());
    // Each tool is hidden by itself: the random button must survive the hiding of the group
    // button.
    QVERIFY(m_fixture.child<QWidget>("randomButton")->isVisible());
    w->setRandomToolVisible(false);
    QVERIFY(!m_fixture.child<QWidget>("randomButton")->isVisible());
    w->setGroupToolVisible(true);
    QVERIFY(m_fixture.child<QWidget>("groupButton")->isVisible());

    // The students' visible order, as shown.
    emit m_fixture.filter()->signalSelectChanged(OnlineStudents);
    // Cyd is filtered out and so missing from the order, and the teachers are not part of it.
    QCOMPARE(w->reSort(), (std::vector<quint64> {kAnn, kBob}));
}

void tst_RosterWidgetNewOperations::deviceIconPaths_data()
{
    // The first device gives a plain icon and the second one an icon whose file name ends in 1.
    // 255 means that there is no second client.
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("paths");

    const QString dir = QStringLiteral(":/Images/rosterNew/more/device/");
    // A Chromebook has no icon of its own here and takes the one for Windows.
    QTest::newRow("Chromebook, no second client") << 6 << 255 << QStringList {dir + "windows.svg"};
    QTest::newRow("macOS, then Windows") << 5 << 0
                                         << QStringList {dir + "macOS.svg", dir + "windows1.svg"};
    QTest::newRow("Android pad, then Android phone")
        << 4 << 3 << QStringList {dir + "andoidPad.svg", dir + "andoid1.svg"};
    QTest::newRow("iPhone, then iPad") << 1 << 2
                                       << QStringList {dir + "iphone.svg", dir + "ipad1.svg"};
    // A kind outside the known range adds no path, and the list stays empty rather than holding a
    // broken one.
    QTest::newRow("unknown kinds") << 7 << 7 << QStringList {};
    QTest::newRow("below the kinds") << -1 << 255 << QStringList {};
}

void tst_RosterWidgetNewOperations::deviceIconPaths()
{
    QFETCH(int, device);
    QFETCH(int, second);
    QFETCH(QStringList, paths);
    // A static function, so no window is needed.
    QCOMPARE(RosterWidgetNew::deviceIconPaths(device, second), paths);
}

void tst_RosterWidgetNewOperations::popupFill_data()
{
    QTest::addColumn<Person>("member");
    QTest::addColumn<bool>("teacherLike");
    QTest::addColumn<bool>("kickoutEnabled");
    QTest::addColumn<bool>("privateChatEnabled");
    QTest::addColumn<QString>("items"); // microphone, camera, private chat, chat
    QTest::addColumn<bool>("kickout");

    // The base record for the rows below, each of which changes a copy of it; the row name gives
    // what the copy stands for.
    Person full = F::student(kAnn, QStringLiteral("Ann"));
    QTest::newRow("full authority: every item, kick-out offered")
        << full << true << true << true << "v-- vdc v-- v--" << true;
    // The checks do not all mean the same: microphone and chat are checked when they are taken
    // away, the camera when it is on. So this row turns two checks on and one off.
    Person muted = full;
    muted.muted = true;
    muted.camera = Roster::CameraOff;
    muted.canChat = false;
    QTest::newRow("muted, camera off, chat banned: the checks follow")
        << muted << true << true << true << "v-c vd- v-- v-c" << true;
    QTest::newRow("kick-out not allowed in this class")
        << full << true << false << true << "v-- vdc v-- v--" << false;
    QTest::newRow("private chat switched off: shown disabled, with its tip")
        << full << true << true << false << "v-- vdc vd- v--" << true;
    // Without authority the two chat items vanish, and kick-out is not offered even though the
    // class allows it.
    Person none = full;
    none.manageState = 0;
    QTest::newRow("no authority: microphone and camera only, shown disabled")
        << none << true << true << true << "vd- vdc --- ---" << false;
    // Identity 3 counts only together with the viewer: a teacher-like one gets the reduced pop-up,
    // any other viewer the full one.
    Person leader = full;
    leader.identity = 3;
    QTest::newRow("a group leader before a teacher-like viewer: the same")
        << leader << true << true << true << "vd- vdc --- ---" << false;
    QTest::newRow("a group leader before another viewer: full authority")
        << leader << false << true << true << "v-- vdc v-- v--" << true;
}

void tst_RosterWidgetNewOperations::popupFill()
{
    QFETCH(Person, member);
    QFETCH(bool, teacherLike);
    QFETCH(bool, kickoutEnabled);
    QFETCH(bool, privateChatEnabled);
    QFETCH(QString, items);
    QFETCH(bool, kickout);
    RosterWidgetNew* w = m_fixture.build(1.0, teacherLike);
    w->setKickoutEnabled(kickoutEnabled);
    w->setPrivateChatEnabled(privateChatEnabled);
    w->setPrivateChatDisabledTip(QStringLiteral("Private chat is off in this class"));
    member.device = Roster::DeviceMacos;
    member.secondDevice = Roster::DeviceIpad;
    w->initStudents({member, F::student(kBob, QStringLiteral("Bob"))});
    m_fixture.show();
    openPopup(member.uid);

    MoreSettingWidget* popup = m_fixture.popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->personId(), member.uid);
    QCOMPARE(popupState(popup), items);
    QCOMPARE(popupKickoutSection(popup)->isVisibleTo(popup), kickout);
    if (!privateChatEnabled) {
        popup->findChildren<SettingItemButton*>().at(MoreSettingPrivateChat)->click();
        QCOMPARE(SimWidgets::shownTips().last().text,
                 QStringLiteral("Private chat is off in this class"));
    }
}

void tst_RosterWidgetNewOperations::teacherPopupOnlyShows()
{
    RosterWidgetNew* w = filled();
    w->setKickoutEnabled(true);
    Person assistant = F::teacher(kAssistant, QStringLiteral("Anna"), 1);
    assistant.manageState = 2;
    assistant.muted = true;
    w->initTeachers({assistant});
    openPopup(kAssistant);
    MoreSettingWidget* popup = m_fixture.popup();
    QCOMPARE(popupState(popup), QStringLiteral("vdc vdc --- ---"));
    QVERIFY(!popupKickoutSection(popup)->isVisibleTo(popup));

    // A teacher who comes again refreshes his pop-up.
    assistant.muted = false;
    w->removeTeacher(kAssistant);
    w->addTeacher(assistant);
    QCOMPARE(popupState(popup), QStringLiteral("vd- vdc --- ---"));
}

void tst_RosterWidgetNewOperations::popupIgnoresOtherChanges()
{
    RosterWidgetNew* w = filled();
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    // The state before any change, "v-- vdc v-- v--", to which the later comparisons go back.
    const QString shown = popupState(popup);

    // Another member's change leaves it alone.
    Person bob = F::student(kBob, QStringLiteral("Bob"));
    bob.muted = true;
    w->updateStudent(bob, PersonMicrophone);
    QCOMPARE(popupState(popup), shown);

    // So does his own change while the pop-up is closed...
    popup->hide();
    // The pop-up is hidden now, and its items can still be read because itemState asks each item
    // for its own visibility. They keep the old state until it opens again.
    Person ann = F::student(kAnn, QStringLiteral("Ann"));
    ann.muted = true;
    w->updateStudent(ann, PersonMicrophone);
    QCOMPARE(popupState(popup), shown);
    // ...but not while it shows, nor his coming back.
    openPopup(kAnn);
    QCOMPARE(popupState(popup), QStringLiteral("v-c vdc v-- v--"));
    ann.muted = false;
    w->updateStudent(ann, PersonMicrophone);
    QCOMPARE(popupState(popup), shown);
    // A return refreshes the open pop-up like an update does: with chat taken away, its last code
    // changes from "v--" to "v-c".
    ann.canChat = false;
    w->removeStudent(kAnn);
    w->addStudent(ann);
    QCOMPARE(popupState(popup), QStringLiteral("v-- vdc v-- v-c"));
}

void tst_RosterWidgetNewOperations::popupChoices_data()
{
    QTest::addColumn<int>("type");
    // Holds the expected signal in the form the SIGNAL macro gives; an empty value means that none
    // of the four may be sent.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("closes");

    QTest::newRow("microphone") << 0 << QByteArray(SIGNAL(micChanged(qulonglong))) << false;
    QTest::newRow("camera: nothing") << 1 << QByteArray() << false;
    QTest::newRow("private chat, and the roster closes")
        << 2 << QByteArray(SIGNAL(startPrivateChat(qulonglong))) << true;
    QTest::newRow("chat") << 3 << QByteArray(SIGNAL(chatChanged(qulonglong))) << false;
    QTest::newRow("kick-out") << 4 << QByteArray(SIGNAL(kickout(qulonglong))) << false;
    QTest::newRow("another value: nothing") << 9 << QByteArray() << false;
}

void tst_RosterWidgetNewOperations::popupChoices()
{
    QFETCH(int, type);
    QFETCH(QByteArray, signal);
    QFETCH(bool, closes);
    filled();
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    QVERIFY(popup->isVisible());

    // All four request signals are watched, so that a choice which sends the wrong one, or a
    // second one besides, fails as well.
    QList<QSignalSpy*> spies;
    for (const char* s : {SIGNAL(micChanged(qulonglong)), SIGNAL(chatChanged(qulonglong)),
                          SIGNAL(startPrivateChat(qulonglong)), SIGNAL(kickout(qulonglong))})
        spies << new QSignalSpy(window(), s);
    // The dialogs these requests open must not fight the pop-up's grab.
    bool popupShownAtRequest = false;
    // The flag is set if the pop-up still shows during either request, and it stays set. Looking
    // only after the choice would miss a pop-up that closes too late.
    for (auto request : {&RosterWidgetNew::startPrivateChat, &RosterWidgetNew::kickout}) {
        connect(window(), request, this,
                [&] { popupShownAtRequest = popupShownAtRequest || popup->isVisible(); });
    }

    emit popup->clickItem(kAnn, MoreSettingType(type));
    for (QSignalSpy* spy : qAsConst(spies)) {
        // SIGNAL puts a code character before the signature, which QSignalSpy::signal() leaves
        // out; mid(1) drops it so that the two can be compared.
        const bool expected = !signal.isEmpty() && spy->signal() == signal.mid(1);
        QCOMPARE(spy->count(), expected ? 1 : 0);
        if (expected)
            QCOMPARE(spy->first().at(0).value<qulonglong>(), qulonglong(kAnn));
    }
    qDeleteAll(spies);
    QVERIFY(!popupShownAtRequest);
    // Only the private chat closes the roster; after any other choice it stays open.
    QCOMPARE(window()->isVisible(), !closes);
}

void tst_RosterWidgetNewOperations::popupPlacement_data()
{
    QTest::addColumn<QPoint>("corner"); // the clicked cell's top-right, global
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QString>("where");

    // The corners suit a small screen: x 700 must leave too little room on the right and y 560 too
    // little below, or the rows would not reach the cases they are named for.
    QTest::newRow("room on the right and below") << QPoint(100, 100) << 98 << "beside";
    QTest::newRow("past the right edge: left of the cell") << QPoint(700, 100) << 98 << "left";
    QTest::newRow("past the bottom: 24 above the last row") << QPoint(100, 560) << 98 << "up";
    QTest::newRow("near the top-left corner: inside the screen") << QPoint(10, 10) << 98
                                                                << "corner";
    QTest::newRow("left of a wide cell would leave the screen: at its left edge")
        << QPoint(700, 100) << 650 << "left edge";
}

void tst_RosterWidgetNewOperations::popupPlacement()
{
    QFETCH(QPoint, corner);
    QFETCH(int, cellWidth);
    QFETCH(QString, where);
    RosterWidgetNew* w = filled();
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    const QRect screen = w->screen()->geometry();
    const QRect cell(0, 0, cellWidth, 72);

    // Called by name through the meta-object system, so the method must stay invokable with
    // exactly these argument types. Otherwise invokeMethod returns false and the check fails.
    QVERIFY(QMetaObject::invokeMethod(w, "updateMoreSettingWidgetPos", Q_ARG(QPoint, corner),
                                      Q_ARG(QRect, cell)));
    // The normal place overlaps the cell a little: the corner (100, 100) gives (56, 50). The
    // corner (10, 10) would give (-34, -40) and is moved to the screen's top-left.
    const QPoint beside = corner - QPoint(44, 50);
    QPoint expected = beside;
    // The cases change one coordinate and keep the other from the normal place. For the wide cell,
    // 700 - 650 leaves 50 less the pop-up's width, which falls off the screen, so the left edge is
    // taken instead.
    if (where == "left")
        expected.setX(corner.x() - cell.width() - popup->width());
    else if (where == "up")
        expected.setY(screen.bottom() - popup->height() - 24);
    else if (where == "corner")
        expected = screen.topLeft();
    else if (where == "left edge")
        expected.setX(screen.left());
    QCOMPARE(popup->pos(), expected);
    QVERIFY(screen.contains(popup->geometry().topLeft()));
}

void tst_RosterWidgetNewOperations::popupAnchoredAtTheCell_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<quint64>("uid");

    QTest::newRow("a student at 1") << 1.0 << kBob;
    QTest::newRow("a student at 0.75") << 0.75 << kBob;
    QTest::newRow("the assistant at 1.5") << 1.5 << kAssistant;
}

// Opened from its cell, the pop-up hangs from the cell's top-right corner.
void tst_RosterWidgetNewOperations::popupAnchoredAtTheCell()
{
    QFETCH(double, scale);
    QFETCH(quint64, uid);
    RosterWidgetNew* w = filled(scale);
    RosterTableViewNew* table = uid == kAssistant ? m_fixture.teachers() : m_fixture.students();
    QModelIndex cell;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (recordAt(*table->model(), row).uid == uid)
            cell = table->model()->index(row, 4);
    }
    const auto cornerOf = [&] { return table->mapToGlobal(table->visualRect(cell).topRight()); };
    // Where the pop-up has room beside the cell on the screen.
    w->move(w->pos() + QPoint(300, 80) - cornerOf());
    openPopup(uid);
    MoreSettingWidget* popup = m_fixture.popup();
    QVERIFY(popup->isVisible());

    const QPoint corner = cornerOf();
    const QPoint offset(int(20 * scale) + int(24 * scale), int(26 * scale) + int(24 * scale));
    QVERIFY(w->screen()->geometry().contains(QRect(corner - offset, popup->size())));
    QCOMPARE(popup->pos(), corner - offset);
}

// What the controller tells of a teacher shows in his open pop-up at once.
void tst_RosterWidgetNewOperations::openTeacherPopupFollowsHisChanges()
{
    RosterWidgetNew* w = filled();
    openPopup(kAssistant);
    MoreSettingWidget* popup = m_fixture.popup();
    QCOMPARE(popupState(popup), QStringLiteral("vd- vdc --- ---"));
    Person assistant = F::teacher(kAssistant, QStringLiteral("Anna"), 1);
    assistant.muted = true;
    w->updateTeacher(assistant, PersonMicrophone);
    QCOMPARE(popupState(popup), QStringLiteral("vdc vdc --- ---"));
    assistant.camera = Roster::CameraOff;
    w->updateTeacher(assistant, PersonCamera);
    QCOMPARE(popupState(popup), QStringLiteral("vdc vd- --- ---"));
    // Another teacher's change leaves it alone.
    Person teacher = F::teacher(kTeacher, QStringLiteral("Tess"));
    teacher.muted = false;
    w->updateTeacher(teacher, PersonMicrophone);
    QCOMPARE(popupState(popup), QStringLiteral("vdc vd- --- ---"));
}

void tst_RosterWidgetNewOperations::popupFollowsItsMember()
{
    RosterWidgetNew* w = filled();
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    QCOMPARE(popup->personId(), kAnn);

    // An online change is a leave and a join in one go: the pop-up stays,
    // and shows him as he comes back.
    QCOMPARE(popupState(popup), QStringLiteral("v-- vdc v-- v--"));
    // He returns offline and muted, so a pop-up that merely stayed open would show the wrong
    // microphone state.
    Person back = F::offline(F::student(kAnn, QStringLiteral("Ann")));
    back.muted = true;
    w->removeStudent(kAnn);
    w->addStudent(back);
    QCoreApplication::processEvents();
    QVERIFY(popup->isVisible());
    QCOMPARE(popupState(popup), QStringLiteral("v-c vdc v-- v--"));

    // Who really leaves takes his pop-up along.
    w->removeStudent(kAnn);
    // The pop-up outlives the leave until events are processed. This delay is what lets a leave
    // and a join in one go keep it open; closing it at once would break the case above.
    QVERIFY(popup->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    // Coming back after the pop-up has closed does not open it again.
    w->addStudent(F::student(kAnn, QStringLiteral("Ann")));
    QVERIFY(!popup->isVisible());

    // Another member's leave changes nothing.
    openPopup(kAnn);
    w->removeStudent(kBob);
    QCoreApplication::processEvents();
    QVERIFY(popup->isVisible());
    // Nor a teacher's, when a teacher's pop-up shows.
    openPopup(kAssistant);
    // Ids are compared for teachers as well: Tess leaving must not close the pop-up that shows
    // Anna.
    w->removeTeacher(kTeacher);
    QCoreApplication::processEvents();
    QVERIFY(popup->isVisible());
    w->removeTeacher(kAssistant);
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
}

void tst_RosterWidgetNewOperations::popupFollowsReloads_data()
{
    QTest::addColumn<SetUp>("reload");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("items");

    // The expected items are read only when the pop-up stays, so rows in which it closes leave
    // them empty.
    QTest::newRow("the lists emptied") << SetUp([](F& f) { f.window()->clear(); }) << false
                                       << QString();
    QTest::newRow("the students reloaded without him") << SetUp([](F& f) {
        f.window()->initStudents({F::student(kBob, QStringLiteral("Bob"))});
    }) << false << QString();
    QTest::newRow("the students reloaded, he muted meanwhile") << SetUp([](F& f) {
        Person ann = F::student(kAnn, QStringLiteral("Ann"));
        ann.muted = true;
        f.window()->initStudents({ann, F::student(kBob, QStringLiteral("Bob"))});
    }) << true << QStringLiteral("v-c vdc v-- v--");
    // The leave of everyone and the return of Ann fall in the same turn of the event loop, so the
    // pop-up must stay and show her new state.
    QTest::newRow("emptied and refilled in one go, he muted meanwhile") << SetUp([](F& f) {
        Person ann = F::student(kAnn, QStringLiteral("Ann"));
        ann.muted = true;
        f.window()->clear();
        f.window()->initTeachers(staff());
        f.window()->initStudents({ann});
    }) << true << QStringLiteral("v-c vdc v-- v--");
    // Emptying the teachers' list must not touch a pop-up that belongs to a student.
    QTest::newRow("the teachers reloaded: his pop-up stays") << SetUp([](F& f) {
        f.window()->initTeachers({});
    }) << true << QStringLiteral("v-- vdc v-- v--");
}

// A reload is a leave of all who are not in it, and a return of all who are.
void tst_RosterWidgetNewOperations::popupFollowsReloads()
{
    QFETCH(SetUp, reload);
    QFETCH(bool, shown);
    QFETCH(QString, items);
    filled();
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    QVERIFY(popup->isVisible());

    reload(m_fixture);
    // The decision to close is put off until here, when it is known who came back.
    QCoreApplication::processEvents();
    QCOMPARE(popup->isVisible(), shown);
    if (shown)
        QCOMPARE(popupState(popup), items);
}

namespace {

// Group change: the standings as they are, but for one member.
SetUp standing(quint64 uid, int manageState)
{
    return [uid, manageState](F& f) {
        f.window()->refreshStandings([uid, manageState](quint64 member) {
            Roster::Standing standing;
            standing.manageState = member == uid ? manageState : 2;
            standing.sameGroup = member != uid || manageState != 0;
            return standing;
        });
    };
}

} // namespace

void tst_RosterWidgetNewOperations::popupFollowsStandings_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("kickout");

    QTest::newRow("a group change takes him out of the user's authority")
        << standing(kAnn, 0) << "vd- vdc --- ---" << false;
    QTest::newRow("a group change of another member only")
        << standing(kBob, 0) << "v-- vdc v-- v--" << true;
    QTest::newRow("the class stops letting members be removed")
        << SetUp([](F& f) { f.window()->setKickoutEnabled(false); }) << "v-- vdc v-- v--"
        << false;
    QTest::newRow("private chat is switched off")
        << SetUp([](F& f) { f.window()->setPrivateChatEnabled(false); }) << "v-- vdc vd- v--"
        << true;
}

// The open pop-up offers what his record and the class allow now.
void tst_RosterWidgetNewOperations::popupFollowsStandings()
{
    QFETCH(SetUp, change);
    QFETCH(QString, items);
    QFETCH(bool, kickout);
    RosterWidgetNew* w = filled();
    w->setKickoutEnabled(true);
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    QCOMPARE(popupState(popup), QStringLiteral("v-- vdc v-- v--"));
    QVERIFY(popupKickoutSection(popup)->isVisibleTo(popup));

    change(m_fixture);
    QVERIFY(popup->isVisible());
    QCOMPARE(popupState(popup), items);
    QCOMPARE(popupKickoutSection(popup)->isVisibleTo(popup), kickout);
}

void tst_RosterWidgetNewOperations::popupChoiceNeedsCurrentRecord_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<bool>("acts");

    QTest::newRow("still under the user's authority: acts") << SetUp([](F&) {}) << true;
    QTest::newRow("no longer under it after a group change") << standing(kAnn, 0) << false;
    QTest::newRow("made group leader, before a teacher-like user") << SetUp([](F& f) {
        Person leader = F::student(kAnn, QStringLiteral("Ann"));
        leader.identity = 3;
        f.window()->initStudents({leader, F::student(kBob, QStringLiteral("Bob"))});
    }) << false;
    QTest::newRow("moved to the teachers' list") << SetUp([](F& f) {
        f.window()->removeStudent(kAnn);
        f.window()->addTeacher(F::teacher(kAnn, QStringLiteral("Ann"), 1));
    }) << false;
    QTest::newRow("gone from the class") << SetUp([](F& f) { f.window()->removeStudent(kAnn); })
                                         << false;
}

// A choice made on the pop-up acts only while his record allows it: the
// click may come from a pop-up drawn before the change.
void tst_RosterWidgetNewOperations::popupChoiceNeedsCurrentRecord()
{
    QFETCH(SetUp, change);
    QFETCH(bool, acts);
    RosterWidgetNew* w = filled();
    w->setKickoutEnabled(true);
    openPopup(kAnn);
    MoreSettingWidget* popup = m_fixture.popup();
    change(m_fixture);

    QSignalSpy mic(w, &RosterWidgetNew::micChanged);
    QSignalSpy chat(w, &RosterWidgetNew::chatChanged);
    QSignalSpy kickout(w, &RosterWidgetNew::kickout);
    QSignalSpy privateChat(w, &RosterWidgetNew::startPrivateChat);
    for (MoreSettingType type :
         {MoreSettingMic, MoreSettingChat, MoreSettingKickout, MoreSettingPrivateChat})
        emit popup->clickItem(kAnn, type);
    const int expected = acts ? 1 : 0;
    QCOMPARE(mic.count(), expected);
    QCOMPARE(chat.count(), expected);
    QCOMPARE(kickout.count(), expected);
    QCOMPARE(privateChat.count(), expected);
}

void tst_RosterWidgetNewOperations::avatarsRenderAnew_data()
{
    QTest::addColumn<SetUp>("change");
    // Counts the avatar renders that reopening the pop-up causes after the change. Zero means that
    // the picture from the last opening is used again.
    QTest::addColumn<int>("renders");

    QTest::newRow("nothing changed") << SetUp([](F&) {}) << 0;
    QTest::newRow("another member's avatar") << SetUp([](F& f) {
        f.window()->updateStudent(F::student(kBob, QStringLiteral("Bob")), PersonAvatar);
    }) << 0;
    QTest::newRow("his avatar") << SetUp([](F& f) {
        f.window()->updateStudent(F::student(kAnn, QStringLiteral("Ann")), PersonAvatar);
    }) << 1;
    QTest::newRow("the students reloaded") << SetUp([](F& f) {
        f.window()->initStudents(students());
    }) << 1;
    // Emptying and refilling still costs one render, not two, because the picture is made when the
    // pop-up next opens.
    QTest::newRow("the lists emptied and refilled") << SetUp([](F& f) {
        f.window()->clear();
        f.window()->initStudents(students());
    }) << 1;
    QTest::newRow("he left and came back") << SetUp([](F& f) {
        f.window()->removeStudent(kAnn);
        f.window()->addStudent(F::student(kAnn, QStringLiteral("Ann")));
    }) << 1;
}

void tst_RosterWidgetNewOperations::avatarsRenderAnew()
{
    QFETCH(SetUp, change);
    QFETCH(int, renders);
    // Hidden, so that only the pop-up asks for avatars.
    RosterWidgetNew* w = m_fixture.build();
    w->initStudents(students());
    openPopup(kAnn);
    m_fixture.popup()->hide();
    // Taken after the first opening, whose own render does not count. The second opening without
    // any change must add none.
    const int before = SimWidgets::magicAvatarCalls();
    openPopup(kAnn);
    QCOMPARE(SimWidgets::magicAvatarCalls(), before);

    m_fixture.popup()->hide();
    change(m_fixture);
    openPopup(kAnn);
    QCOMPARE(SimWidgets::magicAvatarCalls(), before + renders);
}

void tst_RosterWidgetNewOperations::lettersAfterBurst()
{
    RosterWidgetNew* w = filled();
    NavigationBar* bar = m_fixture.navigation();
    const int before = bar->height();
    QCOMPARE(before, 4 * 20); // teacher, A, B, C

    QVector<Person> joiners;
    for (int i = 0; i < 1000; ++i) {
        const QChar initial(QLatin1Char(char('D' + i % 20)));
        joiners << F::student(100 + i, QString(initial) + QStringLiteral("x%1").arg(i));
    }
    for (const Person& p : qAsConst(joiners))
        w->addStudent(p);
    // Nothing is counted before the event loop turns, then once for all.
    QCOMPARE(bar->height(), before);
    QCoreApplication::processEvents();
    QCOMPARE(bar->height(), (1 + 3 + 20) * 20);
    // Centred on the window it would cross the bottom bar's divider: it
    // stands just above it.
    const int divider = m_fixture.child<QWidget>("bottomDivider")->y();
    QVERIFY((w->height() - bar->height()) / 2 + bar->height() > divider);
    QCOMPARE(bar->y() + bar->height(), divider);

    // A reload and an emptying are followed too.
    w->clear();
    QCoreApplication::processEvents();
    QCOMPARE(bar->height(), 20);
    w->initStudents(students());
    QCoreApplication::processEvents();
    QCOMPARE(bar->height(), 4 * 20);
    // And so is a search that hides some initials.
    QTest::keyClicks(m_fixture.search(), QStringLiteral("b"));
    QCoreApplication::processEvents();
    QCOMPARE(bar->height(), 2 * 20);
}

void tst_RosterWidgetNewOperations::lettersFollowTheFilter()
{
    filled();
    NavigationBar* bar = m_fixture.navigation();
    const auto keys = [&] {
        QStringList found = bar->cells().keys();
        found.removeOne(QStringLiteral("teacher"));
        return found.join(QString());
    };
    QCOMPARE(keys(), QStringLiteral("ABC"));
    const struct
    {
        SelectItemType type;
        const char* keys;
    } steps[] = {{OnlineStudents, "AB"}, {OfflineStudents, "C"}, {AllStudents, "ABC"}};
    for (const auto& step : steps) {
        emit m_fixture.filter()->signalSelectChanged(step.type);
        QCoreApplication::processEvents();
        QCOMPARE(keys(), QString::fromLatin1(step.keys));
        QCOMPARE(bar->height(), (1 + int(qstrlen(step.keys))) * 20);
    }
}

void tst_RosterWidgetNewOperations::letterJumpLandsOnTheLetter_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("students");
    for (const double scale : {1.0, 0.75}) {
        for (const int students : {30, 2000}) {
            QTest::addRow("scale %g, %d students", scale, students) << scale << students;
        }
    }
}

void tst_RosterWidgetNewOperations::letterJumpLandsOnTheLetter()
{
    QFETCH(double, scale);
    QFETCH(int, students);
    RosterWidgetNew* w = m_fixture.build(scale);
    w->initTeachers(staff());
    w->initStudents(initialled(students));
    m_fixture.show();
    QCoreApplication::processEvents();
    QSignalSpy tracking(w, &RosterWidgetNew::trackSignal);
    QScrollBar* bar = m_fixture.scrollBar();
    NavigationBar* letters = m_fixture.navigation();
    RosterTableViewNew* table = m_fixture.students();
    RosterSortFilterProxyModelNew* proxy = m_fixture.studentProxy();
    const int viewport = m_fixture.scrollArea()->viewport()->height();
    QVERIFY(bar->maximum() > 0);

    const QMap<QString, QRect> cells = letters->cells();
    QCOMPARE(cells.size(), 1 + 20 + 1);
    int atTheEnd = 0;
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        const QString key = cell.key();
        if (key == QLatin1String("teacher"))
            continue;
        // Start from the far side of the list, so that every jump moves.
        bar->setValue(key < QStringLiteral("M") ? bar->maximum() : 0);
        letters->setCurrent(QStringLiteral("teacher"));
        QTest::mousePress(letters, Qt::LeftButton, {}, cell.value().center());
        QTest::mouseRelease(letters, Qt::LeftButton, {}, cell.value().center());
        QCOMPARE(tracked(tracking), QString::fromUtf8("定位"));

        int first = -1;
        for (int row = 0; row < proxy->rowCount() && first < 0; ++row) {
            if (initialOf(recordAt(*proxy, row)) == key)
                first = row;
        }
        QVERIFY(first >= 0);
        const int rowTop = rowTopInList(first);
        const int value = bar->value();
        if (value < bar->maximum()) {
            // The letter's first row is the first row shown, whole.
            QCOMPARE(value, rowTop);
            QCOMPARE(rowAtTop(), first);
        } else {
            // The list is at its end and the row is in sight.
            ++atTheEnd;
            QVERIFY(rowTop >= value);
            QVERIFY(rowTop + table->rowHeight(first) <= value + viewport);
        }
        // The mark shows the letter jumped to...
        QCOMPARE(letters->current(), key);
        if (value == bar->maximum())
            continue;
        // ...and reads the row at the top edge as the list scrolls: one
        // pixel up shows the row before.
        bar->setValue(value - 1);
        QCOMPARE(letters->current(),
                 first == 0 ? QStringLiteral("teacher") : initialOf(recordAt(*proxy, first - 1)));
        bar->setValue(value);
        QCOMPARE(letters->current(), key);
    }
    // The last letters of the short class lie within its last screen.
    if (students == 30)
        QVERIFY(atTheEnd > 0);
}

void tst_RosterWidgetNewOperations::markAtTheBottom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("tail");
    for (const double scale : {1.0, 0.75}) {
        QTest::addRow("scale %g, 2,000 students: the digits last", scale) << scale << 2000 << 0;
        QTest::addRow("scale %g, 30 students, the last eleven under #", scale) << scale << 20 << 10;
    }
}

void tst_RosterWidgetNewOperations::markAtTheBottom()
{
    QFETCH(double, scale);
    QFETCH(int, students);
    QFETCH(int, tail);
    RosterWidgetNew* w = m_fixture.build(scale);
    QVector<Person> all = initialled(students);
    for (int i = 0; i < tail; ++i)
        all << F::student(5000 + quint64(i), QStringLiteral("9z%1").arg(i));
    w->initStudents(all);
    m_fixture.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = m_fixture.scrollBar();
    RosterSortFilterProxyModelNew* proxy = m_fixture.studentProxy();
    QVERIFY(bar->maximum() > 0);

    bar->setValue(bar->maximum());
    const QString last = initialOf(recordAt(*proxy, proxy->rowCount() - 1));
    QCOMPARE(initialOf(recordAt(*proxy, rowAtTop())), last);
    QCOMPARE(m_fixture.navigation()->current(), last);
    bar->setValue(0);
    QCOMPARE(m_fixture.navigation()->current(), QStringLiteral("teacher"));
}

void tst_RosterWidgetNewOperations::jumpToAKeyWithoutRows()
{
    RosterWidgetNew* w = m_fixture.build();
    w->initTeachers(staff());
    w->initStudents(initialled(200));
    m_fixture.show();
    QScrollBar* bar = m_fixture.scrollBar();
    NavigationBar* letters = m_fixture.navigation();
    // A key found nowhere leads to the students' first row; an empty one
    // moves nothing; neither fails.
    bar->setValue(500);
    emit letters->selectType(QStringLiteral("Y"));
    QCOMPARE(bar->value(),
             m_fixture.students()->mapTo(m_fixture.listContent(), QPoint(0, 0)).y());
    const int atY = bar->value();
    emit letters->selectType(QString());
    QCOMPARE(bar->value(), atY);
}

void tst_RosterWidgetNewOperations::letterIndexKeepsToItsRoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QVector<Person>>("students");
    QTest::addColumn<QString>("keys"); // in code order

    QVector<Person> hangul;
    for (int i = 0; i < 11172; ++i) {
        const QString name = QString(QChar(0xAC00 + i)) + QStringLiteral("x");
        hangul << F::student(100 + quint64(i), name);
    }
    QTest::newRow("11,172 Hangul names: one # for all") << 1.0 << hangul << "#";
    QTest::newRow("11,172 Hangul names at 0.75") << 0.75 << hangul << "#";

    QVector<Person> mixed;
    quint64 uid = 100;
    for (const char* latin : {"Ann", "ben", "Kim", "Zoe", "7x", "_y"}) {
        for (int i = 0; i < 3; ++i)
            mixed << F::student(uid++, QString::fromLatin1(latin) + QString::number(i));
    }
    mixed << F::student(uid++, QString::fromUtf8("Élodie"));
    for (int i = 0; i < 40; ++i)
        mixed << F::student(uid++, QString(QChar(0xD55C + i)) + QStringLiteral("x"));
    QTest::newRow("a mixed class past the room: A to Z kept, the rest under #")
        << 1.0 << mixed << "#ABKZ";

    QVector<Person> fits = mixed.mid(0, 19);
    QTest::newRow("a mixed class that fits keeps its own letters")
        << 1.0 << fits << QString::fromUtf8("#ABKZÉ");
}

void tst_RosterWidgetNewOperations::letterIndexKeepsToItsRoom()
{
    QFETCH(double, scale);
    QFETCH(QVector<Person>, students);
    QFETCH(QString, keys);
    RosterWidgetNew* w = m_fixture.build(scale);
    w->initTeachers(staff());
    w->initStudents(students);
    m_fixture.show();
    QCoreApplication::processEvents();
    NavigationBar* letters = m_fixture.navigation();
    RosterSortFilterProxyModelNew* proxy = m_fixture.studentProxy();

    QStringList shown = letters->cells().keys();
    shown.removeOne(QStringLiteral("teacher"));
    std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
        return a.at(0).unicode() < b.at(0).unicode();
    });
    QCOMPARE(shown.join(QString()), keys);

    // Inside the page below the title bar, every cell where it can be seen
    // and pressed.
    QWidget* page = m_fixture.child<QWidget>("rosterPage");
    const QRect room(0, m_fixture.child<QWidget>("titleBar")->height(), page->width(),
                     page->height() - m_fixture.child<QWidget>("titleBar")->height());
    QVERIFY2(room.contains(letters->geometry()),
             qPrintable(QStringLiteral("%1 px tall at y %2")
                            .arg(letters->height())
                            .arg(letters->y())));
    QCOMPARE(letters->height(), int((shown.size() + 1) * 20 * scale));

    // Every row is under a shown key; "#" leads to the first under no
    // shown letter.
    int other = -1;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QString key = initialOf(recordAt(*proxy, row));
        if (!shown.contains(key)) {
            QVERIFY2(shown.contains(QStringLiteral("#")), qPrintable(key));
            if (other < 0)
                other = row;
        } else if (key == QLatin1String("#") && other < 0) {
            other = row;
        }
    }
    QVERIFY(other >= 0);
    QScrollBar* bar = m_fixture.scrollBar();
    const QRect cell = letters->cells().value(QStringLiteral("#"));
    QTest::mousePress(letters, Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(letters, Qt::LeftButton, {}, cell.center());
    QCOMPARE(bar->value(), qMin(rowTopInList(other), bar->maximum()));
    QCOMPARE(letters->current(), QStringLiteral("#"));

    // A row under a letter the index has no room for marks "#".
    bar->setValue(0);
    bar->setValue(qMin(rowTopInList(other), bar->maximum()));
    const QString top = initialOf(recordAt(*proxy, rowAtTop()));
    QCOMPARE(letters->current(), shown.contains(top) ? top : QStringLiteral("#"));
}

void tst_RosterWidgetNewOperations::letterIndexStaysBesideTheList_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("teacherLike");
    for (const double scale : {1.0, 0.75, 1366.0 / 1920}) {
        QTest::addRow("scale %g, the teacher's bottom bar", scale) << scale << true;
        QTest::addRow("scale %g, no bottom bar", scale) << scale << false;
    }
}

void tst_RosterWidgetNewOperations::letterIndexStaysBesideTheList()
{
    QFETCH(double, scale);
    QFETCH(bool, teacherLike);
    RosterWidgetNew* w = m_fixture.build(scale, teacherLike);
    w->initTeachers(staff());
    // Every letter of A to Z, and "#": the fullest index a latin class gives.
    QVector<Person> students;
    quint64 uid = 100;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int i = 0; i < 3; ++i)
            students << F::student(uid++, QLatin1Char(letter) + QStringLiteral("x%1").arg(i));
    }
    students << F::student(uid++, QStringLiteral("7x"));
    w->initStudents(students);
    m_fixture.show();
    QCoreApplication::processEvents();
    NavigationBar* letters = m_fixture.navigation();
    RosterSortFilterProxyModelNew* proxy = m_fixture.studentProxy();
    const QMap<QString, QRect> cells = letters->cells();
    QCOMPARE(cells.size(), 1 + 26 + 1);

    // The list's side of the page: below the title bar, above the bottom
    // bar's divider while the bar shows.
    QWidget* page = m_fixture.child<QWidget>("rosterPage");
    const auto inPage = [page](const QWidget* child) {
        return QRect(child->mapTo(page, QPoint(0, 0)), child->size());
    };
    const int top = inPage(m_fixture.child<QWidget>("titleBar")).bottom() + 1;
    const int bottom = teacherLike ? inPage(m_fixture.child<QWidget>("bottomDivider")).top()
                                   : page->height();
    const QRect listArea(0, top, page->width(), bottom - top);
    const QRect index = letters->geometry();
    QVERIFY2(listArea.contains(index),
             qPrintable(QStringLiteral("%1 px tall at y %2, the list from %3 to %4")
                            .arg(index.height())
                            .arg(index.y())
                            .arg(top)
                            .arg(bottom)));
    for (const char* name : {"settingsButton", "groupButton", "randomButton", "closeButton"}) {
        const QWidget* button = m_fixture.child<QWidget>(name);
        if (button->isVisible())
            QVERIFY2(!inPage(button).intersects(index), name);
    }
    // Every cell keeps room for its letter.
    for (const QRect& cell : cells)
        QVERIFY(cell.height() >= int(14 * scale));

    // Each key leads to its first row; the teacher's to the top.
    QScrollBar* bar = m_fixture.scrollBar();
    QVERIFY(bar->maximum() > 0);
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        const QString key = cell.key();
        bar->setValue(key == QLatin1String("teacher") ? bar->maximum() / 2 : 0);
        // A mark on no key, so that each press is a new choice.
        letters->setCurrent(QString());
        QTest::mousePress(letters, Qt::LeftButton, {}, cell.value().center());
        QTest::mouseRelease(letters, Qt::LeftButton, {}, cell.value().center());
        QCOMPARE(letters->current(), key);
        int first = -1;
        for (int row = 0; row < proxy->rowCount() && first < 0; ++row) {
            if (initialOf(recordAt(*proxy, row)) == key)
                first = row;
        }
        QCOMPARE(bar->value(), key == QLatin1String("teacher")
                     ? 0
                     : qMin(rowTopInList(first), bar->maximum()));
        if (key != QLatin1String("teacher"))
            QVERIFY2(first >= 0, qPrintable(key));
    }
}

void tst_RosterWidgetNewOperations::lastRowEndsWithTheList_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("teachers");
    for (const double scale : {0.75, 1366.0 / 1920, 0.8, 1.5}) {
        QTest::addRow("scale %g, with teachers", scale) << scale << true;
        QTest::addRow("scale %g, no teachers", scale) << scale << false;
    }
}

void tst_RosterWidgetNewOperations::lastRowEndsWithTheList()
{
    QFETCH(double, scale);
    QFETCH(bool, teachers);
    RosterWidgetNew* w = m_fixture.build(scale);
    if (teachers)
        w->initTeachers(staff());
    w->initStudents(initialled(500));
    m_fixture.show();
    QCoreApplication::processEvents();
    RosterTableViewNew* table = m_fixture.students();
    const int row = table->rowHeight(0);
    QCOMPARE(row, int(72 * scale));
    QCOMPARE(table->height(), 500 * row);
    QCOMPARE(m_fixture.teachers()->height(), (teachers ? 2 : 0) * row);

    // The last row ends where the list does, also scrolled to the end.
    QCOMPARE(rowTopInList(499) + row, m_fixture.listContent()->height());
    QScrollBar* bar = m_fixture.scrollBar();
    bar->setValue(bar->maximum());
    QCOMPARE(rowTopInList(499) + row - bar->value(), m_fixture.scrollArea()->viewport()->height());
}

void tst_RosterWidgetNewOperations::jumpToTeachers()
{
    RosterWidgetNew* w = filled();
    NavigationBar* letters = m_fixture.navigation();
    QScrollBar* bar = m_fixture.scrollBar();
    // Nothing to scroll: the mark stays on the teachers.
    QCOMPARE(bar->maximum(), 0);
    // The mark is moved away by hand, or the check that it returns to the teachers would pass
    // without any work.
    letters->setCurrent(QStringLiteral("B"));
    bar->setValue(0);
    // Setting the bar to the value it already has emits nothing, so the signal is sent by hand to
    // make the window work out the mark.
    emit bar->valueChanged(0);
    QCOMPARE(letters->current(), QStringLiteral("teacher"));

    QSignalSpy tracking(w, &RosterWidgetNew::trackSignal);
    letters->setCurrent(QStringLiteral("B"));
    emit letters->selectType(QStringLiteral("teacher"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(tracked(tracking), QString::fromUtf8("定位"));
    // The bar was at 0 already, so the jump changed no value. It is tracked all the same, and the
    // mark stays where it was.
    QCOMPARE(letters->current(), QStringLiteral("B"));
}

// Supplies main with an application object for the widgets. As the Q_OBJECT class is defined in a
// source file, its moc output is included after it.
QTEST_MAIN(tst_RosterWidgetNewOperations)
#include "tst_rosterwidgetnew_operations.moc"
