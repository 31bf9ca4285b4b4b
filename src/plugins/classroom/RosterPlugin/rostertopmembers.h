#pragma once

#include <QPersistentModelIndex>
#include <QVector>

#include <optional>

class QTableView;

// The members a table shows at the top of the screen, held across a layout
// change in which many members join or leave, so that the screen can be
// moved with them: the first still there stays where he was.
class RosterTopMembers final
{
public:
    // The rows between top and top + height (the table's viewport y), each
    // with how far below top it is.
    void remember(const QTableView& table, int top, int height);
    // How far the screen must move down for the first remembered member who
    // is still shown to be where he was; nothing when none is.
    std::optional<int> shift(const QTableView& table) const;
    void clear() { m_rows.clear(); }

private:
    struct Row
    {
        QPersistentModelIndex member;
        int below = 0;
    };
    QVector<Row> m_rows;
    int m_top = 0;
};
