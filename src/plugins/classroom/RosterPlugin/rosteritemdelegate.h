#pragma once

#include "rosteritemdelegatebase.h"

// Paints the students' table: icons only for online students, but the award
// cell always, and count badges on the award cell and, for a teacher-like
// user in the main class, on the stage cell.
class RosterItemDelegate final : public RosterItemDelegateBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterItemDelegate)
public:
    explicit RosterItemDelegate(QObject* parent = nullptr);
    ~RosterItemDelegate() override;

private:
    bool isAbsent(const Roster::Person& person) const override;
    void paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const override;
    bool stageBadges(const QStyleOptionViewItem& option) const;

    mutable PerPaint<bool> m_stageBadges;
};
