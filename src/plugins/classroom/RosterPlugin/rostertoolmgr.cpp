/*
 * Builds the classic roster window on request, hands it out and closes it; asking again while one
 * is held changes nothing.
 */
#include "rostertoolmgr.h"

#include "rostercontrol.h"
#include "rosterwidget.h"

RosterToolMgr::RosterToolMgr(QObject* parent)
    : IRosterMgr(parent)
{
}

RosterToolMgr::~RosterToolMgr()
{
    deleteRosterWidget();
}

void RosterToolMgr::createRosterWidget(ClassroomInterface* classroom)
{
    if (m_rosterWidget)
        return;
    m_rosterWidget = new RosterWidget(classroom);
}

void RosterToolMgr::deleteRosterWidget()
{
    if (m_rosterWidget) {
        m_rosterWidget->close(); // deletes itself once back in the event loop
        // Cleared by hand, because the closed window lives on until its deferred deletion and
        // would block the next create call.
        m_rosterWidget = nullptr;
    }
    if (m_rosterControl)
        delete m_rosterControl.data();
}

QWidget* RosterToolMgr::getRosterWidget()
{
    if (m_rosterWidget)
        return m_rosterWidget;
    if (m_rosterControl)
        return m_rosterControl->rosterWidget();
    return nullptr;
}
