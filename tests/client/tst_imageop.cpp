/*
 * Checks the avatar maker on two counts: the pixel size and device pixel ratio of its result, and
 * what it paints inside and outside the circle. Plain coloured pixmaps go in, and single pixels
 * are read back to judge the crop and the transparent corners. The simulation's reset hooks run
 * before each data row, so the call count starts afresh.
 */
#include "imageop.h"
#include "simreset.h"
#include "simwidgets.h"

#include <QPainter>
#include <QtTest>

namespace {
QPixmap square(const QSize& size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// Coordinates are physical pixels: the image ignores the device pixel ratio, so a 40 by 40 avatar
// at ratio 2 is addressed from 0 to 79.
QColor pixel(const QPixmap& picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y);
}
} // namespace

class tst_ImageOp : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }

    void magicAvatarSize_data();
    void magicAvatarSize();
    void roundAndFilled_data();
    void roundAndFilled();
};

void tst_ImageOp::magicAvatarSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("physical");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("32 at 1") << QSize(32, 32) << 1.0 << QSize(32, 32) << 1.0;
    QTest::newRow("32 at 2") << QSize(32, 32) << 2.0 << QSize(64, 64) << 2.0;
    QTest::newRow("40 at 1.5") << QSize(40, 40) << 1.5 << QSize(60, 60) << 1.5;
    // 17 * 1.25 = 21.25, which rounds to 21 physical pixels.
    QTest::newRow("17 at 1.25 rounds") << QSize(17, 17) << 1.25 << QSize(21, 21) << 1.25;
    QTest::newRow("no ratio counts as 1") << QSize(32, 32) << 0.0 << QSize(32, 32) << 1.0;
    QTest::newRow("negative ratio counts as 1") << QSize(32, 32) << -2.0 << QSize(32, 32) << 1.0;
    QTest::newRow("empty size: nothing") << QSize(0, 32) << 1.0 << QSize() << 1.0;
    QTest::newRow("invalid size: nothing") << QSize() << 1.0 << QSize() << 1.0;
    QTest::newRow("absurd size: nothing") << QSize(1 << 20, 1 << 20) << 4.0 << QSize() << 1.0;
}

void tst_ImageOp::magicAvatarSize()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QSize, physical);
    QFETCH(qreal, ratio);

    const QPixmap round = ImageOp::magicAvatarSvg(square({96, 96}, Qt::red), size, dpr);
    QCOMPARE(round.isNull(), !physical.isValid());
    if (!round.isNull()) {
        QCOMPARE(round.size(), physical);
        QCOMPARE(round.devicePixelRatio(), ratio);
    }
    // The call counts once even when the result is null.
    QCOMPARE(SimWidgets::magicAvatarCalls(), 1);
}

void tst_ImageOp::roundAndFilled_data()
{
    QTest::addColumn<QPixmap>("avatar");
    QTest::addColumn<QColor>("middle");

    QTest::newRow("picture") << square({96, 96}, Qt::red) << QColor(Qt::red);
    QTest::newRow("wide picture keeps its middle") << [] {
        QPixmap wide = square({300, 100}, Qt::blue);
        // Green covers x 100 to 199, the centre square of the picture. The temporary painter ends
        // with this statement, before the pixmap is returned.
        QPainter(&wide).fillRect(100, 0, 100, 100, Qt::green);
        return wide;
    }() << QColor(Qt::green);
    QTest::newRow("no picture: grey disc") << QPixmap() << QColor(0x9E, 0x9E, 0x9E);
}

void tst_ImageOp::roundAndFilled()
{
    QFETCH(QPixmap, avatar);
    QFETCH(QColor, middle);

    const QPixmap round = ImageOp::magicAvatarSvg(avatar, QSize(40, 40), 2.0);
    // The result is 80 by 80 with radius 40. Pixels (2, 2) and (77, 77) lie over 50 from the
    // centre, so they are transparent; (40, 1) lies 39 from it and is opaque.
    QCOMPARE(pixel(round, 40, 40), middle);
    QCOMPARE(pixel(round, 2, 2).alpha(), 0);
    QCOMPARE(pixel(round, 77, 77).alpha(), 0);
    // The edge of the picture stays inside the circle.
    QCOMPARE(pixel(round, 40, 1).alpha(), 255);
}

QTEST_MAIN(tst_ImageOp)
#include "tst_imageop.moc"
