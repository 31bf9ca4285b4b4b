#pragma once

#include "rosterwidgetbase.h"

class ClassroomInterface;

// The classic roster window of one classroom.
class RosterWidget final : public RosterWidgetBase
{
    Q_OBJECT
public:
    explicit RosterWidget(ClassroomInterface* classroom);
    ~RosterWidget() override;

private:
    ClassroomInterface* m_classroom = nullptr;
};
