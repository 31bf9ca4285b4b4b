#pragma once

#include "rosterperson.h"

#include <QString>
#include <QStringList>

// The icons of the classic roster tables as resource paths, built once so
// that answering a cell never builds a string.
namespace RosterIcons {

enum class Icon {
    None, // the bare prefix: a cell without an icon
    StageDisabled,
    StageUp,
    StageDown,
    AuthDisabled,
    AuthOn,
    AuthOff,
    ChatGray,
    CanChat,
    CanNotChat,
    MicrophoneDisabled,
    MicrophoneOnUp,
    MicrophoneOffUp,
    MicrophoneOnDown,
    CameraOn,
    CameraOff,
    AwardPressed,
    AwardUp,
    HandsupOn,
    HandsupOff,
    PrivateChat,
    PrivateChatDisabled,
    KickoutGray,
    KickoutHove,
    Kickout,
    DeviceWindows,
    DeviceIphone,
    DeviceIpad,
    DeviceAndroid,
    DeviceAndroidPad,
    DeviceMacos,
    DeviceChromeBook,
};

const QString& path(Icon icon);
// Every path but the bare prefix, for checks that each one is embedded.
QStringList allPaths();

// Rules both classic tables share.
const QString& stage(const Roster::Person& person);
const QString& microphone(const Roster::Person& person);
const QString& camera(const Roster::Person& person);
const QString& device(Roster::Device device);
// Both clients of a member joined by ";", or the first alone without a second.
const QString& devices(Roster::Device first, Roster::Device second);

} // namespace RosterIcons
