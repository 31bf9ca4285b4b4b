/*
 * Checks what the student and co-teacher roster delegates draw, and how they answer the mouse,
 * against a simulated client. Most drawing tests paint a single cell into an image and compare its
 * pixels with a picture built here from icons, colours and offsets. A test fills a model, applies
 * the change its data row carries to the person or the client, and then paints cells, grabs a view
 * or sends mouse events. The client and the avatar counters are shared state, which init() puts
 * back before each data row. Because painting can ask the client anew, the moment at which a test
 * alters the client, before or after filling the model, is part of what it checks.
 */
#include "clientsim.h"
#include "paintprobe.h"
#include "rosteritemdelegate.h"
#include "rosteritemdelegate_asstea.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostertableview.h"
#include "simwidgets.h"
#include "svgpixmapcache.h"
#include "viewtooltip.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QToolTip>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
using SetUp = std::function<void()>;
// QFETCH and addColumn() need these function types known to the meta-type system. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(SetUp)

namespace {

// A model that breaks the item model rules ends the run at once, so a drawing check is not judged
// on top of wrong model signals.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// After init() the teacher is the local user, and the member is both known to the client and the
// person that member() puts into a row.
constexpr quint64 kTeacher = 1;
constexpr quint64 kMember = 7;
// The widths match those given to the real views below: 193 for the name column and 71 for the
// other student columns.
const QSize kNameCell(193, 44);
const QSize kIconCell(71, 44);
const QSize kCoTeacherCell(159, 44);
const QColor kPresentName(0xE5, 0xE5, 0xE5);
const QColor kAbsentName(0x80, 0x80, 0x80);

// Columns of the student table. An unscoped enum, so that the values pass to model.index() as they
// are; data rows still need an explicit int().
enum StudentColumn { Name = 0, Stage = 1, Camera = 5, Award = 6 };
constexpr int kCoTeacherDevice = 4;

// Builds a present person with the camera on. The change runs last, so it can override anything
// set here, the uid included; tests use kMember + 1 to get a second, distinct row.
Person member(const Change& change = {})
{
    Person p;
    p.uid = kMember;
    p.name = QStringLiteral("Ann Lee");
    p.online = true;
    p.manageState = 2;
    p.camera = Roster::CameraOn;
    // The tables use a default-made Change for no change, and calling an empty std::function would
    // throw.
    if (change)
        change(p);
    return p;
}

// One cell painted alone into an opaque black image, as a view would; a
// margin below and above shows what strays out of the cell.
QImage paintCell(const QStyledItemDelegate& delegate, const QModelIndex& index, const QSize& size,
                 qreal ratio = 1, int margin = 0)
{
    // The image is sized in device pixels while the painter works in logical ones: a 193 by 44
    // cell at ratio 2 gives 386 by 88 pixels. With a margin of 40 at ratio 1 the image is 124 high
    // and the cell starts at y 40.
    QImage image((size + QSize(0, 2 * margin)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the translucent stripes need a known colour beneath
    // them to give repeatable results.
    image.fill(Qt::black);
    QPainter painter(&image);
    // Apart from the rectangle the option keeps its defaults, so no hover or selection state
    // reaches the delegate this way.
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, margin), size);
    delegate.paint(&painter, option, index);
    return image;
}

// Takes the top-left pixel as the background, so it suits cells painted without a margin and with
// nothing drawn in that corner.
QRect ink(const QImage& cell)
{
    return inkBounds(cell, cell.rect(), cell.pixel(0, 0));
}

// The role carries the icon's path as text, not a picture. With two devices it holds two paths
// joined by a semicolon.
QString decoration(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).toString();
}

QSize iconSize(const QString& path)
{
    return SvgPixmapCache::instance().defaultSize(path);
}

// QRect::center() rounds down for even sizes: a 71 by 44 cell has its centre at (35, 21), so a 24
// by 24 icon would start at (23, 9).
QPoint centred(const QString& path, const QSize& cell)
{
    const QSize size = iconSize(path);
    return QRect(QPoint(0, 0), cell).center() - QPoint(size.width() / 2, size.height() / 2);
}

// Across the middle, but from the top by half the space left: for the badges.
QPoint badgePlace(const QString& path, const QSize& cell)
{
    // For that same 24 by 24 icon this gives (23, 10), one row lower than centred(). The exact
    // image comparisons tell the two placements apart, so the two helpers must not be merged.
    const QSize size = iconSize(path);
    return QPoint(QRect(QPoint(0, 0), cell).center().x() - size.width() / 2,
                  (cell.height() - size.height()) / 2);
}

// An icon to draw and where its top-left corner goes, in the cell's own coordinates.
struct Icon
{
    QString path;
    QPoint topLeft;
};

// The painted cell's plain background with just these icons on it.
QImage withIcons(const QImage& painted, const QVector<Icon>& icons)
{
    // The background is copied from the painted cell, so a comparison with this image proves the
    // icons and their places but not the stripe colour, which backgroundColours() checks. The
    // format is copied too, as images of different formats would not compare equal.
    QImage expected(painted.size(), painted.format());
    // A raw pixel value can be used for the fill because the cell is opaque, where premultiplied
    // and plain values are the same.
    expected.fill(painted.pixel(0, 0));
    QPainter painter(&expected);
    for (const Icon& icon : icons)
        painter.drawPixmap(icon.topLeft,
                           SvgPixmapCache::instance().pixmap(icon.path, iconSize(icon.path), 1));
    return expected;
}

// Accepts a short grey line through the cell's middle. A cell with nothing drawn fails on the
// width.
bool isDash(const QImage& cell)
{
    const QRect drawn = ink(cell);
    const QPoint middle = cell.rect().center();
    // Antialiasing may spread a one-pixel line thinly over two rows and soften its ends, hence the
    // range of sizes and the loose colour tolerance of 70.
    return drawn.height() <= 2 && drawn.width() >= 8 && drawn.width() <= 11
        && drawn.contains(middle) && pixelsNear(cell, drawn, QColor(0x80, 0x80, 0x80), 70) > 0;
}

// A cell's plain background: black, then each of the fills over the whole
// cell, as the colours are given.
QImage filled(const QSize& size, const QStringList& fills)
{
    // The fills are blended in the order given, in the same image format as paintCell(), so that
    // rounding falls the same way on both sides of a comparison.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const QString& fill : fills)
        painter.fillRect(image.rect(), QColor(fill));
    return image;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// QtTest runs the private slots as tests, calling a slot with the suffix _data first to get the
// rows for the test of the same name.
class tst_RosterItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void backgroundStripesAndHover();
    void backgroundColours_data();
    void backgroundColours();
    void dashAndBadgeColours();
    void studentIconCells_data();
    void studentIconCells();
    void coTeacherIconCells_data();
    void coTeacherIconCells();
    void twoDevicesMeetAtTheMiddle();
    void absentMemberInTheNameCell_data();
    void absentMemberInTheNameCell();
    void longNamesAreElided();
    void avatarsAreRenderedOnce();
    void avatarFetchedAgainAfterUserInfo_data();
    void avatarFetchedAgainAfterUserInfo();
    void clientIsAskedOncePerPaint();
    void dragToStage_data();
    void dragToStage();
    void dragThroughTheView();
    void toolTipsShowNamesAsTyped();
};

// Runs before each test and again before each data row, so a row that destroys the client's model,
// changes the local user or moves someone to another group does not affect the next.
void tst_RosterItemDelegate::init()
{
    // Has to come first, since the members and settings below are added to the state it leaves.
    ClientSim::reset();
    ClientSim::addMember(MemberSpec::teacher(kTeacher, QStringLiteral("Teacher")));
    ClientSim::addMember(MemberSpec::student(kMember, QStringLiteral("Ann Lee")));
    ClientSim::setLocalUser(kTeacher);
    // Breakout groups, and the stage area hidden so that names can be dragged there.
    ClientSim::setInMasterClassroom(false);
    ClientSim::setRegionAVisible(false);
    // The avatar counters are kept apart from the client, and the tests compare them with totals
    // counted from zero.
    SimWidgets::resetAvatarCounters();
}

void tst_RosterItemDelegate::backgroundStripesAndHover()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(), member([](Person& p) { p.uid = kMember + 1; })});
    RosterItemDelegate delegate;
    // Grey level of a pixel near the corner, clear of the icon. This test compares shades only by
    // order; the exact colours are left to backgroundColours().
    auto shade = [&](int row, int column) {
        return qGray(paintCell(delegate, model.index(row, column), kIconCell).pixel(1, 1));
    };

    const int even = shade(0, Stage);
    QVERIFY(shade(1, Stage) != even);
    QCOMPARE(shade(0, Camera), even);

    // The camera cell does not act: hovering it lights its row only.
    model.updateHoverIndex(model.index(0, Camera));
    // Kept as the level of a hovered row, to be compared once the hover has moved to the stage
    // cell.
    const int row = shade(0, Stage);
    QVERIFY(row > even);
    QCOMPARE(shade(0, Camera), row);
    QCOMPARE(shade(1, Stage), shade(1, Camera));

    // The stage cell acts: hovering it lights the cell too.
    model.updateHoverIndex(model.index(0, Stage));
    QVERIFY(shade(0, Stage) > row);
    QCOMPARE(shade(0, Camera), row);
}

void tst_RosterItemDelegate::backgroundColours_data()
{
    // The fills are listed from the bottom up, as filled() paints them.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("hovered"); // row, column; -1 for none
    QTest::addColumn<QStringList>("fills");

    // Colours are written with alpha first. Over black the even stripe gives a grey of about 5,
    // the row hover lifts it to about 16 and the cell hover to about 36. The odd stripe is opaque,
    // so what lies beneath it does not count.
    const QString even = QStringLiteral("#05FFFFFF");
    const QString odd = QStringLiteral("#FF2F2F2F");
    const QString row = QStringLiteral("#0DD8D8D8");
    const QString cell = QStringLiteral("#1AD8D8D8");
    const QPoint none(-1, -1);
    // The int() casts are needed: a data row stores a value under its own type, and that must
    // match the type of the column.
    QTest::newRow("even row") << 0 << int(Camera) << none << QStringList {even};
    QTest::newRow("odd row") << 1 << int(Camera) << none << QStringList {odd};
    QTest::newRow("hovered even row, in a cell that does not act")
        << 0 << int(Camera) << QPoint(0, Camera) << QStringList {even, row};
    QTest::newRow("hovered odd row, beside the hovered cell")
        << 1 << int(Camera) << QPoint(1, Stage) << QStringList {odd, row};
    QTest::newRow("hovered cell that acts")
        << 0 << int(Stage) << QPoint(0, Stage) << QStringList {even, row, cell};
    QTest::newRow("hovered odd cell that acts")
        << 1 << int(Stage) << QPoint(1, Stage) << QStringList {odd, row, cell};
    QTest::newRow("the row below the hovered one")
        << 1 << int(Stage) << QPoint(0, Stage) << QStringList {odd};
}

void tst_RosterItemDelegate::backgroundColours()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, hovered);
    QFETCH(QStringList, fills);

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(), member([](Person& p) { p.uid = kMember + 1; })});
    // The row is in x and the column in y. The hover is given to the model, not to the delegate or
    // the option, so any cell painted afterwards can take it into account.
    if (hovered.x() >= 0)
        model.updateHoverIndex(model.index(hovered.x(), hovered.y()));
    RosterItemDelegate delegate;

    // The expected colour is blended by filled() instead of written as a number, which avoids
    // depending on how the painter rounds.
    const QImage cell = paintCell(delegate, model.index(row, column), kIconCell);
    // The corner, far from the icon.
    QCOMPARE(QColor(cell.pixel(1, 1)), QColor(filled(kIconCell, fills).pixel(1, 1)));
}

void tst_RosterItemDelegate::dashAndBadgeColours()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    // One absent person with 7 awards serves both halves: the camera cell shows the dash, while
    // the award cell keeps its icon and badge although the person is offline.
    model.init({member([](Person& p) {
        p.online = false;
        p.awardCount = 7;
    })});
    RosterItemDelegate delegate;
    const QStringList stripe {QStringLiteral("#05FFFFFF")};

    // The dash across the middle of an absent member's cell.
    const QImage dash = paintCell(delegate, model.index(0, Camera), kIconCell);
    QImage expected = filled(kIconCell, stripe);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(QStringLiteral("#808080")));
        // The middle is (35, 21), so the line runs from x 31 to x 39. The whole image is compared,
        // which makes the render hint and the pen part of the check.
        const QPoint middle = QRect(QPoint(0, 0), kIconCell).center();
        painter.drawLine(middle + QPoint(-4, 0), middle + QPoint(4, 0));
    }
    QCOMPARE(dash, expected);

    // The badge beside the award icon, and its count.
    const QModelIndex award = model.index(0, Award);
    const QString path = decoration(award);
    const QPoint place = badgePlace(path, kIconCell);
    const QSize size = iconSize(path);
    // The badge starts at the icon's centre and therefore overlaps its lower right quarter.
    const QRect badge(place + QPoint(size.width() / 2, size.height() / 2), QSize(18, 13));
    // Guards the sample below: it must lie to the right of the icon, where only the stripe shows
    // through the translucent badge. With a 24-pixel icon at x 23 the badge spans 35 to 52, and
    // the sample at 50 is past the icon's end at 47.
    QVERIFY(badge.right() - 2 > place.x() + size.width());
    const QImage cell = paintCell(delegate, award, kIconCell);
    // The badge colour is partly transparent, so its expected shade is blended over the stripe.
    const QImage fill = filled(kIconCell, stripe + QStringList {QStringLiteral("#CC525252")});
    QCOMPARE(QColor(cell.pixel(badge.right() - 2, badge.center().y())), QColor(fill.pixel(0, 0)));
    QVERIFY(pixelsNear(cell, badge, QColor(QStringLiteral("#D8D8D8")), 8) > 0);
}

void tst_RosterItemDelegate::studentIconCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Change>("change");
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<QString>("expected"); // "icon", "dash", or "badge N" for a badge N wide

    // Both are empty functions, which the test and member() skip.
    const SetUp none;
    const Change present;
    // The values are captured by copy because the function is run by the test, long after this
    // call has returned. The result is wrapped as a Change so that its type fits the column.
    auto counts = [](quint32 awards, quint32 stages, bool online = true) {
        return Change([=](Person& p) {
            p.awardCount = awards;
            p.stageCount = stages;
            p.online = online;
        });
    };
    QTest::newRow("online camera: icon") << int(Camera) << present << none << "icon";
    QTest::newRow("offline camera: dash") << int(Camera) << counts(0, 0, false) << none << "dash";
    // A count of 0 draws no badge, yet the icon stays at the badge place instead of moving to the
    // centre. One and two digits share the width 18; from 100 on it is 23.
    QTest::newRow("award 0: icon alone") << int(Award) << counts(0, 0) << none << "badge 0";
    QTest::newRow("award 7: narrow badge") << int(Award) << counts(7, 0) << none << "badge 18";
    QTest::newRow("award 99: narrow badge") << int(Award) << counts(99, 0) << none << "badge 18";
    QTest::newRow("award 100: wide badge") << int(Award) << counts(100, 0) << none << "badge 23";
    QTest::newRow("offline award: icon and badge")
        << int(Award) << counts(3, 0, false) << none << "badge 18";
    // The stage count shows for a teacher in group 0. The rows after it take away one condition at
    // a time, the viewer's group, the viewer's role or the client itself, and expect the plain
    // centred icon.
    QTest::newRow("stage count in the main class")
        << int(Stage) << counts(0, 3) << none << "badge 18";
    QTest::newRow("stage count 0: icon at the badge place")
        << int(Stage) << counts(0, 0) << none << "badge 0";
    QTest::newRow("stage count in a breakout group: plain icon")
        << int(Stage) << counts(0, 3) << SetUp([] { ClientSim::setGroup(kTeacher, 2); }) << "icon";
    QTest::newRow("stage count for a student viewer: plain icon")
        << int(Stage) << counts(0, 3) << SetUp([] { ClientSim::setLocalUser(kMember); }) << "icon";
    QTest::newRow("stage count without the client: plain icon")
        << int(Stage) << counts(0, 3) << SetUp([] { ClientSim::destroyModel(); }) << "icon";
    QTest::newRow("offline stage: dash") << int(Stage) << counts(0, 3, false) << none << "dash";
}

void tst_RosterItemDelegate::studentIconCells()
{
    QFETCH(int, column);
    QFETCH(Change, change);
    QFETCH(SetUp, setUp);
    QFETCH(QString, expected);

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(change)});
    // Runs after the model is filled and before anything is painted, so a destroyed client or a
    // changed viewer is met by the painting alone.
    if (setUp)
        setUp();
    RosterItemDelegate delegate;
    const QModelIndex index = model.index(0, column);
    const QString path = decoration(index);
    const QImage cell = paintCell(delegate, index, kIconCell);

    if (expected == QLatin1String("dash")) {
        QVERIFY2(isDash(cell), qPrintable(describe(ink(cell))));
    } else if (expected == QLatin1String("icon")) {
        QCOMPARE(cell, withIcons(cell, {{path, centred(path, kIconCell)}}));
    } else {
        // The number after the space is the badge width: "badge 18" gives 18, and "badge 0" asks
        // for the icon by itself.
        const int width = expected.section(QLatin1Char(' '), 1).toInt();
        const QPoint place = badgePlace(path, kIconCell);
        const QImage icon = withIcons(cell, {{path, place}});
        if (width == 0) {
            QCOMPARE(cell, icon);
        } else {
            // The badge's top-left corner is the icon's centre.
            const QSize size = iconSize(path);
            const QRect badge(place + QPoint(size.width() / 2, size.height() / 2),
                              QSize(width, 13));
            // Comparing with the icon-only picture removes the icon, which the badge overlaps, so
            // the remaining difference should be exactly the badge's rectangle.
            const QRect drawn = differenceBounds(cell, icon, cell.rect());
            QVERIFY2(drawn == badge, qPrintable(describe(drawn) + " for " + describe(badge)));
        }
    }
}

void tst_RosterItemDelegate::coTeacherIconCells_data()
{
    QTest::addColumn<quint8>("group");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("master");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<bool>("shown");

    // The teacher is in group 0, so 0 means the same group. In the main classroom the group no
    // longer matters, but an offline member still gets dashes.
    QTest::newRow("local group") << quint8(0) << true << false << true << true;
    QTest::newRow("offline") << quint8(0) << false << false << true << false;
    QTest::newRow("another group") << quint8(3) << true << false << true << false;
    QTest::newRow("another group, in the main classroom")
        << quint8(3) << true << true << true << true;
    QTest::newRow("offline in the main classroom") << quint8(3) << false << true << true << false;
    QTest::newRow("without the client") << quint8(0) << true << false << false << false;
}

void tst_RosterItemDelegate::coTeacherIconCells()
{
    QFETCH(quint8, group);
    QFETCH(bool, online);
    QFETCH(bool, master);
    QFETCH(bool, withClient);
    QFETCH(bool, shown);

    ClientSim::setGroup(kMember, group);
    ClientSim::setInMasterClassroom(master);
    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The person's own group flag is kept in step with the group set in the client, so the two
    // sources do not contradict each other.
    model.init({member([&](Person& p) {
        p.online = online;
        p.sameGroup = group == 0;
    })});
    // Done after filling the model, so it is the painting that finds no client. It then draws
    // dashes even for an online member of the local group.
    if (!withClient)
        ClientSim::destroyModel();
    RosterItemDelegate_AssTea delegate;
    // Starts at 1 because the name cell in column 0 is drawn in another way.
    for (int column = 1; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(0, column);
        const QString path = decoration(index);
        const QImage cell = paintCell(delegate, index, kCoTeacherCell);
        if (shown)
            QCOMPARE(cell, withIcons(cell, {{path, centred(path, kCoTeacherCell)}}));
        else
            QVERIFY2(isDash(cell), qPrintable(QString::number(column)));
    }
}

void tst_RosterItemDelegate::twoDevicesMeetAtTheMiddle()
{
    RosterModel_AssTea model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The first person has a second device, the other does not, so one model covers both layouts.
    model.init({member([](Person& p) { p.secondDevice = Roster::DeviceIpad; }),
                member([](Person& p) { p.uid = kMember + 1; })});
    RosterItemDelegate_AssTea delegate;

    const QModelIndex both = model.index(0, kCoTeacherDevice);
    const QStringList paths = decoration(both).split(QLatin1Char(';'));
    QCOMPARE(paths.size(), 2);
    const QImage two = paintCell(delegate, both, kCoTeacherCell);
    // For a 159 by 44 cell this is (79, 21). The first icon ends at x 78 and the second starts at
    // x 79, so they touch without a gap or an overlap, even when their widths differ.
    const QPoint middle = QRect(QPoint(0, 0), kCoTeacherCell).center();
    const QSize first = iconSize(paths.at(0));
    const QSize second = iconSize(paths.at(1));
    QCOMPARE(two,
             withIcons(two,
                       {{paths.at(0), middle - QPoint(first.width(), first.height() / 2)},
                        {paths.at(1), middle - QPoint(0, second.height() / 2)}}));

    // A lone device icon goes to the centre, not to the left half it would take as one of a pair.
    const QModelIndex one = model.index(1, kCoTeacherDevice);
    const QImage single = paintCell(delegate, one, kCoTeacherCell);
    QCOMPARE(single,
             withIcons(single, {{decoration(one), centred(decoration(one), kCoTeacherCell)}}));
}

void tst_RosterItemDelegate::absentMemberInTheNameCell_data()
{
    QTest::addColumn<bool>("assTea");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("absent");

    const Change present;
    const Change offline([](Person& p) { p.online = false; });
    // Only the person's flag changes here, not the group in the client: the name cell goes by the
    // flag, and just in the co-teacher table.
    const Change otherGroup([](Person& p) { p.sameGroup = false; });
    QTest::newRow("student present") << false << present << false;
    QTest::newRow("student offline") << false << offline << true;
    QTest::newRow("student of another group still present") << false << otherGroup << false;
    QTest::newRow("co-teacher present") << true << present << false;
    QTest::newRow("co-teacher offline") << true << offline << true;
    QTest::newRow("co-teacher of another group") << true << otherGroup << true;
}

void tst_RosterItemDelegate::absentMemberInTheNameCell()
{
    QFETCH(bool, assTea);
    QFETCH(Change, change);
    QFETCH(bool, absent);

    // The master classroom changes the icon cells only, never the name cell.
    ClientSim::setInMasterClassroom(true);
    RosterModel students;
    QAbstractItemModelTester studentsTester(&students, kFatal);
    RosterModel_AssTea coTeachers;
    QAbstractItemModelTester coTeachersTester(&coTeachers, kFatal);
    // Both models and delegates are built, and the row picks a pair. The casts give the two
    // branches of the conditional a common base type.
    QAbstractItemModel& model = assTea ? static_cast<QAbstractItemModel&>(coTeachers) : students;
    students.init({member(change)});
    coTeachers.init({member(change)});
    RosterItemDelegate studentDelegate;
    RosterItemDelegate_AssTea coTeacherDelegate;
    const QStyledItemDelegate& delegate
        = assTea ? static_cast<const QStyledItemDelegate&>(coTeacherDelegate) : studentDelegate;

    const QImage cell = paintCell(delegate, model.index(0, Name), kNameCell);
    // The text area is 133 by 34, starting at (60, 5), which keeps the avatar out of the colour
    // search.
    const QRect text = QRect(QPoint(0, 0), kNameCell).adjusted(60, 5, 0, -5);
    // Grey text has no pixel as bright as the present colour.
    QCOMPARE(pixelsNear(cell, text, kPresentName, 16) > 0, !absent);
    // Expected for present members as well, since the antialiased edges of bright letters pass
    // through this grey. The check above is the one that separates the two cases.
    QVERIFY(pixelsNear(cell, text, kAbsentName, 16) > 0);

    // The mask darkens the avatar: the same member painted present differs there.
    RosterModel present;
    QAbstractItemModelTester presentTester(&present, kFatal);
    present.init({member()});
    // Painted by the same delegate in the same row number, so the stripe and the avatar agree and
    // a difference can come only from the mask.
    const QImage plain = paintCell(delegate, present.index(0, Name), kNameCell);
    // A square of 33 by 33 at (20, 6), which leaves out the name and its change of colour.
    const QRect avatar = QRect(QPoint(0, 0), kNameCell).adjusted(20, 6, -140, -5);
    QCOMPARE(differenceBounds(cell, plain, avatar).isEmpty(), !absent);
}

void tst_RosterItemDelegate::longNamesAreElided()
{
    const QString longName = QStringLiteral("Maximiliana Theodora Wilhelmina von Ausgedehntem "
                                            "Namen und noch viel mehr Text danach am Ende");
    QFont font;
    // The size has to match the delegate's font, or the text would be shortened at a different
    // letter.
    font.setPixelSize(12);
    const QRect text = QRect(QPoint(0, 0), kNameCell).adjusted(60, 5, 0, -5);
    // What fits on two lines of the text area, ending in an ellipsis.
    const QString shortened
        = QFontMetrics(font).elidedText(longName, Qt::ElideRight, 2 * text.width() - 3);
    // Makes sure the name really is too long. Two lines of 133 less 3 give 263 pixels; a name that
    // fitted would let the comparison below pass without testing anything.
    QVERIFY(shortened.endsWith(QChar(0x2026)));

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member([&](Person& p) { p.name = longName; })});
    // Holds the name already shortened. If the delegate cuts the long name at the same point, both
    // cells come out identical, whatever the line break does.
    RosterModel other;
    QAbstractItemModelTester otherTester(&other, kFatal);
    other.init({member([&](Person& p) { p.name = shortened; })});
    RosterItemDelegate delegate;
    const int margin = 40;
    const QImage painted = paintCell(delegate, model.index(0, Name), kNameCell, 1, margin);
    QCOMPARE(painted, paintCell(delegate, other.index(0, Name), kNameCell, 1, margin));

    // The background is sampled at the cell's own corner, at y 40, because the margin above it is
    // black and lacks the stripe.
    const QRect drawn = inkBounds(painted, QRect(60, margin, 133, 44), painted.pixel(0, margin));
    QVERIFY2(text.translated(0, margin).contains(drawn), qPrintable(describe(drawn)));
    // More than one line high, so the name was wrapped and not cut down to a single line. It also
    // rules out an empty text area.
    QVERIFY(drawn.height() > QFontMetrics(font).height());
    // The strips above and below must still be black, which shows that the wrapped text did not
    // spill into neighbouring rows.
    QVERIFY(inkBounds(painted, QRect(0, 0, 193, margin), painted.pixel(0, 0)).isEmpty());
    QVERIFY(inkBounds(painted, QRect(0, margin + 44, 193, margin), painted.pixel(0, 0)).isEmpty());
}

void tst_RosterItemDelegate::avatarsAreRenderedOnce()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member()});
    RosterItemDelegate delegate;
    const QModelIndex name = model.index(0, Name);

    paintCell(delegate, name, kNameCell);
    paintCell(delegate, name, kNameCell);
    // The second paint reused the picture made by the first.
    QCOMPARE(SimWidgets::avatarRequests(kMember), 1);
    QCOMPARE(SimWidgets::magicAvatarCalls(), 1);

    // A picture made for ratio 1 does not serve ratio 2, so this paint makes another.
    paintCell(delegate, name, kNameCell, 2.0);
    QCOMPARE(SimWidgets::magicAvatarCalls(), 2);

    // New user info may bring a new picture.
    model.updatePerson(member([](Person& p) { p.name = QStringLiteral("Ann Li"); }), PersonName);
    paintCell(delegate, name, kNameCell, 2.0);
    // Up from 1 by two: one request for the paint at ratio 2 and one after the update.
    QCOMPARE(SimWidgets::avatarRequests(kMember), 3);

    // So may coming back, and a full reload.
    model.updatePerson(member([](Person& p) {
                           // The new name is repeated so that the online state is the one thing
                           // that differs from the stored person.
                           p.name = QStringLiteral("Ann Li");
                           p.online = false;
                       }),
                       PersonOnline);
    paintCell(delegate, name, kNameCell, 2.0);
    QCOMPARE(SimWidgets::avatarRequests(kMember), 4);
    model.init({member([](Person& p) {
        p.name = QStringLiteral("Ann Li");
        p.online = false;
    })});
    // The index is asked for again because init() reloads the model, after which the old one may
    // no longer be used. The data is the same as before, yet the picture is requested once more;
    // the paint after that shows it is then kept.
    paintCell(delegate, model.index(0, Name), kNameCell, 2.0);
    QCOMPARE(SimWidgets::avatarRequests(kMember), 5);
    paintCell(delegate, model.index(0, Name), kNameCell, 2.0);
    QCOMPARE(SimWidgets::avatarRequests(kMember), 5);
}

void tst_RosterItemDelegate::avatarFetchedAgainAfterUserInfo_data()
{
    QTest::addColumn<bool>("assTea");
    QTest::addColumn<int>("role");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("fetchedAgain");

    // An empty change passes on the same person. The rows using it expect a new request all the
    // same, so it is the role given to updatePerson() that counts, not a difference in the data.
    const Change same;
    const Change renamed([](Person& p) { p.name = QStringLiteral("Ann Li"); });
    const Change offline([](Person& p) { p.online = false; });
    for (const bool assTea : {false, true}) {
        const char* table = assTea ? "co-teacher" : "student";
        QTest::addRow("%s: user info, same name", table)
            << assTea << int(PersonName) << same << true;
        QTest::addRow("%s: user info, new name", table)
            << assTea << int(PersonName) << renamed << true;
        QTest::addRow("%s: online state, unchanged", table)
            << assTea << int(PersonOnline) << same << true;
        QTest::addRow("%s: online state, changed", table)
            << assTea << int(PersonOnline) << offline << true;
        QTest::addRow("%s: another field", table)
            << assTea << int(PersonOnStage) << Change([](Person& p) { p.onStage = true; }) << false;
    }
}

void tst_RosterItemDelegate::avatarFetchedAgainAfterUserInfo()
{
    QFETCH(bool, assTea);
    QFETCH(int, role);
    QFETCH(Change, change);
    QFETCH(bool, fetchedAgain);

    // Through a proxy, as the window shows a table.
    RosterModel students;
    RosterModel_AssTea coTeachers;
    RosterTableModel& model = assTea ? static_cast<RosterTableModel&>(coTeachers)
                                     : static_cast<RosterTableModel&>(students);
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(), member([](Person& p) { p.uid = kMember + 1; })});
    // The delegate gets the proxy's indexes while the update is made in the source model, so the
    // avatar has to be dropped correctly across that mapping.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    RosterItemDelegate studentDelegate;
    RosterItemDelegate_AssTea coTeacherDelegate;
    const QStyledItemDelegate& delegate
        = assTea ? static_cast<const QStyledItemDelegate&>(coTeacherDelegate) : studentDelegate;
    const auto paintBoth = [&] {
        for (int row = 0; row < proxy.rowCount(); ++row)
            paintCell(delegate, proxy.index(row, Name), kNameCell);
    };
    // Fills the store of avatars with one request for each of the two members; the counts below
    // build on this.
    paintBoth();
    QCOMPARE(SimWidgets::avatarRequests(kMember), 1);

    model.updatePerson(member(change), PersonDataRole(role));
    paintBoth();
    // Painted twice after the update: a total of exactly 2 shows both that the avatar was fetched
    // again and that the new one is kept.
    paintBoth();

    QCOMPARE(SimWidgets::avatarRequests(kMember), fetchedAgain ? 2 : 1);
    // The other member's avatar is kept.
    QCOMPARE(SimWidgets::avatarRequests(kMember + 1), 1);
}

// Counts the questions put to the client while a whole table is painted, then checks that the
// answers are not carried over into the next paint.
void tst_RosterItemDelegate::clientIsAskedOncePerPaint()
{
    ClientSim::addMember(MemberSpec::assistant(2, QStringLiteral("Two")));
    ClientSim::addMember(MemberSpec::assistant(3, QStringLiteral("Three")).inGroup(1));
    QVector<Person> students;
    QVector<Person> coTeachers;
    // Six rows with a stage count, so that each has a badge to decide on, while the viewer's role
    // and group are still asked for once in total.
    for (quint64 uid = 10; uid < 16; ++uid) {
        students << member([uid](Person& p) {
            p.uid = uid;
            p.stageCount = 2;
        });
    }
    // The 7 is kMember, added by init(); the other two were added above, one of them in group 1.
    for (quint64 uid : {2, 3, 7})
        coTeachers << member([uid](Person& p) { p.uid = uid; });

    RosterModel studentModel;
    QAbstractItemModelTester studentModelTester(&studentModel, kFatal);
    studentModel.init(students);
    RosterModel_AssTea coTeacherModel;
    QAbstractItemModelTester coTeacherModelTester(&coTeacherModel, kFatal);
    coTeacherModel.init(coTeachers);
    RosterItemDelegate studentDelegate;
    RosterItemDelegate_AssTea coTeacherDelegate;
    RosterTableView studentView;
    RosterTableView coTeacherView(nullptr, true);
    studentView.setModel(&studentModel);
    studentView.setItemDelegate(&studentDelegate);
    coTeacherView.setModel(&coTeacherModel);
    coTeacherView.setItemDelegate(&coTeacherDelegate);
    for (RosterTableView* view : {&studentView, &coTeacherView}) {
        // The co-teacher rows must all fit, since one group query is expected for each of the
        // three.
        view->resize(900, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    // The second round shows that the client is asked again for a new paint, and again just once.
    for (int paint = 0; paint < 2; ++paint) {
        // Clears what showing the windows and the previous grab have counted, so that the numbers
        // belong to the next grab alone.
        ClientSim::resetQueryCounts();
        studentView.grab();
        QCOMPARE(ClientSim::queryCount("Model::isTeacherLike"), quint64(1));
        QCOMPARE(ClientSim::queryCount("Model::getGroupId"), quint64(1));

        ClientSim::resetQueryCounts();
        coTeacherView.grab();
        QCOMPARE(ClientSim::queryCount("Model::inMasterClassoom"), quint64(1));
        // One member's group per row.
        QCOMPARE(ClientSim::queryCount("Model::getGroupId"), quint64(coTeachers.size()));
    }

    // The next paint shows what the client answers then.
    const QImage badges = studentView.grab().toImage();
    // Moving the viewer into a group removes the stage badges, and moving back must restore the
    // very same picture. The model is not touched, so the change can come only from asking the
    // client again.
    ClientSim::setGroup(kTeacher, 2);
    QVERIFY(studentView.grab().toImage() != badges);
    ClientSim::setGroup(kTeacher, 0);
    QCOMPARE(studentView.grab().toImage(), badges);

    const QImage icons = coTeacherView.grab().toImage();
    // The member is now in another group than the teacher, which turns that row's icons into
    // dashes.
    ClientSim::setGroup(kMember, 1);
    QVERIFY(coTeacherView.grab().toImage() != icons);
}

void tst_RosterItemDelegate::dragToStage_data()
{
    // A capital M is a move with the button held over the name, whichever column the row gives for
    // its other events.
    QTest::addColumn<QString>(
        "events"); // p press, r release, m move with the button, n move without
    QTest::addColumn<int>("column");
    QTest::addColumn<Change>("change");
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<int>("requests");

    const Change present;
    const SetUp none;
    const Change offline([](Person& p) { p.online = false; });
    QTest::newRow("press and drag") << "pm" << 0 << present << none << 1;
    QTest::newRow("once per press") << "pmmm" << 0 << present << none << 1;
    // A press allows one request however many moves follow; only a new press allows the next, so
    // this makes 2.
    QTest::newRow("once per press, again after the next") << "pmmrpmm" << 0 << present << none << 2;
    QTest::newRow("a move without the button ends the press") << "pnm" << 0 << present << none << 0;
    QTest::newRow("a move without a press") << "m" << 0 << present << none << 0;
    QTest::newRow("released first") << "prm" << 0 << present << none << 0;
    QTest::newRow("not on the name") << "pm" << 3 << present << none << 0;
    // The press counts wherever it happened: what matters is the cell under the first move. In the
    // next row that move is still off the name, so it uses up the press and reaching the name
    // later does nothing.
    QTest::newRow("pressed elsewhere, dragged onto the name") << "pM" << 3 << present << none << 1;
    QTest::newRow("the press is spent off the name") << "pmM" << 3 << present << none << 0;
    QTest::newRow("offline member") << "pm" << 0 << offline << none << 0;
    QTest::newRow("stage area shown")
        << "pm" << 0 << present << SetUp([] { ClientSim::setRegionAVisible(true); }) << 0;
    QTest::newRow("student viewer")
        << "pm" << 0 << present << SetUp([] { ClientSim::setLocalUser(kMember); }) << 0;
    QTest::newRow("without the client")
        << "pm" << 0 << present << SetUp([] { ClientSim::destroyModel(); }) << 0;
    // The two accessor rows leave the client's model in place and take away one of the objects
    // reached through it; the drag must then do nothing.
    QTest::newRow("without the class state") << "pm" << 0 << present << SetUp([] {
        ClientSim::setNullAccessor(ClientSim::Accessor::CommandClassroomState);
    }) << 0;
    QTest::newRow("without user settings")
        << "pm" << 0 << present
        << SetUp([] { ClientSim::setNullAccessor(ClientSim::Accessor::CommandUserSettings); }) << 0;
}

void tst_RosterItemDelegate::dragToStage()
{
    QFETCH(QString, events);
    QFETCH(int, column);
    QFETCH(Change, change);
    QFETCH(SetUp, setUp);
    QFETCH(int, requests);

    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(change)});
    if (setUp)
        setUp();
    RosterItemDelegate delegate;
    QStyleOptionViewItem option;
    const QPoint pos(30, 20);
    for (const QChar event : events) {
        const QModelIndex index = model.index(0, event == QLatin1Char('M') ? 0 : column);
        const char kind = event.toLatin1();
        // Anything other than p and r becomes a move.
        const QEvent::Type type = kind == 'p' ? QEvent::MouseButtonPress
            : kind == 'r'                     ? QEvent::MouseButtonRelease
                                              : QEvent::MouseMove;
        const bool move = kind == 'm' || kind == 'n' || kind == 'M';
        const Qt::MouseButton button = move ? Qt::NoButton : Qt::LeftButton;
        // Follows Qt's rule that a move has no button of its own and that the held buttons are
        // those left after the event: m has the left button held, n has none, and neither has a
        // release.
        const Qt::MouseButtons held = kind == 'r' || kind == 'n' ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(type, pos, button, held, Qt::NoModifier);
        delegate.editorEvent(&mouse, &model, option, index);
    }
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::dragToStage")), requests);
    if (requests > 0) {
        // Read only when a request is expected, since otherwise there is no last call to look at.
        // The member's uid is the first argument.
        QCOMPARE(ClientSim::last(QStringLiteral("CommandUserSettings::dragToStage")).arguments,
                 (QVariantList {qulonglong(kMember), false}));
    }
}

// Repeats the drag with real widget events, so that the view's forwarding to the delegate and the
// proxy's indexes are covered too.
void tst_RosterItemDelegate::dragThroughTheView()
{
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member()});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    RosterTableView view;
    RosterItemDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&proxy);
    // The name column followed by ten columns of 71.
    view.setColumnWidths(QVector<int> {193, 71, 71, 71, 71, 71, 71, 71, 71, 71, 71});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Taken once the window is exposed, when the columns and rows have their final places.
    const QRect name = view.visualRect(proxy.index(0, 0));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, name.center());
    for (int step = 1; step <= 3; ++step) {
        // QTest::mouseMove() has no parameter for a held button, so the moves are built by hand.
        // They go 5, 10 and 15 pixels to the right and stay within the name cell; three moves must
        // still give one request.
        QMouseEvent move(QEvent::MouseMove, name.center() + QPoint(5 * step, 0), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, name.center() + QPoint(15, 0));
    QCOMPARE(ClientSim::count(QStringLiteral("CommandUserSettings::dragToStage")), 1);
}

void tst_RosterItemDelegate::toolTipsShowNamesAsTyped()
{
    // Qt shows text that looks like markup as rich text, which would swallow the tags and join the
    // two spaces. The tool tip must therefore escape the name or otherwise keep it literal.
    const QString typed = QStringLiteral("<b>Bo</b> & <i>Li</i>  (2)");
    RosterModel model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member([&](Person& p) { p.name = typed; })});
    RosterTableView view;
    RosterItemDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.setColumnWidths(QVector<int> {193, 71, 71, 71, 71, 71, 71, 71, 71, 71, 71});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(showToolTip(view, model.index(0, 0)));
    QCOMPARE(shownToolTipText(), typed);
    // The tool tip belongs to the whole application, so it is hidden here and does not outlast the
    // view.
    QToolTip::hideText();
}

// The views and tool tips need a widget application, which this macro sets up. The moc file is
// included after it because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_RosterItemDelegate)
#include "tst_rosteritemdelegate.moc"
