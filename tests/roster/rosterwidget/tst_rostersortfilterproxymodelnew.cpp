#include "modelreading.h"
#include "rostermodelnew.h"
#include "rosternewtypes.h"
#include "rostersortfilterproxymodelnew.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using Roster::Person;
using Uids = QVector<quint64>;
// Allows Qt::SortOrder as the type of a test data column.
Q_DECLARE_METATYPE(Qt::SortOrder)

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The values are the column numbers handed to sort(), so their order here matters.
enum Column { Name, Award, Stage, Auth, More };

// Builds an online member outside the group with identity 0, unless told otherwise. An empty latin
// name still gets a readable name such as "member 5", so only the sort key is empty.
Person member(quint64 uid, const QString& latinName, bool online = true, int identity = 2)
{
    Person p;
    p.uid = uid;
    p.name = latinName.isEmpty() ? QStringLiteral("member %1").arg(uid) : latinName;
    p.latinName = latinName;
    p.online = online;
    p.identity = identity;
    p.manageState = 2;
    return p;
}

// A model under a proxy, both under testers, as the window builds them.
struct Table
{
    explicit Table(const QVector<Person>& members)
    {
        // The source is set before the model is filled, so the members reach the proxy as a change
        // it has to follow.
        proxy.setSourceModel(&model);
        model.init(members);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    Uids uids() const { return rowUids(proxy); }

    RosterModelNew model;
    RosterSortFilterProxyModelNew proxy;
    // Member initialisers run before the constructor body, so the testers already watch when the
    // source is set and the model is filled. The declaration order also destroys them before the
    // proxy and the model.
    QAbstractItemModelTester modelTester {&model, kFatal};
    QAbstractItemModelTester proxyTester {&proxy, kFatal};
};

} // namespace

class tst_RosterSortFilterProxyModelNew : public QObject
{
    Q_OBJECT

private slots:
    static void initMain() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void nameOrder();
    void renamedMemberMovesToItsPlace();
    void awardPutsOnlineFirstInBothDirections();
    void order_data();
    void order();
    void moreColumnSortsNothing();
    void filter_data();
    void filter();
    void navigationLetters_data();
    void navigationLetters();
    void firstIndexForLetter();
    void firstIndexOutside_data();
    void firstIndexOutside();
    void reSortListsTheVisibleRowsInOrder();
    void largeTablesFollowEveryChange_data();
    void largeTablesFollowEveryChange();
    void otherSourcesAreReadThroughTheirRoles();
};

void tst_RosterSortFilterProxyModelNew::nameOrder()
{
    // Locale order puts "émile" beside "Emma", not after "zoe"; offline
    // members are not set apart.
    Table table({member(1, QStringLiteral("zoe")), member(2, QStringLiteral("Emma"), false),
                 member(3, QStringLiteral("émile")), member(4, QStringLiteral("7x")),
                 member(5, QString()), member(6, QStringLiteral("_a")),
                 member(7, QStringLiteral("Zed"), true, 0), member(8, QStringLiteral("emma")),
                 member(9, QStringLiteral("bo"), false, 1), member(10, QStringLiteral("Emma"))});
    // Member 7 leads as the only one with identity 0; member 9 with identity 1 is sorted by name
    // like the others. Members 2 and 10 are both "Emma" and fall back to the uid.
    table.proxy.sort(Name, Qt::AscendingOrder);
    // Teachers, then letters, then the rest, each part in locale order and
    // equal names by uid.
    const Uids ascending {7, 9, 3, 8, 2, 10, 1, 6, 5, 4};
    // Only the last three uids are put in order again with the locale's own comparison. The first
    // seven stay as written above, so the rules for the leading groups are still checked against a
    // fixed list.
    const Uids byLocale = [&] {
        Uids u = ascending;
        // Where the locale puts "_a", "" and "7x" among themselves.
        std::sort(u.begin() + 7, u.end(), [&](quint64 a, quint64 b) {
            const QString la = table.model.personByUid(a).latinName;
            const QString lb = table.model.personByUid(b).latinName;
            const int n = QString::localeAwareCompare(la, lb);
            return n < 0 || (n == 0 && a < b);
        });
        return u;
    }();
    QCOMPARE(table.uids(), byLocale);
    QCOMPARE(table.uids().mid(0, 7), ascending.mid(0, 7));

    table.proxy.sort(Name, Qt::DescendingOrder);
    Uids descending = byLocale;
    // By name, descending is the exact reverse: equal names go by falling uid and member 7 ends up
    // last.
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(table.uids(), descending);
}

void tst_RosterSortFilterProxyModelNew::renamedMemberMovesToItsPlace()
{
    Table table({member(1, QStringLiteral("Ann")), member(2, QStringLiteral("Bo")),
                 member(3, QStringLiteral("Cy"))});
    table.proxy.sort(Name, Qt::AscendingOrder);
    QCOMPARE(table.uids(), (Uids {1, 2, 3}));
    QCOMPARE(table.proxy.navigationLetters(), (QList<QChar> {'A', 'B', 'C'}));

    // member() sets both name and latinName, and the update for PersonName must bring over the
    // latin name, since sorting and letters use that one.
    Person renamed = member(1, QStringLiteral("Dee"));
    table.model.updatePerson(renamed, PersonName);
    // Member 1 goes from the first row to the last without another call to sort().
    QCOMPARE(table.uids(), (Uids {2, 3, 1}));
    QCOMPARE(table.proxy.navigationLetters(), (QList<QChar> {'B', 'C', 'D'}));
    QCOMPARE(table.proxy.firstIndexForLetter('D'), table.proxy.index(2, 0));
    // Nobody is left under A, so its lookup must give an invalid index and not the member's former
    // row.
    QVERIFY(!table.proxy.firstIndexForLetter('A').isValid());
}

void tst_RosterSortFilterProxyModelNew::awardPutsOnlineFirstInBothDirections()
{
    auto awarded = [](quint64 uid, quint32 awards, bool online) {
        Person p = member(uid, QStringLiteral("m"), online);
        p.awardCount = awards;
        return p;
    };
    // Ascending gives 5 with no awards, then 2, 4 and 1 with two each, the offline member 1 last
    // of them, then 3 with five. A plain reversal would be 3, 1, 4, 2, 5; the expected 3, 4, 2, 1,
    // 5 keeps the online members ahead while their uids fall.
    Table table({awarded(1, 2, false), awarded(2, 2, true), awarded(3, 5, false),
                 awarded(4, 2, true), awarded(5, 0, false)});
    table.proxy.sort(Award, Qt::AscendingOrder);
    QCOMPARE(table.uids(), (Uids {5, 2, 4, 1, 3}));
    table.proxy.sort(Award, Qt::DescendingOrder);
    QCOMPARE(table.uids(), (Uids {3, 4, 2, 1, 5}));
}

void tst_RosterSortFilterProxyModelNew::order_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Uids>("ascending");

    // 1 offline on stage twice, 2 on stage once, 3 off stage and
    // authorised, 4 off stage, 5 offline on stage and authorised.
    QTest::newRow("stage: on stage, then turns, then uid; online not first")
        << int(Stage) << Uids {4, 3, 2, 5, 1};
    // Off stage comes first: 4, then the authorised 3. On stage follow 1 and 2, equal and so by
    // uid, then the authorised 5.
    QTest::newRow("authorisation: on stage, then authorised, then uid")
        << int(Auth) << Uids {4, 3, 1, 2, 5};
}

void tst_RosterSortFilterProxyModelNew::order()
{
    QFETCH(int, column);
    QFETCH(Uids, ascending);

    auto staged = [](quint64 uid, bool online, bool onStage, quint32 turns, bool authorized) {
        Person p = member(uid, QStringLiteral("m"), online);
        p.onStage = onStage;
        p.stageCount = turns;
        p.authorized = authorized;
        return p;
    };
    // By stage, member 3 comes before those on stage despite its three turns. Members 2 and 5 have
    // one turn each and go by uid, so the offline 5 stands between 2 and 1, which shows that being
    // online plays no part.
    Table table({staged(1, false, true, 2, false), staged(2, true, true, 1, false),
                 staged(3, true, false, 3, true), staged(4, true, false, 0, false),
                 staged(5, false, true, 1, true)});
    table.proxy.sort(column, Qt::AscendingOrder);
    QCOMPARE(table.uids(), ascending);
    table.proxy.sort(column, Qt::DescendingOrder);
    // Unlike the award column, these two columns are expected to reverse completely.
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(table.uids(), ascending);
}

void tst_RosterSortFilterProxyModelNew::moreColumnSortsNothing()
{
    Person a = member(1, QStringLiteral("a"));
    a.awardCount = 1;
    Person b = member(2, QStringLiteral("b"));
    b.awardCount = 3;
    Table table({a, b, member(3, QStringLiteral("c"))});
    table.proxy.sort(Award, Qt::DescendingOrder);
    QCOMPARE(table.uids(), (Uids {2, 1, 3}));
    table.proxy.sort(More, Qt::AscendingOrder);
    QCOMPARE(table.uids(), (Uids {2, 1, 3}));
    // The proxy must go on reporting the award column and its direction, as if the last call to
    // sort() had not been made.
    QCOMPARE(table.proxy.sortColumn(), int(Award));
    QCOMPARE(table.proxy.sortOrder(), Qt::DescendingOrder);
    // The award order still reads the descending direction.
    table.model.updatePerson(member(3, QStringLiteral("c"), false), PersonOnline);
    // This update carries no awards for member 1, which leaves it level with member 3. Member 1
    // stays ahead because it is online and 3 no longer is; by falling uid alone 3 would come
    // first.
    table.model.updatePerson(member(1, QStringLiteral("a"), true), PersonAwardCount);
    QCOMPARE(table.uids(), (Uids {2, 1, 3}));
}

void tst_RosterSortFilterProxyModelNew::filter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("search");
    QTest::addColumn<Uids>("shown");

    QTest::newRow("all") << int(AllStudents) << QString() << Uids {1, 2, 3, 4, 5};
    QTest::newRow("online") << int(OnlineStudents) << QString() << Uids {1, 3, 5};
    QTest::newRow("offline") << int(OfflineStudents) << QString() << Uids {2, 4};
    QTest::newRow("any other type lists the offline ones") << 7 << QString() << Uids {2, 4};
    // The text may stand anywhere in the name, so "Joann" is found as well as "Ann".
    QTest::newRow("search ignores case") << int(AllStudents) << QStringLiteral("ann")
                                         << Uids {1, 2};
    QTest::newRow("search and online") << int(OnlineStudents) << QStringLiteral("ANN")
                                       << Uids {1};
    QTest::newRow("search and offline") << int(OfflineStudents) << QStringLiteral("li")
                                        << Uids {4};
    // Read as a regular expression, the brackets would form a group and "Li (2)" would not match
    // itself.
    QTest::newRow("brackets as typed") << int(AllStudents) << QStringLiteral("Li (2)")
                                       << Uids {4};
    QTest::newRow("a lone bracket as typed") << int(AllStudents) << QStringLiteral("(")
                                             << Uids {4};
    // As a pattern the dot would match any character and bring in member 3, "JxSmith".
    QTest::newRow("a dot as typed") << int(AllStudents) << QStringLiteral("J.Smith")
                                    << Uids {5};
    QTest::newRow("no match") << int(AllStudents) << QStringLiteral("zz") << Uids {};
}

void tst_RosterSortFilterProxyModelNew::filter()
{
    QFETCH(int, type);
    QFETCH(QString, search);
    QFETCH(Uids, shown);

    // The members share the latin name "x", so a hit can only come from name.
    auto named = [](quint64 uid, const char* name, bool online) {
        Person p = member(uid, QStringLiteral("x"), online);
        p.name = QLatin1String(name);
        return p;
    };
    Table table({named(1, "Ann", true), named(2, "Joann", false), named(3, "JxSmith", true),
                 named(4, "Li (2)", false), named(5, "J.Smith", true)});
    table.proxy.setFilterType(type);
    table.proxy.setSearchText(search);
    // No sort was asked for, so the visible rows keep the order of their uids.
    QCOMPARE(table.uids(), shown);
    QCOMPARE(table.proxy.filterType(), type);

    // Back to everyone.
    table.proxy.setFilterType(AllStudents);
    table.proxy.setSearchText(QString());
    QCOMPARE(table.uids(), (Uids {1, 2, 3, 4, 5}));
}

void tst_RosterSortFilterProxyModelNew::navigationLetters_data()
{
    QTest::addColumn<QStringList>("latinNames");
    QTest::addColumn<QString>("letters");

    // "bo" and "Ann" give B and A, which are listed in letter order and not in the order given;
    // the empty name adds no entry.
    QTest::newRow("letters in order, then the rest, empty names left out")
        << QStringList {"bo", "Ann", "7x", ""} << QStringLiteral("AB#");
    QTest::newRow("nobody") << QStringList {} << QString();
    QTest::newRow("only empty names") << QStringList {"", ""} << QString();
    QTest::newRow("only other first characters")
        << QStringList {"7x", "_y", "#"} << QStringLiteral("#");
    // "zed" and "Zoe" share one Z, while É is not merged with E. The keys follow their character
    // codes, so É, ß and Ω come after Z, although the rows themselves are in locale order with
    // "émile" near "Emma".
    QTest::newRow("every letter once, accents and other scripts kept")
        << QStringList {"zed", "Zoe", "émile", "Emma", "ßa", "yan", "Ωmega"}
        << QStringLiteral("EYZÉßΩ");
}

void tst_RosterSortFilterProxyModelNew::navigationLetters()
{
    QFETCH(QStringList, latinNames);
    QFETCH(QString, letters);

    QVector<Person> members;
    // Uids are handed out from 1 in list order, because the vector's size is read before the new
    // member is appended.
    for (const QString& latin : latinNames)
        members << member(quint64(members.size() + 1), latin);
    Table table(members);
    table.proxy.sort(Name, Qt::AscendingOrder);
    QString keys;
    for (QChar key : table.proxy.navigationLetters())
        keys += key;
    QCOMPARE(keys, letters);
}

void tst_RosterSortFilterProxyModelNew::firstIndexForLetter()
{
    Table table({member(1, QStringLiteral("bo")), member(2, QStringLiteral("Ann")),
                 member(3, QStringLiteral("7x")), member(4, QString()),
                 member(5, QStringLiteral("_y"), false), member(6, QStringLiteral("anna"))});
    // Descending reverses the groups too, so names that do not begin with a letter come first
    // here.
    table.proxy.sort(Name, Qt::DescendingOrder);
    const QModelIndex other = table.proxy.firstIndexForLetter('#');
    QCOMPARE(other.column(), 0);
    // The first of "_y" and "7x" in view order, never the empty name.
    const quint64 found = recordAt(table.proxy, other.row()).uid;
    // The locale decides whether "_y" or "7x" comes first, so both are accepted.
    QVERIFY(found == 5 || found == 3);
    // Any row above the one found must have an empty latin name; otherwise an earlier match would
    // have been passed over.
    for (int row = 0; row < other.row(); ++row)
        QVERIFY(recordAt(table.proxy, row).latinName.isEmpty());

    // Both "Ann" and "anna" belong to A, and in descending order "anna", member 6, is the first of
    // them.
    QCOMPARE(recordAt(table.proxy, table.proxy.firstIndexForLetter('A').row()).uid, quint64(6));
    QCOMPARE(recordAt(table.proxy, table.proxy.firstIndexForLetter('B').row()).uid, quint64(1));
    // Keys are upper case and the argument is taken literally: 'a' finds nothing although two
    // names belong to A.
    QVERIFY(!table.proxy.firstIndexForLetter('a').isValid());
    QVERIFY(!table.proxy.firstIndexForLetter('C').isValid());
    // A null character must not lead to member 4, whose empty name has no letter.
    QVERIFY(!table.proxy.firstIndexForLetter(QChar()).isValid());

    // Only visible rows count.
    table.proxy.setFilterType(OfflineStudents);
    // Only the offline member 5, "_y", is left, so it moves up to row 0 under the same key.
    QCOMPARE(table.proxy.firstIndexForLetter('#'), table.proxy.index(0, 0));
    QVERIFY(!table.proxy.firstIndexForLetter('A').isValid());
}

void tst_RosterSortFilterProxyModelNew::firstIndexOutside_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("filter");
    QTest::addColumn<quint64>("uid"); // 0: none

    // Ascending: Ann(2) bo(1) émile(7) Kim(8) 한x(9) 7x(3), with an empty name.
    QTest::newRow("every letter shown: the first other character")
        << QString::fromUtf8("ABÉK한") << 0 << quint64(3);
    QTest::newRow("only A to Z shown: the first letter left out") << "ABK" << 0 << quint64(7);
    QTest::newRow("only A shown: b is left out first") << "A" << 0 << quint64(1);
    QTest::newRow("no letters shown: the first row with a name") << "" << 0 << quint64(2);
    QTest::newRow("only the visible rows count") << "AB" << int(OfflineStudents) << quint64(9);
}

void tst_RosterSortFilterProxyModelNew::firstIndexOutside()
{
    QFETCH(QString, shown);
    QFETCH(int, filter);
    QFETCH(quint64, uid);
    Table table({member(1, QStringLiteral("bo")), member(2, QStringLiteral("Ann")),
                 member(3, QStringLiteral("7x")), member(4, QString()),
                 member(7, QString::fromUtf8("émile")), member(8, QStringLiteral("Kim")),
                 member(9, QString(QChar(0xD55C)) + QStringLiteral("x"), false)});
    table.proxy.sort(Name, Qt::AscendingOrder);
    table.proxy.setFilterType(filter);
    QList<QChar> keys;
    for (const QChar key : shown)
        keys << key;
    const QModelIndex found = table.proxy.firstIndexOutside(keys);
    QCOMPARE(found.isValid() ? recordAt(table.proxy, found.row()).uid : quint64(0), uid);
    if (found.isValid())
        QCOMPARE(found.column(), 0);
}

void tst_RosterSortFilterProxyModelNew::reSortListsTheVisibleRowsInOrder()
{
    Table table({member(1, QStringLiteral("Cy")), member(2, QStringLiteral("Ann"), false),
                 member(3, QStringLiteral("Bo")), member(4, QStringLiteral("Al"))});
    table.proxy.sort(Name, Qt::AscendingOrder);
    // The result holds uids, not row numbers: Al, Ann, Bo, Cy are 4, 2, 3, 1. The later calls
    // expect the same order without the members that the filter or the search hides.
    QCOMPARE(table.proxy.reSort(), (std::vector<quint64> {4, 2, 3, 1}));
    table.proxy.setFilterType(OnlineStudents);
    QCOMPARE(table.proxy.reSort(), (std::vector<quint64> {4, 3, 1}));
    table.proxy.setSearchText(QStringLiteral("y"));
    QCOMPARE(table.proxy.reSort(), (std::vector<quint64> {1}));
    table.proxy.setSearchText(QStringLiteral("q"));
    QVERIFY(table.proxy.reSort().empty());
}

void tst_RosterSortFilterProxyModelNew::largeTablesFollowEveryChange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");

    QTest::newRow("by name") << int(Name) << Qt::AscendingOrder;
    QTest::newRow("by award, descending") << int(Award) << Qt::DescendingOrder;
    QTest::newRow("by stage") << int(Stage) << Qt::AscendingOrder;
}

void tst_RosterSortFilterProxyModelNew::largeTablesFollowEveryChange()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);

    // Enough members that a whole sort is ranked once and the ranks reused.
    QVector<Person> members;
    for (quint64 uid = 1; uid <= 300; ++uid) {
        // Three digits with leading zeros make the text order equal to the uid order; without them
        // "m10" would come before "m2". Every fourth member is offline.
        Person p = member(uid, QStringLiteral("m%1").arg(uid, 3, 10, QLatin1Char('0')),
                          uid % 4 != 0);
        p.awardCount = quint32(uid % 7);
        p.onStage = uid % 3 == 0;
        p.stageCount = quint32(uid % 5);
        members << p;
    }
    Table table(members);
    // Each direction, and the first again, as a fresh proxy sorts them.
    const Qt::SortOrder other
        = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Returning to the first direction checks that nothing kept from the opposite sort affects the
    // result.
    for (Qt::SortOrder direction : {order, other, order}) {
        table.proxy.sort(column, direction);
        RosterSortFilterProxyModelNew fresh;
        QAbstractItemModelTester freshTester(&fresh, kFatal);
        fresh.setSourceModel(&table.model);
        fresh.sort(column, direction);
        // The fresh proxy has sorted only once, so a difference points to state that the
        // long-lived proxy carried over.
        QCOMPARE(table.uids(), rowUids(fresh));
    }
    table.proxy.setSearchText(QStringLiteral("m"));
    table.proxy.setFilterType(OnlineStudents);
    // The search for "m" matches all the names, so only the online filter takes rows away: 225 of
    // the 300 remain.
    const Uids before = table.uids();

    // Member 5 moves to the far end of the order.
    Person moved = table.model.personByUid(5);
    // Only latinName changes. The name stays "m005" and still matches the search, so the member
    // moves within the view and does not drop out of it.
    moved.latinName = QStringLiteral("zz");
    // The far end depends on the direction: most awards when ascending, none when descending. With
    // none, member 5 is level with 7, 14 and so on, and ends up last because its uid is the lowest
    // and ties go by falling uid.
    moved.awardCount = order == Qt::AscendingOrder ? 99 : 0;
    moved.onStage = true;
    moved.stageCount = 99;
    // An update applies the field its role stands for, so four calls are needed, and the proxy
    // passes through the states between them.
    for (PersonDataRole role : {PersonName, PersonAwardCount, PersonOnStage, PersonStageCount})
        table.model.updatePerson(moved, role);
    // The other members must keep their order among themselves, so the old list with 5 moved to
    // its end is the complete expectation.
    Uids expected = before;
    expected.removeOne(5);
    expected << 5;
    QCOMPARE(table.uids(), expected);
    // Still in place after a search, a filter or a sort that follow.
    table.proxy.setSearchText(QString());
    table.proxy.setFilterType(AllStudents);
    table.proxy.sort(column, order);
    {
        // The block ends the fresh proxy and its tester before the model changes again.
        RosterSortFilterProxyModelNew fresh;
        QAbstractItemModelTester freshTester(&fresh, kFatal);
        fresh.setSourceModel(&table.model);
        fresh.sort(column, order);
        QCOMPARE(table.uids(), rowUids(fresh));
    }

    // A member who joins takes his place; one who leaves is gone.
    Person joined = member(1000, QStringLiteral("m0005"));
    // The same award count as member 5 had at first. The latin name "m0005" sorts ahead of "m001",
    // so by name the new member belongs at the front.
    joined.awardCount = 5 % 7;
    table.model.addPerson(joined);
    table.model.removePerson(7);
    // The new member is online, so the offline filter hides it and the next call has to insert it
    // again at its sorted place.
    table.proxy.setFilterType(OfflineStudents);
    table.proxy.setFilterType(AllStudents);
    const Uids shown = table.uids();
    // 300 members, one more and one fewer.
    QCOMPARE(shown.size(), 300);
    QVERIFY(!shown.contains(7));
    // Sorted from scratch, a fresh proxy agrees.
    RosterSortFilterProxyModelNew fresh;
    QAbstractItemModelTester freshTester(&fresh, kFatal);
    fresh.setSourceModel(&table.model);
    fresh.sort(column, order);
    QCOMPARE(shown, rowUids(fresh));
}

void tst_RosterSortFilterProxyModelNew::otherSourcesAreReadThroughTheirRoles()
{
    // A model that is no table of members still filters and indexes, by
    // its roles.
    RosterModelNew members;
    QAbstractItemModelTester membersTester(&members, kFatal);
    members.init({member(1, QStringLiteral("bo")), member(2, QStringLiteral("Ann"), false)});
    // A plain proxy passes the members' data on but is not a roster model itself, so the proxy
    // above it can reach the records only through data() and the roles.
    QSortFilterProxyModel plain;
    QAbstractItemModelTester plainTester(&plain, kFatal);
    plain.setSourceModel(&members);
    RosterSortFilterProxyModelNew proxy;
    QAbstractItemModelTester tester(&proxy, kFatal);
    proxy.setSourceModel(&plain);
    // The letters come out in order even though this proxy has not been sorted.
    QCOMPARE(proxy.navigationLetters(), (QList<QChar> {'A', 'B'}));
    proxy.setFilterType(OnlineStudents);
    QCOMPARE(proxy.reSort(), (std::vector<quint64> {1}));
    // With the offline "Ann" hidden, "bo" is the only row, so the lookup has to give a row of this
    // proxy and not of the source, where it could differ.
    QCOMPARE(proxy.firstIndexForLetter('B'), proxy.index(0, 0));
}

QTEST_MAIN(tst_RosterSortFilterProxyModelNew)
#include "tst_rostersortfilterproxymodelnew.moc"
