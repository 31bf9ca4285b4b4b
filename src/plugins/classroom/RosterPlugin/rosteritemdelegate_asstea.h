#pragma once

#include "rosteritemdelegatebase.h"

// Paints the co-teachers' table: a member outside the local group counts as
// absent unless the whole class is in the main classroom, and a member with
// two clients shows both devices.
class RosterItemDelegate_AssTea final : public RosterItemDelegateBase
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterItemDelegate_AssTea)
public:
    explicit RosterItemDelegate_AssTea(QObject* parent = nullptr);
    ~RosterItemDelegate_AssTea() override;

private:
    bool isAbsent(const Roster::Person& person) const override;
    void paintIconCell(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const override;
    bool isShown(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    struct Class
    {
        bool inMasterClassroom = false;
        quint8 localGroup = 0;
    };
    mutable PerPaint<Class> m_class;
    // The last row asked about, as its cells are painted one after another.
    struct Row
    {
        quint64 paint = 0;
        const QAbstractItemModel* model = nullptr;
        int row = -1;
        bool inLocalGroup = false;
    };
    mutable Row m_row;
};
