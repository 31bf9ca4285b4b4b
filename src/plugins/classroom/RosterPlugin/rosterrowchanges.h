#pragma once

#include <QVector>

#include <functional>

// The cells a change of many members touches, gathered so that a table tells
// its views once per column (neighbouring columns together) over the rows
// between the first and the last touched, not once per member.
class RosterRowChanges final
{
public:
    explicit RosterRowChanges(int columns) : m_columns(columns, false) { }

    void add(int row, int column);
    void addRow(int row);
    bool isEmpty() const { return m_firstRow < 0; }

    // tell(firstRow, lastRow, firstColumn, lastColumn) for each run of
    // neighbouring touched columns, left to right.
    void tell(const std::function<void(int, int, int, int)>& tell) const;

private:
    void addRowOnly(int row);

    int m_firstRow = -1;
    int m_lastRow = -1;
    QVector<bool> m_columns;
};
