#pragma once

#include <QtGlobal>

// How much of the class the controller roster's list reaches and shows: the
// students the filter lets it reach, how tall its tables and its content
// stand, and whether it shows none of those it holds.
namespace ListExtent {

// filterType is a SelectItemType; any other value reaches the offline ones.
int reachableStudents(int filterType, int all, int online);

// A table as tall as its rows, each of the table's own height; never taller
// than a widget may be.
int tableHeight(qint64 rows, int rowHeight);

// stacked is the height the content's layout stacks its labels, divider,
// filter and tables to; never more than a widget may be.
int contentHeight(int stacked, int filterType, int reachableStudents, double scale);

// The no-result notice is for a search or a filter that hides everyone, not
// for an empty class.
bool showsNotice(int held, int shown);

} // namespace ListExtent
