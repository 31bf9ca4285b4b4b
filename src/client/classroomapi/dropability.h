#pragma once

class QWidget;

// Lets a client window accept what is dragged onto it.
class DropAbility final
{
public:
    DropAbility() = delete;

    static void enableDrop(QWidget* widget, bool enable);
};
