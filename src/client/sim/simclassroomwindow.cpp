/*
 * Keeps the window's region, sharing and ability flags in memory and reports their changes by
 * signal. Each flag setter compares first, then stores, then emits, so a slot that reads the
 * getter sees the new value and a repeated value emits nothing. Constructor and destructor
 * maintain a list of live windows, which callers can walk to reach all of them.
 */
#include "simclassroomwindow.h"

#include "commandlog.h"

namespace {
QList<SimClassroomWindow*>& liveWindows()
{
    // Local to the function, so the list exists by the time the first window registers.
    static QList<SimClassroomWindow*> windows;
    return windows;
}
} // namespace

SimClassroomWindow::SimClassroomWindow(QWidget* parent) : ClassroomInterface(parent)
{
    liveWindows().append(this);
}

SimClassroomWindow::~SimClassroomWindow()
{
    liveWindows().removeAll(this);
}

QList<SimClassroomWindow*> SimClassroomWindow::all()
{
    // Hands out a copy, so windows may open or close while a caller iterates.
    return liveWindows();
}

bool SimClassroomWindow::regionAShown() const
{
    return m_regionA;
}

bool SimClassroomWindow::regionBShown() const
{
    return m_regionB;
}

bool SimClassroomWindow::screenSharing() const
{
    return m_sharing;
}

bool SimClassroomWindow::hasAbility(ClassroomInterface::ClassroomAbility ability) const
{
    return m_abilities.contains(ability);
}

void SimClassroomWindow::showTip(const QString& text)
{
    CommandLog::instance().append(QStringLiteral("ClassroomInterface::showTip"), {text});
    m_tips.append(text);
}

void SimClassroomWindow::setRegionAShown(bool shown)
{
    if (m_regionA == shown)
        return;
    m_regionA = shown;
    emit regionAStateChanged(shown);
}

void SimClassroomWindow::setRegionBShown(bool shown)
{
    if (m_regionB == shown)
        return;
    m_regionB = shown;
    emit regionBStateChanged(shown);
}

void SimClassroomWindow::setScreenSharing(bool sharing)
{
    if (m_sharing == sharing)
        return;
    m_sharing = sharing;
    emit screenshareStateChanged(sharing);
}

void SimClassroomWindow::setAbility(ClassroomInterface::ClassroomAbility ability, bool on)
{
    if (m_abilities.contains(ability) == on)
        return;
    if (on)
        m_abilities.insert(ability);
    else
        m_abilities.remove(ability);
    emit abilityChanged(ability);
}

void SimClassroomWindow::bindToEngine(bool bound)
{
    m_bound = bound;
}
