#include "rostermemberdelegate.h"

#include <QHelpEvent>

RosterMemberDelegate::RosterMemberDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

RosterMemberDelegate::~RosterMemberDelegate() = default;

bool RosterMemberDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A member is dragged by the name only.
    if (m_pressed.follow(event, index) && index.column() == 0)
        dragFromName(index);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool RosterMemberDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    return RosterDelegateSupport::showPlainToolTip(event, view, index);
}
