/*
 * Exercises the dialog's exec() along two paths: a simulator hook that stands in for the user and
 * supplies the result, and a real modal loop when no hook is set. Both must count as one dialog
 * execution. The last test follows a centre widget through the dialog's destruction to see who
 * deletes it. The reset before each test and data row clears the hook and the counters these
 * checks rely on.
 */
#include "commandlog.h"
#include "simreset.h"
#include "simwidgets.h"
#include "zeqcustomnormaldialog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

class tst_ZeqCustomNormalDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }

    void execCallsHook_data();
    void execCallsHook();
    void withoutHookRunsModalLoop();
    void centreWidgetOwnership_data();
    void centreWidgetOwnership();
};

void tst_ZeqCustomNormalDialog::execCallsHook_data()
{
    QTest::addColumn<bool>("deleteOnClose");
    QTest::addColumn<bool>("hookAccepts"); // the hook clicks like a person, or only answers

    QTest::newRow("answers, kept") << false << false;
    QTest::newRow("answers, deleted on close") << true << false;
    QTest::newRow("accepts, kept") << false << true;
    QTest::newRow("accepts, deleted on close") << true << true;
}

void tst_ZeqCustomNormalDialog::execCallsHook()
{
    QFETCH(bool, deleteOnClose);
    QFETCH(bool, hookAccepts);

    QWidget window;
    // The QPointer turns null when the dialog is deleted, which is how deletion on close is
    // detected after exec().
    QPointer<ZeqCustomNormalDialog> dialog
        = new ZeqCustomNormalDialog(ZeqCustomNormalDialog::Content, &window, {}, nullptr, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    auto* form = new QLabel(QStringLiteral("form"));
    dialog->setCenterWidget(form, true);

    QDialog* seen = nullptr;
    bool visibleInHook = false;
    // The lambda refers to locals of this function, so it must not be called once the function
    // returns; the reset in init() has to drop it before the next dialog runs.
    SimWidgets::setDialogExecHook([&](QDialog* d) {
        seen = d;
        visibleInHook = d->isVisible() && form->isVisible();
        if (hookAccepts)
            d->accept();
        return int(QDialog::Accepted);
    });
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    // Taken before exec() because the QPointer may be null afterwards. The address is compared,
    // not dereferenced.
    QDialog* const expected = dialog.data();

    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(seen, expected);
    QVERIFY(visibleInHook);
    // A hook that calls accept() already triggers finished, while one that just returns a result
    // leaves that to exec(). Either way the count must be 1, not 0 or 2.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.isNull(), deleteOnClose);
    if (dialog) {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        delete dialog;
    }
    QCOMPARE(SimWidgets::dialogExecCount(), 1);
    QCOMPARE(CommandLog::instance().count("ZeqCustomNormalDialog::exec"), 1);
}

void tst_ZeqCustomNormalDialog::withoutHookRunsModalLoop()
{
    ZeqCustomNormalDialog dialog(ZeqCustomNormalDialog::Content, nullptr, {}, nullptr, false);
    dialog.setCenterWidget(new QLabel(QStringLiteral("form")), true);
    dialog.setTitleVisible(false);
    dialog.setTitleText(QStringLiteral("Remove"));
    bool wasModal = false;
    // The timer cannot fire until exec() processes events, so the lambda sees the dialog from
    // inside its modal loop. Its reject() is what lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        dialog.reject();
    });

    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(wasModal);
    QCOMPARE(dialog.titleText(), QStringLiteral("Remove"));
    QVERIFY(!dialog.isTitleVisible());
    QCOMPARE(SimWidgets::dialogExecCount(), 1);
}

void tst_ZeqCustomNormalDialog::centreWidgetOwnership_data()
{
    QTest::addColumn<bool>("takeOwnership");
    QTest::newRow("owned: goes with the dialog") << true;
    QTest::newRow("not owned: handed back") << false;
}

void tst_ZeqCustomNormalDialog::centreWidgetOwnership()
{
    QFETCH(bool, takeOwnership);

    QPointer<QWidget> form = new QWidget;
    {
        ZeqCustomNormalDialog dialog(ZeqCustomNormalDialog::Content, nullptr, {}, nullptr, false);
        dialog.setCenterWidget(form, takeOwnership);
        QCOMPARE(form->parentWidget(), &dialog);
        QCOMPARE(dialog.centerWidget(), form.data());
    }
    // The form is a child of the dialog in both rows, and a QWidget deletes its children when
    // destroyed. The form that is not owned therefore survives only if the dialog releases it
    // first.
    QCOMPARE(form.isNull(), takeOwnership);
    if (form) {
        QCOMPARE(form->parentWidget(), static_cast<QWidget*>(nullptr));
        delete form;
    }
}

QTEST_MAIN(tst_ZeqCustomNormalDialog)
#include "tst_zeqcustomnormaldialog.moc"
