#include "listextent.h"

#include "rosternewtypes.h"

#include <QWidget>

namespace ListExtent {

int reachableStudents(int filterType, int all, int online)
{
    switch (filterType) {
    case AllStudents:
        return all;
    case OnlineStudents:
        return online;
    default:
        return all - online;
    }
}

int tableHeight(qint64 rows, int rowHeight)
{
    return int(qBound<qint64>(0, rows * rowHeight, QWIDGETSIZE_MAX));
}

int contentHeight(int stacked, int filterType, int reachableStudents, double scale)
{
    int height = stacked;
    if (filterType != AllStudents && reachableStudents < 2)
        height = int(height + 5 * scale);
    return qMin(height, QWIDGETSIZE_MAX);
}

bool showsNotice(int held, int shown)
{
    return held > 0 && shown == 0;
}

} // namespace ListExtent
