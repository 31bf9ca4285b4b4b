#pragma once

// Either roster front behind the few calls a per-member flow needs: it builds
// the front over its own class, asks for something the way that front's user
// does, answers its kick-out dialog and reads back what it tracked, so that a
// flow both fronts share is written once and run over each. Header only, as
// the fixtures it stands on.

#include "clientsim.h"
#include "rostercontrolfixture.h"
#include "rosterdatarole.h"
#include "rosterperson.h"
#include "rosterwindowfixture.h"
#include "trackevents.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMetaType>
#include <QPushButton>
#include <QTest>

enum class RosterFront { Classic, Controller };
Q_DECLARE_METATYPE(RosterFront)

class MemberFront
{
public:
    void setFront(RosterFront front) { m_front = front; }
    RosterFront front() const { return m_front; }
    bool classic() const { return m_front == RosterFront::Classic; }

    // Each front's own class, made before the front is built: the classic
    // window's, and the controller's with a student of another group.
    void addClass() const
    {
        if (classic())
            RosterWindowFixture::addStaffAndStudents();
        else
            RosterControlFixture::addClass();
    }

    SimClassroomWindow* classroom() const
    {
        return classic() ? m_classic.classroom() : m_controller.classroom();
    }

    // Settled as before any real click, the classic window shown for its
    // cells to be clicked; what building it sent is dropped.
    void build()
    {
        if (classic()) {
            m_classic.build(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        } else {
            m_controller.build();
            ClientSim::flush();
        }
        ClientSim::clearCommands();
    }

    // The window its questions and dialogs open over.
    QWidget* window() const
    {
        return classic() ? static_cast<QWidget*>(m_classic.window()) : m_controller.view();
    }

    // As the user asks. The classic tables take a click on the member's cell,
    // which moves him the other way than he stands; the controller's window
    // hands on its own signals.
    void requestStage(quint64 uid, bool up)
    {
        if (!classic()) {
            emit m_controller.view()->stageChanged(uid, up);
            return;
        }
        const QModelIndex index = classicCell(uid, kStageColumn);
        if (qvariant_cast<Roster::Person>(index.data(PersonRole)).onStage == up)
            qFatal("A click would move member %llu the other way", ull(uid));
        classicClick(index);
    }

    void requestAward(quint64 uid)
    {
        if (classic())
            classicClick(classicCell(uid, kAwardColumn));
        else
            emit m_controller.view()->awardChanged(uid, true);
    }

    void requestPrivateChat(quint64 uid)
    {
        if (classic())
            classicClick(classicCell(uid, kPrivateChatColumn));
        else
            emit m_controller.view()->startPrivateChat(uid);
    }

    void requestKickout(quint64 uid)
    {
        if (classic())
            classicClick(classicCell(uid, kKickoutColumn));
        else
            emit m_controller.view()->kickout(uid);
    }

    // An award as the window takes it: straight from the classic table's
    // signal, past the table's own guard, which runs on real time.
    void windowAward(quint64 uid, bool increase)
    {
        if (classic())
            emit m_classic.students()->awardChanged(uid, increase);
        else
            emit m_controller.view()->awardChanged(uid, increase);
    }

    // Its kick-out dialog answered as a person would: OK or Cancel pressed.
    void answerKickout(QDialog* dialog, bool accept) const
    {
        if (classic()) {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return;
        }
        const QString text = accept ? qtTrId("ID_Confirm") : qtTrId("ID_Cancle");
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        qFatal("The kick-out dialog has no %s button", qPrintable(text));
    }

    // The names it tracked, in order: the classic window's buttons of every
    // event, the controller's tools of its "NewRosterToUse" events.
    QStringList tracked() const
    {
        return classic()
            ? trackValues(QString(), QStringLiteral("button_name"))
            : trackValues(QStringLiteral("NewRosterToUse"), QStringLiteral("tool_name"));
    }

    // The window goes; the controller, which made it, stays: the classroom
    // window takes the controller's window with it.
    void destroyWindow()
    {
        if (classic())
            m_classic.destroyWindow();
        else
            m_controller.destroyClassroom();
    }

    void destroyController() { m_controller.destroyControl(); }

    void destroy()
    {
        m_classic.destroy();
        m_controller.destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Columns of the classic tables; the co-teachers' stage is their second too.
    static constexpr int kStageColumn = 1;
    static constexpr int kAwardColumn = 6;
    static constexpr int kPrivateChatColumn = 8;
    static constexpr int kKickoutColumn = 9;

    static unsigned long long ull(quint64 uid) { return static_cast<unsigned long long>(uid); }

    // In the students' table, or else the co-teachers'.
    QModelIndex classicCell(quint64 uid, int column) const
    {
        for (RosterTableView* view : {m_classic.students(), m_classic.coTeachers()}) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                if (qvariant_cast<Roster::Person>(index.data(PersonRole)).uid == uid)
                    return index;
            }
        }
        qFatal("No row for member %llu", ull(uid));
        return {};
    }

    void classicClick(const QModelIndex& index) const
    {
        RosterTableView* view = index.model() == m_classic.students()->model()
            ? m_classic.students()
            : m_classic.coTeachers();
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    RosterFront m_front = RosterFront::Classic;
    RosterWindowFixture m_classic;
    RosterControlFixture m_controller;
};
