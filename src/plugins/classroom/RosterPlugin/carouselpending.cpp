#include "carouselpending.h"

#include "turnplayinfo.h"

#include <algorithm>

CarouselState CarouselState::of(const TurnPlayInfo& engine)
{
    return {engine.isPlaying(), engine.filterCameraEnabled(), engine.sequencePlay(),
            engine.playInterval()};
}

CarouselPending::CarouselPending(TurnPlayInfo& engine) : m_engine(engine) { }

CarouselState CarouselPending::shown() const
{
    return m_sent.empty() ? CarouselState::of(m_engine) : m_sent.back();
}

void CarouselPending::send(const CarouselState& state)
{
    const CarouselState before = shown();
    m_engine.syncTurnPlayState(state.on, state.cameraOnly, state.sequence, state.seconds);
    // What the engine holds already brings no answer.
    if (state == before)
        return;
    if (m_sent.empty())
        m_lastEngine = before;
    m_sent.push_back(state);
}

CarouselState CarouselPending::engineChanged()
{
    const CarouselState engine = CarouselState::of(m_engine);
    if (m_sent.empty())
        return engine;
    // A report of what the engine held before is no answer.
    if (engine == m_lastEngine)
        return m_sent.back();
    m_lastEngine = engine;
    // Anything but what was sent is another user's change: the sends still
    // waiting are answered after it and replace it.
    const auto answered = std::find(m_sent.cbegin(), m_sent.cend(), engine);
    if (answered != m_sent.cend())
        m_sent.erase(m_sent.cbegin(), answered + 1);
    return m_sent.empty() ? engine : m_sent.back();
}
