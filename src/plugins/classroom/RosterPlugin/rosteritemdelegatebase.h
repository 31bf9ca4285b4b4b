#pragma once

#include "rosteravatarcache.h"
#include "rostermemberdelegate.h"
#include "rosterperson.h"

#include <QFont>

// What both classic roster delegates share: row stripes and hover, the name
// cell with the avatar, icons drawn from rendered pixmaps, the grey dash, the
// count badge, plain-text tool tips, and the press-and-drag that asks the
// client to drag a member onto the stage. Each table decides who counts as
// absent and how its icon cells look.
class RosterItemDelegateBase : public RosterMemberDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterItemDelegateBase)
public:
    ~RosterItemDelegateBase() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    explicit RosterItemDelegateBase(QObject* parent);

    // A value read from the client at most once per paint of a view: the
    // client is asked again at the view's next paint event. Painting outside
    // a view asks for every cell.
    template<class T>
    class PerPaint
    {
    public:
        template<class Read>
        const T& get(quint64 paint, Read read)
        {
            if (paint != m_paint) {
                m_value = read();
                m_paint = paint;
            }
            return m_value;
        }

    private:
        quint64 m_paint = 0;
        T m_value {};
    };
    quint64 paintOf(const QStyleOptionViewItem& option) const;

    static QSize iconSize(const QString& path);
    static void drawIcon(QPainter* painter, const QString& path, const QPoint& topLeft,
                         const QSize& size);
    static void drawCentred(QPainter* painter, const QRect& cell, const QString& path);
    static void drawDash(QPainter* painter, const QRect& cell);
    // The icon centred across the cell and a count badge at its middle.
    void drawBadged(QPainter* painter, const QRect& cell, const QString& path, uint count) const;

private:
    class PaintFollower;

    virtual bool isAbsent(const Roster::Person& person) const = 0;
    virtual void paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const = 0;

    void paintName(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    // Asks the client to drag the member onto the stage.
    void dragFromName(const QModelIndex& index) override;

    QFont m_nameFont;
    QFont m_badgeFont;
    PaintFollower* m_follower;
    mutable RosterAvatarCache m_avatars;
};
