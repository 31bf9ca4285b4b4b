#include "clientsim.h"
#include "modelreading.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStringListModel>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <functional>

using Roster::Person;
using Uids = QVector<quint64>;

namespace QTest {
// Makes a failed comparison print the uids. It has to be seen before the first QCOMPARE of two
// Uids, and QTest frees the text with delete[], which is why qstrdup() allocates it.
template<>
char* toString(const Uids& uids)
{
    QStringList texts;
    for (quint64 uid : uids)
        texts << QString::number(uid);
    return qstrdup(qPrintable(texts.join(QLatin1Char(' '))));
}
} // namespace QTest

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Builds an online member with manageState 2, unlike a default Person, which is offline. The
// change runs last, so it can override these values too.
Person member(quint64 uid, const char* name, const std::function<void(Person&)>& change = {})
{
    Person p;
    p.uid = uid;
    p.name = QString::fromUtf8(name);
    p.online = true;
    p.manageState = 2;
    // Calling an empty std::function throws, so members without a change skip it.
    if (change)
        change(p);
    return p;
}

// Six students whose states differ in every sortable column. Online: 1, 2, 4, 5.
// Among the four with five awards the offline one (3) has neither the lowest
// nor the highest id: online-first cannot pass for id order.
QVector<Person> sixStudents()
{
    return {
        member(1, "Zoe",
               [](Person& p) {
                   p.onStage = true;
                   p.stageCount = 3;
                   p.authorized = true;
                   p.canChat = true;
                   p.microphone = Roster::MicrophoneOn;
                   p.camera = Roster::CameraOn;
                   p.awardCount = 5;
                   p.handsUp = true;
                   p.device = Roster::DeviceIpad;
               }),
        member(2, "Ärne",
               [](Person& p) {
                   p.authorized = true;
                   p.microphone = Roster::MicrophoneOn;
                   p.awardCount = 5;
               }),
        member(3, "bob",
               [](Person& p) {
                   p.online = false;
                   p.stageCount = 2;
                   p.authorized = true;
                   p.canChat = true;
                   p.microphone = Roster::MicrophoneOff;
                   p.camera = Roster::CameraOn;
                   p.awardCount = 5;
                   p.handsUp = true;
                   p.device = Roster::DeviceAndroid;
               }),
        member(4, "Arne",
               [](Person& p) {
                   p.onStage = true;
                   p.stageCount = 1;
                   p.canChat = true;
                   p.microphone = Roster::MicrophoneOff;
                   p.device = Roster::DeviceMacos;
               }),
        member(5, "Carl",
               [](Person& p) {
                   p.stageCount = 4;
                   p.camera = Roster::CameraOn;
                   p.awardCount = 5;
                   p.handsUp = true;
               }),
        member(6, "arne",
               [](Person& p) {
                   p.online = false;
                   p.awardCount = 7;
                   p.device = Roster::DeviceIphone;
               }),
    };
}

// Co-teachers: 11 and 15 in the local group, 12 and 14 in two other groups,
// 13 offline.
QVector<Person> fiveCoTeachers()
{
    // Local teachers 11 and 15 have names at both ends of the alphabet, so a list that keeps
    // groups apart differs from one that mixes them: by name it is 15, 11, 12, 14 against 12, 15,
    // 14, 11.
    return {
        member(11, "Zed",
               [](Person& p) {
                   p.microphone = Roster::MicrophoneOn;
                   p.camera = Roster::CameraOn;
               }),
        member(12, "Aaron",
               [](Person& p) {
                   p.sameGroup = false;
                   p.onStage = true;
                   p.microphone = Roster::MicrophoneOff;
                   p.device = Roster::DeviceMacos;
               }),
        member(13, "Mia", [](Person& p) { p.online = false; }),
        member(14, "Bea",
               [](Person& p) {
                   p.sameGroup = false;
                   p.camera = Roster::CameraOn;
                   p.device = Roster::DeviceIpad;
               }),
        member(15, "Al",
               [](Person& p) {
                   p.onStage = true;
                   p.microphone = Roster::MicrophoneOn;
                   p.device = Roster::DeviceIphone;
               }),
    };
}

quint64 uidOf(const QModelIndex& index)
{
    return qvariant_cast<Person>(index.data(PersonRole)).uid;
}

// A table under its proxy, each watched by a tester.
template<class Table, class Proxy>
struct Shown
{
    explicit Shown(const QVector<Person>& persons = {})
    {
        // The testers are members, so they exist before this body runs and also watch the source
        // being set and the rows being loaded.
        proxy.setSourceModel(&model);
        model.init(persons);
    }

    // The tests unpack this struct with structured bindings, so the number and order of its
    // members matter. The testers come last, which also means they are destroyed before the models
    // they watch.
    Table model;
    Proxy proxy;
    QAbstractItemModelTester modelTester {&model, kFatal};
    QAbstractItemModelTester tester {&proxy, kFatal};
};
using Students = Shown<RosterModel, RosterSortFilterProxyModel>;
using CoTeachers = Shown<RosterModel_AssTea, RosterSortFilterProxyModel_AssTea>;

Uids published()
{
    // Copied into the type of rowUids(), so both can be compared with the same kind of list.
    const std::vector<quint64> order = ClientSim::sortedStudents();
    return Uids(order.begin(), order.end());
}

} // namespace

class tst_RosterSortFilterProxyModel : public QObject
{
    Q_OBJECT

public:
    // Names collate as in German: "Ärne" between "Arne" and "Bob", "bob"
    // before "Carl", neither of which a comparison of code points gives.
    static void initMain() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

private slots:
    void init();

    void sortStudents_data();
    void sortStudents();
    void privateChatAndRemoveDoNotSort();
    void namesInLocaleOrderThenUid();
    void sortCoTeachers_data();
    void sortCoTeachers();
    void reloadAsksGroupsAgain_data();
    void reloadAsksGroupsAgain();
    void sortingAsksTheClientOncePerSort();
    void coTeachersAskNothingWhenBuilt();
    void changedMemberMovesToItsPlace();
    void search_data();
    void search();
    void searchKeepsViewAndIndexesInStep();
    void filterRegularExpressionStillApplies();
    void hoverAndPressReachTheTable();
    void reSortPublishesVisibleRowsInOrder();
    void reSortWithoutClientPublishesNothing();
    void otherSourcesSortAndFilterByDisplayText();
};

void tst_RosterSortFilterProxyModel::init()
{
    ClientSim::reset();
    ClientSim::setLocalUser(1000);
    ClientSim::addMember(MemberSpec::teacher(1000, QStringLiteral("Teacher")));
}

void tst_RosterSortFilterProxyModel::sortStudents_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<Uids>("uids");

    const auto up = Qt::AscendingOrder;
    const auto down = Qt::DescendingOrder;
    QTest::newRow("name: online first, then the locale's order")
        << 0 << up << Uids {4, 2, 5, 1, 6, 3};
    QTest::newRow("name descending: still online first") << 0 << down << Uids {1, 5, 2, 4, 3, 6};
    QTest::newRow("stage: off stage first, then fewer turns") << 1 << up << Uids {2, 5, 4, 1, 6, 3};
    QTest::newRow("stage descending") << 1 << down << Uids {1, 4, 5, 2, 3, 6};
    QTest::newRow("authorised: off stage first, then not authorised")
        << 2 << up << Uids {5, 2, 4, 1, 6, 3};
    QTest::newRow("authorised descending") << 2 << down << Uids {1, 4, 2, 5, 3, 6};
    QTest::newRow("chat: banned first") << 3 << up << Uids {2, 5, 1, 4, 6, 3};
    QTest::newRow("chat descending") << 3 << down << Uids {4, 1, 5, 2, 3, 6};
    QTest::newRow("microphone: off stage first, then disabled, on, off")
        << 4 << up << Uids {5, 2, 1, 4, 6, 3};
    QTest::newRow("microphone descending") << 4 << down << Uids {4, 1, 2, 5, 3, 6};
    QTest::newRow("camera: off stage first, then off before on")
        << 5 << up << Uids {2, 5, 4, 1, 6, 3};
    QTest::newRow("camera descending") << 5 << down << Uids {1, 4, 5, 2, 3, 6};
    QTest::newRow("award: by count whatever the state, online first among equals")
        << 6 << up << Uids {4, 1, 2, 5, 3, 6};
    QTest::newRow("award descending: online first among equals too")
        << 6 << down << Uids {6, 5, 2, 1, 3, 4};
    QTest::newRow("hand: down first") << 7 << up << Uids {2, 4, 1, 5, 6, 3};
    QTest::newRow("hand descending") << 7 << down << Uids {5, 1, 4, 2, 3, 6};
    QTest::newRow("device: by value") << 10 << up << Uids {2, 5, 1, 4, 6, 3};
    QTest::newRow("device descending") << 10 << down << Uids {4, 1, 5, 2, 3, 6};
}

void tst_RosterSortFilterProxyModel::sortStudents()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(Uids, uids);

    Students shown(sixStudents());
    // Refers to the members of the struct and copies nothing; a model or proxy could not be copied
    // anyway.
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(column, order);
    QCOMPARE(rowUids(proxy), uids);
    QCOMPARE(proxy.sortColumn(), column);
    QCOMPARE(proxy.sortOrder(), order);

    // Loaded after the sort: the same order.
    model.clear();
    model.init(sixStudents());
    QCOMPARE(rowUids(proxy), uids);
}

void tst_RosterSortFilterProxyModel::privateChatAndRemoveDoNotSort()
{
    Students shown(sixStudents());
    auto& [model, proxy, modelTester, tester] = shown;
    // Starts from a column and direction that differ from the ones asked for below, so that a sort
    // taken over by mistake would show.
    proxy.sort(5, Qt::DescendingOrder);
    const Uids byCamera = rowUids(proxy);

    // Row order alone would miss a sort that ends in the same order, so layout changes are counted
    // as well.
    int layouts = 0;
    connect(&proxy, &QAbstractItemModel::layoutChanged, this, [&layouts] { ++layouts; });
    for (int column : {8, 9}) {
        proxy.sort(column, Qt::AscendingOrder);
        QCOMPARE(layouts, 0);
        QCOMPARE(rowUids(proxy), byCamera);
        QCOMPARE(proxy.sortColumn(), 5);
        QCOMPARE(proxy.sortOrder(), Qt::DescendingOrder);
    }
    // The order they ignored is not the one the next change sorts by.
    model.updatePerson(member(5, "Carl", [](Person& p) { p.online = false; }), PersonOnline);
    // Still camera descending. Member 5 is offline now and its record has the camera off, so 3
    // with its camera on leads the offline part. 6 and 5 tie, and the larger uid comes first in
    // this direction.
    QCOMPARE(rowUids(proxy), (Uids {1, 4, 2, 3, 6, 5}));
}

void tst_RosterSortFilterProxyModel::namesInLocaleOrderThenUid()
{
    const char* names[]
        = {"Zoe", "zoe", "Émile", "emile", "Eve",  "",     "Li (2)", "li", "李", "王",   "10",
           "9",   "ß",   "ss",    "Ärne",  "Arne", "arne", "Øyvind", "Oz", "ö",  "Émile"};
    // Uids run from 100 down to 80. The name "Émile" occurs twice, as 98 and as 80, and the tie
    // rule must put 80 first although it stands later in the list.
    QVector<Person> all;
    quint64 uid = 100;
    for (const char* name : names)
        all << member(uid--, name); // ids falling against the list, so the tie rule shows
    QVector<Person> expected = all;
    // The expected order is computed with the locale's own comparison, so the test does not depend
    // on how the platform's collation ranks signs such as ß or 李. All members are online, which
    // keeps that rule out of play.
    std::sort(expected.begin(), expected.end(), [](const Person& a, const Person& b) {
        const int n = QString::localeAwareCompare(a.name, b.name);
        return n < 0 || (n == 0 && a.uid < b.uid);
    });
    Uids ascending;
    for (const Person& p : expected)
        ascending << p.uid;
    // An exact mirror, so equal names must come out by falling uid.
    Uids descending(ascending.rbegin(), ascending.rend());

    Students shown(all);
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(rowUids(proxy), ascending);
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(rowUids(proxy), descending);

    CoTeachers coTeachers(all);
    // These members keep sameGroup at its default of true, so grouping cannot disturb the order by
    // name.
    coTeachers.proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(rowUids(coTeachers.proxy), ascending);
}

void tst_RosterSortFilterProxyModel::sortCoTeachers_data()
{
    QTest::addColumn<bool>("master");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<Uids>("uids");

    const auto up = Qt::AscendingOrder;
    const auto down = Qt::DescendingOrder;
    // Aaron, 12, would be first by name alone, but he belongs to another group and so comes after
    // Al and Zed. The offline 13 is last.
    QTest::newRow("groups apart, name: local group first, other groups by name")
        << false << true << 0 << up << Uids {15, 11, 12, 14, 13};
    QTest::newRow("groups apart, name descending: local group still first")
        << false << true << 0 << down << Uids {11, 15, 14, 12, 13};
    // In each group those off stage come first: 11 before 15, then 14 before 12.
    QTest::newRow("groups apart, stage") << false << true << 1 << up << Uids {11, 15, 14, 12, 13};
    QTest::newRow("groups apart, stage descending")
        << false << true << 1 << down << Uids {15, 11, 12, 14, 13};
    QTest::newRow("master classroom, name: groups mixed")
        << true << true << 0 << up << Uids {12, 15, 14, 11, 13};
    QTest::newRow("master classroom, name descending")
        << true << true << 0 << down << Uids {11, 14, 15, 12, 13};
    // Off stage, 14 has the microphone disabled and 11 has it on; on stage, 15 has it on and 12
    // has it off. The groups have no say.
    QTest::newRow("master classroom, microphone: off stage first")
        << true << true << 2 << up << Uids {14, 11, 15, 12, 13};
    // Both members off stage have the camera on and both on stage have it off, so uid decides each
    // pair.
    QTest::newRow("master classroom, camera")
        << true << true << 3 << up << Uids {11, 14, 12, 15, 13};
    QTest::newRow("master classroom, device")
        << true << true << 4 << up << Uids {11, 15, 14, 12, 13};
    // The classroom flag is false as in the first rows, yet the expected order is that of a master
    // classroom, because there is no client to ask.
    QTest::newRow("no client: groups mixed")
        << false << false << 0 << up << Uids {12, 15, 14, 11, 13};
}

void tst_RosterSortFilterProxyModel::sortCoTeachers()
{
    QFETCH(bool, master);
    QFETCH(bool, withClient);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(Uids, uids);

    // The client's state is settled before the table is built and sorted, so the sort finds it in
    // place.
    ClientSim::setInMasterClassroom(master);
    if (!withClient)
        ClientSim::destroyModel();
    CoTeachers shown(fiveCoTeachers());
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(column, order);
    QCOMPARE(rowUids(proxy), uids);
}

void tst_RosterSortFilterProxyModel::reloadAsksGroupsAgain_data()
{
    QTest::addColumn<bool>("masterBefore");
    QTest::addColumn<Uids>("before");
    QTest::addColumn<Uids>("after");
    QTest::newRow("leaving the master classroom: the local group first again")
        << true << Uids {12, 15, 14, 11, 13} << Uids {15, 11, 12, 14, 13};
    QTest::newRow("entering the master classroom: the groups mix")
        << false << Uids {15, 11, 12, 14, 13} << Uids {12, 15, 14, 11, 13};
}

// The class moves in or out of the master classroom only with a reload of the
// roster, which resets the table: the reset is when the proxy learns it, as no
// sort follows it.
void tst_RosterSortFilterProxyModel::reloadAsksGroupsAgain()
{
    QFETCH(bool, masterBefore);
    QFETCH(Uids, before);
    QFETCH(Uids, after);

    ClientSim::setInMasterClassroom(masterBefore);
    CoTeachers shown(fiveCoTeachers());
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(rowUids(proxy), before);

    ClientSim::setInMasterClassroom(!masterBefore);
    model.clear();
    model.init(fiveCoTeachers());
    QCOMPARE(rowUids(proxy), after);
}

void tst_RosterSortFilterProxyModel::sortingAsksTheClientOncePerSort()
{
    QVector<Person> many;
    // With 200 rows a sort needs at least 199 comparisons, so a query made for each comparison
    // would break the limits below by far.
    for (quint64 uid = 1; uid <= 200; ++uid)
        many << member(uid, "M", [uid](Person& p) { p.sameGroup = uid % 3 == 0; });
    Students students(many);
    CoTeachers coTeachers(many);

    // Reset after the tables are loaded, so that only the sorts are counted.
    ClientSim::resetQueryCounts();
    for (int column = 0; column < 5; ++column) {
        students.proxy.sort(column, Qt::DescendingOrder);
        coTeachers.proxy.sort(column, Qt::DescendingOrder);
    }
    // Whether a member is in the local group has to come from sameGroup in the record, not from a
    // query.
    QCOMPARE(ClientSim::queryCount("Model::getGroupId"), quint64(0));
    QVERIFY(ClientSim::queryCount("Model::inMasterClassoom") <= 5);
    // Two proxies sorted five times each allow ten queries at most, one for each sort.
    QVERIFY(ClientSim::totalQueryCount() <= 2 * 5);
}

void tst_RosterSortFilterProxyModel::coTeachersAskNothingWhenBuilt()
{
    ClientSim::setInMasterClassroom(false);
    ClientSim::resetQueryCounts();
    RosterSortFilterProxyModel_AssTea proxy;
    QCOMPARE(ClientSim::totalQueryCount(), quint64(0));

    // Given its table, it asks before its first sort.
    RosterModel_AssTea model;
    QAbstractItemModelTester modelTester(&model, kFatal);
    model.init(fiveCoTeachers());
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.sort(0, Qt::AscendingOrder);
    // Local group first, the order for groups kept apart, which shows that the client's answer did
    // reach the sort.
    QCOMPARE(rowUids(proxy), Uids({15, 11, 12, 14, 13}));
}

void tst_RosterSortFilterProxyModel::changedMemberMovesToItsPlace()
{
    Students shown(sixStudents());
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(rowUids(proxy), (Uids {4, 2, 5, 1, 6, 3}));

    // Zz sorts behind Zoe, so 4 drops from first to last of the online members.
    model.updatePerson(member(4, "Zz"), PersonName);
    QCOMPARE(rowUids(proxy), (Uids {2, 5, 1, 4, 6, 3}));
    // Gone offline, Zoe moves behind arne and bob, as names also order the offline part.
    model.updatePerson(member(1, "Zoe", [](Person& p) { p.online = false; }), PersonOnline);
    QCOMPARE(rowUids(proxy), (Uids {2, 5, 4, 6, 3, 1}));
    model.addPerson(member(7, "Anna"));
    QCOMPARE(rowUids(proxy), (Uids {7, 2, 5, 4, 6, 3, 1}));
    model.removePerson(5);
    QCOMPARE(rowUids(proxy), (Uids {7, 2, 4, 6, 3, 1}));

    proxy.sort(1, Qt::AscendingOrder);
    model.updatePerson(member(2, "", [](Person& p) { p.onStage = true; }), PersonOnStage);
    // 7 is off stage. 2 is on stage with no turns and 4 with one, since the change of name left
    // its stage state alone. Of those offline, 1 and 6 have no turns and go by uid, and 3 has two.
    QCOMPARE(rowUids(proxy), (Uids {7, 2, 4, 1, 6, 3}));
}

void tst_RosterSortFilterProxyModel::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Uids>("uids");

    // With no text this is the plain order by name: Ann, J.Smith, Jones, li, Li (2).
    QTest::newRow("empty: everyone") << "" << Uids {5, 3, 4, 2, 1};
    QTest::newRow("any case") << "LI" << Uids {2, 1};
    QTest::newRow("a bracket is a bracket") << "(" << Uids {1};
    QTest::newRow("a name with brackets") << "Li (2)" << Uids {1};
    QTest::newRow("a dot is a dot") << "J.S" << Uids {3};
    // As a pattern this would match J.Smith; taken literally it is in no name.
    QTest::newRow("no pattern syntax") << "J.*h" << Uids {};
    QTest::newRow("inside the name") << "on" << Uids {4};
    // Member 5 has both the uid 5 and 5 awards, and still must not be found.
    QTest::newRow("names only, not other columns") << "5" << Uids {};
    QTest::newRow("nobody") << "xyz" << Uids {};
}

void tst_RosterSortFilterProxyModel::search()
{
    QFETCH(QString, text);
    QFETCH(Uids, uids);

    const QVector<Person> people = {
        member(1, "Li (2)"),
        member(2, "li", [](Person& p) { p.device = Roster::DeviceMacos; }),
        member(3, "J.Smith"),
        member(4, "Jones"),
        member(5, "Ann", [](Person& p) { p.awardCount = 5; }),
    };
    Students students(people);
    CoTeachers coTeachers(people);
    RosterSortFilterProxyModel& studentProxy = students.proxy;
    RosterSortFilterProxyModel_AssTea& coProxy = coTeachers.proxy;
    studentProxy.sort(0, Qt::AscendingOrder);
    coProxy.sort(0, Qt::AscendingOrder);

    // Empties the student table first, so that the real search has to bring rows back. The
    // co-teacher proxy goes straight from the full list to the search.
    studentProxy.setSearchText(QStringLiteral("zzz"));
    studentProxy.setSearchText(text);
    coProxy.setSearchText(text);
    QCOMPARE(rowUids(studentProxy), uids);
    QCOMPARE(rowUids(coProxy), uids);
    QCOMPARE(studentProxy.searchText(), text);

    studentProxy.setSearchText(QString());
    QCOMPARE(rowUids(studentProxy), (Uids {5, 3, 4, 2, 1}));
}

void tst_RosterSortFilterProxyModel::searchKeepsViewAndIndexesInStep()
{
    Students shown(sixStudents());
    auto& [model, proxy, modelTester, tester] = shown;
    QTableView view;
    view.setModel(&proxy);
    proxy.sort(0, Qt::AscendingOrder);
    // Persistent indexes follow their row as it moves and turn invalid once it leaves the model,
    // so they reveal whether the proxy reports its changes correctly. Column 3 is used to see that
    // the column survives too.
    const QPersistentModelIndex arne = proxy.index(0, 3); // uid 4, "Arne"
    const QPersistentModelIndex zoe = proxy.index(3, 0); // uid 1
    QCOMPARE(uidOf(arne), quint64(4));

    proxy.setSearchText(QStringLiteral("rne"));
    QCOMPARE(rowUids(proxy), (Uids {4, 2, 6}));
    // The header keeps its own count from the signals of the proxy, so a removal that is not
    // announced would leave it at 6.
    QCOMPARE(view.verticalHeader()->count(), 3);
    QCOMPARE(arne.row(), 0);
    QCOMPARE(arne.column(), 3);
    QVERIFY(!zoe.isValid());

    // Typing on narrows the same way; a change while searching keeps the filter.
    proxy.setSearchText(QStringLiteral("rne "));
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(view.verticalHeader()->count(), 0);
    // The row was filtered out, which ends the index for good; the wider search below brings back
    // the row but not this index.
    QVERIFY(!arne.isValid());
    proxy.setSearchText(QStringLiteral("rne"));
    // The new name still contains the text, so 2 stays; as Bert it no longer does and drops out.
    model.updatePerson(member(2, "Brne"), PersonName);
    QCOMPARE(rowUids(proxy), (Uids {4, 2, 6}));
    model.updatePerson(member(2, "Bert"), PersonName);
    QCOMPARE(rowUids(proxy), (Uids {4, 6}));
    model.addPerson(member(7, "Verne"));
    QCOMPARE(rowUids(proxy), (Uids {4, 7, 6}));
    QCOMPARE(view.verticalHeader()->count(), 3);

    proxy.setSearchText(QString());
    // The six students and Verne, who joined during the search.
    QCOMPARE(view.verticalHeader()->count(), 7);
}

void tst_RosterSortFilterProxyModel::filterRegularExpressionStillApplies()
{
    Students shown(sixStudents());
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(0, Qt::AscendingOrder);

    // This pattern minds the case, so the offline "arne" stays out.
    proxy.setFilterRegularExpression(QRegularExpression(QStringLiteral("^[AÄ]")));
    QCOMPARE(rowUids(proxy), (Uids {4, 2}));
    // Both filters have to agree: the pattern leaves Arne and Ärne, and the search, which ignores
    // case but not the umlaut, leaves Ärne.
    proxy.setSearchText(QStringLiteral("ä"));
    QCOMPARE(rowUids(proxy), (Uids {2}));
    // Has to be announced before the call that triggers the warning, and the test fails if the
    // message never comes. An invalid pattern matches nobody.
    QTest::ignoreMessage(QtWarningMsg, "QString::contains: invalid QRegularExpression object");
    proxy.setFilterRegularExpression(QStringLiteral("("));
    QCOMPARE(rowUids(proxy), Uids {});
}

void tst_RosterSortFilterProxyModel::hoverAndPressReachTheTable()
{
    Students shown(sixStudents());
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.sort(0, Qt::DescendingOrder);
    // By falling name the proxy shows 1, 5, 2, 4, 3, 6, so its row 1 is row 4 of the table.
    const QModelIndex cell = proxy.index(1, 9); // uid 5
    QCOMPARE(uidOf(cell), quint64(5));

    proxy.updateHoverIndex(cell);
    QVERIFY(model.index(4, 9).data(CellHoveredRole).toBool());
    QVERIFY(cell.data(CellHoveredRole).toBool());
    // Hovering one cell marks the whole row, so another column of it answers true as well.
    QVERIFY(proxy.index(1, 0).data(RowHoveredRole).toBool());
    proxy.updatePressIndex(proxy.index(0, 6));
    QVERIFY(model.index(0, 6).data(CellPressedRole).toBool());

    // An index of another model is refused, not mapped.
    RosterSortFilterProxyModel other;
    other.setSourceModel(&model);
    // The other proxy shares the table, but its indexes are not this proxy's own. The call returns
    // false and the hovered cell stays where it was.
    QVERIFY(!proxy.setData(other.index(0, 0), true, CellHoveredRole));
    QVERIFY(model.index(4, 9).data(CellHoveredRole).toBool());

    // An invalid index takes the mark away. All cells are searched, so a mark left behind in any
    // row would be found.
    proxy.updateHoverIndex(QModelIndex());
    proxy.updatePressIndex(QModelIndex());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            QVERIFY(!model.index(row, column).data(CellHoveredRole).toBool());
            QVERIFY(!model.index(row, column).data(CellPressedRole).toBool());
        }
    }

    // Edits pass through as well.
    QVERIFY(proxy.setData(proxy.index(0, 7), false, Qt::EditRole));
    // Row 0 of the proxy is member 1, whose hand was up, so false here proves that the edit
    // arrived.
    QVERIFY(!model.index(0, 7).data(PersonRole).value<Person>().handsUp);
}

void tst_RosterSortFilterProxyModel::reSortPublishesVisibleRowsInOrder()
{
    Students shown;
    auto& [model, proxy, modelTester, tester] = shown;
    proxy.reSort();
    QCOMPARE(ClientSim::count(QStringLiteral("Model::setSortedStudents")), 1);
    QCOMPARE(published(), Uids {});

    model.init(sixStudents());
    proxy.sort(6, Qt::DescendingOrder);
    proxy.reSort();
    QCOMPARE(published(), (Uids {6, 5, 2, 1, 3, 4}));

    proxy.setSearchText(QStringLiteral("RNE"));
    proxy.reSort();
    QCOMPARE(published(), (Uids {6, 2, 4}));
    QCOMPARE(ClientSim::count(QStringLiteral("Model::setSortedStudents")), 3);
}

void tst_RosterSortFilterProxyModel::reSortWithoutClientPublishesNothing()
{
    Students shown(sixStudents());
    // Destroyed after the table is filled, so reSort() has rows to offer but no client to take
    // them.
    ClientSim::destroyModel();
    shown.proxy.reSort();
    QCOMPARE(ClientSim::count(QStringLiteral("Model::setSortedStudents")), 0);
}

void tst_RosterSortFilterProxyModel::otherSourcesSortAndFilterByDisplayText()
{
    // The rows of this model are plain strings and carry no Person record.
    QStringListModel source(
        {QStringLiteral("Carl"), QStringLiteral("anna"), QStringLiteral("Bob")});
    RosterSortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);
    // Capitals come before small letters here, giving Bob, Carl, anna. The German collation used
    // for members would put anna first.
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Bob"));
    proxy.setSearchText(QStringLiteral("A"));
    // The search ignores case on plain text as well and finds Carl and anna.
    QCOMPARE(proxy.rowCount(), 2);
}

// Calls initMain() before the application object is created, so the German locale is set before
// the first slot compares names.
QTEST_MAIN(tst_RosterSortFilterProxyModel)
#include "tst_rostersortfilterproxymodel.moc"
