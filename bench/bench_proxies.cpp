// The students' sort-and-filter proxy over its table model, against a
// baseline measured in the same run: a QStandardItemModel and a plain
// QSortFilterProxyModel that sorts by a role and filters by the display text.
// Both sides sit under a table view, as in the roster window.

#include "clientsim.h"
#include "ratioreporter.h"
#include "rostermodel.h"
#include "rostersortfilterproxymodel.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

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

QString randomName(std::mt19937& random)
{
    static const char* const syllables[]
        = {"an", "bo", "ca", "de", "el", "fi", "go", "ha", "is", "jo", "ka", "li",
           "ma", "no", "or", "pe", "ra", "si", "tu", "ul", "vi", "wa", "yo", "ze"};
    auto word = [&] {
        QString w;
        for (unsigned i = 0, n = 2 + random() % 2; i < n; ++i)
            w += QLatin1String(syllables[random() % std::size(syllables)]);
        w[0] = w[0].toUpper();
        return w;
    };
    return word() + QLatin1Char(' ') + word();
}

QVector<Person> students()
{
    std::mt19937 random(kMembers);
    QVector<Person> all;
    all.reserve(kMembers);
    for (int i = 0; i < kMembers; ++i) {
        Person p;
        p.uid = quint64(i + 1);
        p.name = randomName(random);
        p.online = random() % 5 != 0;
        p.onStage = random() % 10 == 0;
        p.awardCount = random() % 120;
        p.handsUp = random() % 4 == 0;
        p.manageState = 2;
        all << p;
    }
    return all;
}

// Random members to touch, the same for both sides.
std::vector<int> randomRows()
{
    std::mt19937 random(7);
    std::vector<int> rows(1024);
    for (int& row : rows)
        row = int(random() % unsigned(kMembers));
    return rows;
}

// ---- The two sides ---------------------------------------------------------

// Ours: the roster table under its proxy.
struct Ours
{
    Ours()
    {
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        model.init(students());
    }

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text) { proxy.setSearchText(text); }
    // A fresh load drops the stored collation keys with the records.
    void rebuild() { model.init(students()); }

    RosterModel model;
    RosterSortFilterProxyModel proxy;
    QTableView view;
};

// Ours, with the filter changed through QSortFilterProxyModel's incremental
// update, for the choice of how a search applies.
struct OursIncremental : Ours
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
        for (const Person& p : students())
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

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text)
    {
        proxy.setFilterRegularExpression(QRegularExpression(
            QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
    }
    void rebuild() { }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
};

// ---- The benchmarks --------------------------------------------------------

// A full sort by name, alternating the direction so that each one sorts.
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

// The first sort by name after a load, from the order of the source: ours
// makes every collation key here.
template<class Side>
void firstSortByName(benchmark::State& state)
{
    Side side;
    for (auto _ : state) {
        state.PauseTiming();
        side.sort(-1, Qt::AscendingOrder);
        side.rebuild();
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
    state.counters["shown"] = double(side.proxy.rowCount());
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

int baselineRow(quint64 uid)
{
    return int(uid) - 1; // rows in uid order from 1
}

void rename(Ours& side, Person p, const QString& name)
{
    p.name = name;
    side.model.updatePerson(p, PersonName);
}

void rename(Baseline& side, const Person& p, const QString& name)
{
    side.model.item(baselineRow(p.uid), kNameColumn)->setData(name, Qt::DisplayRole);
}

void award(Ours& side, Person p, quint32 count)
{
    p.awardCount = count;
    side.model.updatePerson(p, PersonAwardCount);
}

void award(Baseline& side, const Person& p, quint32 count)
{
    side.model.item(baselineRow(p.uid), kAwardColumn)->setData(count, Qt::DisplayRole);
}

// One member renamed, with the table sorted by name: ours makes the new
// name's collation key, and both proxies move the row to its place.
template<class Side>
void updateName(benchmark::State& state)
{
    Side side;
    side.sort(kNameColumn, Qt::AscendingOrder);
    const QVector<Person> persons = students();
    const std::vector<int> rows = randomRows();
    std::mt19937 random(11);
    QStringList names;
    for (std::size_t i = 0; i < rows.size(); ++i)
        names << randomName(random);
    std::size_t next = 0;
    for (auto _ : state) {
        ++next;
        const std::size_t i = next % rows.size();
        rename(side, persons.at(rows[i]), names.at(int(i)));
    }
}

// One member awarded, with the table sorted by awards: the row moves.
template<class Side>
void updateAward(benchmark::State& state)
{
    Side side;
    side.sort(kAwardColumn, Qt::DescendingOrder);
    QVector<Person> persons = students();
    const std::vector<int> rows = randomRows();
    std::size_t next = 0;
    for (auto _ : state) {
        Person& p = persons[rows[++next % rows.size()]];
        p.awardCount = (p.awardCount + 37) % 120;
        award(side, p, p.awardCount);
    }
}

void add(const std::string& name, void (*run)(benchmark::State&))
{
    repeated(benchmark::RegisterBenchmark(name.c_str(), run)
                 ->Arg(kMembers)
                 ->Unit(benchmark::kMicrosecond)
                 ->MinTime(0.2),
             9);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClientSim::reset();

    add("sort/ours", sortByName<Ours>);
    add("sort/baseline", sortByName<Baseline>);
    add("firstsort/ours", firstSortByName<Ours>);
    add("firstsort/baseline", firstSortByName<Baseline>);
    add("keystroke/ours", keystroke<Ours>);
    add("keystroke/incremental", keystroke<OursIncremental>);
    add("keystroke/baseline", keystroke<Baseline>);
    add("clear/ours", clearSearch<Ours>);
    add("clear/incremental", clearSearch<OursIncremental>);
    add("clear/baseline", clearSearch<Baseline>);
    add("rename/ours", updateName<Ours>);
    add("rename/baseline", updateName<Baseline>);
    add("award/ours", updateAward<Ours>);
    add("award/baseline", updateAward<Baseline>);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
