#pragma once

#include <QPoint>

#include <functional>

class QWidget;
class QWindow;

// The client's manager of frameless windows: native handles, resize borders,
// caption hit tests. Here it records what it is given.
class FramelessManager final
{
public:
    struct Options
    {
        int borderWidth = 0;
        bool resizable = false;
        bool movable = false;
        // True where a press should drag the window.
        std::function<bool(const QPoint&)> captionHitTest;
        // True where a press inside the caption must reach the widget instead.
        std::function<bool(const QPoint&)> captionExcludeHitTest;
    };

    FramelessManager() = delete;

    // Makes sure the widget has a native window (windowHandle() is then set).
    static void createWindowHandle(QWidget* widget);
    static void addWindow(QWindow* window, const Options& options);
    static void fixHandleWindowScreenChanged(QWidget* widget, bool enable);
};
