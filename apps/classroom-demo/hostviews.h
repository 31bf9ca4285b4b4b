#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QTimer>

class QPlainTextEdit;
class SimClassroomWindow;

// What the product asked of the client, as the host watches it: the command
// log, the tips shown, the students' published order and the dock requests.
class HostViews final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HostViews)
public:
    HostViews(SimClassroomWindow* classroom, QWidget* parent);
    ~HostViews() override;

private:
    void refresh();
    void appendNewCommands();

    QPointer<SimClassroomWindow> m_classroom;
    QPlainTextEdit* m_log = nullptr;
    QPlainTextEdit* m_tips = nullptr;
    QPlainTextEdit* m_order = nullptr;
    QPlainTextEdit* m_docks = nullptr;
    quint64 m_lastShown = 0; // sequence of the last command shown
    QTimer m_timer;
};
