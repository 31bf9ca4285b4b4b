/*
 * Tests the look and behaviour of a search field at several scales: its geometry, style and
 * painted pixels when built, its widening on focus, its narrowing when it loses focus while empty,
 * and the clear button that shows only beside text. The tests build their own Field, a real window
 * with the search field and a second line edit, because focus changes and visibility need a shown,
 * active window. Expected sizes come from data rows, so a change to the field's measures has to be
 * repeated there.
 */
#include "englishtexts.h"
#include "paintprobe.h"
#include "rostersearcheditnew.h"

#include <QToolButton>
#include <QtTest>

namespace {

const QColor kIcon(QStringLiteral("#868686"));

// A search field in a window, beside another field that can take the focus.
struct Field
{
    explicit Field(double scale = 1.0) : edit(new RosterSearchEditNew(scale, &window))
    {
        // The second line edit gives the focus somewhere to go; focus-out is tested by moving it
        // here.
        other = new QLineEdit(&window);
        other->move(0, 200);
        window.resize(800, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Looks the button up by type among the children and gives null if there is none, which
    // construction() checks.
    QToolButton* clearButton() const { return edit->findChild<QToolButton*>(); }

    // The window must be declared before the pointers, since the constructor passes its address to
    // the field. As parent it also deletes both line edits, so the raw pointers own nothing.
    QWidget window;
    RosterSearchEditNew* edit;
    QLineEdit* other;
};

} // namespace

// Lets a test data column hold QMargins, which travel through the metatype system.
Q_DECLARE_METATYPE(QMargins)

class tst_RosterSearchEditNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void focusWidensAndEmptyFocusOutNarrows_data();
    void focusWidensAndEmptyFocusOutNarrows();
    void clearButtonFollowsTheText();

private:
    // An installed translator is not owned by the application, so it lives here as long as the
    // test object.
    QTranslator m_texts;
};

void tst_RosterSearchEditNew::initTestCase()
{
    installEnglishTexts(m_texts);
}

void tst_RosterSearchEditNew::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("button");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("fontSize");
    // The rows scale 176 by 44 and its parts. Fractions are cut, not rounded: at 0.75 the radius
    // 22 becomes 16.5 and then 16, and the font size 18 becomes 13.5 and then 13.
    QTest::newRow("scale 1") << 1.0 << QSize(176, 44) << 40 << 32 << QMargins(44, 0, 24, 0) << 22
                             << 18;
    QTest::newRow("scale 0.75") << 0.75 << QSize(132, 33) << 30 << 24 << QMargins(33, 0, 18, 0)
                                << 16 << 13;
    QTest::newRow("scale 1.5") << 1.5 << QSize(264, 66) << 60 << 48 << QMargins(66, 0, 36, 0)
                               << 33 << 27;
}

void tst_RosterSearchEditNew::construction()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(int, icon);
    QFETCH(int, button);
    QFETCH(QMargins, margins);
    QFETCH(int, radius);
    QFETCH(int, fontSize);

    Field field(scale);
    RosterSearchEditNew* edit = field.edit;
    QVERIFY(QTest::qWaitForWindowExposed(&field.window));
    QCOMPARE(edit->size(), size);
    // The maximum equals the size, so the field cannot grow until focus raises that limit.
    QCOMPARE(edit->maximumSize(), size);
    QCOMPARE(edit->textMargins(), margins);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(edit->palette().color(QPalette::PlaceholderText), QColor(QStringLiteral("#424242")));
    QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
    // The line edit's built-in clear button stays off; the tool button checked below does that
    // work.
    QVERIFY(!edit->isClearButtonEnabled());
    QVERIFY(!edit->testAttribute(Qt::WA_MacShowFocusRect));
    QCOMPARE(edit->styleSheet(),
             QStringLiteral("QLineEdit{background:#1A1A1A;border-radius:%1px;border:none;"
                            "font-size:%2px;color:#E6E6E6;}QToolButton{border:none;"
                            "background:transparent;image:url(:/Images/rosterNew/"
                            "lineEdit_clear.svg);}")
                 .arg(radius)
                 .arg(fontSize));

    QToolButton* clear = field.clearButton();
    QVERIFY(clear);
    QVERIFY(clear->isHidden());
    QCOMPARE(clear->size(), QSize(button, button));
    QCOMPARE(clear->cursor().shape(), Qt::PointingHandCursor);
    // The icon's margin rounds up: the button sits that far inside the right edge.
    const int m = qCeil((size.height() - icon) / 2.0);
    // At scale 1 the margin is 2, which puts the button at x 176 - 1 - 32 - 2 = 141 and y 6. At
    // 0.75 the margin 1.5 becomes 2, so x is 105, while y is 9 / 2 cut to 4.
    QCOMPARE(clear->geometry(), QRect(size.width() - 1 - button - m, (size.height() - button) / 2,
                                      button, button));

    // The icon square at x 0, its magnifier drawn in the middle of it.
    const QRect ink = inkBounds(edit->grab().toImage(), QRect(0, 0, icon, size.height()),
                                edit->grab().toImage().pixel(icon + 2, 1));
    const QRect iconRect(0, (size.height() - icon) / 2, icon, icon);
    QVERIFY(iconRect.contains(ink));
    QVERIFY(qAbs(ink.center().x() - iconRect.center().x()) <= 2 * scale);
    QVERIFY(pixelsNear(edit->grab().toImage(), iconRect, kIcon, 12) > 0);

    // The placeholder fits the narrow field, dim beside typed text.
    QFont font = edit->font();
    font.setPixelSize(fontSize);
    // At scale 1 this leaves 176 - 44 - 24 - 4 = 104 pixels for the placeholder.
    QVERIFY(QFontMetrics(font).horizontalAdvance(edit->placeholderText())
            <= size.width() - margins.left() - margins.right() - 4);
    // The area begins to the right of the icon square, at x 44 against a 40 wide icon at scale 1,
    // so the magnifier adds nothing to the counts.
    const QRect textArea(margins.left(), 0, size.width() - margins.left() - margins.right(),
                         size.height());
    QImage image = edit->grab().toImage();
    QVERIFY(pixelsNear(image, textArea, QColor(QStringLiteral("#424242")), 8) > 20);
    // The light text colour must be absent while only the placeholder shows; the same count after
    // setText() then proves that typed text is painted in it.
    QCOMPARE(pixelsNear(image, textArea, QColor(QStringLiteral("#E6E6E6")), 30), 0);
    edit->setText(QStringLiteral("Ann"));
    image = edit->grab().toImage();
    QVERIFY(pixelsNear(image, textArea, QColor(QStringLiteral("#E6E6E6")), 30) > 20);
}

void tst_RosterSearchEditNew::focusWidensAndEmptyFocusOutNarrows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("wide");
    QTest::addColumn<QSize>("afterFocusOut");
    // The wide size is 324 by 44 times the scale, so 486 by 66 at 1.5 and 243 by 33 at 0.75. Only
    // an empty field goes back to the narrow width.
    QTest::newRow("empty: back to narrow") << 1.0 << "" << QSize(324, 44) << QSize(176, 44);
    QTest::newRow("with text: stays wide") << 1.0 << "Li" << QSize(324, 44) << QSize(324, 44);
    QTest::newRow("scale 1.5, empty") << 1.5 << "" << QSize(486, 66) << QSize(264, 66);
    QTest::newRow("scale 0.75, with text") << 0.75 << "Li" << QSize(243, 33) << QSize(243, 33);
}

void tst_RosterSearchEditNew::focusWidensAndEmptyFocusOutNarrows()
{
    QFETCH(double, scale);
    QFETCH(QString, typed);
    QFETCH(QSize, wide);
    QFETCH(QSize, afterFocusOut);

    Field field(scale);
    // Focus is given only in an active window, so the click has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    QTest::mouseClick(field.edit, Qt::LeftButton);
    QTRY_VERIFY(field.edit->hasFocus());
    QCOMPARE(field.edit->size(), wide);
    // The maximum has to grow with the size, or the widget would be held at its narrow width.
    QCOMPARE(field.edit->maximumSize(), wide);
    QTest::keyClicks(field.edit, typed);

    field.other->setFocus();
    QTRY_VERIFY(!field.edit->hasFocus());
    QCOMPARE(field.edit->size(), afterFocusOut);
    QCOMPARE(field.edit->text(), typed);
    QCOMPARE(field.edit->placeholderText(), QStringLiteral("Search"));
    // The margins depend on the scale alone and stay the same through widening and narrowing.
    QCOMPARE(field.edit->textMargins(), QMargins(int(44 * scale), 0, int(24 * scale), 0));
}

void tst_RosterSearchEditNew::clearButtonFollowsTheText()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    QToolButton* clear = field.clearButton();
    field.edit->setText(QStringLiteral("Ann"));
    // isVisible() also needs the parent window to be shown, while isHidden() reads only the
    // button's own state.
    QVERIFY(clear->isVisible());
    // Neither typing nor clearing changes the width; only focus does.
    QCOMPARE(field.edit->width(), 176);

    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(field.edit->text(), QString());
    QVERIFY(clear->isHidden());
    QCOMPARE(field.edit->placeholderText(), QStringLiteral("Search"));

    QTest::mouseClick(field.edit, Qt::LeftButton);
    QTRY_VERIFY(field.edit->hasFocus());
    QTest::keyClicks(field.edit, QStringLiteral("B"));
    QVERIFY(clear->isVisible());
    QTest::keyClick(field.edit, Qt::Key_Backspace);
    QVERIFY(clear->isHidden());
    // Backspace has emptied the field, but it still has the focus and so stays wide.
    QCOMPARE(field.edit->width(), 324);
}

QTEST_MAIN(tst_RosterSearchEditNew)
#include "tst_rostersearcheditnew.moc"
