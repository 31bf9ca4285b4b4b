#pragma once

// The controller roster's window at an explicit scale in a stand-in classroom
// window, with testers on both tables' proxies and models; header only, since
// it needs the product's headers, which only the tests that link the product
// can see. A window the controller built is watched the same way.

#include "moresettingwidget.h"
#include "navigationbar.h"
#include "rosterheaderviewnew.h"
#include "rostermodelnew.h"
#include "rostersearcheditnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "rosterwidgetnew.h"
#include "simclassroomwindow.h"
#include "stagesettingwidget.h"
#include "studentselectwidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QtMath>

#include <memory>
#include <vector>

class RosterWindowNewFixture
{
public:
    using Person = Roster::Person;

    // An online student under the local user's full authority.
    static Person student(quint64 uid, const QString& name, const QString& latinName = {})
    {
        // Fields not set here, such as awardCount and onStage, keep what the record type gives
        // them.
        Person p;
        p.uid = uid;
        p.online = true;
        p.name = name;
        p.identity = 2;
        p.manageState = 2;
        p.canChat = true;
        p.microphone = Roster::MicrophoneOn;
        p.camera = Roster::CameraOn;
        // Without a Latin name the plain name stands in: student(10, "Ann") has "Ann" in both
        // fields.
        p.latinName = latinName.isEmpty() ? name : latinName;
        return p;
    }

    static Person offline(Person p)
    {
        // Only this flag changes, so an offline student still has the microphone and camera states
        // that student() set.
        p.online = false;
        return p;
    }

    // identity 0 teacher, 1 assistant
    static Person teacher(quint64 uid, const QString& name, int identity = 0)
    {
        // Built on student(), so a teacher too is online, may chat and has microphone and camera
        // on.
        Person p = student(uid, name);
        p.identity = identity;
        p.manageState = 0;
        return p;
    }

    // The list's height besides its two tables: spacing, the teacher label
    // (one line of its font, kept while hidden), divider, spacing, student
    // filter, spacing.
    static int listExtra(double s)
    {
        QFont font = QApplication::font();
        font.setPixelSize(qFloor(14 * s));
        return int(14 * s) + int(QFontMetricsF(font).height()) + 1 + int(14 * s) + int(34 * s)
            + int(8 * s);
    }

    // The classroom window the roster opens in; made on first use.
    SimClassroomWindow* classroom() const
    {
        // The member is mutable so that this const accessor can fill it. watch() does not come
        // here, so a fixture that only watches makes no classroom by itself.
        if (!m_classroom)
            m_classroom = std::make_unique<SimClassroomWindow>();
        return m_classroom.get();
    }

    RosterWidgetNew* build(double scale = 1.0, bool teacherLike = true, bool navigation = true)
    {
        // One window at a time: call destroy() before another build(), since m_window remembers a
        // single window and the earlier testers would stay in the list.
        watch(new RosterWidgetNew(scale, teacherLike, navigation, classroom()));
        return m_window;
    }

    // Testers on the tables of a window built elsewhere.
    void watch(RosterWidgetNew* window)
    {
        // Has to be set before the loop, since the proxies and models are looked up through
        // m_window.
        m_window = window;
        // The casts give the list one element type; a braced list of different pointer types would
        // not compile here.
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(studentProxy()),
                                          static_cast<QAbstractItemModel*>(teacherProxy()),
                                          static_cast<QAbstractItemModel*>(studentModel()),
                                          static_cast<QAbstractItemModel*>(teacherModel())}) {
            // Fatal mode ends the test program at the first broken model rule, in whichever step
            // of the test it happens.
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
    }

    void show()
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qFatal("The roster window did not show");
    }

    void destroy()
    {
        // The testers go first, so that they do not check models that are being torn down.
        m_testers.clear();
        // If the window has already gone, the QPointer is null and this does nothing; after the
        // delete it is null as well.
        delete m_window;
        m_classroom.reset();
    }

    // Null before build() or watch() and once the window is gone; the accessors below need it
    // alive.
    RosterWidgetNew* window() const { return m_window; }
    RosterTableViewNew* students() const { return child<RosterTableViewNew>("studentTable"); }
    RosterTableViewNew* teachers() const { return child<RosterTableViewNew>("teacherTable"); }
    RosterModelNew* studentModel() const { return child<RosterModelNew>("studentModel"); }
    RosterModelNew* teacherModel() const { return child<RosterModelNew>("teacherModel"); }
    RosterSortFilterProxyModelNew* studentProxy() const
    {
        return child<RosterSortFilterProxyModelNew>("studentProxy");
    }
    RosterSortFilterProxyModelNew* teacherProxy() const
    {
        return child<RosterSortFilterProxyModelNew>("teacherProxy");
    }
    RosterHeaderViewNew* header() const { return child<RosterHeaderViewNew>("header"); }
    RosterSearchEditNew* search() const { return child<RosterSearchEditNew>("searchEdit"); }
    StudentSelectWidget* filter() const { return child<StudentSelectWidget>("studentFilter"); }
    MoreSettingWidget* popup() const { return child<MoreSettingWidget>("moreSetting"); }
    StageSettingWidget* stageSetting() const { return child<StageSettingWidget>("stageSetting"); }
    QScrollArea* scrollArea() const { return child<QScrollArea>("scrollArea"); }
    QScrollBar* scrollBar() const { return scrollArea()->verticalScrollBar(); }
    QWidget* listContent() const { return child<QWidget>("listContent"); }
    QWidget* emptyResult() const { return child<QWidget>("emptyResult"); }
    QWidget* teacherLabel() const { return child<QWidget>("teacherLabel"); }
    // Null when the window was built without it.
    NavigationBar* navigation() const
    {
        // Asked directly and not through child(), which would end the run where a missing bar is a
        // valid answer.
        return m_window->findChild<NavigationBar*>(QStringLiteral("navigationBar"));
    }

    template<class T>
    T* child(const char* name) const
    {
        // Searches all levels below the window and needs both the type and the object name to
        // match, so a renamed part ends the run with its name in the message.
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("The window has no %s", name);
        return found;
    }

private:
    // Declared before the testers, so without destroy() the members go in the right order too:
    // testers first, classroom last.
    mutable std::unique_ptr<SimClassroomWindow> m_classroom;
    // Does not own the window; it turns null when the classroom or a controller deletes it.
    QPointer<RosterWidgetNew> m_window;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};
