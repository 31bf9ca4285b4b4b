#pragma once

#include "demooptions.h"
#include "simactivity.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <memory>

class IRosterMgr;
class QWidget;
class RosterControl;
class SimClassroomWindow;

// Runs one simulated classroom: the class, the classroom window with the host
// panel, the loaded plug-in and the roster window it hands out.
class DemoHost final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DemoHost)
public:
    explicit DemoHost(const DemoOptions& options);
    ~DemoHost() override;

    // Builds and shows everything; false with the reason when the plug-in or
    // the translator cannot be loaded.
    bool start(QString* error);

    SimClassroomWindow* classroom() const { return m_classroom.get(); }
    SimActivity& activity() { return m_activity; }
    const DemoOptions& options() const { return m_options; }

    QWidget* roster() const { return m_roster; }
    // A fresh roster, as after the client swapped the window.
    void rebuildRoster();

    // Sits another member at this client; false when the class has nobody
    // for that role.
    bool setLocalRole(SimClassGenerator::LocalRole role);
    bool translatorEnabled() const { return m_translatorInstalled; }
    void setTranslatorEnabled(bool enabled);

    // Presses and releases the mouse on that key of the controller roster's
    // letter index, as a person would; false with the reason when the roster
    // shows no such key.
    bool pressLetter(const QString& key, QString* error) const;

    // The classroom window with the roster over it, as one PNG.
    bool writeScreenshot(const QString& path, QString* error) const;

public slots:
    void openRoster();
    // What the client does on the window's signalClose().
    void closeRoster();

signals:
    void rosterChanged();

private:
    void placeRoster();

    DemoOptions m_options;
    std::unique_ptr<SimClassroomWindow> m_classroom;
    QPointer<IRosterMgr> m_manager;
    std::unique_ptr<RosterControl> m_control;
    QPointer<QWidget> m_roster;
    SimActivity m_activity;
    QTranslator m_translator;
    bool m_translatorInstalled = false;
};
