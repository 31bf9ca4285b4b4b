#include "animationstackedwidget.h"
#include "clientsim.h"
#include "commandlog.h"
#include "controlcenterbackground.h"
#include "englishtexts.h"
#include "qmovehandler.h"
#include "rosteritemdelegatenew.h"
#include "rosterwidgetnewfixture.h"
#include "simwidgets.h"
#include "svgresource.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

#include <functional>

using Roster::Person;
using Trigger = std::function<void(RosterWindowNewFixture&)>;
Q_DECLARE_METATYPE(Trigger)

// The controller roster's window as it is built: sizes, pages, relays.
class tst_RosterWidgetNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizes_data();
    void sizes();
    void fixedSizesAtScaleOne();
    void bottomButtons_data();
    void bottomButtons();
    void initialState();
    void withoutLetterIndex();
    void clientWidgets();
    void pages();
    void closeButtonHides();
    void relays_data();
    void relays();
    void hidingHidesPopup();
    void goesWhileShownWithSearchFocus();
    void iconsAreEmbedded();
    void rendersFilledClass();

private:
    QTranslator m_translator;
    RosterWindowNewFixture m_fixture;
};

void tst_RosterWidgetNew::initTestCase()
{
    installEnglishTexts(m_translator);
}

void tst_RosterWidgetNew::init()
{
    ClientSim::reset();
}

void tst_RosterWidgetNew::cleanup()
{
    // Runs after failed rows as well, where a QCOMPARE has left the test early with the window
    // still open. goesWhileShownWithSearchFocus() has already destroyed its window by then, so
    // destroy() must accept a second call.
    m_fixture.destroy();
}

void tst_RosterWidgetNew::sizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("teacherLike");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("pages");
    QTest::addColumn<QSize>("titleBar");
    QTest::addColumn<QSize>("scrollArea");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<QRect>("emptyResult");

    QTest::newRow("scale 1, teacher-like viewer")
        << 1.0 << true << QSize(960, 708) << QSize(912, 660) << QSize(884, 68) << QSize(884, 483)
        << 880 << 836 << QRect(48, 316, 864, 77);
    QTest::newRow("scale 1, another viewer: no bottom bar")
        << 1.0 << false << QSize(960, 708) << QSize(912, 660) << QSize(884, 68)
        << QSize(884, 511) << 880 << 836 << QRect(48, 316, 864, 77);
    QTest::newRow("scale 1.5, teacher-like viewer")
        << 1.5 << true << QSize(1440, 1062) << QSize(1368, 990) << QSize(1326, 102)
        << QSize(1326, 724) << 1322 << 1254 << QRect(60, 474, 1320, 115);
    QTest::newRow("scale 0.75, teacher-like viewer")
        << 0.75 << true << QSize(720, 531) << QSize(684, 495) << QSize(663, 51) << QSize(663, 362)
        << 659 << 627 << QRect(42, 237, 636, 57);
}

void tst_RosterWidgetNew::sizes()
{
    QFETCH(double, scale);
    QFETCH(bool, teacherLike);
    m_fixture.build(scale, teacherLike);
    m_fixture.show();

    QFETCH(QSize, window);
    QFETCH(QSize, pages);
    QFETCH(QSize, titleBar);
    QFETCH(QSize, scrollArea);
    QFETCH(int, listWidth);
    QFETCH(QRect, emptyResult);
    QCOMPARE(m_fixture.window()->size(), window);
    QCOMPARE(m_fixture.child<QWidget>("pageStack")->size(), pages);
    QCOMPARE(m_fixture.child<QWidget>("rosterPage")->size(), pages);
    QCOMPARE(m_fixture.stageSetting()->size(), pages);
    QCOMPARE(m_fixture.child<QWidget>("titleBar")->size(), titleBar);
    QCOMPARE(m_fixture.header()->height(), int(20 * scale));
    QCOMPARE(m_fixture.scrollArea()->size(), scrollArea);
    // Empty tables: the list is as tall as what it stacks besides them.
    QCOMPARE(m_fixture.listContent()->size(), QSize(listWidth, RosterWindowNewFixture::listExtra(scale)));
    QFETCH(int, tableWidth);
    QCOMPARE(m_fixture.students()->width(), tableWidth);
    QCOMPARE(m_fixture.teachers()->width(), tableWidth);
    QCOMPARE(m_fixture.emptyResult()->geometry(), emptyResult);
    QCOMPARE(m_fixture.child<QWidget>("bottomBar")->isVisible(), teacherLike);
    QVERIFY(m_fixture.child<QWidget>("bottomDivider")->isVisible());
}

void tst_RosterWidgetNew::fixedSizesAtScaleOne()
{
    m_fixture.build();
    m_fixture.show();
    QCOMPARE(m_fixture.child<QWidget>("divider")->size(), QSize(812, 1));
    QCOMPARE(m_fixture.child<QWidget>("bottomBar")->height(), 68);
    RosterHeaderViewNew* header = m_fixture.header();
    for (int column = 0; column < 5; ++column)
        QCOMPARE(header->sectionSize(column), column == 0 ? 438 : 98);
    // The logo is centred in the 864 wide result, (864 - 81) / 2 = 391.5 cut to 391, and the text
    // ends at 58 + 19 = 77, the full height of the result.
    QCOMPARE(m_fixture.child<QLabel>("emptyLogo")->geometry(), QRect(391, 0, 81, 31));
    QCOMPARE(m_fixture.child<QLabel>("emptyText")->geometry(), QRect(0, 58, 864, 19));
    QCOMPARE(m_fixture.child<QWidget>("closeButton")->size(), QSize(36, 36));
    // Each bottom button is its text's advance plus 32 wide.
    QFont font = QApplication::font();
    // The advance is measured at a pixel size of 14 and with fractions. The sum with 32 is cut to
    // a whole number afterwards, so rounding the advance up first could give a width one too
    // large.
    font.setPixelSize(14);
    for (const char* name : {"settingsButton", "groupButton", "randomButton"}) {
        auto* button = m_fixture.child<QPushButton>(name);
        QCOMPARE(button->size(),
                 QSize(int(QFontMetricsF(font).horizontalAdvance(button->text()) + 32), 36));
    }
    // The letter index stands right of the list, in the middle of the window.
    NavigationBar* bar = m_fixture.navigation();
    QCOMPARE(bar->x(), 960 - bar->width() - 78);
    QCOMPARE(bar->y(), (708 - bar->height()) / 2);
}

void tst_RosterWidgetNew::bottomButtons_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 0.75") << 0.75;
    QTest::newRow("at 1.5") << 1.5;
}

// Pills: the corners round by half the height, the text at the design size.
void tst_RosterWidgetNew::bottomButtons()
{
    QFETCH(double, scale);
    m_fixture.build(scale);
    m_fixture.show();
    const int radius = qFloor(18 * scale);
    // The round corner passes 0.29 of its radius from the box's corner, diagonally.
    const int outside = qFloor(radius * 0.2);
    const int inside = qCeil(radius * 0.4);
    // The window's own picture: a button's grab fills its corners with its colour.
    const QImage window
        = m_fixture.window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor face(0x333333);
    for (const char* name : {"settingsButton", "groupButton", "randomButton"}) {
        auto* button = m_fixture.child<QPushButton>(name);
        QCOMPARE(button->font().pixelSize(), qFloor(14 * scale));
        const QRect box(button->mapTo(m_fixture.window(), QPoint(0, 0)), button->size());
        for (const QPoint& corner : {box.topLeft(), box.topRight(), box.bottomLeft(),
                                     box.bottomRight()}) {
            const QPoint inward(corner.x() == box.left() ? 1 : -1,
                                corner.y() == box.top() ? 1 : -1);
            QVERIFY2(QColor(window.pixel(corner + inward * outside)) != face, name);
            QCOMPARE(QColor(window.pixel(corner + inward * inside)), face);
        }
    }
}

void tst_RosterWidgetNew::initialState()
{
    RosterWidgetNew* window = m_fixture.build();
    QVERIFY(!window->isVisible());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    // The window types share bits, so the type is masked out and compared whole.
    // testFlag(Qt::Tool) would also hold for a splash screen, whose bits include those of a tool
    // window.
    QVERIFY((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window->parentWidget(), m_fixture.classroom());

    m_fixture.show();
    QCOMPARE(m_fixture.header()->sortIndicatorSection(), 0);
    QCOMPARE(m_fixture.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(m_fixture.header()->model(), m_fixture.studentModel());
    QCOMPARE(m_fixture.child<QStackedWidget>("pageStack")->currentIndex(), 0);
    QVERIFY(!m_fixture.emptyResult()->isVisible());
    // Nobody has been added yet. The tables are as high as their rows together, so they collapse
    // to 0 here, while the student table reaches 8 x 72 in rendersFilledClass().
    QCOMPARE(m_fixture.students()->height(), 0);
    QCOMPARE(m_fixture.teachers()->height(), 0);
    QCOMPARE(m_fixture.students()->model(), m_fixture.studentProxy());
    QCOMPARE(m_fixture.teachers()->model(), m_fixture.teacherProxy());
    QCOMPARE(m_fixture.studentProxy()->sourceModel(), m_fixture.studentModel());
    QCOMPARE(m_fixture.teacherProxy()->sourceModel(), m_fixture.teacherModel());
    QVERIFY(m_fixture.navigation()->isVisible());
    QVERIFY(!m_fixture.popup()->isVisible());
}

void tst_RosterWidgetNew::withoutLetterIndex()
{
    RosterWidgetNew* window = m_fixture.build(1.0, true, false);
    m_fixture.show();
    QVERIFY(!m_fixture.navigation());
    // Everything that would touch it goes on without it.
    window->initStudents({RosterWindowNewFixture::student(10, QStringLiteral("Ann"))});
    window->addStudent(RosterWindowNewFixture::student(11, QStringLiteral("Bob")));
    window->removeStudent(10);
    m_fixture.scrollBar()->setValue(0);
    QCoreApplication::processEvents();
    // Ann came with the first list, Bob was added and Ann, uid 10, removed, which leaves one row.
    QCOMPARE(m_fixture.studentProxy()->rowCount(), 1);
}

void tst_RosterWidgetNew::clientWidgets()
{
    CommandLog::instance().clear();
    RosterWidgetNew* window = m_fixture.build(1.5);

    // The background is a window of its own but still a child object of the roster window, so the
    // search finds it among the direct children.
    const QList<ControlCenterBackground*> backgrounds
        = window->findChildren<ControlCenterBackground*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(backgrounds.size(), 1);
    ControlCenterBackground* background = backgrounds.first();
    QCOMPARE(background->scale(), 1.5);
    QVERIFY(background->isWindow());
    QVERIFY(background->hasShadow());
    QCOMPARE(background->panelMargins(), QMargins(24, 24, 24, 24));
    QVERIFY(background->isRounded());

    QWidget* viewport = m_fixture.scrollArea()->viewport();
    QVector<ZeqGesture::Type> grabbed;
    for (const SimWidgets::GestureGrab& grab : SimWidgets::gestureGrabs()) {
        if (grab.widget == viewport)
            grabbed << grab.type;
    }
    QCOMPARE(grabbed, (QVector<ZeqGesture::Type> {ZeqGesture::Pan, ZeqGesture::TouchScroll}));

    const QList<QMoveHandler*> movers = window->findChildren<QMoveHandler*>();
    QCOMPARE(movers.size(), 1);
    QList<QWidget*> handles {m_fixture.child<QWidget>("titleBar"),
                             m_fixture.child<QWidget>("bottomBar")};
    // The list is compared in order: the roster's two bars first, then the areas the stage
    // settings page offers for dragging.
    handles += m_fixture.stageSetting()->dragAreas();
    QCOMPARE(movers.first()->handles(), handles);
    QVERIFY(movers.first()->keepsOnScreen());

    const LoggedCommand fix = CommandLog::instance().last(
        QStringLiteral("FramelessManager::fixHandleWindowScreenChanged"));
    // A sequence of 0 is taken to mean that no such command was logged, so it is ruled out before
    // the second argument is read.
    QVERIFY(fix.sequence != 0);
    QCOMPARE(fix.arguments.value(1).toBool(), false);
}

void tst_RosterWidgetNew::pages()
{
    m_fixture.build();
    m_fixture.show();
    auto* stack = m_fixture.child<AnimationStackedWidget>("pageStack");
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->widget(1), m_fixture.stageSetting());

    QTest::mouseClick(m_fixture.child<QPushButton>("settingsButton"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(stack->lastAnimationType(), AnimationStackedWidget::Slide);

    emit m_fixture.stageSetting()->backToRoster();
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->lastAnimationType(), AnimationStackedWidget::Slide);

    // Every show starts on the roster.
    QTest::mouseClick(m_fixture.child<QPushButton>("settingsButton"), Qt::LeftButton);
    // The window is hidden while the settings page is up, so finding the roster page after the
    // next show proves a reset and not a page that never changed.
    m_fixture.window()->hide();
    m_fixture.show();
    QCOMPARE(stack->currentIndex(), 0);

    // The page's own close closes the window.
    emit m_fixture.stageSetting()->closeRoster();
    QVERIFY(!m_fixture.window()->isVisible());
}

void tst_RosterWidgetNew::closeButtonHides()
{
    RosterWidgetNew* window = m_fixture.build();
    m_fixture.show();
    QSignalSpy closes(window, &RosterWidgetBase::signalClose);
    QTest::mouseClick(m_fixture.child<QPushButton>("closeButton"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(m_fixture.window()); // hidden, not gone
    // The close button merely hides the window. signalClose stays silent, so a listener must not
    // expect it from this button.
    QCOMPARE(closes.count(), 0);
}

void tst_RosterWidgetNew::relays_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    using F = RosterWindowNewFixture;
    QTest::newRow("student table: stage") << Trigger([](F& f) {
        emit f.students()->stageChanged(10, true);
    }) << QByteArray(SIGNAL(stageChanged(qulonglong, bool)))
                                          << QVariantList {qulonglong(10), true};
    QTest::newRow("teacher table: stage") << Trigger([](F& f) {
        emit f.teachers()->stageChanged(2, false);
    }) << QByteArray(SIGNAL(stageChanged(qulonglong, bool)))
                                          << QVariantList {qulonglong(2), false};
    QTest::newRow("student table: authorise") << Trigger([](F& f) {
        emit f.students()->authChanged(10, true);
    }) << QByteArray(SIGNAL(authChanged(qulonglong, bool)))
                                              << QVariantList {qulonglong(10), true};
    QTest::newRow("teacher table: authorise reaches nobody") << Trigger([](F& f) {
        emit f.teachers()->authChanged(2, true);
    }) << QByteArray(SIGNAL(authChanged(qulonglong, bool)))
                                                             << QVariantList {};
    QTest::newRow("student table: award") << Trigger([](F& f) {
        emit f.students()->awardChanged(10, true);
    }) << QByteArray(SIGNAL(awardChanged(qulonglong, bool)))
                                          << QVariantList {qulonglong(10), true};
    QTest::newRow("teacher table: award reaches nobody") << Trigger([](F& f) {
        emit f.teachers()->awardChanged(2, true);
    }) << QByteArray(SIGNAL(awardChanged(qulonglong, bool)))
                                                         << QVariantList {};
    const auto dragFrom = [](RosterTableViewNew* table, qulonglong uid) {
        emit qobject_cast<RosterItemDelegateNew*>(table->itemDelegate())->dragPerson(uid);
    };
    QTest::newRow("student delegate: drag") << Trigger([dragFrom](F& f) {
        dragFrom(f.students(), 10);
    }) << QByteArray(SIGNAL(dragPerson(qulonglong))) << QVariantList {qulonglong(10)};
    QTest::newRow("teacher delegate: drag") << Trigger([dragFrom](F& f) {
        dragFrom(f.teachers(), 2);
    }) << QByteArray(SIGNAL(dragPerson(qulonglong))) << QVariantList {qulonglong(2)};
    QTest::newRow("breakout rooms button") << Trigger([](F& f) {
        QTest::mouseClick(f.child<QPushButton>("groupButton"), Qt::LeftButton);
    }) << QByteArray(SIGNAL(groupTool())) << QVariantList {};
    QTest::newRow("random candidate button") << Trigger([](F& f) {
        QTest::mouseClick(f.child<QPushButton>("randomButton"), Qt::LeftButton);
    }) << QByteArray(SIGNAL(randomTool())) << QVariantList {};
    QTest::newRow("stage settings: carousel") << Trigger([](F& f) {
        emit f.stageSetting()->CarouselStateChange(2);
    }) << QByteArray(SIGNAL(CarouselStateChange(int))) << QVariantList {2};
    QTest::newRow("stage settings: hands up to stage") << Trigger([](F& f) {
        emit f.stageSetting()->handupStage(true);
    }) << QByteArray(SIGNAL(handupStage(bool))) << QVariantList {true};
    QTest::newRow("stage settings: assistants") << Trigger([](F& f) {
        emit f.stageSetting()->restrictAssistantPermissionChanged(true);
    }) << QByteArray(SIGNAL(restrictAssistantPermissionChanged(bool))) << QVariantList {true};
}

void tst_RosterWidgetNew::relays()
{
    QFETCH(Trigger, trigger);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    m_fixture.build();
    m_fixture.show();
    QSignalSpy spy(m_fixture.window(), signal.constData());
    // The signature is looked up at run time, so a misspelt one makes the spy invalid. Without
    // this check its count of 0 would look like a signal that was rightly not relayed.
    QVERIFY(spy.isValid());
    trigger(m_fixture);
    // The comma marks a signal with two parameters. The other branch compares the whole spy, which
    // asks for exactly one emission with the given arguments: a signal relayed twice fails just as
    // a missing one does.
    if (arguments.isEmpty() && signal.contains(','))
        QCOMPARE(spy.count(), 0); // a signal with arguments and none given: not relayed
    else
        QCOMPARE(spy, QList<QVariantList> {arguments});
}

void tst_RosterWidgetNew::hidingHidesPopup()
{
    RosterWidgetNew* window = m_fixture.build();
    m_fixture.show();
    m_fixture.popup()->show();
    window->hide();
    QVERIFY(!m_fixture.popup()->isVisible());
}

void tst_RosterWidgetNew::goesWhileShownWithSearchFocus()
{
    RosterWidgetNew* window = m_fixture.build();
    window->initStudents({RosterWindowNewFixture::student(10, QStringLiteral("Ann"))});
    m_fixture.show();
    window->activateWindow();
    m_fixture.search()->setFocus();
    // "zz" matches no name, so the window is destroyed with a filter at work and the empty result
    // on display.
    QTest::keyClicks(m_fixture.search(), QStringLiteral("zz"));
    QVERIFY(m_fixture.emptyResult()->isVisible());
    // Its parts go after the window's own: nothing may reach back (the
    // sanitizer run shows it).
    m_fixture.destroy();
    QVERIFY(!m_fixture.window());
}

void tst_RosterWidgetNew::iconsAreEmbedded()
{
    QStringList paths {QStringLiteral(":/Images/rosterNew/logo.svg"),
                       QStringLiteral(":/Images/rosterNew/close.svg")};
    // Seven devices, 0 to 6, give two paths each; with the logo and the close icon that makes 2 +
    // 7 x 2 = 16. Widening the range changes the count checked below.
    for (int device = 0; device <= 6; ++device)
        paths += RosterWidgetNew::deviceIconPaths(device, device);
    QCOMPARE(paths.size(), 16);
    for (const QString& path : qAsConst(paths)) {
        const QString fault = svgFault(path);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// The window as a person sees it: to look at when its layout changes.
void tst_RosterWidgetNew::rendersFilledClass()
{
    using F = RosterWindowNewFixture;
    RosterWidgetNew* window = m_fixture.build();
    window->initTeachers({F::teacher(1, QStringLiteral("Tess Teacher")),
                          F::teacher(2, QStringLiteral("Anna Assistant"), 1)});
    QVector<Person> students;
    const char* const names[] = {"Ann", "Bob", "Cyd", "Dee", "Eve", "Fay", "Gus", "Hal"};
    for (int i = 0; i < int(std::size(names)); ++i) {
        Person p = F::student(10 + i, QString::fromLatin1(names[i]));
        // The values spread the row states over the class: Cyd and Fay (i of 2 and 5) are absent,
        // Bob is on stage, Dee has a hand up, and the award counts run from 0 to 119, so from one
        // digit to three.
        p.online = i % 3 != 2;
        p.awardCount = quint32(i * 17);
        p.onStage = i == 1;
        p.handsUp = i == 3;
        students << p;
    }
    window->initStudents(students);
    m_fixture.show();
    // The files go to the temp directory under fixed names, so each run replaces the pictures of
    // the last. A picture that cannot be saved fails the test, but nothing compares its contents.
    const auto render = [](QWidget* widget, const char* name) {
        const QString file = QDir::temp().filePath(QString::fromLatin1(name));
        QVERIFY(widget->grab().save(file));
        qInfo("rendered to %s", qPrintable(file));
    };
    render(window, "rosterwidgetnew.png");
    // Eight rows of 72 make 576, more than the scroll area's height at this scale: the table
    // itself has its full height, and the area around it does the scrolling.
    QCOMPARE(m_fixture.students()->height(), 8 * 72);

    Person ann = students.first();
    ann.device = Roster::DeviceMacos;
    ann.secondDevice = Roster::DeviceIphone;
    window->setKickoutEnabled(true);
    window->updateStudent(ann, PersonDevice);
    // Emitting the signal replaces a click on the button: row 0 is Ann under the sort by name, and
    // column 4 is the one that opens the popup. The index comes from the proxy, as the table's own
    // would.
    emit m_fixture.students()->moreSetting(m_fixture.studentProxy()->index(0, 4));
    QVERIFY(m_fixture.popup()->isVisible());
    render(m_fixture.popup(), "rosterwidgetnew_popup.png");
    m_fixture.popup()->hide();

    QTest::keyClicks(m_fixture.search(), QStringLiteral("zz"));
    QCoreApplication::processEvents();
    render(window, "rosterwidgetnew_noresult.png");
}

QTEST_MAIN(tst_RosterWidgetNew)
#include "tst_rosterwidgetnew.moc"
