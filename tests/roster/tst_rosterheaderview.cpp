/*
 * Checks RosterHeaderView inside a table put together from a model, a sort proxy and a
 * RosterTableView. Mouse moves and presses go to the header's viewport; the outcome is read from
 * signals, from the proxy's sort column and from the pixels of a grabbed image. A click on a
 * sortable section sorts and emits one tracking name, which the table view passes on, while
 * student sections 8 and 9 do neither. Hover colour and sort arrow can only be seen in what is
 * painted, so those tests compare images and search for the two text colours that init() sets.
 */
#include "clientsim.h"
#include "englishtexts.h"
#include "paintprobe.h"
#include "rosterheaderview.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostertableview.h"
#include "simwidgets.h"
#include "svgpixmapcache.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

namespace {

// A model that breaks the rules of QAbstractItemModel stops the program at the spot and does not
// just log.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// Far apart, so that blended pixels at the edges of letters in one colour do not pass for the
// other.
const QColor kHoverText(255, 0, 0);
const QColor kNormalText(0, 160, 0);

// A table as the window builds it: model, proxy, view with sorting on.
struct Table
{
    explicit Table(bool assTea)
    {
        if (assTea)
            model = std::make_unique<RosterModel_AssTea>();
        else
            model = std::make_unique<RosterModel>();
        proxy.setSourceModel(model.get());
        // Model and proxy each get a tester, so a broken signal is caught at the source and not
        // only after the proxy has passed it on.
        modelTester = std::make_unique<QAbstractItemModelTester>(model.get(), kFatal);
        tester = std::make_unique<QAbstractItemModelTester>(&proxy, kFatal);
        view = std::make_unique<RosterTableView>(nullptr, assTea);
        // Switched on before the model arrives; construction() expects the proxy to be sorted by
        // column 0 right after this constructor.
        view->setSortingEnabled(true);
        view->setModel(&proxy);
        // One width for each column: 5 for co-teachers, 11 for students.
        view->setColumnWidths(assTea ? QVector<int> {193, 159, 159, 159, 159}
                                     : QVector<int> {193, 71, 71, 71, 71, 71, 71, 71, 71, 71, 71});
        // Room for every title and its arrow.
        view->resize(assTea ? 900 : 1400, 300);
        view->show();
    }

    // Null if the view does not carry a RosterHeaderView; construction() checks that before the
    // other tests build on it.
    RosterHeaderView* header() const
    {
        return qobject_cast<RosterHeaderView*>(view->horizontalHeader());
    }
    QPoint sectionMiddle(int section) const
    {
        return QPoint(header()->sectionViewportPosition(section)
                          + header()->sectionSize(section) / 2,
                      header()->height() / 2);
    }
    QRect sectionRect(int section) const
    {
        return QRect(header()->sectionViewportPosition(section), 0, header()->sectionSize(section),
                     header()->height());
    }
    // Sends the event straight to the viewport, which gets the mouse moves, without moving the
    // real cursor. No button is held, so this is hovering and not dragging.
    void moveTo(const QPoint& pos) const
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header()->viewport(), &move);
    }
    // Grabs the viewport alone, so that positions from sectionRect() can be used in the image as
    // they are.
    QImage image() const { return header()->viewport()->grab().toImage(); }

    // Members are destroyed from the last to the first: the view goes before the testers and the
    // proxy, and the model it all rests on goes last.
    std::unique_ptr<QAbstractTableModel> model;
    QSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<RosterTableView> view;
};

} // namespace

class tst_RosterHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void construction();
    void pressSortsAndTracks_data();
    void pressSortsAndTracks();
    void pressBesideTheSections();
    void enterAndLeave();
    void hoveredTitleColour_data();
    void hoveredTitleColour();
    void sortArrowBesideTheSortedTitle_data();
    void sortArrowBesideTheSortedTitle();

private:
    // A member, so that the titles stay translated through all tests.
    QTranslator m_titles;
};

void tst_RosterHeaderView::initTestCase()
{
    // The titles as users read them, not their ids.
    installEnglishTexts(m_titles);
}

void tst_RosterHeaderView::init()
{
    ClientSim::reset();
    ClientSim::setLocalUser(1);
    ClientSim::addMember(MemberSpec::teacher(1, QStringLiteral("Teacher")));
    // The tests take Level1 for the hovered title and Level2 for all the others.
    SimWidgets::setTextColor(ZeqColor::Level1, kHoverText);
    SimWidgets::setTextColor(ZeqColor::Level2, kNormalText);
}

void tst_RosterHeaderView::construction()
{
    Table table(false);
    RosterHeaderView* header = table.header();
    QVERIFY(header);
    QCOMPARE(header->parent(), table.view.get());
    QVERIFY(header->sectionsClickable());
    QVERIFY(header->hasMouseTracking());
    QCOMPARE(header->height(), 32);
    QFont big = header->font();
    // A 40 px font is taller than the header, so this shows that the height is fixed and does not
    // follow the font.
    big.setPixelSize(40);
    header->setFont(big);
    QCOMPARE(header->height(), 32);
    // The view sorts by name as soon as it has a model.
    QCOMPARE(table.proxy.sortColumn(), 0);
    QCOMPARE(table.proxy.sortOrder(), Qt::AscendingOrder);
}

void tst_RosterHeaderView::pressSortsAndTracks_data()
{
    QTest::addColumn<bool>("assTea");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name"); // empty: no tracking, no sort

    // The position in the array is the section number. The empty names at 8 and 9 belong to
    // private chat and remove, the columns that cannot be sorted.
    const char* students[] = {"学生姓名排序",
                              "学生上下台排序",
                              "学生授权排序",
                              "学生禁言排序",
                              "学生麦克风排序",
                              "学生摄像头排序",
                              "学生奖励排序",
                              "学生举手排序",
                              "",
                              "",
                              "学生设备排序"};
    for (int section = 0; section < 11; ++section) {
        QTest::addRow("students, section %d", section)
            << false << section << QString::fromUtf8(students[section]);
    }
    const char* coTeachers[] = {"联席教师姓名排序", "联席教师上下台排序", "联席教师麦克风排序",
                                "联席教师摄像头排序", "联席教师设备排序"};
    for (int section = 0; section < 5; ++section) {
        QTest::addRow("co-teachers, section %d", section)
            << true << section << QString::fromUtf8(coTeachers[section]);
    }
}

void tst_RosterHeaderView::pressSortsAndTracks()
{
    QFETCH(bool, assTea);
    QFETCH(int, section);
    QFETCH(QString, name);

    Table table(assTea);
    // Start from another column, so that sorting by the section shows.
    const int start = section == 1 ? 2 : 1;
    table.view->sortByColumn(start, Qt::DescendingOrder);
    // The spies come after the first sort, so they see only what the click causes.
    QSignalSpy header(table.header(), &RosterHeaderView::trackHeaderClick);
    QSignalSpy relayed(table.view.get(), &RosterTableView::trackRosterToUse);
    QSignalSpy pressed(table.header(), &QHeaderView::sectionPressed);

    // A full click, because QHeaderView emits sectionPressed() on the press but moves the sort
    // indicator on the release.
    QTest::mouseClick(table.header()->viewport(), Qt::LeftButton, {}, table.sectionMiddle(section));

    const bool sortable = !name.isEmpty();
    QCOMPARE(header.count(), sortable ? 1 : 0);
    QCOMPARE(relayed.count(), sortable ? 1 : 0);
    if (sortable) {
        QCOMPARE(header.at(0).at(0).toString(), name);
        QCOMPARE(relayed.at(0).at(0).toString(), name);
    }
    // A press on a section that cannot be sorted must not reach QHeaderView at all, otherwise the
    // indicator would move there and the proxy would sort.
    QCOMPARE(pressed.count(), sortable ? 1 : 0);
    QCOMPARE(table.header()->sortIndicatorSection(), sortable ? section : start);
    QCOMPARE(table.proxy.sortColumn(), sortable ? section : start);
}

void tst_RosterHeaderView::pressBesideTheSections()
{
    Table table(true);
    // Sections that do not fill the header leave room beside the last one.
    table.header()->setSectionResizeMode(QHeaderView::Fixed);
    for (int section = 0; section < table.header()->count(); ++section)
        table.header()->resizeSection(section, 100);
    // Five sections of 100 px end at 500 in a view 900 px wide, so the point at 520 lies beside
    // them and still inside the header.
    QVERIFY(table.header()->length() + 40 < table.header()->width());
    const QPoint beside(table.header()->length() + 20, 10);
    QVERIFY(table.header()->logicalIndexAt(beside) < 0);
    QSignalSpy tracked(table.header(), &RosterHeaderView::trackHeaderClick);
    QSignalSpy pressed(table.header(), &QHeaderView::sectionPressed);

    QTest::mousePress(table.header()->viewport(), Qt::LeftButton, {}, beside);

    QCOMPARE(tracked.count(), 0);
    // The header's own handling still sees the press.
    QCOMPARE(pressed.count(), 1);
    // Beside the sections the logical index is -1, which has no tracking name. Unlike a press on
    // section 8 or 9, this one is passed on to QHeaderView.
    QCOMPARE(pressed.at(0).at(0).toInt(), -1);
    // Pairs the press with its release, so that no later test begins with a button held down.
    QTest::mouseRelease(table.header()->viewport(), Qt::LeftButton, {}, beside);
}

void tst_RosterHeaderView::enterAndLeave()
{
    Table table(false);
    QSignalSpy entered(table.header(), &RosterHeaderView::mouseEntered);
    QSignalSpy hover(table.view.get(), &RosterTableView::hoverIndexChanged);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(table.header(), &enter);
    QCOMPARE(entered.count(), 1);
    // The table shows no hovered row while the mouse is on the header.
    QCOMPARE(hover.count(), 1);
    QVERIFY(!hover.at(0).at(0).toModelIndex().isValid());

    // The hover colour must be there first; only then does its absence after the leave event prove
    // anything.
    table.moveTo(table.sectionMiddle(2));
    QVERIFY(pixelsNear(table.image(), table.sectionRect(2), kHoverText) > 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(table.header(), &leave);
    QCOMPARE(pixelsNear(table.image(), table.sectionRect(2), kHoverText), 0);
    // Neither the move nor the leave may count as an entry; only the next enter event raises the
    // count to 2.
    QCOMPARE(entered.count(), 1);

    QCoreApplication::sendEvent(table.header(), &enter);
    QCOMPARE(entered.count(), 2);
}

void tst_RosterHeaderView::hoveredTitleColour_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("name") << 0 << true;
    QTest::newRow("award") << 6 << true;
    QTest::newRow("private chat never") << 8 << false;
    QTest::newRow("remove never") << 9 << false;
    QTest::newRow("device") << 10 << true;
}

void tst_RosterHeaderView::hoveredTitleColour()
{
    QFETCH(int, section);
    QFETCH(bool, highlighted);
    Table table(false);
    table.moveTo(table.sectionMiddle(section));
    const QImage image = table.image();
    // All sections are checked, not just the one under the mouse: at most one may be highlighted.
    // For "private chat never" none is, and all 11 must show the normal colour.
    for (int other = 0; other < 11; ++other) {
        const QRect rect = table.sectionRect(other);
        const bool hoverColour = pixelsNear(image, rect, kHoverText) > 0;
        QCOMPARE(hoverColour, highlighted && other == section);
        // A title is painted in one colour or the other, so a section without the hover colour
        // must show the normal one; a blank section would fail.
        QCOMPARE(pixelsNear(image, rect, kNormalText) > 0, !hoverColour);
    }
}

void tst_RosterHeaderView::sortArrowBesideTheSortedTitle_data()
{
    QTest::addColumn<int>("section");
    QTest::newRow("name: after the left-aligned title") << 0;
    QTest::newRow("stage") << 1;
    QTest::newRow("award") << 6;
    QTest::newRow("hands up: after the centred title") << 7;
    QTest::newRow("device") << 10;
}

void tst_RosterHeaderView::sortArrowBesideTheSortedTitle()
{
    QFETCH(int, section);
    Table table(false);
    // The first sort goes to another column, so the first image shows this section without an
    // arrow.
    const int elsewhere = section == 1 ? 2 : 1;
    table.view->sortByColumn(elsewhere, Qt::AscendingOrder);
    const QImage without = table.image();
    table.view->sortByColumn(section, Qt::DescendingOrder);
    const QImage descending = table.image();
    table.view->sortByColumn(section, Qt::AscendingOrder);
    const QImage ascending = table.image();

    QFont font = table.header()->font();
    // The arrow's place depends on the width of the title, which is measured here at 12 px to
    // match the painted text.
    font.setPixelSize(12);
    const QString title = table.proxy.headerData(section, Qt::Horizontal).toString();
    const int textWidth = QFontMetrics(font).horizontalAdvance(title);
    const QRect rect = table.sectionRect(section);
    // Three layouts. The name starts 20 px in, with the arrow 3 px after it. Section 7 centres the
    // title alone and puts the arrow 3 px behind it. Elsewhere title, an 18 px gap and the 12 px
    // arrow are centred as one group: a title of 24 px makes a group of 54, so the arrow starts at
    // -27 + 24 + 18, or 15 px right of the middle.
    int x = 0;
    if (section == 0)
        x = rect.left() + 20 + textWidth + 3;
    else if (section == 7)
        x = rect.center().x() + textWidth / 2 + 3;
    else
        x = rect.center().x() - (textWidth + 18 + 12) / 2 + textWidth + 18;
    // A square of 12 px, centred in the height: (32 - 12) / 2 puts it 10 px from the top.
    const QRect arrow(x, (rect.height() - 12) / 2, 12, 12);

    // Whatever differs between the two images in this section must lie inside the arrow's square,
    // so the test also fails if the title shifts when the arrow appears.
    const QRect drawn = differenceBounds(without, descending, rect);
    QVERIFY2(!drawn.isEmpty() && arrow.contains(drawn),
             qPrintable(QStringLiteral("arrow drawn at %1,%2 %3x%4")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
    // Only the sorted title has an arrow; the other order draws the other one.
    const QRect elsewhereRect = table.sectionRect(elsewhere);
    // The column sorted before must change too, because its arrow goes away.
    QVERIFY(!differenceBounds(without, descending, elsewhereRect).isEmpty());
    for (int other = 0; other < 11; ++other) {
        if (other != section && other != elsewhere)
            QVERIFY(differenceBounds(without, descending, table.sectionRect(other)).isEmpty());
    }
    // Compared over the whole header: turning the order around may repaint nothing but the arrow.
    QVERIFY(arrow.contains(differenceBounds(descending, ascending, table.header()->rect())));

    // Each order paints its own file.
    const auto withArrow = [&](const char* file) {
        // Paints the expected arrow onto the image without one, then cuts out the section. The
        // format is converted first, because QImage treats images of different formats as unequal
        // whatever their pixels.
        QImage expected = without.convertToFormat(descending.format());
        QPainter painter(&expected);
        SvgPixmapCache::instance().paint(&painter, QRectF(arrow),
                                         QStringLiteral(":/Images/") + QLatin1String(file));
        return expected.copy(rect);
    };
    QCOMPARE(descending.copy(rect), withArrow("sort_descending.svg"));
    QCOMPARE(ascending.copy(rect), withArrow("sort_ascending.svg"));
}

QTEST_MAIN(tst_RosterHeaderView)
#include "tst_rosterheaderview.moc"
