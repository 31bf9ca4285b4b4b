#include "clientsim.h"
#include "modelreading.h"
#include "rostercolumns.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostermodelnew.h"
#include "rosterpersonfields.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"
#include "rostersortfilterproxymodelnew.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <random>

using Roster::Person;
using Uids = QVector<quint64>;
// Lets SortOrder be a test data column. The macro has to stand in the global namespace and ahead
// of the first addColumn() or QFETCH with the type.
Q_DECLARE_METATYPE(Qt::SortOrder)

namespace {

// The testers abort the run at the first broken model rule, so a bad signal shows up at the step
// that sent it.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// Enough for a whole sort to be ranked, few enough to join one by one.
constexpr int kMembers = 60;

// Members whose states repeat often, so that every tie-break counts.
QVector<Person> classOf(int count)
{
    // Seeded with the count, so the same call builds the same members on each run and a failure
    // can be repeated.
    std::mt19937 random(count);
    QVector<Person> all;
    for (int i = 0; i < count; ++i) {
        Person p;
        // Uids are 3, 6, 9 and so on, which leaves 1 free for the member that joins later in
        // check().
        p.uid = quint64(i + 1) * 3;
        // At most 20 names for 60 members, so names are bound to repeat.
        p.name = QStringLiteral("m%1").arg(random() % 20);
        p.online = random() % 3 != 0;
        p.sameGroup = random() % 4 != 0;
        p.onStage = random() % 2;
        p.stageCount = random() % 3;
        p.authorized = random() % 2;
        p.canChat = random() % 2;
        p.microphone = Roster::Microphone(random() % 3);
        p.camera = Roster::Camera(random() % 2);
        p.device = Roster::Device(random() % 7);
        p.awardCount = random() % 4;
        p.handsUp = random() % 2;
        p.manageState = 2;
        all << p;
    }
    return all;
}

// The order a proxy reaches when members join one at a time: each join
// places one row by a few comparisons of records.
template<class Model, class Proxy>
Uids joinedOneByOne(const QVector<Person>& members, int column, Qt::SortOrder order)
{
    Model model;
    Proxy proxy;
    QAbstractItemModelTester modelTester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    proxy.setSourceModel(&model);
    // Sorted while still empty, so that each member added below is placed into an existing order.
    proxy.sort(column, order);
    for (const Person& p : members)
        model.addPerson(p);
    return rowUids(proxy);
}

// What views read of a table: every record, the cells' answers and the
// header counter.
QStringList everything(const QAbstractItemModel& model)
{
    QStringList all;
    for (int row = 0; row < model.rowCount(); ++row) {
        all << describePerson(recordAt(model, row));
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                             int(Qt::DecorationRole), int(EnabledRole), int(OnlineRole)})
                all << index.data(role).toString();
        }
    }
    all << model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString();
    return all;
}

enum class Change { Leave, Join, Update };

// The same change made in one batch and member by member, each table under
// its proxy.
template<class Model, class Proxy>
class TwinTables
{
public:
    TwinTables(const QVector<Person>& members, int column, Qt::SortOrder order)
    {
        for (Model* model : {&batch, &single})
            model->init(members);
        batchProxy.setSourceModel(&batch);
        singleProxy.setSourceModel(&single);
        batchProxy.sort(column, order);
        singleProxy.sort(column, order);
    }

    Model batch;
    Model single;
    Proxy batchProxy;
    Proxy singleProxy;

private:
    QAbstractItemModelTester m_testers[4] {{&batch, kFatal}, {&single, kFatal},
                                           {&batchProxy, kFatal}, {&singleProxy, kFatal}};
};

} // namespace

Q_DECLARE_METATYPE(Change)

// The shared proxy base ranks all rows when a whole sort needs it; the ranks
// must give the order that comparing the records gives, and must go when the
// table changes.
class tst_RosterSortFilterProxyBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rankedOrderIsTheRecordsOrder_data();
    void rankedOrderIsTheRecordsOrder();

    // Many members joining, leaving or changing at once give the rows, the
    // data and the order that the same members one by one give, in both
    // fronts' tables; spread over a table they reach the proxy as one layout
    // change.
    void batchIsOneByOne_data();
    void batchIsOneByOne();

    // Members joining and leaving all over a table, batch after batch, keep
    // the order a fresh sort of the same records gives: the order of those
    // who stay is carried across each layout change.
    void orderHoldsAcrossLayoutChanges_data();
    void orderHoldsAcrossLayoutChanges();

private:
    template<class Model, class Proxy>
    void check(int column, Qt::SortOrder order);
    template<class Model, class Proxy>
    void checkLayoutChanges(int column, Qt::SortOrder order, const QString& search);
    template<class Model, class Proxy>
    void checkBatch(Change change, int step, int column, Qt::SortOrder order,
                    bool oneLayoutChange);
};

void tst_RosterSortFilterProxyBase::init()
{
    ClientSim::reset();
    // Uid 1000 lies outside the 3 to 180 of classOf(), so the local teacher is none of the listed
    // members.
    ClientSim::setLocalUser(1000);
    ClientSim::addMember(MemberSpec::teacher(1000, QStringLiteral("Teacher")));
}

void tst_RosterSortFilterProxyBase::rankedOrderIsTheRecordsOrder_data()
{
    QTest::addColumn<bool>("students");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");

    for (int column = 0; column < StudentColumn::Count; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QTest::addRow("students, column %d, %s", column,
                          order == Qt::AscendingOrder ? "ascending" : "descending")
                << true << column << order;
        }
    }
    for (int column = 0; column < CoTeacherColumn::Count; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QTest::addRow("co-teachers, column %d, %s", column,
                          order == Qt::AscendingOrder ? "ascending" : "descending")
                << false << column << order;
        }
    }
}

void tst_RosterSortFilterProxyBase::rankedOrderIsTheRecordsOrder()
{
    QFETCH(bool, students);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    if (students)
        check<RosterModel, RosterSortFilterProxyModel>(column, order);
    else
        check<RosterModel_AssTea, RosterSortFilterProxyModel_AssTea>(column, order);
}

void tst_RosterSortFilterProxyBase::batchIsOneByOne_data()
{
    QTest::addColumn<bool>("controller");
    QTest::addColumn<Change>("change");
    // Every step-th member of the class changes: 1 a run of neighbours.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<bool>("oneLayoutChange");

    const struct
    {
        const char* what;
        Change change;
        int step;
        bool oneLayoutChange;
    } changes[] = {
        {"leavers spread over the table", Change::Leave, 3, true},
        {"leavers side by side", Change::Leave, 1, false},
        {"joiners spread over the table", Change::Join, 3, true},
        {"joiners side by side", Change::Join, 1, false},
        {"an award for every third member", Change::Update, 3, false},
    };
    for (const bool controller : {false, true}) {
        for (const auto& change : changes) {
            // By name, and by awards, whose order reads the direction.
            for (const int column : {0, controller ? 1 : int(StudentColumn::Award)}) {
                for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                    QTest::addRow("%s: %s, column %d, %s", controller ? "controller" : "classic",
                                  change.what, column,
                                  order == Qt::AscendingOrder ? "ascending" : "descending")
                        << controller << change.change << change.step << column << order
                        << change.oneLayoutChange;
                }
            }
        }
    }
}

void tst_RosterSortFilterProxyBase::batchIsOneByOne()
{
    QFETCH(bool, controller);
    QFETCH(Change, change);
    QFETCH(int, step);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(bool, oneLayoutChange);
    if (controller)
        checkBatch<RosterModelNew, RosterSortFilterProxyModelNew>(change, step, column, order,
                                                                  oneLayoutChange);
    else
        checkBatch<RosterModel, RosterSortFilterProxyModel>(change, step, column, order,
                                                            oneLayoutChange);
}

template<class Model, class Proxy>
void tst_RosterSortFilterProxyBase::checkBatch(Change change, int step, int column,
                                               Qt::SortOrder order, bool oneLayoutChange)
{
    QVector<Person> members = classOf(kMembers);
    for (Person& p : members)
        p.latinName = p.name;
    // Twenty members of sixty, in uid order as the client lists them.
    QVector<Person> changing;
    QVector<Person> staying;
    for (int i = 0; i < members.size(); ++i) {
        const bool changes = step == 1 ? i >= 20 && i < 40 : i % step == 1;
        (changes ? changing : staying) << members.at(i);
    }
    TwinTables<Model, Proxy> tables(change == Change::Join ? staying : members, column, order);
    QSignalSpy relaidOut(&tables.batchProxy, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&tables.batchProxy, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&tables.batchProxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&tables.batch, &QAbstractItemModel::dataChanged);

    std::vector<quint64> uids;
    for (Person& p : changing) {
        uids.push_back(p.uid);
        p.awardCount += 5;
    }
    switch (change) {
    case Change::Leave:
        tables.batch.removePersons(uids);
        for (const quint64 uid : uids)
            tables.single.removePerson(uid);
        break;
    case Change::Join:
        tables.batch.addPersons(changing);
        for (const Person& p : changing)
            tables.single.addPerson(p);
        break;
    case Change::Update:
        tables.batch.updatePersons(changing, PersonAwardCount);
        for (const Person& p : changing)
            tables.single.updatePerson(p, PersonAwardCount);
        // One change for the award cells of all rows between.
        QCOMPARE(changed.count(), 1);
        break;
    }
    QCOMPARE(everything(tables.batch), everything(tables.single));
    QCOMPARE(rowUids(tables.batchProxy), rowUids(tables.singleProxy));
    QCOMPARE(everything(tables.batchProxy), everything(tables.singleProxy));
    if (change != Change::Update) {
        QCOMPARE(relaidOut.count(), oneLayoutChange ? 1 : 0);
        if (oneLayoutChange)
            QCOMPARE(removed.count() + inserted.count(), 0);
        else
            QVERIFY(removed.count() + inserted.count() > 0);
    }
}

void tst_RosterSortFilterProxyBase::orderHoldsAcrossLayoutChanges_data()
{
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("search");

    for (const bool controller : {false, true}) {
        // By name, and by awards, whose order reads the direction.
        for (const int column : {0, controller ? 1 : int(StudentColumn::Award)}) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                for (const QString& search : {QString(), QStringLiteral("m1")}) {
                    QTest::addRow("%s, column %d, %s%s", controller ? "controller" : "classic",
                                  column,
                                  order == Qt::AscendingOrder ? "ascending" : "descending",
                                  search.isEmpty() ? "" : ", searched")
                        << controller << column << order << search;
                }
            }
        }
    }
}

void tst_RosterSortFilterProxyBase::orderHoldsAcrossLayoutChanges()
{
    QFETCH(bool, controller);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, search);
    if (controller)
        checkLayoutChanges<RosterModelNew, RosterSortFilterProxyModelNew>(column, order, search);
    else
        checkLayoutChanges<RosterModel, RosterSortFilterProxyModel>(column, order, search);
}

template<class Model, class Proxy>
void tst_RosterSortFilterProxyBase::checkLayoutChanges(int column, Qt::SortOrder order,
                                                       const QString& search)
{
    QVector<Person> members = classOf(kMembers);
    // Joiners with states of their own, between the members' uids.
    QVector<Person> joiners = classOf(kMembers / 2);
    for (int i = 0; i < joiners.size(); ++i)
        joiners[i].uid = quint64(6 * i + 4);
    for (QVector<Person>* all : {&members, &joiners}) {
        for (Person& p : *all)
            p.latinName = p.name;
    }

    Model model;
    Proxy proxy;
    QAbstractItemModelTester modelTester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    proxy.setSourceModel(&model);
    model.init(members);
    // The other direction first, so that both directions' ranks are held.
    proxy.sort(column,
               order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    proxy.sort(column, order);
    proxy.setSearchText(search);
    QSignalSpy relaidOut(&proxy, &QAbstractItemModel::layoutChanged);

    // The order a proxy given the table's records afresh shows.
    const auto freshOrder = [&] {
        Model fresh;
        Proxy freshProxy;
        QAbstractItemModelTester freshTester(&freshProxy, kFatal);
        fresh.init(records(model));
        freshProxy.setSourceModel(&fresh);
        freshProxy.sort(column, order);
        freshProxy.setSearchText(search);
        return rowUids(freshProxy);
    };
    const auto everyThird = [](const QVector<Person>& from, int first) {
        std::vector<quint64> uids;
        for (int i = first; i < from.size(); i += 3)
            uids.push_back(from.at(i).uid);
        return uids;
    };

    model.removePersons(everyThird(members, 1));
    QCOMPARE(rowUids(proxy), freshOrder());
    model.addPersons(joiners);
    QCOMPARE(rowUids(proxy), freshOrder());
    std::vector<quint64> leaving = everyThird(joiners, 0);
    for (const quint64 uid : everyThird(members, 2))
        leaving.push_back(uid);
    std::sort(leaving.begin(), leaving.end());
    model.removePersons(leaving);
    QCOMPARE(rowUids(proxy), freshOrder());
    // Those who left come back.
    model.addPersons(members);
    QCOMPARE(rowUids(proxy), freshOrder());
    QCOMPARE(relaidOut.count(), 4);
}

template<class Model, class Proxy>
void tst_RosterSortFilterProxyBase::check(int column, Qt::SortOrder order)
{
    // This list mirrors the model: each change below is made in both, so that joinedOneByOne() can
    // build the expected order from it.
    QVector<Person> members = classOf(kMembers);
    Model model;
    Proxy proxy;
    QAbstractItemModelTester modelTester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    proxy.setSourceModel(&model);
    model.init(members);
    // Sorted whole, both ways and back, then searched: ranked.
    const Qt::SortOrder other
        = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    proxy.sort(column, order);
    proxy.sort(column, other);
    QCOMPARE(rowUids(proxy), (joinedOneByOne<Model, Proxy>(members, column, other)));
    proxy.sort(column, order);
    // Hides all but m1 and m10 to m19; clearing the search then has to put the hidden rows back in
    // their places.
    proxy.setSearchText(QStringLiteral("m1"));
    proxy.setSearchText(QString());
    QCOMPARE(rowUids(proxy), (joinedOneByOne<Model, Proxy>(members, column, order)));

    // Members change, join and leave: the order follows.
    for (int i = 0; i < 20; ++i) {
        // 37 and 60 share no factor, so the 20 steps hit 20 different members: 0, 37, 14, 51 and
        // so on.
        Person& p = members[(i * 37) % members.size()];
        p.onStage = !p.onStage;
        p.awardCount += 2;
        p.name = QStringLiteral("n%1").arg(i);
        // One call for each changed field, since the role tells the model what changed.
        for (PersonDataRole role : {PersonOnStage, PersonAwardCount, PersonName})
            model.updatePerson(p, role);
    }
    QCOMPARE(rowUids(proxy), (joinedOneByOne<Model, Proxy>(members, column, order)));
    // A copy that differs from the first member in uid alone, so only the last tie-break can tell
    // the two apart.
    Person joined = members.first();
    joined.uid = 1;
    members << joined;
    model.addPerson(joined);
    // The model goes first, because the uid to remove is still read from the list.
    model.removePerson(members.at(5).uid);
    members.remove(5);
    // Finds the renamed members only, as the others are still called m and a number.
    proxy.setSearchText(QStringLiteral("n"));
    proxy.setSearchText(QString());
    QCOMPARE(rowUids(proxy), (joinedOneByOne<Model, Proxy>(members, column, order)));
}

QTEST_MAIN(tst_RosterSortFilterProxyBase)
#include "tst_rostersortfilterproxybase.moc"
