#include "rosterwidget.h"

#include "classroominterface.h"

RosterWidget::RosterWidget(ClassroomInterface* classroom)
    : RosterWidgetBase(classroom)
    , m_classroom(classroom)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
}

RosterWidget::~RosterWidget() = default;
