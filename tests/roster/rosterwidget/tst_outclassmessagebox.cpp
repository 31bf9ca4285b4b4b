#include "outclassmessagebox.h"
#include "outtimeslider.h"

#include "englishtexts.h"
#include "paintprobe.h"
#include "sliderrects.h"
#include "svgpixmapcache.h"
#include "sendmouse.h"
#include "svgresource.h"
#include "whenmodal.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// Builds the whole expected markup, so the comparison is exact down to the spaces. An empty amount
// leaves its span in place but empty, and the meaning keeps its leading space.
QString messageHtml(const QString& size, const QString& amount, const QString& meaning)
{
    return QStringLiteral("<html><head/><body><p><span style='font-size:") + size
        + QStringLiteral("px; color:#2EE066;'>") + amount
        + QStringLiteral("</span><span style='font-size:") + size
        + QStringLiteral("px; color:#E6E6E6;'> ") + meaning
        + QStringLiteral("</span></p></body></html>");
}

// Takes a const dialog but returns a slider that can be changed, since findChild does not pass
// constness on to children. That is how tests move the slider of a box declared const.
OutTimeSlider* sliderOf(const QDialog& box)
{
    return box.findChild<OutTimeSlider*>();
}

// Picks the label by the start of its text, which tells the rich-text message from any other
// label. Without a match the result is a null string, so a comparison fails instead of crashing.
QString messageOf(const QDialog& box)
{
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("<html>")))
            return label->text();
    }
    return {};
}

// Finds a button by its translated text, so callers pass the result of qtTrId, not the id. Returns
// null if no button carries the text; sizes checks for that before it uses the button.
QPushButton* buttonOf(const QDialog& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QRect grooveOf(const QSlider* slider)
{
    return sliderRect(slider, QStyle::SC_SliderGroove);
}

} // namespace

class tst_OutClassMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opening_data();
    void opening();
    void sliderPositions_data();
    void sliderPositions();
    void sizes_data();
    void sizes();
    void images();
    void painting_data();
    void painting();
    void pointer_data();
    void pointer();
    void moveWithoutButton();
    void touch();
    void touchEndsThePress_data();
    void touchEndsThePress();
    void ending_data();
    void ending();

private:
    // Lives as long as the test object, because the application keeps only a pointer to an
    // installed translator.
    QTranslator m_translator;
    // Parent of dialogs that are locals of the tests: each is destroyed at the end of its function
    // and leaves this widget's list of children, so nothing is deleted twice.
    QWidget m_parent;
};

// Qt Test runs this once before the _data slots, so the qtTrId calls in their rows already return
// English texts and not the ids.
void tst_OutClassMessageBox::initTestCase()
{
    installEnglishTexts(m_translator);
}

void tst_OutClassMessageBox::opening_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("outTime");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("meaning");

    const QString never = qtTrId("ID_OutMessageBox_NotAllowedReEnter");
    QTest::newRow("the bound: five minutes")
        << 6000 << 5 << 5 << QStringLiteral("5 minutes")
        << qtTrId("ID_OutMessageBox_AfterReEnter");
    // The dialog opens at 5, or at the maximum if that is smaller. A value equal to the maximum
    // means never (-1), so with a maximum of 5 the opening value already reads as never, not as
    // five minutes.
    QTest::newRow("five left: 5 is the end") << 5 << 5 << -1 << QString() << never;
    QTest::newRow("three left: held at the maximum") << 3 << 3 << -1 << QString() << never;
    // Here 0 is both minimum and maximum, and at once wins over never: outTime is 0, not -1.
    QTest::newRow("none left: at once")
        << 0 << 0 << 0 << QString() << qtTrId("ID_OutMessageBox_CanReEnterClassroomImmediately");
}

void tst_OutClassMessageBox::opening()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, outTime);
    QFETCH(QString, amount);
    QFETCH(QString, meaning);

    const OutClassMessageBox box(1.0, maximum, &m_parent);
    QCOMPARE(box.parentWidget(), &m_parent);
    QCOMPARE(sliderOf(box)->minimum(), 0);
    QCOMPARE(sliderOf(box)->maximum(), maximum);
    QCOMPARE(sliderOf(box)->value(), value);
    QCOMPARE(box.outTime(), outTime);
    QCOMPARE(messageOf(box), messageHtml(QStringLiteral("18"), amount, meaning));
}

void tst_OutClassMessageBox::sliderPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("outTime");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("meaning");

    const QString after = qtTrId("ID_OutMessageBox_AfterReEnter");
    QTest::newRow("the start: at once")
        << 0 << 0 << QString() << qtTrId("ID_OutMessageBox_CanReEnterClassroomImmediately");
    QTest::newRow("the end: never")
        << 6000 << -1 << QString() << qtTrId("ID_OutMessageBox_NotAllowedReEnter");
    QTest::newRow("one minute, singular") << 1 << 1 << QStringLiteral("1 minute") << after;
    // Only the maximum itself means never; 5999 of 6000 is still an ordinary count.
    QTest::newRow("a minute short of the end")
        << 5999 << 5999 << QStringLiteral("5999 minutes") << after;
}

void tst_OutClassMessageBox::sliderPositions()
{
    QFETCH(int, position);
    QFETCH(int, outTime);
    QFETCH(QString, amount);
    QFETCH(QString, meaning);

    const OutClassMessageBox box(1.5, 6000, &m_parent);
    sliderOf(box)->setValue(position);
    QCOMPARE(box.outTime(), outTime);
    // The box was built showing 5 minutes, so this text can only come from the change of the
    // slider's value. The font is 18 x 1.5 = 27.
    QCOMPARE(messageOf(box), messageHtml(QStringLiteral("27"), amount, meaning));
}

void tst_OutClassMessageBox::sizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<int>("sliderHeight");

    // Every measure is the one at scale 1 times the scale, cut to a whole number: 310 x 1280 /
    // 1920 = 206.67 gives 206. Even 104 x 1366 / 1920 = 73.99 ends at 73, so rounding instead of
    // cutting would break these rows.
    QTest::newRow("scale 1") << 1.0 << QSize(480, 310) << QSize(104, 52) << 26
                             << QStringLiteral("18") << 32;
    QTest::newRow("a 1280-pixel screen") << 1280.0 / 1920 << QSize(320, 206) << QSize(69, 34)
                                         << 17 << QStringLiteral("12") << 21;
    // Qt drops a fractional pixel size; the fonts stay whole like the others.
    QTest::newRow("a 1366-pixel screen: whole pixels")
        << 1366.0 / 1920 << QSize(341, 220) << QSize(73, 36) << 18 << QStringLiteral("12") << 22;
    QTest::newRow("scale 0.75") << 0.75 << QSize(360, 232) << QSize(78, 39) << 19
                                << QStringLiteral("13") << 24;
    QTest::newRow("scale 1.5") << 1.5 << QSize(720, 465) << QSize(156, 78) << 39
                               << QStringLiteral("27") << 48;
}

void tst_OutClassMessageBox::sizes()
{
    QFETCH(double, scale);
    QFETCH(QSize, dialog);
    QFETCH(QSize, button);
    QFETCH(int, radius);
    QFETCH(QString, fontSize);
    QFETCH(int, sliderHeight);

    OutClassMessageBox box(scale, 6000, &m_parent);
    QCOMPARE(box.minimumSize(), dialog);
    QCOMPARE(box.maximumSize(), dialog);
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(messageOf(box).contains(QStringLiteral("font-size:") + fontSize + QLatin1String("px;")));

    // Both declarations are matched as one string, so their order and spacing in the button's
    // style sheet count too.
    const QString radiusAndFont = QStringLiteral("border-radius:%1px;font-size:%2px;")
                                      .arg(radius)
                                      .arg(fontSize);
    for (const QString& text : {qtTrId("ID_Cancle"), qtTrId("ID_Confirm")}) {
        QPushButton* const b = buttonOf(box, text);
        QVERIFY2(b, qPrintable(text));
        QCOMPARE(b->minimumSize(), button);
        QCOMPARE(b->maximumSize(), button);
        QVERIFY2(b->styleSheet().contains(radiusAndFont), qPrintable(b->styleSheet()));
    }

    // Layout positions are settled once the dialog is shown, so the checks of geometry come after
    // the wait.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), dialog);
    OutTimeSlider* const slider = sliderOf(box);
    QCOMPARE(slider->height(), sliderHeight);
    QCOMPARE(sliderRect(slider, QStyle::SC_SliderHandle).width(), sliderHeight);

    // Nothing is cut or crowded: every message fits its line, the buttons sit
    // inside the dialog, under the slider.
    QLabel* message = nullptr;
    // Unlike messageOf, this keeps the label itself, because the loop below measures the same
    // widget again after each change of its text.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("<html>")))
            message = label;
    }
    // One value for each kind of message: at once, a number of minutes, and never.
    for (int value : {0, 5, 6000}) {
        slider->setValue(value);
        QVERIFY2(message->sizeHint().width() <= message->width(), qPrintable(message->text()));
        QVERIFY(message->sizeHint().height() <= message->height());
    }
    QVERIFY(box.rect().contains(buttonOf(box, qtTrId("ID_Confirm"))->geometry()));
    // bottom() is the last pixel row that belongs to the slider, so the strict comparison means
    // the two share none.
    QVERIFY(slider->geometry().bottom() < buttonOf(box, qtTrId("ID_Confirm"))->geometry().top());
}

void tst_OutClassMessageBox::images()
{
    // The image is checked by itself and then by its path in the slider's style sheet, so moving
    // it means changing both places.
    QCOMPARE(svgFault(QStringLiteral(":/Images/rosterNew/more/slider_handle.svg")), QString());
    const OutClassMessageBox box(1.0, 10, &m_parent);
    QVERIFY(sliderOf(box)->styleSheet().contains(
        QLatin1String("url(:/Images/rosterNew/more/slider_handle.svg)")));
}

void tst_OutClassMessageBox::painting_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("value");

    QTest::newRow("at the minimum") << 1.0 << 0;
    QTest::newRow("in the middle") << 1.0 << 3000;
    QTest::newRow("at the maximum") << 1.0 << 6000;
    QTest::newRow("near the minimum, at 0.75") << 0.75 << 100;
    QTest::newRow("at a third, at 1.5") << 1.5 << 2000;
}

// The track across the whole slider, and the handle image where the style
// puts the handle.
void tst_OutClassMessageBox::painting()
{
    QFETCH(double, scale);
    QFETCH(int, value);

    OutTimeSlider slider(scale, nullptr);
    slider.setRange(0, 6000);
    slider.resize(int(400 * scale), slider.sizeHint().height());
    slider.setValue(value);
    const QImage painted = renderedSlider(slider);

    const QRect handle = sliderRect(&slider, QStyle::SC_SliderHandle);
    const double h = 32 * scale;
    QImage expected(slider.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0x33000000));
        painter.drawRoundedRect(QRect(0, int(handle.center().y() - h / 2), slider.width(), int(h)),
                                h / 2, h / 2);
        SvgPixmapCache::instance().paint(
            &painter, QRect(int(qMax(0.0, handle.center().x() - h / 2)), 0, int(h), int(h)),
            QStringLiteral(":/Images/rosterNew/more/slider_handle.svg"));
    }
    QCOMPARE(differenceBounds(painted, expected, painted.rect()), QRect());
}

void tst_OutClassMessageBox::pointer_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("pressAt"); // a share of the groove's width
    QTest::addColumn<double>("dragTo");  // -1: no drag
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("dragged");

    QTest::newRow("far left: the minimum") << 6000 << 384 << 0.0 << -1.0 << 0 << 0;
    QTest::newRow("far right: the maximum, beyond the handle's centre")
        << 6000 << 384 << 1.0 << -1.0 << 6000 << 6000;
    QTest::newRow("the middle") << 10 << 384 << 0.5 << -1.0 << 5 << 5;
    QTest::newRow("a drag follows the pointer") << 10 << 384 << 0.5 << 1.0 << 5 << 10;
    QTest::newRow("a collapsed groove: the minimum") << 10 << 0 << 0.5 << -1.0 << 0 << 0;
}

void tst_OutClassMessageBox::pointer()
{
    QFETCH(int, maximum);
    QFETCH(int, width);
    QFETCH(double, pressAt);
    QFETCH(double, dragTo);
    QFETCH(int, pressed);
    QFETCH(int, dragged);

    OutTimeSlider slider(1.0, nullptr);
    slider.setRange(0, maximum);
    // Starts from a value that no row expects, 3001 of 6000 or 6 of 10, so the result can only
    // come from the press.
    slider.setValue(maximum / 2 + 1);
    slider.resize(width, 32);
    const QRect groove = grooveOf(&slider);
    // Turns a share into a pixel on the groove's middle line: in a groove 384 wide, 0.5 gives
    // offset 191 and 1.0 gives 383, its last pixel. qMax keeps the offset from going negative when
    // the groove has no width.
    auto at = [&](double share) {
        return QPoint(groove.x() + int(share * qMax(0, groove.width() - 1)), groove.center().y());
    };

    sendMouse(&slider, QEvent::MouseButtonPress, at(pressAt), Qt::LeftButton);
    QCOMPARE(slider.value(), pressed);
    // Rows without a drag send no release; their dragged equals pressed, so the last line checks
    // that the value has stayed.
    if (dragTo >= 0) {
        sendMouse(&slider, QEvent::MouseMove, at(dragTo), Qt::LeftButton);
        // Compared before the release, so a slider that updated its value only at the end of the
        // drag would fail.
        QCOMPARE(slider.sliderPosition(), dragged);
        QCOMPARE(slider.value(), dragged); // tracking
        sendMouse(&slider, QEvent::MouseButtonRelease, at(dragTo), Qt::NoButton);
    }
    QCOMPARE(slider.value(), dragged);
}

// A drag needs both an earlier press and a button still held during the move; the steps take away
// one at a time. 383 is the last pixel of the slider, so a move accepted there gives 10.
void tst_OutClassMessageBox::moveWithoutButton()
{
    OutTimeSlider slider(1.0, nullptr);
    slider.setRange(0, 10);
    slider.resize(384, 32);
    const QPoint left(0, 16);
    const QPoint right(383, 16);
    // Qt itself drops bare moves unless the mouse is tracked; they are handed
    // straight to the slider, as a tracked one would get them.
    auto bareMove = [&slider](const QPoint& pos) {
        QMouseEvent move(QEvent::MouseMove, pos, slider.mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // event() is protected in QWidget but public in QObject, and it is virtual, so the call
        // still arrives in the slider's own handler.
        static_cast<QObject&>(slider).event(&move);
    };

    sendMouse(&slider, QEvent::MouseMove, right, Qt::LeftButton);
    QCOMPARE(slider.value(), 0);

    // A press whose release went elsewhere leaves no bare pointer in control.
    sendMouse(&slider, QEvent::MouseButtonPress, left, Qt::LeftButton);
    bareMove(right);
    QCOMPARE(slider.value(), 0);
    // The bare move has not ended the press, so a move with the button held goes on with the drag.
    sendMouse(&slider, QEvent::MouseMove, right, Qt::LeftButton);
    QCOMPARE(slider.value(), 10);
    sendMouse(&slider, QEvent::MouseButtonRelease, right, Qt::NoButton);
    // After the release a move with the button is ignored: the value stays 10 although the pointer
    // is at the minimum.
    sendMouse(&slider, QEvent::MouseMove, left, Qt::LeftButton);
    QCOMPARE(slider.value(), 10);
}

// Sends the touch to the dialog's window and leaves it to Qt to bring it to the slider, unlike
// touchEndsThePress, which hands its events over directly.
void tst_OutClassMessageBox::touch()
{
    QTouchDevice* const device = QTest::createTouchDevice();
    OutClassMessageBox box(1.0, 10, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    OutTimeSlider* const slider = sliderOf(box);
    QVERIFY(slider->testAttribute(Qt::WA_AcceptTouchEvents));
    QCOMPARE(slider->value(), 5);

    const QPoint farRight(slider->width() - 1, slider->height() / 2);
    QSignalSpy changed(slider, &QSlider::valueChanged);
    // A touch sequence is sent when the temporary is destroyed at the end of the statement, so
    // press and release need one each. Positions are relative to the box, hence mapTo.
    QTest::touchEvent(&box, device).press(0, slider->mapTo(&box, farRight), &box);
    QVERIFY(changed.count() >= 1);
    // The first change must already be 10: the value jumps from 5 to the finger without steps in
    // between.
    QCOMPARE(changed.first().first().toInt(), 10);
    QCOMPARE(box.outTime(), -1);
    QTest::touchEvent(&box, device).release(0, slider->mapTo(&box, farRight), &box);
    QCOMPARE(slider->value(), 10);
}

void tst_OutClassMessageBox::touchEndsThePress_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("the finger lifted") << int(QEvent::TouchEnd);
    QTest::newRow("the touch cancelled") << int(QEvent::TouchCancel);
}

void tst_OutClassMessageBox::touchEndsThePress()
{
    QFETCH(int, end);

    QTouchDevice* const device = QTest::createTouchDevice();
    OutTimeSlider slider(1.0, nullptr);
    slider.setRange(0, 10);
    slider.setValue(5);
    slider.resize(384, 32);

    // Given straight to the slider, the begin has no mouse press made from it.
    QTouchEvent::TouchPoint point(0);
    point.setPos(QPointF(0, 16));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {point});
    QCoreApplication::sendEvent(&slider, &begin);
    // From 5 to 0 at the left edge: the slider has acted on the touch itself, as no mouse event
    // was sent.
    QCOMPARE(slider.value(), 0);

    point.setState(Qt::TouchPointReleased);
    QTouchEvent finish(QEvent::Type(end), device, Qt::NoModifier, Qt::TouchPointReleased,
                       {point});
    // Qt hands a touch's end only to a widget that took its begin, which a
    // slider leaves to the mouse; the end is given straight to the handler.
    static_cast<QObject&>(slider).event(&finish);
    // A move the touch left behind, even with a button, moves nothing.
    sendMouse(&slider, QEvent::MouseMove, QPoint(383, 16), Qt::LeftButton);
    // A press left open would have let this move set 10.
    QCOMPARE(slider.value(), 0);
}

void tst_OutClassMessageBox::ending_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    QTest::newRow("confirm") << QStringLiteral("confirm") << int(QDialog::Accepted);
    QTest::newRow("cancel") << QStringLiteral("cancel") << int(QDialog::Rejected);
    QTest::newRow("closing the dialog") << QStringLiteral("close") << int(QDialog::Rejected);
    QTest::newRow("Escape") << QStringLiteral("escape") << int(QDialog::Rejected);
}

void tst_OutClassMessageBox::ending()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    OutClassMessageBox box(1.0, 6000, &m_parent);
    // exec blocks in an event loop of its own, so the action has to be arranged beforehand. The
    // reference to box stays valid because exec returns within this function.
    whenModal<OutClassMessageBox>(this, [&box, how](OutClassMessageBox* modal) {
        QCOMPARE(modal, &box);
        sliderOf(box)->setValue(30);
        if (how == QLatin1String("confirm"))
            buttonOf(box, qtTrId("ID_Confirm"))->click();
        else if (how == QLatin1String("cancel"))
            buttonOf(box, qtTrId("ID_Cancle"))->click();
        else if (how == QLatin1String("close"))
            box.close();
        else
            QTest::keyClick(&box, Qt::Key_Escape);
    });
    QCOMPARE(box.exec(), result);
    QVERIFY(!box.isVisible());
    // The chosen 30 survives rejection as well, so a caller has to look at exec's result before it
    // uses outTime.
    QCOMPARE(box.outTime(), 30);
}

QTEST_MAIN(tst_OutClassMessageBox)
#include "tst_outclassmessagebox.moc"
