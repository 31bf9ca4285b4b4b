#include "numbertext.h"
#include "rostermemberlist.h"

#include <QtTest>

#include <cstring>

using Roster::Person;

namespace {

QStringList wordsOf(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// "3:a 1:b": records by uid, the tag as the name, so that a test can tell
// which of two records of one member was kept.
QVector<Person> personsOf(const QString& text)
{
    QVector<Person> persons;
    for (const QString& word : wordsOf(text)) {
        const QStringList pair = word.split(QLatin1Char(':'));
        Person person;
        person.uid = pair.at(0).toULongLong();
        person.name = pair.value(1);
        persons.append(person);
    }
    return persons;
}

QString textOf(const QVector<Person>& persons)
{
    QStringList words;
    for (const Person& person : persons)
        words << QStringLiteral("%1:%2").arg(person.uid).arg(person.name);
    return words.join(QLatin1Char(' '));
}

// The list's rows as "uid:tag", checking that each row's uid beside the
// pointer is its member's.
QString textOf(const RosterMemberList& list)
{
    QStringList words;
    for (int row = 0; row < list.size(); ++row) {
        const Person& person = list.at(row).person();
        words << (list.uidAt(row) == person.uid
                      ? QStringLiteral("%1:%2").arg(person.uid).arg(person.name)
                      : QStringLiteral("row %1 mislabelled").arg(row));
    }
    return words.join(QLatin1Char(' '));
}

// "1 3 5" held, each tagged "old".
RosterMemberList listOf(const QString& uids)
{
    RosterMemberList list;
    for (const QString& word : wordsOf(uids)) {
        Person person;
        person.uid = word.toULongLong();
        person.name = QStringLiteral("old");
        list.insert(list.size(), person);
    }
    return list;
}

// Whether two keys are one key made once rather than two made alike: a key
// is one pointer to shared data.
bool sameKeyData(const QCollatorSortKey& a, const QCollatorSortKey& b)
{
    static_assert(sizeof(QCollatorSortKey) == sizeof(void*), "a key is one pointer");
    void* da = nullptr;
    void* db = nullptr;
    std::memcpy(&da, &a, sizeof da);
    std::memcpy(&db, &b, sizeof db);
    return da == db;
}

} // namespace

// A table's members sorted by uid: finding rows, placing and taking out runs
// of members, replacing records, and the keys kept per member.
class tst_RosterMemberList : public QObject
{
    Q_OBJECT
private slots:
    void lookUp_data();
    void lookUp();
    void rowsOf_data();
    void rowsOf();
    void insertOne_data();
    void insertOne();
    void insertRuns_data();
    void insertRuns();
    void removeRuns_data();
    void removeRuns();
    void removeRowsAtOnce_data();
    void removeRowsAtOnce();
    void insertSortedAtOnce_data();
    void insertSortedAtOnce();
    void replaceRows_data();
    void replaceRows();
    void reset_data();
    void reset();
    void nameKeys_data();
    void nameKeys();
    void variantFollowsEdits();
};

void tst_RosterMemberList::lookUp_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<int>("lowerRow");
    QTest::addColumn<int>("rowOf");

    QTest::newRow("empty list") << "" << quint64(5) << 0 << -1;
    QTest::newRow("below the first") << "2 4 6" << quint64(1) << 0 << -1;
    QTest::newRow("the first") << "2 4 6" << quint64(2) << 0 << 0;
    QTest::newRow("between two") << "2 4 6" << quint64(3) << 1 << -1;
    QTest::newRow("the middle") << "2 4 6" << quint64(4) << 1 << 1;
    QTest::newRow("the last") << "2 4 6" << quint64(6) << 2 << 2;
    QTest::newRow("above the last") << "2 4 6" << quint64(7) << 3 << -1;
    QTest::newRow("the largest uid")
        << "2 18446744073709551615" << quint64(18446744073709551615ULL) << 1 << 1;
}

void tst_RosterMemberList::lookUp()
{
    QFETCH(QString, held);
    QFETCH(quint64, uid);
    QFETCH(int, lowerRow);
    QFETCH(int, rowOf);

    const RosterMemberList list = listOf(held);
    QCOMPARE(list.lowerRow(uid), lowerRow);
    QCOMPARE(list.rowOf(uid), rowOf);
}

void tst_RosterMemberList::rowsOf_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("rows");

    QTest::newRow("nothing given") << "1 2"
                                   << ""
                                   << "";
    QTest::newRow("an empty list holds none") << ""
                                              << "1 2"
                                              << "-1 -1";
    QTest::newRow("in uid order, some not held") << "2 4 6 8"
                                                 << "1 2 5 6 9"
                                                 << "-1 0 -1 2 -1";
    QTest::newRow("in uid order, all held") << "2 4 6"
                                            << "2 4 6"
                                            << "0 1 2";
    QTest::newRow("out of order") << "2 4 6 8"
                                  << "8 2 5 4"
                                  << "3 0 -1 1";
    QTest::newRow("one given twice in order") << "2 4"
                                              << "4 4"
                                              << "1 1";
    QTest::newRow("one given twice apart") << "2 4"
                                           << "4 2 4"
                                           << "1 0 1";
}

void tst_RosterMemberList::rowsOf()
{
    QFETCH(QString, held);
    QFETCH(QString, given);
    QFETCH(QString, rows);

    QStringList records;
    for (const QString& uid : wordsOf(given))
        records << uid + QStringLiteral(":new");
    QCOMPARE(numbersText(listOf(held).rowsOf(personsOf(records.join(QLatin1Char(' '))))), rows);
}

void tst_RosterMemberList::insertOne_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<QString>("after");

    QTest::newRow("into an empty list") << "" << quint64(3) << "3:new";
    QTest::newRow("before the first") << "3 5" << quint64(1) << "1:new 3:old 5:old";
    QTest::newRow("between two") << "3 5" << quint64(4) << "3:old 4:new 5:old";
    QTest::newRow("after the last") << "3 5" << quint64(9) << "3:old 5:old 9:new";
}

void tst_RosterMemberList::insertOne()
{
    QFETCH(QString, held);
    QFETCH(quint64, uid);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    Person person;
    person.uid = uid;
    person.name = QStringLiteral("new");
    RosterMemberList::Member& member = list.insert(list.lowerRow(uid), person);
    QCOMPARE(&member, &list.at(list.rowOf(uid)));
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::insertRuns_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("places");
    QTest::addColumn<int>("runCount");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("after");

    QTest::newRow("nothing given") << "1 2"
                                   << ""
                                   << ""
                                   << "" << 0 << QStringList() << "1:old 2:old";
    QTest::newRow("into an empty list: one run")
        << ""
        << "5:a 3:b"
        << "3:b 5:a"
        << "0 0" << 1 << QStringList {"0 0-2"} << "3:b 5:a";
    QTest::newRow("one run between two members")
        << "1 9"
        << "4:a 3:b"
        << "3:b 4:a"
        << "1 1" << 1 << QStringList {"1 0-2"} << "1:old 3:b 4:a 9:old";
    QTest::newRow("runs at the front, the middle and the end, from the last back")
        << "10 20"
        << "25:a 5:b 15:c 6:d"
        << "5:b 6:d 15:c 25:a"
        << "0 0 1 2" << 3 << QStringList {"2 3-4", "1 2-3", "0 0-2"}
        << "5:b 6:d 10:old 15:c 20:old 25:a";
    QTest::newRow("those already held are left out")
        << "2 4"
        << "4:a 3:b 2:c"
        << "3:b"
        << "1" << 1 << QStringList {"1 0-1"} << "2:old 3:b 4:old";
    QTest::newRow("all already held: nothing to place")
        << "2 4"
        << "4:a 2:b"
        << ""
        << "" << 0 << QStringList() << "2:old 4:old";
    QTest::newRow("one given twice keeps the record given last")
        << ""
        << "7:first 3:x 7:last"
        << "3:x 7:last"
        << "0 0" << 1 << QStringList {"0 0-2"} << "3:x 7:last";
    QTest::newRow("one given three times keeps the last")
        << "1"
        << "7:a 7:b 7:c"
        << "7:c"
        << "1" << 1 << QStringList {"1 0-1"} << "1:old 7:c";
}

// Placed as the tables place new members: each run at its row, from the
// last run back, so that the rows found before stay right.
void tst_RosterMemberList::insertRuns()
{
    QFETCH(QString, held);
    QFETCH(QString, given);
    QFETCH(QString, kept);
    QFETCH(QString, places);
    QFETCH(int, runCount);
    QFETCH(QStringList, runs);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    QVector<Person> persons = personsOf(given);
    const std::vector<int> found = list.placesOf(persons);
    QCOMPARE(textOf(persons), kept);
    QCOMPARE(numbersText(found), places);
    QCOMPARE(RosterMemberList::insertionRunsOf(found), runCount);

    QStringList told;
    RosterMemberList::eachInsertionRun(found, [&](int row, int begin, int end) {
        told << QStringLiteral("%1 %2-%3").arg(row).arg(begin).arg(end);
        list.insert(row, persons.begin() + begin, persons.begin() + end);
    });
    QCOMPARE(told, runs);
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::removeRuns_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("uids");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("runCount");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("after");

    QTest::newRow("nothing asked") << "1 2"
                                   << ""
                                   << "" << 0 << QStringList() << "1:old 2:old";
    QTest::newRow("none held") << "1 2"
                               << "5 7"
                               << "" << 0 << QStringList() << "1:old 2:old";
    QTest::newRow("one") << "1 2 3"
                         << "2"
                         << "1" << 1 << QStringList {"1+1"} << "1:old 3:old";
    QTest::newRow("neighbours make one run") << "1 2 3 4"
                                             << "3 2"
                                             << "1 2" << 1 << QStringList {"1+2"} << "1:old 4:old";
    QTest::newRow("runs from the last back")
        << "1 2 3 4 5 6"
        << "6 1 2 4"
        << "0 1 3 5" << 3 << QStringList {"5+1", "3+1", "0+2"} << "3:old 5:old";
    QTest::newRow("asked twice, not held, all mixed")
        << "1 2 3"
        << "3 9 3 1"
        << "0 2" << 2 << QStringList {"2+1", "0+1"} << "2:old";
    QTest::newRow("everyone") << "1 2 3"
                              << "1 2 3"
                              << "0 1 2" << 1 << QStringList {"0+3"} << "";
}

void tst_RosterMemberList::removeRuns()
{
    QFETCH(QString, held);
    QFETCH(QString, uids);
    QFETCH(QString, rows);
    QFETCH(int, runCount);
    QFETCH(QStringList, runs);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    const std::vector<int> found = list.heldRows(uidsOf(uids));
    QCOMPARE(numbersText(found), rows);
    QCOMPARE(RosterMemberList::removalRunsOf(found), runCount);

    QStringList told;
    RosterMemberList::eachRemovalRun(found, [&](int first, int count) {
        told << QStringLiteral("%1+%2").arg(first).arg(count);
        list.remove(first, count);
    });
    QCOMPARE(told, runs);
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::removeRowsAtOnce_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("after");

    QTest::newRow("none") << "1 2"
                          << ""
                          << "0 1"
                          << "1:old 2:old";
    QTest::newRow("the first") << "1 2 3"
                               << "0"
                               << "-1 0 1"
                               << "2:old 3:old";
    QTest::newRow("the last") << "1 2 3"
                              << "2"
                              << "0 1 -1"
                              << "1:old 2:old";
    QTest::newRow("apart") << "1 2 3 4 5"
                           << "1 3"
                           << "0 -1 1 -1 2"
                           << "1:old 3:old 5:old";
    QTest::newRow("all") << "1 2"
                         << "0 1"
                         << "-1 -1"
                         << "";
}

void tst_RosterMemberList::removeRowsAtOnce()
{
    QFETCH(QString, held);
    QFETCH(QString, rows);
    QFETCH(QString, moved);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    QCOMPARE(numbersText(list.removeRows(intsOf(rows))), moved);
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::insertSortedAtOnce_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("after");

    QTest::newRow("into an empty list") << ""
                                        << "1:a 2:b"
                                        << ""
                                        << "1:a 2:b";
    QTest::newRow("nothing given") << "1 2"
                                   << ""
                                   << "0 1"
                                   << "1:old 2:old";
    QTest::newRow("before, between and after") << "3 6"
                                               << "1:a 4:b 5:c 9:d"
                                               << "1 4"
                                               << "1:a 3:old 4:b 5:c 6:old 9:d";
    QTest::newRow("all after") << "1 2"
                               << "7:a"
                               << "0 1"
                               << "1:old 2:old 7:a";
}

void tst_RosterMemberList::insertSortedAtOnce()
{
    QFETCH(QString, held);
    QFETCH(QString, given);
    QFETCH(QString, moved);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    QVector<Person> persons = personsOf(given);
    QCOMPARE(numbersText(list.insertSorted(persons.begin(), persons.end())), moved);
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::replaceRows_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("after");

    // A record tagged "old" reads as the one held: the row does not change.
    QTest::newRow("nothing given") << "1 2"
                                   << ""
                                   << ""
                                   << ""
                                   << "1:old 2:old";
    QTest::newRow("in uid order, some not held") << "2 4 6"
                                                 << "1:a 2:b 5:c 6:d"
                                                 << "0 2"
                                                 << "0 2"
                                                 << "2:b 4:old 6:d";
    QTest::newRow("unchanged records change no row") << "2 4 6"
                                                     << "2:old 4:e 6:old"
                                                     << "0 1 2"
                                                     << "1"
                                                     << "2:old 4:e 6:old";
    QTest::newRow("out of order: changed rows still ascending") << "2 4 6"
                                                                << "6:a 2:b 7:c"
                                                                << "2 0"
                                                                << "0 2"
                                                                << "2:b 4:old 6:a";
    QTest::newRow("an empty list") << ""
                                   << "1:a"
                                   << ""
                                   << ""
                                   << "";
}

void tst_RosterMemberList::replaceRows()
{
    QFETCH(QString, held);
    QFETCH(QString, given);
    QFETCH(QString, offered);
    QFETCH(QString, changed);
    QFETCH(QString, after);

    RosterMemberList list = listOf(held);
    QVector<Person> persons = personsOf(given);
    std::vector<int> rows;
    const std::vector<int> changedRows = list.replaceRows(persons, [&](int row, Person& record) {
        rows.push_back(row);
        if (list.uidAt(row) != record.uid)
            return false;
        if (list.at(row).person().name == record.name)
            return false;
        list.at(row).edit() = record;
        return true;
    });
    QCOMPARE(numbersText(rows), offered);
    QCOMPARE(numbersText(changedRows), changed);
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::reset_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("after");

    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("sorted by uid") << "5:a 1:b 3:c"
                                   << "1:b 3:c 5:a";
    QTest::newRow("one given twice keeps the record given last") << "3:first 1:b 3:last"
                                                                 << "1:b 3:last";
    QTest::newRow("given twice side by side") << "2:first 2:last"
                                              << "2:last";
    QTest::newRow("given three times among others") << "4:a 2:x 4:b 9:y 4:c"
                                                    << "2:x 4:c 9:y";
}

void tst_RosterMemberList::reset()
{
    QFETCH(QString, given);
    QFETCH(QString, after);

    RosterMemberList list = listOf("3 8");
    list.reset(personsOf(given));
    QCOMPARE(textOf(list), after);
}

void tst_RosterMemberList::nameKeys_data()
{
    QTest::addColumn<bool>("latin");
    QTest::newRow("name") << false;
    QTest::newRow("latin name") << true;
}

// A key is made again after a rename, and kept through a change of any
// other field: sorting a large class compares keys made once per name.
void tst_RosterMemberList::nameKeys()
{
    QFETCH(bool, latin);

    const auto key = [latin](const RosterMemberList::Member& member) -> const QCollatorSortKey& {
        return latin ? member.latinNameKey() : member.nameKey();
    };
    const auto rename = [latin](RosterMemberList::Member& member, const QString& name) {
        (latin ? member.edit().latinName : member.edit().name) = name;
    };

    RosterMemberList list;
    Person ann;
    ann.uid = 1;
    ann.name = ann.latinName = QStringLiteral("Ann");
    Person bob;
    bob.uid = 2;
    bob.name = bob.latinName = QStringLiteral("Bob");
    list.reset({ann, bob});
    RosterMemberList::Member& first = list.at(0);
    const RosterMemberList::Member& second = list.at(1);
    QVERIFY(key(first).compare(key(second)) < 0);

    // Another field changed: the same key.
    const QCollatorSortKey made = key(first);
    first.edit().awardCount = 3;
    first.edit().online = true;
    QVERIFY(sameKeyData(key(first), made));

    // Renamed: a new key, in the new name's order.
    rename(first, QStringLiteral("Cyd"));
    QVERIFY(!sameKeyData(key(first), made));
    QVERIFY(key(first).compare(key(second)) > 0);

    // Renamed in place.
    (latin ? first.edit().latinName : first.edit().name).replace(0, 1, QStringLiteral("A"));
    QVERIFY(key(first).compare(key(second)) < 0);

    // Renamed back to an equal name: the order of that name.
    rename(first, QStringLiteral("Bob"));
    QCOMPARE(key(first).compare(key(second)), 0);
}

void tst_RosterMemberList::variantFollowsEdits()
{
    RosterMemberList list = listOf("4");
    RosterMemberList::Member& member = list.at(0);
    QCOMPARE(member.variant().value<Person>().name, QStringLiteral("old"));
    member.edit().name = QStringLiteral("new");
    QCOMPARE(member.variant().value<Person>().name, QStringLiteral("new"));
    member.edit().awardCount = 2;
    QCOMPARE(member.variant().value<Person>().awardCount, quint32(2));
}

QTEST_GUILESS_MAIN(tst_RosterMemberList)
#include "tst_rostermemberlist.moc"
