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
Q_DECLARE_METATYPE(SetUp)

namespace {

constexpr quint64 kTeacher = 1;
constexpr quint64 kAssistant = 2;
constexpr quint64 kAnn = 10;
constexpr quint64 kBob = 11;
constexpr quint64 kCyd = 12; // offline

QVector<Person> staff()
{
    return {F::teacher(kTeacher, QStringLiteral("Tess")),
            F::teacher(kAssistant, QStringLiteral("Anna"), 1)};
}

QVector<Person> students()
{
    return {F::student(kAnn, QStringLiteral("Ann")), F::student(kBob, QStringLiteral("Bob")),
            F::offline(F::student(kCyd, QStringLiteral("Cyd")))};
}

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
    void avatarsRenderAnew_data();
    void avatarsRenderAnew();
    void lettersAfterBurst();
    void jumpAndCurrentLetter();
    void jumpToTeachers();

private:
    RosterWidgetNew* window() const { return m_fixture.window(); }
    // A shown window with the staff and three students.
    RosterWidgetNew* filled(double scale = 1.0);
    void clickSection(int section);
    void openPopup(quint64 uid);

    QTranslator m_translator;
    RosterWindowNewFixture m_fixture;
};

void tst_RosterWidgetNewOperations::initTestCase()
{
    installEnglishTexts(m_translator);
}

void tst_RosterWidgetNewOperations::init()
{
    ClientSim::reset();
}

void tst_RosterWidgetNewOperations::cleanup()
{
    m_fixture.destroy();
}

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

void tst_RosterWidgetNewOperations::sortChoice_data()
{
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
    QSignalSpy tracking(window(), &RosterWidgetNew::trackSignal);

    clickSection(section);
    QCOMPARE(tracked(tracking), name);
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
    QTest::addColumn<int>("extra");

    QTest::newRow("all students") << 0 << QStringLiteral("全体学生") << 3 << 85;
    QTest::newRow("online students") << 1 << QStringLiteral("在线学生") << 2 << 85;
    QTest::newRow("offline students: one row, a little more room") << 2 << QStringLiteral("离线学生")
                                                                   << 1 << 90;
    QTest::newRow("another value lists the offline ones, untracked") << 7 << QString() << 1 << 90;
}

void tst_RosterWidgetNewOperations::filterChoice()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, extra);
    filled();
    QSignalSpy tracking(window(), &RosterWidgetNew::trackSignal);

    emit m_fixture.filter()->signalSelectChanged(SelectItemType(type));
    QCOMPARE(tracked(tracking), name);
    QCOMPARE(m_fixture.studentProxy()->rowCount(), rows);
    QCOMPARE(m_fixture.students()->height(), rows * 72);
    QCOMPARE(m_fixture.listContent()->height(),
             m_fixture.teachers()->height() + extra + m_fixture.students()->height());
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
    QCOMPARE(m_fixture.listContent()->height(), int(int(85 * 1.5) + 5 * 1.5));
}

void tst_RosterWidgetNewOperations::emptyNotice_data()
{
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
    QTest::newRow("both lists empty") << SetUp([](F& f) { f.window()->clear(); }) << false << false;
    QTest::newRow("emptied while the notice shows") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->clear();
    }) << false << false;
    QTest::newRow("reloaded during a search that finds nobody") << SetUp([](F& f) {
        f.window()->clear();
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->initStudents(students());
    }) << true << false;
    QTest::newRow("reloaded to someone found") << SetUp([](F& f) {
        QTest::keyClicks(f.search(), QStringLiteral("zz"));
        f.window()->initStudents({F::student(20, QStringLiteral("Izzy"))});
    }) << false << false;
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
    QCOMPARE(m_fixture.emptyResult()->isVisible(), notice);
    QCOMPARE(m_fixture.teacherLabel()->isVisible(), teacherLabel);
}

void tst_RosterWidgetNewOperations::noticeLetsClicksThrough()
{
    filled();
    emit m_fixture.filter()->signalSelectChanged(OnlineStudents);
    QTest::keyClicks(m_fixture.search(), QStringLiteral("cyd"));
    QCoreApplication::processEvents();
    QVERIFY(m_fixture.emptyResult()->isVisible());
    // Every student filter button can still be pressed where it shows, also
    // where the notice lies over it.
    QWidget* page = m_fixture.child<QWidget>("rosterPage");
    int covered = 0;
    for (QToolButton* button : m_fixture.filter()->findChildren<QToolButton*>()) {
        const QRect area(button->mapTo(page, QPoint(0, 0)), button->size());
        covered += area.intersects(m_fixture.emptyResult()->geometry());
        for (const QPoint& p : {area.center(), area.bottomLeft() + QPoint(area.width() / 2, -2)})
            QCOMPARE(page->childAt(p), static_cast<QWidget*>(button));
    }
    QVERIFY(covered > 0);
}

void tst_RosterWidgetNewOperations::countsFollowReloads()
{
    RosterWidgetNew* w = filled();
    const QList<QToolButton*> buttons = m_fixture.filter()->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 3);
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
    w->updateStudent(F::student(13, QStringLiteral("Dee")), PersonOnline);
    w->removeStudent(kAnn);
    QCOMPARE(counts(), (QStringList {"4", "2", "2"}));
    QCoreApplication::processEvents();
    QCOMPARE(counts(), (QStringList {"3", "2", "1"}));
    w->initStudents(students());
    w->clear();
    QCOMPARE(counts(), (QStringList {"0", "0", "0"}));
    w->initStudents(students());
    QCOMPARE(counts(), (QStringList {"3", "2", "1"}));
}

void tst_RosterWidgetNewOperations::searchIsLiteral()
{
    RosterWidgetNew* w = m_fixture.build();
    w->initStudents({F::student(20, QStringLiteral("Li (2)")), F::student(21, QStringLiteral("Ann")),
                     F::student(22, QStringLiteral("J.Smith"))});
    m_fixture.show();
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
    QCOMPARE(w->getPerson(kTeacher).name, QStringLiteral("Tess"));

    const Person nobody = w->getPerson(999);
    QCOMPARE(nobody.uid, quint64(0));
    QCOMPARE(nobody.identity, 2);
    QCOMPARE(nobody.secondDevice, Roster::DeviceNone);
}

void tst_RosterWidgetNewOperations::passThrough()
{
    RosterWidgetNew* w = filled();
    w->setCarouselState(true, false, true, 40);
    QVERIFY(w->isCarouselOn());
    QVERIFY(!w->isCameraOnly());
    QVERIFY(w->isSequence());
    QCOMPARE(w->carouselInterval(), 40);
    w->setCarouselOn(false);
    QVERIFY(!w->isCarouselOn());

    w->setGroupToolVisible(false);
    QVERIFY(!m_fixture.child<QWidget>("groupButton")->isVisible());
    QVERIFY(m_fixture.child<QWidget>("randomButton")->isVisible());
    w->setRandomToolVisible(false);
    QVERIFY(!m_fixture.child<QWidget>("randomButton")->isVisible());
    w->setGroupToolVisible(true);
    QVERIFY(m_fixture.child<QWidget>("groupButton")->isVisible());

    // The students' visible order, as shown.
    emit m_fixture.filter()->signalSelectChanged(OnlineStudents);
    QCOMPARE(w->reSort(), (std::vector<quint64> {kAnn, kBob}));
}

void tst_RosterWidgetNewOperations::deviceIconPaths_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("paths");

    const QString dir = QStringLiteral(":/Images/rosterNew/more/device/");
    QTest::newRow("Chromebook, no second client") << 6 << 255 << QStringList {dir + "windows.svg"};
    QTest::newRow("macOS, then Windows") << 5 << 0
                                         << QStringList {dir + "macOS.svg", dir + "windows1.svg"};
    QTest::newRow("Android pad, then Android phone")
        << 4 << 3 << QStringList {dir + "andoidPad.svg", dir + "andoid1.svg"};
    QTest::newRow("iPhone, then iPad") << 1 << 2
                                       << QStringList {dir + "iphone.svg", dir + "ipad1.svg"};
    QTest::newRow("unknown kinds") << 7 << 7 << QStringList {};
    QTest::newRow("below the kinds") << -1 << 255 << QStringList {};
}

void tst_RosterWidgetNewOperations::deviceIconPaths()
{
    QFETCH(int, device);
    QFETCH(int, second);
    QFETCH(QStringList, paths);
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

    Person full = F::student(kAnn, QStringLiteral("Ann"));
    QTest::newRow("full authority: every item, kick-out offered")
        << full << true << true << true << "v-- vdc v-- v--" << true;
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
    Person none = full;
    none.manageState = 0;
    QTest::newRow("no authority: microphone and camera only, shown disabled")
        << none << true << true << true << "vd- vdc --- ---" << false;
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
    const QString shown = popupState(popup);

    // Another member's change leaves it alone.
    Person bob = F::student(kBob, QStringLiteral("Bob"));
    bob.muted = true;
    w->updateStudent(bob, PersonMicrophone);
    QCOMPARE(popupState(popup), shown);

    // So does his own change while the pop-up is closed...
    popup->hide();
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
    ann.canChat = false;
    w->removeStudent(kAnn);
    w->addStudent(ann);
    QCOMPARE(popupState(popup), QStringLiteral("v-- vdc v-- v-c"));
}

void tst_RosterWidgetNewOperations::popupChoices_data()
{
    QTest::addColumn<int>("type");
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

    QList<QSignalSpy*> spies;
    for (const char* s : {SIGNAL(micChanged(qulonglong)), SIGNAL(chatChanged(qulonglong)),
                          SIGNAL(startPrivateChat(qulonglong)), SIGNAL(kickout(qulonglong))})
        spies << new QSignalSpy(window(), s);
    // The dialogs these requests open must not fight the pop-up's grab.
    bool popupShownAtRequest = false;
    for (auto request : {&RosterWidgetNew::startPrivateChat, &RosterWidgetNew::kickout}) {
        connect(window(), request, this,
                [&] { popupShownAtRequest = popupShownAtRequest || popup->isVisible(); });
    }

    emit popup->clickItem(kAnn, MoreSettingType(type));
    for (QSignalSpy* spy : qAsConst(spies)) {
        const bool expected = !signal.isEmpty() && spy->signal() == signal.mid(1);
        QCOMPARE(spy->count(), expected ? 1 : 0);
        if (expected)
            QCOMPARE(spy->first().at(0).value<qulonglong>(), qulonglong(kAnn));
    }
    qDeleteAll(spies);
    QVERIFY(!popupShownAtRequest);
    QCOMPARE(window()->isVisible(), !closes);
}

void tst_RosterWidgetNewOperations::popupPlacement_data()
{
    QTest::addColumn<QPoint>("corner"); // the clicked cell's top-right, global
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QString>("where");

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

    QVERIFY(QMetaObject::invokeMethod(w, "updateMoreSettingWidgetPos", Q_ARG(QPoint, corner),
                                      Q_ARG(QRect, cell)));
    const QPoint beside = corner - QPoint(44, 50);
    QPoint expected = beside;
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
    Person back = F::offline(F::student(kAnn, QStringLiteral("Ann")));
    back.muted = true;
    w->removeStudent(kAnn);
    w->addStudent(back);
    QCoreApplication::processEvents();
    QVERIFY(popup->isVisible());
    QCOMPARE(popupState(popup), QStringLiteral("v-c vdc v-- v--"));

    // Who really leaves takes his pop-up along.
    w->removeStudent(kAnn);
    QVERIFY(popup->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    w->addStudent(F::student(kAnn, QStringLiteral("Ann")));
    QVERIFY(!popup->isVisible());

    // Another member's leave changes nothing.
    openPopup(kAnn);
    w->removeStudent(kBob);
    QCoreApplication::processEvents();
    QVERIFY(popup->isVisible());
    // Nor a teacher's, when a teacher's pop-up shows.
    openPopup(kAssistant);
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
    QTest::newRow("emptied and refilled in one go, he muted meanwhile") << SetUp([](F& f) {
        Person ann = F::student(kAnn, QStringLiteral("Ann"));
        ann.muted = true;
        f.window()->clear();
        f.window()->initTeachers(staff());
        f.window()->initStudents({ann});
    }) << true << QStringLiteral("v-c vdc v-- v--");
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
    QCoreApplication::processEvents();
    QCOMPARE(popup->isVisible(), shown);
    if (shown)
        QCOMPARE(popupState(popup), items);
}

void tst_RosterWidgetNewOperations::avatarsRenderAnew_data()
{
    QTest::addColumn<SetUp>("change");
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
    QCOMPARE(bar->y(), (w->height() - bar->height()) / 2);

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

void tst_RosterWidgetNewOperations::jumpAndCurrentLetter()
{
    RosterWidgetNew* w = m_fixture.build();
    w->initTeachers(staff());
    QVector<Person> all;
    for (int i = 0; i < 2000; ++i) {
        // Twenty initials, lower case among them, and some digits.
        QString latin = QString(QLatin1Char(char('a' + i % 20))) + QStringLiteral("x%1").arg(i);
        if (i % 97 == 0)
            latin = QStringLiteral("7x%1").arg(i);
        all << F::student(100 + i, latin, latin);
    }
    w->initStudents(all);
    m_fixture.show();
    QSignalSpy tracking(w, &RosterWidgetNew::trackSignal);
    QScrollBar* bar = m_fixture.scrollBar();
    QVERIFY(bar->maximum() > 100000);
    NavigationBar* letters = m_fixture.navigation();

    const auto rowTop = [&](const QString& key) {
        const QModelIndex first = m_fixture.studentProxy()->firstIndexForLetter(key.at(0));
        return m_fixture.students()->mapTo(m_fixture.listContent(),
                                           m_fixture.students()->visualRect(first).topLeft()).y();
    };
    for (const QString& key : {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("#")}) {
        letters->setCurrent(QStringLiteral("teacher"));
        emit letters->selectType(key);
        QCOMPARE(tracked(tracking), QString::fromUtf8("定位"));
        const qint64 expected = qint64(rowTop(key)) * (bar->maximum() - bar->minimum())
            / m_fixture.listContent()->height();
        QCOMPARE(bar->value(), int(expected));
        // The jump itself does not move the mark.
        QCOMPARE(letters->current(), QStringLiteral("teacher"));
    }

    // Scrolling marks the initial of the row at the top, in upper case.
    for (int value : {bar->maximum() / 3, bar->maximum() / 2, bar->maximum()}) {
        bar->setValue(value);
        const qint64 y = qint64(value) * m_fixture.listContent()->height() / bar->maximum();
        const QPoint inTable = m_fixture.students()->mapFrom(m_fixture.listContent(), QPoint(0, int(y)));
        const QModelIndex index = m_fixture.students()->indexAt(QPoint(2, inTable.y()));
        QVERIFY(index.isValid());
        const QString latin = recordAt(*m_fixture.studentProxy(), index.row()).latinName;
        const QString key = latin.at(0).isLetter() ? latin.left(1).toUpper() : QStringLiteral("#");
        QCOMPARE(letters->current(), key);
    }
    bar->setValue(0);
    QCOMPARE(letters->current(), QStringLiteral("teacher"));

    // A key found nowhere and an empty one move nothing and fail nothing.
    bar->setValue(500);
    emit letters->selectType(QStringLiteral("Q"));
    const int atQ = bar->value();
    emit letters->selectType(QString());
    QCOMPARE(bar->value(), atQ);
    QVERIFY(bar->value() >= 0);
}

void tst_RosterWidgetNewOperations::jumpToTeachers()
{
    RosterWidgetNew* w = filled();
    NavigationBar* letters = m_fixture.navigation();
    QScrollBar* bar = m_fixture.scrollBar();
    // Nothing to scroll: the mark stays on the teachers.
    QCOMPARE(bar->maximum(), 0);
    letters->setCurrent(QStringLiteral("B"));
    bar->setValue(0);
    emit bar->valueChanged(0);
    QCOMPARE(letters->current(), QStringLiteral("teacher"));

    QSignalSpy tracking(w, &RosterWidgetNew::trackSignal);
    letters->setCurrent(QStringLiteral("B"));
    emit letters->selectType(QStringLiteral("teacher"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(tracked(tracking), QString::fromUtf8("定位"));
    QCOMPARE(letters->current(), QStringLiteral("B"));
}

QTEST_MAIN(tst_RosterWidgetNewOperations)
#include "tst_rosterwidgetnew_operations.moc"
