#include "stagereward.h"

std::set<quint64> stageRewardees(const QVector<StageStudent>& students, quint8 group)
{
    std::set<quint64> rewardees;
    for (const StageStudent& student : students) {
        if (student.group == group && student.onStage)
            rewardees.insert(student.uid);
    }
    return rewardees;
}
