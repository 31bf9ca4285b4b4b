#pragma once

#include <QString>
#include <QStringView>

// The tool names of the usage events that both fronts send for the same
// action: one spelling each, whichever event carries it.
namespace RosterTrackName {

constexpr QStringView kCoTeacherStage = u"联席教师上下台";
constexpr QStringView kStudentStage = u"学生上下台";
constexpr QStringView kStudentAuthorize = u"学生授权";
constexpr QStringView kStudentChatBan = u"学生禁言";
constexpr QStringView kRestrictAssistantPermission = u"限制助教权限";

// The students' table sorted by a column.
constexpr QStringView kStudentNameSort = u"学生姓名排序";
constexpr QStringView kStudentStageSort = u"学生上下台排序";
constexpr QStringView kStudentAuthorizeSort = u"学生授权排序";
constexpr QStringView kStudentAwardSort = u"学生奖励排序";

// An award goes by whether its student is online.
inline QString studentAward(bool online)
{
    return online ? QStringLiteral("奖励在线学生") : QStringLiteral("奖励离线学生");
}

} // namespace RosterTrackName
