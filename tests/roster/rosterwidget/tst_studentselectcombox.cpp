/*
 * Checks a combo that filters students: its label texts and colours, its width, where its popup
 * opens and which selection it announces. Each test builds a Combo, which shows the widget,
 * collects its three labels and spies on signalSelectChanged; choose() then drives it with mouse
 * clicks on the combo and on a popup entry. Expected widths are recomputed from the labels' own
 * font metrics, so no pixel width of a font is written down. initTestCase() has to run first,
 * because the labels are compared with English words.
 */
#include "englishtexts.h"
#include "itembutton.h"
#include "popupwidget.h"
#include "studentselectcombox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

// Fragments looked for inside the labels' style sheets: grey and the down arrow while the popup is
// closed, light and the up arrow while it is open.
const QString kGrey = QStringLiteral("color:#606060;");
const QString kLight = QStringLiteral("color:#E6E6E6;");
const QString kDown = QStringLiteral("arrow_down.svg");
const QString kUp = QStringLiteral("arrow_up.svg");

// A combo as the window shows it.
struct Combo
{
    // Direct children only, so that a label nested deeper cannot shift the indexes that text(),
    // count() and arrow() rely on.
    explicit Combo(double scale = 1.0) : combo(scale, nullptr), changed(&combo, &StudentSelectCombox::signalSelectChanged)
    {
        combo.move(200, 100);
        combo.show();
        labels = combo.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QLabel* text() const { return labels.at(0); }
    QLabel* count() const { return labels.at(1); }
    QLabel* arrow() const { return labels.at(2); }
    PopupWidget* popup() const { return combo.findChild<PopupWidget*>(); }
    // Opens the popup with one click and picks an entry with the next. Entry 0 is all, 1 online, 2
    // offline; at() asserts on any other index.
    void choose(int item)
    {
        QTest::mouseClick(&combo, Qt::LeftButton);
        QTest::mouseClick(popup()->findChildren<ItemButton*>().at(item), Qt::LeftButton);
    }
    // Empties the spy as it reads, so each call returns just what was emitted since the last one.
    // The types become ints to compare with a plain QList<int>.
    QList<int> takeChanged()
    {
        QList<int> types;
        for (const QList<QVariant>& args : qAsConst(changed))
            types << args.at(0).value<SelectItemType>();
        changed.clear();
        return types;
    }
    // The text widths and the arrow are whole pixels, so only the padding of 10 * scale has a
    // fraction, cut off at the end: advances of 10 and 30 at scale 0.75 give 10 + 30 + 15 + 7.5 =
    // 62.5, hence 62.
    int expectedWidth() const
    {
        return int(count()->fontMetrics().horizontalAdvance(count()->text())
                   + text()->fontMetrics().horizontalAdvance(text()->text()) + arrow()->width()
                   + 10 * scale());
    }
    // Worked back from the arrow, 20 pixels wide at scale 1: 15 / 20 = 0.75. This is exact only
    // where 20 * scale is whole; an arrow of 8 pixels would give 0.4 for the scale 0.4167.
    double scale() const { return arrow()->width() / 20.0; }

    StudentSelectCombox combo;
    // Must stay below combo: members are initialised in the order of declaration, and the spy
    // connects to the finished combo.
    QSignalSpy changed;
    QList<QLabel*> labels;
};

} // namespace

class tst_StudentSelectCombox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void counts_data();
    void counts();
    void choosingEmitsAndCloses();
    void openPopupLightsTheLabels();
    void popupOpensBelowTheButton_data();
    void popupOpensBelowTheButton();
    void widthFollowsTheTexts();

private:
    // A member so that the translator lives as long as the tests; a destroyed QTranslator no
    // longer translates.
    QTranslator m_texts;
};

void tst_StudentSelectCombox::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system.
    qRegisterMetaType<SelectItemType>();
    installEnglishTexts(m_texts);
}

// The sizes are 16, 20 and 14 times the scale, each truncated: the font at 0.75 is 10.5, hence 10.
void tst_StudentSelectCombox::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("scale 1") << 1.0 << 16 << 20 << 14;
    QTest::newRow("scale 0.75") << 0.75 << 12 << 15 << 10;
    QTest::newRow("scale 1.5") << 1.5 << 24 << 30 << 21;
}

void tst_StudentSelectCombox::construction()
{
    QFETCH(double, scale);
    QFETCH(int, height);
    QFETCH(int, arrow);
    QFETCH(int, fontSize);

    Combo combo(scale);
    QCOMPARE(combo.labels.size(), 3);
    QCOMPARE(combo.text()->text(), QStringLiteral("All"));
    QCOMPARE(combo.count()->text(), QString());
    QCOMPARE(combo.combo.height(), height);
    QCOMPARE(combo.combo.maximumHeight(), height);
    QCOMPARE(combo.arrow()->size(), QSize(arrow, arrow));
    QCOMPARE(combo.combo.width(), combo.expectedWidth());
    // A maximum equal to the width keeps a layout around the combo from stretching it.
    QCOMPARE(combo.combo.maximumWidth(), combo.expectedWidth());
    QVERIFY(combo.text()->styleSheet().contains(QStringLiteral("font-size:%1px;").arg(fontSize)));
    QVERIFY(combo.text()->styleSheet().contains(kGrey));
    QVERIFY(combo.arrow()->styleSheet().contains(kDown));
    QVERIFY(combo.popup());
    QVERIFY(combo.popup()->isHidden());
    QCOMPARE(combo.text()->textFormat(), Qt::PlainText);

    auto* layout = qobject_cast<QHBoxLayout*>(combo.combo.layout());
    // Three labels and two spacers. spacerItem() is null for a widget's item, so items 1 and 3
    // have to be the spacers: 4 and 8 pixels at scale 1, 3 and 6 at 0.75.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemAt(1)->spacerItem()->sizeHint().width(), int(4 * scale));
    QCOMPARE(layout->itemAt(3)->spacerItem()->sizeHint().width(), int(8 * scale));
}

void tst_StudentSelectCombox::counts_data()
{
    QTest::addColumn<int>("choice"); // -1: none made
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("online");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::newRow("all: online of the total") << -1 << 30 << 12 << "All" << "12/30";
    QTest::newRow("online") << 1 << 30 << 12 << "Online" << "12/30";
    QTest::newRow("offline: the rest of the total") << 2 << 30 << 12 << "Offline" << "18/30";
    QTest::newRow("offline, then back to all") << 0 << 30 << 12 << "All" << "12/30";
}

void tst_StudentSelectCombox::counts()
{
    QFETCH(int, choice);
    QFETCH(int, total);
    QFETCH(int, online);
    QFETCH(QString, text);
    QFETCH(QString, count);

    Combo combo;
    combo.combo.setTotalCount(total);
    combo.combo.setOnlineCount(online);
    // "All" is also the text at the start, so the way back to it is tested from offline; otherwise
    // a click without effect would pass.
    if (choice == 0)
        combo.choose(2);
    if (choice >= 0)
        combo.choose(choice);
    QCOMPARE(combo.text()->text(), text);
    QCOMPARE(combo.count()->text(), count);
    QCOMPARE(combo.combo.width(), combo.expectedWidth());
}

void tst_StudentSelectCombox::choosingEmitsAndCloses()
{
    Combo combo;
    combo.combo.setTotalCount(30);
    combo.combo.setOnlineCount(12);
    combo.choose(2);
    // One entry in the list means one signal for one choice.
    QCOMPARE(combo.takeChanged(), QList<int> {OfflineStudents});
    QVERIFY(combo.popup()->isHidden());
    // The same choice again is announced again.
    combo.choose(2);
    QCOMPARE(combo.takeChanged(), QList<int> {OfflineStudents});

    // While offline is chosen, either count shows the offline students.
    combo.combo.setOnlineCount(20);
    QCOMPARE(combo.count()->text(), QStringLiteral("10/30"));
    combo.combo.setTotalCount(50);
    QCOMPARE(combo.count()->text(), QStringLiteral("30/50"));
    QCOMPARE(combo.combo.width(), combo.expectedWidth());

    combo.choose(1);
    // A single entry also shows that the two setters above emitted nothing: new counts change the
    // text, not the selection.
    QCOMPARE(combo.takeChanged(), QList<int> {OnlineStudents});
    QCOMPARE(combo.count()->text(), QStringLiteral("20/50"));
}

void tst_StudentSelectCombox::openPopupLightsTheLabels()
{
    Combo combo;
    QTest::mouseClick(&combo.combo, Qt::LeftButton);
    QVERIFY(combo.popup()->isVisible());
    for (QLabel* label : {combo.text(), combo.count()})
        QVERIFY(label->styleSheet().contains(kLight));
    QVERIFY(combo.arrow()->styleSheet().contains(kUp));

    // Closed by a click elsewhere, as popups close.
    combo.popup()->close();
    // Nothing was chosen here, so the colours have to follow the closing of the popup and not the
    // selection.
    for (QLabel* label : {combo.text(), combo.count()})
        QVERIFY(label->styleSheet().contains(kGrey));
    QVERIFY(combo.arrow()->styleSheet().contains(kDown));

    combo.choose(1);
    QVERIFY(combo.text()->styleSheet().contains(kGrey));
    QVERIFY(combo.arrow()->styleSheet().contains(kDown));
}

void tst_StudentSelectCombox::popupOpensBelowTheButton_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("dy"); // int(4s - 24s) below the button's bottom
    QTest::newRow("scale 1") << 1.0 << -20;
    QTest::newRow("scale 0.75") << 0.75 << -15;
    QTest::newRow("scale 1.5") << 1.5 << -30;
    // 4s is 1.6668 and 24s is 10.0008: the difference of -8.334 becomes -8, while truncating each
    // part first would give 1 - 10 = -9.
    QTest::newRow("the offscreen screen's scale: truncated as a whole") << 0.4167 << -8;
}

void tst_StudentSelectCombox::popupOpensBelowTheButton()
{
    QFETCH(double, scale);
    QFETCH(int, dy);

    Combo combo(scale);
    QTest::mouseClick(&combo.combo, Qt::LeftButton);
    const QRect rect = combo.combo.rect();
    // QRect::bottom() is the last row inside the widget, 15 for a height of 16, and not the row
    // after it.
    const QPoint anchor = combo.combo.mapToGlobal(QPoint(rect.center().x(), rect.bottom()));
    // The popup is centred on the combo by its own width, so the width is read once it is open. A
    // negative dy moves it up from the anchor.
    QCOMPARE(combo.popup()->pos(), anchor + QPoint(-combo.popup()->width() / 2, dy));
}

void tst_StudentSelectCombox::widthFollowsTheTexts()
{
    Combo combo;
    const int narrow = combo.combo.width();
    combo.combo.setText(QStringLiteral("Everyone in the class"));
    QCOMPARE(combo.text()->text(), QStringLiteral("Everyone in the class"));
    QCOMPARE(combo.combo.width(), combo.expectedWidth());
    // The margin of 50 makes sure that the width really grew with the text and not by a rounding
    // step.
    QVERIFY(combo.combo.width() > narrow + 50);
    combo.combo.setTotalCount(12345);
    QCOMPARE(combo.combo.width(), combo.expectedWidth());
    // Every text fits its label.
    for (QLabel* label : {combo.text(), combo.count()})
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

QTEST_MAIN(tst_StudentSelectCombox)
#include "tst_studentselectcombox.moc"
