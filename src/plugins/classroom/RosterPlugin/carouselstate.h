#pragma once

class TurnPlayInfo;

// The carousel settings one command to the engine carries.
struct CarouselState
{
    bool on = false;
    bool cameraOnly = false; // only the students whose camera is not disabled
    bool sequence = true; // in turn, else at random
    int seconds = 0;

    static CarouselState of(const TurnPlayInfo& engine);

    friend bool operator==(const CarouselState& a, const CarouselState& b)
    {
        return a.on == b.on && a.cameraOnly == b.cameraOnly && a.sequence == b.sequence
            && a.seconds == b.seconds;
    }
    friend bool operator!=(const CarouselState& a, const CarouselState& b) { return !(a == b); }
};
