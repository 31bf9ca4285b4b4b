#pragma once

// The controller roster over a stand-in classroom window, with the window
// fixture's testers on its tables; header only, since it needs the product's
// headers, which only the tests that link the product can see.

#include "clientsim.h"
#include "rosterclassmembers.h"
#include "rostercontrol.h"
#include "rosterwindowfixture.h"
#include "rosterwidgetnewfixture.h"

#include <QPointer>
#include <QSet>

#include <memory>

class RosterControlFixture
{
public:
    // The classic window's class: the local teacher, an assistant, two online
    // students and an offline one; and a student of another group, with the
    // groups apart.
    static constexpr quint64 kDee = RosterClassMembers::kDee; // group 1

    static void addClass()
    {
        RosterWindowFixture::addStaffAndStudents();
        ClientSim::addMember(MemberSpec::student(kDee, QStringLiteral("Dee")).inGroup(1));
        ClientSim::setInMasterClassroom(false);
    }

    // The classroom window the roster opens in; made on first use, so that a
    // test can set it up before it builds the roster.
    SimClassroomWindow* classroom() const
    {
        if (!m_classroom)
            m_classroom = std::make_unique<SimClassroomWindow>();
        return m_classroom.get();
    }

    RosterControl* build()
    {
        m_control = new RosterControl(classroom(), nullptr);
        m_window = std::make_unique<RosterWindowNewFixture>();
        auto* view = qobject_cast<RosterWidgetNew*>(m_control->rosterWidget());
        if (!view)
            qFatal("The controller built no window");
        m_window->watch(view);
        return m_control;
    }

    void destroyControl()
    {
        m_window.reset();
        delete m_control.data();
    }

    // The classroom window goes, and the roster window with it as its child.
    void destroyClassroom()
    {
        m_window.reset();
        m_classroom.reset();
    }

    void destroy()
    {
        destroyControl();
        destroyClassroom();
    }

    RosterControl* control() const { return m_control; }
    RosterWidgetNew* view() const { return m_window ? m_window->window() : nullptr; }
    // The window's parts, while it lives.
    const RosterWindowNewFixture& window() const { return *m_window; }

    static QSet<quint64> uids(const RosterModelNew* model)
    {
        QSet<quint64> found;
        for (int row = 0; model && row < model->rowCount(); ++row)
            found.insert(model->personAt(row).uid);
        return found;
    }
    QSet<quint64> teacherUids() const { return uids(m_window->teacherModel()); }
    QSet<quint64> studentUids() const { return uids(m_window->studentModel()); }

private:
    mutable std::unique_ptr<SimClassroomWindow> m_classroom;
    QPointer<RosterControl> m_control;
    std::unique_ptr<RosterWindowNewFixture> m_window;
};
