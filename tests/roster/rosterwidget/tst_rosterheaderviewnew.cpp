/*
 * Checks a RosterHeaderViewNew from outside, at several scales: its height, its response to the
 * mouse, its titles and its sort arrow. A shared fixture puts the header in a black window over a
 * RosterModelNew, with columns 0 to 3 sortable and the indicator on column 0. The mouse test sends
 * events to the header's viewport and looks at the signals that come out. The drawing test grabs
 * the window as an image, finds pixels by colour, and compares their bounds with rectangles worked
 * out from font metrics. English texts are installed before the first test, since titles are
 * measured as well as drawn.
 */
#include "englishtexts.h"
#include "paintprobe.h"
#include "rosterheaderviewnew.h"
#include "rostermodelnew.h"
#include "svgpixmapcache.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QtTest>

namespace {

// With Fatal the tester aborts the run at the first breach of the model contract, so a broken
// model cannot pass unnoticed behind a drawing check.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// Title and arrow greys are 42 levels apart (134 and 176), so the tolerance of 12 in inkOf()
// cannot take one for the other.
const QColor kTitle(QStringLiteral("#868686"));
const QColor kArrow(QStringLiteral("#B0B0B0"));
const QColor kBackground(QStringLiteral("#000000"));

// Passed through the data table as int, which needs no metatype declaration.
enum Action { Press, Click, DoubleClick };

// The header as the window sets it up, over the students' model, in a dark
// window so that its transparent background reads as black.
struct Header
{
    explicit Header(double scale = 1.0)
        : tester(&model, kFatal), header(new RosterHeaderViewNew(scale, Qt::Horizontal, &window))
    {
        window.setStyleSheet(QStringLiteral("background:#000000;"));
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(true);
        header->setStyleSheet(QStringLiteral("QHeaderView{background:transparent;border:none;}"));
        // Column 4 is left out on purpose: it is the section that the press test expects to ignore
        // the mouse.
        header->setSortableColumns({0, 1, 2, 3});
        // This is the state that a refused click must leave behind, so the press test compares
        // against section 0.
        header->setSortIndicator(0, Qt::AscendingOrder);
        header->setFixedHeight(int(20 * scale));
        header->setModel(&model);
        header->setSectionResizeMode(QHeaderView::Fixed);
        int width = 0;
        for (int section = 0; section < model.columnCount(); ++section) {
            // Widths are floored per section: at 0.75 they are 328 and 73, from 328.5 and 73.5.
            // The window takes their sum, so the sections fill it without a gap.
            const int w = qFloor((section == 0 ? 438 : 98) * scale);
            header->resizeSection(section, w);
            width += w;
        }
        header->resize(width, header->height());
        window.resize(width, header->height());
        window.show();
    }
    QRect section(int logical) const
    {
        // The header stays at the window's origin and has no border, so these viewport coordinates
        // also serve as positions in the grabbed image.
        return QRect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical),
                     header->height());
    }
    QImage image() { return window.grab().toImage(); }

    // Declaration order matters: the tester and the header take the addresses of the model and the
    // window in the initialiser list. On destruction the window goes first and deletes its child
    // header while the model still exists.
    RosterModelNew model;
    QAbstractItemModelTester tester;
    QWidget window;
    RosterHeaderViewNew* header;
};

// The pixels of that colour, to a few levels of antialiasing.
QRect inkOf(const QImage& image, const QRect& area, const QColor& colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Clipping to the image keeps pixel() in range when the area reaches past the edge.
    const QRect inside = area & argb.rect();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAbs(qRed(p) - colour.red()) <= 12 && qAbs(qGreen(p) - colour.green()) <= 12
                && qAbs(qBlue(p) - colour.blue()) <= 12)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Without a matching pixel this is a null rectangle, for which isEmpty() is true; the callers
    // rely on that to detect missing ink.
    return ink;
}

} // namespace

// Qt Test pairs the slots by name: a _data() slot fills the table, and its partner then runs once
// per row.
class tst_RosterHeaderViewNew : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void onlySortableSectionsTakePresses_data();
    void onlySortableSectionsTakePresses();
    void titlesAndArrow_data();
    void titlesAndArrow();

private:
    // A member rather than a local, because the translator has to outlive initTestCase() to serve
    // the tests after it.
    QTranslator m_texts;
};

void tst_RosterHeaderViewNew::initTestCase()
{
    installEnglishTexts(m_texts);
}

void tst_RosterHeaderViewNew::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    // The height is 32 times the scale, so 0.75 gives 24 and 1.5 gives 48. The fixture replaces it
    // with its own, which is why construction() builds a bare header.
    QTest::newRow("scale 1") << 1.0 << 32;
    QTest::newRow("scale 0.75") << 0.75 << 24;
    QTest::newRow("scale 1.5") << 1.5 << 48;
}

void tst_RosterHeaderViewNew::construction()
{
    QFETCH(double, scale);
    QFETCH(int, height);
    RosterHeaderViewNew header(scale, Qt::Horizontal, nullptr);
    QCOMPARE(header.height(), height);
    // An equal maximum shows that a layout cannot stretch the header beyond its scaled height.
    QCOMPARE(header.maximumHeight(), height);
    QVERIFY(header.sectionsClickable());
    QCOMPARE(header.orientation(), Qt::Horizontal);
}

void tst_RosterHeaderViewNew::onlySortableSectionsTakePresses_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("sorts");
    QTest::newRow("press on more") << 4 << int(Press) << false;
    QTest::newRow("click on more") << 4 << int(Click) << false;
    QTest::newRow("double-click on more") << 4 << int(DoubleClick) << false;
    QTest::newRow("click on award") << 1 << int(Click) << true;
    QTest::newRow("double-click on award") << 1 << int(DoubleClick) << true;
    QTest::newRow("click on authorise") << 3 << int(Click) << true;
    // Section -1 stands for the empty strip to the right of the last section.
    QTest::newRow("beside the sections") << -1 << int(Click) << false;
}

void tst_RosterHeaderViewNew::onlySortableSectionsTakePresses()
{
    QFETCH(int, section);
    QFETCH(int, action);
    QFETCH(bool, sorts);

    Header header;
    // Widening the header by 100 beyond its sections creates the empty strip; the point at
    // length() + 50 falls in its middle.
    header.header->resize(header.header->length() + 100, header.header->height());
    QSignalSpy pressed(header.header, &QHeaderView::sectionPressed);
    QSignalSpy clicked(header.header, &QHeaderView::sectionClicked);
    // The spies are attached after the fixture has set its own indicator, so that first change is
    // not counted.
    QSignalSpy indicator(header.header, &QHeaderView::sortIndicatorChanged);
    const QPoint pos = section < 0 ? QPoint(header.header->length() + 50, 10)
                                   : header.section(section).center();
    QWidget* viewport = header.header->viewport();
    if (action == Press) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
    } else {
        // A double-click follows a first click, so the plain click is sent in both cases.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
        if (action == DoubleClick)
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
    }

    QCOMPARE(pressed.isEmpty(), !sorts);
    QCOMPARE(clicked.isEmpty(), !sorts);
    QCOMPARE(indicator.isEmpty(), !sorts);
    QCOMPARE(header.header->sortIndicatorSection(), sorts ? section : 0);
    // first() needs a non-empty spy; the comparison of clicked above has already left the test if
    // nothing was recorded.
    if (sorts)
        QCOMPARE(clicked.first().at(0).toInt(), section);
}

void tst_RosterHeaderViewNew::titlesAndArrow_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("order");
    QTest::newRow("name, ascending") << 1.0 << 0 << int(Qt::AscendingOrder);
    QTest::newRow("name, descending") << 1.0 << 0 << int(Qt::DescendingOrder);
    QTest::newRow("award, ascending") << 1.0 << 1 << int(Qt::AscendingOrder);
    QTest::newRow("stage, descending") << 1.0 << 2 << int(Qt::DescendingOrder);
    QTest::newRow("scale 1.5: authorise, ascending") << 1.5 << 3 << int(Qt::AscendingOrder);
    QTest::newRow("scale 0.75: name, descending") << 0.75 << 0 << int(Qt::DescendingOrder);
    // The arrow follows the indicator, sortable or not.
    QTest::newRow("more, ascending") << 1.0 << 4 << int(Qt::AscendingOrder);
}

void tst_RosterHeaderViewNew::titlesAndArrow()
{
    QFETCH(double, scale);
    QFETCH(int, section);
    QFETCH(int, order);

    Header header(scale);
    // Set directly and not by a click, so that column 4 can carry the arrow too.
    header.header->setSortIndicator(section, Qt::SortOrder(order));
    const QImage image = header.image();

    QFont font = header.header->font();
    font.setPixelSize(int(16 * scale));
    const QFontMetrics metrics(font);
    for (int s = 0; s < header.model.columnCount(); ++s) {
        const QRect rect = header.section(s);
        const QString title = header.model.headerData(s, Qt::Horizontal).toString();
        const int w = metrics.horizontalAdvance(title);
        const int h = metrics.height();
        // The name column's title starts at the left edge and the others are centred. Halves are
        // integer divisions, so the rectangle can be a pixel off the true centre.
        const QRect text = s == 0
            ? QRect(rect.left(), rect.center().y() - h / 2, w, h)
            : QRect(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
        // Left of the arrow, whose antialiased edges graze the title's grey.
        const QRect titleArea(rect.left(), rect.top(), text.right() - rect.left(), rect.height());
        const QRect titleInk = inkOf(image, titleArea, kTitle);
        if (!title.isEmpty()) {
            // A title that was not drawn fails here as well, because contains() is false for a
            // null rectangle.
            QVERIFY2(text.contains(titleInk), qPrintable(title));
            QVERIFY(titleInk.left() - text.left() <= 3);
            // One pixel looser than on the left, because the searched area stops one column short
            // of text.right().
            QVERIFY(text.right() - titleInk.right() <= 4);
        }

        // The arrow is a square starting at the title's last column and sits 2 design pixels below
        // the middle. At scale 1, with the text centred on y 8, its top is 8 - 10 + 2 = 0.
        const int side = int(20 * scale);
        const QRect arrow(text.right(), int(text.center().y() - side / 2 + 2.0 * scale), side,
                          side);
        // The whole header is searched, not just this section, so an arrow drawn over another
        // column fails the contains() check below.
        const QRect arrowInk = inkOf(image, header.header->rect(), kArrow);
        if (s != section)
            continue;
        QVERIFY(!arrowInk.isEmpty());
        QVERIFY(arrow.contains(arrowInk));
        // The order's file: the other one differs in far more pixels (the
        // title may reach into the arrow's first column).
        const auto differing = [&](const char* file) {
            QImage expected(arrow.size(), QImage::Format_ARGB32);
            expected.fill(kBackground);
            QPainter painter(&expected);
            SvgPixmapCache::instance().paint(&painter, QRectF(QPointF(0, 0), QSizeF(arrow.size())),
                                             QStringLiteral(":/Images/rosterNew/") + file);
            painter.end();
            // copy() pads whatever lies outside the image, so drawn has the size of expected and
            // the loops may index both alike.
            const QImage drawn = image.copy(arrow).convertToFormat(QImage::Format_ARGB32);
            int n = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y);
                    const QRgb b = expected.pixel(x, y);
                    // Counts a pixel when its red and green differences add up to more than 32: 20
                    // and 20 count, 10 and 10 do not, which absorbs small rendering differences.
                    n += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) > 32 ? 1 : 0;
                }
            }
            return n;
        };
        const int ascending = differing("sort_ascending.svg");
        const int descending = differing("sort_descending.svg");
        const bool isAscending = order == Qt::AscendingOrder;
        // The right file must fit at least four times better: with 10 differing pixels for it, the
        // other needs more than 40.
        QVERIFY2((isAscending ? ascending : descending) * 4 < (isAscending ? descending : ascending),
                 qPrintable(QStringLiteral("%1 %2").arg(ascending).arg(descending)));
    }

    // With the indicator hidden, no arrow grey may remain in any section, though the sort section
    // itself is still set.
    header.header->setSortIndicatorShown(false);
    QVERIFY(inkOf(header.image(), header.header->rect(), kArrow).isEmpty());
}

QTEST_MAIN(tst_RosterHeaderViewNew)
#include "tst_rosterheaderviewnew.moc"
