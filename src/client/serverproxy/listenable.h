#pragma once

// Base of every event the server proxy raises.
class ListenAble
{
public:
    virtual ~ListenAble();
};
