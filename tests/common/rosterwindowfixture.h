#pragma once

// The classic roster window in a stand-in classroom window, with testers on
// both tables' proxies and models; header only, since it needs the product's
// headers, which only the tests that link the product can see.

#include "clientsim.h"
#include "rosterclassmembers.h"
#include "englishtexts.h"
#include "rostertableview.h"
#include "rosterteacherwidget.h"
#include "rosterwidget.h"
#include "simclassroomwindow.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTest>

#include <memory>
#include <vector>

class RosterWindowFixture
{
public:
    static constexpr quint64 kTeacher = RosterClassMembers::kTeacher;
    static constexpr quint64 kAssistant = RosterClassMembers::kAssistant;
    static constexpr quint64 kAnn = RosterClassMembers::kAnn;
    static constexpr quint64 kBob = RosterClassMembers::kBob;
    static constexpr quint64 kCyd = RosterClassMembers::kCyd; // offline

    // The local teacher and an assistant; tests add the students they need.
    static void addStaff()
    {
        ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Tess")));
        ClientSim::addMember(MemberSpec::assistant(kAssistant, QStringLiteral("Anna")));
        ClientSim::setLocalUser(kTeacher);
    }

    // The staff, two online students and an offline one.
    static void addStaffAndStudents()
    {
        addStaff();
        ClientSim::addMember(MemberSpec::student(kAnn, QStringLiteral("Ann")));
        ClientSim::addMember(MemberSpec::student(kBob, QStringLiteral("Bob")));
        ClientSim::addMember(MemberSpec::student(kCyd, QStringLiteral("Cyd")).offline());
    }

    // The classroom window the roster opens in; made on first use, so that a
    // test can set it up before it builds the roster.
    SimClassroomWindow* classroom() const
    {
        if (!m_classroom)
            m_classroom = std::make_unique<SimClassroomWindow>();
        return m_classroom.get();
    }

    RosterWidget* build(bool show = false)
    {
        m_window = new RosterWidget(classroom());
        for (RosterTableView* view : {students(), coTeachers()}) {
            auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                proxy->sourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
        if (show) {
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window))
                qFatal("The roster window did not show");
        }
        return m_window;
    }

    // Also the end of a window that went by itself: its testers go with it.
    void destroyWindow()
    {
        m_testers.clear();
        delete m_window;
    }

    // The classroom window goes, and the roster with it as its child.
    void destroyClassroom() { m_classroom.reset(); }

    void destroy()
    {
        destroyWindow();
        destroyClassroom();
    }

    RosterWidget* window() const { return m_window; }
    RosterTeacherWidget* bar() const { return m_window->findChild<RosterTeacherWidget*>(); }
    RosterTableView* students() const { return windowChild<RosterTableView>("tableView"); }
    RosterTableView* coTeachers() const { return windowChild<RosterTableView>("tableView_2"); }
    QAbstractItemModel* studentModel() const { return sourceModel(students()); }
    QAbstractItemModel* coTeacherModel() const { return sourceModel(coTeachers()); }

    template<class T>
    T* windowChild(const char* name) const
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("The window has no %s", name);
        return found;
    }

private:
    static QAbstractItemModel* sourceModel(const RosterTableView* view)
    {
        return qobject_cast<QSortFilterProxyModel*>(view->model())->sourceModel();
    }

    mutable std::unique_ptr<SimClassroomWindow> m_classroom;
    QPointer<RosterWidget> m_window;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};
