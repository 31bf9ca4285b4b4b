#pragma once

// A title bar a caller may put on a client dialog instead of its own.
class ICustomedTitleBar
{
public:
    virtual ~ICustomedTitleBar() = 0;
};

inline ICustomedTitleBar::~ICustomedTitleBar() = default;
