#include "rosterteacherwidget.h"
#include "rosterteacherwidget_p.h"

#include "carouseltracking.h"
#include "comboboxinroom.h"
#include "commandclassroomstate.h"
#include "model.h"

#include <QCheckBox>
#include <QDebug>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Teacher-like users and group leaders run the class (or their group).
bool isOperator()
{
    const QPointer<Model> model = Model::getInstance();
    return model && (model->isTeacherLike(0) || model->isGroupLeader(0));
}

} // namespace

// The carousel needs region A on screen and a class that lets students onto
// the stage.
bool RosterTeacherWidget::isTurnPlayAvailable() const
{
    return regionAShown() && TeacherBar::stageLimit() != 0;
}

void RosterTeacherWidget::updateTurnPlayVisible()
{
    const bool available = isTurnPlayAvailable();
    if (available) {
        if (m_carousel.shown().on)
            m_turnCheckBox->setChecked(true);
    } else if (m_turnCheckBox->isChecked()) {
        m_turnCheckBox->setChecked(false); // an operator's bar switches it off
    }
    TeacherBar::setShown(m_turnPlayWidget, available && m_assistantPermissionWidget->isHidden());
    onShortCutBarChanged();
}

void RosterTeacherWidget::onTurnPlayInfoChanged()
{
    const CarouselState shown = m_carousel.engineChanged();
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    if (!state || !state->regionAVisible() || !isOperator())
        return;
    showTurnPlay(shown);
}

// Shows the carousel in the controls without sending anything back: an
// interval the spin box cannot hold shows bounded, and the engine keeps its
// own.
void RosterTeacherWidget::showTurnPlay(const CarouselState& carousel)
{
    if (m_turnCheckBox->isChecked() != carousel.on) {
        const QSignalBlocker blocker(m_turnCheckBox);
        m_turnCheckBox->setChecked(carousel.on);
    }
    const int filter = carousel.cameraOnly ? 1 : 0;
    if (m_filterCombo->currentIndex() != filter) {
        const QSignalBlocker blocker(m_filterCombo);
        m_filterCombo->setCurrentIndex(filter);
    }
    const int method = carousel.sequence ? 0 : 1;
    if (m_methodCombo->currentIndex() != method) {
        const QSignalBlocker blocker(m_methodCombo);
        m_methodCombo->setCurrentIndex(method);
    }
    if (m_intervalSpin->value() != carousel.seconds) {
        const QSignalBlocker blocker(m_intervalSpin);
        m_intervalSpin->setValue(carousel.seconds);
    }
}

void RosterTeacherWidget::onTurnStateChange(bool checked)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.on == checked)
        return;
    next.on = checked;
    m_turnChangeKind = checked ? CarouselOn : CarouselOff;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onFilterCameraChange(int index)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || (next.cameraOnly ? 1 : 0) == index)
        return;
    next.cameraOnly = index != 0;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onTurnMethodChange(int index)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.sequence == (index == 0))
        return;
    next.sequence = index == 0;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onTurnIntervalChanged(int i)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "*** RosterTeacherWidget turn value changed i= " << i;
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.seconds == i)
        return;
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "*** RosterTeacherWidget turn value changed playInterval = "
        << m_turnPlayInfo.playInterval();
    next.seconds = i;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

// A change builds on what the controls show: the engine's carousel with the
// user's unanswered changes over it, and the engine's own interval unless the
// user chose another.
void RosterTeacherWidget::applyTurnPlay(const CarouselState& next)
{
    m_carousel.send(next);
    showTurnPlay(next);
    trackCarouselToUse(next.on, next.cameraOnly, next.sequence, next.seconds, m_turnChangeKind);
}
