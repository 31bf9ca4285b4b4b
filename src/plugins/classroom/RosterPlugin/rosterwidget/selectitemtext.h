#pragma once

#include "rosternewtypes.h"

#include <QString>

// The name of a student filter choice as users read it.
inline QString selectItemText(SelectItemType type)
{
    switch (type) {
    case AllStudents:
        return qtTrId("ID_lotteryWidget_AllStudents");
    case OnlineStudents:
        return qtTrId("ID_lotteryWidget_OnlineStudents");
    default:
        return qtTrId("ID_offLineStudent");
    }
}
