#include "model.h"
#include "modelreading.h"
#include "molepayload.h"
#include "navigationbar.h"
#include "rostercontrolfixture.h"
#include "simwidgets.h"
#include "whenmodal.h"
#include "zeqsettings.h"

#include <QMetaMethod>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

#include <functional>

using Roster::Person;
using SetUp = std::function<void()>;
using Uids = QSet<quint64>;
using Check = std::function<bool(const Person&)>;
// QTest::addColumn() and QFETCH carry column values in QVariants, so these types must be declared
// to the meta-type system before the first table uses them.
Q_DECLARE_METATYPE(SetUp)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Uids)

namespace {

using namespace RosterClassMembers;

// Counts how often the whole person list was asked for since the last resetQueryCounts(). Building
// the view loads the list too, so a test resets the counts after makeView() and before the change
// it measures.
quint64 reloads()
{
    return ClientSim::queryCount("Model::getAllPersons");
}

} // namespace

class tst_RosterControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void slotsInOrder();
    void letterIndexByLocale_data();
    void letterIndexByLocale();
    void fullReloads_data();
    void fullReloads();
    void settledReload();
    void userListByDifference();
    void aBurstOfJoinsIsOneInsertionPerRun();
    void userListAfterViewerChange();
    void groupMoveRestatesStandingAtOnce();
    void standingChangeRefillsOpenPopup_data();
    void standingChangeRefillsOpenPopup();
    void otherMembershipChanges_data();
    void otherMembershipChanges();
    void accessDisconnectedEmptiesLists();
    void destructorDeletesWindow();
    void classroomGoneLeavesAHarmlessController();

    void partition_data();
    void partition();
    void builderFields();
    void devices_data();
    void devices();
    void manageState_data();
    void manageState();
    void avatarRenderedOnlyWhenAsked();
    void changeSignals_data();
    void changeSignals();
    void onlineChange();
    void reSortPublishesTheOrder();
    void missingClientObjects_data();
    void missingClientObjects();

private:
    // Builds the controller and its window from the client state of this moment. Call it after the
    // set-up that the initial load must see and before a change that must arrive by signal. The
    // fixture keeps the returned view, so callers do not delete it.
    RosterWidgetNew* makeView()
    {
        m_fixture.build();
        return m_fixture.view();
    }
    // Returns a copy of the record the window holds now. It does not follow later changes, so
    // tests call it again after each flush. The fixture must have been built.
    Person shown(quint64 uid) const { return m_fixture.view()->getPerson(uid); }

    // One fixture serves the whole test object, because QtTest does not create a new object per
    // test. cleanup() empties it for the next build.
    RosterControlFixture m_fixture;
};

void tst_RosterControl::init()
{
    // The reset comes first, since it would otherwise wipe the class added below. The locale has
    // to be set back as well: the settings object is a singleton, and letterIndexByLocale() leaves
    // the locale of its last row in it.
    ClientSim::reset();
    ZeqSettings::instance(QString())->setUiLocaleLang(QLocale(QLocale::English));
    RosterControlFixture::addClass();
}

void tst_RosterControl::cleanup()
{
    // Destroying the fixture may leave objects waiting in deleteLater(). Qt holds such deletions
    // back until control returns to the event loop, so they are delivered by name here, before the
    // next test resets the client.
    m_fixture.destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RosterControl::construction()
{
    // The four values are on, camera only, sequence and the interval in seconds. They are set
    // before the build, so the checks at the end show that the page is filled from the engine
    // during construction, without a signal.
    ClientSim::setCarousel(true, true, true, 40);
    RosterWidgetNew* view = makeView();
    QCOMPARE(m_fixture.control()->rosterWidget(), view);
    QCOMPARE(view->parentWidget(), m_fixture.classroom());
    QVERIFY(!view->isVisible()); // the client shows it
    QVERIFY(view->acceptDrops());
    // The offscreen screen is 800 pixels wide.
    QCOMPARE(view->width(), int(960 * (800 / 1920.0)));
    // The teachers' list holds the assistant as well as the teacher. Dee is missing from the
    // students because she starts in another group than the local one.
    QCOMPARE(m_fixture.teacherUids(), Uids({kTeacher, kAssistant}));
    QCOMPARE(m_fixture.studentUids(), Uids({kAnn, kBob, kCyd}));
    // The carousel page shows the engine's state.
    QVERIFY(view->isCarouselOn());
    QVERIFY(view->isCameraOnly());
    QVERIFY(view->isSequence());
    QCOMPARE(view->carouselInterval(), 40);
}

// The client reaches the controller's slots by their meta-object order.
void tst_RosterControl::slotsInOrder()
{
    // Starting at methodOffset() skips the methods inherited from QObject. moc numbers signals
    // before slots, so a signal declared in the controller would shift the slots' numbers, hence
    // the check that each method is a slot.
    const QMetaObject& meta = RosterControl::staticMetaObject;
    QStringList found;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QVERIFY(method.methodType() == QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Protected);
        found << QString::fromLatin1(method.methodSignature());
    }
    // The comparison is exact in order, number and signature. onResetView() has relative index 0
    // and loadAllPersons() 1; a slot inserted between them would move loadAllPersons() to 2, and a
    // client calling by number would reach the wrong one. Renaming a slot or changing a parameter
    // type fails here too.
    QCOMPARE(found,
             QStringList({"onResetView()",
                          "loadAllPersons()",
                          "onPersonOnlineStateChanged(qulonglong)",
                          "reSort()",
                          "onPersonDataChanged(PersonDataRole,qulonglong)",
                          "onAward(MoleHeader,std::map<quint64,std::pair<int,int> >)",
                          "updateShowMinTool()",
                          "updatePersonAuthority(qulonglong)",
                          "updateSilenceState()",
                          "updatePersonEquipmentState(qulonglong)",
                          "slotEnablePrivateChat()",
                          "onKickoutEnabledChanged()",
                          "updateUpStageEnableState()",
                          "updateAwardEnableState()",
                          "updateTurnWidgetState()",
                          "stageChanged(qulonglong,bool)",
                          "authChanged(qulonglong,bool)",
                          "awardChanged(qulonglong,bool)",
                          "groupTool()",
                          "randomTool()",
                          "micChanged(qulonglong)",
                          "chatChanged(qulonglong)",
                          "startPrivateChat(qulonglong)",
                          "kickout(qulonglong)",
                          "syncTurnPlay(int)",
                          "handupStage(bool)",
                          "onMoleUpstageConfig()",
                          "dragPerson(qulonglong)",
                          "onTurnPlayInfoChanged()",
                          "track(QString)",
                          "onRestrictAssistantPermissionChanged(bool)"}));
}

void tst_RosterControl::letterIndexByLocale_data()
{
    // Language and territory decide together. Chinese has the letter index for China but not for
    // Taiwan, and English has it for the United States but not for the United Kingdom, so testing
    // the language alone would be wrong.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("index");

    QTest::newRow("Chinese in China") << QLocale(QLocale::Chinese, QLocale::China) << true;
    QTest::newRow("English in the United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("English in the United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
    QTest::newRow("Chinese in Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << false;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false;
}

void tst_RosterControl::letterIndexByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, index);

    // The locale is set before the build because the navigation bar is looked for right after it;
    // no later change of language is announced here.
    ZeqSettings::instance(QString())->setUiLocaleLang(locale);
    RosterWidgetNew* view = makeView();
    QCOMPARE(view->findChild<NavigationBar*>() != nullptr, index);
}

void tst_RosterControl::fullReloads_data()
{
    QTest::addColumn<SetUp>("change");

    // Each row is one client event that must by itself make the controller read the whole list
    // again. The lambdas run later, inside the test, once the view exists.
    QTest::newRow("reconnected") << SetUp([] { ClientSim::reconnect(); });
    QTest::newRow("group switched") << SetUp([] { ClientSim::emitGroupSwitched(); });
    QTest::newRow("discussion started") << SetUp([] { ClientSim::changeDiscussing(true); });
    QTest::newRow("entered the classroom") << SetUp([] { ClientSim::enterClassroom(); });
}

void tst_RosterControl::fullReloads()
{
    QFETCH(SetUp, change);
    makeView();
    // Eve joins after the initial load, so she can appear in the list only if the event brings a
    // new read. The counts are reset after she is added, which leaves just the queries that the
    // event causes. One query is the minimum asked for, not an exact number.
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    ClientSim::resetQueryCounts();
    change();
    ClientSim::flush();
    QVERIFY(reloads() >= 1);
    QVERIFY(m_fixture.studentUids().contains(20));
}

void tst_RosterControl::settledReload()
{
    // Changes in the local group are gathered into one reload after a quiet time. Announcements go
    // out at about 0, 400 and 800 ms and the count is still zero at 400, 800 and 1200 ms. A wait
    // shorter than 1200 ms that ran from the first announcement without starting again would have
    // reloaded by the last check.
    makeView();
    ClientSim::resetQueryCounts();
    for (int i = 0; i < 3; ++i) {
        ClientSim::emitGroupMembersChanged(GroupMembersUpdated, Model::getLocalGroupId());
        ClientSim::flush();
        QTest::qWait(400);
        QCOMPARE(reloads(), quint64(0));
    }
    QTRY_COMPARE(reloads(), quint64(1));
    // Once settled, nothing more.
    QTest::qWait(1200);
    QCOMPARE(reloads(), quint64(1));
}

void tst_RosterControl::userListByDifference()
{
    makeView();
    // The spies are created after makeView(), so the initial load does not count. A model reset
    // makes item views drop their selection and persistent indexes; zero resets below show that
    // rows were added and taken out one by one instead.
    QSignalSpy studentResets(m_fixture.window().studentModel(), &QAbstractItemModel::modelReset);
    QSignalSpy teacherResets(m_fixture.window().teacherModel(), &QAbstractItemModel::modelReset);
    ClientSim::resetQueryCounts();
    // Starting from Ann, Bob and Cyd, Bob leaves, Cyd moves away, and Dee and Eve (20) come in,
    // which gives Ann, Dee and 20. The teachers gain Carl (3). Joining, leaving and moving group
    // in both directions are thus covered by a single update.
    ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
    ClientSim::addMember(MemberSpec::assistant(3, QStringLiteral("Carl")));
    ClientSim::removeMember(kBob);
    ClientSim::setGroup(kCyd, 2); // gone to another group
    ClientSim::setGroup(kDee, 0); // come to the local group
    // Announced one by one within one turn: applied once.
    for (int i = 0; i < 3; ++i)
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
    // The announcements are queued calls at this point. Sending the MetaCall events delivers them
    // without running timers, so the one list query cannot come from the delayed reload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(reloads(), quint64(1));
    QCOMPARE(m_fixture.studentUids(), Uids({kAnn, kDee, 20}));
    QCOMPARE(m_fixture.teacherUids(), Uids({kTeacher, kAssistant, 3}));
    QCOMPARE(studentResets.count(), 0);
    QCOMPARE(teacherResets.count(), 0);
    // The newcomers' records are whole, as a full load builds them.
    QCOMPARE(shown(20).name, QStringLiteral("Eve"));
    // The viewer is the teacher, who has full authority (2) over a student of his group. A
    // newcomer added without the usual building of the record would lack this.
    QCOMPARE(shown(20).manageState, 2);
    QCOMPARE(shown(3).identity, 1);
    // The filter counts and the tools follow as after a full load.
    const QList<QToolButton*> filters
        = m_fixture.window().filter()->findChildren<QToolButton*>();
    QVERIFY(std::any_of(filters.begin(), filters.end(), [](QToolButton* b) {
        return b->text().endsWith(QLatin1String(" 3"));
    }));
}

void tst_RosterControl::aBurstOfJoinsIsOneInsertionPerRun()
{
    // Three neighbouring newcomers must reach the model as one run of rows, not as three separate
    // insertions. Their uids 1000 to 1002 give them the names "New 1000" to "New 1002", which sort
    // next to each other.
    makeView();
    QAbstractItemModel* students = m_fixture.window().studentModel();
    QSignalSpy inserted(students, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(students, &QAbstractItemModel::rowsRemoved);
    const Uids before = m_fixture.studentUids();
    const quint64 first = 1000;
    for (quint64 uid = first; uid < first + 3; ++uid)
        ClientSim::addMember(MemberSpec::student(uid, QStringLiteral("New %1").arg(uid)));
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(m_fixture.studentUids(), before + Uids({first, first + 1, first + 2}));
    QCOMPARE(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first row and last row. Last minus first is 2 for
    // a run of three rows, for example rows 3 to 5. The removal below is checked the same way.
    QCOMPARE(inserted.at(0).at(2).toInt() - inserted.at(0).at(1).toInt(), 2);

    for (quint64 uid = first; uid < first + 3; ++uid)
        ClientSim::removeMember(uid);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(m_fixture.studentUids(), before);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(2).toInt() - removed.at(0).at(1).toInt(), 2);
}

void tst_RosterControl::userListAfterViewerChange()
{
    makeView();
    QSignalSpy studentResets(m_fixture.window().studentModel(), &QAbstractItemModel::modelReset);
    // The local teacher becomes a plain student's viewer: every record reads
    // differently, so the list loads in full.
    ClientSim::setLocalUser(kAnn);
    ClientSim::emitUserlistChanged();
    ClientSim::flush();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QVERIFY(studentResets.count() >= 1);
    QCOMPARE(shown(kBob).manageState, 0);
}

// Before the settled reload, nobody may act on a student who just left the
// local group.
void tst_RosterControl::groupMoveRestatesStandingAtOnce()
{
    makeView();
    QCOMPARE(shown(kAnn).manageState, 2);
    // The list must not be queried yet. Ann's own record is corrected at once, while her row stays
    // until the delayed reload removes it.
    ClientSim::resetQueryCounts();
    ClientSim::changeGroup(kAnn, 1);
    ClientSim::flush();
    QCOMPARE(reloads(), quint64(0));
    QVERIFY(!shown(kAnn).sameGroup);
    QCOMPARE(shown(kAnn).manageState, 0);
    // Row 0 matters just when Ann stands in it: then her cell in column 1 must no longer be
    // enabled. With someone else in the first row the second half makes the check pass. Bob's
    // unchanged authority below shows that the correction touches the one who moved.
    QVERIFY(!m_fixture.window().studentModel()->index(0, 1).data(EnabledRole).toBool()
            || m_fixture.window().studentModel()->personAt(0).uid != kAnn);
    QCOMPARE(shown(kBob).manageState, 2);
    // The settled reload then takes him out of the list.
    QTRY_VERIFY(!m_fixture.studentUids().contains(kAnn));
}

// A pop-up open on a student who leaves the local group no longer offers to
// act on him, and a choice made on it before the change sends nothing.
void tst_RosterControl::standingChangeRefillsOpenPopup_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<int>("listsRead"); // what the change reads of the whole class

    QTest::newRow("a group move, before the settled reload") << SetUp([] {
        ClientSim::changeGroup(kAnn, 1);
        ClientSim::flush();
    }) << 0;
    QTest::newRow("made group leader, told by the user list alone") << SetUp([] {
        ClientSim::setGroupLeader(kAnn, true);
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
        QCoreApplication::sendPostedEvents();
    }) << 1;
}

void tst_RosterControl::standingChangeRefillsOpenPopup()
{
    QFETCH(SetUp, change);
    QFETCH(int, listsRead);
    ClientSim::setKickoutEnabled(true);
    RosterWidgetNew* view = makeView();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    RosterTableViewNew* table = m_fixture.window().students();
    QAbstractItemModel* proxy = table->model();
    for (int row = 0; row < proxy->rowCount(); ++row) {
        if (recordAt(*proxy, row).uid == kAnn)
            emit table->moreSetting(proxy->index(row, RosterModelNew::MoreColumn));
    }
    MoreSettingWidget* popup = m_fixture.window().popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->personId(), kAnn);
    QPushButton* remove = nullptr;
    for (QPushButton* button : popup->findChildren<QPushButton*>()) {
        if (button->parentWidget() != popup)
            remove = button;
    }
    QVERIFY(remove && remove->isVisibleTo(popup));

    ClientSim::resetQueryCounts();
    change();
    QCOMPARE(reloads(), quint64(listsRead)); // the pass reads the list; nothing reloads
    QVERIFY(popup->isVisible());
    QVERIFY(!remove->isVisibleTo(popup));

    QObject polls;
    whenModal<QDialog>(&polls, [](QDialog* dialog) { dialog->accept(); });
    ClientSim::clearCommands();
    emit popup->clickItem(kAnn, MoreSettingKickout);
    emit popup->clickItem(kAnn, MoreSettingChat);
    QTest::qWait(50);
    ClientSim::flush();
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::kickoutUser")), 0);
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::silence")), 0);
}

void tst_RosterControl::otherMembershipChanges_data()
{
    // The columns hold plain ints, so the enum needs no meta-type declaration; the test casts them
    // back. The first row has the right type with a foreign group. The other two carry group 0,
    // the local one in this class, with another type, so the type has to be checked as well as the
    // group.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");

    QTest::newRow("another group") << int(GroupMembersUpdated) << 3;
    QTest::newRow("a group created") << int(GroupCreated) << 0;
    QTest::newRow("a group dismissed") << int(GroupDismissed) << 0;
}

void tst_RosterControl::otherMembershipChanges()
{
    QFETCH(int, type);
    QFETCH(int, group);
    makeView();
    ClientSim::resetQueryCounts();
    ClientSim::emitGroupMembersChanged(GroupType(type), uchar(group));
    ClientSim::flush();
    // The wait has to outlast the delay of the settled reload, or a reload started by mistake
    // would fire after the check and go unnoticed.
    QTest::qWait(1200);
    QCOMPARE(reloads(), quint64(0));
}

void tst_RosterControl::accessDisconnectedEmptiesLists()
{
    makeView();
    ClientSim::resetQueryCounts();
    // The signal comes from another thread, so the lists empty some time later and the test has to
    // poll. Once the students are gone, the teachers must be gone too, without more waiting. Zero
    // queries show that the lists are cleared and not read again from a client that has lost its
    // connection.
    ClientSim::raiseAccessDisconnected(ClientSim::ProxyThread);
    QTRY_VERIFY(m_fixture.studentUids().isEmpty());
    QVERIFY(m_fixture.teacherUids().isEmpty());
    QCOMPARE(reloads(), quint64(0));
}

void tst_RosterControl::destructorDeletesWindow()
{
    // A QPointer becomes null when its object is destroyed. The window is a child of the classroom
    // window, which is still alive here, so a null pointer shows that the controller's destructor
    // deleted it. The second check finds no other roster window left under the same parent.
    const QPointer<RosterWidgetNew> view = makeView();
    m_fixture.destroyControl();
    QVERIFY(!view);
    QVERIFY(m_fixture.classroom()->findChildren<RosterWidgetNew*>().isEmpty());
}

// Every client signal reaches a controller whose window went with the
// classroom window; none may touch it.
void tst_RosterControl::classroomGoneLeavesAHarmlessController()
{
    // Switched on before the build, so that the hands-up message further down, which carries
    // false, is a real change.
    ClientSim::setAutoHandupStage(true);
    makeView();
    RosterControl* control = m_fixture.control();
    // The window goes as a child of the classroom window while the controller lives on. The
    // controller has to see this by itself, since rosterWidget() must return null from here on.
    m_fixture.destroyClassroom();
    QVERIFY(!control->rosterWidget());

    // The calls below have no check of their own: reaching the end without a crash is the result.
    // A new client signal handled by the controller belongs in this list. Ann and Bob are both in
    // the lists, so their changes are not dropped merely for concerning a stranger.
    ClientSim::reconnect();
    ClientSim::emitUserlistChanged();
    ClientSim::changeOnline(kAnn, false);
    ClientSim::changeName(kBob, QStringLiteral("Bo"));
    ClientSim::changeHand(kBob, true);
    ClientSim::changeEquipment(kBob, 0, 2, false);
    ClientSim::changeGroup(kBob, 1);
    ClientSim::switchLocalGroup(1);
    ClientSim::changeDiscussing(true);
    ClientSim::changeConfig(QStringLiteral("Group"), false);
    ClientSim::enterClassroom();
    ClientSim::emitReSortStudents();
    ClientSim::emitStageStateChanged(kAnn, true);
    ClientSim::emitAuthorizeStateChanged(kBob, true);
    ClientSim::emitMuteStateChanged(kBob, true);
    ClientSim::emitSilenceStateChanged(kBob, 0, true, 0);
    ClientSim::emitSilenceAllStateChanged(true, 0, true);
    ClientSim::emitAssistantPermissionChanged();
    ClientSim::emitStageNumChanged(kBob);
    ClientSim::emitAward(MoleHeader(), AwardUserMap {{0, {1, 1}}, {kBob, {2, 1}}});
    ClientSim::emitAwardNew(MoleHeader(), AwardUserMap {{kBob, {3, 1}}}, true);
    ClientSim::emitMoleResponse(ClientSim::Handler::AutoHandupStage, packMoleValue(false));
    ClientSim::emitTurnPlayChanged();
    ClientSim::emitClassroomConfigReady();
    ClientSim::emitGroupMembersChanged(GroupMembersUpdated, Model::getLocalGroupId());
    ClientSim::flush();
    // Raised on the calling thread, unlike in accessDisconnectedEmptiesLists(), so it comes after
    // the flush and runs into the controller directly.
    ClientSim::raiseAccessDisconnected(ClientSim::CallerThread);
    QTest::qWait(1100); // the settled reload
    QCoreApplication::processEvents();
    QVERIFY(!control->rosterWidget());
    // The destructor normally deletes the window; here it must cope with one that is already gone.
    m_fixture.destroyControl();
}

void tst_RosterControl::partition_data()
{
    QTest::addColumn<bool>("masterClassroom");
    QTest::addColumn<Uids>("teachers");
    QTest::addColumn<Uids>("students");

    // The assistant (3) and both teachers (5 and 7) are listed in each case, the local teacher 5
    // among them. Student 11 sits in group 2, so he is listed only in the master classroom.
    QTest::newRow("in a group: the group's students")
        << false << Uids({3, 5, 7}) << Uids({9});
    QTest::newRow("in the master classroom: every student")
        << true << Uids({3, 5, 7}) << Uids({9, 11});
}

void tst_RosterControl::partition()
{
    QFETCH(bool, masterClassroom);
    QFETCH(Uids, teachers);
    QFETCH(Uids, students);

    // Drops the class that init() added, so that the expected sets hold nobody but the five
    // members named here.
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::assistant(3, QStringLiteral("Anna")));
    ClientSim::addMember(MemberSpec::teacher(5, QStringLiteral("Tess")));
    ClientSim::addMember(MemberSpec::teacher(7, QStringLiteral("Theo")));
    ClientSim::addMember(MemberSpec::student(9, QStringLiteral("Ann")));
    ClientSim::addMember(MemberSpec::student(11, QStringLiteral("Bob")).inGroup(2));
    ClientSim::setLocalUser(5);
    ClientSim::setInMasterClassroom(masterClassroom);
    makeView();
    QCOMPARE(m_fixture.teacherUids(), teachers);
    QCOMPARE(m_fixture.studentUids(), students);
}

void tst_RosterControl::builderFields()
{
    // These states are set before the build and not announced, so the initial load must read them
    // for itself. The identity is 0 for a teacher, 1 for an assistant, 2 for a student and 3 for a
    // student who leads his group. A Chinese name gets a Latin spelling, while "Ann" is kept as it
    // is.
    ClientSim::addMember(MemberSpec::student(20, QString::fromUtf8("王芳")));
    ClientSim::setMuted(kAnn, true);
    ClientSim::setGroupLeader(kBob, true);
    makeView();
    QCOMPARE(shown(kTeacher).identity, 0);
    QCOMPARE(shown(kAssistant).identity, 1);
    QCOMPARE(shown(kAnn).identity, 2);
    QCOMPARE(shown(kBob).identity, 3);
    QVERIFY(shown(kAnn).muted);
    QVERIFY(!shown(kBob).muted);
    QCOMPARE(shown(kAnn).latinName, QStringLiteral("Ann"));
    QVERIFY(shown(20).latinName.startsWith(QLatin1String("Wang")));
    QCOMPARE(shown(kCyd).online, false);
    QCOMPARE(shown(kAnn).name, QStringLiteral("Ann"));
}

void tst_RosterControl::devices_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("secondDevice");

    // A second device is shown for teachers only. The assistant's clients 3 and 5 give iPhone and
    // iPad in that order, though neither is client 0. Ann also has two clients, but her second one
    // is ignored and just the Chromebook of client 0 is shown.
    QTest::newRow("teacher away from client 0, clients 3 and 5: both") << SetUp([] {
        ClientSim::setClients(kAssistant, {ClientSpec {3, 0x1000000}, ClientSpec {5, 0x2000000}});
    }) << kAssistant << int(Roster::DeviceIphone) << int(Roster::DeviceIpad);
    QTest::newRow("teacher with one client: no second") << SetUp([] {
        ClientSim::setClients(kAssistant, {ClientSpec {3, 0x4000000}});
    }) << kAssistant << int(Roster::DeviceAndroid) << int(Roster::DeviceNone);
    QTest::newRow("student with two clients: no second") << SetUp([] {
        ClientSim::setClients(kAnn, {ClientSpec {0, 0x8000000}, ClientSpec {1, 0x1000000}});
    }) << kAnn << int(Roster::DeviceChromeBook) << int(Roster::DeviceNone);
}

void tst_RosterControl::devices()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint64, uid);
    QFETCH(int, device);
    QFETCH(int, secondDevice);

    setUp();
    makeView();
    QCOMPARE(int(shown(uid).device), device);
    QCOMPARE(int(shown(uid).secondDevice), secondDevice);
}

void tst_RosterControl::manageState_data()
{
    QTest::addColumn<quint64>("local");
    QTest::addColumn<bool>("localLeads");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<int>("state");

    // The values are 2 for a teacher's authority, 1 for a group leader's and 0 for none. A leader
    // has authority over himself too, and without the lead the same student has none over the same
    // classmate.
    QTest::newRow("teacher on a student of the group") << kTeacher << false << kAnn << 2;
    QTest::newRow("teacher on a leader of the group") << kTeacher << false << kBob << 2;
    QTest::newRow("teacher on the assistant") << kTeacher << false << kAssistant << 2;
    QTest::newRow("leader on himself") << kAnn << true << kAnn << 1;
    QTest::newRow("leader on a classmate") << kAnn << true << kCyd << 1;
    QTest::newRow("student on a classmate") << kAnn << false << kCyd << 0;
}

void tst_RosterControl::manageState()
{
    QFETCH(quint64, local);
    QFETCH(bool, localLeads);
    QFETCH(quint64, uid);
    QFETCH(int, state);

    ClientSim::setInMasterClassroom(true); // every group listed
    ClientSim::setGroupLeader(kBob, true);
    // For rows where the local user does not lead, this writes false, which he had already. Bob
    // leads in every row, so a student viewer's 0 cannot be put down to a class without leaders.
    // Both calls come before the build, which works out the authority.
    ClientSim::setGroupLeader(local, localLeads);
    ClientSim::setLocalUser(local);
    makeView();
    QCOMPARE(shown(uid).manageState, state);
    // Nobody has authority over another group's members.
    QCOMPARE(shown(kDee).manageState, 0);
    QVERIFY(!shown(kDee).sameGroup);
}

void tst_RosterControl::avatarRenderedOnlyWhenAsked()
{
    makeView();
    // The initial load renders pictures as well, so the checks count from this base. Rendering is
    // costly compared with updating a field, and the stage and mute changes that follow must leave
    // the number as it is.
    const int loaded = SimWidgets::magicAvatarCalls();
    ClientSim::emitStageNumChanged(kAnn);
    ClientSim::emitMuteStateChanged(kAnn, true);
    ClientSim::flush();
    QCOMPARE(SimWidgets::magicAvatarCalls(), loaded);

    // New user info renders it again, as does a member coming back.
    ClientSim::changeName(kAnn, QStringLiteral("Ann"));
    ClientSim::flush();
    QCOMPARE(SimWidgets::magicAvatarCalls(), loaded + 1);
    QVERIFY(!shown(kAnn).avatar.isNull());
    // The picture measures 40 by 40 in logical units, so its pixel size grows with the screen: 80
    // by 80 at a ratio of 2.
    QCOMPARE(shown(kAnn).avatar.size(), QSize(40, 40) * shown(kAnn).avatar.devicePixelRatio());
    // Cyd starts offline, so this is a return. It adds one more call, two in all since the load.
    ClientSim::changeOnline(kCyd, true);
    ClientSim::flush();
    QCOMPARE(SimWidgets::magicAvatarCalls(), loaded + 2);
    // Other changes keep the rendered picture.
    ClientSim::emitStageNumChanged(kAnn);
    ClientSim::flush();
    QVERIFY(!shown(kAnn).avatar.isNull());
}

void tst_RosterControl::changeSignals_data()
{
    QTest::addColumn<SetUp>("change");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<Check>("check");

    QTest::newRow("hand raised") << SetUp([] { ClientSim::changeHand(kAnn, true); }) << kAnn
                                 << Check([](const Person& p) { return p.handsUp; });
    QTest::newRow("hand lowered") << SetUp([] {
        ClientSim::changeHand(kAnn, true);
        ClientSim::flush();
        ClientSim::changeHand(kAnn, false);
    }) << kAnn << Check([](const Person& p) { return !p.handsUp; });
    // The answer names whose hand it is; the sender may be a teacher.
    QTest::newRow("another student's hand, told by the teacher") << SetUp([] {
        ClientSim::setHandUp(kBob, true);
        ClientSim::emitPersonalMoleResponse(ClientSim::Handler::Handsup, kBob,
                                            packMoleValue(true), true, kTeacher);
    }) << kBob << Check([](const Person& p) { return p.handsUp; });
    QTest::newRow("microphone device off")
        << SetUp([] { ClientSim::changeEquipment(kAnn, 0, 2, false); }) << kAnn
        << Check([](const Person& p) { return p.microphone == Roster::MicrophoneDisabled; });
    QTest::newRow("camera device off")
        << SetUp([] { ClientSim::changeEquipment(kAnn, 0, 1, false); }) << kAnn
        << Check([](const Person& p) { return p.camera == Roster::CameraOff; });
    QTest::newRow("muted") << SetUp([] {
        ClientSim::setMuted(kAnn, true);
        ClientSim::emitMuteStateChanged(kAnn, true);
    }) << kAnn << Check([](const Person& p) {
        return p.muted && p.microphone == Roster::MicrophoneOff;
    });
    QTest::newRow("chat banned") << SetUp([] {
        ClientSim::setSilent(kAnn, true);
        ClientSim::emitSilenceStateChanged(kAnn, 0, true, 0);
    }) << kAnn << Check([](const Person& p) { return !p.canChat; });
    QTest::newRow("everyone online banned") << SetUp([] {
        ClientSim::setSilent(kBob, true);
        ClientSim::emitSilenceAllStateChanged(true, 0, true);
    }) << kBob << Check([](const Person& p) { return !p.canChat; });
    QTest::newRow("everyone banned: an offline member keeps his record") << SetUp([] {
        ClientSim::setSilent(kCyd, true);
        ClientSim::emitSilenceAllStateChanged(true, 0, true);
    }) << kCyd << Check([](const Person& p) { return p.canChat; });
    QTest::newRow("on stage") << SetUp([] {
        ClientSim::setOnStage(kAnn, true);
        ClientSim::emitStageStateChanged(kAnn, true);
    }) << kAnn << Check([](const Person& p) { return p.onStage; });
    QTest::newRow("authorised") << SetUp([] {
        ClientSim::setAuthorized(kAnn, true);
        ClientSim::emitAuthorizeStateChanged(kAnn, true);
    }) << kAnn << Check([](const Person& p) { return p.authorized; });
    QTest::newRow("an offline member's authorisation waits") << SetUp([] {
        ClientSim::setAuthorized(kCyd, true);
        ClientSim::emitAuthorizeStateChanged(kCyd, true);
    }) << kCyd << Check([](const Person& p) { return !p.authorized; });
    QTest::newRow("stage count") << SetUp([] {
        ClientSim::setStageCount(kAnn, 4);
        ClientSim::emitStageNumChanged(kAnn);
    }) << kAnn << Check([](const Person& p) { return p.stageCount == 4; });
    QTest::newRow("awards, the class total skipped") << SetUp([] {
        ClientSim::setAwardCount(kAnn, 7);
        ClientSim::emitAward(MoleHeader(), AwardUserMap {{0, {9, 1}}, {kAnn, {7, 1}}});
    }) << kAnn << Check([](const Person& p) { return p.awardCount == 7; });
    QTest::newRow("double-teacher awards") << SetUp([] {
        ClientSim::setAwardCount(kBob, 3);
        ClientSim::emitAwardNew(MoleHeader(), AwardUserMap {{kBob, {3, 1}}}, false);
    }) << kBob << Check([](const Person& p) { return p.awardCount == 3; });
    QTest::newRow("renamed") << SetUp([] { ClientSim::changeName(kAnn, QString::fromUtf8("王")); })
                             << kAnn << Check([](const Person& p) {
                                    return p.name == QString::fromUtf8("王")
                                        && p.latinName.startsWith(QLatin1String("Wang"));
                                });
    QTest::newRow("a co-teacher's stage") << SetUp([] {
        ClientSim::setOnStage(kAssistant, true);
        ClientSim::emitStageStateChanged(kAssistant, true);
    }) << kAssistant << Check([](const Person& p) { return p.onStage; });
}

void tst_RosterControl::changeSignals()
{
    QFETCH(SetUp, change);
    QFETCH(quint64, uid);
    QFETCH(Check, check);

    // The view is built before the change, so the value can only arrive through the signal. Built
    // afterwards, the initial load would read it and the row would pass with the signal
    // unconnected.
    makeView();
    change();
    ClientSim::flush();
    QVERIFY(check(shown(uid)));
}

void tst_RosterControl::onlineChange()
{
    makeView();
    // Going offline changes the record but keeps the student in the list; leaving the class is
    // what takes him out.
    ClientSim::changeOnline(kAnn, false);
    ClientSim::flush();
    QVERIFY(!shown(kAnn).online);
    QVERIFY(m_fixture.studentUids().contains(kAnn));
    ClientSim::changeOnline(kCyd, true);
    ClientSim::flush();
    QVERIFY(shown(kCyd).online);
    // Another group's student never enters the list.
    ClientSim::changeOnline(kDee, false);
    ClientSim::flush();
    QVERIFY(!m_fixture.studentUids().contains(kDee));
}

void tst_RosterControl::reSortPublishesTheOrder()
{
    makeView();
    // The client asks for a new order and the controller hands back the one the window shows. The
    // sizes are compared as well, because two empty lists would also be equal; Ann, Bob and Cyd
    // make three.
    ClientSim::emitReSortStudents();
    ClientSim::flush();
    const std::vector<quint64> order = ClientSim::sortedStudents();
    QCOMPARE(order, m_fixture.view()->reSort());
    QCOMPARE(int(order.size()), 3);
}

void tst_RosterControl::missingClientObjects_data()
{
    QTest::addColumn<SetUp>("setUp");

    // Makes the set-up for one missing accessor. The value is captured by copy, because the
    // returned function runs in the test, long after this call has returned.
    const auto nullAccessor = [](ClientSim::Accessor which) {
        return SetUp([which] { ClientSim::setNullAccessor(which); });
    };
    QTest::newRow("no user settings") << nullAccessor(ClientSim::Accessor::CommandUserSettings);
    QTest::newRow("no group object") << nullAccessor(ClientSim::Accessor::CommandGroup);
    QTest::newRow("no equipment object")
        << nullAccessor(ClientSim::Accessor::CommandEquipmentState);
    QTest::newRow("no class state") << nullAccessor(ClientSim::Accessor::CommandClassroomState);
    QTest::newRow("no organisation") << nullAccessor(ClientSim::Accessor::Organization);
    QTest::newRow("no hands-up handler") << nullAccessor(ClientSim::Accessor::MoleHandlerHandsup);
    QTest::newRow("no hands-up-to-stage handler")
        << nullAccessor(ClientSim::Accessor::MoleAutoHandupStage);
    // These rows remove the object itself, where the rows above make the accessor return null.
    QTest::newRow("no stage data") << SetUp([] { ClientSim::destroyStageData(); });
    QTest::newRow("no award data") << SetUp([] { ClientSim::destroyAwardData(); });
    QTest::newRow("no double-teacher award data")
        << SetUp([] { ClientSim::destroyAwardDataNew(); });
    QTest::newRow("no model") << SetUp([] { ClientSim::destroyModel(); });
}

// Built and driven without one client object, the controller keeps working
// with the others.
void tst_RosterControl::missingClientObjects()
{
    QFETCH(SetUp, setUp);
    // Runs before the build, so the constructor too has to do without the object.
    setUp();
    RosterWidgetNew* view = makeView();
    // Sends the window's requests by hand, then a reconnect for the reload path. Nothing is
    // compared: the test passes if no handler uses the missing object. processEvents() at the end
    // gives calls that were put off a chance to run while the set-up still holds.
    emit view->stageChanged(kAnn, true);
    emit view->authChanged(kAnn, true);
    emit view->awardChanged(kAnn, true);
    emit view->micChanged(kAnn);
    emit view->chatChanged(kAnn);
    emit view->handupStage(true);
    emit view->dragPerson(kAnn);
    emit view->restrictAssistantPermissionChanged(true);
    emit view->CarouselStateChange(1);
    emit view->trackSignal(QStringLiteral("x"));
    ClientSim::reconnect();
    ClientSim::flush();
    QCoreApplication::processEvents();
}

// Supplies main() with a QApplication, which the widgets need. The moc output has to be included
// after the class, because a Q_OBJECT class defined in a .cpp file has no header through which it
// would be built.
QTEST_MAIN(tst_RosterControl)
#include "tst_rostercontrol.moc"
