#pragma once

#include "stagestudent.h"

#include <QVector>

#include <set>

// Whom the whole-class award goes to: the students of the local user's group
// who are on stage, group leaders among them. Nobody may be the answer: the
// award still goes out, to nobody.
std::set<quint64> stageRewardees(const QVector<StageStudent>& students, quint8 group);
