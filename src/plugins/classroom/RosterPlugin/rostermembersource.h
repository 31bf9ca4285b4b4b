#pragma once

#include "rosterperson.h"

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

protected:
    RosterMemberSource() = default;
    ~RosterMemberSource() = default;
    Q_DISABLE_COPY(RosterMemberSource)
};
