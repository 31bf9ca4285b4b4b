// The students' sort-and-filter proxy over its table model, against a
// baseline measured in the same run: a QStandardItemModel under a plain
// QSortFilterProxyModel that sorts by the display role and filters the name
// column. Both sides sit under a table view, as in the roster window.

#include "benchstudents.h"
#include "ratioreporter.h"
#include "rostermodel.h"
#include "rostersortfilterproxymodel.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

using Roster::Person;

namespace {

constexpr int kMembers = 10000;
constexpr int kColumns = 11;
constexpr int kNameColumn = 0;
constexpr int kAwardColumn = 6;
// The first letter typed: about one name in five holds it.
const QString kKeystroke = QStringLiteral("k");

// The benchmarks' class, with names as varied as a search meets.
const QVector<Person>& namedStudents()
{
    static const QVector<Person> all = [] {
        QVector<Person> persons = students(kMembers);
        std::mt19937 random(kMembers);
        for (Person& p : persons)
            p.name = randomName(random);
        return persons;
    }();
    return all;
}

// The same members to touch on both sides.
std::vector<int> randomRows()
{
    std::mt19937 random(7);
    std::vector<int> rows(1024);
    for (int& row : rows)
        row = int(random() % unsigned(kMembers));
    return rows;
}

// ---- The two sides ---------------------------------------------------------

struct Ours
{
    Ours()
    {
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        model.init(namedStudents());
    }

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text) { proxy.setSearchText(text); }
    // A fresh load drops the stored collation keys with the records.
    void reload() { model.init(namedStudents()); }
    void rename(Person p, const QString& name)
    {
        p.name = name;
        model.updatePerson(p, PersonName);
    }
    void award(Person p, quint32 count)
    {
        p.awardCount = count;
        model.updatePerson(p, PersonAwardCount);
    }

    RosterModel model;
    RosterSortFilterProxyModel proxy;
    QTableView view;
};

// Ours, with the search applied through QSortFilterProxyModel's own filter
// update, which removes and inserts row ranges one by one.
struct OursByRowRanges : Ours
{
    void search(const QString& text)
    {
        proxy.setFilterRegularExpression(QRegularExpression(
            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
    }
};

struct Baseline
{
    Baseline() : model(0, kColumns)
    {
        QVector<Person> byUid = namedStudents();
        std::sort(byUid.begin(), byUid.end());
        for (const Person& p : byUid)
            model.appendRow(row(p));
        proxy.setSourceModel(&model);
        proxy.setSortRole(Qt::DisplayRole);
        proxy.setSortLocaleAware(true);
        proxy.setFilterKeyColumn(kNameColumn);
        view.setModel(&proxy);
    }

    static QList<QStandardItem*> row(const Person& p)
    {
        QList<QStandardItem*> items;
        for (int column = 0; column < kColumns; ++column) {
            auto item = std::make_unique<QStandardItem>();
            if (column == kNameColumn) {
                item->setData(p.name, Qt::DisplayRole);
                item->setData(QVariant::fromValue(p), PersonRole);
            } else if (column == kAwardColumn) {
                item->setData(p.awardCount, Qt::DisplayRole);
            }
            items << item.release(); // the model takes it
        }
        return items;
    }
    // Rows in uid order; the class's uids are 2, 4, ...
    QStandardItem* item(const Person& p, int column)
    {
        return model.item(int(p.uid / 2 - 1), column);
    }

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text)
    {
        proxy.setFilterRegularExpression(QRegularExpression(
            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
    }
    void reload() { }
    void rename(const Person& p, const QString& name)
    {
        item(p, kNameColumn)->setData(name, Qt::DisplayRole);
    }
    void award(const Person& p, quint32 count)
    {
        item(p, kAwardColumn)->setData(count, Qt::DisplayRole);
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
};

// ---- The benchmarks --------------------------------------------------------

// A full sort by name, the direction alternating so that each one sorts.
template<class Side>
void sortByName(benchmark::State& state)
{
    Side side;
    bool ascending = true;
    for (auto _ : state) {
        side.sort(kNameColumn, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
}

// The first sort by name after a load, from the table's own order: ours makes
// every collation key here.
template<class Side>
void firstSortByName(benchmark::State& state)
{
    Side side;
    for (auto _ : state) {
        state.PauseTiming();
        side.sort(-1, Qt::AscendingOrder);
        side.reload();
        state.ResumeTiming();
        side.sort(kNameColumn, Qt::AscendingOrder);
    }
}

// One letter typed into the empty search field, or erased again.
template<class Side>
void search(benchmark::State& state, bool typing)
{
    Side side;
    side.sort(kNameColumn, Qt::AscendingOrder);
    const QString before = typing ? QString() : kKeystroke;
    const QString after = typing ? kKeystroke : QString();
    for (auto _ : state) {
        state.PauseTiming();
        side.search(before);
        state.ResumeTiming();
        side.search(after);
        benchmark::DoNotOptimize(side.proxy.rowCount());
    }
}

template<class Side>
void keystroke(benchmark::State& state)
{
    search<Side>(state, true);
}

template<class Side>
void clearSearch(benchmark::State& state)
{
    search<Side>(state, false);
}

// One member renamed, with the table sorted by name: the row moves, and ours
// makes the new name's collation key.
template<class Side>
void rename(benchmark::State& state)
{
    Side side;
    side.sort(kNameColumn, Qt::AscendingOrder);
    const std::vector<int> rows = randomRows();
    std::mt19937 random(11);
    QStringList names;
    for (std::size_t i = 0; i < rows.size(); ++i)
        names << randomName(random);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t i = ++next % rows.size();
        side.rename(namedStudents().at(rows[i]), names.at(int(i)));
    }
}

// One member awarded, with the table sorted by awards: the row moves.
template<class Side>
void award(benchmark::State& state)
{
    Side side;
    side.sort(kAwardColumn, Qt::DescendingOrder);
    QVector<Person> persons = namedStudents();
    const std::vector<int> rows = randomRows();
    std::size_t next = 0;
    for (auto _ : state) {
        Person& p = persons[rows[++next % rows.size()]];
        p.awardCount = (p.awardCount + 37) % 120;
        side.award(p, p.awardCount);
    }
}

void registerSide(const char* name, void (*side)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, side)
        ->Arg(kMembers)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    enrol(namedStudents());

    const std::vector<int> sizes {kMembers};
    registerPair("sort", sortByName<Ours>, sortByName<Baseline>, sizes, 0.2);
    registerPair("firstsort", firstSortByName<Ours>, firstSortByName<Baseline>, sizes, 0.2);
    registerPair("keystroke", keystroke<Ours>, keystroke<Baseline>, sizes, 0.2);
    registerSide("keystroke/rowranges", keystroke<OursByRowRanges>);
    registerPair("clear", clearSearch<Ours>, clearSearch<Baseline>, sizes, 0.2);
    registerSide("clear/rowranges", clearSearch<OursByRowRanges>);
    registerPair("rename", rename<Ours>, rename<Baseline>, sizes, 0.2);
    registerPair("award", award<Ours>, award<Baseline>, sizes, 0.2);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        const double frame = 16667; // us, one frame at 60 Hz
        std::printf("\nat %d members, in 60 Hz frames (aim: each within one):\n", kMembers);
        for (const char* operation :
             {"sort", "firstsort", "keystroke", "clear", "rename", "award"}) {
            for (const char* side : {"ours", "rowranges"}) {
                const double time = figures.time(operation, kMembers, side);
                if (time > 0)
                    std::printf("  %-10s %-10s %6.2f\n", operation, side, time / frame);
            }
        }
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
