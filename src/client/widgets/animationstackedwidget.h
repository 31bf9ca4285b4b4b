#pragma once

#include <QStackedWidget>

// A page stack that can switch pages with an animation. The switch itself is
// immediate, so what shows is always the current index.
class AnimationStackedWidget final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AnimationStackedWidget)
public:
    enum AnimationType { NoAnimation = 0, Slide = 1 };
    Q_ENUM(AnimationType)

    AnimationStackedWidget(double scale, QWidget* parent);
    ~AnimationStackedWidget() override;

    void setCurrentIndexByAnimation(int index, AnimationType type);

    double scale() const { return m_scale; }
    AnimationType lastAnimationType() const { return m_lastAnimation; }

private:
    const double m_scale;
    AnimationType m_lastAnimation = NoAnimation;
};
