#pragma once

#include "rosterperson.h"

#include <vector>

class QCollatorSortKey;

// A table model whose rows are roster members, so that a proxy can sort and
// search it by reading the records themselves instead of QVariant copies.
class RosterMemberSource
{
public:
    // row must be a row of the table.
    virtual const Roster::Person& personAt(int row) const = 0;
    // The collation key of the name the table sorts by, made once per change.
    virtual const QCollatorSortKey& nameKeyAt(int row) const = 0;
    // While the table tells a layout change in which members only joined or
    // left: every former row's new row, -1 for one taken out. The records of
    // the rows kept are as they were, so a proxy may keep their order. Null
    // at any other time.
    virtual const std::vector<int>* rowsMovedByLayout() const { return nullptr; }

protected:
    RosterMemberSource() = default;
    ~RosterMemberSource() = default;
    Q_DISABLE_COPY(RosterMemberSource)
};
