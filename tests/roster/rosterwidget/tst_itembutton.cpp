/*
 * Checks a checkable button made of two labels, a text and a check mark. One test builds it at
 * three scales and compares sizes, margins and style sheets with a table; the other toggles it and
 * watches the mark. Both find the labels by position among the button's children, so the text
 * label has to be created before the mark.
 */
#include "itembutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

// Gives QMargins the metatype that a test data column needs; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QMargins)

class tst_ItemButton : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void checkMarkFollowsTheCheck();
};

void tst_ItemButton::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("radius");
    QTest::newRow("scale 1") << 1.0 << 172 << 44 << QMargins(16, 0, 11, 0) << 24 << 18 << 8;
    // The width is handed to the button as it is, not scaled. The other values are scaled and cut:
    // the right margin 11 gives 8.25, so 8, and the font size 18 gives 13.5, so 13.
    QTest::newRow("scale 0.75") << 0.75 << 130 << 33 << QMargins(12, 0, 8, 0) << 18 << 13 << 6;
    QTest::newRow("scale 1.5") << 1.5 << 260 << 66 << QMargins(24, 0, 16, 0) << 36 << 27 << 12;
}

void tst_ItemButton::construction()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QMargins, margins);
    QFETCH(int, mark);
    QFETCH(int, fontSize);
    QFETCH(int, radius);

    ItemButton button(QStringLiteral("<b>Online</b>"), width, scale, nullptr);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(button.isCheckable());
    QCOMPARE(button.size(), QSize(width, height));
    QCOMPARE(button.maximumSize(), QSize(width, height));
    QCOMPARE(button.layout()->contentsMargins(), margins);
    // The whole sheet is compared as a string, so even a changed space in it fails.
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QToolButton{background:transparent;border:none;}"
                            "QToolButton:hover{background:#1ABBBBBB;border-radius:%1px;"
                            "border:none;}")
                 .arg(radius));

    const QList<QLabel*> labels = button.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QLabel* text = labels.at(0);
    QLabel* checkMark = labels.at(1);
    QCOMPARE(text->text(), QStringLiteral("<b>Online</b>"));
    // The tags in the text must appear as typed and not turn it bold.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(text->styleSheet().contains(QStringLiteral("font-size:%1px;color:#E6E6E6;").arg(fontSize)));
    QCOMPARE(text->x(), margins.left());
    QVERIFY(checkMark->styleSheet().contains(QLatin1String("image:url(:/Images/rosterNew/select.svg)")));
    QCOMPARE(checkMark->size(), QSize(mark, mark));
    QVERIFY(checkMark->isHidden());
    // Shown, the mark sits at the right margin.
    button.setChecked(true);
    // At scale 1 this is 172 - 11 - 24 = 137.
    QCOMPARE(checkMark->x(), width - margins.right() - mark);
}

void tst_ItemButton::checkMarkFollowsTheCheck()
{
    ItemButton button(QStringLiteral("All"), 172, 1.0, nullptr);
    button.show();
    QLabel* checkMark = button.findChildren<QLabel*>().at(1);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(checkMark->isVisible());
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(checkMark->isHidden());
    // Checking from code must show the mark as a click does, so the mark has to follow the checked
    // state and not the mouse.
    button.setChecked(true);
    QVERIFY(checkMark->isVisible());
}

QTEST_MAIN(tst_ItemButton)
#include "tst_itembutton.moc"
