#pragma once

#include <Qt>

// Which field of a Roster::Person a change concerns.
enum PersonDataRole : int {
    PersonOnline = 1,
    PersonName = 2,
    PersonOnStage = 3,
    PersonAuthorized = 4,
    PersonMicrophone = 5,
    PersonCamera = 6,
    PersonDevice = 7,
    PersonAwardCount = 8,
    PersonHandsUp = 9,
    PersonCanChat = 10,
    PersonStageCount = 11,
    PersonSecondDevice = 12,
    PersonAvatar = 13,
};

// The item-data roles the roster models answer besides Qt's own.
enum RosterItemRole : int {
    RowHoveredRole = Qt::UserRole + 1,
    CellHoveredRole,
    OnlineRole,
    EnabledRole, // the local user may act on the cell
    HeaderCounterRole, // header section 0 only
    PersonRole, // the row's whole Roster::Person
    OnStageRole,
    CellPressedRole,
    ScreenSharingRole,
    PrivateChatAvailableRole,
};
