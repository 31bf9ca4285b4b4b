#pragma once

#include "rosterperson.h"

#include <QHash>
#include <QPixmap>
#include <QString>

// The members' round avatars as the classic tables paint them, rendered once
// per member and device pixel ratio. An avatar is fetched again when the
// member's name or online state differs from the one it was rendered for,
// after drop() of the member (the client's user info changed, or the member
// came back), or after clear(). Holds a bounded number of members. GUI
// thread only.
class RosterAvatarCache final
{
public:
    explicit RosterAvatarCache(int capacity = 256);

    QPixmap avatar(const Roster::Person& person, qreal devicePixelRatio);
    void drop(quint64 uid);
    void clear();
    int size() const { return m_recent.size() + m_older.size(); }

private:
    struct Entry
    {
        QString name;
        bool online = false;
        qreal ratio = 1;
        QPixmap pixmap;
    };
    using Entries = QHash<quint64, Entry>;

    static bool fits(const Entry& entry, const Roster::Person& person, qreal ratio);
    void keep(quint64 uid, Entry entry);

    // Two generations: when the recent one is full it becomes the older one,
    // and what was not painted since is let go.
    Entries m_recent;
    Entries m_older;
    int m_capacity;
};
