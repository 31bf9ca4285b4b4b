// The classic table models against a baseline measured in the same run: a
// QStandardItemModel holding the same fields, rows kept in id order by hand.

#include "benchstudents.h"
#include "ratioreporter.h"
#include "rostericons.h"
#include "rostermodel.h"

#include <QGuiApplication>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>

using Roster::Person;

namespace {

// Rows read per iteration in paintScreen(). The smallest class must hold at least twice as many,
// because reading starts in the middle.
constexpr int kVisibleRows = 12;
constexpr int kColumns = 11;
constexpr int kUidRole = Qt::UserRole + 100; // the baseline's sort key
const int kSizes[] = {100, 1000, 10000};
// What a delegate asks of each cell while painting a row.
const int kPaintRoles[] = {Qt::DisplayRole, Qt::DecorationRole, RowHoveredRole,
                           CellHoveredRole, OnlineRole,         EnabledRole};

// Random rows to touch, the same for both sides.
std::vector<int> randomRows(int count)
{
    std::mt19937 random(7);
    std::vector<int> rows(1024);
    for (int& row : rows)
        row = int(random() % unsigned(count));
    return rows;
}

// ---- The baseline --------------------------------------------------------

const QString& baselineIcon(const Person& p, int column)
{
    // Columns without an icon of their own get the path of Icon::None, so each cell of the
    // baseline still carries a decoration.
    switch (column) {
    case 1:
        return RosterIcons::stage(p);
    case 4:
        return RosterIcons::microphone(p);
    case 5:
        return RosterIcons::camera(p);
    case 7:
        return RosterIcons::path(p.handsUp ? RosterIcons::Icon::HandsupOn
                                           : RosterIcons::Icon::HandsupOff);
    case 10:
        return RosterIcons::device(p.device);
    default:
        return RosterIcons::path(RosterIcons::Icon::None);
    }
}

// Builds the items of one row. The state roles are stored again in every cell, because painting
// asks each cell for them; the hover roles are left unset and are answered with an invalid
// QVariant.
QList<QStandardItem*> baselineRow(const Person& p)
{
    QList<QStandardItem*> row;
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QStandardItem;
        if (column == 0) {
            item->setData(p.name, Qt::DisplayRole);
            item->setData(p.name, Qt::ToolTipRole);
            // The whole person is kept in the first column alone. updateBaseline() reads it back
            // from there, changes it and stores it again.
            item->setData(QVariant::fromValue(p), PersonRole);
            // Kept apart from the person, so the row search can compare ids without unpacking a
            // Person at each step.
            item->setData(qulonglong(p.uid), kUidRole);
        } else if (column == 1) {
            item->setData(p.stageCount, Qt::DisplayRole);
        } else if (column == 6) {
            item->setData(p.awardCount, Qt::DisplayRole);
        }
        item->setData(baselineIcon(p, column), Qt::DecorationRole);
        item->setData(p.online, OnlineRole);
        item->setData(p.onStage, OnStageRole);
        item->setData(p.online && p.manageState == 2, EnabledRole);
        row << item;
    }
    return row;
}

// Binary search for the first row whose uid is not below the given one; rows must be in uid order.
// With uids 2, 4, 6, 8 and uid 5 it looks at row 2 (6, not below), then row 1 (4, below), and
// returns 2. If all uids are smaller, it returns the row count, which is the place to append.
int baselineLowerRow(const QStandardItemModel& model, quint64 uid)
{
    int first = 0;
    int count = model.rowCount();
    while (count > 0) {
        const int half = count / 2;
        if (model.item(first + half, 0)->data(kUidRole).toULongLong() < uid) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

// Takes its own copy to sort, which gives the order that baselineLowerRow() depends on. Old rows
// are removed first, so the function can be run repeatedly on one model.
void baselineInit(QStandardItemModel& model, QVector<Person> persons)
{
    std::sort(persons.begin(), persons.end());
    model.removeRows(0, model.rowCount());
    for (const Person& p : persons)
        model.appendRow(baselineRow(p));
}

// ---- The benchmarks --------------------------------------------------------

void load(RosterModel& model, const QVector<Person>& persons)
{
    // The two overloads of load() let the shared code below fill either kind of table without
    // knowing which it has.
    model.init(persons);
}

void load(QStandardItemModel& model, const QVector<Person>& persons)
{
    baselineInit(model, persons);
}

void initOurs(benchmark::State& state)
{
    const QVector<Person> persons = students(int(state.range(0)));
    // One model serves all iterations, so from the second one on the time includes replacing the
    // rows of the previous load.
    RosterModel model;
    for (auto _ : state)
        load(model, persons);
}

void initBaseline(benchmark::State& state)
{
    const QVector<Person> persons = students(int(state.range(0)));
    QStandardItemModel model(0, kColumns);
    for (auto _ : state)
        load(model, persons);
}

// Runs change on a member picked at random in each iteration, the same picks
// for both sides; the second argument counts the iterations.
template<class Table, class Change>
void changeRandomMembers(benchmark::State& state, Table& table, Change change)
{
    const QVector<Person> persons = students(int(state.range(0)));
    const std::vector<int> rows = randomRows(persons.size());
    // The table is filled and the rows are picked before the loop, so the change alone is timed,
    // apart from a cheap lookup of the person.
    load(table, persons);
    std::size_t next = 0;
    for (auto _ : state) {
        ++next;
        // The counter starts at 1 and wraps around the 1024 picks. A change that alters the person
        // takes it by value and so leaves the list intact.
        change(persons.at(rows[next % rows.size()]), next);
    }
}

void updateOurs(benchmark::State& state)
{
    RosterModel model;
    changeRandomMembers(state, model, [&](Person p, std::size_t n) {
        // Odd iterations raise the hand and even ones lower it.
        p.handsUp = n % 2;
        model.updatePerson(p, PersonHandsUp);
    });
}

void updateBaseline(benchmark::State& state)
{
    QStandardItemModel model(0, kColumns);
    changeRandomMembers(state, model, [&](const Person& p, std::size_t n) {
        // The baseline has no update by person, so the row is searched for by uid first, which
        // takes about 14 steps at 10,000 members.
        const int row = baselineLowerRow(model, p.uid);
        QStandardItem* name = model.item(row, 0);
        Person stored = qvariant_cast<Person>(name->data(PersonRole));
        stored.handsUp = n % 2;
        name->setData(QVariant::fromValue(stored), PersonRole);
        // The icon is derived from the person when the row is built, so it must be replaced along
        // with the stored copy, or the cell would show the old state.
        model.item(row, 7)->setData(baselineIcon(stored, 7), Qt::DecorationRole);
    });
}

void addRemoveOurs(benchmark::State& state)
{
    RosterModel model;
    changeRandomMembers(state, model, [&](Person p, std::size_t) {
        p.uid += 1; // between two members
        model.addPerson(p);
        model.removePerson(p.uid);
    });
}

void addRemoveBaseline(benchmark::State& state)
{
    QStandardItemModel model(0, kColumns);
    changeRandomMembers(state, model, [&](Person p, std::size_t) {
        p.uid += 1;
        // With uids 2, 4, 6 and a new uid 5, the search gives row 2 and the newcomer goes before
        // 6. Searching again then finds the newcomer itself at row 2, so that row is the one
        // removed. Both searches are part of the cost.
        model.insertRow(baselineLowerRow(model, p.uid), baselineRow(p));
        model.removeRow(baselineLowerRow(model, p.uid));
    });
}

// Every cell of one screen of rows, every role its painting asks for.
void paintScreen(benchmark::State& state, const QAbstractItemModel& model)
{
    // Starts in the middle of the class: 100 members give rows 50 to 61, and 10,000 give rows 5000
    // to 5011.
    const int top = model.rowCount() / 2;
    for (auto _ : state) {
        for (int row = top; row < top + kVisibleRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const QModelIndex index = model.index(row, column);
                for (int role : kPaintRoles)
                    benchmark::DoNotOptimize(model.data(index, role));
                // The person is asked for once per row, in the name column, which is where the
                // baseline stores it.
                if (column == 0)
                    benchmark::DoNotOptimize(model.data(index, PersonRole));
            }
        }
    }
}

void dataOurs(benchmark::State& state)
{
    RosterModel model;
    // Loaded once before the measurement; paintScreen() takes the model as const and just reads
    // it.
    load(model, students(int(state.range(0))));
    paintScreen(state, model);
}

void dataBaseline(benchmark::State& state)
{
    QStandardItemModel model(0, kColumns);
    load(model, students(int(state.range(0))));
    paintScreen(state, model);
}

} // namespace

int main(int argc, char** argv)
{
    // Lets the benchmark run without a display, while a platform set by the caller is respected.
    // It must come before the application object, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Enrols the largest class once for all benchmarks, ahead of any run.
    enrol(students(kSizes[2]));

    const std::vector<int> sizes(std::begin(kSizes), std::end(kSizes));
    registerPair("init", initOurs, initBaseline, sizes);
    registerPair("update", updateOurs, updateBaseline, sizes);
    registerPair("addremove", addRemoveOurs, addRemoveBaseline, sizes);
    registerPair("data", dataOurs, dataBaseline, sizes);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        // Compares 100 members with 10,000. An update that walked through the whole class would
        // cost close to a hundred times as much, so a ratio of at most 2 shows that its cost
        // hardly depends on the size.
        const double small = figures.time("update", kSizes[0], "ours");
        const double large = figures.time("update", kSizes[2], "ours");
        // Prints nothing unless both sizes have a figure above zero, which also protects the
        // division.
        if (small > 0 && large > 0) {
            std::printf("\none update at %d members costs %.2fx what it costs at %d (aim: at "
                        "most 2x)\n",
                        kSizes[2], large / small, kSizes[0]);
        }
    });
    // Runs what was registered above and passes the results to the reporter, whose callback prints
    // the summary.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
