#pragma once

#include "carouselstate.h"

#include <QtGlobal>

#include <deque>

class TurnPlayInfo;

// The carousel a front end shows: the engine's, except that what the user
// sent stands until the engine has answered it. The engine answers some time
// later and in order, and a user may make a second change before the first
// is answered: built on the engine's state, the second change would undo the
// first, and showing the first answer would undo the second.
class CarouselPending final
{
    Q_DISABLE_COPY(CarouselPending)
public:
    explicit CarouselPending(TurnPlayInfo& engine);

    // What the controls show and the user's next change builds on.
    CarouselState shown() const;
    // Sends the state to the engine; it stands until the engine answers it.
    void send(const CarouselState& state);
    // The engine reported its carousel; answers what was waiting for it and
    // gives what the controls show now.
    CarouselState engineChanged();
    bool isWaiting() const { return !m_sent.empty(); }

private:
    TurnPlayInfo& m_engine;
    std::deque<CarouselState> m_sent; // oldest first
    CarouselState m_lastEngine; // while something waits: the engine's state last seen
};
