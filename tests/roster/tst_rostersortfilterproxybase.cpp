/*
 * Compares two ways to the same row order, for both the student and the co-teacher proxy. check()
 * fills a table at once and sorts it whole, while joinedOneByOne() adds the same members to a
 * proxy that is already sorted. Both must list the same uids, for each column and direction, and
 * again after searches, updates, a join and a removal.
 */
#include "clientsim.h"
#include "modelreading.h"
#include "rostercolumns.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"

#include <QAbstractItemModelTester>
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

} // namespace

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

private:
    // A slot cannot be a template, so the slot picks the types and calls this.
    template<class Model, class Proxy>
    void check(int column, Qt::SortOrder order);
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
