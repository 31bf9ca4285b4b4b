#include "stagereplacement.h"

StageReplacement StageReplacement::of(const QVector<StageStudent>& students, quint8 group,
                                      int limit)
{
    StageReplacement replacement;
    if (limit <= 0)
        return replacement;
    QVector<quint64> enter;
    QVector<quint64> leave;
    int studentsOnStage = 0;
    for (const StageStudent& student : students) {
        studentsOnStage += student.onStage ? 1 : 0;
        if (student.leader || student.group != group)
            continue;
        if (!student.onStage)
            enter << student.uid;
        else if (student.onTop)
            leave << student.uid;
    }
    auto next = leave.cbegin();
    int count = 0;
    for (const quint64 uid : enter) {
        if (next != leave.cend())
            replacement.moves.append({*next++, false});
        else if (studentsOnStage < limit)
            ++studentsOnStage;
        else
            break;
        replacement.moves.append({uid, true});
        if (++count == limit)
            break;
    }
    return replacement;
}
