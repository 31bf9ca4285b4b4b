/*
 * Runs message boxes both ways they can be answered: from a queue of scripted answers, and through
 * a real modal loop where a timer callback clicks a button or presses Escape. Each exec() leaves a
 * record that outlives the box, and the tests read it to check the answer and whether it was
 * scripted. Queue, records and command counts are shared simulator state, so they are reset before
 * each test and data row; a leftover answer would keep a later box from reaching its modal loop.
 */
#include "commandlog.h"
#include "simreset.h"
#include "simwidgets.h"
#include "zeqmessagebox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// As the roster derives it: a box whose theme is left alone.
class PlainBox final : public ZeqMessageBox
{
public:
    using ZeqMessageBox::ZeqMessageBox;
    // A virtual call made in the base constructor would not reach this override, so the counter
    // sees calls made after construction. The tests expect exactly one by the time the box is
    // shown.
    void setupTheme() override { ++themeCalls; }
    int themeCalls = 0;
};

PlainBox* makeBox(QWidget* parent,
                  ZeqMessageBox::StandardButtons buttons = ZeqMessageBox::Yes | ZeqMessageBox::No)
{
    // Yes is passed as the default button whatever the button set is, even for the row that offers
    // Ok alone.
    return new PlainBox(parent, 0, QStringLiteral("Question"), QStringLiteral("Start it now?"),
                        buttons, ZeqMessageBox::Yes, {});
}

// Runs `act` on the box once its modal loop runs; *wasModal says whether the
// box was the modal widget then.
void whenModal(ZeqMessageBox* box, bool* wasModal, std::function<void(ZeqMessageBox*)> act)
{
    // The zero timer waits for an event loop, which here is the one exec() starts. With the box as
    // context object, the callback is dropped if the box is destroyed first. The lambda copies act
    // and the pointer, since this function returns before it runs; *wasModal itself must live
    // until then.
    QTimer::singleShot(0, box, [=] {
        *wasModal = QApplication::activeModalWidget() == box;
        act(box);
    });
}

} // namespace

class tst_ZeqMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }

    void scriptedAnswer_data();
    void scriptedAnswer();
    void answersInQueueOrder();
    void personPressesButton_data();
    void personPressesButton();
    void textIsPlain();
};

void tst_ZeqMessageBox::scriptedAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleteOnClose");

    QTest::newRow("yes, deleted on close") << int(ZeqMessageBox::Yes) << true;
    QTest::newRow("no, deleted on close") << int(ZeqMessageBox::No) << true;
    QTest::newRow("yes, kept") << int(ZeqMessageBox::Yes) << false;
}

void tst_ZeqMessageBox::scriptedAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, deleteOnClose);

    QWidget window;
    QPointer<PlainBox> box = makeBox(&window);
    box->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    SimWidgets::queueMessageBoxAnswer(ZeqMessageBox::StandardButton(answer));

    QCOMPARE(box->exec(), answer);
    // With deletion on close the box must be gone as soon as exec() returns, so its own state can
    // be read only in the rows that keep it.
    QCOMPARE(box.isNull(), deleteOnClose);
    if (box) {
        QCOMPARE(box->result(), answer);
        QCOMPARE(box->themeCalls, 1);
        QVERIFY(!box->isVisible());
        delete box;
    }

    const QVector<SimWidgets::MessageBoxRecord> boxes = SimWidgets::messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().parent.data(), &window);
    QCOMPARE(boxes.first().title, QStringLiteral("Question"));
    QCOMPARE(boxes.first().text, QStringLiteral("Start it now?"));
    QCOMPARE(boxes.first().buttons, ZeqMessageBox::Yes | ZeqMessageBox::No);
    QCOMPARE(boxes.first().defaultButton, ZeqMessageBox::Yes);
    QCOMPARE(boxes.first().answer, answer);
    QVERIFY(boxes.first().scripted);
    // The scripted answer is used up by the one exec() call.
    QCOMPARE(SimWidgets::queuedMessageBoxAnswers(), 0);
    QCOMPARE(CommandLog::instance().count("ZeqMessageBox::exec"), 1);
}

void tst_ZeqMessageBox::answersInQueueOrder()
{
    // No goes in first and must come out first, although Yes is the default button of both boxes.
    SimWidgets::queueMessageBoxAnswer(ZeqMessageBox::No);
    SimWidgets::queueMessageBoxAnswer(ZeqMessageBox::Yes);

    std::unique_ptr<PlainBox> first(makeBox(nullptr));
    std::unique_ptr<PlainBox> second(makeBox(nullptr));
    QCOMPARE(first->exec(), int(ZeqMessageBox::No));
    QCOMPARE(second->exec(), int(ZeqMessageBox::Yes));
    QCOMPARE(SimWidgets::messageBoxes().size(), 2);
}

void tst_ZeqMessageBox::personPressesButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press"); // 0: Escape
    QTest::addColumn<int>("expected");

    const int yesNo = ZeqMessageBox::Yes | ZeqMessageBox::No;
    QTest::newRow("yes") << yesNo << int(ZeqMessageBox::Yes) << int(ZeqMessageBox::Yes);
    QTest::newRow("no") << yesNo << int(ZeqMessageBox::No) << int(ZeqMessageBox::No);
    QTest::newRow("escape answers no") << yesNo << 0 << int(ZeqMessageBox::No);
    // Cancel takes precedence over No when both are offered, so Escape yields Cancel here.
    QTest::newRow("escape answers cancel first")
        << int(ZeqMessageBox::Ok | ZeqMessageBox::Cancel | ZeqMessageBox::No) << 0
        << int(ZeqMessageBox::Cancel);
    // Ok does not count as a way to refuse: Escape still closes the box, but the result is
    // NoButton rather than Ok.
    QTest::newRow("escape without a way out")
        << int(ZeqMessageBox::Ok) << 0 << int(ZeqMessageBox::NoButton);
}

void tst_ZeqMessageBox::personPressesButton()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, expected);

    QPointer<PlainBox> box = makeBox(nullptr, ZeqMessageBox::StandardButtons(buttons));
    box->setAttribute(Qt::WA_DeleteOnClose);
    bool themedWhenShown = false;
    bool wasModal = false;
    // Capturing locals by reference works because exec() below blocks in this same function while
    // the callback runs. The theme count is copied out here since the box is deleted before exec()
    // returns.
    whenModal(box, &wasModal, [&](ZeqMessageBox* shown) {
        themedWhenShown = static_cast<PlainBox*>(shown)->themeCalls == 1;
        if (press == 0) {
            QTest::keyClick(shown, Qt::Key_Escape);
            return;
        }
        // The cast relies on both StandardButton enums using the same number for the same button.
        QAbstractButton* button
            = shown->buttonBox()->button(QDialogButtonBox::StandardButton(press));
        QVERIFY(button);
        button->click();
    });

    QCOMPARE(box->exec(), expected);
    QVERIFY(wasModal);
    QVERIFY(box.isNull());
    QVERIFY(themedWhenShown);
    QVERIFY(!SimWidgets::messageBoxes().first().scripted);
    QCOMPARE(SimWidgets::messageBoxes().first().answer, expected);
}

void tst_ZeqMessageBox::textIsPlain()
{
    std::unique_ptr<PlainBox> box(makeBox(nullptr));
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    // Without this check the loop below would pass with no labels at all.
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels)
        QCOMPARE(label->textFormat(), Qt::PlainText);
    auto* yes = qobject_cast<QPushButton*>(box->buttonBox()->button(QDialogButtonBox::Yes));
    QVERIFY(yes && yes->isDefault());
}

QTEST_MAIN(tst_ZeqMessageBox)
#include "tst_zeqmessagebox.moc"
