#include "rostertopmembers.h"

#include <QTableView>

void RosterTopMembers::remember(const QTableView& table, int top, int height)
{
    m_rows.clear();
    m_top = top;
    const QAbstractItemModel* model = table.model();
    const int first = table.rowAt(top);
    if (!model || first < 0)
        return;
    const int rows = model->rowCount(table.rootIndex());
    for (int row = first; row < rows; ++row) {
        const int y = table.rowViewportPosition(row);
        if (y >= top + height)
            break;
        m_rows.append({QPersistentModelIndex(model->index(row, 0, table.rootIndex())), y - top});
    }
}

std::optional<int> RosterTopMembers::shift(const QTableView& table) const
{
    for (const Row& row : m_rows) {
        if (row.member.isValid())
            return table.rowViewportPosition(row.member.row()) - row.below - m_top;
    }
    return std::nullopt;
}
