#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>

#include <functional>

// The controller roster's rendered avatars, one per member: rendered on the
// first request for a size and device pixel ratio and kept until the member's
// avatar changes. Where the avatars come from and how they are drawn is
// given to it. GUI thread only.
class AvatarPixmapCache final
{
public:
    using Loader = std::function<QPixmap(quint64)>;
    using Renderer = std::function<QPixmap(const QPixmap&, const QSize&, double)>;

    struct Entry
    {
        QSize size;
        double devicePixelRatio = 1.0;
        QPixmap pixmap;
    };

    AvatarPixmapCache(Loader loader, Renderer renderer);

    QPixmap get(quint64 uid, const QSize& size, double devicePixelRatio);
    void remove(quint64 uid);

private:
    Loader m_loader;
    Renderer m_renderer;
    QHash<quint64, Entry> m_entries;
};
