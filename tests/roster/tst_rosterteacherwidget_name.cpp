#include "teacherbarfixture.h"

#include "avatarlabel.h"
#include "balloontipinroom.h"
#include "simwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtTest>

#include <functional>

using SetUp = std::function<void()>;
// SetUp changes the client alone and takes no argument; Arrange below also gets the fixture,
// because region A is switched on its classroom. Both have to be known to Qt's meta types to serve
// as columns.
Q_DECLARE_METATYPE(SetUp)
class TeacherBarFixture;
using Arrange = std::function<void(TeacherBarFixture&)>;
Q_DECLARE_METATYPE(Arrange)

namespace {

constexpr quint64 kAnn = 10;

// A name of repeated letters as wide as the font allows within room, or one
// letter wider.
QString nameOfWidth(const QFontMetrics& metrics, int room, bool oneMore)
{
    // Starts with one letter, so the result is never empty, even where the room is narrower than a
    // W. If a W took 12 px and the room were 100, eight letters (96 px) would fit and a ninth (108
    // px) would not; oneMore returns the nine.
    QString name = QStringLiteral("W");
    while (metrics.horizontalAdvance(name + QLatin1Char('W')) <= room)
        name += QLatin1Char('W');
    return oneMore ? name + QLatin1Char('W') : name;
}

// Lays out what the last change left to lay out, as the event loop would.
void settleLayouts()
{
    // Sends layout requests alone and leaves other posted events in the queue. Fitting a text can
    // ask for another layout, so several passes are made, and their fixed number makes sure that
    // this ends.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void send(QObject* receiver, QEvent* event)
{
    // Delivers at once and does not take ownership, so callers can pass events from the stack and
    // use them again.
    QCoreApplication::sendEvent(receiver, event);
}

// button is the one that caused the event, held are those down after it. A left press is (Left,
// Left), a move during it (NoButton, Left), the release (Left, NoButton).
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
    void exactFit_data();
    void exactFit();
    void narrowestBarKeepsALetter_data();
    void narrowestBarKeepsALetter();
    void carouselPanelTakesRoom();
    void captionComesBack();
    void carouselFitsItsRoom_data();
    void carouselFitsItsRoom();
    void tipOnlyWhenElided();
    void presence_data();
    void presence();
    void dragToStage_data();
    void dragToStage();

private:
    QLabel* colonLabel() const;
    QLabel* nameLabel() const;
    // Uses the label's current font, so that widths computed here agree with what the label draws.
    QFontMetrics metrics() const { return QFontMetrics(nameLabel()->font()); }
    // The room the name's label got, once the bar is laid out.
    int nameRoom() const;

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
    // Finds the caption by its translated text, so the translator has to be installed first.
    // Hidden labels are found as well, which the tests need once the caption has given way.
    for (QLabel* label : m_fixture.bar()->findChildren<QLabel*>()) {
        if (label->text() == qtTrId("ID_TeacherColon"))
            return label;
    }
    // Stops the run, because nameLabel() uses the result without a check.
    qFatal("The bar shows no caption");
    return nullptr;
}

QLabel* tst_RosterTeacherWidgetName::nameLabel() const
{
    auto* layout = m_fixture.bar()->layout();
    // The name is the item right after the caption in the bar's layout. An item put between the
    // two would make the tests measure the wrong widget.
    return qobject_cast<QLabel*>(layout->itemAt(layout->indexOf(colonLabel()) + 1)->widget());
}

int tst_RosterTeacherWidgetName::nameRoom() const
{
    // Pending layouts run first, or the width would be the one from before the last change. The
    // contents rectangle leaves out frame and margins, where no text is drawn.
    settleLayouts();
    return nameLabel()->contentsRect().width();
}

void tst_RosterTeacherWidgetName::fitting_data()
{
    QTest::addColumn<Arrange>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("namedFirst"); // the name is known when the bar first shows

    const std::pair<const char*, Arrange> panels[] = {
        {"nine buttons and the carousel",
         [](auto&) {
         }},
        {"seven buttons, region A hidden",
         [](auto& f) {
             f.classroom()->setRegionAShown(false);
         }},
        {"the carousel alone",
         [](auto&) {
             TeacherBarFixture::configureNoButtons();
         }},
        {"an empty panel",
         [](auto& f) {
             TeacherBarFixture::configureNoButtons();
             f.classroom()->setRegionAShown(false);
         }},
        {"no panel, a student",
         [](auto&) {
             ClientSim::setLocalUser(kAnn);
         }},
    };
    const std::pair<const char*, QString> names[] = {
        {"short latin", QStringLiteral("Tess")},
        {"two letters", QStringLiteral("Li")},
        {"long latin", QStringLiteral("Maximiliana Konstantinopoulou-Vanderbilt")},
        {"very long latin", QString(120, QLatin1Char('W'))},
        {"short chinese", QStringLiteral("葛丽")},
        {"long chinese", QStringLiteral("欧阳娜娜欧阳娜娜欧阳娜娜欧阳娜娜欧阳娜娜")},
        {"mixed", QStringLiteral("王 Wang Xiaoming 小明老师")},
    };
    for (const auto& [panel, setUp] : panels) {
        for (const auto& [kind, name] : names) {
            QTest::addRow("%s, %s", panel, kind) << setUp << name << false;
            QTest::addRow("%s, %s, named first", panel, kind) << setUp << name << true;
        }
    }
}

// Whatever the panel leaves, the name shows as much of itself as fits its
// label, something of it always, and the tip tells it whole where it is cut.
void tst_RosterTeacherWidgetName::fitting()
{
    QFETCH(Arrange, panel);
    QFETCH(QString, name);
    QFETCH(bool, namedFirst);
    panel(m_fixture);
    if (namedFirst)
        ClientSim::setName(TeacherBarFixture::kTeacher, name);
    m_fixture.build(true);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    settleLayouts();
    RosterTeacherWidget* bar = m_fixture.bar();
    QLabel* label = nameLabel();
    QLabel* caption = colonLabel();
    auto* config = m_fixture.child<QWidget>(QStringLiteral("widgetconfig"));

    // The bar is laid out within its width: nothing overlaps.
    QVERIFY2(bar->minimumSizeHint().width() <= bar->width(),
             qPrintable(
                 QStringLiteral("%1 > %2").arg(bar->minimumSizeHint().width()).arg(bar->width())));
    if (config->isVisible()) {
        QVERIFY(label->geometry().right() < config->geometry().left());
        QVERIFY(config->width() >= config->minimumSizeHint().width());
    }
    if (caption->isVisible()) {
        QVERIFY(caption->geometry().right() < label->geometry().left());
        QVERIFY(caption->width() >= metrics().horizontalAdvance(caption->text()));
    }

    // The shown text fits its label and begins as the name does.
    const QString shown = label->text();
    const int room = label->contentsRect().width();
    QVERIFY2(metrics().horizontalAdvance(shown) <= room,
             qPrintable(QStringLiteral("'%1' in %2 px").arg(shown).arg(room)));
    QVERIFY2(shown.size() >= 2 && shown.startsWith(name.left(1)), qPrintable(shown));
    const bool cut = shown != name;
    if (cut) {
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(shown.chopped(1)));
    }

    // The caption gives way only where the name would keep less than about
    // three characters.
    const int three = metrics().horizontalAdvance(name.left(3) + QChar(0x2026));
    const int captionWidth = caption->sizeHint().width();
    if (caption->isVisible())
        QVERIFY(!cut || room >= three);
    else
        QVERIFY(room - captionWidth
                < qMax(metrics().horizontalAdvance(name.left(1) + QChar(0x2026)) + 1,
                       qMin(three, metrics().horizontalAdvance(name))));

    // A cut name, or a caption that gave way, is told whole in the tip.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    send(label, &enter);
    const bool tipped = cut || !caption->isVisible();
    QCOMPARE(SimWidgets::shownTips().size(), tipped ? 1 : 0);
    if (tipped)
        QCOMPARE(SimWidgets::shownTips().first().tip->text(), caption->text() + name);
}

void tst_RosterTeacherWidgetName::exactFit_data()
{
    QTest::addColumn<bool>("tooWide");
    QTest::newRow("a name just as wide as its label shows whole") << false;
    QTest::newRow("one letter more is elided at the right") << true;
}

void tst_RosterTeacherWidgetName::exactFit()
{
    QFETCH(bool, tooWide);
    // A student sees no right-hand panel.
    ClientSim::setLocalUser(kAnn);
    m_fixture.build(true);
    // Taken before the name changes and compared again afterwards: the label's width must come
    // from the layout, not from the text in it.
    const int room = nameRoom();
    QVERIFY(room > 0);
    const QString name = nameOfWidth(metrics(), room, tooWide);

    // A name that changes while the bar shows is fitted at once.
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    QCOMPARE(m_fixture.bar()->teacher().name, name);
    QCOMPARE(nameRoom(), room);
    // The expected text is cut from the full name. Cutting an already elided text again would lose
    // letters.
    QCOMPARE(nameLabel()->text(),
             tooWide ? metrics().elidedText(name, Qt::ElideRight, room) : name);
    // With plain text a name that contains markup shows as it is written.
    QCOMPARE(nameLabel()->textFormat(), Qt::PlainText);
    QVERIFY(colonLabel()->isVisible());

    // And so is a teacher who joins late.
    ClientSim::addNewMember(MemberSpec::teacher(7, name + QStringLiteral("W")));
    ClientSim::flush();
    QCoreApplication::sendPostedEvents(); // a new user list shows at the end of the turn
    QCOMPARE(m_fixture.bar()->teacher().uid, quint64(7));
    QCOMPARE(nameRoom(), room);
    QCOMPARE(nameLabel()->text(),
             metrics().elidedText(name + QStringLiteral("W"), Qt::ElideRight, room));
}

void tst_RosterTeacherWidgetName::narrowestBarKeepsALetter_data()
{
    QTest::addColumn<bool>("student");
    QTest::addColumn<QString>("name");

    for (const bool student : {false, true}) {
        const char* panel = student ? "no panel, a student" : "nine buttons and the carousel";
        QTest::addRow("%s, long latin", panel)
            << student << QStringLiteral("Maximiliana Konstantinopoulou");
        QTest::addRow("%s, long chinese", panel)
            << student << QStringLiteral("欧阳娜娜欧阳娜娜欧阳娜娜");
        QTest::addRow("%s, two letters", panel) << student << QStringLiteral("Li");
    }
}

// Narrowed to the least its parts need, the bar still shows the name's first
// letter with the ellipsis, beside a panel that keeps its size.
void tst_RosterTeacherWidgetName::narrowestBarKeepsALetter()
{
    QFETCH(bool, student);
    QFETCH(QString, name);
    if (student)
        ClientSim::setLocalUser(kAnn);
    m_fixture.build(true);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    settleLayouts();
    RosterTeacherWidget* bar = m_fixture.bar();
    // The caption gives way on the first narrowing, and the bar needs less.
    for (int pass = 0; pass < 3; ++pass) {
        bar->setFixedWidth(bar->minimumSizeHint().width());
        settleLayouts();
    }
    QCOMPARE(bar->width(), bar->minimumSizeHint().width());

    QLabel* label = nameLabel();
    const QString shown = label->text();
    QVERIFY2(metrics().horizontalAdvance(shown) <= label->contentsRect().width(),
             qPrintable(QStringLiteral("'%1' in %2 px")
                            .arg(shown)
                            .arg(label->contentsRect().width())));
    QVERIFY2(shown.size() >= 2 && shown.startsWith(name.left(1)), qPrintable(shown));
    auto* config = m_fixture.child<QWidget>(QStringLiteral("widgetconfig"));
    if (config->isVisible()) {
        QVERIFY(config->width() >= config->minimumSizeHint().width());
        QVERIFY(label->geometry().right() < config->geometry().left());
    }
}

void tst_RosterTeacherWidgetName::carouselPanelTakesRoom()
{
    // Without buttons the carousel is the only thing in the panel, so the room gained by hiding it
    // can be told from the panel's width.
    TeacherBarFixture::configureNoButtons();
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    auto* panel = m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"));
    QVERIFY(panel->isVisible());
    const int room = nameRoom();
    // Fits once the carousel panel has gone.
    const QString name = nameOfWidth(metrics(), room + panel->width(), false);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    QCOMPARE(nameRoom(), room);
    QCOMPARE(nameLabel()->text(), metrics().elidedText(name, Qt::ElideRight, room));

    m_fixture.classroom()->setRegionAShown(false);
    QVERIFY(!panel->isVisible());
    // At least, not exactly: spacing around the panel may be freed along with it.
    QVERIFY(nameRoom() >= room + panel->width());
    QCOMPARE(nameLabel()->text(), name);
    m_fixture.classroom()->setRegionAShown(true);
    // Showing the panel again has to lead back to the same room and the same cut, with nothing
    // left over from the wider state.
    QCOMPARE(nameRoom(), room);
    QCOMPARE(nameLabel()->text(), metrics().elidedText(name, Qt::ElideRight, room));
}

// Beside all nine buttons and the carousel the caption gives way to a long
// name; it is back as soon as the carousel leaves room, and goes again.
void tst_RosterTeacherWidgetName::captionComesBack()
{
    m_fixture.build(true);
    m_fixture.classroom()->bindToEngine(false);
    const QString name = QStringLiteral("Maximiliana Konstantinopoulou");
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    settleLayouts();
    // The starting point of the round trip: this name is long enough to drive the caption away.
    QVERIFY(!colonLabel()->isVisible());
    // Kept for the end of the test, where the same panel has to give the same text, whichever
    // state came before.
    const QString besideCarousel = nameLabel()->text();
    QVERIFY(besideCarousel.size() >= 4); // three letters and the ellipsis

    m_fixture.classroom()->setRegionAShown(false);
    settleLayouts();
    QVERIFY(colonLabel()->isVisible());
    QCOMPARE(nameLabel()->text(), name);

    m_fixture.classroom()->setRegionAShown(true);
    settleLayouts();
    QVERIFY(!colonLabel()->isVisible());
    QCOMPARE(nameLabel()->text(), besideCarousel);
}

void tst_RosterTeacherWidgetName::carouselFitsItsRoom_data()
{
    QTest::addColumn<bool>("cameraOnly");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("all students in turn") << false << true << "Rotate all in turn every 30 s";
    QTest::newRow("cameras on, at random") << true << false << "Rotate cams randomly every 30 s";
}

// The English carousel reads as one phrase, whole, within the width the bar
// plans for it, so that the teacher's name keeps some room beside all nine
// buttons; each control tells what it does.
void tst_RosterTeacherWidgetName::carouselFitsItsRoom()
{
    QFETCH(bool, cameraOnly);
    QFETCH(bool, sequence);
    QFETCH(QString, phrase);
    ClientSim::setCarousel(false, cameraOnly, sequence, 30);
    m_fixture.build(true);
    settleLayouts();
    auto* panel = m_fixture.child<QWidget>(QStringLiteral("turnPlayWidget"));
    QVERIFY(panel->isVisible());
    QVERIFY2(panel->sizeHint().width() <= 344,
             qPrintable(QString::number(panel->sizeHint().width())));
    QVERIFY2(panel->width() <= 344, qPrintable(QString::number(panel->width())));

    // Left to right, each part shown whole and apart from the next.
    QList<QWidget*> parts;
    for (QWidget* part : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (part->isVisible())
            parts << part;
    }
    std::sort(parts.begin(), parts.end(),
              [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList words;
    int right = -1;
    for (QWidget* part : parts) {
        QVERIFY(part->x() > right);
        QVERIFY(part->geometry().right() < panel->width());
        right = part->geometry().right();
        const QFontMetrics metrics(part->font());
        if (auto* label = qobject_cast<QLabel*>(part)) {
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            words << label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(part)) {
            QVERIFY(box->width() >= box->sizeHint().width());
            QCOMPARE(box->toolTip(), qtTrId("ID_rosterteacher_ShiftTip"));
            words << box->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(part)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            for (int item = 0; item < combo->count(); ++item) {
                QVERIFY2(metrics.horizontalAdvance(combo->itemText(item)) <= field.width(),
                         qPrintable(combo->itemText(item)));
            }
            QCOMPARE(combo->toolTip(),
                     qtTrId(combo->objectName() == QLatin1String("filterCombo")
                                ? "ID_rosterteacher_RangeTip"
                                : "ID_rosterteacher_OrderTip"));
            words << combo->currentText();
        } else if (auto* spin = qobject_cast<QSpinBox*>(part)) {
            QCOMPARE(spin->toolTip(), qtTrId("ID_rosterteacher_IntervalTip"));
            words << spin->text();
        }
    }
    QCOMPARE(words.join(QLatin1Char(' ')), phrase);
    for (const char* id : {"ID_rosterteacher_ShiftTip", "ID_rosterteacher_RangeTip",
                           "ID_rosterteacher_OrderTip", "ID_rosterteacher_IntervalTip"})
        QVERIFY2(qtTrId(id) != QLatin1String(id), id); // an English text, not the id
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

    // The name is too wide because of its last part and holds markup because of its first. A tip
    // that took it for rich text would show a bold word in place of the tags.
    const QString name
        = QStringLiteral("<b>Teacher</b> ") + nameOfWidth(metrics(), nameRoom(), true);
    ClientSim::changeName(TeacherBarFixture::kTeacher, name);
    ClientSim::flush();
    send(nameLabel(), &enter);
    QCOMPARE(SimWidgets::shownTips().size(), 1);
    BalloonTipInRoom* tip = SimWidgets::shownTips().first().tip;
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->text(), colonLabel()->text() + name);
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    // The tip does not close by itself; the bar's own timer, checked below, does it.
    QVERIFY(!tip->autoHide());
    auto* avatar = m_fixture.bar()->findChild<AvatarLabel*>();
    // The tip's corner lies 42 px above the avatar's top left corner, although the mouse entered
    // the name's label.
    QCOMPARE(tip->pos(), avatar->mapToGlobal(QPoint(0, 0)) - QPoint(0, 42));

    // Leaving hides it at once; a click shows it again.
    send(avatar, &leave);
    // The name's label got the enter event and the avatar the leave event, so the parts of the bar
    // have to share one tip.
    QVERIFY(!tip->isVisible());
    mouse(avatar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QVERIFY(tip->isVisible());
    // Takes the first timer found below the bar; another timer there could be picked instead.
    auto* timer = m_fixture.bar()->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    // The limit is twice the timer's 2000 ms, which leaves a slow machine some time. The wait runs
    // the event loop, without which the timer would not fire.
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
    // Teacher and local user have to be in different groups, so the teacher is moved and the local
    // client is taken out of the master classroom.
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
    // Before build(), so the bar has to show the right state from the start and not merely after a
    // change.
    setUp();
    m_fixture.build(true);
    QLabel* mask = nullptr;
    for (QLabel* label : m_fixture.bar()->findChildren<QLabel*>()) {
        // Recognises the mask as a label with a picture that is not the avatar. The last match
        // wins, so another picture label in the bar could be taken for it. Hidden labels are
        // searched too, which the "present" row relies on.
        if (!label->pixmap(Qt::ReturnByValue).isNull() && !qobject_cast<AvatarLabel*>(label))
            mask = label;
    }
    QVERIFY(mask);
    // The mask and the darker text colour belong to an absent teacher; caption and name have to
    // change colour together.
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

    // A drag needs region A hidden, the ability granted and the left button. The three rows after
    // this one each change one of these conditions and expect no drag.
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
    // Region and ability are set after build(), so the bar has to heed changes made while it is
    // showing.
    m_fixture.classroom()->setRegionAShown(regionA);
    m_fixture.classroom()->setAbility(ClassroomInterface::VideoInRegionB, ability);
    auto* avatar = m_fixture.bar()->findChild<AvatarLabel*>();
    const QString drag = QStringLiteral("CommandUserSettings::dragToStage");

    // Moves without a press ask nothing.
    mouse(avatar, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(ClientSim::count(drag), 0);

    // Three moves in one press may ask for one drag only, and the second press has to ask again:
    // the count goes 1, then 2. Asking on each move would give 3 after the first press; a mark
    // that is not cleared would leave 1 after the second.
    for (int press = 1; press <= 2; ++press) {
        mouse(avatar, QEvent::MouseButtonPress, button, button);
        for (int move = 0; move < 3; ++move)
            mouse(avatar, QEvent::MouseMove, Qt::NoButton, button);
        mouse(avatar, QEvent::MouseButtonRelease, button, Qt::NoButton);
        QCOMPARE(ClientSim::count(drag), drags * press);
    }
    // Rows without a drag have no last command to look at.
    if (drags)
        QCOMPARE(loggedText(ClientSim::last(drag)),
                 QStringLiteral("CommandUserSettings::dragToStage(%1,false)")
                     .arg(TeacherBarFixture::kTeacher));
}

// Supplies main() with an application object, which widgets need; the moc file below belongs to
// the Q_OBJECT class defined above.
QTEST_MAIN(tst_RosterTeacherWidgetName)
#include "tst_rosterteacherwidget_name.moc"
