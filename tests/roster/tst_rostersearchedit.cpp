/*
 * Drives a RosterSearchEdit as a user and as calling code would, and checks where its icon and
 * clear button sit, when the button shows, and when margins and placeholder return. The icon's
 * place is measured from its painted pixels, using a plain red SVG that initTestCase() writes to a
 * temporary directory. Tests that depend on exposure or focus wait for the window first, since
 * those events arrive through the event loop.
 */
#include "paintprobe.h"
#include "rostersearchedit.h"
#include "svgpixmapcache.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Must stay the same colour as the fill in the SVG of initTestCase(), or the icon's area would not
// be found in the grabbed image.
const QColor kIconColor(0xff, 0x00, 0x00);

} // namespace

class tst_RosterSearchEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The pixmap cache is one shared instance, so it is emptied before each slot to keep icons of
    // an earlier one out.
    void init() { SvgPixmapCache::instance().clear(); }

    void iconAndClearButtonGeometry_data();
    void iconAndClearButtonGeometry();
    void marginsOnlyWithAnIcon();
    void clearButtonFollowsText();
    void placeholderComesBackWhenClearedWithoutFocus();
    void focusSignalsKeepTheText();

private:
    QToolButton* clearButton(RosterSearchEdit& edit) const
    {
        // Finds the button by type, so a second QToolButton inside the edit would make the result
        // ambiguous.
        return edit.findChild<QToolButton*>();
    }

    QTemporaryDir m_dir;
    QString m_solidIcon; // a square filled with kIconColor, so its painted area can be measured
};

void tst_RosterSearchEdit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_solidIcon = m_dir.filePath("solid.svg");
    QFile file(m_solidIcon);
    // A failed check in initTestCase() keeps the other slots from running. The file is closed, and
    // so written out, when it leaves scope, before a slot reads the icon.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
               "<rect width='16' height='16' fill='#ff0000'/></svg>");
}

void tst_RosterSearchEdit::iconAndClearButtonGeometry_data()
{
    QTest::addColumn<QSize>("editSize");
    QTest::addColumn<int>("iconLeft");
    QTest::addColumn<QSize>("buttonSize"); // empty: no fixed size
    QTest::addColumn<QRect>("iconArea");
    QTest::addColumn<QRect>("buttonGeometry");

    // With height 28 the 16 pixel icon gets (28 - 16) / 2 = 6 above it and the 20 pixel button (28
    // - 20) / 2 = 4. The button ends at 72 + 20 = 92, which leaves 7 to the right edge.
    QTest::newRow("window's narrow field, icon x unset: at 8")
        << QSize(99, 28) << -1 << QSize(20, 20) << QRect(8, 6, 16, 16) << QRect(72, 4, 20, 20);
    QTest::newRow("icon x 0 counts as unset")
        << QSize(99, 28) << 0 << QSize(20, 20) << QRect(8, 6, 16, 16) << QRect(72, 4, 20, 20);
    QTest::newRow("icon x 12") << QSize(99, 28) << 12 << QSize(20, 20) << QRect(12, 6, 16, 16)
                               << QRect(72, 4, 20, 20);
    // The gap of 7 stays: 173 + 20 = 193 of 200.
    QTest::newRow("wide field: button stays at the right")
        << QSize(200, 28) << 8 << QSize(20, 20) << QRect(8, 6, 16, 16) << QRect(173, 4, 20, 20);
    // An empty size makes the test skip setClearButtonSize(). The right end is still 76 + 16 = 92.
    QTest::newRow("no fixed size: a square inside the icon margin")
        << QSize(99, 28) << 8 << QSize() << QRect(8, 6, 16, 16) << QRect(76, 6, 16, 16);
    // The icon keeps 6 above and below, so 29 - 12 = 17 remain for its height. The button ends at
    // 91, which makes its gap 8.
    QTest::newRow("odd height: margin rounds up, icon stretched to the height left")
        << QSize(99, 29) << 8 << QSize(20, 20) << QRect(8, 6, 16, 17) << QRect(71, 4, 20, 20);
}

void tst_RosterSearchEdit::iconAndClearButtonGeometry()
{
    QFETCH(QSize, editSize);
    QFETCH(int, iconLeft);
    QFETCH(QSize, buttonSize);
    QFETCH(QRect, iconArea);
    QFETCH(QRect, buttonGeometry);

    RosterSearchEdit edit;
    edit.setIcon(m_solidIcon, QSize(16, 16));
    edit.setIconLeft(iconLeft);
    if (!buttonSize.isEmpty())
        edit.setClearButtonSize(buttonSize.width(), buttonSize.height());
    edit.setFixedSize(editSize);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    QCOMPARE(clearButton(edit)->geometry(), buttonGeometry);
    QCOMPARE(colourBounds(edit.grab().toImage(), kIconColor), iconArea);
}

void tst_RosterSearchEdit::marginsOnlyWithAnIcon()
{
    RosterSearchEdit edit;
    edit.resize(99, 28);
    // An icon that cannot be loaded must not reserve room beside the text.
    edit.setIcon(m_dir.filePath("missing.svg"), QSize(16, 16));
    QCOMPARE(edit.textMargins(), QMargins());

    edit.setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));
}

void tst_RosterSearchEdit::clearButtonFollowsText()
{
    RosterSearchEdit edit;
    edit.setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
    edit.setClearButtonSize(20, 20);
    edit.resize(99, 28);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QToolButton* button = clearButton(edit);
    QVERIFY(button);
    // isHidden() reports the button's own state, while isVisible() also needs its parents shown,
    // hence the wait above.
    QVERIFY(button->isHidden());

    QTest::keyClicks(&edit, QStringLiteral("L"));
    QVERIFY(button->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(edit.text(), QString());
    QVERIFY(button->isHidden());

    // Text set by code counts like typed text. One backspace leaves "L", so the button stays; the
    // second empties the field.
    edit.setText(QStringLiteral("Li"));
    QVERIFY(button->isVisible());
    edit.backspace();
    QVERIFY(button->isVisible());
    edit.backspace();
    QVERIFY(button->isHidden());

    edit.setText(QStringLiteral("Li"));
    edit.clear();
    QVERIFY(button->isHidden());
}

void tst_RosterSearchEdit::placeholderComesBackWhenClearedWithoutFocus()
{
    RosterSearchEdit edit;
    edit.setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
    edit.setPlaceholder(QStringLiteral("Search"));
    // Placeholder and margins are wiped by hand, so the values found after clear() must have been
    // put back by it.
    edit.setPlaceholderText(QString());
    edit.setTextMargins(0, 0, 0, 0);
    edit.setText(QStringLiteral("Li"));

    edit.clear();
    QCOMPARE(edit.text(), QString());
    QCOMPARE(edit.placeholderText(), QStringLiteral("Search"));
    QCOMPARE(edit.textMargins(), QMargins(25, 0, 20, 0));
}

void tst_RosterSearchEdit::focusSignalsKeepTheText()
{
    QWidget window;
    auto* edit = new RosterSearchEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    edit->setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
    edit->setPlaceholder(QStringLiteral("Search"));
    QSignalSpy in(edit, &RosterSearchEdit::focusIn);
    QSignalSpy out(edit, &RosterSearchEdit::focusOut);
    window.show();
    // Focus events reach a widget only in the active window, so the window is activated before the
    // first setFocus().
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    QTRY_COMPARE(in.count(), 1);
    // Cleared while focused: the typed text goes, the placeholder waits for
    // the focus to leave.
    edit->setPlaceholderText(QString());
    edit->setText(QStringLiteral("Li"));
    other->setFocus();
    QTRY_COMPARE(out.count(), 1);
    // Leaving the field with text in it must neither drop the text nor bring the placeholder back.
    QCOMPARE(edit->text(), QStringLiteral("Li"));
    QCOMPARE(edit->placeholderText(), QString());

    edit->setFocus();
    QTRY_COMPARE(in.count(), 2);
    edit->clear();
    QCOMPARE(edit->placeholderText(), QString());
    other->setFocus();
    QTRY_COMPARE(out.count(), 2);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Search"));
}

QTEST_MAIN(tst_RosterSearchEdit)
#include "tst_rostersearchedit.moc"
