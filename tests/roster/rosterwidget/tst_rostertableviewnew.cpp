#include "awardguardtimer.h"
#include "balloontipinroom.h"
#include "clientsim.h"
#include "englishtexts.h"
#include "paintedregion.h"
#include "rostermodelnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "simwidgets.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
// QTest keeps data columns in QVariants, so the function type must be known to the meta-type
// system before addColumn<Change>() and QFETCH use it. The macro specialises a Qt template and
// therefore stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Change)

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
enum Column { Name, Award, Stage, Auth, More };

// A present student of the local group under the local user's full authority.
Person student(quint64 uid, const Change& change = {})
{
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Student %1").arg(uid);
    p.latinName = p.name;
    p.online = true;
    p.manageState = 2;
    // An empty Change, as in the plain rows, must be skipped, since calling an empty std::function
    // throws. Running last lets a change override what is set above, such as online for an absent
    // student.
    if (change)
        change(p);
    return p;
}

// Every signal of a view, as one text each, in the order they came.
class ViewSignals final : public QObject
{
public:
    explicit ViewSignals(RosterTableViewNew* view)
    {
        // Builds the slot for a signal that carries a uid and a flag. The bool goes through arg()
        // as a number, so stageChanged(7, true) is logged as "stage 7 1". Just the pointer to the
        // name is captured, so the name has to be a string literal or something else that outlives
        // the connection.
        auto uidAndFlag = [this](const char* name) {
            return [this, name](qulonglong uid, bool flag) {
                m_log << QStringLiteral("%1 %2 %3").arg(name).arg(uid).arg(flag);
            };
        };
        connect(view, &RosterTableViewNew::stageChanged, this, uidAndFlag("stage"));
        connect(view, &RosterTableViewNew::authChanged, this, uidAndFlag("auth"));
        connect(view, &RosterTableViewNew::awardChanged, this, uidAndFlag("award"));
        connect(view, &RosterTableViewNew::moreSetting, this, [this, view](const QModelIndex& i) {
            // The index must belong to the proxy the view shows, not to the source model behind
            // it. A failed QVERIFY leaves this lambda alone, so the test is marked failed and the
            // entry is missing from the log too.
            QVERIFY(i.model() == view->model());
            m_log << QStringLiteral("more %1,%2").arg(i.row()).arg(i.column());
        });
    }
    QStringList take() { return std::exchange(m_log, {}); }

private:
    QStringList m_log;
};

// A shown table as the window builds it: model, proxy, view at a scale.
struct Table
{
    Table(const QVector<Person>& persons, double scale = 1.0) : view(scale, nullptr), events(&view)
    {
        proxy.setSourceModel(&model);
        model.init(persons);
        // The model comes before the widths, since a header without a model has no sections to
        // size.
        view.setModel(&proxy);
        QVector<int> widths;
        // Widths are rounded down per column: at scale 0.75 the name column gets 438 x 0.75 =
        // 328.5, so 328, and the others 73.5, so 73.
        for (const int w : {438, 98, 98, 98, 98})
            widths << qFloor(w * scale);
        view.setColumnWidths(widths);
        view.resize(view.width(), 600);
        view.move(100, 100);
        view.show();
    }
    QModelIndex cell(int row, int column) const { return proxy.index(row, column); }
    // The rectangle is in viewport coordinates, which is why clicks go to the viewport and not to
    // the view. For an even width QRect's centre lies left of the middle: a cell 98 wide has 48
    // pixels left of it and 49 right.
    QPoint centre(int row, int column) const { return view.visualRect(cell(row, column)).center(); }
    void click(int row, int column, QPoint offset = QPoint())
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(row, column) + offset);
    }
    // The proxy sorts, so a member's row need not be his place in the vector given to the
    // constructor; it is looked up by uid at each click. When the uid is absent, QFAIL marks the
    // test failed but returns from this helper alone.
    void clickUid(quint64 uid, int column)
    {
        for (int row = 0; row < proxy.rowCount(); ++row) {
            if (qvariant_cast<Person>(cell(row, 0).data(PersonRole)).uid == uid)
                return click(row, column);
        }
        QFAIL("no such member");
    }

    // Declaration order matters: members go in reverse, so the signal log and the view are
    // destroyed before the testers, the proxy and the model they refer to.
    RosterModelNew model;
    RosterSortFilterProxyModelNew proxy;
    QAbstractItemModelTester modelTester {&model, kFatal};
    QAbstractItemModelTester proxyTester {&proxy, kFatal};
    RosterTableViewNew view;
    ViewSignals events;
};

} // namespace

class tst_RosterTableViewNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void construction();
    void clicks_data();
    void clicks();
    void onlyTheIconSquareActs_data();
    void onlyTheIconSquareActs();
    void awardGuardPerMember();
    void awardGuardReopensAfterItsInterval();
    void awardGuardRestartsWithEachAward();
    void offlineTip_data();
    void offlineTip();
    void twoTipsLeaveOne();
    void columnWidths_data();
    void columnWidths();
    void columnWidthsIgnoreSectionsTheModelLacks();
    void sortsThroughItsHiddenHeader();
    void aMemberChangeRepaintsItsRowAlone();

private:
    QTranslator m_texts;
};

void tst_RosterTableViewNew::initTestCase()
{
    installEnglishTexts(m_texts);
}

void tst_RosterTableViewNew::init()
{
    ClientSim::reset();
}

void tst_RosterTableViewNew::construction()
{
    RosterTableViewNew view(1.0, nullptr);
    QCOMPARE(view.styleSheet(), QStringLiteral("QTableView{background:transparent;border:none;}"));
    QVERIFY(view.horizontalHeader()->isHidden());
    QVERIFY(view.horizontalHeader()->sectionsClickable());
    QVERIFY(view.horizontalHeader()->isSortIndicatorShown());
    QVERIFY(view.verticalHeader()->isHidden());
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(view.hasMouseTracking());
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
}

void tst_RosterTableViewNew::clicks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected"); // "tip": the offline tip

    const Change none;
    // Sets the four fields that decide what a click may do. In the rows below identity 0 is a
    // teacher, 1 an assistant, 2 a student and 3 a group leader; manageState 2 is full authority,
    // 1 limited and 0 none. The values are captured by copy because the function runs later, in
    // clicks(), when this lambda's parameters are gone.
    const auto with = [](bool online, int identity, bool sameGroup, int manageState) {
        return Change([=](Person& p) {
            p.online = online;
            p.identity = identity;
            p.sameGroup = sameGroup;
            p.manageState = manageState;
        });
    };
    const QStringList nothing;
    QTest::newRow("name does nothing") << int(Name) << none << nothing;
    QTest::newRow("award") << int(Award) << none << QStringList {"award 7 1"};
    // The flag is the state asked for, not the present one: a member off the stage gives 1, one
    // already on it gives 0. Authorising works the same way.
    QTest::newRow("stage: up") << int(Stage) << none << QStringList {"stage 7 1"};
    QTest::newRow("stage: down") << int(Stage) << Change([](Person& p) { p.onStage = true; })
                                 << QStringList {"stage 7 0"};
    QTest::newRow("authorise") << int(Auth) << none << QStringList {"auth 7 1"};
    QTest::newRow("withdraw authorisation")
        << int(Auth) << Change([](Person& p) { p.authorized = true; }) << QStringList {"auth 7 0"};
    QTest::newRow("more") << int(More) << none << QStringList {"more 0,4"};

    // Absent members: only the award acts; an absent student is told why.
    QTest::newRow("absent student: award") << int(Award) << with(false, 2, true, 2)
                                           << QStringList {"award 7 1"};
    QTest::newRow("absent student: stage, the tip") << int(Stage) << with(false, 2, true, 2)
                                                    << QStringList {"tip"};
    QTest::newRow("absent student: authorise, the tip") << int(Auth) << with(false, 2, true, 2)
                                                        << QStringList {"tip"};
    QTest::newRow("absent student: more, nothing") << int(More) << with(false, 2, true, 2)
                                                   << nothing;
    // The tip speaks of a student, so these rows expect it for identity 2 alone; an absent
    // assistant or group leader gives neither a signal nor a tip.
    QTest::newRow("absent assistant: stage, no tip") << int(Stage) << with(false, 1, true, 2)
                                                     << nothing;
    QTest::newRow("absent group leader: authorise, no tip")
        << int(Auth) << with(false, 3, true, 2) << nothing;
    QTest::newRow("absent student of another group: stage, the tip")
        << int(Stage) << with(false, 2, false, 2) << QStringList {"tip"};
    QTest::newRow("absent student of another group: award, nothing")
        << int(Award) << with(false, 2, false, 2) << nothing;

    // A group leader's row: never on stage or authorised by a click.
    QTest::newRow("group leader: stage") << int(Stage) << with(true, 3, true, 2) << nothing;
    QTest::newRow("group leader: authorise") << int(Auth) << with(true, 3, true, 2) << nothing;
    QTest::newRow("group leader: award") << int(Award) << with(true, 3, true, 2)
                                         << QStringList {"award 7 1"};
    QTest::newRow("group leader: more") << int(More) << with(true, 3, true, 2)
                                        << QStringList {"more 0,4"};

    // The local user's limited authority: stage and authorise, no award or more.
    QTest::newRow("limited: stage") << int(Stage) << with(true, 2, true, 1)
                                    << QStringList {"stage 7 1"};
    QTest::newRow("limited: authorise") << int(Auth) << with(true, 2, true, 1)
                                        << QStringList {"auth 7 1"};
    QTest::newRow("limited: award") << int(Award) << with(true, 2, true, 1) << nothing;
    QTest::newRow("limited: more") << int(More) << with(true, 2, true, 1) << nothing;
    QTest::newRow("limited, group leader's more") << int(More) << with(true, 3, true, 1)
                                                  << nothing;

    // No authority: neither stage nor authorise nor award; the more still opens.
    QTest::newRow("no authority: stage") << int(Stage) << with(true, 2, true, 0) << nothing;
    QTest::newRow("no authority: authorise") << int(Auth) << with(true, 2, true, 0) << nothing;
    QTest::newRow("no authority: award") << int(Award) << with(true, 2, true, 0) << nothing;
    QTest::newRow("no authority: more") << int(More) << with(true, 2, true, 0)
                                        << QStringList {"more 0,4"};

    // A present member of another group: nothing acts.
    for (const int column : {int(Award), int(Stage), int(Auth), int(More)}) {
        QTest::addRow("another group, column %d", column)
            << column << with(true, 2, false, 2) << nothing;
    }
    QTest::newRow("teacher row: stage") << int(Stage) << with(true, 0, true, 2)
                                        << QStringList {"stage 7 1"};
}

void tst_RosterTableViewNew::clicks()
{
    QFETCH(int, column);
    QFETCH(Change, change);
    QFETCH(QStringList, expected);

    Table table({student(7, change)});
    // Tips beyond this count are the result of the click. They are appended behind the signals, so
    // a case that gave both would read as the signal first and "tip" last.
    const int tipsBefore = SimWidgets::shownTips().size();
    table.click(0, column);
    QStringList events = table.events.take();
    const QVector<SimWidgets::TipRecord> tips = SimWidgets::shownTips();
    for (int i = tipsBefore; i < tips.size(); ++i) {
        QCOMPARE(tips.at(i).text, QStringLiteral("This student is offline."));
        events << QStringLiteral("tip");
    }
    QCOMPARE(events, expected);
}

void tst_RosterTableViewNew::onlyTheIconSquareActs_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("offset"); // from the cell's centre
    QTest::addColumn<bool>("acts");
    // A square of 36 from 18 left of the centre to 17 right of it.
    QTest::newRow("17 right") << 1.0 << QPoint(17, 0) << true;
    // Even the misses stay inside the cell: at scale 1 it is 98 x 72, with 48 pixels left of its
    // centre and 35 above. A click 19 left or 19 up therefore fails because of the square and not
    // because it hits another cell.
    QTest::newRow("18 right") << 1.0 << QPoint(18, 0) << false;
    QTest::newRow("18 left") << 1.0 << QPoint(-18, 0) << true;
    QTest::newRow("19 left") << 1.0 << QPoint(-19, 0) << false;
    QTest::newRow("17 down") << 1.0 << QPoint(0, 17) << true;
    QTest::newRow("18 down") << 1.0 << QPoint(0, 18) << false;
    QTest::newRow("18 up") << 1.0 << QPoint(0, -18) << true;
    QTest::newRow("19 up") << 1.0 << QPoint(0, -19) << false;
    QTest::newRow("corner inside") << 1.0 << QPoint(-18, 17) << true;
    // 36 x 1.5 is 54, so the square runs from 27 before the centre to 26 after it, across and down
    // alike.
    QTest::newRow("scale 1.5: 26 right") << 1.5 << QPoint(26, 0) << true;
    QTest::newRow("scale 1.5: 27 right") << 1.5 << QPoint(27, 0) << false;
    QTest::newRow("scale 1.5: 27 up") << 1.5 << QPoint(0, -27) << true;
    QTest::newRow("scale 1.5: 28 up") << 1.5 << QPoint(0, -28) << false;
    // 36 x 0.75 is 27: 13 left of the centre to 13 right.
    QTest::newRow("scale 0.75: 13 right") << 0.75 << QPoint(13, 0) << true;
    QTest::newRow("scale 0.75: 14 right") << 0.75 << QPoint(14, 0) << false;
    QTest::newRow("scale 0.75: 13 left") << 0.75 << QPoint(-13, 0) << true;
    QTest::newRow("scale 0.75: 14 left") << 0.75 << QPoint(-14, 0) << false;
}

void tst_RosterTableViewNew::onlyTheIconSquareActs()
{
    QFETCH(double, scale);
    QFETCH(QPoint, offset);
    QFETCH(bool, acts);

    Table table({student(7)}, scale);
    table.click(0, Stage, offset);
    QCOMPARE(table.events.take(), acts ? QStringList {"stage 7 1"} : QStringList());
}

void tst_RosterTableViewNew::awardGuardPerMember()
{
    Table table({student(7), student(8), student(9, [](Person& p) { p.sameGroup = false; })});
    AwardGuardTimer guard(&table.view);
    QVERIFY(guard.timer());
    QCOMPARE(table.view.findChildren<QTimer*>(QStringLiteral("awardGuard")).size(), 1);

    table.clickUid(7, Award);
    // hold() takes the real 250 milliseconds out of the test: the guard stays closed for the next
    // click on the same member, however slowly that click follows.
    guard.hold();
    table.clickUid(7, Award);
    QCOMPARE(table.events.take(), QStringList {"award 7 1"});

    // Another member is always an award of his own, and the guard remembers
    // only the last.
    table.clickUid(8, Award);
    guard.hold();
    // Member 7 was awarded before and is accepted again at once, because the award to 8 has
    // replaced him as the remembered member.
    table.clickUid(7, Award);
    guard.hold();
    QCOMPARE(table.events.take(), (QStringList {"award 8 1", "award 7 1"}));

    // A refused click on another member reopens the guard all the same.
    table.clickUid(9, Award);
    // The last award went to 7 with the guard held, so this click would be refused had the click
    // on 9 not come between. The log shows a single award because 9, of another group, gives none.
    table.clickUid(7, Award);
    QCOMPARE(table.events.take(), QStringList {"award 7 1"});
}

void tst_RosterTableViewNew::awardGuardReopensAfterItsInterval()
{
    Table table({student(7)});
    AwardGuardTimer guard(&table.view);
    QVERIFY(!guard.isRunning());
    table.click(0, Award);
    QVERIFY(guard.isRunning());
    QVERIFY(guard.timer()->isSingleShot());
    QCOMPARE(guard.timer()->interval(), 250);
    guard.hold();
    table.click(0, Award);
    QCOMPARE(table.events.take(), QStringList {"award 7 1"});

    guard.expire();
    table.click(0, Award);
    QCOMPARE(table.events.take(), QStringList {"award 7 1"});
}

// Whatever was left of the last award's interval, the next accepted award
// closes the guard for the full interval.
void tst_RosterTableViewNew::awardGuardRestartsWithEachAward()
{
    Table table({student(7), student(8)});
    AwardGuardTimer guard(&table.view);
    table.clickUid(7, Award);
    // Starting with 60000 also overwrites the timer's interval. The 250 read below therefore
    // proves that the accepted award set the interval again and did not merely restart the timer.
    guard.timer()->start(60000);
    table.clickUid(8, Award);
    QVERIFY(guard.isRunning());
    // Restarted for its own interval (a coarse timer may run a little over),
    // not left with what remained of the long run.
    QCOMPARE(guard.timer()->interval(), 250);
    QVERIFY(guard.timer()->remainingTime() < 1000);
    // hold() leaves the timer stopped with the guard closed, so the timer would be running again
    // at the end if the refused second click on 8 had started it.
    guard.hold();
    table.clickUid(8, Award);
    QCOMPARE(table.events.take(), (QStringList {"award 7 1", "award 8 1"}));
    // A refused click does not restart it.
    QVERIFY(!guard.isRunning());
}

void tst_RosterTableViewNew::offlineTip_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("padding");
    // Sizes are the scale 1 values times the scale, rounded down: a height of 65 gives 97.5, so
    // 97, at 1.5 and 48.75, so 48, at 0.75; a font of 18 gives 13.5, so 13.
    QTest::newRow("stage at scale 1") << 1.0 << int(Stage) << 65 << 12 << 18 << 20;
    QTest::newRow("authorise at scale 1.5") << 1.5 << int(Auth) << 97 << 18 << 27 << 30;
    QTest::newRow("stage at scale 0.75") << 0.75 << int(Stage) << 48 << 9 << 13 << 15;
}

void tst_RosterTableViewNew::offlineTip()
{
    QFETCH(double, scale);
    QFETCH(int, column);
    QFETCH(int, height);
    QFETCH(int, radius);
    QFETCH(int, fontSize);
    QFETCH(int, padding);

    Table table({student(7, [](Person& p) { p.online = false; })}, scale);
    // The icon in the middle of the screen: a tip is kept on the screen, and
    // a wide table has its icons beyond the right edge.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    table.view.move(table.view.pos() + screenCentre
                    - table.view.viewport()->mapToGlobal(table.centre(0, column)));
    QCoreApplication::processEvents(); // the window's move settles
    table.click(0, column);
    QVERIFY(table.events.take().isEmpty());

    const QVector<BalloonTipInRoom*> tips = SimWidgets::liveTips();
    QCOMPARE(tips.size(), 1);
    BalloonTipInRoom* tip = tips.first();
    QCOMPARE(tip->parent(), &table.view);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("This student is offline."));
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QVERIFY(!tip->wordWrap());
    QCOMPARE(tip->showTime(), 3000);
    QCOMPARE(tip->background(), QStringLiteral("#303030"));
    QCOMPARE(tip->textColor(), QStringLiteral("#B0B0B0"));
    QVERIFY(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(tip->windowType(), Qt::Tool);
    QCOMPARE(tip->height(), height);
    QCOMPARE(tip->maximumHeight(), height);
    QCOMPARE(tip->styleSheet(),
             QStringLiteral("QWidget{background: #606060;border:none;border-radius:%1px;"
                            "padding:0px;margin:0px;}")
                 .arg(radius));
    QCOMPARE(tip->textStyleSheet(),
             QStringLiteral("QLabel{color: #B0B0B0;font-size:%1px;padding:%2px %2px %2px %2px;"
                            "margin:0px;}")
                 .arg(fontSize)
                 .arg(padding));
    // Centred on the clicked icon.
    const QPoint icon = table.view.viewport()->mapToGlobal(table.centre(0, column));
    const QRect shown = SimWidgets::shownTips().last().geometry;
    QCOMPARE(shown.topLeft(), icon - QPoint(shown.width() / 2, shown.height() / 2));
    // Its text is whole.
    QLabel* label = tip->label();
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
}

void tst_RosterTableViewNew::twoTipsLeaveOne()
{
    Table table({student(7, [](Person& p) { p.online = false; }),
                 student(8, [](Person& p) { p.online = false; })});
    table.clickUid(7, Stage);
    // value(0) gives null instead of asserting on an empty list, and the QPointer turns null when
    // the tip is destroyed, which is how the test sees the first one go.
    const QPointer<BalloonTipInRoom> first = SimWidgets::liveTips().value(0);
    QVERIFY(first);
    table.clickUid(8, Auth);
    QVERIFY(!first);
    QCOMPARE(SimWidgets::liveTips().size(), 1);
    QCOMPARE(SimWidgets::shownTips().size(), 2);

    // A tip that went by itself is not deleted twice.
    QPointer<BalloonTipInRoom> second = SimWidgets::liveTips().value(0);
    // Deleting it here stands in for a tip that closes itself. The next click replaces the old
    // tip, so the view must notice that it no longer exists.
    delete second.data();
    table.clickUid(7, Stage);
    QCOMPARE(SimWidgets::liveTips().size(), 1);
}

void tst_RosterTableViewNew::columnWidths_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<int>("rowHeight");
    // Row heights are 72 times the scale: 54 at 0.75 and 108 at 1.5. The widths are passed in
    // ready scaled, while the view works out the row height from the scale it was built with.
    QTest::newRow("scale 1") << 1.0 << QVector<int> {438, 98, 98, 98, 98} << 72;
    QTest::newRow("scale 0.75") << 0.75 << QVector<int> {328, 73, 73, 73, 73} << 54;
    QTest::newRow("scale 1.5: no cap on the width") << 1.5 << QVector<int> {657, 147, 147, 147, 147}
                                                    << 108;
}

void tst_RosterTableViewNew::columnWidths()
{
    QFETCH(double, scale);
    QFETCH(QVector<int>, widths);
    QFETCH(int, rowHeight);

    RosterModelNew model;
    QAbstractItemModelTester modelTester(&model, kFatal);
    model.init({student(7), student(8)});
    RosterSortFilterProxyModelNew proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&proxy, kFatal);
    RosterTableViewNew view(scale, nullptr);
    view.setModel(&proxy);
    view.setColumnWidths(widths);

    QCOMPARE(view.width(), std::accumulate(widths.cbegin(), widths.cend(), 0));
    QHeaderView* header = view.horizontalHeader();
    for (int section = 0; section < widths.size(); ++section) {
        QCOMPARE(header->sectionResizeMode(section), QHeaderView::Fixed);
        QCOMPARE(header->sectionSize(section), widths.at(section));
    }
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), rowHeight);
    QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(view.rowHeight(1), rowHeight);
}

void tst_RosterTableViewNew::columnWidthsIgnoreSectionsTheModelLacks()
{
    RosterTableViewNew view(1.0, nullptr);
    // Without a model the header has no sections, yet the view still takes the sum 438 + 98 = 536
    // as its width.
    view.setColumnWidths({438, 98});
    QCOMPARE(view.width(), 536);

    RosterModelNew model;
    QAbstractItemModelTester modelTester(&model, kFatal);
    RosterSortFilterProxyModelNew proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    view.setModel(&proxy);
    // Seven widths meet five sections: the last two have nothing to size and must be passed over
    // while the first five apply.
    view.setColumnWidths({438, 98, 98, 98, 98, 98, 98});
    QCOMPARE(view.horizontalHeader()->count(), 5);
    QCOMPARE(view.horizontalHeader()->sectionSize(4), 98);
}

void tst_RosterTableViewNew::sortsThroughItsHiddenHeader()
{
    // The members are chosen so that no other order gives the same first row: insertion order
    // would put 9 first and uid order 7, while the latin names put Abe, 8, first.
    Table table({student(9, [](Person& p) { p.latinName = QStringLiteral("Cleo"); }),
                 student(8, [](Person& p) { p.latinName = QStringLiteral("Abe"); }),
                 student(7, [](Person& p) { p.latinName = QStringLiteral("Bea"); })});
    // Sorted by name once it has its model.
    QCOMPARE(table.view.horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(table.proxy.sortColumn(), 0);
    QCOMPARE(qvariant_cast<Person>(table.cell(0, 0).data(PersonRole)).uid, quint64(8));

    table.view.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(table.proxy.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(table.view.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(qvariant_cast<Person>(table.cell(0, 0).data(PersonRole)).uid, quint64(9));
    table.view.sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(table.proxy.sortColumn(), 2);
    QCOMPARE(table.view.horizontalHeader()->sortIndicatorSection(), 2);
}

// The model announces a member's whole row and its header on every change:
// only that row is repainted.
void tst_RosterTableViewNew::aMemberChangeRepaintsItsRowAlone()
{
    QVector<Person> persons;
    for (quint64 uid = 10; uid < 20; ++uid)
        persons << student(uid);
    Table table(persons);
    // The first paint of the window has to be over before recording starts, or it would count as a
    // repaint of the other rows.
    QVERIFY(QTest::qWaitForWindowExposed(&table.view));
    QTest::qWait(50);
    PaintedRegion painted(table.view.viewport());

    // At scale 1 row 2 covers 144 to 215 in the viewport. Sorting is by name, so a change of the
    // stage flag does not move the member to another row.
    const int row = 2;
    Person changed = qvariant_cast<Person>(table.cell(row, 0).data(PersonRole));
    changed.onStage = true;
    table.model.updatePerson(changed, PersonOnStage);
    QTest::qWait(50);

    const QRect band(0, table.view.rowViewportPosition(row), table.view.viewport()->width(),
                     table.view.rowHeight(row));
    const QRegion region = painted.take();
    // This check is needed beside the next one, which an empty region would pass even though
    // nothing had been repainted.
    QVERIFY(region.intersects(band));
    QVERIFY(region.subtracted(band).isEmpty());
}

QTEST_MAIN(tst_RosterTableViewNew)
#include "tst_rostertableviewnew.moc"
