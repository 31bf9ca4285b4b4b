#pragma once

class QWidget;

// Touch gestures for the client's scrolling views.
class ZeqGesture final
{
public:
    enum Type { Pan = 0x01, Swipe = 0x10, TouchScroll = 0x80 };

    ZeqGesture() = delete;

    // Lets touch gestures of that type act on the widget; true when granted.
    static bool grab(QWidget* widget, Type type, QWidget* target);
};
