#include "rosterrowchanges.h"

#include <QtGlobal>

void RosterRowChanges::addRowOnly(int row)
{
    m_firstRow = m_firstRow < 0 ? row : qMin(m_firstRow, row);
    m_lastRow = qMax(m_lastRow, row);
}

void RosterRowChanges::add(int row, int column)
{
    if (column < 0 || column >= m_columns.size())
        return;
    addRowOnly(row);
    m_columns[column] = true;
}

void RosterRowChanges::addRow(int row)
{
    addRowOnly(row);
    m_columns.fill(true);
}

void RosterRowChanges::tell(const std::function<void(int, int, int, int)>& tell) const
{
    if (isEmpty())
        return;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (!m_columns.at(column))
            continue;
        int last = column;
        while (last + 1 < m_columns.size() && m_columns.at(last + 1))
            ++last;
        tell(m_firstRow, m_lastRow, column, last);
        column = last;
    }
}
