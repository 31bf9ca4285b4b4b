/*
 * Runs long random sequences of operations against a roster model and the sorting and filtering
 * proxy on top of it, and checks both against a simple reference. Soak::step() draws an operation
 * from a seeded generator and applies it to the tables and to Reference alike. After a batch of
 * steps, Soak::compare() derives the expected rows, counts and letters from the reference and
 * returns the first difference as text. Item model testers watch both tables throughout. Reference
 * states the proxy's rules a second time, so a change to those rules has to be made in both
 * places.
 */
#include "rostermodelnew.h"
#include "rosternewtypes.h"
#include "rosterpersonfields.h"
#include "rostersortfilterproxymodelnew.h"
#include "soakseeds.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <map>
#include <random>
#include <tuple>

using Roster::Person;

namespace {

// 4000 operations in batches of 25 give 160 comparisons per seed. The total should stay a multiple
// of the batch, or the last operations would run without being compared.
constexpr int kOperations = 4000;
constexpr int kBatch = 25;
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// What the controller's tables must show, worked out from scratch: the
// records by uid, the filter, the search and the last accepted sort.
struct Reference
{
    // The map iterates by ascending unsigned uid, which is also the row order expected of the
    // proxy before a sort is accepted.
    std::map<quint64, Person> records;
    int filterType = AllStudents;
    QString search;
    // -1 means that no sort has been accepted yet; visible() then leaves the records in uid order.
    int sortColumn = -1;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool accepts(const Person& p) const
    {
        // The search is a plain substring of name, not of latinName, and it has to hold together
        // with the online filter.
        if (!search.isEmpty() && !p.name.contains(search, Qt::CaseInsensitive))
            return false;
        if (filterType == AllStudents)
            return true;
        // A type that is neither AllStudents nor OnlineStudents selects the offline members, so
        // the value 7 that step() sometimes sends acts like OfflineStudents.
        return filterType == OnlineStudents ? p.online : !p.online;
    }

    static bool beginsWithLetter(const Person& p)
    {
        return !p.latinName.isEmpty() && p.latinName.at(0).isLetter();
    }

    // The ascending rules of each column, read in the direction sorted.
    bool less(const Person& l, const Person& r) const
    {
        // These rules end in the uid, so two different records never tie and the expected order is
        // unique, although std::sort is not stable.
        switch (sortColumn) {
        case 0: {
            // Identity 0 goes first; the other identities are not told apart. Next come names that
            // begin with a letter, then the rest, and only inside those groups does the locale
            // decide.
            if ((l.identity == 0) != (r.identity == 0))
                return l.identity == 0;
            if (beginsWithLetter(l) != beginsWithLetter(r))
                return beginsWithLetter(l);
            const int n = QString::localeAwareCompare(l.latinName, r.latinName);
            return n < 0 || (n == 0 && l.uid < r.uid);
        }
        case 1:
            // Online members come first in both directions. Ascending swaps the online flags: for
            // an online l and an offline r with equal awards, (n, false) < (n, true) puts l first.
            // Descending keeps the flags in place, because visible() already calls less(b, a), and
            // that call again puts the online record first.
            if (order == Qt::AscendingOrder)
                return std::make_tuple(l.awardCount, r.online, l.uid)
                    < std::make_tuple(r.awardCount, l.online, r.uid);
            return std::make_tuple(l.awardCount, l.online, l.uid)
                < std::make_tuple(r.awardCount, r.online, r.uid);
        case 2:
            // false sorts below true, so ascending begins with those off stage, whatever their
            // stageCount.
            return std::make_tuple(l.onStage, l.stageCount, l.uid)
                < std::make_tuple(r.onStage, r.stageCount, r.uid);
        case 3:
            return std::make_tuple(l.onStage, l.authorized, l.uid)
                < std::make_tuple(r.onStage, r.authorized, r.uid);
        default:
            return l.uid < r.uid;
        }
    }

    QVector<Person> visible() const
    {
        QVector<Person> shown;
        for (const auto& entry : records) {
            if (accepts(entry.second))
                shown << entry.second;
        }
        if (sortColumn >= 0) {
            // Descending swaps the arguments instead of negating the result; !less(a, b) would be
            // true for equal elements and break the strict ordering std::sort requires.
            std::sort(shown.begin(), shown.end(), [this](const Person& a, const Person& b) {
                return order == Qt::AscendingOrder ? less(a, b) : less(b, a);
            });
        }
        return shown;
    }

    // The index key of a record: "él" gives É, "7x" gives #, and an empty latin name gives a null
    // QChar, which compare() leaves out of the letters.
    static QChar key(const Person& p)
    {
        if (p.latinName.isEmpty())
            return {};
        return p.latinName.at(0).isLetter() ? p.latinName.at(0).toUpper() : QLatin1Char('#');
    }
};

class Soak
{
public:
    explicit Soak(quint32 seed) : m_random(seed)
    {
        // Only 68 uids exist in total, 60 here and 8 large ones below, so that adds often meet a
        // uid already present and updates and removals find a record often enough.
        for (quint64 uid = 1; uid <= 60; ++uid)
            m_uids << uid;
        // Above 2^63 too, so that the order by uid is tested as unsigned.
        for (quint64 uid = 0; uid < 8; ++uid)
            m_uids << ((quint64(1) << 63) + uid * 977);
        // One null pixmap and one real one. QPixmap needs a running GUI application, so a Soak can
        // only be built inside a test.
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        m_avatars << QPixmap() << QPixmap::fromImage(image);
    }

    // Uniform over 0 to bound - 1, so bound must be at least 1. Each call advances the shared
    // generator: adding or removing a draw anywhere changes all that follows for the same seed.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }
    quint64 anyUid() { return m_uids.at(pick(m_uids.size())); }

    // Latin names of every kind the index sorts apart: letters of several
    // scripts and cases, digits, symbols, nothing.
    QString latinName()
    {
        static const char* const starts[] = {"an", "Bo", "ca", "De", "él", "Ém", "zo", "Ze",
                                             "7x", "_y", "(", "", "ß", "Ω", "li", "Li"};
        static const char* const rests[] = {"", "a", "n", "na", " (2)", ".Smith", "ra"};
        // The first part holds non-ASCII text and needs fromUtf8(); the second is plain ASCII.
        // "Li" with " (2)" gives "Li (2)", which the search for "li (2)" in step() can hit.
        return QString::fromUtf8(starts[pick(int(std::size(starts)))])
            + QLatin1String(rests[pick(int(std::size(rests)))]);
    }

    Person randomPerson(quint64 uid)
    {
        Person p;
        p.uid = uid;
        p.online = chance(60);
        p.latinName = latinName();
        // One name in five differs from the latin name, so searching by the wrong one of the two
        // fields shows up.
        p.name = chance(80) ? p.latinName : QStringLiteral("J.Smith %1").arg(pick(5));
        p.avatar = m_avatars.at(pick(m_avatars.size()));
        // One draw in ten gives identity 0 or 1, the others 2 or 3, so about 5 percent of the
        // records belong to the group sorted first by name.
        p.identity = pick(10) == 0 ? pick(2) : 2 + pick(2);
        p.onStage = chance(30);
        p.authorized = chance(30);
        p.microphone = Roster::Microphone(pick(3));
        p.camera = Roster::Camera(pick(2));
        p.device = Roster::Device(pick(7));
        p.secondDevice = chance(80) ? Roster::DeviceNone : Roster::DeviceIpad;
        p.awardCount = quint32(pick(4));
        p.handsUp = chance(20);
        p.canChat = chance(50);
        p.manageState = pick(3);
        p.sameGroup = chance(80);
        p.stageCount = quint32(pick(3));
        p.muted = chance(30);
        return p;
    }

    // One operation on model and proxy and the same on the reference; says
    // what it did.
    QString step(RosterModelNew& model, RosterSortFilterProxyModelNew& proxy, Reference& ref)
    {
        // The thresholds share out 100 draws: 2 init, 1 clear, 22 add, 12 remove, 43 update, 6
        // filter, 7 search and 7 sort. Init and clear stay rare so that the tables have time to
        // fill up.
        const int what = pick(100);
        if (what < 2) {
            QVector<Person> all;
            for (int i = 0, n = pick(40); i < n; ++i)
                all << randomPerson(anyUid());
            // Only the records are replaced. Filter, search and sort stay in the reference, so the
            // proxy has to keep them across an init or a clear.
            ref.records.clear();
            for (const Person& p : all)
                ref.records[p.uid] = p; // the last one given stays
            model.init(all);
            return QStringLiteral("init %1").arg(all.size());
        }
        if (what < 3) {
            ref.records.clear();
            model.clear();
            return QStringLiteral("clear");
        }
        if (what < 25) {
            const Person p = randomPerson(anyUid());
            // emplace() does nothing when the uid exists: adding a known member must leave the old
            // record as it was, unlike init, where the last one wins.
            ref.records.emplace(p.uid, p);
            model.addPerson(p);
            return QStringLiteral("add %1").arg(p.uid);
        }
        if (what < 37) {
            const quint64 uid = anyUid();
            ref.records.erase(uid);
            model.removePerson(uid);
            return QStringLiteral("remove %1").arg(uid);
        }
        if (what < 80) {
            const quint64 uid = anyUid();
            // Roles run from 1 to 13, with 99 now and then as a value outside that range.
            const int role = chance(3) ? 99 : 1 + pick(13);
            const Person incoming = randomPerson(uid);
            const auto found = ref.records.find(uid);
            // An update for a uid that is not in the table must not create a record.
            if (found != ref.records.end()) {
                Person expected = withField(found->second, incoming, role);
                // Two roles carry a second field: the microphone brings muted along, and the name
                // brings latinName, which can move the row and change its index letter.
                if (role == PersonMicrophone)
                    expected.muted = incoming.muted;
                if (role == PersonName)
                    expected.latinName = incoming.latinName;
                found->second = expected;
            }
            model.updatePerson(incoming, PersonDataRole(role));
            return QStringLiteral("update %1 role %2").arg(uid).arg(role);
        }
        if (what < 86) {
            const int type = chance(20) ? 7 : pick(3);
            ref.filterType = type;
            proxy.setFilterType(type);
            return QStringLiteral("filter %1").arg(type);
        }
        if (what < 93) {
            // The empty text stands twice, so 2 of 11 draws lift the search. Brackets and dots
            // must match as typed, not as a pattern.
            static const char* const searches[]
                = {"", "", "a", "AN", "li (2)", "(", ".smith", "j.S", "ß", "zz", "É"};
            const QString text = QString::fromUtf8(searches[pick(int(std::size(searches)))]);
            ref.search = text;
            proxy.setSearchText(text);
            return QStringLiteral("search \"%1\"").arg(text);
        }
        const int column = pick(5);
        const Qt::SortOrder order = chance(50) ? Qt::AscendingOrder : Qt::DescendingOrder;
        // The "more" column sorts nothing.
        if (column != 4) {
            // Column 4 still goes to the proxy below, but the reference keeps its previous column
            // and direction.
            ref.sortColumn = column;
            ref.order = order;
        }
        proxy.sort(column, order);
        return QStringLiteral("sort %1 %2").arg(column).arg(int(order));
    }

    // The first difference between the tables and the reference, or nothing.
    static QString compare(const RosterModelNew& model, RosterSortFilterProxyModelNew& proxy,
                           const Reference& ref)
    {
        if (model.rowCount() != int(ref.records.size()))
            return QStringLiteral("model rows %1, expected %2")
                .arg(model.rowCount())
                .arg(ref.records.size());
        // Counted over all records, since onlineCount() belongs to the model and does not depend
        // on the proxy's filter.
        int online = 0;
        for (const auto& entry : ref.records)
            online += int(entry.second.online);
        if (model.onlineCount() != online)
            return QStringLiteral("online %1, expected %2").arg(model.onlineCount()).arg(online);

        const QVector<Person> shown = ref.visible();
        if (proxy.rowCount() != shown.size())
            return QStringLiteral("proxy rows %1, expected %2")
                .arg(proxy.rowCount())
                .arg(shown.size());
        std::vector<quint64> order;
        for (int row = 0; row < shown.size(); ++row) {
            // Whole records are compared through their text form, so a stale field in a correctly
            // placed row is found too.
            const Person got = qvariant_cast<Person>(proxy.index(row, 0).data(PersonRole));
            if (describePerson(got) != describePerson(shown.at(row)))
                return QStringLiteral("row %1: %2, expected %3")
                    .arg(row)
                    .arg(describePerson(got), describePerson(shown.at(row)));
            order.push_back(got.uid);
        }
        if (proxy.reSort() != order)
            return QStringLiteral("reSort differs from the rows");

        QList<QChar> letters;
        bool other = false;
        for (const Person& p : shown) {
            const QChar key = Reference::key(p);
            if (key == QLatin1Char('#'))
                other = true;
            else if (!key.isNull() && !letters.contains(key))
                letters << key;
        }
        std::sort(letters.begin(), letters.end(),
                  [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
        // '#' has a lower code than the letters and would sort to the front, so it is kept apart
        // and appended last.
        if (other)
            letters << QLatin1Char('#');
        if (proxy.navigationLetters() != letters)
            return QStringLiteral("letters differ");
        for (QChar key : letters) {
            int first = 0;
            // The loop needs no bound, because the key was collected from these same rows.
            while (Reference::key(shown.at(first)) != key)
                ++first;
            if (proxy.firstIndexForLetter(key) != proxy.index(first, 0))
                return QStringLiteral("first row of %1 is not %2").arg(key).arg(first);
        }
        return {};
    }

private:
    std::mt19937 m_random;
    QVector<quint64> m_uids;
    QVector<QPixmap> m_avatars;
};

} // namespace

class tst_RosterModelNewSoak : public QObject
{
    Q_OBJECT

private slots:
    // QTEST_MAIN calls initMain() before it creates the application, so the default locale is set
    // before the tests compare names.
    static void initMain() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void soak_data();
    void soak();
};

void tst_RosterModelNewSoak::soak_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : soakSeeds({1, 20260101, 4242}))
        QTest::addRow("seed %u", seed) << seed;
}

void tst_RosterModelNewSoak::soak()
{
    QFETCH(quint32, seed);
    // Printed first, so that even a fatal report of a tester names it.
    qInfo("soak seed %u", seed);
    Soak soak(seed);
    RosterModelNew model;
    RosterSortFilterProxyModelNew proxy;
    proxy.setSourceModel(&model);
    // The testers are attached while the tables are empty and so follow the changes from the first
    // operation on. Declared last, they are destroyed before the proxy and the model they watch.
    QAbstractItemModelTester modelTester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    Reference ref;
    QStringList recent;
    for (int op = 1; op <= kOperations; ++op) {
        recent << soak.step(model, proxy, ref);
        if (op % kBatch)
            continue;
        const QString mismatch = Soak::compare(model, proxy, ref);
        // QVERIFY2 leaves the function at the first mismatch. The operations and the mismatch go
        // into one arg() call, which fills both places in a single pass, so a percent sign inside
        // either text is not taken for a marker.
        QVERIFY2(mismatch.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, after operation %2 (%3): %4")
                                .arg(seed)
                                .arg(op)
                                .arg(recent.join(QStringLiteral("; ")), mismatch)));
        recent.clear();
    }
}

QTEST_MAIN(tst_RosterModelNewSoak)
#include "tst_rostermodelnew_soak.moc"
