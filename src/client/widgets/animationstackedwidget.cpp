/*
 * Switches pages at once and merely remembers which animation was asked for; an index outside the
 * stack changes neither.
 */
#include "animationstackedwidget.h"

AnimationStackedWidget::AnimationStackedWidget(double scale, QWidget* parent)
    : QStackedWidget(parent), m_scale(scale)
{ }

AnimationStackedWidget::~AnimationStackedWidget() = default;

void AnimationStackedWidget::setCurrentIndexByAnimation(int index, AnimationType type)
{
    if (index < 0 || index >= count())
        return;
    m_lastAnimation = type;
    setCurrentIndex(index);
}
