#pragma once

#include <QMetaType>

// Which students the controller roster lists; any value other than
// AllStudents and OnlineStudents lists the offline ones.
enum SelectItemType : int {
    AllStudents = 0,
    OnlineStudents = 1,
    OfflineStudents = 2,
};

// The per-member pop-up's actions.
enum MoreSettingType : int {
    MoreSettingMic = 0,
    MoreSettingCamera = 1,
    MoreSettingPrivateChat = 2,
    MoreSettingChat = 3,
    MoreSettingKickout = 4,
};

Q_DECLARE_TYPEINFO(SelectItemType, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(MoreSettingType, Q_PRIMITIVE_TYPE);

Q_DECLARE_METATYPE(SelectItemType)
Q_DECLARE_METATYPE(MoreSettingType)
