#pragma once

#include <QTabWidget>

class DemoHost;
class QCheckBox;
class QLabel;
class QPushButton;

// The host's controls: what the classroom window, the server and the class
// do, as toggles and buttons.
class HostPanel final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HostPanel)
public:
    HostPanel(DemoHost& host, QWidget* parent);
    ~HostPanel() override;

private:
    QWidget* classroomPage();
    QWidget* configurationPage();
    QWidget* serverPage();
    QWidget* activityPage();
    void followRoster();

    DemoHost& m_host;
    QPushButton* m_reopen = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_lastEvent = nullptr;
    QLabel* m_eventCount = nullptr;
};
