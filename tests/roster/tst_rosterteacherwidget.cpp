/*
 * Tests the teacher bar around its buttons: the assistant permission switch and its help button,
 * the row that takes the carousel's place, the separator, the tablet style and the images. A test
 * puts the simulated client into a state, builds the bar through the fixture, acts on child
 * widgets found by object name, then compares widget state or the log from takeLogged(). The
 * client's state is shared by the tests, so it is reset before each one. Where the log matters,
 * clearCommands() first drops what building the bar left there.
 */
#include "svgresource.h"
#include "teacherbarfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

using SetUp = std::function<void()>;
// QTest::addColumn() and QFETCH pass values through Qt's meta-type system, which has to be told
// about a std::function type.
Q_DECLARE_METATYPE(SetUp)

class tst_RosterTeacherWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglishTexts(m_translator); }
    void init();
    void cleanup();

    void assistantSwitch();
    void assistantSwitchFollowsEngineSilently_data();
    void assistantSwitchFollowsEngineSilently();
    void helpButtonOnlyExplains();
    void assistantPageTakesCarouselPlace_data();
    void assistantPageTakesCarouselPlace();
    void separator_data();
    void separator();
    void tabletStyle();
    void images();

private:
    // These helpers look the widget up on each call, so no pointer outlives a bar that was
    // destroyed and built again.
    QCheckBox* permissionSwitch() const
    {
        return m_fixture.child<QCheckBox>(QStringLiteral("assistantPermissionSwitch"));
    }
    QWidget* carouselPanel() const
    {
        return m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"));
    }
    QWidget* permissionRow() const
    {
        return m_fixture.child<QWidget>(QStringLiteral("assistantPermissionWidget"));
    }
    // Clicks a tab as a user would. The button is searched from the window, and the result is used
    // unchecked, so the name must be that of an existing button.
    void showPage(const char* tab)
    {
        m_fixture.window()->findChild<QAbstractButton*>(QLatin1String(tab))->click();
    }

    QTranslator m_translator;
    TeacherBarFixture m_fixture;
};

// Runs before every test and every data row. The bar is not built here, so that a test can still
// change the state the bar starts from.
void tst_RosterTeacherWidget::init()
{
    ClientSim::reset();
    TeacherBarFixture::addStaff();
    ClientSim::addMember(MemberSpec::student(10, QStringLiteral("Ann")));
    ClientSim::setJointMasterClass(true);
}

void tst_RosterTeacherWidget::cleanup()
{
    m_fixture.destroy();
}

// Checked means restricted, the reverse of the permission set below. A click sends the new checked
// state: checked to unchecked sends false, back again sends true.
void tst_RosterTeacherWidget::assistantSwitch()
{
    ClientSim::setAssistantPermission(false);
    m_fixture.build();
    QVERIFY(permissionSwitch()->isChecked()); // restricted now
    ClientSim::clearCommands();

    permissionSwitch()->click();
    QCOMPARE(takeLogged(),
             (QStringList {"RosterToUse:限制助教权限",
                           "CommandUserSettings::restrictAssistantPermission(false)"}));
    permissionSwitch()->click();
    QCOMPARE(takeLogged(),
             (QStringList {"RosterToUse:限制助教权限",
                           "CommandUserSettings::restrictAssistantPermission(true)"}));
}

void tst_RosterTeacherWidget::assistantSwitchFollowsEngineSilently_data()
{
    QTest::addColumn<quint64>("localUser");
    QTest::addColumn<bool>("follows");

    QTest::newRow("the teacher's switch follows") << TeacherBarFixture::kTeacher << true;
    QTest::newRow("an assistant's does not move") << TeacherBarFixture::kAssistant << false;
}

// The empty log at the end is the point: a switch that follows the engine must not send the
// restriction back as if the user had clicked.
void tst_RosterTeacherWidget::assistantSwitchFollowsEngineSilently()
{
    QFETCH(quint64, localUser);
    QFETCH(bool, follows);
    ClientSim::setLocalUser(localUser);
    m_fixture.build();
    QVERIFY(!permissionSwitch()->isChecked());
    ClientSim::clearCommands();

    // Restricted from elsewhere.
    ClientSim::setAssistantPermission(false);
    ClientSim::emitAssistantPermissionChanged();
    // Delivers what is queued before the switch is looked at.
    ClientSim::flush();
    QCOMPARE(permissionSwitch()->isChecked(), follows);
    QCOMPARE(takeLogged(), QStringList());
}

void tst_RosterTeacherWidget::helpButtonOnlyExplains()
{
    m_fixture.build();
    auto* help = m_fixture.child<QPushButton>(QStringLiteral("assisPermissionButton"));
    QCOMPARE(help->toolTip(), qtTrId("ID_rosterteacher_AssistantPermissionTip"));
    ClientSim::clearCommands();
    help->click();
    QCOMPARE(takeLogged(), QStringList());
}

void tst_RosterTeacherWidget::assistantPageTakesCarouselPlace_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("carouselBack");

    QTest::newRow("students page: the carousel is back") << SetUp([] {}) << true;
    QTest::newRow("no student may go up: it stays away")
        << SetUp([] { ClientSim::setStageLimit(0); }) << false;
}

// isVisibleTo() tells whether a widget would show if the bar did, so the bar need not be on screen
// here.
void tst_RosterTeacherWidget::assistantPageTakesCarouselPlace()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, carouselBack);
    setUp();
    m_fixture.build();
    m_fixture.classroom()->bindToEngine(false);

    showPage("tabButton_asstea");
    QVERIFY(permissionRow()->isVisibleTo(m_fixture.bar()));
    QVERIFY(!carouselPanel()->isVisibleTo(m_fixture.bar()));
    // Region A coming back does not put the carousel beside the switch.
    m_fixture.classroom()->setRegionAShown(false);
    // Region A was hidden just before, so this is a real change and not a repeat of the present
    // state.
    m_fixture.classroom()->setRegionAShown(true);
    QVERIFY(!carouselPanel()->isVisibleTo(m_fixture.bar()));

    showPage("tabButton_student");
    QVERIFY(!permissionRow()->isVisibleTo(m_fixture.bar()));
    QCOMPARE(carouselPanel()->isVisibleTo(m_fixture.bar()), carouselBack);
}

// The separator needs something on both sides: it shows only when buttons and regionA are both
// true.
void tst_RosterTeacherWidget::separator_data()
{
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("regionA");
    QTest::addColumn<bool>("separator");

    QTest::newRow("buttons and carousel: separated") << true << true << true;
    QTest::newRow("no carousel: nothing to separate") << true << false << false;
    QTest::newRow("no button allowed: nothing to separate") << false << true << false;
}

void tst_RosterTeacherWidget::separator()
{
    QFETCH(bool, buttons);
    QFETCH(bool, regionA);
    QFETCH(bool, separator);
    if (!buttons)
        TeacherBarFixture::configureNoButtons();
    // Built with true because isVisible() below holds only for widgets really shown. Turning off
    // the buttons has to come before this.
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setRegionAShown(regionA);
    QCOMPARE(carouselPanel()->isVisible(), regionA);
    QCOMPARE(m_fixture.child<QLabel>(QStringLiteral("separator"))->isVisible(), separator);
}

void tst_RosterTeacherWidget::tabletStyle()
{
    ClientSim::setTabletClass(true);
    m_fixture.build();
    // The cast gives the list's elements one type, without which the loop could not deduce it. The
    // object name in the message tells which widget failed.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_fixture.bar()),
          m_fixture.child<QWidget>(QStringLiteral("widgetconfig")), carouselPanel()})
        QVERIFY2(widget->styleSheet().contains(QLatin1String("background-color: #FF333333")),
                 qPrintable(widget->objectName()));
}

void tst_RosterTeacherWidget::images()
{
    // Ours, and the client's that the bar names.
    const QStringList images {
        ":/Images/camera-resetstage.svg",
        ":/Images/help.svg",
        ":/Images/checkbox-normal.svg",
        ":/Images/hand-mask.svg",
        ":/Images/sort_up.svg",
        ":/Images/sort_down.svg",
        ":/Images/sort_up_cli.svg",
        ":/Images/sort_down_cli.svg",
        ":/componentAudioVideo/images/muteall.svg",
        ":/images/classroom/button/checkbox_checked.svg",
        ":/images/classroom/button/checkbox_checked_disabled.svg",
        ":/images/DeviceSwitch/checkbox_close.svg",
        ":/images/DeviceSwitch/checkbox_open.svg",
        ":/images/DeviceSwitch/checkbox_disable.svg",
    };
    for (const QString& path : images) {
        // An empty string means the image is fine; otherwise the text becomes the failure message.
        const QString fault = svgFault(path);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Each button names its own image; the reset button ours.
    m_fixture.build();
    // The paths checked here and below are also in the list above, so together the checks show
    // that the button names the image and that the image is good.
    QVERIFY(m_fixture.button(QStringLiteral("btnResetAll"))
                ->styleSheet()
                .contains(QLatin1String(":/Images/camera-resetstage.svg")));
    QVERIFY(m_fixture.button(QStringLiteral("btnMuteAll"))
                ->styleSheet()
                .contains(QLatin1String(":/componentAudioVideo/images/muteall.svg")));
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(tst_RosterTeacherWidget)
#include "tst_rosterteacherwidget.moc"
