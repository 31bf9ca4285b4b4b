#include "currentchar.h"
#include "paintprobe.h"

#include <QPainter>
#include <QtMath>
#include <QtTest>

// The bubble's own look; where it goes is the bar's test.

class tst_CurrentChar : public QObject
{
    Q_OBJECT

private slots:
    void showsTheKey_data();
    void showsTheKey();
    void keyIsDrawnAtItsSize_data();
    void keyIsDrawnAtItsSize();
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

void tst_CurrentChar::keyIsDrawnAtItsSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("key");
    for (const double scale : {1.0, 0.75, 1.5}) {
        for (const char* key : {"M", "W", "#"})
            QTest::addRow("%s at scale %g", key, scale) << scale << QString::fromLatin1(key);
    }
}

void tst_CurrentChar::keyIsDrawnAtItsSize()
{
    QFETCH(double, scale);
    QFETCH(QString, key);

    CurrentChar bubble(scale, nullptr);
    const QImage empty = bubble.grab().toImage();
    bubble.setChar(key);
    const QImage shown = bubble.grab().toImage();
    // The key as the bubble's geometry gives it: white, at f(25), left in
    // the text rectangle and centred on the bubble's height.
    QImage expected = empty;
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = bubble.font();
        font.setPixelSize(qFloor(25 * scale));
        painter.setFont(font);
        painter.setPen(QColor(QStringLiteral("#FFFFFF")));
        painter.drawText(QRect(int(19 * scale), 0, int(40 * scale), bubble.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, key);
    }
    const QRect ink = differenceBounds(empty, shown, shown.rect());
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink, differenceBounds(empty, expected, expected.rect()));
}

QTEST_MAIN(tst_CurrentChar)
#include "tst_currentchar.moc"
