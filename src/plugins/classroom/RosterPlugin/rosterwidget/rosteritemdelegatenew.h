#pragma once

#include "rostermemberdelegate.h"

#include <QFont>
#include <QFontMetrics>
#include <QPixmap>

class AvatarPixmapCache;

// Paints the controller roster's cells: the member with avatar, tags and
// live state in column 0, one icon with its counter in the others; turns a
// press and move on a member's name into a drag request.
class RosterItemDelegateNew final : public RosterMemberDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterItemDelegateNew)
public:
    // avatars may be null; it is not owned and must outlive the painting.
    RosterItemDelegateNew(double scale, AvatarPixmapCache* avatars, QObject* parent = nullptr);
    ~RosterItemDelegateNew() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

signals:
    void dragPerson(qulonglong uid);

private:
    // Asks for an online member's drag.
    void dragFromName(const QModelIndex& index) override;
    int f(int design) const;
    void paintMember(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
    void paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;
    // A grey tag with its text centred: the identity and offline tags.
    void paintTag(QPainter* painter, const QRect& box, const QString& text) const;

    double m_scale;
    AvatarPixmapCache* m_avatars;

    // Made once: painting builds no font and reads no text id.
    QFont m_nameFont;
    QFont m_tagFont;
    QFont m_counterFont;
    QFontMetrics m_nameMetrics;
    QFontMetrics m_tagMetrics;
    QFontMetrics m_counterMetrics;
    QString m_teacherTag;
    QString m_assistantTag;
    QString m_offlineTag;
    QPixmap m_handUp;
};
