/*
 * Answers an avatar request from the recent generation, then from the older one, and renders only
 * when neither has a fitting entry. Whatever is found in the older generation or newly rendered
 * goes through keep(), which alone moves the generations on.
 */
#include "rosteravatarcache.h"

#include "memberavatar.h"

namespace {
const QSize kAvatarSize(32, 32);
} // namespace

RosterAvatarCache::RosterAvatarCache(int capacity) : m_capacity(qMax(1, capacity)) { }

bool RosterAvatarCache::fits(const Entry& entry, const Roster::Person& person, qreal ratio)
{
    return qFuzzyCompare(entry.ratio, ratio) && entry.online == person.online
        && entry.name == person.name;
}

QPixmap RosterAvatarCache::avatar(const Roster::Person& person, qreal devicePixelRatio)
{
    auto recent = m_recent.constFind(person.uid);
    if (recent != m_recent.constEnd() && fits(*recent, person, devicePixelRatio))
        return recent->pixmap;

    auto older = m_older.find(person.uid);
    if (older != m_older.end() && fits(*older, person, devicePixelRatio)) {
        // Taken out and erased before keep() runs, because keep() may replace m_older and
        // invalidate the iterator.
        Entry entry = std::move(*older);
        m_older.erase(older);
        const QPixmap pixmap = entry.pixmap;
        keep(person.uid, std::move(entry));
        return pixmap;
    }

    Entry entry {person.name, person.online, devicePixelRatio,
                 MemberAvatar::render(person.uid, kAvatarSize, devicePixelRatio)};
    const QPixmap pixmap = entry.pixmap;
    keep(person.uid, std::move(entry));
    return pixmap;
}

void RosterAvatarCache::keep(quint64 uid, Entry entry)
{
    // At a capacity of 256, the 257th member turns the full generation into the older one, so at
    // most 512 entries are held. Replacing a member already in the recent one moves nothing.
    if (!m_recent.contains(uid) && m_recent.size() >= m_capacity) {
        m_older = std::move(m_recent);
        m_recent = Entries();
    }
    // A member stays in one generation only, so size() does not count him twice and no outdated
    // entry remains.
    m_older.remove(uid);
    m_recent.insert(uid, std::move(entry));
}

void RosterAvatarCache::drop(quint64 uid)
{
    m_recent.remove(uid);
    m_older.remove(uid);
}

void RosterAvatarCache::clear()
{
    m_recent.clear();
    m_older.clear();
}
