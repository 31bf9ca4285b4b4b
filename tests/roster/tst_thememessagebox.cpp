/*
 * Drives the theme 0 message box along three routes: built directly with create(), run modally by
 * question(), and answered by a queued reply. A message handler collects the info lines carrying
 * the test's title and text, and their number shows how far a box got: one after creation, two
 * while it is shown, three once it has ended. The handler is swapped in before each test and taken
 * out afterwards.
 */
#include "thememessagebox.h"

#include "clientsim.h"
#include "simwidgets.h"
#include "whenmodal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using Box = ThemeMessageBox<0>;

namespace {

const QString s_title = QStringLiteral("Question");
const QString s_text = QStringLiteral("Start a private chat?");
const QFlags<ZeqMessageBox::StandardButton> s_yesNo = ZeqMessageBox::Yes | ZeqMessageBox::No;

// Info lines that name the box's title and text, as QDebug quotes them.
QStringList s_infoLines;
// Set in init() before a test runs; captureInfo() calls it without a null check.
QtMessageHandler s_previousHandler = nullptr;

// Keeps only info messages that read exactly "Question" "Start a private chat?", quotes included,
// and passes everything else on so that QtTest still sees warnings and failures.
void captureInfo(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtInfoMsg && message == QStringLiteral("\"%1\" \"%2\"").arg(s_title, s_text))
        s_infoLines.append(message);
    else
        s_previousHandler(type, context, message);
}

} // namespace

class tst_ThemeMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createMakesSelfDeletingThemeZeroBox();
    void questionReturnsPressedButton_data();
    void questionReturnsPressedButton();
    void questionTakesScriptedAnswer();
};

void tst_ThemeMessageBox::init()
{
    ClientSim::reset();
    s_infoLines.clear();
    s_previousHandler = qInstallMessageHandler(captureInfo);
}

// Has to pair with init(): a second install without this restore would save captureInfo() as its
// own previous handler, and the first unmatched message would then recurse without end.
void tst_ThemeMessageBox::cleanup()
{
    qInstallMessageHandler(s_previousHandler);
}

void tst_ThemeMessageBox::createMakesSelfDeletingThemeZeroBox()
{
    QWidget parent;
    const QPointer<Box> box = Box::create(&parent, s_title, s_text, s_yesNo, ZeqMessageBox::Yes,
                                          QSharedPointer<CustomMessageBoxPod>());

    QCOMPARE(box->parentWidget(), &parent);
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->theme(), 0);
    QCOMPARE(box->title(), s_title);
    QCOMPARE(box->text(), s_text);
    QCOMPARE(box->buttons(), s_yesNo);
    QCOMPARE(box->defaultButton(), ZeqMessageBox::Yes);
    QCOMPARE(s_infoLines.size(), 1);

    box->show();
    // The theme's own style replaces the base box's styling.
    QVERIFY(box->styleSheet().isEmpty());
    box->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // deferred delete is delivered by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

void tst_ThemeMessageBox::questionReturnsPressedButton_data()
{
    QTest::addColumn<int>("press"); // a button, or NoButton for Escape
    QTest::addColumn<ZeqMessageBox::StandardButton>("expected");
    QTest::newRow("Yes") << int(ZeqMessageBox::Yes) << ZeqMessageBox::Yes;
    QTest::newRow("No") << int(ZeqMessageBox::No) << ZeqMessageBox::No;
    QTest::newRow("Escape answers No") << int(ZeqMessageBox::NoButton) << ZeqMessageBox::No;
}

void tst_ThemeMessageBox::questionReturnsPressedButton()
{
    QFETCH(int, press);
    QFETCH(ZeqMessageBox::StandardButton, expected);
    QWidget parent;
    QPointer<ZeqMessageBox> shown;
    // Stays -1 if the callback never runs, which the comparison with 2 then catches; the null
    // check on shown alone would pass in that case.
    int linesWhileShown = -1;
    // Set up before question(), which blocks until the box is answered. The captured locals
    // outlive the callback because question() returns first.
    whenModal<ZeqMessageBox>(qApp, [&](ZeqMessageBox* box) {
        shown = box;
        linesWhileShown = s_infoLines.size();
        if (press == ZeqMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // The cast relies on both enums giving a button the same number.
        const auto button = QDialogButtonBox::StandardButton(press);
        if (QPushButton* push = box->buttonBox()->button(button))
            push->click();
        else
            box->close();
    });

    const ZeqMessageBox::StandardButton pressed
        = Box::question(&parent, s_title, s_text, s_yesNo, ZeqMessageBox::Yes);

    QCOMPARE(pressed, expected);
    QVERIFY(shown.isNull());
    QVERIFY(parent.findChildren<ZeqMessageBox*>().isEmpty());
    // Created and about to run, then ended.
    QCOMPARE(linesWhileShown, 2);
    QCOMPARE(s_infoLines.size(), 3);
}

void tst_ThemeMessageBox::questionTakesScriptedAnswer()
{
    QWidget parent;
    // No differs from the default button Yes, so the result can't come from the default. It must
    // be queued before the call, as nothing here would press a button.
    SimWidgets::queueMessageBoxAnswer(ZeqMessageBox::No);

    const ZeqMessageBox::StandardButton pressed
        = Box::question(&parent, s_title, s_text, s_yesNo, ZeqMessageBox::Yes);

    QCOMPARE(pressed, ZeqMessageBox::No);
    QVERIFY(parent.findChildren<ZeqMessageBox*>().isEmpty());
    const QVector<SimWidgets::MessageBoxRecord> boxes = SimWidgets::messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].parent.data(), &parent);
    QCOMPARE(boxes[0].theme, 0);
    QCOMPARE(boxes[0].title, s_title);
    QCOMPARE(boxes[0].text, s_text);
    QCOMPARE(boxes[0].buttons, ZeqMessageBox::StandardButtons(s_yesNo));
    QCOMPARE(boxes[0].defaultButton, ZeqMessageBox::Yes);
    QVERIFY(boxes[0].scripted);
    // A scripted answer logs the same three lines as a box that is really shown.
    QCOMPARE(s_infoLines.size(), 3);
}

QTEST_MAIN(tst_ThemeMessageBox)
#include "tst_thememessagebox.moc"
