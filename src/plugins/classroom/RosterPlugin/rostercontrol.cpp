#include "rostercontrol.h"

#include <QWidget>

RosterControl::RosterControl(ClassroomInterface* classroom, QObject* parent)
    : QObject(parent)
    , m_classroom(classroom)
{
}

RosterControl::~RosterControl()
{
    delete m_view.data();
}

QWidget* RosterControl::rosterWidget()
{
    return m_view.data();
}
