/*
 * Paints a RosterTabButton into an off-screen image and reads the pixels back to check its
 * underline and text brightness, and checks its focus policy and size hint directly. The paint
 * tests share paintedTab(), which builds a new 100x40 tab for each call, so no state passes
 * between rows. The underline is found by its colour and the text by being grey, which lets one
 * image serve either check.
 */
#include "paintprobe.h"
#include "rostertabbutton.h"

#include <QtTest>

namespace {

const QColor kLineColor(0x3f, 0xb2, 0x7f); // the underline's own colour

// The brightest grey above the underline: the text.
int brightestText(const QImage& image)
{
    int brightest = 0;
    // The bottom four rows are left out: in a 40-pixel-high image rows 0 to 35 are scanned, and a
    // 2-pixel underline sits in rows 37 and 38.
    for (int y = 0; y < image.height() - 4; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Coloured pixels are skipped; an image with no grey above black gives 0.
            if (c.red() == c.green() && c.green() == c.blue())
                brightest = qMax(brightest, c.red());
        }
    }
    return brightest;
}

QImage paintedTab(bool checked, QSize lineSize, bool fixed)
{
    RosterTabButton tab;
    tab.setCheckable(true);
    tab.setChecked(checked);
    tab.setText(QStringLiteral("Students 3/4"));
    tab.setLineSize(lineSize, fixed);
    tab.resize(100, 40);
    QImage image(tab.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    // DrawChildren leaves out the window background, so the black fill stays behind the text and
    // cannot raise the brightest grey.
    tab.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class tst_RosterTabButton : public QObject
{
    Q_OBJECT

private slots:
    void takesNoFocus();
    void underline_data();
    void underline();
    void textBrightOnlyWhileChecked();
    void sizeHint_data();
    void sizeHint();
};

void tst_RosterTabButton::takesNoFocus()
{
    RosterTabButton tab;
    QCOMPARE(tab.focusPolicy(), Qt::NoFocus);
}

void tst_RosterTabButton::underline_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QSize>("lineSize");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QRect>("line");

    // The 80 in the line size has no effect here: 100 - 5 = 95 wide, and 37 + 2 = 39 leaves one
    // row free below.
    QTest::newRow("window's tabs (80x2, not fixed): full width less 5, at the bottom")
        << true << QSize(80, 2) << false << QRect(0, 37, 95, 2);
    // The expected left edge is one pixel left of the exact middle: 35 free pixels on the left and
    // 37 on the right of a 28-pixel line.
    QTest::newRow("fixed line: its own width, centred")
        << true << QSize(28, 2) << true << QRect(35, 37, 28, 2);
    QTest::newRow("thicker fixed line") << true << QSize(40, 4) << true << QRect(29, 35, 40, 4);
    QTest::newRow("unchecked: no underline") << false << QSize(80, 2) << false << QRect();
}

void tst_RosterTabButton::underline()
{
    QFETCH(bool, checked);
    QFETCH(QSize, lineSize);
    QFETCH(bool, fixed);
    QFETCH(QRect, line);

    QCOMPARE(colourBounds(paintedTab(checked, lineSize, fixed), kLineColor), line);
}

void tst_RosterTabButton::textBrightOnlyWhileChecked()
{
    QCOMPARE(brightestText(paintedTab(true, QSize(80, 2), false)), 0xff);
    QCOMPARE(brightestText(paintedTab(false, QSize(80, 2), false)), 0xa5);
}

void tst_RosterTabButton::sizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("lineSize");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("extra"); // over the wider of the bold text and the fixed line

    QTest::newRow("not fixed: bold text + 2") << "Students 12/30" << QSize(80, 2) << false << 2;
    QTest::newRow("fixed, text wider than the line: text + 15")
        << "Students 12/30" << QSize(28, 2) << true << 15;
    QTest::newRow("fixed, line wider than the text: line + 15")
        << "Tea" << QSize(80, 2) << true << 15;
}

void tst_RosterTabButton::sizeHint()
{
    QFETCH(QString, text);
    QFETCH(QSize, lineSize);
    QFETCH(bool, fixed);
    QFETCH(int, extra);

    RosterTabButton tab;
    tab.setText(text);
    tab.setLineSize(lineSize, fixed);
    // The hint is expected to keep the current height, 33, but not the current width, 50.
    tab.resize(50, 33);
    QFont bold = tab.font();
    bold.setBold(true);
    const int advance = QFontMetrics(bold).horizontalAdvance(text);
    // Without a real difference between bold and regular widths, the comparison below could not
    // tell which font the hint was measured with.
    QVERIFY(advance > QFontMetrics(tab.font()).horizontalAdvance(text));
    const int base = fixed ? qMax(advance, lineSize.width()) : advance;
    QCOMPARE(tab.sizeHint(), QSize(base + extra, 33));
}

QTEST_MAIN(tst_RosterTabButton)
#include "tst_rostertabbutton.moc"
