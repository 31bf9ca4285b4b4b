/*
 * Decides how the students' icon cells look and when a student's name is greyed. The base class
 * paints the background and the name, asking isAbsent, and leaves the other columns to
 * paintIconCell, which picks a badged icon, a plain icon or a dash.
 */
#include "rosteritemdelegate.h"

#include "model.h"
#include "rostercolumns.h"
#include "rosterdatarole.h"

RosterItemDelegate::RosterItemDelegate(QObject* parent) : RosterItemDelegateBase(parent) { }

RosterItemDelegate::~RosterItemDelegate() = default;

bool RosterItemDelegate::isAbsent(const Roster::Person& person) const
{
    return !person.online;
}

bool RosterItemDelegate::stageBadges(const QStyleOptionViewItem& option) const
{
    // Stage turns are counted for those who run the main class.
    return m_stageBadges.get(paintOf(option), [] {
        // Runs once per paint, and its answer serves the other stage cells of that paint; without
        // a client there are no stage badges.
        const QPointer<Model> client = Model::getInstance();
        return client && client->isTeacherLike(0) && client->getGroupId(0) == 0;
    });
}

void RosterItemDelegate::paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QString path = index.data(Qt::DecorationRole).toString();
    const bool online = index.data(OnlineRole).toBool();
    const int column = index.column();
    // Awards are shown whether or not the student is here.
    if (column == StudentColumn::Award
        || (column == StudentColumn::Stage && online && stageBadges(option)))
        drawBadged(painter, option.rect, path, index.data(Qt::DisplayRole).toUInt());
    else if (online)
        drawCentred(painter, option.rect, path);
    else
        drawDash(painter, option.rect);
}
