#pragma once

#include <QString>

// The tool names of the usage events that both fronts send for the same
// action: one spelling each, whichever event carries it.
namespace RosterTrackName {

inline QString coTeacherStage()
{
    return QStringLiteral("联席教师上下台");
}

inline QString studentStage()
{
    return QStringLiteral("学生上下台");
}

inline QString studentAuthorize()
{
    return QStringLiteral("学生授权");
}

inline QString studentChatBan()
{
    return QStringLiteral("学生禁言");
}

// An award goes by whether its student is online.
inline QString studentAward(bool online)
{
    return online ? QStringLiteral("奖励在线学生") : QStringLiteral("奖励离线学生");
}

inline QString restrictAssistantPermission()
{
    return QStringLiteral("限制助教权限");
}

// The students' table sorted by a column.
inline QString studentNameSort()
{
    return QStringLiteral("学生姓名排序");
}

inline QString studentStageSort()
{
    return QStringLiteral("学生上下台排序");
}

inline QString studentAuthorizeSort()
{
    return QStringLiteral("学生授权排序");
}

inline QString studentAwardSort()
{
    return QStringLiteral("学生奖励排序");
}

} // namespace RosterTrackName
