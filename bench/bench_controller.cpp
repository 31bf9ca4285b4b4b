// The controller roster's table model and proxy at 1,000 and 10,000
// members, against a baseline measured in the same run: a QStandardItemModel
// holding the same fields under a plain QSortFilterProxyModel (names sorted
// locale-aware, searched as fixed text, the online filter a fixed string on
// an online-state column). Both sides sit under a table view.

#include "avatarpixmapcache.h"
#include "benchstudents.h"
#include "memberavatar.h"
#include "ratioreporter.h"
#include "rosteritemdelegatenew.h"
#include "rostermodelnew.h"
#include "rosternewtypes.h"
#include "rostersortfilterproxymodelnew.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

using Roster::Person;

namespace {

const std::vector<int> kSizes = {1000, 10000};
// The same numbers address the columns of both sides, so one benchmark template can sort either by
// them.
enum Column { Name, Award, Stage, Auth, More };
// The baseline's extra columns: what the controller's filter and hand read.
constexpr int kOnlineColumn = 5;
constexpr int kHandColumn = 6;
// The five columns of the enum plus the two extra ones; row() must supply exactly this many items,
// in this order.
constexpr int kBaselineColumns = 7;
const QString kKeystroke = QStringLiteral("k");
const QSize kViewSize(760, 432);

// The class of each size, named as varied as a search meets; a few latin
// names begin with a digit, as the letter index's "#" shows.
const QVector<Person>& members(int count)
{
    // Each class is built once and then shared by both sides. References handed out stay valid
    // when another size is added, because a std::map does not move its elements. The generator is
    // seeded with the count, so a given size draws the same sequence on each run.
    static std::map<int, QVector<Person>> classes;
    auto found = classes.find(count);
    if (found == classes.end()) {
        QVector<Person> persons = students(count);
        std::mt19937 random(count);
        for (Person& p : persons) {
            p.name = randomName(random);
            p.latinName = random() % 50 == 0 ? QStringLiteral("7") + p.name : p.name;
        }
        found = classes.emplace(count, persons).first;
    }
    return found->second;
}

// Gives both views the same geometry, so that they paint the same area. Call it after setModel(),
// since a column's width can be set only once the header has that column. The five columns take
// 360 + 4 * 90 = 720 of the 760 pixels.
void showAsTheWindowDoes(QTableView& view)
{
    view.setShowGrid(false);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(72);
    view.setColumnWidth(Name, 360);
    for (int column = Award; column <= More; ++column)
        view.setColumnWidth(column, 90);
    view.resize(kViewSize);
}

// The same members to touch on both sides.
std::vector<int> randomRows(int count)
{
    // The fixed seed gives both sides the same picks. They are drawn beforehand, so no random
    // number is generated in a timed loop.
    std::mt19937 random(7);
    std::vector<int> rows(1024);
    for (int& row : rows)
        row = int(random() % unsigned(count));
    return rows;
}

// ---- The two sides ---------------------------------------------------------

struct Ours
{
    // The constructor wires model, proxy, delegate and view together before it loads the members,
    // so the load passes through the whole chain as it does in a running window.
    explicit Ours(int count)
        : avatars(MemberAvatar::load, MemberAvatar::round), delegate(1.0, &avatars, nullptr)
    {
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setItemDelegate(&delegate);
        view.setModel(&proxy);
        showAsTheWindowDoes(view);
        model.init(members(count));
    }

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text) { proxy.setSearchText(text); }
    // Nothing to prepare here, as the online filter has a setter of its own. It exists so that
    // filterSwitch() can treat both sides alike.
    void prepareFilter() { }
    void filterOnline(bool online) { proxy.setFilterType(online ? OnlineStudents : AllStudents); }
    int letters() const { return proxy.navigationLetters().size(); }
    // Takes a copy, because the person comes from the shared class, which must not change.
    void raiseHand(Person p, bool up)
    {
        p.handsUp = up;
        model.updatePerson(p, PersonHandsUp);
    }
    // The member count ends where it began, so the table does not grow over the iterations.
    void joinAndLeave(const Person& p)
    {
        model.addPerson(p);
        model.removePerson(p.uid);
    }

    // The order of these members matters. The avatars are constructed before the delegate that
    // receives their address, and the view, declared last, is destroyed first, while its delegate
    // and proxy still exist.
    RosterModelNew model;
    RosterSortFilterProxyModelNew proxy;
    AvatarPixmapCache avatars;
    RosterItemDelegateNew delegate;
    QTableView view;
};

// Offers the same operations under the same names as Ours, which is all the benchmark templates
// rely on; there is no common base class.
struct Baseline
{
    explicit Baseline(int count) : model(0, kBaselineColumns)
    {
        QVector<Person> byUid = members(count);
        std::sort(byUid.begin(), byUid.end());
        // One picture shared by all rows, so building the baseline does not render an avatar per
        // member.
        const QPixmap avatar = MemberAvatar::round(QPixmap(), QSize(40, 40), 1);
        for (const Person& p : byUid)
            model.appendRow(row(p, avatar));
        proxy.setSourceModel(&model);
        proxy.setSortRole(Qt::DisplayRole);
        proxy.setSortLocaleAware(true);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setFilterKeyColumn(Name);
        view.setModel(&proxy);
        view.setIconSize(QSize(36, 36));
        showAsTheWindowDoes(view);
    }

    // Builds one row. The position of an item in the list is its column, so the online and hand
    // items must stay at 5 and 6, where the filter and raiseHand() look for them.
    QList<QStandardItem*> row(const Person& p, const QPixmap& avatar)
    {
        QList<QStandardItem*> items;
        // The Latin name is the display text, and so serves as sort key, search text and source of
        // the letter index at once.
        auto* name = new QStandardItem(p.latinName);
        name->setData(avatar, Qt::DecorationRole);
        name->setData(p.uid, Qt::UserRole);
        items << name;
        auto* award = new QStandardItem(icon("award.svg"), QString());
        // Replaces the empty text by the count itself. As a number it sorts by value, with 9
        // before 10, where text would put "10" first.
        award->setData(p.awardCount, Qt::DisplayRole);
        items << award;
        auto* stage = new QStandardItem(icon(p.onStage ? "upstage_on.svg" : "upstage.svg"),
                                        QString());
        stage->setData(p.stageCount, Qt::DisplayRole);
        items << stage;
        items << new QStandardItem(icon(p.authorized ? "auth_on.svg" : "auth.svg"), QString());
        items << new QStandardItem(icon("more.svg"), QString());
        items << new QStandardItem(p.online ? QStringLiteral("1") : QStringLiteral("0"));
        items << new QStandardItem(p.handsUp ? QStringLiteral("1") : QStringLiteral("0"));
        return items; // the model takes them
    }
    // One icon object per file, so the baseline renders no more than it must.
    const QIcon& icon(const char* file)
    {
        // The key is the address of the literal, not its characters. That gives one entry per file
        // because each file name is written at a single place in row().
        auto found = m_icons.find(file);
        if (found == m_icons.end())
            found = m_icons.insert(file, QIcon(QStringLiteral(":/Images/rosterNew/")
                                               + QLatin1String(file)));
        return *found;
    }
    // Rows in uid order; the class's uids are 2, 4, ...
    int rowOf(quint64 uid) const { return int((uid + 1) / 2) - 1; }

    void sort(int column, Qt::SortOrder order) { proxy.sort(column, order); }
    void search(const QString& text) { proxy.setFilterFixedString(text); }
    // Moves the fixed-string filter from the names to the online column. After this, search()
    // would look in that column as well, so a side prepared for filtering is not used for
    // searching.
    void prepareFilter() { proxy.setFilterKeyColumn(kOnlineColumn); }
    void filterOnline(bool online)
    {
        // An empty pattern matches every row, which brings all members back.
        proxy.setFilterFixedString(online ? QStringLiteral("1") : QString());
    }
    int letters() const
    {
        // The same keys read through the display role of every visible row.
        QVector<QChar> keys;
        bool other = false;
        for (int row = 0, n = proxy.rowCount(); row < n; ++row) {
            const QString latin = proxy.index(row, Name).data().toString();
            if (latin.isEmpty())
                continue;
            if (!latin.at(0).isLetter())
                other = true;
            else if (!keys.contains(latin.at(0).toUpper()))
                keys << latin.at(0).toUpper();
        }
        // Names that do not start with a letter share one entry. Latin names starting with "k",
        // "K" and "7" give one letter plus that entry, so 2.
        return keys.size() + int(other);
    }
    void raiseHand(const Person& p, bool up)
    {
        // The row is computed, not searched for: uid 6 gives 7 / 2 - 1 = 2, the third row. This
        // holds while the source stays in uid order, and sorting the proxy does not disturb it.
        model.item(rowOf(p.uid), kHandColumn)->setText(up ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void joinAndLeave(const Person& p)
    {
        const int row = rowOf(p.uid) + 1;
        model.insertRow(row, this->row(p, QPixmap()));
        model.removeRow(row);
    }

    // As in Ours, the view comes after the model and proxy it shows, so it is destroyed before
    // them.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    QHash<const char*, QIcon> m_icons;
};

// ---- The benchmarks --------------------------------------------------------

// A full sort, the direction alternating so that each one sorts.
template<class Side, int column>
void sortBy(benchmark::State& state)
{
    // Built outside the loop, so filling the table is not part of the measured time. The other
    // benchmarks do the same.
    Side side(int(state.range(0)));
    bool ascending = true;
    for (auto _ : state) {
        side.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ascending = !ascending;
    }
}

// One letter typed into the empty search field, or erased again.
template<class Side, bool typing>
void search(benchmark::State& state)
{
    Side side(int(state.range(0)));
    side.sort(Name, Qt::AscendingOrder);
    // Typing goes from the empty text to the keystroke, and clearing goes the other way; the loop
    // itself is the same for both.
    const QString before = typing ? QString() : kKeystroke;
    const QString after = typing ? kKeystroke : QString();
    for (auto _ : state) {
        // Putting the old text back is needed before each pass, or the second search would find
        // nothing to change. It is kept out of the measurement.
        state.PauseTiming();
        side.search(before);
        state.ResumeTiming();
        side.search(after);
        // Reading the row count makes the proxy settle which rows it shows within the timed part,
        // and keeps the result in use.
        benchmark::DoNotOptimize(side.proxy.rowCount());
    }
}

// From all members to the online ones.
template<class Side>
void filterSwitch(benchmark::State& state)
{
    Side side(int(state.range(0)));
    side.sort(Name, Qt::AscendingOrder);
    // Done once before the loop, so the change of filter column is not timed.
    side.prepareFilter();
    for (auto _ : state) {
        state.PauseTiming();
        side.filterOnline(false);
        state.ResumeTiming();
        side.filterOnline(true);
        benchmark::DoNotOptimize(side.proxy.rowCount());
    }
}

// Collects the index letters of the whole class, with no filter set. The two sides return a plain
// count, which is enough to keep the work from being optimized away.
template<class Side>
void letters(benchmark::State& state)
{
    Side side(int(state.range(0)));
    side.sort(Name, Qt::AscendingOrder);
    for (auto _ : state)
        benchmark::DoNotOptimize(side.letters());
}

// One raised hand of a random member, with the table sorted by name.
template<class Side>
void update(benchmark::State& state)
{
    const int count = int(state.range(0));
    Side side(count);
    side.sort(Name, Qt::AscendingOrder);
    const std::vector<int> rows = randomRows(count);
    std::size_t next = 0;
    bool up = true;
    for (auto _ : state) {
        // Looking up the person is timed too, but it costs both sides the same.
        side.raiseHand(members(count).at(rows[++next % rows.size()]), up);
        up = !up;
    }
}

// A member joining between two others and leaving again, sorted by name.
template<class Side>
void joinLeave(benchmark::State& state)
{
    const int count = int(state.range(0));
    Side side(count);
    side.sort(Name, Qt::AscendingOrder);
    const std::vector<int> rows = randomRows(count);
    std::size_t next = 0;
    for (auto _ : state) {
        // A copy with the name of an existing member, so it compares equal to that member when
        // sorted by name.
        Person p = members(count).at(rows[++next % rows.size()]);
        p.uid += 1; // odd: nobody has it
        side.joinAndLeave(p);
    }
}

// One screen of the shown table painted again.
template<class Side>
void paint(benchmark::State& state)
{
    Side side(int(state.range(0)));
    side.sort(Name, Qt::AscendingOrder);
    side.view.show();
    QApplication::processEvents();
    // The first picture is thrown away, so work done just once, such as laying out the view or
    // filling a cache, does not count as repainting.
    side.view.grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(side.view.grab());
}

} // namespace

// Registers each operation as a pair, runs them and prints the figures that the aims are about.
// The names given to registerPair() must match those the summary asks for.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The largest class is enough: uids count up from 2 in steps of two, so the smaller class is
    // contained in it.
    enrol(members(kSizes.back()));

    registerPair("sort", sortBy<Ours, Name>, sortBy<Baseline, Name>, kSizes);
    registerPair("awardsort", sortBy<Ours, Award>, sortBy<Baseline, Award>, kSizes);
    registerPair("keystroke", search<Ours, true>, search<Baseline, true>, kSizes);
    registerPair("clear", search<Ours, false>, search<Baseline, false>, kSizes);
    registerPair("filter", filterSwitch<Ours>, filterSwitch<Baseline>, kSizes);
    registerPair("letters", letters<Ours>, letters<Baseline>, kSizes);
    registerPair("update", update<Ours>, update<Baseline>, kSizes);
    registerPair("joinleave", joinLeave<Ours>, joinLeave<Baseline>, kSizes);
    registerPair("paint", paint<Ours>, paint<Baseline>, kSizes);

    // Initialize() takes the library's own flags out of argv. Whatever remains is reported as
    // unknown and ends the run before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter([](const RatioReporter& figures) {
        const int big = kSizes.back();
        const int small = kSizes.front();
        std::printf("\nat %d members (aims: each within 5 ms and 4x ahead, that is "
                    "ours/baseline at most 0.25):\n",
                    big);
        for (const char* operation : {"sort", "awardsort", "keystroke", "clear", "filter"}) {
            const double ours = figures.time(operation, big, "ours");
            const double base = figures.time(operation, big, "baseline");
            // Skips an operation without both figures, and keeps the ratio from dividing by zero.
            // Times are in microseconds, so 5000 is printed as 5.000 ms.
            if (ours > 0 && base > 0)
                std::printf("  %-10s %8.3f ms  ours/baseline %5.2f\n", operation, ours / 1000,
                            ours / base);
        }
        const double letters = figures.time("letters", big, "ours");
        if (letters > 0)
            std::printf("  %-10s %8.3f ms  (aim: within 1 ms)\n", "letters", letters / 1000);
        std::printf("growth from %d to %d members (aim: at most 3x):\n", small, big);
        // The class grows tenfold here, so an operation that visits every member would come out
        // near 10x, well over the aim.
        for (const char* operation : {"update", "joinleave"}) {
            const double from = figures.time(operation, small, "ours");
            const double to = figures.time(operation, big, "ours");
            if (from > 0 && to > 0)
                std::printf("  %-10s %5.2fx\n", operation, to / from);
        }
        // Painting has a looser aim than the rest: it may take up to twice the baseline's time.
        const double paintOurs = figures.time("paint", big, "ours");
        const double paintBase = figures.time("paint", big, "baseline");
        if (paintOurs > 0 && paintBase > 0)
            std::printf("one screen painted: ours/baseline %5.2f (aim: at most 2)\n",
                        paintOurs / paintBase);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
