#include "demohost.h"

#include "clientsim.h"
#include "hostpanel.h"
#include "hostviews.h"
#include "irostermgr.h"
#include "letterkey.h"
#include "navigationbar.h"
#include "rostercontrol.h"
#include "simclassroomwindow.h"
#include "simpluginhost.h"
#include "simstate.h"
#include "simwidgets.h"
#include "stagearea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QSize s_classroomSize(1200, 760);
constexpr int RosterMargin = 24;

} // namespace

DemoHost::DemoHost(const DemoOptions& options)
    : m_options(options), m_activity(options.activitySeed)
{ }

DemoHost::~DemoHost()
{
    m_activity.stop();
    closeRoster();
    // The closed window deletes itself on the next turn: let it go while the
    // classroom it belongs to still exists. Then the manager goes, as when
    // the client shuts down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SimPluginHost::deletePooledObjects();
    m_classroom.reset();
    // closeRoster() has already set the roster pointer to null, so removing the translator here
    // does not start a rebuild.
    setTranslatorEnabled(false);
}

bool DemoHost::start(QString* error)
{
    // The roster reads its scale from the screen; the demo only checks that
    // the screen is the one asked for.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (m_options.screenWidth > 0 && primary
        && primary->geometry().width() != m_options.screenWidth) {
        *error = QStringLiteral("--screen-width %1 asks for a screen %1 px wide, but this one "
                                "is %2 px wide; tools/demo.sh renders on a virtual screen of "
                                "the width asked for")
                     .arg(m_options.screenWidth)
                     .arg(primary->geometry().width());
        return false;
    }
    if (!m_translator.load(QStringLiteral(":/translations/roster_en.qm"))) {
        *error = QStringLiteral("the English translator is missing from the demo");
        return false;
    }
    setTranslatorEnabled(true);

    // The class exists before any roster looks at it.
    SimClassGenerator::install(SimClassGenerator::generate(m_options.classroom));
    SimWidgets::setUiLocale(m_options.locale);
    ClientSim::setLatency(m_options.latencyMs);

    QString loadError;
    m_manager = SimPluginHost::load(m_options.pluginPath, &loadError);
    if (!m_manager) {
        *error = QStringLiteral("cannot load the roster plug-in %1: %2")
                     .arg(m_options.pluginPath, loadError);
        return false;
    }
    if (m_options.activityMs > 0 && m_options.screenshotPath.isEmpty()) {
        m_activity.setInterval(m_options.activityMs);
        m_activity.start();
    }

    m_classroom = std::make_unique<SimClassroomWindow>();
    m_classroom->setWindowTitle(
        QStringLiteral("Simulated classroom: %1 profile, seed %2")
            .arg(SimClassGenerator::profileName(m_options.classroom.profile))
            .arg(m_options.classroom.seed));
    auto* layout = new QVBoxLayout(m_classroom.get());
    layout->addWidget(new StageArea(m_classroom.get(), m_classroom.get()));
    auto* split = new QSplitter(Qt::Horizontal, m_classroom.get());
    split->addWidget(new HostPanel(*this, split));
    split->addWidget(new HostViews(m_classroom.get(), split));
    layout->addWidget(split, 1);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_classroom->resize(s_classroomSize.boundedTo(screen.size()));
    m_classroom->move(screen.topLeft());
    m_classroom->show();
    openRoster();
    return true;
}

void DemoHost::openRoster()
{
    if (m_roster || !m_classroom)
        return;
    if (m_options.controller) {
        // The plug-in never builds the controller roster; the demo does, from
        // the roster's own objects.
        m_control = std::make_unique<RosterControl>(m_classroom.get(), nullptr);
        m_roster = m_control->rosterWidget();
    } else if (m_manager) {
        m_manager->createRosterWidget(m_classroom.get());
        m_roster = m_manager->getRosterWidget();
    }
    if (m_roster) {
        // The client knows the window only as a QWidget, so it connects by
        // name; queued, since the window may be deleted in answer.
        if (m_roster->metaObject()->indexOfSignal("signalClose()") >= 0)
            connect(m_roster, SIGNAL(signalClose()), this, SLOT(closeRoster()),
                    Qt::QueuedConnection);
        // Qt clears QPointers before it emits destroyed(), so a listener that asks roster() in
        // answer already gets null.
        connect(m_roster, &QObject::destroyed, this, &DemoHost::rosterChanged);
        placeRoster();
        m_roster->show();
        m_roster->raise();
    }
    emit rosterChanged();
}

void DemoHost::closeRoster()
{
    // The old window may be deleted later, when a new one is already open; without the disconnect
    // its destroyed() would then announce a change of roster.
    if (m_roster)
        disconnect(m_roster, nullptr, this, nullptr);
    if (m_options.controller)
        m_control.reset();
    else if (m_manager)
        m_manager->deleteRosterWidget();
    m_roster = nullptr;
    emit rosterChanged();
}

void DemoHost::rebuildRoster()
{
    closeRoster();
    openRoster();
}

void DemoHost::placeRoster()
{
    // Over the right side of the classroom, as the client floats its tools.
    const QRect room = m_classroom->geometry();
    const QRect screen = m_classroom->screen()->availableGeometry();
    // With a classroom of 1200 by 760 at 0,0, right() is 1199, so a roster 300 wide goes to x =
    // 1199 - 300 - 24 = 875 and y = 24.
    QPoint at(room.right() - m_roster->width() - RosterMargin, room.top() + RosterMargin);
    // A roster larger than the screen would put the upper bound below the lower one, which
    // qBound() does not allow; qMax() then pins it to the left or top edge.
    at.setX(qBound(screen.left(), at.x(), qMax(screen.left(), screen.right() - m_roster->width())));
    at.setY(qBound(screen.top(), at.y(), qMax(screen.top(), screen.bottom() - m_roster->height())));
    m_roster->move(at);
}

bool DemoHost::setLocalRole(SimClassGenerator::LocalRole role)
{
    std::vector<MemberSpec> members;
    for (const auto& entry : SimState::get().members)
        members.push_back(entry.second);
    // A uid of 0 stands for nobody fit for the role; the local user and the open roster then stay
    // as they were.
    const quint64 uid = SimClassGenerator::localCandidate(members, role);
    if (!uid)
        return false;
    // Whoever sits at this client is in the class.
    ClientSim::setOnline(uid, true);
    ClientSim::setLocalUser(uid);
    rebuildRoster();
    return true;
}

void DemoHost::setTranslatorEnabled(bool enabled)
{
    if (enabled == m_translatorInstalled)
        return;
    if (enabled)
        QCoreApplication::installTranslator(&m_translator);
    else
        QCoreApplication::removeTranslator(&m_translator);
    m_translatorInstalled = enabled;
    // The roster looks its texts up as it builds them.
    if (m_roster)
        rebuildRoster();
}

bool DemoHost::pressLetter(const QString& key, QString* error) const
{
    NavigationBar* bar =
        m_roster ? m_roster->findChild<NavigationBar*>(QStringLiteral("navigationBar")) : nullptr;
    if (!bar || !bar->isVisible()) {
        *error = QStringLiteral("--jump %1: the roster shows no letter index (only the "
                                "controller roster does, for the en_US and zh_CN locales)")
                     .arg(key);
        return false;
    }
    const QMap<QString, QRect> cells = bar->cells();
    const auto cell = cells.constFind(key);
    if (cell == cells.cend()) {
        QStringList keys = cells.keys();
        keys.removeAll(QLatin1String(LetterKey::kTeacher));
        // In the order the index shows them.
        const QString other(LetterKey::kOther);
        if (keys.removeAll(other))
            keys.append(other);
        *error = QStringLiteral("--jump %1: the letter index has no such key; it shows %2")
                     .arg(key, keys.join(QLatin1Char(' ')));
        return false;
    }
    const QPoint at = cell->center();
    const QPoint global = bar->mapToGlobal(at);
    const QPoint inWindow = bar->mapTo(bar->window(), at);
    QMouseEvent press(QEvent::MouseButtonPress, at, inWindow, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, inWindow, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
    if (bar->current() != key) {
        *error = QStringLiteral("--jump %1: the press on the letter index picked \"%2\"")
                     .arg(key, bar->current());
        return false;
    }
    return true;
}

bool DemoHost::writeScreenshot(const QString& path, QString* error) const
{
    QList<QWidget*> windows {m_classroom.get()};
    if (m_roster && m_roster->isVisible())
        windows.append(m_roster);
    QRect area;
    for (QWidget* window : windows)
        area |= window->geometry();

    // Widget sizes are logical, so an area of 1200 by 760 at a ratio of 2 needs 2400 by 1520
    // pixels. With the ratio set on the image, the painter still works in logical units.
    const qreal dpr = m_classroom->devicePixelRatioF();
    QImage image(area.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0x10, 0x14, 0x1a));
    QPainter painter(&image);
    // The roster comes after the classroom in the list, so it is painted on top. Subtracting the
    // area's corner turns screen positions into image positions, also on a screen that starts at a
    // negative coordinate.
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    painter.end();

    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}
