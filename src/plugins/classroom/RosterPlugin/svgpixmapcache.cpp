/*
 * Turns an SVG path, a size and a pixel ratio into a pixmap through two hash tables. paint() takes
 * the ratio from the painter's device and asks pixmap(), which looks for a finished picture first
 * and goes to renderer() only when there is none. A file that does not parse leaves null entries
 * behind, so a corrected file is not noticed until clear().
 */
#include "svgpixmapcache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

uint qHash(const SvgPixmapCache::Key& key, uint seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.path);
    seed = combine(seed, key.size.width());
    seed = combine(seed, key.size.height());
    // Ratios 1.251 and 1.252 both hash as 125; operator== still tells them apart.
    return combine(seed, qRound(key.ratio * 100));
}

SvgPixmapCache::SvgPixmapCache() = default;
SvgPixmapCache::~SvgPixmapCache() = default;

SvgPixmapCache& SvgPixmapCache::instance()
{
    static SvgPixmapCache cache;
    return cache;
}

QSvgRenderer* SvgPixmapCache::renderer(const QString& path)
{
    auto it = m_renderers.find(path);
    if (it == m_renderers.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        // A file that does not parse is remembered as such, so it is not parsed again.
        it = m_renderers.insert(path, renderer->isValid() ? renderer : nullptr);
    }
    return it->get();
}

QSize SvgPixmapCache::defaultSize(const QString& path)
{
    QSvgRenderer* svg = renderer(path);
    return svg ? svg->defaultSize() : QSize();
}

QPixmap SvgPixmapCache::pixmap(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    if (size.isEmpty() || devicePixelRatio <= 0)
        return {};
    const Key key {path, size, devicePixelRatio};
    auto it = m_pixmaps.constFind(key);
    if (it != m_pixmaps.constEnd())
        return *it;

    QPixmap rendered;
    if (QSvgRenderer* svg = renderer(path)) {
        // Rounded up so a fractional size loses no edge: 15 at ratio 1.5 is 22.5, hence 23 pixels.
        const QSize physical(qCeil(size.width() * devicePixelRatio),
                             qCeil(size.height() * devicePixelRatio));
        rendered = QPixmap(physical);
        rendered.fill(Qt::transparent);
        {
            QPainter p(&rendered);
            p.setRenderHint(QPainter::Antialiasing);
            svg->render(&p, QRectF(QPointF(0, 0), QSizeF(physical)));
        }
        // Set only after drawing: set earlier, it would make the painter scale coordinates that
        // are already physical pixels.
        rendered.setDevicePixelRatio(devicePixelRatio);
        ++m_renderCount;
    }
    m_pixmaps.insert(key, rendered);
    return rendered;
}

void SvgPixmapCache::paint(QPainter* painter, const QRectF& target, const QString& path)
{
    if (!painter || target.isEmpty())
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap icon = pixmap(path, target.size().toSize(), ratio);
    // The source rectangle counts physical pixels: a 16 by 16 target at ratio 2 is drawn from all
    // 32 by 32.
    if (!icon.isNull())
        painter->drawPixmap(target, icon, QRectF(QPointF(0, 0), QSizeF(icon.size())));
}

void SvgPixmapCache::clear()
{
    m_pixmaps.clear();
    m_renderers.clear();
    m_renderCount = 0;
}
