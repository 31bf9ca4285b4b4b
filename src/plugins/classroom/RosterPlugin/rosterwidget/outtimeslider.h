#pragma once

#include "jumpslider.h"

// The kick-out dialog's minutes slider: a rounded translucent track with an
// image handle.
class OutTimeSlider final : public JumpSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(OutTimeSlider)
public:
    OutTimeSlider(double scale, QWidget* parent);
    ~OutTimeSlider() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
