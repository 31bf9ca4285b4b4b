/*
 * Holds a single pointing-device type, Mouse until a caller sets another, read and written through
 * the shared instance.
 */
#pragma once

// What the user is pointing with.
class ZeqTouch final
{
public:
    enum DeviceType { Mouse = 1, TouchScreen = 2 };

    static ZeqTouch* instance();

    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type) { m_deviceType = type; }

private:
    ZeqTouch() = default;
    int m_deviceType = Mouse;
};
