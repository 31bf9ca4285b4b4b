/*
 * Four tabs of controls through which a user drives the simulation. A control passes its change to
 * ClientSim, SimClassroomWindow, SimActivity or DemoHost as soon as it is used. Widgets take their
 * starting values when their page is built, so the class and the classroom window must exist by
 * then. Changes come back by signal: the classroom's state signals update some check boxes, the
 * activity reports its events, and DemoHost::rosterChanged() runs followRoster(), which sets the
 * reopen and close buttons and the status line.
 */
#include "hostpanel.h"

#include "classroomconfig.h"
#include "clientsim.h"
#include "demohost.h"
#include "model.h"
#include "simclassroomwindow.h"
#include "simstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace {

// The box gets its state before the connection is made, so building a page does not fire
// onToggled. The page is the connection's context object: when it is deleted, the callback is
// disconnected with it.
QCheckBox* toggle(QWidget* page, QLayout* layout, const QString& text, bool checked,
                  std::function<void(bool)> onToggled)
{
    auto* box = new QCheckBox(text, page);
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, page, std::move(onToggled));
    layout->addWidget(box);
    return box;
}

QPushButton* button(QWidget* page, QGridLayout* grid, const QString& text,
                    std::function<void()> onClicked)
{
    auto* b = new QPushButton(text, page);
    QObject::connect(b, &QPushButton::clicked, page, std::move(onClicked));
    // The number of buttons already in the grid gives the next cell of two columns: the first
    // button goes to row 0, column 0, the second to row 0, column 1, and the sixth, with n = 5, to
    // row 2, column 1.
    const int n = grid->count();
    grid->addWidget(b, n / 2, n % 2);
    return b;
}

// A box that shows the window's own state when something else changes it.
template<class Signal>
void follow(QCheckBox* box, SimClassroomWindow* classroom, Signal signal,
            std::function<bool()> state)
{
    // The new state is read through state() and not from the signal's arguments, so one function
    // serves signals of different signatures. The blocker keeps setChecked() from emitting
    // toggled(), which would send the change back to where it came from.
    QObject::connect(classroom, signal, box, [box, state] {
        const QSignalBlocker quiet(box);
        box->setChecked(state());
    });
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // member names may be in it
    label->setWordWrap(true);
    return label;
}

} // namespace

HostPanel::HostPanel(DemoHost& host, QWidget* parent) : QTabWidget(parent), m_host(host)
{
    addTab(classroomPage(), QStringLiteral("Classroom"));
    addTab(configurationPage(), QStringLiteral("Configuration"));
    addTab(serverPage(), QStringLiteral("Server"));
    addTab(activityPage(), QStringLiteral("Activity"));
    connect(&m_host, &DemoHost::rosterChanged, this, &HostPanel::followRoster);
    // Uses the buttons and the label that serverPage() creates, so it has to wait until the pages
    // are built. The panel is made before the first roster opens, so this call sets the state for
    // having none.
    followRoster();
}

HostPanel::~HostPanel() = default;

QWidget* HostPanel::classroomPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    SimClassroomWindow* classroom = m_host.classroom();
    const SimClass& state = SimState::get();

    // Region A is switched through ClientSim, unlike region B and sharing below, which call the
    // window directly; in each case the box follows the window's own signal.
    QCheckBox* regionA = toggle(page, layout, QStringLiteral("Region A (stage area)"),
                                classroom->regionAShown(), &ClientSim::setRegionA);
    follow(regionA, classroom, &ClassroomInterface::regionAStateChanged,
           [classroom] { return classroom->regionAShown(); });
    QCheckBox* regionB = toggle(page, layout, QStringLiteral("Region B"), classroom->regionBShown(),
                                [classroom](bool on) { classroom->setRegionBShown(on); });
    follow(regionB, classroom, &ClassroomInterface::regionBStateChanged,
           [classroom] { return classroom->regionBShown(); });
    QCheckBox* sharing
        = toggle(page, layout, QStringLiteral("Screen sharing"), classroom->screenSharing(),
                 [classroom](bool on) { classroom->setScreenSharing(on); });
    follow(sharing, classroom, &ClassroomInterface::screenshareStateChanged,
           [classroom] { return classroom->screenSharing(); });
    QCheckBox* ability
        = toggle(page, layout, QStringLiteral("Ability 5: video in region B"),
                 classroom->hasAbility(ClassroomInterface::VideoInRegionB), [classroom](bool on) {
                     classroom->setAbility(ClassroomInterface::VideoInRegionB, on);
                 });
    // Whichever ability the signal is about, the box asks again for this one, so a change to
    // another ability leaves it as it was.
    follow(ability, classroom, &ClassroomInterface::abilityChanged,
           [classroom] { return classroom->hasAbility(ClassroomInterface::VideoInRegionB); });
    // Only a groupState of 2 counts as a running discussion; any other value leaves the box
    // unchecked. It is read once, when the page is built.
    toggle(page, layout, QStringLiteral("Discussion (breakout groups talk)"), state.groupState == 2,
           &ClientSim::changeDiscussing);

    // These the server never announces: the roster reads them when it reloads.
    toggle(page, layout, QStringLiteral("Screen-share flag (silent)"), state.screenShareFlag,
           &ClientSim::setScreenShareFlag);
    toggle(page, layout, QStringLiteral("Tablet class (silent)"), state.tabletClass,
           &ClientSim::setTabletClass);
    auto* limitRow = new QHBoxLayout;
    auto* limit = new QSpinBox(page);
    limit->setRange(0, 50);
    limit->setValue(state.stageLimit);
    connect(limit, qOverload<int>(&QSpinBox::valueChanged), page, &ClientSim::setStageLimit);
    limitRow->addWidget(plainLabel(QStringLiteral("Stage limit (silent)"), page));
    limitRow->addWidget(limit);
    layout->addLayout(limitRow);
    layout->addWidget(
        plainLabel(QStringLiteral("Silent settings reach the roster with its next reload "
                                  "(Server: User list)."),
                   page));
    layout->addStretch();
    return page;
}

QWidget* HostPanel::configurationPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const SimClass& state = SimState::get();
    // Each switch reaches the roster with "configuration ready".
    const QStringList keys = SimClassGenerator::configurationKeys();
    for (const QString& key : keys) {
        // A key absent from the configuration counts as on. The callback copies the key, because
        // the loop's reference is gone by the time the box is clicked.
        toggle(page, layout, key, state.config.value(key, true),
               [key](bool on) { ClientSim::changeConfig(key, on); });
    }
    toggle(page, layout, QStringLiteral("Kick-out allowed (silent)"), state.kickoutEnabled,
           &ClientSim::setKickoutEnabled);
    toggle(page, layout, QStringLiteral("Group tools (silent)"),
           state.miniTools.value(ClassroomConfig::Group, true), [](bool on) {
               ClientSim::setMiniTools({{ClassroomConfig::Group, on}});
           });
    layout->addStretch();
    return page;
}

QWidget* HostPanel::serverPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    // Steps through the group ids 0 to 3 and round again: from 3, (3 + 1) % 4 gives 0. The current
    // id is read at the click, not when the page is built.
    button(page, grid, QStringLiteral("Switch group"),
           [] { ClientSim::switchLocalGroup(quint8((Model::getLocalGroupId() + 1) % 4)); });
    button(page, grid, QStringLiteral("Reconnect"), &ClientSim::reconnect);
    button(page, grid, QStringLiteral("Access disconnected"),
           [] { ClientSim::raiseAccessDisconnected(ClientSim::ProxyThread); });
    button(page, grid, QStringLiteral("Configuration ready"),
           [] { ClientSim::emitClassroomConfigReady(); });
    button(page, grid, QStringLiteral("User list"), [] { ClientSim::emitUserlistChanged(); });
    button(page, grid, QStringLiteral("Re-sort"), [] { ClientSim::emitReSortStudents(); });
    button(page, grid, QStringLiteral("Enter classroom"), &ClientSim::enterClassroom);
    m_reopen = button(page, grid, QStringLiteral("Reopen roster"), [this] { m_host.openRoster(); });
    m_close = button(page, grid, QStringLiteral("Close roster"), [this] { m_host.closeRoster(); });

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* local = new QComboBox(page);
    local->addItems(SimClassGenerator::localRoleNames());
    local->setCurrentIndex(int(m_host.options().classroom.local));
    // activated() comes only from the user's choice, so setCurrentIndex() above would not trigger
    // it. The index is cast straight to LocalRole, so localRoleNames() must list the names in the
    // order of the enum.
    connect(local, qOverload<int>(&QComboBox::activated), this, [this, local](int index) {
        // The status is written after setLocalRole() returns, because the rebuild inside it runs
        // followRoster(), which clears the label.
        if (m_host.setLocalRole(SimClassGenerator::LocalRole(index))) {
            m_status->setText(QStringLiteral("Local user: %1").arg(Model::getLocalUserId()));
            return;
        }
        m_status->setText(QStringLiteral("This class has no %1.").arg(local->itemText(index)));
    });
    form->addRow(QStringLiteral("Local user"), local);

    auto* latency = new QSpinBox(page);
    latency->setRange(0, 10000);
    latency->setSuffix(QStringLiteral(" ms"));
    latency->setValue(ClientSim::latency());
    connect(latency, qOverload<int>(&QSpinBox::valueChanged), page, &ClientSim::setLatency);
    form->addRow(QStringLiteral("Latency"), latency);

    auto* translator = new QCheckBox(QStringLiteral("English texts (off: text ids)"), page);
    translator->setChecked(m_host.translatorEnabled());
    connect(translator, &QCheckBox::toggled, this,
            [this](bool on) { m_host.setTranslatorEnabled(on); });
    form->addRow(QStringLiteral("Translator"), translator);

    // The role callback above uses this label although it is created only here; that works because
    // it reads the member when the user picks a role, not when it is connected.
    m_status = plainLabel(QString(), page);
    layout->addWidget(m_status);
    layout->addStretch();
    return page;
}

QWidget* HostPanel::activityPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The activity belongs to DemoHost, whose destructor deletes the classroom window, and this
    // panel with it, before its own members go, so the callbacks may keep the reference.
    SimActivity& activity = m_host.activity();

    toggle(page, layout, QStringLiteral("Live activity running"), activity.isActive(),
           [&activity](bool on) {
               if (on)
                   activity.start();
               else
                   activity.stop();
           });
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    button(page, grid, QStringLiteral("Step"), [&activity] { activity.step(); });
    button(page, grid, QStringLiteral("Turn carousel"), [&activity] { activity.turnCarousel(); });

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* rate = new QDoubleSpinBox(page);
    rate->setRange(0.1, 20.0);
    rate->setSingleStep(0.5);
    rate->setSuffix(QStringLiteral(" x"));
    rate->setValue(activity.rate());
    connect(rate, qOverload<double>(&QDoubleSpinBox::valueChanged), page,
            [&activity](double r) { activity.setRate(r); });
    form->addRow(QStringLiteral("Rate"), rate);
    m_eventCount = plainLabel(QStringLiteral("0"), page);
    form->addRow(QStringLiteral("Events"), m_eventCount);
    m_lastEvent = plainLabel(QString(), page);
    layout->addWidget(m_lastEvent);
    connect(&activity, &SimActivity::happened, this, [this, &activity](const QString& what) {
        m_lastEvent->setText(what);
        m_eventCount->setNum(activity.eventCount());
    });
    layout->addStretch();
    return page;
}

void HostPanel::followRoster()
{
    const bool open = m_host.roster() != nullptr;
    m_reopen->setEnabled(!open);
    m_close->setEnabled(open);
    // Each roster change overwrites the status line: an open roster clears it, even of a message
    // about the local user, and a closed one is reported.
    m_status->setText(open ? QString() : QStringLiteral("No roster window is open."));
}
