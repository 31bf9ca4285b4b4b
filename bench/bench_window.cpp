// The classic roster window driven through the client stand-in: a full reload
// of the class, and one change signal to its repainted row, each beside a
// baseline measured in the same run. The controller roster's reload, change
// and join follow, beside the classic window's figures.

#include "benchstudents.h"
#include "clientsim.h"
#include "convertrolebase.h"
#include "model.h"
#include "ratioreporter.h"
#include "rostercontrol.h"
#include "rosterwidget.h"
#include "simclassroomwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

namespace {

const int kSizes[] = {1000, 10000};
constexpr double kFrameMs = 1000.0 / 60;

// The benchmarks' class of `count` students, with its offline members, stage
// and awards known to the client too.
void fillClass(int count)
{
    const QVector<Roster::Person> all = students(count);
    enrol(all);
    for (const Roster::Person& p : all) {
        ClientSim::setOnline(p.uid, p.online);
        ClientSim::setOnStage(p.uid, p.onStage);
        ClientSim::setAwardCount(p.uid, quint16(p.awardCount));
    }
}

// A shown roster window over a class of `count` students; the class is
// reset when it goes.
class ShownRoster
{
public:
    explicit ShownRoster(int count)
    {
        fillClass(count);
        m_classroom = std::make_unique<SimClassroomWindow>();
        m_window = new RosterWidget(m_classroom.get());
        m_window->show();
        QCoreApplication::processEvents();
        m_students = m_window->findChild<QAbstractItemView*>(QStringLiteral("tableView"));
    }
    ~ShownRoster()
    {
        m_classroom.reset(); // and the window with it
        ClientSim::reset();
    }

    QAbstractItemView* students() const { return m_students; }

    // The members of the rows on screen, top first.
    std::vector<quint64> visibleUids() const
    {
        std::vector<quint64> uids;
        QAbstractItemModel* model = m_students->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (!m_students->viewport()->rect().intersects(m_students->visualRect(index)))
                break;
            uids.push_back(qvariant_cast<Roster::Person>(index.data(PersonRole)).uid);
        }
        return uids;
    }

private:
    std::unique_ptr<SimClassroomWindow> m_classroom;
    RosterWidget* m_window = nullptr;
    QAbstractItemView* m_students = nullptr;
};

// From the client's user-list signal to the filled, sorted tables.
void reloadOurs(benchmark::State& state)
{
    ShownRoster roster(int(state.range(0)));
    for (auto _ : state) {
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
        benchmark::DoNotOptimize(roster.students()->model()->rowCount());
    }
}

// What reading the class from the client costs alone: every member's record.
void reloadBaseline(benchmark::State& state)
{
    ShownRoster roster(int(state.range(0)));
    for (auto _ : state) {
        for (const quint64 uid : Model::getInstance()->getAllPersons())
            benchmark::DoNotOptimize(convertRoleBase(uid));
    }
}

// One member on screen muted or unmuted by the client, until his row is
// painted again.
void changeOurs(benchmark::State& state)
{
    ShownRoster roster(int(state.range(0)));
    const std::vector<quint64> onScreen = roster.visibleUids();
    std::size_t next = 0;
    for (auto _ : state) {
        const quint64 uid = onScreen.at(next++ % onScreen.size());
        const bool muted = !ClientSim::member(uid).muted;
        ClientSim::setMuted(uid, muted);
        ClientSim::emitMuteStateChanged(uid, muted, ClientSim::Immediate);
        QCoreApplication::processEvents();
    }
}

// Painting one row on screen again, with nothing changed.
void changeBaseline(benchmark::State& state)
{
    ShownRoster roster(int(state.range(0)));
    const int rows = int(roster.visibleUids().size());
    QAbstractItemView* view = roster.students();
    std::size_t next = 0;
    for (auto _ : state) {
        const QModelIndex index = view->model()->index(int(next++ % rows), 0);
        QRect row = view->visualRect(index);
        row.setLeft(0);
        row.setRight(view->viewport()->width());
        view->viewport()->update(row);
        QCoreApplication::processEvents();
    }
}

// The controller roster shown over a class of `count` students.
class ShownController
{
public:
    explicit ShownController(int count)
    {
        fillClass(count);
        m_classroom = std::make_unique<SimClassroomWindow>();
        m_control = std::make_unique<RosterControl>(m_classroom.get(), nullptr);
        m_control->rosterWidget()->show();
        QCoreApplication::processEvents();
        m_students = m_control->rosterWidget()->findChild<QAbstractItemView*>(
            QStringLiteral("studentTable"));
    }
    ~ShownController()
    {
        m_control.reset();
        m_classroom.reset();
        ClientSim::reset();
    }

    QAbstractItemView* students() const { return m_students; }

    // The members of the student rows the scroll area shows, top first.
    std::vector<quint64> visibleUids() const
    {
        std::vector<quint64> uids;
        QAbstractItemModel* model = m_students->model();
        for (int row = 0; row < model->rowCount() && uids.size() < 12; ++row)
            uids.push_back(qvariant_cast<Roster::Person>(model->index(row, 0).data(PersonRole)).uid);
        return uids;
    }

private:
    std::unique_ptr<SimClassroomWindow> m_classroom;
    std::unique_ptr<RosterControl> m_control;
    QAbstractItemView* m_students = nullptr;
};

// From the connection engine's reconnect to both lists filled, sorted and
// lettered (the letters follow once per event-loop turn).
void controllerReloadOurs(benchmark::State& state)
{
    ShownController roster(int(state.range(0)));
    for (auto _ : state) {
        ClientSim::emitBasicReconnected(ClientSim::Immediate);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(roster.students()->model()->rowCount());
    }
}

// One member on screen muted or unmuted by the client, until his row is
// painted again.
void controllerChangeOurs(benchmark::State& state)
{
    ShownController roster(int(state.range(0)));
    const std::vector<quint64> onScreen = roster.visibleUids();
    std::size_t next = 0;
    for (auto _ : state) {
        const quint64 uid = onScreen.at(next++ % onScreen.size());
        const bool muted = !ClientSim::member(uid).muted;
        ClientSim::setMuted(uid, muted);
        ClientSim::emitMuteStateChanged(uid, muted, ClientSim::Immediate);
        QCoreApplication::processEvents();
    }
}

// One new member joins the class, until the lists show him.
void controllerJoinOurs(benchmark::State& state)
{
    ShownController roster(int(state.range(0)));
    quint64 uid = 1; // odd ids fall between the class's even ones
    for (auto _ : state) {
        uid += 2;
        ClientSim::addMember(MemberSpec::student(uid, QStringLiteral("Joining %1").arg(uid)));
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tab texts fill their counters into the English texts.
    QTranslator english;
    if (english.load(QCoreApplication::applicationDirPath()
                     + QStringLiteral("/../translations/roster_en.qm")))
        QCoreApplication::installTranslator(&english);

    const std::vector<int> sizes(std::begin(kSizes), std::end(kSizes));
    registerPair("reload", reloadOurs, reloadBaseline, sizes, 0.2);
    registerPair("change", changeOurs, changeBaseline, sizes, 0.2);
    // The controller beside the classic window; a join beside the
    // controller's own reload.
    registerPair("controller reload", controllerReloadOurs, reloadOurs, sizes, 0.2);
    registerPair("controller change", controllerChangeOurs, changeOurs, sizes, 0.2);
    registerPair("controller join", controllerJoinOurs, controllerReloadOurs, sizes, 0.2);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        const double controllerReload = figures.time("controller reload", kSizes[1], "ours") / 1000;
        std::printf("\ncontroller: full reload of %d students: %.1f frames of 60 Hz (aim: 2)\n",
                    kSizes[1], controllerReload / kFrameMs);
        const double controllerSmall = figures.time("controller change", kSizes[0], "ours");
        if (controllerSmall > 0) {
            std::printf("controller: one change at %d students costs %.2fx what it costs at %d "
                        "(aim: flat)\n",
                        kSizes[1], figures.time("controller change", kSizes[1], "ours") / controllerSmall,
                        kSizes[0]);
        }
        if (controllerReload > 0) {
            std::printf("controller: one join at %d students costs %.2f of a full reload (aim: at "
                        "most 0.1)\n",
                        kSizes[1],
                        figures.time("controller join", kSizes[1], "ours") / 1000 / controllerReload);
        }
        const double reload = figures.time("reload", kSizes[1], "ours") / 1000; // ms
        std::printf("\nfull reload of %d students: %.1f frames of 60 Hz (aim: a few)\n", kSizes[1],
                    reload / kFrameMs);
        const double small = figures.time("change", kSizes[0], "ours");
        if (small > 0) {
            std::printf("one change at %d students costs %.2fx what it costs at %d (aim: flat, "
                        "about 1x)\n",
                        kSizes[1], figures.time("change", kSizes[1], "ours") / small, kSizes[0]);
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
