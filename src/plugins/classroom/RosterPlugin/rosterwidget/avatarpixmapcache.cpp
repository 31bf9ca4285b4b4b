#include "avatarpixmapcache.h"

#include <utility>

AvatarPixmapCache::AvatarPixmapCache(Loader loader, Renderer renderer)
    : m_loader(std::move(loader)), m_renderer(std::move(renderer))
{ }

QPixmap AvatarPixmapCache::get(quint64 uid, const QSize& size, double devicePixelRatio)
{
    const auto found = m_entries.constFind(uid);
    if (found != m_entries.constEnd() && found->size == size
        && qFuzzyCompare(found->devicePixelRatio, devicePixelRatio))
        return found->pixmap;

    // A null answer is kept like any other, so a member without an avatar
    // is not asked for again on every paint.
    Entry entry {size, devicePixelRatio, QPixmap()};
    const QPixmap raw = m_loader ? m_loader(uid) : QPixmap();
    if (m_renderer)
        entry.pixmap = m_renderer(raw, size, devicePixelRatio);
    const QPixmap pixmap = entry.pixmap;
    m_entries.insert(uid, std::move(entry));
    return pixmap;
}

void AvatarPixmapCache::remove(quint64 uid)
{
    m_entries.remove(uid);
}
