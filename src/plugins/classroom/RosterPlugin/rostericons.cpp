/*
 * Turns a member's state into the resource path of the icon for a roster cell. The single paths
 * are built once from kFiles, and path returns references into that array; stage, microphone,
 * camera and device only choose which entry. devices looks up a second table, built on its first
 * call from the results of device. The references stay valid as long as the library is loaded.
 */
#include "rostericons.h"

#include <array>

namespace RosterIcons {

namespace {

// Counts up to the last enumerator, so an icon added after DeviceChromeBook must be named here,
// with its file at the same place in kFiles.
constexpr int kIconCount = int(Icon::DeviceChromeBook) + 1;

// In the order of Icon.
constexpr std::array<const char*, kIconCount> kFiles = {
    "",
    "stage_disabled.svg",
    "stage_up.svg",
    "stage_down.svg",
    "auth_disabled.svg",
    "auth_on.svg",
    "auth_off.svg",
    "chat_gray.svg",
    "can_chat.svg",
    "can_not_chat.svg",
    "microphone_disabled.svg",
    "microphone_on_up.svg",
    "microphone_off_up.svg",
    "microphone_on_down.svg",
    "camera_on.svg",
    "camera_off.svg",
    "award_pressed.svg",
    "award_up.svg",
    "handsup_on.svg",
    "handsup_off.svg",
    "privatechat.svg",
    "privatechat_disabled.svg",
    "kickout_gray.svg",
    "kickout_hove.svg",
    "kickout.svg",
    "device_windows.svg",
    "device_iphone.svg",
    "device_ipad.svg",
    "device_android.svg",
    "device_android_pad.svg",
    "device_macos.svg",
    "device_chrome_book.svg",
};

// Built when the library loads, so that answering a cell costs one lookup.
const std::array<QString, kIconCount> kPaths = [] {
    std::array<QString, kIconCount> built;
    for (int i = 0; i < kIconCount; ++i)
        built[std::size_t(i)]
            = QStringLiteral(":/Images/%1").arg(QLatin1String(kFiles[std::size_t(i)]));
    return built;
}();

// Device kinds 0 to 6 have an icon; any other value shows the bare prefix.
constexpr int kDeviceKinds = 7;

int deviceSlot(Roster::Device device)
{
    const int value = int(device);
    return value >= 0 && value < kDeviceKinds ? value : kDeviceKinds;
}

} // namespace

const QString& path(Icon icon)
{
    return kPaths[std::size_t(icon)];
}

QStringList allPaths()
{
    QStringList all;
    for (int i = 1; i < kIconCount; ++i)
        all << kPaths[std::size_t(i)];
    return all;
}

const QString& stage(const Roster::Person& person)
{
    if (!person.sameGroup)
        return path(Icon::StageDisabled);
    return path(person.onStage ? Icon::StageUp : Icon::StageDown);
}

const QString& microphone(const Roster::Person& person)
{
    if (!person.sameGroup || person.microphone == Roster::MicrophoneDisabled)
        return path(Icon::MicrophoneDisabled);
    const bool on = person.microphone == Roster::MicrophoneOn;
    if (person.onStage)
        return path(on ? Icon::MicrophoneOnUp : Icon::MicrophoneOffUp);
    // Off stage only an open microphone has an icon of its own; a closed one shares the disabled
    // icon.
    return path(on ? Icon::MicrophoneOnDown : Icon::MicrophoneDisabled);
}

const QString& camera(const Roster::Person& person)
{
    return path(person.camera != Roster::CameraOff ? Icon::CameraOn : Icon::CameraOff);
}

const QString& device(Roster::Device device)
{
    const int slot = deviceSlot(device);
    // Relies on the seven device icons following one another in the order of the device kinds:
    // kind 3 gives DeviceWindows + 3, which is DeviceAndroid.
    return slot < kDeviceKinds ? path(Icon(int(Icon::DeviceWindows) + slot)) : path(Icon::None);
}

const QString& devices(Roster::Device first, Roster::Device second)
{
    // Rows: the first client's slot; columns: the second's, the last one for
    // no second client.
    constexpr int kSlots = kDeviceKinds + 1;
    static const std::array<QString, kSlots*(kSlots + 1)> table = [] {
        std::array<QString, kSlots*(kSlots + 1)> built;
        for (int a = 0; a < kSlots; ++a) {
            const QString& single = device(Roster::Device(a));
            for (int b = 0; b < kSlots; ++b)
                built[a * (kSlots + 1) + b] = single + QLatin1Char(';') + device(Roster::Device(b));
            built[a * (kSlots + 1) + kSlots] = single;
        }
        return built;
    }();
    // DeviceNone is tested before deviceSlot so that it picks the single-path column and not a
    // pair. Rows are 9 wide: kind 1 with no second client reads entry 1 * 9 + 8 = 17, kind 0 with
    // kind 2 reads entry 2.
    const int column = second == Roster::DeviceNone ? kSlots : deviceSlot(second);
    return table[std::size_t(deviceSlot(first) * (kSlots + 1) + column)];
}

} // namespace RosterIcons
