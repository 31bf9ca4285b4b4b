#pragma once

#include "jumpslider.h"

// The carousel's seconds per turn, 10 to 90, painted as a scale with its
// value on the handle.
class TimeSlider final : public JumpSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(TimeSlider)
public:
    TimeSlider(double scale, QWidget* parent);
    ~TimeSlider() override;

    using JumpSlider::valueFromPosition;

protected:
    void paintEvent(QPaintEvent* event) override;
};
