/*
 * Defines the string keys of the classroom's buttons, most of them paired with a default of true.
 */
#include "classroomconfig.h"

// In each pair, first is the key and second the default. The pairs are built during static
// initialisation, so a static initialiser in another source file must not count on them being
// ready.
const std::pair<QString, bool> ClassroomConfig::ButtonResetAll {QStringLiteral("resetAll"), true};
const std::pair<QString, bool> ClassroomConfig::ButtonMuteAll {QStringLiteral("muteAll"), true};
const std::pair<QString, bool> ClassroomConfig::ButtonDownStageAll {QStringLiteral("downStageAll"),
                                                                    true};
const std::pair<QString, bool> ClassroomConfig::ButtonAuthorityAll {QStringLiteral("authorityAll"),
                                                                    true};
const std::pair<QString, bool> ClassroomConfig::ButtonRewardAll {QStringLiteral("rewardAll"), true};
const std::pair<QString, bool> ClassroomConfig::ButtonReplaceAll {QStringLiteral("replaceAll"),
                                                                  true};
const std::pair<QString, bool> ClassroomConfig::ButtonMoveAll {QStringLiteral("moveAll"), true};
const std::pair<QString, bool> ClassroomConfig::ButtonAuthorizeByUpStage {
    QStringLiteral("authorizeByUpStage"), true};
const std::pair<QString, bool> ClassroomConfig::ButtonDeauthorizeAll {
    QStringLiteral("deauthorizeAll"), true};
// This key and Group are plain strings without a default, so they don't fit where a pair is
// expected.
const QString ClassroomConfig::ButtonLottery = QStringLiteral("lottery");
const QString ClassroomConfig::Group = QStringLiteral("Group");

ClassroomConfig::ClassroomConfig(QObject* parent) : QObject(parent) { }

ClassroomConfig::~ClassroomConfig() = default;
