#include "teacherbarfixture.h"

#include "avatarlabel.h"
#include "balloontipinroom.h"
#include "simwidgets.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <functional>

using SetUp = std::function<void()>;
Q_DECLARE_METATYPE(SetUp)

namespace {

constexpr quint64 kAnn = 10;

// A name of repeated letters as wide as the font allows within room, or one
// letter wider.
QString nameOfWidth(const QFontMetrics& metrics, int room, bool oneMore)
{
    QString name = QStringLiteral("W");
    while (metrics.horizontalAdvance(name + QLatin1Char('W')) <= room)
        name += QLatin1Char('W');
    return oneMore ? name + QLatin1Char('W') : name;
}

void send(QObject* receiver, QEvent* event)
{
    QCoreApplication::sendEvent(receiver, event);
}

void mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), button, held,
                      Qt::NoModifier);
    send(widget, &event);
}

} // namespace

class tst_RosterTeacherWidgetName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglishTexts(m_translator); }
    void init();
    void cleanup();

    void fitting_data();
    void fitting();
    void carouselPanelTakesRoom();
    void tipOnlyWhenElided();
    void presence_data();
    void presence();
    void dragToStage_data();
    void dragToStage();

private:
    QLabel* colonLabel() const;
    QLabel* nameLabel() const;
    QFontMetrics metrics() const { return QFontMetrics(colonLabel()->font()); }
    // The room a name has beside a right-hand panel that never showed: the
    // panel's starting widths stay reserved.
    int roomBesideHiddenPanel() const;

    QTranslator m_translator;
    TeacherBarFixture m_fixture;
};

void tst_RosterTeacherWidgetName::init()
{
    ClientSim::reset();
    TeacherBarFixture::addStaff();
    ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")));
}

void tst_RosterTeacherWidgetName::cleanup()
{
    m_fixture.destroy();
}

QLabel* tst_RosterTeacherWidgetName::colonLabel() const
{
    for (QLabel* label : m_fixture.bar()->findChildren<QLabel*>()) {
        if (label->text() == qtTrId("ID_TeacherColon"))
            return label;
    }
    qFatal("The bar shows no caption");
    return nullptr;
}

QLabel* tst_RosterTeacherWidgetName::nameLabel() const
{
    auto* layout = m_fixture.bar()->layout();
    return qobject_cast<QLabel*>(layout->itemAt(layout->indexOf(colonLabel()) + 1)->widget());
}

int tst_RosterTeacherWidgetName::roomBesideHiddenPanel() const
{
    const int panelReserve = 511 - 344;
    return m_fixture.bar()->width() - panelReserve
        - m_fixture.bar()->findChild<AvatarLabel*>()->width()
        - metrics().horizontalAdvance(colonLabel()->text()) - 60;
}

void tst_RosterTeacherWidgetName::fitting_data()
{
    QTest::addColumn<bool>("tooWide");
    QTest::newRow("a name just as wide as the room shows whole") << false;
    QTest::newRow("one letter more is elided at the right") << true;
}

void tst_RosterTeacherWidgetName::fitting()
{
    QFETCH(bool, tooWide);
    // A student sees no right-hand panel.
    ClientSim::setLocalUser(kAnn);
    m_fixture.build(true);
    const int room = roomBesideHiddenPanel();
    QVERIFY(room > 0);
    const QString name = nameOfWidth(metrics(), room, tooWide);

    // A name that changes while the bar shows is fitted at once.
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    QCOMPARE(m_fixture.bar()->teacher().name, name);
    QCOMPARE(nameLabel()->text(),
             tooWide ? metrics().elidedText(name, Qt::ElideRight, room) : name);
    QCOMPARE(nameLabel()->textFormat(), Qt::PlainText);

    // And so is a teacher who joins late.
    ClientSim::addNewMember(MemberSpec::teacher(7, name + QStringLiteral("W")));
    ClientSim::flush();
    QCoreApplication::sendPostedEvents(); // a new user list shows at the end of the turn
    QCOMPARE(m_fixture.bar()->teacher().uid, quint64(7));
    QCOMPARE(nameLabel()->text(),
             metrics().elidedText(name + QStringLiteral("W"), Qt::ElideRight, room));
}

void tst_RosterTeacherWidgetName::carouselPanelTakesRoom()
{
    TeacherBarFixture::configureNoButtons();
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    auto* panel = m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"));
    auto* config = m_fixture.child<QWidget>(QStringLiteral("widgetconfig"));
    QVERIFY(panel->isVisible());
    const int panelWidth = qMax(344, panel->width());
    const int room = m_fixture.bar()->width() - (qMax(511, config->width()) - panelWidth)
        - panelWidth - m_fixture.bar()->findChild<AvatarLabel*>()->width()
        - metrics().horizontalAdvance(colonLabel()->text()) - 60;
    // Fits once the carousel panel has gone.
    const QString name = nameOfWidth(metrics(), room + panelWidth, false);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    QCOMPARE(nameLabel()->text(), metrics().elidedText(name, Qt::ElideRight, room));

    m_fixture.classroom()->setRegionAShown(false);
    QVERIFY(!panel->isVisible());
    QCOMPARE(nameLabel()->text(), name);
    m_fixture.classroom()->setRegionAShown(true);
    QCOMPARE(nameLabel()->text(), metrics().elidedText(name, Qt::ElideRight, room));
}

void tst_RosterTeacherWidgetName::tipOnlyWhenElided()
{
    ClientSim::setLocalUser(kAnn);
    m_fixture.build(true);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);

    // "Tess" fits: no tip at all.
    send(nameLabel(), &enter);
    mouse(colonLabel(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QVERIFY(SimWidgets::shownTips().isEmpty());

    const QString name
        = QStringLiteral("<b>Teacher</b> ") + nameOfWidth(metrics(), roomBesideHiddenPanel(), true);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    send(nameLabel(), &enter);
    QCOMPARE(SimWidgets::shownTips().size(), 1);
    BalloonTipInRoom* tip = SimWidgets::shownTips().first().tip;
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->text(), colonLabel()->text() + name);
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QVERIFY(!tip->autoHide());
    auto* avatar = m_fixture.bar()->findChild<AvatarLabel*>();
    QCOMPARE(tip->pos(), avatar->mapToGlobal(QPoint(0, 0)) - QPoint(0, 42));

    // Leaving hides it at once; a click shows it again.
    send(avatar, &leave);
    QVERIFY(!tip->isVisible());
    mouse(avatar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QVERIFY(tip->isVisible());
    auto* timer = m_fixture.bar()->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 4000);
    QCOMPARE(SimWidgets::liveTips().size(), 1); // kept for the next hover
}

void tst_RosterTeacherWidgetName::presence_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("present");

    QTest::newRow("online in the local group: present") << SetUp([] {}) << true;
    QTest::newRow("offline: away")
        << SetUp([] { ClientSim::setOnline(TeacherBarFixture::kTeacher, false); }) << false;
    QTest::newRow("in another group: away") << SetUp([] {
        ClientSim::setGroup(TeacherBarFixture::kTeacher, 1);
        ClientSim::setInMasterClassroom(false);
    }) << false;
}

void tst_RosterTeacherWidgetName::presence()
{
    QFETCH(SetUp, setUp);
    QFETCH(bool, present);
    ClientSim::setLocalUser(kAnn);
    setUp();
    m_fixture.build(true);
    QLabel* mask = nullptr;
    for (QLabel* label : m_fixture.bar()->findChildren<QLabel*>()) {
        if (!label->pixmap(Qt::ReturnByValue).isNull() && !qobject_cast<AvatarLabel*>(label))
            mask = label;
    }
    QVERIFY(mask);
    QCOMPARE(mask->isVisible(), !present);
    const QString colour = present ? QStringLiteral("#C3C3C3") : QStringLiteral("#808080");
    QVERIFY(colonLabel()->styleSheet().contains(colour));
    QVERIFY(nameLabel()->styleSheet().contains(colour));
    QCOMPARE(m_fixture.bar()->findChild<AvatarLabel*>()->uid(), TeacherBarFixture::kTeacher);
}

void tst_RosterTeacherWidgetName::dragToStage_data()
{
    QTest::addColumn<bool>("regionA");
    QTest::addColumn<bool>("ability");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("drags");

    QTest::newRow("region A hidden: one drag per left press")
        << false << true << int(Qt::LeftButton) << 1;
    QTest::newRow("region A shown: no drag") << true << true << int(Qt::LeftButton) << 0;
    QTest::newRow("without ability 5: no drag") << false << false << int(Qt::LeftButton) << 0;
    QTest::newRow("the right button does not drag") << false << true << int(Qt::RightButton) << 0;
}

void tst_RosterTeacherWidgetName::dragToStage()
{
    QFETCH(bool, regionA);
    QFETCH(bool, ability);
    QFETCH(int, pressed);
    const auto button = Qt::MouseButton(pressed);
    QFETCH(int, drags);
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    m_fixture.classroom()->setRegionAShown(regionA);
    m_fixture.classroom()->setAbility(ClassroomInterface::VideoInRegionB, ability);
    auto* avatar = m_fixture.bar()->findChild<AvatarLabel*>();
    const QString drag = QStringLiteral("CommandUserSettings::dragToStage");

    // Moves without a press ask nothing.
    mouse(avatar, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(ClientSim::count(drag), 0);

    for (int press = 1; press <= 2; ++press) {
        mouse(avatar, QEvent::MouseButtonPress, button, button);
        for (int move = 0; move < 3; ++move)
            mouse(avatar, QEvent::MouseMove, Qt::NoButton, button);
        mouse(avatar, QEvent::MouseButtonRelease, button, Qt::NoButton);
        QCOMPARE(ClientSim::count(drag), drags * press);
    }
    if (drags)
        QCOMPARE(loggedText(ClientSim::last(drag)),
                 QStringLiteral("CommandUserSettings::dragToStage(%1,false)")
                     .arg(TeacherBarFixture::kTeacher));
}

QTEST_MAIN(tst_RosterTeacherWidgetName)
#include "tst_rosterteacherwidget_name.moc"
