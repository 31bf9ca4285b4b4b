#pragma once

#include "rostermembersource.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// What both fronts' tables of members share: how members joining or leaving
// all over the table reach the views.
class RosterMemberTableModel : public QAbstractTableModel, public RosterMemberSource
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterMemberTableModel)
public:
    ~RosterMemberTableModel() override;

protected:
    explicit RosterMemberTableModel(QObject* parent);

    // Whether members joining or leaving in this many runs of neighbouring
    // rows are better told as one layout change than run by run: a sorting
    // proxy walks all its rows for each run it hears of.
    static bool relayoutPays(int runs);
    // Tells a change of rows all over the table as one layout change.
    // change() makes it and answers each former row's new row, -1 for one
    // taken out; the persistent indexes follow their members, and those of
    // the members gone become invalid.
    void relayout(const std::function<std::vector<int>()>& change);
    // Tells the views of records changed in place, rows ascending: each run
    // of neighbouring rows in every column, or, when they lie in many runs,
    // the rows from the first to the last at once. The delegates read the
    // whole record in every cell.
    void tellRowsChanged(const std::vector<int>& rows);
};
