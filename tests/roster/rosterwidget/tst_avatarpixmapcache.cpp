/*
 * Checks a cache that keeps one rendered avatar pixmap for each member id. The cache is built with
 * two functions, one that loads the raw picture of an id and one that renders it at a size and
 * pixel ratio. Stubs that count their calls stand in for both, so a hit leaves the counters alone
 * and a miss adds one load and one render. Each test has its own counters and cache, so the tests
 * share no state.
 */
#include "avatarpixmapcache.h"

#include <QtTest>

namespace {

// Counts the calls and renders a pixmap that shows the size and ratio asked.
struct Calls
{
    int loads = 0;
    int renders = 0;
    // Keeps order and repeats, so a test can tell which member was loaded again and not just how
    // often.
    QList<quint64> loaded;
};

// The two lambdas hold a reference to calls, so that object must outlive the returned cache; the
// tests declare it before the cache.
AvatarPixmapCache cacheCounting(Calls& calls)
{
    return AvatarPixmapCache(
        [&calls](quint64 uid) {
            ++calls.loads;
            calls.loaded << uid;
            QPixmap raw(4, 4);
            raw.fill(Qt::blue);
            return raw;
        },
        [&calls](const QPixmap& raw, const QSize& size, double ratio) {
            ++calls.renders;
            if (raw.isNull())
                return QPixmap();
            // A size of 40x40 at ratio 1.25 becomes 50x50 device pixels.
            QPixmap rendered(size * ratio);
            rendered.setDevicePixelRatio(ratio);
            rendered.fill(Qt::red);
            return rendered;
        });
}

} // namespace

class tst_AvatarPixmapCache : public QObject
{
    Q_OBJECT

private slots:
    void missRendersOnceHitDoesNot();
    void ratioAndSize_data();
    void ratioAndSize();
    void removeRendersAgain();
    void nullRenderingIsKept();
};

void tst_AvatarPixmapCache::missRendersOnceHitDoesNot()
{
    Calls calls;
    AvatarPixmapCache cache = cacheCounting(calls);
    const QPixmap first = cache.get(7, QSize(40, 40), 2.0);
    QCOMPARE(calls.loads, 1);
    QCOMPARE(calls.renders, 1);
    QCOMPARE(calls.loaded, (QList<quint64> {7}));
    // QPixmap::size() counts device pixels, hence 80x80 for 40x40 at ratio 2.0.
    QCOMPARE(first.size(), QSize(80, 80));

    const QPixmap second = cache.get(7, QSize(40, 40), 2.0);
    QCOMPARE(calls.loads, 1);
    QCOMPARE(calls.renders, 1);
    // Equal cache keys mean the same pixmap data, not merely a rendering that looks alike.
    QCOMPARE(second.cacheKey(), first.cacheKey());

    // Another member has an entry of its own.
    cache.get(8, QSize(40, 40), 2.0);
    cache.get(7, QSize(40, 40), 2.0);
    QCOMPARE(calls.loaded, (QList<quint64> {7, 8}));
}

void tst_AvatarPixmapCache::ratioAndSize_data()
{
    QTest::addColumn<QSize>("firstSize");
    QTest::addColumn<double>("firstRatio");
    QTest::addColumn<QSize>("thenSize");
    QTest::addColumn<double>("thenRatio");
    QTest::addColumn<bool>("hit");

    const QSize s40(40, 40);
    QTest::newRow("same size and ratio") << s40 << 1.0 << s40 << 1.0 << true;
    // The two ratios are different doubles, so comparing them with == would fail this row.
    QTest::newRow("1.0 after 1.0 + 1e-13") << s40 << 1.0 + 1e-13 << s40 << 1.0 << true;
    QTest::newRow("1.0 after 1.25") << s40 << 1.25 << s40 << 1.0 << false;
    // Zero must match zero, which a relative tolerance tested with a strict less-than would miss.
    QTest::newRow("ratios 0 and 0") << s40 << 0.0 << s40 << 0.0 << true;
    QTest::newRow("32x32 after 40x40") << s40 << 1.0 << QSize(32, 32) << 1.0 << false;
    QTest::newRow("another width only") << s40 << 1.0 << QSize(41, 40) << 1.0 << false;
    QTest::newRow("another height only") << s40 << 1.0 << QSize(40, 41) << 1.0 << false;
}

void tst_AvatarPixmapCache::ratioAndSize()
{
    QFETCH(QSize, firstSize);
    QFETCH(double, firstRatio);
    QFETCH(QSize, thenSize);
    QFETCH(double, thenRatio);
    QFETCH(bool, hit);

    Calls calls;
    AvatarPixmapCache cache = cacheCounting(calls);
    cache.get(7, firstSize, firstRatio);
    cache.get(7, thenSize, thenRatio);
    QCOMPARE(calls.renders, hit ? 1 : 2);
    // A changed size or ratio loads the raw picture again as well as rendering it.
    QCOMPARE(calls.loads, hit ? 1 : 2);
    if (hit)
        return;
    // The new rendering replaced the old one: asking again for it is a hit,
    // asking for the first again is not.
    cache.get(7, thenSize, thenRatio);
    QCOMPARE(calls.renders, 2);
    cache.get(7, firstSize, firstRatio);
    QCOMPARE(calls.renders, 3);
}

void tst_AvatarPixmapCache::removeRendersAgain()
{
    Calls calls;
    AvatarPixmapCache cache = cacheCounting(calls);
    cache.get(7, QSize(40, 40), 1.0);
    cache.get(8, QSize(40, 40), 1.0);
    cache.remove(7);
    cache.remove(99); // nobody
    cache.get(7, QSize(40, 40), 1.0);
    cache.get(8, QSize(40, 40), 1.0);
    // The second 7 comes from its removal. No second 8 follows, so neither remove() call touched
    // that entry.
    QCOMPARE(calls.loaded, (QList<quint64> {7, 8, 7}));
    QCOMPARE(calls.renders, 3);
}

void tst_AvatarPixmapCache::nullRenderingIsKept()
{
    int renders = 0;
    AvatarPixmapCache cache([](quint64) { return QPixmap(); },
                            [&renders](const QPixmap&, const QSize&, double) {
                                ++renders;
                                return QPixmap();
                            });
    QVERIFY(cache.get(7, QSize(40, 40), 1.0).isNull());
    QVERIFY(cache.get(7, QSize(40, 40), 1.0).isNull());
    // A null result counts as an entry too; otherwise a member without a picture would be rendered
    // anew on each request.
    QCOMPARE(renders, 1);
}

QTEST_MAIN(tst_AvatarPixmapCache)
#include "tst_avatarpixmapcache.moc"
