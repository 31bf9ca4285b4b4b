/*
 * Checks a shared SVG pixmap cache through its return values, its render counter and the pixels it
 * paints. The slots write small SVG files into one temporary directory and query the singleton by
 * path, size and pixel ratio. Since that singleton outlives a slot and render counts are compared
 * as absolute numbers, the cache is emptied before each run.
 */
#include "svgpixmapcache.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class tst_SvgPixmapCache : public QObject
{
    Q_OBJECT
private slots:
    void init() { SvgPixmapCache::instance().clear(); }
    void rendersOncePerSizeAndRatio();
    void unreadableFilesDrawNothing_data();
    void unreadableFilesDrawNothing();
    void paintFillsTarget();

private:
    QString writeSvg(const QByteArray& content);
    QTemporaryDir m_dir;
    int m_files = 0;
};

// Unequal sides make a swapped width and height show up in the size checks.
static const QByteArray redSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='8'>"
                                    "<rect width='12' height='8' fill='#ff0000'/></svg>";

QString tst_SvgPixmapCache::writeSvg(const QByteArray& content)
{
    // The counter gives each write a fresh name, so a path already known to the cache is not
    // reused with other content.
    const QString path = m_dir.filePath(QString("icon%1.svg").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return path;
}

void tst_SvgPixmapCache::rendersOncePerSizeAndRatio()
{
    SvgPixmapCache& cache = SvgPixmapCache::instance();
    const QString path = writeSvg(redSquare);
    QCOMPARE(cache.defaultSize(path), QSize(12, 8));

    const QPixmap one = cache.pixmap(path, QSize(12, 8), 1.0);
    QCOMPARE(one.size(), QSize(12, 8));
    cache.pixmap(path, QSize(12, 8), 1.0);
    QCOMPARE(cache.renderCount(), 1);

    const QPixmap twice = cache.pixmap(path, QSize(12, 8), 2.0);
    QCOMPARE(twice.size(), QSize(24, 16));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    // The same 24x16 pixels as the previous pixmap, yet ratio 1.0 makes it a separate entry:
    // renders go 1, 1, 2, 3.
    cache.pixmap(path, QSize(24, 16), 1.0);
    QCOMPARE(cache.renderCount(), 3);
}

void tst_SvgPixmapCache::unreadableFilesDrawNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not an svg") << QByteArray("hello") << true;
}

void tst_SvgPixmapCache::unreadableFilesDrawNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = exists ? writeSvg(content) : m_dir.filePath("nowhere.svg");
    SvgPixmapCache& cache = SvgPixmapCache::instance();
    // QtTest fails the row if no warning arrives, so this also demands one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(cache.defaultSize(path).isEmpty());
    QVERIFY(cache.pixmap(path, QSize(10, 10), 1.0).isNull());
    QVERIFY(cache.pixmap(path, QSize(10, 10), 1.0).isNull());
    QCOMPARE(cache.renderCount(), 0);
}

void tst_SvgPixmapCache::paintFillsTarget()
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The scope ends the painter before the image is read.
        QPainter p(&image);
        SvgPixmapCache::instance().paint(&p, QRectF(4, 4, 12, 8), writeSvg(redSquare));
    }
    QCOMPARE(image.pixelColor(10, 8), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
}

QTEST_MAIN(tst_SvgPixmapCache)
#include "tst_svgpixmapcache.moc"
