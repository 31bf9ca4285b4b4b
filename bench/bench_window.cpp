// The classic roster window driven through the client stand-in: a full reload
// of the class, joins, whole-class changes, a search keystroke, a sort and one
// change signal to its repainted row; and the controller's roster window
// filled, searched, filtered, jumped and joined the way its controller and its
// user do; and the controller roster's reload, change and join, beside the
// classic window's figures. Each beside a baseline measured in the same run.

#include "benchstudents.h"
#include "clientsim.h"
#include "convertrolebase.h"
#include "model.h"
#include "ratioreporter.h"
#include "navigationbar.h"
#include "rostercontrol.h"
#include "rosterwidget.h"
#include "rosterwidgetnew.h"
#include "rostersearcheditnew.h"
#include "studentselectwidget.h"
#include "simclassroomwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <random>
#include <vector>

namespace {

const int kSizes[] = {1000, 10000, 100000};
constexpr int kLarge = 100000;
constexpr int kBurstClass = 10000;
const int kBursts[] = {10, 100};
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

// The end of the turn: a new user list is applied. The repaint that follows
// is left out, as it is from the full reload.
void endTurn()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A shown roster window over a class of `count` students; the class is
// reset when it goes.
class ShownRoster
{
public:
    explicit ShownRoster(int count) : m_count(count)
    {
        fillClass(count);
        m_classroom = std::make_unique<SimClassroomWindow>();
        m_window = new RosterWidget(m_classroom.get());
        m_window->show();
        QCoreApplication::processEvents();
        m_students = m_window->findChild<QTableView*>(QStringLiteral("tableView"));
        m_search = m_window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    }
    ~ShownRoster()
    {
        m_classroom.reset(); // and the window with it
        ClientSim::reset();
    }

    int count() const { return m_count; }
    QTableView* students() const { return m_students; }
    QLineEdit* search() const { return m_search; }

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
    int m_count;
    std::unique_ptr<SimClassroomWindow> m_classroom;
    RosterWidget* m_window = nullptr;
    QTableView* m_students = nullptr;
    QLineEdit* m_search = nullptr;
};

// One window per class size, shared by the cases of that size: a class of
// 100,000 takes seconds to build. It goes before the application does.
std::unique_ptr<ShownRoster>& shownRoster()
{
    static std::unique_ptr<ShownRoster> shown;
    return shown;
}

ShownRoster& roster(int count)
{
    std::unique_ptr<ShownRoster>& shown = shownRoster();
    if (!shown || shown->count() != count) {
        shown.reset();
        shown = std::make_unique<ShownRoster>(count);
    }
    return *shown;
}

// Newcomers have odd ids, between the class's even ones: they land among the
// rows, not after them.
quint64 newcomer(int count, int i)
{
    return quint64(count + 1 + 2 * i) | 1;
}

void join(const std::vector<quint64>& uids)
{
    for (const quint64 uid : uids) {
        ClientSim::addMember(MemberSpec::student(uid, QStringLiteral("Newcomer %1").arg(uid)));
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
    }
}

void leave(const std::vector<quint64>& uids)
{
    for (const quint64 uid : uids)
        ClientSim::removeMember(uid);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    endTurn();
    QCoreApplication::processEvents();
}

void processEvents()
{
    QCoreApplication::processEvents();
}

// Each run: the members join until shown (what shows them is timed with
// it); they leave again untimed.
void joinThenLeave(benchmark::State& state, const std::vector<quint64>& uids, void (*show)())
{
    for (auto _ : state) {
        join(uids);
        show();
        state.PauseTiming();
        leave(uids);
        state.ResumeTiming();
    }
}

// From the client's entered-classroom signal to the filled, sorted tables.
void reloadOurs(benchmark::State& state)
{
    ShownRoster& shown = roster(int(state.range(0)));
    for (auto _ : state) {
        ClientSim::emitEnterClassroomComplete(ClientSim::Immediate);
        benchmark::DoNotOptimize(shown.students()->model()->rowCount());
    }
}

// What reading the class from the client costs alone: every member's record.
void reloadBaseline(benchmark::State& state)
{
    roster(int(state.range(0)));
    for (auto _ : state) {
        for (const quint64 uid : Model::getInstance()->getAllPersons())
            benchmark::DoNotOptimize(convertRoleBase(uid));
    }
}

// One member joins: the user list announced and applied at the end of the
// turn. He leaves again untimed.
void joinOurs(benchmark::State& state)
{
    ShownRoster& shown = roster(int(state.range(0)));
    const std::vector<quint64> one {newcomer(shown.count() / 2, 0)};
    joinThenLeave(state, one, endTurn);
}

std::vector<quint64> newcomers(int burst)
{
    std::vector<quint64> uids;
    for (int i = 0; i < burst; ++i)
        uids.push_back(newcomer(kBurstClass / 4, i * 37));
    return uids;
}

// A burst of arrivals announced one by one within one turn, as a class
// begins: one pass over the class for all of them.
void burstOurs(benchmark::State& state)
{
    roster(kBurstClass);
    const std::vector<quint64> uids = newcomers(int(state.range(0)));
    joinThenLeave(state, uids, endTurn);
}

// The same arrivals each in a turn of its own.
void burstBaseline(benchmark::State& state)
{
    roster(kBurstClass);
    const std::vector<quint64> uids = newcomers(int(state.range(0)));
    for (auto _ : state) {
        for (const quint64 uid : uids) {
            join({uid});
            endTurn();
        }
        state.PauseTiming();
        leave(uids);
        state.ResumeTiming();
    }
}

// Chat banned for the whole class and lifted again, by turns, until the
// tables are repainted.
void silenceClass(benchmark::State& state)
{
    const std::set<quint64> all = Model::getInstance()->getAllPersons();
    bool silenced = false;
    for (auto _ : state) {
        state.PauseTiming();
        silenced = !silenced;
        for (const quint64 uid : all)
            ClientSim::setSilent(uid, silenced && uid != 1);
        state.ResumeTiming();
        ClientSim::emitSilenceAllStateChanged(silenced, 1, true, ClientSim::Immediate);
        QCoreApplication::processEvents();
    }
}

// Every so many students of the class, spread over it: they leave and come
// back in one turn each.
constexpr int kMass = 1000;

std::vector<quint64> spreadStudents(int count)
{
    std::vector<quint64> uids;
    const int step = qMax(1, count / kMass);
    for (int i = 0; i < kMass && i * step < count; ++i)
        uids.push_back(quint64(2 * (i * step + 1)));
    return uids;
}

std::vector<MemberSpec> specsOf(const std::vector<quint64>& uids)
{
    std::vector<MemberSpec> specs;
    for (const quint64 uid : uids)
        specs.push_back(ClientSim::member(uid));
    return specs;
}

void comeBack(const std::vector<MemberSpec>& specs)
{
    for (const MemberSpec& spec : specs)
        ClientSim::addMember(spec);
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    endTurn();
    QCoreApplication::processEvents();
}

// Those members leave the class in one turn, until the tables are repainted;
// they come back untimed.
void leaveTimed(benchmark::State& state, const std::vector<quint64>& leaving)
{
    const std::vector<MemberSpec> specs = specsOf(leaving);
    for (auto _ : state) {
        leave(leaving);
        state.PauseTiming();
        comeBack(specs);
        state.ResumeTiming();
    }
}

void leaveMany(benchmark::State& state, int count)
{
    leaveTimed(state, spreadStudents(count));
}

// The same members come back in one turn, until the tables are repainted;
// they leave again untimed.
void comeBackMany(benchmark::State& state, int count)
{
    const std::vector<quint64> coming = spreadStudents(count);
    const std::vector<MemberSpec> specs = specsOf(coming);
    for (auto _ : state) {
        state.PauseTiming();
        leave(coming);
        state.ResumeTiming();
        comeBack(specs);
    }
}

// A digit typed into the search field, and erased again, by turns, until the
// tables are repainted.
void keystrokeOurs(benchmark::State& state)
{
    ShownRoster& shown = roster(int(state.range(0)));
    QLineEdit* edit = shown.search();
    edit->clear();
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        QKeyEvent press(QEvent::KeyPress, typed ? Qt::Key_7 : Qt::Key_Backspace, Qt::NoModifier,
                        typed ? QStringLiteral("7") : QString());
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::processEvents();
    }
    edit->clear();
    QCoreApplication::processEvents();
}

// The students sorted by name, the direction alternating, until the table is
// repainted.
void sortOurs(benchmark::State& state)
{
    ShownRoster& shown = roster(int(state.range(0)));
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        shown.students()->sortByColumn(0, order);
        QCoreApplication::processEvents();
    }
}

// One member on screen muted or unmuted by the client, until his row is
// painted again.
void changeOurs(benchmark::State& state)
{
    ShownRoster& shown = roster(int(state.range(0)));
    const std::vector<quint64> onScreen = shown.visibleUids();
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
    ShownRoster& shown = roster(int(state.range(0)));
    const int rows = int(shown.visibleUids().size());
    QAbstractItemView* view = shown.students();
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

// ---- The controller's roster window ---------------------------------------

constexpr int kBurst = 1000;
const QString kKeystroke = QStringLiteral("k");
const QString kLetters = QStringLiteral("ABDEFGHIJKLMNOPRSTUVWYZ");

// The class as the controller hands it to its window: varied names, their
// latin forms for the letter index.
QVector<Roster::Person> controllerStudents(int count)
{
    QVector<Roster::Person> all = students(count);
    std::mt19937 random(count);
    for (Roster::Person& p : all) {
        p.name = randomName(random);
        p.latinName = p.name;
    }
    return all;
}

// Students who join, with odd ids between the class's even ones.
QVector<Roster::Person> joiners(int count, int joining)
{
    QVector<Roster::Person> all = controllerStudents(joining);
    for (int i = 0; i < joining; ++i)
        all[i].uid = quint64(2 * (i % count) + 1);
    return all;
}

class ShownControllerRoster
{
public:
    explicit ShownControllerRoster(int count) : m_students(controllerStudents(count))
    {
        shownRoster().reset(); // the classic window of this size is done with
        ClientSim::reset();
        m_classroom = std::make_unique<SimClassroomWindow>();
        m_window = new RosterWidgetNew(1.0, true, true, m_classroom.get());
        m_window->show();
        fill();
    }
    ~ShownControllerRoster()
    {
        m_classroom.reset(); // and the window with it
        ClientSim::reset();
    }

    void fill()
    {
        Roster::Person teacher;
        teacher.uid = 1;
        teacher.identity = 0;
        teacher.online = true;
        teacher.name = teacher.latinName = QStringLiteral("Teacher");
        m_window->initTeachers({teacher});
        m_window->initStudents(m_students);
        QCoreApplication::processEvents();
    }

    RosterWidgetNew* window() const { return m_window; }
    template<class T>
    T* child() const
    {
        return m_window->findChild<T*>();
    }

private:
    QVector<Roster::Person> m_students;
    std::unique_ptr<SimClassroomWindow> m_classroom;
    RosterWidgetNew* m_window = nullptr;
};

// A plain table of the same students under a plain sorting proxy, shown as
// large as the window's list.
class ShownPlainTable
{
public:
    explicit ShownPlainTable(int count) : m_students(controllerStudents(count))
    {
        m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_proxy.setSortLocaleAware(true);
        m_view.setModel(&m_proxy);
        m_view.setSortingEnabled(true);
        m_view.sortByColumn(0, Qt::AscendingOrder);
        m_view.resize(884, 483);
        m_view.show();
        fill();
    }

    void fill()
    {
        auto model = std::make_unique<QStandardItemModel>(0, 5);
        for (const Roster::Person& p : m_students)
            model->appendRow(row(p));
        m_proxy.setSourceModel(model.get());
        m_model = std::move(model);
        QCoreApplication::processEvents();
    }

    static QList<QStandardItem*> row(const Roster::Person& p)
    {
        auto* name = new QStandardItem(p.name);
        name->setData(p.online ? QStringLiteral("online") : QStringLiteral("offline"),
                      Qt::UserRole);
        return {name, new QStandardItem(QString::number(p.awardCount)),
                new QStandardItem(QString::number(p.stageCount)),
                new QStandardItem(p.authorized ? QStringLiteral("yes") : QString()),
                new QStandardItem()};
    }

    QStandardItemModel* model() const { return m_model.get(); }
    QSortFilterProxyModel* proxy() { return &m_proxy; }
    QTableView* view() { return &m_view; }

private:
    QVector<Roster::Person> m_students;
    std::unique_ptr<QStandardItemModel> m_model;
    QSortFilterProxyModel m_proxy;
    QTableView m_view;
};

// Both lists filled by the controller, until they are laid out and painted.
void newFillOurs(benchmark::State& state)
{
    ShownControllerRoster roster(int(state.range(0)));
    for (auto _ : state)
        roster.fill();
}

void newFillBaseline(benchmark::State& state)
{
    ShownPlainTable table(int(state.range(0)));
    for (auto _ : state)
        table.fill();
}

// One letter typed into the empty search field, until repainted.
void newKeystrokeOurs(benchmark::State& state)
{
    ShownControllerRoster roster(int(state.range(0)));
    auto* search = roster.child<RosterSearchEditNew>();
    for (auto _ : state) {
        search->setText(kKeystroke);
        QCoreApplication::processEvents();
        state.PauseTiming();
        search->setText(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void newKeystrokeBaseline(benchmark::State& state)
{
    ShownPlainTable table(int(state.range(0)));
    for (auto _ : state) {
        table.proxy()->setFilterFixedString(kKeystroke);
        QCoreApplication::processEvents();
        state.PauseTiming();
        table.proxy()->setFilterFixedString(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The online students chosen in the student filter, until repainted; the
// baseline filters an online column.
void newFilterOurs(benchmark::State& state)
{
    ShownControllerRoster roster(int(state.range(0)));
    auto* filter = roster.child<StudentSelectWidget>();
    for (auto _ : state) {
        emit filter->signalSelectChanged(OnlineStudents);
        QCoreApplication::processEvents();
        state.PauseTiming();
        emit filter->signalSelectChanged(AllStudents);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void newFilterBaseline(benchmark::State& state)
{
    ShownPlainTable table(int(state.range(0)));
    table.proxy()->setFilterRole(Qt::UserRole);
    for (auto _ : state) {
        table.proxy()->setFilterFixedString(QStringLiteral("online"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        table.proxy()->setFilterFixedString(QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// A letter of the index pressed, until the list has scrolled there; the
// baseline looks the first such name up and scrolls to it.
void newJumpOurs(benchmark::State& state)
{
    ShownControllerRoster roster(int(state.range(0)));
    auto* letters = roster.child<NavigationBar>();
    int next = 0;
    for (auto _ : state) {
        emit letters->selectType(QString(kLetters.at(next++ % kLetters.size())));
        QCoreApplication::processEvents();
    }
}

void newJumpBaseline(benchmark::State& state)
{
    ShownPlainTable table(int(state.range(0)));
    QSortFilterProxyModel* proxy = table.proxy();
    int next = 0;
    for (auto _ : state) {
        const QChar letter = kLetters.at(next++ % kLetters.size());
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            if (index.data().toString().startsWith(letter)) {
                table.view()->scrollTo(index, QAbstractItemView::PositionAtTop);
                break;
            }
        }
        QCoreApplication::processEvents();
    }
}

// A burst of students joining one by one before the event loop turns, until
// repainted; they leave again untimed.
template<int Joining>
void newBurstOurs(benchmark::State& state)
{
    const int count = int(state.range(0));
    ShownControllerRoster roster(count);
    const QVector<Roster::Person> joining = joiners(count, Joining);
    for (auto _ : state) {
        for (const Roster::Person& p : joining)
            roster.window()->addStudent(p);
        QCoreApplication::processEvents();
        state.PauseTiming();
        for (const Roster::Person& p : joining)
            roster.window()->removeStudent(p.uid);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

template<int Joining>
void newBurstBaseline(benchmark::State& state)
{
    const int count = int(state.range(0));
    ShownPlainTable table(count);
    const QVector<Roster::Person> joining = joiners(count, Joining);
    for (auto _ : state) {
        for (const Roster::Person& p : joining)
            table.model()->appendRow(ShownPlainTable::row(p));
        QCoreApplication::processEvents();
        state.PauseTiming();
        table.model()->removeRows(count, Joining);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// ---- The controller roster ------------------------------------------------

// The controller roster shown over a class of `count` students.
class ShownController
{
public:
    explicit ShownController(int count) : m_count(count)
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

    int count() const { return m_count; }
    QAbstractItemView* students() const { return m_students; }

    // The first students of the list, which the scroll area shows.
    std::vector<quint64> visibleUids() const
    {
        std::vector<quint64> uids;
        QAbstractItemModel* model = m_students->model();
        for (int row = 0; row < model->rowCount() && uids.size() < 8; ++row)
            uids.push_back(qvariant_cast<Roster::Person>(model->index(row, 0).data(PersonRole)).uid);
        return uids;
    }

private:
    int m_count;
    std::unique_ptr<SimClassroomWindow> m_classroom;
    std::unique_ptr<RosterControl> m_control;
    QAbstractItemView* m_students = nullptr;
};

std::unique_ptr<ShownController>& shownController()
{
    static std::unique_ptr<ShownController> shown;
    return shown;
}

// One controller per class size; the classic window goes first, since the
// class is built again.
ShownController& controller(int count)
{
    std::unique_ptr<ShownController>& shown = shownController();
    if (!shown || shown->count() != count) {
        shownRoster().reset();
        shown.reset();
        shown = std::make_unique<ShownController>(count);
    }
    return *shown;
}

// From the connection engine's reconnect to both lists filled, sorted and
// lettered (the letters follow once per event-loop turn).
void controllerReloadOurs(benchmark::State& state)
{
    ShownController& shown = controller(int(state.range(0)));
    for (auto _ : state) {
        ClientSim::emitBasicReconnected(ClientSim::Immediate);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(shown.students()->model()->rowCount());
    }
}

// One member on screen muted or unmuted by the client, until his row is
// painted again.
void controllerChangeOurs(benchmark::State& state)
{
    const std::vector<quint64> onScreen = controller(int(state.range(0))).visibleUids();
    std::size_t next = 0;
    for (auto _ : state) {
        const quint64 uid = onScreen.at(next++ % onScreen.size());
        const bool muted = !ClientSim::member(uid).muted;
        ClientSim::setMuted(uid, muted);
        ClientSim::emitMuteStateChanged(uid, muted, ClientSim::Immediate);
        QCoreApplication::processEvents();
    }
}

// One member joins, until the lists show him; he leaves again untimed.
void controllerJoinOurs(benchmark::State& state)
{
    ShownController& shown = controller(int(state.range(0)));
    const std::vector<quint64> one {newcomer(shown.count() / 2, 0)};
    joinThenLeave(state, one, processEvents);
}

// A burst of students joining, each announced by the client within one turn,
// until the lists show them; they leave again untimed.
void controllerBurstOurs(benchmark::State& state)
{
    ShownController& shown = controller(int(state.range(0)));
    std::vector<quint64> joining;
    for (int i = 0; i < kBurst; ++i)
        joining.push_back(newcomer(shown.count(), i));
    joinThenLeave(state, joining, processEvents);
}

// The whole-class cases on either front's window over the class.
enum class Front { Classic, Controller };

template<Front front>
void show(int count)
{
    if (front == Front::Classic)
        roster(count);
    else
        controller(count);
}

// One student joins in the middle of the class, until the lists show him and
// are painted; he leaves again untimed.
template<Front F>
void passJoinOurs(benchmark::State& state)
{
    const int count = int(state.range(0));
    show<F>(count);
    const std::vector<quint64> one {newcomer(count / 2, 0)};
    joinThenLeave(state, one, processEvents);
}

// One student in the middle of the class leaves, until the lists are painted
// without him; he comes back untimed.
template<Front F>
void passLeaveOurs(benchmark::State& state)
{
    const int count = int(state.range(0));
    show<F>(count);
    leaveTimed(state, {quint64(count)});
}

// The whole class banned from chat and let chat again, by turns; students
// spread over the class leave in one turn, or come back.
template<Front front>
void silenceOurs(benchmark::State& state)
{
    show<front>(int(state.range(0)));
    silenceClass(state);
}

template<Front front>
void leaversOurs(benchmark::State& state)
{
    show<front>(int(state.range(0)));
    leaveMany(state, int(state.range(0)));
}

template<Front front>
void returnersOurs(benchmark::State& state)
{
    show<front>(int(state.range(0)));
    comeBackMany(state, int(state.range(0)));
}

// At 100,000 members a few rounds, three times, say enough and keep the
// program short.
void add(const std::string& name, void (*run)(benchmark::State&), int arg, int size)
{
    benchmark::internal::Benchmark* b
        = benchmark::RegisterBenchmark(name.c_str(), run)->Arg(arg)->Unit(benchmark::kMicrosecond);
    if (size >= kLarge)
        b->Iterations(name.rfind("reload", 0) == 0 ? 2 : 4);
    else
        b->MinTime(0.05);
    b->Repetitions(size >= kLarge ? 3 : 5)->ReportAggregatesOnly(true);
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

    // Grouped by class size: each size builds its window once.
    for (const int size : kSizes) {
        add("reload/ours", reloadOurs, size, size);
        if (size < kLarge)
            add("reload/baseline", reloadBaseline, size, size);
        add("join/ours", joinOurs, size, size);
        add("silence/ours", silenceOurs<Front::Classic>, size, size);
        if (size >= kSizes[1]) {
            add("leavers/ours", leaversOurs<Front::Classic>, size, size);
            add("returners/ours", returnersOurs<Front::Classic>, size, size);
        }
        add("keystroke/ours", keystrokeOurs, size, size);
        add("sort/ours", sortOurs, size, size);
        if (size < kLarge) {
            add("change/ours", changeOurs, size, size);
            add("change/baseline", changeBaseline, size, size);
        }
        if (size >= kLarge) {
            add("pass join/ours", passJoinOurs<Front::Classic>, size, size);
            add("pass leave/ours", passLeaveOurs<Front::Classic>, size, size);
        }
        if (size == kBurstClass) {
            for (const int burst : kBursts) {
                add("burst/ours", burstOurs, burst, size);
                add("burst/baseline", burstBaseline, burst, size);
            }
        }
        if (size < kLarge) {
            add("newFill/ours", newFillOurs, size, size);
            add("newFill/baseline", newFillBaseline, size, size);
            add("newKeystroke/ours", newKeystrokeOurs, size, size);
            add("newKeystroke/baseline", newKeystrokeBaseline, size, size);
            add("newFilter/ours", newFilterOurs, size, size);
            add("newFilter/baseline", newFilterBaseline, size, size);
            add("newJump/ours", newJumpOurs, size, size);
            add("newJump/baseline", newJumpBaseline, size, size);
            add("newBurst/ours", newBurstOurs<kBurst>, size, size);
            add("newBurst/baseline", newBurstBaseline<kBurst>, size, size);
            add("newBurst100/ours", newBurstOurs<kBurst / 10>, size, size);
            add("newBurst100/baseline", newBurstBaseline<kBurst / 10>, size, size);
        }
    }

    // The controller beside the classic window, after all of it.
    for (const int size : kSizes) {
        if (size < kLarge) {
            add("controller reload/ours", controllerReloadOurs, size, size);
            add("controller change/ours", controllerChangeOurs, size, size);
            add("controller join/ours", controllerJoinOurs, size, size);
            add("controller burst/ours", controllerBurstOurs, size, size);
        } else {
            add("controller reload/ours", controllerReloadOurs, size, size);
            add("controller pass join/ours", passJoinOurs<Front::Controller>, size, size);
            add("controller pass leave/ours", passLeaveOurs<Front::Controller>, size, size);
        }
        if (size >= kSizes[1]) {
            add("controller silence/ours", silenceOurs<Front::Controller>, size, size);
            add("controller leavers/ours", leaversOurs<Front::Controller>, size, size);
            add("controller returners/ours", returnersOurs<Front::Controller>, size, size);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        const auto ours = [&](const char* operation, int size) {
            return figures.time(operation, size, "ours");
        };
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        const int mid = kSizes[1];
        std::printf("\nfull reload of %d students: %.1f frames of 60 Hz (aim: a few)\n", mid,
                    ours("reload", mid) / 1000 / kFrameMs);
        std::printf("a burst of %d joins costs %.2fx a burst of %d (aim: at most %dx, linear)\n",
                    kBursts[1], ratio(ours("burst", kBursts[1]), ours("burst", kBursts[0])),
                    kBursts[0], kBursts[1] / kBursts[0]);
        for (const char* operation : {"silence", "keystroke", "sort"}) {
            std::printf("%s at %d: %.2f frames of 60 Hz (aim: within one)\n", operation, mid,
                        ours(operation, mid) / 1000 / kFrameMs);
        }
        for (const auto& aim : {std::make_pair("silence", 12), std::make_pair("keystroke", 12),
                                std::make_pair("sort", 15), std::make_pair("join", 0)}) {
            std::printf("%s at %d costs %.2fx what it costs at %d%s\n", aim.first, kLarge,
                        ratio(ours(aim.first, kLarge), ours(aim.first, mid)), mid,
                        aim.second ? qPrintable(QStringLiteral(" (aim: at most %1x)")
                                                    .arg(aim.second))
                                   : "");
        }
        const double small = ours("change", kSizes[0]);
        if (small > 0) {
            std::printf("one change at %d students costs %.2fx what it costs at %d (aim: flat, "
                        "about 1x)\n",
                        mid, ours("change", mid) / small, kSizes[0]);
        }
        std::printf("\ncontroller window at %d students, in frames of 60 Hz (aim: each within "
                    "one, the fill within two):\n",
                    kSizes[1]);
        for (const char* operation :
             {"newFill", "newKeystroke", "newFilter", "newJump", "newBurst"}) {
            std::printf("  %-14s %6.2f\n", operation,
                        figures.time(operation, kSizes[1], "ours") / 1000 / kFrameMs);
        }
        std::printf("controller: full reload of %d students: %.1f frames of 60 Hz (aim: two)\n",
                    mid, ours("controller reload", mid) / 1000 / kFrameMs);
        std::printf("controller: one change at %d costs %.2fx what it costs at %d (aim: flat)\n",
                    mid, ratio(ours("controller change", mid), ours("controller change", kSizes[0])),
                    kSizes[0]);
        std::printf("controller: a burst of %d joins at %d: %.2f frames of 60 Hz (aim: one)\n",
                    kBurst, mid, ours("controller burst", mid) / 1000 / kFrameMs);
        std::printf("\nat %d students, in frames of 60 Hz (aims: the whole class banned from "
                    "chat within 6, %d leavers within 15):\n",
                    kLarge, kMass);
        for (const char* front : {"", "controller "}) {
            for (const char* operation : {"silence", "leavers", "returners"}) {
                const std::string name = std::string(front) + operation;
                std::printf("  %-26s %6.2f\n", name.c_str(),
                            ours(name.c_str(), kLarge) / 1000 / kFrameMs);
            }
        }
        std::printf("\none join at %d, in frames of 60 Hz (aim: within one) and as a share of "
                    "the front's full reload:\n",
                    mid);
        std::printf("  classic     %5.2f frames, %.3fx\n", ours("join", mid) / 1000 / kFrameMs,
                    ratio(ours("join", mid), ours("reload", mid)));
        std::printf("  controller  %5.2f frames, %.3fx\n",
                    ours("controller join", mid) / 1000 / kFrameMs,
                    ratio(ours("controller join", mid), ours("controller reload", mid)));
        std::printf("user-list passes at %d of 1 or %d joiners or leavers, in frames of 60 Hz "
                    "(aim: each within 15), and as a share of the front's full reload:\n",
                    kLarge, kMass);
        for (const char* front : {"", "controller "}) {
            const double reload = ours((std::string(front) + "reload").c_str(), kLarge);
            for (const char* pass : {"pass join", "returners", "pass leave", "leavers"}) {
                const double t = ours((std::string(front) + pass).c_str(), kLarge);
                std::printf("  %-12s%-16s %6.2f frames, %.3fx\n",
                            *front ? "controller" : "classic", pass, t / 1000 / kFrameMs,
                            ratio(t, reload));
            }
        }
        const double hundred = figures.time("newBurst100", kSizes[1], "ours");
        if (hundred > 0) {
            std::printf("a burst of %d joins costs %.1fx one of %d (aim: linear, about 10x)\n",
                        kBurst, figures.time("newBurst", kSizes[1], "ours") / hundred,
                        kBurst / 10);
        }
    });
    for (const char* operation : {"join", "silence", "keystroke", "sort"})
        reporter.baselineFrom(operation, "reload");
    reporter.baselineFrom("controller reload", "reload");
    reporter.baselineFrom("controller change", "change");
    reporter.baselineFrom("controller join", "controller reload");
    reporter.baselineFrom("controller burst", "newBurst");
    // Against the classic window's same change, and both fronts' mass leave
    // against the classic full reload of the class.
    reporter.baselineFrom("controller silence", "silence");
    for (const char* operation :
         {"leavers", "returners", "controller leavers", "controller returners"})
        reporter.baselineFrom(operation, "reload");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    shownController().reset();
    shownRoster().reset();
    benchmark::Shutdown();
    return 0;
}
