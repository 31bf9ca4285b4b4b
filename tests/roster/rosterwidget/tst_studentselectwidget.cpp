/*
 * Checks a row of three checkable buttons that filter students: size and style for each scale,
 * texts built from the counts, widths that follow the texts, and the signal sent on a click. The
 * buttons are found as children, so index 0, 1 and 2 stand for all, online and offline throughout.
 * The offline number has no setter here: it is the total less the online count, worked out when
 * the online count arrives, so the tests set the total first.
 */
#include "englishtexts.h"
#include "studentselectwidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QtTest>

namespace {

// The buttons in their order: all, online, offline.
QList<QToolButton*> buttons(const StudentSelectWidget& widget)
{
    // findChildren() follows the order of the children, so the indexes hold only while the widget
    // creates its buttons in this order.
    return widget.findChildren<QToolButton*>();
}

// The text plus 20 * scale, but at least 90 * scale, with fractions kept until the final cut. At
// scale 1 a text of 100 pixels gives 120 and one of 40 gives 90; at 0.75 the least width is 67.5,
// hence 67.
int expectedWidth(const QString& text, double scale)
{
    QFont font = QApplication::font();
    font.setPixelSize(qFloor(14 * scale));
    return int(qMax(90 * scale, QFontMetricsF(font).horizontalAdvance(text) + 20 * scale));
}

} // namespace

class tst_StudentSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void counts_data();
    void counts();
    void buttonWidthFollowsItsText_data();
    void buttonWidthFollowsItsText();
    void everyClickEmits();

private:
    QTranslator m_texts;
};

void tst_StudentSelectWidget::initTestCase()
{
    // Needed for the spy in everyClickEmits() to record the signal's argument.
    qRegisterMetaType<SelectItemType>();
    installEnglishTexts(m_texts);
}

void tst_StudentSelectWidget::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("style");
    // Compared as a whole string, so any change to the widget's style sheet has to be repeated
    // here. Qt reads #141EBA55 with the alpha first: 0x14, or 20 of 255, over the green of the
    // checked text.
    const QString style = QStringLiteral(
        "QToolButton{background:#282828;border:none;font-size:%1px;color:#868686;"
        "border-radius:%2px;}QToolButton:checked{background:#141EBA55;color:#1EBA55;}");
    QTest::newRow("scale 1") << 1.0 << QSize(90, 34) << 12 << style.arg(14).arg(17);
    // Every size is truncated by itself: 67.5 to 67, 25.5 to 25, the font from 10.5 to 10 and the
    // radius from 12.75 to 12.
    QTest::newRow("scale 0.75") << 0.75 << QSize(67, 25) << 9 << style.arg(10).arg(12);
    QTest::newRow("scale 1.5") << 1.5 << QSize(135, 51) << 18 << style.arg(21).arg(25);
}

void tst_StudentSelectWidget::construction()
{
    QFETCH(double, scale);
    QFETCH(QSize, button);
    QFETCH(int, spacing);
    QFETCH(QString, style);

    StudentSelectWidget widget(scale, nullptr);
    // Asks for more height than the widget allows: its maximum height holds it at that of a
    // button. The extra width shows that the buttons do not stretch.
    widget.resize(600, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.height(), button.height());
    QCOMPARE(widget.maximumHeight(), button.height());
    QCOMPARE(widget.layout()->spacing(), spacing);

    const QList<QToolButton*> all = buttons(widget);
    QCOMPARE(all.size(), 3);
    int x = 0;
    for (QToolButton* b : all) {
        QVERIFY(b->isCheckable());
        // A button has no text until its count is set.
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->styleSheet(), style);
        QCOMPARE(b->minimumSize(), button);
        QCOMPARE(b->maximumSize(), button);
        // Side by side from the left; the room right of them stays empty.
        QCOMPARE(b->geometry(), QRect(QPoint(x, 0), button));
        // At scale 1 the buttons start at 0, 102 and 204.
        x += button.width() + spacing;
    }
    QVERIFY(all.at(0)->isChecked());
    QVERIFY(!all.at(1)->isChecked());
    QVERIFY(!all.at(2)->isChecked());
}

void tst_StudentSelectWidget::counts_data()
{
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("online");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("30 in all, 12 online") << 30 << 12 << QStringList {"All 30", "Online 12", "Offline 18"};
    QTest::newRow("nobody") << 0 << 0 << QStringList {"All 0", "Online 0", "Offline 0"};
    // Shown as they come: a total lagging behind goes negative.
    QTest::newRow("not validated") << 3 << 5 << QStringList {"All 3", "Online 5", "Offline -2"};
}

void tst_StudentSelectWidget::counts()
{
    QFETCH(int, all);
    QFETCH(int, online);
    QFETCH(QStringList, texts);

    StudentSelectWidget widget(1.0, nullptr);
    // The second call has to replace the first total, not add to it or keep it.
    widget.setAllCount(99);
    widget.setAllCount(all);
    // The online and offline texts wait for the online count.
    QCOMPARE(buttons(widget).at(0)->text(), texts.at(0));
    QVERIFY(buttons(widget).at(1)->text().isEmpty());
    // Fills two buttons at once: with 30 in all, 12 online also gives "Offline 18".
    widget.setOnlineCount(online);
    QStringList shown;
    for (QToolButton* b : buttons(widget))
        shown << b->text();
    QCOMPARE(shown, texts);
}

void tst_StudentSelectWidget::buttonWidthFollowsItsText_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("online");
    QTest::newRow("short texts keep 90") << 1.0 << 30 << 12;
    QTest::newRow("long counts widen") << 1.0 << 123456789 << 100000;
    QTest::newRow("short at 0.75") << 0.75 << 30 << 12;
    QTest::newRow("long at 1.5") << 1.5 << 123456789 << 1;
}

void tst_StudentSelectWidget::buttonWidthFollowsItsText()
{
    QFETCH(double, scale);
    QFETCH(int, all);
    QFETCH(int, online);

    StudentSelectWidget widget(scale, nullptr);
    widget.setAllCount(all);
    widget.setOnlineCount(online);
    bool widened = false;
    for (QToolButton* b : buttons(widget)) {
        const int width = expectedWidth(b->text(), scale);
        QCOMPARE(b->width(), width);
        // Equal limits fix the width, so a layout can neither squeeze a long text nor stretch a
        // short one.
        QCOMPARE(b->minimumWidth(), width);
        QCOMPARE(b->maximumWidth(), width);
        QCOMPARE(b->height(), int(34 * scale));
        widened = widened || width > int(90 * scale);
    }
    // One wide button is enough. In the long rows the total has nine digits, so at least the first
    // button outgrows its minimum.
    QCOMPARE(widened, all > 1000000);
}

void tst_StudentSelectWidget::everyClickEmits()
{
    StudentSelectWidget widget(1.0, nullptr);
    widget.setAllCount(30);
    widget.setOnlineCount(12);
    widget.show();
    // Created after the counts are set, so it holds only what the clicks emit.
    QSignalSpy changed(&widget, &StudentSelectWidget::signalSelectChanged);
    const QList<QToolButton*> all = buttons(widget);
    // Clears the spy after reading, so each call returns the signals of its own click.
    const auto clickAndTake = [&](int button) {
        QTest::mouseClick(all.at(button), Qt::LeftButton);
        QList<int> types;
        for (const QList<QVariant>& args : qAsConst(changed))
            types << args.at(0).value<SelectItemType>();
        changed.clear();
        return types;
    };

    QCOMPARE(clickAndTake(1), QList<int> {OnlineStudents});
    QVERIFY(all.at(1)->isChecked());
    QVERIFY(!all.at(0)->isChecked());
    // The checked button again: it stays checked and the window filters again.
    QCOMPARE(clickAndTake(1), QList<int> {OnlineStudents});
    // The signal has to hang on the click and not on a change of the checked state, which does not
    // happen here.
    QVERIFY(all.at(1)->isChecked());
    QCOMPARE(clickAndTake(2), QList<int> {OfflineStudents});
    QCOMPARE(clickAndTake(0), QList<int> {AllStudents});
    QVERIFY(all.at(0)->isChecked());
    QVERIFY(!all.at(2)->isChecked());
}

QTEST_MAIN(tst_StudentSelectWidget)
#include "tst_studentselectwidget.moc"
