#include "stagesettingwidget.h"
#include "timeslider.h"

#include "englishtexts.h"
#include "svgresource.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The page as the window holds it: the window's size less its margins.
QSize pageSize(double scale)
{
    // Each margin total is rounded apart from the truncated window size. At scale 0.75 this gives
    // 720 - 36 = 684 by 531 - 36 = 495.
    return QSize(int(960 * scale) - qRound(48 * scale), int(708 * scale) - qRound(48 * scale));
}

// Compares with the translated text, because labels hold the translation and not the id. Gives
// nullptr when nothing matches; callers use the result unchecked, so a renamed text id crashes the
// test instead of failing it neatly.
QLabel* labelWith(const QWidget& page, const char* textId)
{
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() == qtTrId(textId))
            return label;
    }
    return nullptr;
}

QRadioButton* radioWith(const QWidget& page, const char* textId)
{
    for (QRadioButton* radio : page.findChildren<QRadioButton*>()) {
        if (radio->text() == qtTrId(textId))
            return radio;
    }
    return nullptr;
}

// The switches top to bottom: hands up, carousel, assistants.
QList<QToolButton*> switchesOf(const QWidget& page)
{
    QList<QToolButton*> switches = page.findChildren<QToolButton*>();
    // findChildren returns object-tree order, which need not be the visual order. Positions are
    // mapped to the page because y() alone counts from each switch's own parent. Tests rely on the
    // resulting indexes 0, 1 and 2.
    std::sort(switches.begin(), switches.end(), [&page](QToolButton* a, QToolButton* b) {
        return a->mapTo(&page, QPoint()).y() < b->mapTo(&page, QPoint()).y();
    });
    return switches;
}

QTimer* settleTimerOf(const QWidget& page)
{
    // Takes the first QTimer found anywhere below the page. A second timer added to the page or to
    // one of its children could be picked up here instead.
    return page.findChild<QTimer*>();
}

QWidget* panelOf(const QWidget& page)
{
    // The panel is reached as the slider's direct parent. Wrapping the slider in another container
    // would make the visibility checks look at the wrong widget.
    return page.findChild<TimeSlider*>()->parentWidget();
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared, with initTestCase first.
// A slot ending in _data supplies the rows for the slot of the same name and is not run as a test
// itself.
class tst_StageSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void layoutAtScale_data();
    void layoutAtScale();
    void carouselSwitch();
    void settersAreSilent();
    void radioClicks_data();
    void radioClicks();
    void intervalSettles();
    void engineStateDuringADrag();
    void carouselState_data();
    void carouselState();
    void carouselDisabled();
    void otherSwitchesAndButtons();
    void assistantSection();

private:
    // A member, because a translator has to stay alive for as long as the application uses it,
    // here through all the tests.
    QTranslator m_translator;
};

void tst_StageSettingWidget::initTestCase()
{
    installEnglishTexts(m_translator);
    for (const char* name :
         {"back.svg", "close.svg", "check_close.svg", "check_open.svg", "check_close_disable.svg",
          "check_open_disable.svg", "radio_unchecked.svg", "radio_checked.svg", "kedu.svg",
          "keduL.svg"}) {
        // A style sheet naming a broken or absent image raises no test failure by itself, so the
        // images are checked up front. QCOMPARE prints the returned text when it differs.
        QCOMPARE(svgFault(QStringLiteral(":/Images/rosterNew/") + QLatin1String(name)), QString());
    }
}

void tst_StageSettingWidget::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("switchSize");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("fillerHeight");
    QTest::addColumn<int>("radioFont");

    QTest::newRow("scale 1") << 1.0 << QSize(36, 24) << 66 << 24 << 18;
    // Fractions are cut off, not rounded: the title is 66 * 0.75 = 49.5, giving 49, and the radio
    // font is 18 * 0.75 = 13.5, giving 13.
    QTest::newRow("scale 0.75") << 0.75 << QSize(27, 18) << 49 << 18 << 13;
    QTest::newRow("scale 1.5") << 1.5 << QSize(54, 36) << 99 << 36 << 27;
}

void tst_StageSettingWidget::construction()
{
    QFETCH(double, scale);
    QFETCH(QSize, switchSize);
    QFETCH(int, titleHeight);
    QFETCH(int, fillerHeight);
    QFETCH(int, radioFont);

    QWidget window;
    // Declared after its parent, so it is destroyed first and leaves the window's child list. In
    // the other order the window would try to delete an object on the stack.
    const StageSettingWidget page(scale, true, &window);
    QCOMPARE(page.parentWidget(), &window);

    // Nothing is set yet.
    const QList<QToolButton*> switches = switchesOf(page);
    QCOMPARE(switches.size(), 3);
    for (QToolButton* s : switches) {
        QVERIFY(s->isCheckable());
        QVERIFY(!s->isChecked());
        QCOMPARE(s->size(), switchSize);
        // Just the start is compared, so a switch may add rules of its own after the shared ones.
        QVERIFY(s->styleSheet().startsWith(page.switchStyleSheet()));
    }
    QCOMPARE(page.findChildren<QRadioButton*>().size(), 4);
    for (QRadioButton* radio : page.findChildren<QRadioButton*>()) {
        QVERIFY(!radio->isChecked());
        QVERIFY(radio->styleSheet().contains(QStringLiteral("font-size:%1px;").arg(radioFont)));
    }
    QVERIFY(!page.isCarouselOn());
    // The getter answers true although no radio button is checked yet: before the first state
    // arrives, getters and buttons need not agree.
    QVERIFY(page.isCameraOnly());
    QVERIFY(!page.isSequence());
    QCOMPARE(page.carouselInterval(), 10);
    QVERIFY(!page.isIntervalChangedByUser());
    // The window is never shown, so isVisible() would be false whatever the panel's state.
    // isVisibleTo() asks whether it would show along with the window. The panel starts unhidden
    // even though the carousel is off.
    QVERIFY(panelOf(page)->isVisibleTo(&window));

    const QList<QWidget*> drag = page.dragAreas();
    QCOMPARE(drag.size(), 2);
    QCOMPARE(drag[0]->height(), titleHeight);
    QCOMPARE(drag[1]->height(), fillerHeight);
    QVERIFY(drag[0]->isAncestorOf(labelWith(page, "ID_Settings")));

    QTimer* const timer = settleTimerOf(page);
    QCOMPARE(timer->interval(), 50);
    // A repeating timer goes on firing until it is stopped, so the page has to stop it when it
    // reports. intervalSettles checks that it does.
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());
}

void tst_StageSettingWidget::layoutAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 0.75") << 0.75;
    QTest::newRow("scale 1.5") << 1.5;
}

void tst_StageSettingWidget::layoutAtScale()
{
    QFETCH(double, scale);

    StageSettingWidget page(scale, true, nullptr);
    page.setFixedSize(pageSize(scale));
    // The carousel is switched on so that its panel is shown and the radio buttons and slider take
    // part in the layout being measured.
    page.setCarouselState(true, false, true, 30);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Every text whole, inside the page, and clear of the others.
    QList<QWidget*> parts;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        const QString what = label->text();
        if (label->wordWrap()) {
            // A wrapped label has no single natural width, so the test asks what height its text
            // needs at the width it was given.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(what));
        } else {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(what));
            QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(what));
        }
        parts << label;
    }
    for (QRadioButton* radio : page.findChildren<QRadioButton*>()) {
        QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
        parts << radio;
    }
    for (QToolButton* s : switchesOf(page))
        parts << s;
    parts << page.findChild<TimeSlider*>();
    for (int i = 0; i < parts.size(); ++i) {
        const QRect a(parts[i]->mapTo(&page, QPoint()), parts[i]->size());
        QVERIFY2(page.rect().contains(a), parts[i]->metaObject()->className());
        // Starting at i + 1 compares each pair once and never a widget with itself. Both
        // rectangles are in page coordinates, as the parts can have different parents.
        for (int j = i + 1; j < parts.size(); ++j) {
            const QRect b(parts[j]->mapTo(&page, QPoint()), parts[j]->size());
            QVERIFY2(!a.intersects(b), qPrintable(QStringLiteral("%1 / %2").arg(
                                           parts[i]->objectName() + parts[i]->property("text").toString(),
                                           parts[j]->property("text").toString())));
        }
    }
    // The slider gets its own height, scale and recommendation included.
    auto* slider = page.findChild<TimeSlider*>();
    // The three bands are floored one by one: at scale 0.75 they are 24 + 15 + 18 = 57, at scale
    // 1.5 they are 48 + 30 + 37 = 115.
    QCOMPARE(slider->height(), qFloor(32 * scale) + qFloor(20 * scale) + qFloor(25 * scale));
}

void tst_StageSettingWidget::carouselSwitch()
{
    StageSettingWidget page(1.0, true, nullptr);
    page.setFixedSize(pageSize(1.0));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    QToolButton* const carousel = switchesOf(page)[1];

    QTest::mouseClick(carousel, Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    // The signal's argument tells what changed: 1 for switched on, 0 for switched off, and 2, in
    // the tests below, for a changed option or interval. takeFirst() also empties the spy, so the
    // next count starts from zero.
    QCOMPARE(changes.takeFirst().first().toInt(), 1);
    QVERIFY(page.isCarouselOn());
    QVERIFY(panelOf(page)->isVisible());

    QTest::mouseClick(carousel, Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.takeFirst().first().toInt(), 0);
    QVERIFY(!page.isCarouselOn());
    QVERIFY(!panelOf(page)->isVisible());
}

// Setters carry state coming from the engine. If they emitted the user signals, that state would
// be sent straight back as though the user had chosen it.
void tst_StageSettingWidget::settersAreSilent()
{
    StageSettingWidget page(1.0, true, nullptr);
    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    QSignalSpy handup(&page, &StageSettingWidget::handupStage);
    QSignalSpy restrict(&page, &StageSettingWidget::restrictAssistantPermissionChanged);

    page.setCarouselOn(true);
    QVERIFY(page.isCarouselOn());
    QVERIFY(panelOf(page)->isVisibleTo(&page));
    page.setCarouselOn(false);
    QVERIFY(!panelOf(page)->isVisibleTo(&page));
    // A new interval from the engine starts no settle timer: nothing comes
    // back 50 ms later.
    page.setCarouselState(true, true, false, 45);
    QCOMPARE(page.carouselInterval(), 45);
    // This check covers the delayed report. The processEvents() below handles what is already
    // pending but does not wait out the 50 ms.
    QVERIFY(!settleTimerOf(page)->isActive());
    page.setHandupStage(true);
    page.setRestrictAssistantPermission(true);
    QVERIFY(switchesOf(page)[0]->isChecked());
    QVERIFY(switchesOf(page)[2]->isChecked());

    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(handup.count(), 0);
    QCOMPARE(restrict.count(), 0);
    QVERIFY(!page.isIntervalChangedByUser());
}

void tst_StageSettingWidget::radioClicks_data()
{
    QTest::addColumn<QByteArray>("textId");
    QTest::newRow("online students") << QByteArray("ID_lotteryWidget_OnlineStudents");
    QTest::newRow("camera on") << QByteArray("ID_StudentOpenCamera");
    QTest::newRow("in sequence") << QByteArray("ID_rosterteacher_sequence");
    QTest::newRow("at random") << QByteArray("ID_rosterteacher_random");
}

void tst_StageSettingWidget::radioClicks()
{
    QFETCH(QByteArray, textId);

    StageSettingWidget page(1.0, true, nullptr);
    page.setFixedSize(pageSize(1.0));
    // Online students and random order start out checked, so for those two rows even the first
    // click lands on a checked button.
    page.setCarouselState(true, false, false, 20);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    QRadioButton* const radio = radioWith(page, textId.constData());

    // Also when it is already the checked one.
    for (int click = 1; click <= 2; ++click) {
        // Clicks near the left edge, on the indicator. A radio button ignores clicks beyond its
        // indicator and text, and the default centre point could fall there if the layout
        // stretches it.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
        // One report per click, including a click that changes nothing. A toggled() signal would
        // miss the repeated click, and the partner that gets unchecked must not add a report of
        // its own.
        QCOMPARE(changes.count(), click);
        QCOMPARE(changes.last().first().toInt(), 2);
    }
}

void tst_StageSettingWidget::intervalSettles()
{
    StageSettingWidget page(1.0, true, nullptr);
    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    auto* slider = page.findChild<TimeSlider*>();
    QTimer* const timer = settleTimerOf(page);

    // A drag: three values in a row, one report once the handle rests.
    slider->setValue(20);
    slider->setValue(35);
    slider->setValue(40);
    QVERIFY(timer->isActive());
    QVERIFY(page.isIntervalChangedByUser());
    QCOMPARE(changes.count(), 0);
    // Waits in the event loop until the count is reached, since the report comes from the timer
    // and not from setValue().
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 2);
    QVERIFY(!timer->isActive());
    QCOMPARE(page.carouselInterval(), 40);
}

void tst_StageSettingWidget::engineStateDuringADrag()
{
    StageSettingWidget page(1.0, true, nullptr);
    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    auto* slider = page.findChild<TimeSlider*>();

    slider->setValue(60);
    page.setCarouselState(true, false, true, 30);
    // The engine's other settings show; the interval the user is choosing
    // has not gone out yet and stands, and settles once.
    QVERIFY(page.isCarouselOn());
    QVERIFY(page.isSequence());
    QCOMPARE(page.carouselInterval(), 60);
    QVERIFY(settleTimerOf(page)->isActive());
    QVERIFY(page.isIntervalChangedByUser());
    QTRY_COMPARE(changes.count(), 1);
    QVERIFY(!settleTimerOf(page)->isActive());
    QCOMPARE(page.carouselInterval(), 60);

    // Once it has gone, the engine's interval shows again.
    page.setCarouselState(true, false, true, 30);
    QCOMPARE(page.carouselInterval(), 30);
    QVERIFY(!page.isIntervalChangedByUser());
}

void tst_StageSettingWidget::carouselState_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("cameraOnly");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("interval");

    QTest::newRow("on, camera only, in sequence") << true << true << true << 30 << 30;
    QTest::newRow("on, everyone online, random") << true << false << false << 90 << 90;
    QTest::newRow("off keeps its options") << false << true << false << 10 << 10;
    // Seconds are held within 10 to 90: 5 and 0 become 10, and 200 becomes 90.
    QTest::newRow("seconds below the scale: 10") << true << false << true << 5 << 10;
    QTest::newRow("seconds above the scale: 90") << true << false << true << 200 << 90;
    QTest::newRow("no seconds at all: 10") << false << false << true << 0 << 10;
}

void tst_StageSettingWidget::carouselState()
{
    QFETCH(bool, on);
    QFETCH(bool, cameraOnly);
    QFETCH(bool, sequence);
    QFETCH(int, seconds);
    QFETCH(int, interval);

    StageSettingWidget page(1.0, true, nullptr);
    // Puts the opposite of each flag and a different interval in place first, so a value the
    // second call failed to set would show up instead of matching by luck.
    page.setCarouselState(!on, !cameraOnly, !sequence, 50);
    page.setCarouselState(on, cameraOnly, sequence, seconds);
    QCOMPARE(page.isCarouselOn(), on);
    // The panel follows the switch, while the options below are kept and checked even when the
    // carousel is off.
    QCOMPARE(panelOf(page)->isVisibleTo(&page), on);
    QCOMPARE(page.isCameraOnly(), cameraOnly);
    QCOMPARE(radioWith(page, "ID_StudentOpenCamera")->isChecked(), cameraOnly);
    QCOMPARE(radioWith(page, "ID_lotteryWidget_OnlineStudents")->isChecked(), !cameraOnly);
    QCOMPARE(page.isSequence(), sequence);
    QCOMPARE(radioWith(page, "ID_rosterteacher_random")->isChecked(), !sequence);
    QCOMPARE(page.carouselInterval(), interval);
}

void tst_StageSettingWidget::carouselDisabled()
{
    StageSettingWidget page(1.0, true, nullptr);
    page.setFixedSize(pageSize(1.0));
    page.setCarouselState(true, false, true, 30);
    page.setCarouselEnabled(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QToolButton* const carousel = switchesOf(page)[1];
    QVERIFY(!carousel->isEnabled());
    // Greyed: it looks unlike the hands-up switch in the same state.
    page.setHandupStage(true);
    // Both switches are checked and of equal size, so a difference between the pictures comes from
    // the disabled look. Enabling the carousel again must make them identical.
    QCOMPARE(switchesOf(page)[0]->grab().toImage() == carousel->grab().toImage(), false);
    page.setCarouselEnabled(true);
    QCOMPARE(switchesOf(page)[0]->grab().toImage(), carousel->grab().toImage());
    page.setCarouselEnabled(false);
    QVERIFY(switchesOf(page)[0]->isEnabled());
    QVERIFY(switchesOf(page)[2]->isEnabled());
    QVERIFY(panelOf(page)->isVisible());
    // Disabling reaches the switch and no further: the panel, its radio buttons and the slider
    // stay usable, so options can still be changed.
    QVERIFY(panelOf(page)->isEnabled());
    for (QRadioButton* radio : page.findChildren<QRadioButton*>())
        QVERIFY(radio->isEnabled());
    QVERIFY(page.findChild<TimeSlider*>()->isEnabled());

    QSignalSpy changes(&page, &StageSettingWidget::CarouselStateChange);
    QTest::mouseClick(carousel, Qt::LeftButton);
    QCOMPARE(changes.count(), 0);
    // The click on the disabled switch neither reports nor turns it over; the carousel stays on as
    // it was set.
    QVERIFY(page.isCarouselOn());
    page.setCarouselEnabled(true);
    QVERIFY(carousel->isEnabled());
}

void tst_StageSettingWidget::otherSwitchesAndButtons()
{
    StageSettingWidget page(1.0, true, nullptr);
    page.setFixedSize(pageSize(1.0));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy handup(&page, &StageSettingWidget::handupStage);
    QSignalSpy restrict(&page, &StageSettingWidget::restrictAssistantPermissionChanged);
    QSignalSpy back(&page, &StageSettingWidget::backToRoster);
    QSignalSpy close(&page, &StageSettingWidget::closeRoster);

    QTest::mouseClick(switchesOf(page)[0], Qt::LeftButton);
    QCOMPARE(handup.count(), 1);
    QCOMPARE(handup.first().first().toBool(), true);

    // Has to be registered before the click that logs it. It also acts as a check, because the
    // test fails if the exact message never comes.
    QTest::ignoreMessage(QtInfoMsg, "Assistant permission order box clicked: true");
    QTest::mouseClick(switchesOf(page)[2], Qt::LeftButton);
    QTest::ignoreMessage(QtInfoMsg, "Assistant permission order box clicked: false");
    QTest::mouseClick(switchesOf(page)[2], Qt::LeftButton);
    QCOMPARE(restrict.count(), 2);
    QCOMPARE(restrict.at(0).first().toBool(), true);
    QCOMPARE(restrict.at(1).first().toBool(), false);

    // The title bar's buttons, left to right: back, close.
    QList<QPushButton*> buttons = page.dragAreas().first()->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QVERIFY(buttons[0]->styleSheet().contains(QLatin1String(":/Images/rosterNew/back.svg")));
    QVERIFY(buttons[1]->styleSheet().contains(QLatin1String(":/Images/rosterNew/close.svg")));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(close.count(), 0);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(close.count(), 1);
}

void tst_StageSettingWidget::assistantSection()
{
    StageSettingWidget page(1.0, true, nullptr);
    QLabel* const tip = labelWith(page, "ID_rosterteacher_AssistantPermissionTip");
    QVERIFY(tip->isVisibleTo(&page));
    page.setAssistantPermissionVisible(false);
    QVERIFY(!tip->isVisibleTo(&page));
    // Hiding the section covers both its tip and its switch. findChildren also returns hidden
    // widgets, so the switch can still be looked up at index 2.
    QVERIFY(!switchesOf(page)[2]->isVisibleTo(&page));
    QVERIFY(switchesOf(page)[1]->isVisibleTo(&page));
    page.setAssistantPermissionVisible(true);
    QVERIFY(tip->isVisibleTo(&page));
}

// Supplies a main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_StageSettingWidget)
#include "tst_stagesettingwidget.moc"
