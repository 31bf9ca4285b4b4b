/*
 * Checks how a bubble draws its key: as white text or, for the key "teacher", as an icon. Each row
 * builds a bubble at a scale, sets the key, grabs the widget as an image and looks for pixels by
 * colour. The expected rectangles are worked out here from the scale.
 */
#include "currentchar.h"
#include "paintprobe.h"

#include <QtTest>

// The bubble's own look; where it goes is the bar's test.

class tst_CurrentChar : public QObject
{
    Q_OBJECT

private slots:
    void showsTheKey_data();
    void showsTheKey();
};

void tst_CurrentChar::showsTheKey_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("icon");
    QTest::newRow("a letter in white") << 1.0 << "M" << false;
    QTest::newRow("#") << 1.0 << "#" << false;
    QTest::newRow("teacher: the icon, not the word") << 1.0 << "teacher" << true;
    QTest::newRow("teacher at scale 1.5") << 1.5 << "teacher" << true;
}

void tst_CurrentChar::showsTheKey()
{
    QFETCH(double, scale);
    QFETCH(QString, key);
    QFETCH(bool, icon);

    const QColor white(QStringLiteral("#FFFFFF"));
    const QColor iconColour(QStringLiteral("#E6E6E6"));
    CurrentChar bubble(scale, nullptr);
    bubble.setChar(key);
    QCOMPARE(bubble.currentChar(), key);
    const QImage image = bubble.grab().toImage();

    // The casts cut fractions: at scale 1.5 the icon is 36 wide and starts at 19, from 19.5, and
    // 22, from 22.5.
    const int side = int(24 * scale);
    const QRect iconRect(int(13 * scale), int(15 * scale), side, side);
    const QRect textRect(int(19 * scale), 0, int(40 * scale), bubble.height());
    if (icon) {
        QVERIFY(pixelsNear(image, iconRect, iconColour, 4) > 0);
        // Equal counts in the icon's rectangle, widened by one pixel, and in the whole image mean
        // that no icon colour lies elsewhere.
        QCOMPARE(pixelsNear(image, iconRect.adjusted(-1, -1, 1, 1), iconColour, 4),
                 pixelsNear(image, image.rect(), iconColour, 4));
        QCOMPARE(pixelsNear(image, image.rect(), white, 10), 0);
    } else {
        // Left-aligned in its rectangle and vertically centred.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (pixelsNear(image, QRect(x, y, 1, 1), white, 10))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // If no white pixel was found, ink is a null rectangle, which contains() rejects, so
        // missing text fails here.
        QVERIFY(textRect.contains(ink));
        QVERIFY(ink.left() - textRect.left() <= 4 * scale);
        QVERIFY(qAbs(ink.center().y() - bubble.height() / 2) <= 3 * scale);
    }
}

QTEST_MAIN(tst_CurrentChar)
#include "tst_currentchar.moc"
