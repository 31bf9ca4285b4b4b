#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

// The roster's SVG icons, parsed once per file and rendered once per size and
// device pixel ratio, so painting a row never parses an SVG. GUI thread only.
class SvgPixmapCache final
{
public:
    static SvgPixmapCache& instance();

    // The size the file declares; empty when it is missing or not an SVG.
    QSize defaultSize(const QString& path);
    // The file rendered to fill size at that ratio; null when it cannot be drawn.
    QPixmap pixmap(const QString& path, const QSize& size, qreal devicePixelRatio);
    // Draws the file into target at the painter's device pixel ratio.
    void paint(QPainter* painter, const QRectF& target, const QString& path);

    int renderCount() const { return m_renderCount; }
    void clear();

private:
    SvgPixmapCache();
    ~SvgPixmapCache();
    QSvgRenderer* renderer(const QString& path);

    struct Key
    {
        QString path;
        QSize size;
        qreal ratio;
        bool operator==(const Key& other) const
        {
            return size == other.size && qFuzzyCompare(ratio, other.ratio) && path == other.path;
        }
    };
    friend uint qHash(const Key& key, uint seed);

    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    QHash<Key, QPixmap> m_pixmaps;
    int m_renderCount = 0;
};
