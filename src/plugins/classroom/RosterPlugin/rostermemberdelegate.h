#pragma once

#include "rosterdelegatesupport.h"

#include <QStyledItemDelegate>

// What both fronts' delegates share: tool tips as plain text, and a press on
// a member's name that becomes a drag of him once the mouse moves with the
// button held. Each front decides what that drag asks for.
class RosterMemberDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterMemberDelegate)
public:
    ~RosterMemberDelegate() override;

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    explicit RosterMemberDelegate(QObject* parent);

    // The cell stays the same member's when rows come or go during the press.
    bool isPressed(const QModelIndex& index) const { return m_pressed.isPressed(index); }

private:
    // The member of this name cell is being dragged.
    virtual void dragFromName(const QModelIndex& index) = 0;

    RosterDelegateSupport::PressAndDrag m_pressed;
};
