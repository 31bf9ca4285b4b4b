/*
 * Checks the dialog that removes someone from a class and offers a slider for how long they stay
 * out. The whole minutes until the class ends, held between 0 and 6000, become the slider's
 * maximum, and the slider opens at 5 or at the maximum if that is lower. Its ends have meanings of
 * their own: 0 removes once, the maximum gives -1 for no coming back, and positions between them
 * are minutes. Where both ends meet at 0, the start wins. The simulated clock stands still, so
 * every count is exact.
 */
#include "outmessagebox.h"

#include "clientsim.h"
#include "englishtexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Fixed, so the minutes left are exact.
const QDateTime s_now = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
const qint64 s_nowSecs = s_now.toSecsSinceEpoch();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();

// Rebuilds the label's markup in full, so the colours and the blank between the two parts are
// checked too. At either end of the slider the amount is an empty string, yet its span stays.
QString tickHtml(const QString& amount, const QString& meaning)
{
    return QStringLiteral("<html><head/><body><p><span style='font-size:12px; color:#009265;'>")
        + amount + QStringLiteral("</span><span style='font-size:12px; color:#b0b0b0;'> ") + meaning
        + QStringLiteral("</span></p></body></html>");
}

} // namespace

class tst_OutMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void form();
    void opening_data();
    void opening();
    void minutesLeftBounds_data();
    void minutesLeftBounds();
    void sliderPositions_data();
    void sliderPositions();
    void closing_data();
    void closing();

private:
    std::unique_ptr<OutMessageBox> makeBox(qint64 classEndSecs);
    QSlider* slider() const
    {
        return m_box->findChild<QSlider*>(QStringLiteral("horizontalSlider"));
    }
    QString tick() const { return m_box->findChild<QLabel*>(QStringLiteral("label_tick"))->text(); }

    // A member, so that it lives through all tests and not just through initTestCase().
    QTranslator m_translator;
    QWidget m_parent;
    // Not owned: it points to the box that makeBox() handed out last and is valid only while the
    // test holds that result. slider() and tick() rely on it.
    OutMessageBox* m_box = nullptr;
};

void tst_OutMessageBox::initTestCase()
{
    // Runs before the _data functions, which look texts up with qtTrId() while they build their
    // rows.
    installEnglishTexts(m_translator);
}

void tst_OutMessageBox::init()
{
    ClientSim::reset();
    // Set before a test makes its box, because the box is given only the end of the class and
    // takes the current time from the clock.
    ClientSim::clock().setNow(s_now);
}

std::unique_ptr<OutMessageBox> tst_OutMessageBox::makeBox(qint64 classEndSecs)
{
    auto box
        = std::make_unique<OutMessageBox>(QStringLiteral("Remove Ann"), classEndSecs, &m_parent);
    m_box = box.get();
    return box;
}

void tst_OutMessageBox::form()
{
    const auto box = makeBox(s_nowSecs + 600);
    QCOMPARE(box->parentWidget(), &m_parent);
    QCOMPARE(box->type(), ZeqCustomNormalDialog::Content);
    QVERIFY(!box->customTitleBar());
    QVERIFY(!box->withShadow());
    // The form's own title bar stands in for the dialog's.
    QVERIFY(!box->isTitleVisible());
    QCOMPARE(box->titleText(), QStringLiteral("Remove Ann"));
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), qtTrId("ID_SystemTip"));

    QWidget* form = box->centerWidget();
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("OutMessageBox"));
    QVERIFY(box->ownsCenterWidget());
    // Equal minimum and maximum sizes fix the form, so no layout can stretch it.
    QCOMPARE(form->minimumSize(), QSize(270, 158));
    QCOMPARE(form->maximumSize(), QSize(270, 158));

    auto* buttons = box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->layout()->spacing(), 24);
    QVERIFY(buttons->centerButtons());
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // The "enter" row of closing() depends on this: Return goes to the default button.
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
    QCOMPARE(slider()->orientation(), Qt::Horizontal);
    QCOMPARE(slider()->minimum(), 0);

    // The handle the slider's style names is embedded.
    QVERIFY(slider()->styleSheet().contains(QLatin1String(":/Images/slider_handle.svg")));
    QVERIFY(QFile::exists(QStringLiteral(":/Images/slider_handle.svg")));
}

void tst_OutMessageBox::opening_data()
{
    QTest::addColumn<qint64>("classEnd");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("meaning");

    const QString after = qtTrId("ID_OutMessageBox_AfterReEnter");
    const QString never = qtTrId("ID_OutMessageBox_NotAllowedReEnter");
    const QString once = qtTrId("ID_OutMessageBox_RemoveClassroomOnlyOnce");
    const QString five = QStringLiteral("5 minutes");
    // 7000 minutes are cut to 6000, and the opening position stays at 5.
    QTest::newRow("more than 6000 minutes left: the bound")
        << s_nowSecs + 7000 * 60 << 6000 << 5 << 5 << five << after;
    QTest::newRow("ten minutes left: opens at 5")
        << s_nowSecs + 600 << 10 << 5 << 5 << five << after;
    QTest::newRow("six minutes left: 5 is no end")
        << s_nowSecs + 360 << 6 << 5 << 5 << five << after;
    // 359 / 60 is 5 in whole minutes, so the opening position 5 is also the maximum and means no
    // coming back. One second more gives a maximum of 6, and the same 5 becomes five minutes.
    QTest::newRow("a second short of six: five whole minutes, the maximum")
        << s_nowSecs + 359 << 5 << 5 << -1 << QString() << never;
    QTest::newRow("exactly five minutes: no coming back")
        << s_nowSecs + 300 << 5 << 5 << -1 << QString() << never;
    QTest::newRow("three minutes: held at the maximum")
        << s_nowSecs + 180 << 3 << 3 << -1 << QString() << never;
    QTest::newRow("one minute") << s_nowSecs + 60 << 1 << 1 << -1 << QString() << never;
    // 59 seconds make 0 whole minutes. The slider has a single position, which counts as the start
    // and not as the maximum.
    QTest::newRow("less than a minute: removed once")
        << s_nowSecs + 59 << 0 << 0 << 0 << QString() << once;
    QTest::newRow("ends now") << s_nowSecs << 0 << 0 << 0 << QString() << once;
    QTest::newRow("ended an hour ago") << s_nowSecs - 3600 << 0 << 0 << 0 << QString() << once;
    // An end time of 0 lies far before the fixed clock, so it reads like a class that is long
    // over.
    QTest::newRow("no end time") << qint64(0) << 0 << 0 << 0 << QString() << once;
    // Some 43 million minutes ahead of the fixed clock, so the cut has to come before the value is
    // narrowed to a slider's range.
    QTest::newRow("the last 32-bit end time: the bound")
        << qint64(std::numeric_limits<quint32>::max()) << 6000 << 5 << 5 << five << after;
    QTest::newRow("garbage far ahead: the bound") << kMax64 << 6000 << 5 << 5 << five << after;
    QTest::newRow("garbage far behind") << kMin64 << 0 << 0 << 0 << QString() << once;
}

// Nothing moves the slider here. Where the maximum is 0 it keeps its initial 0 and emits no
// valueChanged(), so the label must be filled at construction without relying on that signal.
void tst_OutMessageBox::opening()
{
    QFETCH(qint64, classEnd);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, minutes);
    QFETCH(QString, amount);
    QFETCH(QString, meaning);

    const auto box = makeBox(classEnd);
    QCOMPARE(slider()->maximum(), maximum);
    QCOMPARE(slider()->value(), value);
    QCOMPARE(box->minutes(), minutes);
    QCOMPARE(tick(), tickHtml(amount, meaning));
}

void tst_OutMessageBox::minutesLeftBounds_data()
{
    QTest::addColumn<qint64>("classEnd");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("minutes");

    // 119 seconds are one whole minute and 59 seconds; the rest is dropped, not rounded up.
    QTest::newRow("whole minutes, truncated") << qint64(1000 + 119) << qint64(1000) << 1;
    QTest::newRow("the bound itself") << qint64(6000 * 60) << qint64(0) << 6000;
    // The times may have different signs: 600 - (-600) is 1200 seconds, or 20 minutes.
    QTest::newRow("a clock before the epoch") << qint64(600) << qint64(-600) << 20;
    // The true difference does not fit into 64 bits, so a plain subtraction would overflow here;
    // the result must still be the bound, and 0 in the row below.
    QTest::newRow("the widest span ahead") << kMax64 << kMin64 << 6000;
    QTest::newRow("the widest span behind") << kMin64 << kMax64 << 0;
}

void tst_OutMessageBox::minutesLeftBounds()
{
    QFETCH(qint64, classEnd);
    QFETCH(qint64, now);
    QFETCH(int, minutes);
    // Both times are arguments, so neither a box nor the simulated clock takes part.
    QCOMPARE(OutMessageBox::minutesLeft(classEnd, now), minutes);
}

void tst_OutMessageBox::sliderPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("meaning");

    const QString after = qtTrId("ID_OutMessageBox_AfterReEnter");
    QTest::newRow("the start: removed once")
        << 0 << 0 << QString() << qtTrId("ID_OutMessageBox_RemoveClassroomOnlyOnce");
    // sliderPositions() opens the box 600 seconds before the end, so 10 is the maximum. The same
    // number would mean ten minutes in a longer class.
    QTest::newRow("the end: no coming back")
        << 10 << -1 << QString() << qtTrId("ID_OutMessageBox_NotAllowedReEnter");
    // The amount goes through the plural forms of the translation, so 1 must not read "1 minutes".
    QTest::newRow("one minute, singular") << 1 << 1 << QStringLiteral("1 minute") << after;
    QTest::newRow("nine minutes") << 9 << 9 << QStringLiteral("9 minutes") << after;
}

void tst_OutMessageBox::sliderPositions()
{
    QFETCH(int, position);
    QFETCH(int, minutes);
    QFETCH(QString, amount);
    QFETCH(QString, meaning);

    const auto box = makeBox(s_nowSecs + 600);
    slider()->setValue(position);
    QCOMPARE(box->minutes(), minutes);
    QCOMPARE(tick(), tickHtml(amount, meaning));
}

void tst_OutMessageBox::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << QStringLiteral("ok") << int(QDialog::Accepted);
    QTest::newRow("Enter: the default button") << QStringLiteral("enter") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QStringLiteral("cancel") << int(QDialog::Rejected);
    QTest::newRow("the title bar's close button")
        << QStringLiteral("close") << int(QDialog::Rejected);
}

void tst_OutMessageBox::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    const auto box = makeBox(s_nowSecs + 600);
    QSignalSpy finished(box.get(), &QDialog::finished);
    // show() and not exec(), which would start a loop of its own and keep the test from clicking.
    box->show();
    // The clicks and the key need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* buttons = box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // In the last branch the key goes to the dialog and not to a button, so the dialog itself has
    // to find its default button.
    if (how == QLatin1String("ok"))
        buttons->button(QDialogButtonBox::Ok)->click();
    else if (how == QLatin1String("cancel"))
        buttons->button(QDialogButtonBox::Cancel)->click();
    else if (how == QLatin1String("close"))
        box->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    else
        QTest::keyClick(box.get(), Qt::Key_Return);

    // Each way of closing must end the dialog exactly once, with a result that tells acceptance
    // from rejection.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->minutes(), 5); // the choice stands, whether read or not
}

QTEST_MAIN(tst_OutMessageBox)
#include "tst_outmessagebox.moc"
