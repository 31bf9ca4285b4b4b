/*
 * Drives two roster table models through long random runs and compares each with a simple
 * reference kept beside it. For each seed run() builds a Soak, which registers members with the
 * simulated client, and then calls step() repeatedly; a step applies the same operation to the
 * reference and to the model. After each batch compare() reads the whole table back, including
 * hover, press, flags and the header counter. One generator feeds all random choices, so a seed
 * repeats its run, and the texts returned by step() tell which operations led to a mismatch.
 */
#include "clientsim.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rosterpersonfields.h"
#include "soakseeds.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <map>
#include <random>

using Roster::Person;

namespace {

// 6000 operations in batches of 40 give 150 comparisons. Keep the count a multiple of the batch,
// or the operations after the last full batch are not compared.
constexpr int kOperations = 6000;
constexpr int kBatch = 40;

// What a table takes from the records it is given.
struct TableRules
{
    QVector<int> takenRoles; // the fields an update of one field stores
    bool countsOwnGroupOnly; // the header counter
};

// PersonOnline is in neither list because step() handles it separately: a change of the online
// state replaces the whole record.
const TableRules kStudents {{PersonName, PersonOnStage, PersonAuthorized, PersonMicrophone,
                             PersonCamera, PersonDevice, PersonAwardCount, PersonHandsUp,
                             PersonCanChat, PersonStageCount},
                            false};
const TableRules kCoTeachers {
    {PersonName, PersonOnStage, PersonMicrophone, PersonCamera, PersonDevice}, true};

// The plain truth the model must match: records by uid, and the hovered and
// pressed cells as row and column.
struct Reference
{
    // The map iterates by ascending uid, which is the row order expected of the model, so a row
    // number is a position in this map.
    std::map<quint64, Person> records;
    // x is the column and y the row; -1,-1 stands for no cell.
    QPoint hovered {-1, -1};
    QPoint pressed {-1, -1};

    int size() const { return int(records.size()); }

    // For records replaced as a whole, where a cell stays at its position and is lost only with
    // its row. A hover on row 10 survives an init with 12 records, but not one with 10, whose last
    // row is 9.
    void dropLostCells()
    {
        if (hovered.y() >= size())
            hovered = {-1, -1};
        if (pressed.y() >= size())
            pressed = {-1, -1};
    }

    int rowOf(quint64 uid) const
    {
        const auto found = records.find(uid);
        return found == records.end() ? -1 : int(std::distance(records.begin(), found));
    }

    // The row must lie between 0 and size() - 1, since stepping past the end of the map is
    // undefined.
    const Person& at(int row) const { return std::next(records.begin(), row)->second; }

    // Rows that come or go move the cells with their members; the cell of a
    // member who goes is dropped.
    template<class Change>
    void changeRows(Change change)
    {
        // The member under each cell is noted by uid first, because its row number may be wrong
        // after the change. If the hover is on uid 7 in row 3 and uid 2 joins, it ends on uid 7 in
        // row 4.
        QPoint* const cells[] = {&hovered, &pressed};
        quint64 members[2] = {};
        bool held[2] = {};
        for (int i = 0; i < 2; ++i) {
            held[i] = cells[i]->y() >= 0 && cells[i]->y() < size();
            if (held[i])
                members[i] = at(cells[i]->y()).uid;
        }
        change();
        for (int i = 0; i < 2; ++i) {
            if (!held[i])
                continue;
            const int row = rowOf(members[i]);
            *cells[i] = row < 0 ? QPoint(-1, -1) : QPoint(cells[i]->x(), row);
        }
    }
};

class Soak
{
public:
    Soak(quint32 seed, const TableRules& rules) : m_random(seed), m_rules(rules)
    {
        // Far apart ids too, above 2^63, so the order is tested as unsigned.
        for (quint64 uid = 1; uid <= 70; ++uid)
            m_uids << uid;
        for (quint64 uid = 0; uid < 10; ++uid)
            m_uids << ((quint64(1) << 63) + uid * 977);
        // The client learns of all 80 ids, spread at random over groups 0 to 2, before a model
        // uses them.
        for (quint64 uid : m_uids) {
            ClientSim::addMember(
                MemberSpec::student(uid, QStringLiteral("s%1").arg(uid)).inGroup(quint8(pick(3))));
        }
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        m_avatars << QPixmap() << QPixmap::fromImage(image);
    }

    // Gives 0 to bound - 1. The bound must be at least 1, so a caller picking among the records
    // has to rule out an empty table first.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }
    quint64 anyUid() { return m_uids.at(pick(m_uids.size())); }

    // The fields are drawn in a fixed order from the shared generator. Adding or moving a draw
    // changes everything that follows it under the same seed.
    Person anyPerson(quint64 uid)
    {
        static const QStringList names {"Ann", "", "王小明", "<b>Bob</b>", "zoe", "7even"};
        Person p;
        p.uid = uid;
        p.online = chance(70);
        p.name = names.at(pick(names.size()));
        p.avatar = m_avatars.at(pick(m_avatars.size()));
        p.identity = pick(4);
        p.onStage = chance(30);
        p.authorized = chance(30);
        p.microphone = Roster::Microphone(pick(3));
        p.camera = Roster::Camera(pick(2));
        p.device = Roster::Device(pick(9)); // 7 and 8 are unknown kinds
        p.secondDevice = chance(70) ? Roster::DeviceNone : Roster::Device(pick(7));
        p.awardCount = quint32(pick(130));
        p.handsUp = chance(20);
        p.canChat = chance(60);
        p.manageState = pick(3);
        p.sameGroup = chance(80);
        p.stageCount = quint32(pick(20));
        p.muted = chance(50);
        p.latinName = p.name;
        return p;
    }

    // One random operation on both the model and the reference.
    template<class M>
    QString step(M& model, Reference& ref)
    {
        // The thresholds below split 0 to 99 into shares: 2 percent init, 1 clear, 13 add one, 4
        // add several, 8 remove one, 4 remove several, 43 field updates, 7 online updates by row
        // and 18 hover or press.
        const int kind = pick(100);
        if (kind < 2) {
            QVector<Person> persons;
            // Between 0 and 59 records, so an empty init can occur, and a uid can be drawn more
            // than once.
            const int count = pick(60);
            for (int i = 0; i < count; ++i) {
                persons << anyPerson(anyUid());
            }
            ref.records.clear();
            for (const Person& p : persons)
                ref.records[p.uid] = p; // the last given wins
            ref.dropLostCells();
            model.init(persons);
            return QStringLiteral("init %1").arg(count);
        }
        if (kind < 3) {
            ref.records.clear();
            ref.dropLostCells();
            model.clear();
            return QStringLiteral("clear");
        }
        if (kind < 16) {
            const Person p = anyPerson(anyUid());
            // emplace() keeps a record that is already held, so adding a known uid must leave the
            // model's record unchanged too.
            ref.changeRows([&] { ref.records.emplace(p.uid, p); });
            model.addPerson(p);
            return QStringLiteral("add %1").arg(p.uid);
        }
        if (kind < 20) {
            // Arrivals together, now and then one given twice or one already held.
            QVector<Person> persons;
            // Counting down to 0 inclusive gives 1 to 12 records, never an empty list.
            for (int i = pick(12); i >= 0; --i)
                persons << anyPerson(anyUid());
            ref.changeRows([&] {
                std::map<quint64, Person> joining;
                for (const Person& p : persons)
                    joining[p.uid] = p; // the last given wins
                // insert() skips uids already held, so the last record wins only among the
                // arrivals, not over a member who is present.
                ref.records.insert(joining.begin(), joining.end());
            });
            model.addPersons(persons);
            return QStringLiteral("add %1 together").arg(persons.size());
        }
        if (kind < 28) {
            const quint64 uid = anyUid();
            // A uid that is not held is a valid request and changes nothing.
            ref.changeRows([&] { ref.records.erase(uid); });
            model.removePerson(uid);
            return QStringLiteral("remove %1").arg(uid);
        }
        if (kind < 32) {
            std::vector<quint64> uids;
            for (int i = pick(12); i >= 0; --i)
                uids.push_back(anyUid());
            ref.changeRows([&] {
                for (const quint64 uid : uids)
                    ref.records.erase(uid);
            });
            model.removePersons(uids);
            return QStringLiteral("remove %1 together").arg(uids.size());
        }
        if (kind < 75) {
            // One member, or the whole class at once.
            const bool many = chance(10);
            QVector<Person> persons;
            // Without many the loop runs exactly once, which persons.front() below relies on.
            for (int i = many ? pick(20) : 0; i >= 0; --i)
                persons << anyPerson(anyUid());
            const int role = pick(15); // 0 and 14 are no role at all
            // Records are applied one after another, so a uid given twice meets the result of its
            // first update. Unknown uids are skipped, not added.
            for (const Person& p : persons) {
                const auto found = ref.records.find(p.uid);
                if (found == ref.records.end())
                    continue;
                if (role == PersonOnline) {
                    // The whole record is taken, but only when the state flips. If a member held
                    // as online gets another online record with a new name, the old name stays.
                    if (found->second.online != p.online)
                        found->second = p;
                } else if (m_rules.takenRoles.contains(role)) {
                    found->second = withField(found->second, p, role);
                }
            }
            if (many)
                model.updatePersons(persons, PersonDataRole(role));
            else
                model.updatePerson(persons.front(), PersonDataRole(role));
            return QStringLiteral("update %1 role %2")
                .arg(many ? QStringLiteral("%1 together").arg(persons.size())
                          : QString::number(persons.front().uid))
                .arg(role);
        }
        if (kind < 82) {
            // Gives -2 to size() + 1, so two bad rows on either side are tried: with 10 records
            // the draw is 0 to 13 and the row -2 to 11.
            const int row = pick(ref.size() + 4) - 2;
            // Mostly a record of the member in that row, sometimes another's.
            const bool inRange = row >= 0 && row < ref.size();
            const Person p = anyPerson(inRange && chance(80) ? ref.at(row).uid : anyUid());
            // The row must exist, hold this very uid and differ in online state; a row number that
            // now belongs to another member changes nothing.
            if (inRange && ref.at(row).uid == p.uid && ref.at(row).online != p.online)
                ref.records[p.uid] = p;
            model.updatePersonOnline(row, p);
            return QStringLiteral("online row %1 uid %2").arg(row).arg(p.uid);
        }
        // Hover and press, through setData as the proxies do or directly.
        const bool none = chance(15) || ref.size() == 0;
        const QPoint cell
            = none ? QPoint(-1, -1) : QPoint(pick(model.columnCount()), pick(ref.size()));
        // index() wants the row first, while the point holds the column in x. For -1,-1 the index
        // is invalid, which means no cell.
        const QModelIndex index = model.index(cell.y(), cell.x());
        const bool hover = chance(60);
        (hover ? ref.hovered : ref.pressed) = cell;
        // Both routes must lead to the same state, so the reference was set once for either.
        if (chance(50))
            model.setData(index, true, hover ? CellHoveredRole : CellPressedRole);
        else if (hover)
            model.updateHoverIndex(index);
        else
            model.updatePressIndex(index);
        return QStringLiteral("%1 %2,%3")
            .arg(hover ? "hover" : "press")
            .arg(cell.y())
            .arg(cell.x());
    }

    // Where the model differs from the reference, or an empty text.
    QString compare(const RosterTableModel& model, const Reference& ref) const
    {
        // Compared first, because the loop below asks the model for as many rows as the reference
        // has.
        if (model.rowCount() != ref.size())
            return QStringLiteral("rows %1, expected %2").arg(model.rowCount()).arg(ref.size());
        int counted = 0;
        int row = 0;
        for (const auto& entry : ref.records) {
            const Person& expected = entry.second;
            const QString got
                = describePerson(qvariant_cast<Person>(model.index(row, 0).data(PersonRole)));
            if (got != describePerson(expected))
                return QStringLiteral("row %1: %2, expected %3")
                    .arg(row)
                    .arg(got, describePerson(expected));
            if (describePerson(model.personAt(row)) != got)
                return QStringLiteral("row %1: the typed record differs").arg(row);
            // With 8 rows, 5 of them online and 2 of those from another group, the co-teachers'
            // counter is 3/8 and the students' 5/8.
            if (expected.online && (expected.sameGroup || !m_rules.countsOwnGroupOnly))
                ++counted;
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                const QPoint cell(column, row);
                if (index.data(CellHoveredRole).toBool() != (cell == ref.hovered))
                    return QStringLiteral("hover at %1,%2").arg(row).arg(column);
                if (index.data(CellPressedRole).toBool() != (cell == ref.pressed))
                    return QStringLiteral("press at %1,%2").arg(row).arg(column);
                // Asked of each cell, so the row hover has to reach all columns. A reference row
                // of -1 matches none.
                if (index.data(RowHoveredRole).toBool() != (row == ref.hovered.y()))
                    return QStringLiteral("row hover at %1").arg(row);
                if (bool(model.flags(index) & Qt::ItemIsEnabled)
                    != index.data(EnabledRole).toBool())
                    return QStringLiteral("flags at %1,%2").arg(row).arg(column);
            }
            ++row;
        }
        const QString counter = QStringLiteral("%1/%2").arg(counted).arg(ref.size());
        const QString got = model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString();
        if (got != counter)
            return QStringLiteral("counter %1, expected %2").arg(got, counter);
        return {};
    }

private:
    std::mt19937 m_random;
    TableRules m_rules;
    QVector<quint64> m_uids;
    QVector<QPixmap> m_avatars;
};

// A message handler is a plain function without state of its own, so the one to pass messages on
// to is kept here.
QtMessageHandler previousHandler = nullptr;

// The students' table logs every hover move; thousands of them say nothing here.
void quietHover(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only info messages with this prefix are dropped; the tester's fatal reports still get
    // through.
    if (type != QtInfoMsg || !message.startsWith(QLatin1String("kdkdkd===")))
        previousHandler(type, context, message);
}

} // namespace

class tst_RosterModelsSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void soak_data();
    void soak();

private:
    // Not a slot, so Qt Test does not take it for a test of its own.
    template<class M>
    void run(quint32 seed, const TableRules& rules);
};

void tst_RosterModelsSoak::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietHover);
}

void tst_RosterModelsSoak::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void tst_RosterModelsSoak::init()
{
    ClientSim::reset();
    // 1000 is not among the ids Soak draws from, so the local user never appears as a row.
    ClientSim::setLocalUser(1000);
    ClientSim::addMember(MemberSpec::teacher(1000, QStringLiteral("Teacher")));
}

void tst_RosterModelsSoak::soak_data()
{
    QTest::addColumn<bool>("students");
    QTest::addColumn<quint32>("seed");

    for (quint32 seed : soakSeeds({1, 20260101, 4242})) {
        // Each seed gives one data row for each table, and the seed in the name lets a single run
        // be picked again.
        QTest::addRow("students, seed %u", seed) << true << seed;
        QTest::addRow("co-teachers, seed %u", seed) << false << seed;
    }
}

void tst_RosterModelsSoak::soak()
{
    QFETCH(bool, students);
    QFETCH(quint32, seed);
    if (students)
        run<RosterModel>(seed, kStudents);
    else
        run<RosterModel_AssTea>(seed, kCoTeachers);
}

template<class M>
void tst_RosterModelsSoak::run(quint32 seed, const TableRules& rules)
{
    // Printed first, so that even a fatal report of the tester names it.
    qInfo("soak seed %u", seed);
    // Built before the first step because its constructor registers the members with the client
    // that init() has just reset.
    Soak soak(seed, rules);
    M model;
    // Declared after the model and so destroyed before it. It also watches the signals between two
    // comparisons.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Reference ref;
    QStringList recent;
    for (int op = 1; op <= kOperations; ++op) {
        recent << soak.step(model, ref);
        if (op % kBatch)
            continue;
        const QString mismatch = soak.compare(model, ref);
        // The model still matched at the previous comparison, so the cause is among the operations
        // listed: a mismatch after operation 80 points to 41 to 80.
        QVERIFY2(mismatch.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, after operation %2 (%3): %4")
                                .arg(seed)
                                .arg(op)
                                .arg(recent.join(QStringLiteral("; ")), mismatch)));
        recent.clear();
    }
}

QTEST_MAIN(tst_RosterModelsSoak)
#include "tst_rostermodels_soak.moc"
