/*
 * Checks a horizontal slider from 10 to 90: its height, the value for an x position, how mouse and
 * touch set that value, and what it paints. Most mouse tests send events straight to a slider that
 * is never shown, giving it a size by hand first because the value depends on the width. The key
 * and touch tests use an exposed window. The painting test renders into an image and looks for
 * colours where the parts should be.
 */
#include "timeslider.h"

#include "englishtexts.h"
#include "paintprobe.h"
#include "sendmouse.h"

#include <QtTest>

class tst_TimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void properties_data();
    void properties();
    void positions_data();
    void positions();
    void pressDragRelease();
    void touch();
    void painting();

private:
    QTranslator m_translator;
};

void tst_TimeSlider::initTestCase()
{
    installEnglishTexts(m_translator);
    // A missing resource loads as a null image without any error, so it is caught here, before the
    // painting test looks at pixels.
    QVERIFY(!QImage(QStringLiteral(":/Images/rosterNew/more/slider_handle.png")).isNull());
}

void tst_TimeSlider::properties_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::newRow("scale 1") << 1.0 << 77;
    // The sum of three parts, 32, 20 and 25 at scale 1, each truncated: 25 * 0.75 = 18.75 counts
    // as 18.
    QTest::newRow("scale 0.75") << 0.75 << 24 + 15 + 18;
    QTest::newRow("scale 1.5") << 1.5 << 48 + 30 + 37;
}

void tst_TimeSlider::properties()
{
    QFETCH(double, scale);
    QFETCH(int, height);

    QWidget parent;
    TimeSlider slider(scale, &parent);
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QCOMPARE(slider.minimum(), 10);
    QCOMPARE(slider.maximum(), 90);
    QCOMPARE(slider.value(), 10);
    QCOMPARE(slider.pageStep(), 5);
    QCOMPARE(slider.singleStep(), 1);
    QVERIFY(slider.hasTracking());
    QVERIFY(slider.testAttribute(Qt::WA_AcceptTouchEvents));
    // Not isVisible(), which is false for any child while its parent is not shown yet.
    QVERIFY(!slider.isHidden());
    parent.resize(600, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    slider.adjustSize();
    QCOMPARE(slider.height(), height);

    // Keys keep the slider's own steps.
    slider.setFocus();
    // From the minimum of 10, one single step gives 11, and a page step of 5 then gives 16.
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 11);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QCOMPARE(slider.value(), 16);
}

void tst_TimeSlider::positions_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");

    QTest::newRow("the groove's left end") << 1.0 << 560 << 0 << 10;
    QTest::newRow("the groove's right end") << 1.0 << 560 << 559 << 90;
    // Half of the width is half of the 80 values above the minimum: 10 + 40 = 50.
    QTest::newRow("the middle") << 1.0 << 560 << 280 << 50;
    QTest::newRow("the left end, scale 0.75") << 0.75 << 420 << 0 << 10;
    QTest::newRow("the right end, scale 1.5") << 1.5 << 840 << 839 << 90;
    // Positions outside the slider are held at the nearer end, as when a drag leaves the widget.
    QTest::newRow("left of the slider") << 1.0 << 560 << -40 << 10;
    QTest::newRow("right of the slider") << 1.0 << 560 << 700 << 90;
    // Without a width there is nothing to measure the position against; the result must still be a
    // valid value.
    QTest::newRow("a collapsed groove: the minimum") << 1.0 << 0 << 10 << 10;
}

void tst_TimeSlider::positions()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, value);

    TimeSlider slider(scale, nullptr);
    slider.resize(width, slider.sizeHint().height());
    QCOMPARE(slider.valueFromPosition(QPoint(x, slider.height() / 2)), value);

    // A press jumps there at once, whatever was shown before.
    slider.setValue(value == 10 ? 70 : 10);
    sendMouse(&slider, QEvent::MouseButtonPress, QPoint(x, slider.height() / 2), Qt::LeftButton);
    QCOMPARE(slider.value(), value);
}

void tst_TimeSlider::pressDragRelease()
{
    TimeSlider slider(1.0, nullptr);
    slider.resize(560, slider.sizeHint().height());
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    const int y = slider.height() / 2;

    sendMouse(&slider, QEvent::MouseButtonPress, QPoint(280, y), Qt::LeftButton);
    QCOMPARE(slider.value(), 50);
    sendMouse(&slider, QEvent::MouseMove, QPoint(559, y), Qt::LeftButton);
    QCOMPARE(slider.value(), 90); // tracking: the value follows the handle
    // The release counts as a position too: let go at the left end, the slider goes from 90 to 10.
    sendMouse(&slider, QEvent::MouseButtonRelease, QPoint(0, y), Qt::NoButton);
    QCOMPARE(slider.value(), 10);
    // One signal for each of 50, 90 and 10.
    QCOMPARE(changed.count(), 3);

    // Released, a move with a button that pressed elsewhere changes nothing.
    sendMouse(&slider, QEvent::MouseMove, QPoint(559, y), Qt::LeftButton);
    QCOMPARE(slider.value(), 10);
}

void tst_TimeSlider::touch()
{
    QTouchDevice* const device = QTest::createTouchDevice();
    QWidget window;
    window.resize(600, 120);
    TimeSlider* const slider = new TimeSlider(1.0, &window);
    slider->setGeometry(20, 20, 560, slider->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy changed(slider, &QSlider::valueChanged);
    const QPoint farRight = slider->mapTo(&window, QPoint(559, slider->height() / 2));
    QTest::touchEvent(&window, device).press(0, farRight, &window);
    // A touch can also arrive as a mouse press made from it, so the number of signals is left
    // open; the first one must already carry 90.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(changed.first().first().toInt(), 90);
    QTest::touchEvent(&window, device).release(0, farRight, &window);
    QCOMPARE(slider->value(), 90);

    // The begin alone sets the value, before any mouse press made from it.
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(0, slider->height() / 2));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {point});
    // Sent directly to the slider, past the window's touch handling that makes mouse events, so
    // only its own handling of TouchBegin can bring the value to 10.
    QCoreApplication::sendEvent(slider, &begin);
    QCOMPARE(slider->value(), 10);
}

void tst_TimeSlider::painting()
{
    TimeSlider slider(1.0, nullptr);
    slider.resize(560, slider.sizeHint().height());
    // In the middle the handle covers x 264 to 295 and leaves the end labels and the mark of 30
    // free.
    slider.setValue(50);
    QImage image(slider.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    slider.render(&image);

    // The track, the handle with the value in black, the recommendation
    // under the value 30 (the fifth of 17 marks).
    const int step = (560 - 32) / 16;
    const QRect track(0, 20, 558, 32);
    QVERIFY(pixelsNear(image, track, QColor(QStringLiteral("#333333")), 2) > 0);
    const QRect handle(280 - 16, 20, 32, 32);
    QVERIFY(pixelsNear(image, handle, Qt::white, 2) > 0);
    QVERIFY(pixelsNear(image, handle, Qt::black, 40) > 0);
    // The strip under the track: 20 + 32 = 52, with the remaining 25 of the height of 77. Black is
    // the fill, so anything else counts as ink.
    const QRect recommendation = inkBounds(image, QRect(0, 52, 560, 25), qRgb(0, 0, 0));
    QVERIFY(!recommendation.isEmpty());
    // The 17 marks have 16 gaps of 33 pixels, and the first mark stands 16 from the left. 30 is
    // four gaps on: 16 + 4 * 33 = 148, with 2 pixels allowed for centring the text.
    QVERIFY(qAbs(recommendation.center().x() - (16 + 4 * step)) <= 2);
    // Labels at 10 and 90 stand at the ends of the scale.
    QVERIFY(pixelsNear(image, QRect(0, 20, 32, 32), QColor(QStringLiteral("#868686")), 30) > 0);
    QVERIFY(pixelsNear(image, QRect(528, 20, 30, 32), QColor(QStringLiteral("#868686")), 30) > 0);
}

QTEST_MAIN(tst_TimeSlider)
#include "tst_timeslider.moc"
