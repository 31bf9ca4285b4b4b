#include "avatarpixmapcache.h"
#include "englishtexts.h"
#include "modelreading.h"
#include "paintprobe.h"
#include "rosteritemdelegatenew.h"
#include "rostermodelnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "svgpixmapcache.h"
#include "viewtooltip.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QtMath>
#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
// Lets QTest::addColumn and QFETCH carry the function in a QVariant. The macro has to stand at
// global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(Change)

namespace {

constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// Fully transparent, as blankImage() leaves the pixels; inkBounds() gets it as the background to
// ignore.
const QRgb kBlank = 0;

// Gives an online member with manageState 2 and both devices on. The uid is a parameter because
// tests with several records need to tell them apart.
Person member(const Change& change = {}, quint64 uid = 7)
{
    Person p;
    p.uid = uid;
    p.name = QStringLiteral("Ann");
    p.latinName = QStringLiteral("Ann");
    p.online = true;
    p.manageState = 2;
    p.microphone = Roster::MicrophoneOn;
    p.camera = Roster::CameraOn;
    // Calling an empty std::function throws, and the default argument is empty. The change runs
    // last, so it can override any field set above.
    if (change)
        change(p);
    return p;
}

QString icon(const char* file)
{
    return QStringLiteral(":/Images/rosterNew/") + QLatin1String(file);
}

// The cell's design geometry at a scale, as the cells are laid out.
struct Geometry
{
    Geometry(double scale, const QRect& cell) : s(scale), r(cell) { }
    // Each design length is floored on its own before any adding: at 0.75, f(13) is 9 and f(18) is
    // 13. Scaling a sum instead could land a pixel away.
    int f(int n) const { return qFloor(n * s); }
    QRect avatar() const
    {
        // In a cell of 400 by 80 at the origin the centre row is 39, so at scale 1 the avatar is
        // at (20, 19), 40 pixels square.
        return QRect(r.left() + f(20), r.center().y() - f(40) / 2, f(40), f(40));
    }
    // QRect::right() is the last column inside, not the one after: with the avatar ending at 59
    // the name starts at 72.
    int nameLeft() const { return avatar().right() + f(13); }
    QRect camera() const
    {
        // Continuing that cell, the avatar's last row is 58, so the camera's top is 58 - 18 + 3 =
        // 43 and its left edge is 72.
        return QRect(nameLeft(), avatar().bottom() - f(18) + f(3), f(18), f(18));
    }
    QRect microphone() const
    {
        const QRect c = camera();
        // The camera's last column is 89 and the microphone starts at 91, so just one column stays
        // free between them at scale 1.
        return QRect(c.right() + f(2), c.top(), c.width(), c.height());
    }
    QRect icon() const
    {
        // Centred with integer halves: in a cell of 100 by 80 at the origin, scale 1 gives (31,
        // 21) and a side of 36.
        return QRect(r.center().x() - f(36) / 2, r.center().y() - f(36) / 2, f(36), f(36));
    }
    double s;
    QRect r;
};

QImage blankImage(const QSize& size, qreal ratio = 1)
{
    // The size is in logical pixels and the buffer in physical ones: 400 by 60 at ratio 2 holds
    // 800 by 120 pixels, while a painter on it still uses logical coordinates.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage paintCell(const RosterItemDelegateNew& delegate, const QModelIndex& index,
                 const QRect& cell, QStyle::State state = QStyle::State_None,
                 const QSize& size = QSize(500, 120), qreal ratio = 1)
{
    // The image is meant to be larger than the cell, so that drawing outside the cell leaves
    // visible ink instead of being cut off.
    QImage image = blankImage(size, ratio);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.state = state;
    delegate.paint(&painter, option, index);
    return image;
}

// The SVG file alone, drawn where the delegate draws an icon.
QImage paintIcon(const QString& path, const QRect& where, const QSize& size = QSize(500, 120))
{
    // The default size equals that of paintCell(), so both images can be compared at the same
    // coordinates.
    QImage image = blankImage(size);
    QPainter painter(&image);
    SvgPixmapCache::instance().paint(&painter, QRectF(where), path);
    return image;
}

// Text pixels of a colour: opaque ones, since the faint edges of other
// strokes take any colour.
int opaquePixelsNear(const QImage& image, const QRect& area, const QColor& colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    const QRect inside = area & argb.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // Alpha above 200 drops the antialiased edges, and each channel may be off by 8: for
            // the grey 134 that means 126 to 142.
            if (qAlpha(p) > 200 && qAbs(qRed(p) - colour.red()) <= 8
                && qAbs(qGreen(p) - colour.green()) <= 8 && qAbs(qBlue(p) - colour.blue()) <= 8)
                ++count;
        }
    }
    return count;
}

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// A grey box with its text centred: the teacher's, assistant's or offline tag.
void drawDesignTag(QPainter& painter, const Geometry& g, const QRect& box, const QString& text)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0x0AEDEDED));
    painter.drawRoundedRect(QRectF(box), g.f(4), g.f(4), Qt::AbsoluteSize);
    painter.setFont(pixelFont(g.f(12)));
    painter.setPen(QColor(0x868686));
    painter.drawText(box, Qt::AlignCenter, text);
}

// The member cell of a record without avatar or raised hand, drawn from the
// design's own geometry.
QImage designMemberCell(const Geometry& g, const Person& p, const QSize& size)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (p.online) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1EBA55));
        painter.drawEllipse(QRect(g.r.left(), g.r.center().y() - g.f(8) / 2, g.f(8), g.f(8)));
    }
    const QRect a = g.avatar();
    const QFontMetrics nameMetrics(pixelFont(g.f(18)));
    const QFontMetrics tagMetrics(pixelFont(g.f(12)));
    const QString tag = p.identity == 0 ? qtTrId("ID_TeacherMaster")
        : p.identity == 1               ? qtTrId("ID_TeacherAssistants")
                                        : QString();
    int room = g.r.width() - g.f(83);
    if (!tag.isEmpty())
        room -= tagMetrics.horizontalAdvance(tag) + g.f(6);
    const QString name = nameMetrics.elidedText(p.name, Qt::ElideRight, room);
    const QRect n(a.right() + g.f(13), a.top() - g.f(4), nameMetrics.horizontalAdvance(name),
                  nameMetrics.height());
    painter.setFont(pixelFont(g.f(18)));
    painter.setPen(QColor(0xE6E6E6));
    painter.drawText(n, Qt::AlignLeft | Qt::AlignTop, name);
    if (!tag.isEmpty()) {
        const int k = tagMetrics.height() + g.f(4);
        drawDesignTag(painter, g,
                      QRect(n.right() + g.f(6), n.top() + (n.height() - k) / 2,
                            tagMetrics.horizontalAdvance(tag) + g.f(6), k),
                      tag);
    }
    if (p.online) {
        SvgPixmapCache::instance().paint(&painter, QRectF(g.camera()), icon("camera_open.svg"));
        SvgPixmapCache::instance().paint(&painter, QRectF(g.microphone()), icon("mic_open.svg"));
    } else {
        const QString offline = qtTrId("ID_OffLine");
        const int k = tagMetrics.height();
        drawDesignTag(painter, g,
                      QRect(n.left(), a.bottom() - k + g.f(3),
                            tagMetrics.horizontalAdvance(offline) + g.f(6), k),
                      offline);
    }
    return image;
}

bool sameIn(const QImage& a, const QImage& b, const QRect& area)
{
    return differenceBounds(a, b, area).isEmpty();
}

void sendMouse(RosterItemDelegateNew& delegate, QAbstractItemModel* model, QEvent::Type type,
               const QModelIndex& index, Qt::MouseButtons held)
{
    // A move reports no button of its own; what is held comes separately. That lets a test send a
    // move with the button down or, as after a lost release, with it up.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent mouse(type, QPointF(30, 20), button, held, Qt::NoModifier);
    // The position and the option are the same for each event, so the index alone says which cell
    // is meant.
    delegate.editorEvent(&mouse, model, QStyleOptionViewItem(), index);
}

} // namespace

class tst_RosterItemDelegateNew : public QObject
{
    Q_OBJECT

private slots:
    // The tags as users read them, so that their widths are real.
    void initTestCase() { installEnglishTexts(m_english); }

    void avatarFromTheCacheAtDesignSizeAndPaintersRatio();
    void memberState_data();
    void memberState();
    void raisedHandCoversTheAvatar();
    void memberCellByDesign_data();
    void memberCellByDesign();
    void tagAndNameShareTheRoom_data();
    void tagAndNameShareTheRoom();
    void iconCell_data();
    void iconCell();
    void hoverHighlight_data();
    void hoverHighlight();
    void hoverByDesign_data();
    void hoverByDesign();
    void pressedCellShowsThePressedIcon();
    void drag_data();
    void drag();
    void pressFollowsTheMemberWhenRowsMove();
    void toolTipsShowNamesAsTyped();

private:
    QTranslator m_english;
};

void tst_RosterItemDelegateNew::avatarFromTheCacheAtDesignSizeAndPaintersRatio()
{
    // Declared before the cache because the rendering function captures it by reference.
    QList<std::tuple<QSize, double>> asked;
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    QPixmap own(8, 8);
    own.fill(Qt::blue);
    // Row 0 has no avatar and has to go through the cache; row 1 brings its own blue one.
    model.init({member({}, 7), member([&](Person& p) { p.avatar = own; }, 8)});

    // The first function supplies no picture. The second notes what it was asked for and returns a
    // red pixmap of that many physical pixels, 80 by 80 for 40 by 40 at ratio 2, so red in the
    // cell proves the picture came from here.
    AvatarPixmapCache recording(
        [](quint64) { return QPixmap(); },
        [&asked](const QPixmap&, const QSize& size, double ratio) {
            asked << std::make_tuple(size, ratio);
            QPixmap rendered(size * ratio);
            rendered.setDevicePixelRatio(ratio);
            rendered.fill(Qt::red);
            return rendered;
        });

    // A scale other than 1 separates the two sizes: the cache must be asked for 40 by 40, although
    // the avatar is drawn at 30 by 30.
    const double scale = 0.75;
    RosterItemDelegateNew delegate(scale, &recording, nullptr);
    const Geometry g(scale, QRect(0, 0, 400, 60));
    const QImage painted
        = paintCell(delegate, model.index(0, 0), g.r, QStyle::State_None, QSize(400, 60), 2.0);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(std::get<0>(asked.at(0)), QSize(40, 40));
    QCOMPARE(std::get<1>(asked.at(0)), 2.0);
    // Drawn scaled into the avatar rectangle, in physical pixels.
    const QRect physical(g.avatar().topLeft() * 2, g.avatar().size() * 2);
    // The avatar is at (15, 14) with side 30, which makes (30, 28) with side 60 in physical
    // pixels. All 3600 of them must be exactly red.
    QCOMPARE(pixelsNear(painted, physical, Qt::red, 0), physical.width() * physical.height());

    // A record with its own avatar does not ask the cache.
    const QImage ownPainted
        = paintCell(delegate, model.index(1, 0), g.r, QStyle::State_None, QSize(400, 60), 2.0);
    // Still one request, the one from row 0.
    QCOMPARE(asked.size(), 1);
    QVERIFY(pixelsNear(ownPainted, physical, Qt::blue, 0) > 0);

    // Without a cache a record without an avatar shows none.
    RosterItemDelegateNew bare(scale, nullptr, nullptr);
    const QImage none
        = paintCell(bare, model.index(0, 0), g.r, QStyle::State_None, QSize(400, 60), 2.0);
    QCOMPARE(pixelsNear(none, physical, Qt::red, 0), 0);
}

void tst_RosterItemDelegateNew::memberState_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("microphone");

    // An empty change leaves member() at its defaults.
    const Change none;
    QTest::newRow("camera and microphone on") << 1.0 << none << icon("camera_open.svg")
                                              << icon("mic_open.svg");
    QTest::newRow("muted with a working microphone, at 0.75")
        << 0.75 << Change([](Person& p) { p.muted = true; }) << icon("camera_open.svg")
        << icon("mic_mute.svg");
    QTest::newRow("no microphone, not muted, camera off, at 1.5")
        << 1.5 << Change([](Person& p) {
               p.microphone = Roster::MicrophoneDisabled;
               p.camera = Roster::CameraOff;
           })
        << icon("camera_close.svg") << icon("mic_close.svg");
    // Separates three cases: muted gives mic_mute, a disabled microphone gives mic_close, and one
    // merely switched off still gives mic_open.
    QTest::newRow("microphone switched off by the member shows as working")
        << 1.0 << Change([](Person& p) { p.microphone = Roster::MicrophoneOff; })
        << icon("camera_open.svg") << icon("mic_open.svg");
    // This row has no icon paths, and memberState() takes that as the sign of an offline member.
    QTest::newRow("offline: no icons") << 1.0 << Change([](Person& p) { p.online = false; })
                                       << QString() << QString();
}

void tst_RosterItemDelegateNew::memberState()
{
    QFETCH(double, scale);
    QFETCH(Change, change);
    QFETCH(QString, camera);
    QFETCH(QString, microphone);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(change)});
    RosterItemDelegateNew delegate(scale, nullptr, nullptr);
    // The cell does not start at the origin, so a delegate that ignored the offset of option.rect
    // would miss the expected places.
    const Geometry g(scale, QRect(10, 5, 400, qFloor(80 * scale)));
    const QImage painted = paintCell(delegate, model.index(0, 0), g.r);

    const bool online = !camera.isEmpty();
    if (online) {
        QVERIFY(sameIn(painted, paintIcon(camera, g.camera()), g.camera()));
        QVERIFY(sameIn(painted, paintIcon(microphone, g.microphone()), g.microphone()));
    } else {
        // Neither the green of a working device nor the grey of a missing one.
        const QRect icons = g.camera().united(g.microphone());
        QCOMPARE(pixelsNear(painted, icons, QColor(0x3FB27F), 30), 0);
        QCOMPARE(pixelsNear(painted, icons, QColor(0x5A5A5A), 10), 0);
    }
    // The online dot touches the cell's left edge, centred vertically. At scale 1 it is 8 pixels
    // square at (10, 40), and trimming one pixel per side leaves out its soft rim.
    const QRect dot(g.r.left(), g.r.center().y() - g.f(8) / 2, g.f(8), g.f(8));
    QCOMPARE(pixelsNear(painted, dot.adjusted(1, 1, -1, -1), QColor(0x1EBA55), 40) > 0, online);
    // The offline tag's text sits where the icons would be.
    const QRect tagRow(g.nameLeft(), g.camera().top() - g.f(6), 200, g.f(24));
    // The comparison works both ways: an offline member must show the tag and an online one must
    // have no such text here.
    QCOMPARE(opaquePixelsNear(painted, tagRow, QColor(0x868686)) > 0, !online);
}

void tst_RosterItemDelegateNew::raisedHandCoversTheAvatar()
{
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The two records differ in uid and raised hand alone, so any difference between the images
    // comes from the hand.
    model.init({member({}, 1), member([](Person& p) { p.handsUp = true; }, 2)});
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    const Geometry g(1.0, QRect(0, 0, 400, 80));
    const QImage down = paintCell(delegate, model.index(0, 0), g.r);
    const QImage up = paintCell(delegate, model.index(1, 0), g.r);
    // Equality of bounds asks for two things: nothing outside the avatar changes, and the change
    // reaches all four of its edges.
    QCOMPARE(differenceBounds(down, up, g.r), g.avatar());
}

void tst_RosterItemDelegateNew::memberCellByDesign_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<Change>("change");

    const QString longName = QStringLiteral("Wolfgang Amadeus Theophilus Mozart of Salzburg");
    const auto as = [longName](int identity, bool online) {
        return Change([=](Person& p) {
            p.identity = identity;
            p.online = online;
            p.name = longName;
        });
    };
    for (double scale : {1.0, 0.75, 1.5}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow("a teacher, his name shortened beside the tag" + at) << scale << as(0, true);
        QTest::newRow("an offline assistant, both tags" + at) << scale << as(1, false);
        QTest::newRow("a student, the whole room" + at) << scale << as(2, true);
        QTest::newRow("an offline student" + at) << scale << Change([](Person& p) {
            p.identity = 2;
            p.online = false;
        });
    }
}

// Every pixel of the member cell where the design puts it: dot, name, tags,
// icons, their sizes and the room between them.
void tst_RosterItemDelegateNew::memberCellByDesign()
{
    QFETCH(double, scale);
    QFETCH(Change, change);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(change)});
    RosterItemDelegateNew delegate(scale, nullptr, nullptr);
    const Geometry g(scale, QRect(10, 5, qFloor(438 * scale), qFloor(72 * scale)));
    const QSize size(g.r.right() + 40, g.r.bottom() + 20);
    const QImage painted = paintCell(delegate, model.index(0, 0), g.r, QStyle::State_None, size);
    const QImage expected = designMemberCell(g, model.personAt(0), size);
    const QRect wrong = differenceBounds(painted, expected, painted.rect());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("differs in %1,%2 %3x%4")
                                             .arg(wrong.x())
                                             .arg(wrong.y())
                                             .arg(wrong.width())
                                             .arg(wrong.height())));
}

void tst_RosterItemDelegateNew::tagAndNameShareTheRoom_data()
{
    QTest::addColumn<int>("identity");
    QTest::addColumn<double>("scale");

    // Identities 0 and 1 carry a tag beside the name and 2 does not; the test derives its tagged
    // flag from that.
    QTest::newRow("teacher") << 0 << 1.0;
    QTest::newRow("assistant at 1.5") << 1 << 1.5;
    QTest::newRow("student at 0.75") << 2 << 0.75;
}

void tst_RosterItemDelegateNew::tagAndNameShareTheRoom()
{
    QFETCH(int, identity);
    QFETCH(double, scale);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    // The name is far too long for a cell 300 wide, so it has to be shortened at each of the
    // scales.
    model.init({member([&](Person& p) {
        p.identity = identity;
        p.name = QStringLiteral("Wolfgang Amadeus Theophilus Mozart of Salzburg and Vienna");
    })});
    RosterItemDelegateNew delegate(scale, nullptr, nullptr);
    const Geometry g(scale, QRect(0, 0, 300, qFloor(80 * scale)));
    // Wider than the cell, so that a name or tag running over would show.
    const QImage painted = paintCell(delegate, model.index(0, 0), g.r, QStyle::State_None,
                                     QSize(700, 140));
    // Ends just above the camera's top row, which keeps the device icons out of the measured ink.
    const QRect nameBand(0, 0, 700, g.camera().top());
    const QRect ink = inkBounds(painted, nameBand, kBlank);
    // The room for name and tag together. At 0.75 it is 300 - 62 = 238, and with the name starting
    // at 53 the student's ink must end after 269 and no later than 291.
    const int room = g.r.width() - g.f(83);
    QVERIFY2(ink.right() <= g.r.right(), qPrintable(QString::number(ink.right())));
    const bool tagged = identity != 2;
    QCOMPARE(opaquePixelsNear(painted, nameBand, QColor(0x868686)) > 0, tagged);
    if (!tagged) {
        // The student's name uses all the room, less the width of the ellipsis.
        QVERIFY(ink.right() > g.nameLeft() + room - g.f(30));
        QVERIFY(ink.right() <= g.nameLeft() + room);
    }
}

void tst_RosterItemDelegateNew::iconCell_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("column");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("counter");

    const Change none;
    // The count is captured by value because the change runs later, in iconCell(), when the
    // argument of this call is long gone.
    auto awards = [](quint32 n) { return Change([n](Person& p) { p.awardCount = n; }); };
    QTest::newRow("award without counter") << 1.0 << 1 << awards(0) << icon("award.svg")
                                           << QString();
    // 99 is the largest count shown as a number; from the next row on, 100 becomes "99+". A count
    // of 0 shows no counter.
    QTest::newRow("award 99") << 1.0 << 1 << awards(99) << icon("award.svg") << "99";
    QTest::newRow("award 100 at 1.5") << 1.5 << 1 << awards(100) << icon("award.svg") << "99+";
    QTest::newRow("award 7 at 0.75") << 0.75 << 1 << awards(7) << icon("award.svg") << "7";
    QTest::newRow("stage count under full authority")
        << 1.0 << 2 << Change([](Person& p) { p.stageCount = 4; }) << icon("upstage.svg") << "4";
    // The same stage count of 4 as in the row before; lowering manageState to 1 is what removes
    // the counter.
    QTest::newRow("no stage count under limited authority") << 1.0 << 2 << Change([](Person& p) {
        p.stageCount = 4;
        p.manageState = 1;
    }) << icon("upstage.svg") << QString();
    QTest::newRow("authorisation of a teacher")
        << 1.0 << 3 << Change([](Person& p) { p.identity = 0; }) << icon("disable.svg")
        << QString();
    QTest::newRow("more") << 1.0 << 4 << none << icon("more.svg") << QString();
}

void tst_RosterItemDelegateNew::iconCell()
{
    QFETCH(double, scale);
    QFETCH(int, column);
    QFETCH(Change, change);
    QFETCH(QString, path);
    QFETCH(QString, counter);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member(change)});
    RosterItemDelegateNew delegate(scale, nullptr, nullptr);
    const Geometry g(scale, QRect(20, 10, qFloor(100 * scale), qFloor(80 * scale)));
    const QImage painted = paintCell(delegate, model.index(0, column), g.r);

    // The icon, left of where a counter begins.
    const QRect icon = g.icon();
    // The counter starts f(2) left of the icon's last column. At scale 1 the icon spans 51 to 86,
    // so the counter starts at 84 and this part ends at 83.
    const QRect iconOnly(icon.left(), icon.top(), icon.width() - g.f(2) - 1, icon.height());
    QVERIFY(sameIn(painted, paintIcon(path, icon), iconOnly));

    // The counter at the icon's lower right, reaching beyond it.
    const QRect beyond(icon.right() + 1, icon.top(), 200, icon.height());
    // Ink to the right of the icon must appear exactly when a counter is expected, so an unwanted
    // one fails too.
    QCOMPARE(inkBounds(painted, beyond, kBlank).isEmpty(), counter.isEmpty());
    if (counter.isEmpty())
        return;
    // The counter is drawn over the icon, not compared alone: its pen is translucent, so the
    // blended pixels depend on what lies beneath.
    QImage expected = paintIcon(path, icon);
    {
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QFont font;
        // Floored like the other lengths: 14 pixels at scale 1, 21 at 1.5 and 10 at 0.75.
        font.setPixelSize(g.f(14));
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(0x33FFFFFF));
        const QFontMetrics metrics(font);
        painter.drawText(QRect(icon.right() - g.f(2), icon.bottom() - metrics.height(),
                               metrics.horizontalAdvance(counter), metrics.height()),
                         Qt::AlignCenter, counter);
    }
    // Compares the whole image, so stray ink anywhere, even outside the cell, fails.
    QVERIFY(sameIn(painted, expected, QRect(QPoint(0, 0), painted.size())));
}

void tst_RosterItemDelegateNew::hoverHighlight_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("hovered, acts") << int(QStyle::State_MouseOver) << true << true;
    QTest::newRow("focused, acts") << int(QStyle::State_HasFocus) << true << true;
    // Hovering alone is not enough: the cell must also be enabled, which the test controls through
    // manageState.
    QTest::newRow("hovered, does not act") << int(QStyle::State_MouseOver) << false << false;
    QTest::newRow("not hovered") << int(QStyle::State_None) << true << false;
}

void tst_RosterItemDelegateNew::hoverHighlight()
{
    QFETCH(int, state);
    QFETCH(bool, enabled);
    QFETCH(bool, highlighted);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member([&](Person& p) { p.manageState = enabled ? 2 : 1; })});
    // Confirms that manageState really reached EnabledRole, because otherwise a missing highlight
    // would prove nothing.
    QCOMPARE(model.index(0, 2).data(EnabledRole).toBool(), enabled);
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    const Geometry g(1.0, QRect(0, 0, 100, 80));
    const QImage painted
        = paintCell(delegate, model.index(0, 2), g.r, QStyle::State(QStyle::StateFlag(state)));
    // Inside the rounded square, clear of the glyph.
    const QRect edge(g.icon().left() + 2, g.icon().center().y() - 2, 3, 4);
    // The patch is 3 by 4 pixels, and the highlight must fill all 12. A partly filled patch would
    // pass as not highlighted here, so the next comparison also asks for no ink at all in that
    // case.
    QCOMPARE(pixelsNear(painted, edge, QColor(0xBB, 0xBB, 0xBB, 0x1A), 8) == edge.width() * edge.height(),
             highlighted);
    QCOMPARE(inkBounds(painted, edge, kBlank).isEmpty(), !highlighted);
}

void tst_RosterItemDelegateNew::hoverByDesign_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 0.75") << 0.75;
    QTest::newRow("at 1.5") << 1.5;
    QTest::newRow("at 1366/1920, a radius between pixels") << 1366 / 1920.0;
}

// The hovered square's corners round by the scaled design radius, unfloored.
void tst_RosterItemDelegateNew::hoverByDesign()
{
    QFETCH(double, scale);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member()});
    RosterItemDelegateNew delegate(scale, nullptr, nullptr);
    const Geometry g(scale, QRect(0, 0, qFloor(98 * scale), qFloor(72 * scale)));
    const QImage painted = paintCell(delegate, model.index(0, 2), g.r, QStyle::State_MouseOver);
    QImage expected = blankImage(painted.size());
    {
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0x1ABBBBBB));
        painter.drawRoundedRect(QRectF(g.icon()), 8 * scale, 8 * scale, Qt::AbsoluteSize);
        SvgPixmapCache::instance().paint(&painter, QRectF(g.icon()),
                                         model.index(0, 2).data(Qt::DecorationRole).toString());
    }
    QVERIFY(sameIn(painted, expected, painted.rect()));
}

void tst_RosterItemDelegateNew::pressedCellShowsThePressedIcon()
{
    // A plain item model lets the test choose the normal and the pressed icon itself,
    // independently of the roster's rules.
    QStandardItemModel model(2, 2);
    QAbstractItemModelTester tester(&model, kFatal);
    for (int row = 0; row < 2; ++row) {
        model.setData(model.index(row, 1), icon("auth.svg"), Qt::DecorationRole);
        model.setData(model.index(row, 1), icon("auth_on.svg"), CellPressedRole);
    }
    const QModelIndex cell = model.index(0, 1);
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    const Geometry g(1.0, QRect(0, 0, 100, 80));
    // Compares the entire cell, so besides the icon nothing else, such as a highlight, may be
    // drawn.
    auto shows = [&](const QModelIndex& index, const char* file) {
        return sameIn(paintCell(delegate, index, g.r), paintIcon(icon(file), g.icon()), g.r);
    };
    QVERIFY(shows(cell, "auth.svg"));
    sendMouse(delegate, &model, QEvent::MouseButtonPress, cell, Qt::LeftButton);
    QVERIFY(shows(cell, "auth_on.svg"));
    // The press belongs to one cell; the same column in the next row keeps its normal icon.
    QVERIFY(shows(model.index(1, 1), "auth.svg"));
    sendMouse(delegate, &model, QEvent::MouseButtonRelease, cell, Qt::NoButton);
    QVERIFY(shows(cell, "auth.svg"));
    // The first move ends the press.
    sendMouse(delegate, &model, QEvent::MouseButtonPress, cell, Qt::LeftButton);
    // The button is still held during this move, so it is the move itself and not a release that
    // restores the icon.
    sendMouse(delegate, &model, QEvent::MouseMove, cell, Qt::LeftButton);
    QVERIFY(shows(cell, "auth.svg"));
}

void tst_RosterItemDelegateNew::drag_data()
{
    // p press, r release, m move with the button held, n move without; the
    // digit after a letter is the row, the column is the name's unless "i"
    // (an icon cell) follows.
    QTest::addColumn<QString>("events");
    // The uids expected from dragPerson, in order; an empty list means that no drag may start.
    QTest::addColumn<QList<qulonglong>>("dragged");

    using Uids = QList<qulonglong>;
    // Rows 0, 1 and 2 hold uids 1, 2 and 3, and the member in row 1 is offline.
    QTest::newRow("press and move on an online name") << "p0 m0" << Uids {1};
    QTest::newRow("once per press") << "p0 m0 m0 m0" << Uids {1};
    QTest::newRow("again after the next press") << "p0 m0 r0 p0 m0" << Uids {1, 1};
    QTest::newRow("a move without the button ends the press") << "p0 n0 m0" << Uids {};
    QTest::newRow("a move without a press") << "m0" << Uids {};
    QTest::newRow("released first") << "p0 r0 m0" << Uids {};
    QTest::newRow("offline member") << "p1 m1" << Uids {};
    QTest::newRow("moving on an icon cell") << "p0 m0i" << Uids {};
    QTest::newRow("pressed on the icon, moved onto the same member's name")
        << "p0i m0" << Uids {1};
    QTest::newRow("pressed on one member, moved onto another's name") << "p2i m0" << Uids {};
    QTest::newRow("pressed on one name, moved onto another's") << "p2 m0" << Uids {};
}

void tst_RosterItemDelegateNew::drag()
{
    QFETCH(QString, events);
    QFETCH(QList<qulonglong>, dragged);

    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member({}, 1), member([](Person& p) { p.online = false; }, 2), member({}, 3)});
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    QSignalSpy spy(&delegate, &RosterItemDelegateNew::dragPerson);
    for (const QString& event : events.split(QLatin1Char(' '))) {
        const int row = event.at(1).digitValue();
        // Column 2 serves as the icon cell. The event "m0i" thus becomes a move on row 0, column
        // 2, with the left button held.
        const QModelIndex index = model.index(row, event.endsWith(QLatin1Char('i')) ? 2 : 0);
        const char kind = event.at(0).toLatin1();
        const QEvent::Type type = kind == 'p' ? QEvent::MouseButtonPress
            : kind == 'r'                     ? QEvent::MouseButtonRelease
                                              : QEvent::MouseMove;
        // Both m and n are mouse moves, and they differ just in the held button.
        const Qt::MouseButtons held = kind == 'p' || kind == 'm' ? Qt::LeftButton : Qt::NoButton;
        sendMouse(delegate, &model, type, index, held);
    }
    QList<qulonglong> got;
    for (const QList<QVariant>& signal : spy)
        got << signal.at(0).toULongLong();
    QCOMPARE(got, dragged);
}

void tst_RosterItemDelegateNew::pressFollowsTheMemberWhenRowsMove()
{
    RosterModelNew model;
    RosterSortFilterProxyModelNew proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester tester(&model, kFatal);
    QAbstractItemModelTester proxyTester(&proxy, kFatal);
    model.init({member({}, 5)});
    // Sorting is by name, so a joining member can be inserted above an existing one and shift its
    // row.
    proxy.sort(0, Qt::AscendingOrder);
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    QSignalSpy spy(&delegate, &RosterItemDelegateNew::dragPerson);

    sendMouse(delegate, &proxy, QEvent::MouseButtonPress, proxy.index(0, 0), Qt::LeftButton);
    // A member joins above while the button is held.
    model.addPerson(member([](Person& p) { p.latinName = QStringLiteral("Al"); }, 9));
    // Makes sure the rows did move: uid 5 was pressed in row 0 and is now in row 1, with the
    // newcomer in its old place.
    QCOMPARE(rowUids(proxy), (QVector<quint64> {9, 5}));
    // The pointer has not left row 0, but that row is now uid 9. A press remembered by row number
    // would wrongly drag the newcomer.
    sendMouse(delegate, &proxy, QEvent::MouseMove, proxy.index(0, 0), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);

    // The reverse case: uid 5 is pressed in row 1, and removing uid 9 brings it back to row 0,
    // where the move must still start the drag for 5.
    sendMouse(delegate, &proxy, QEvent::MouseButtonPress, proxy.index(1, 0), Qt::LeftButton);
    model.removePerson(9);
    sendMouse(delegate, &proxy, QEvent::MouseMove, proxy.index(0, 0), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toULongLong(), qulonglong(5));
}

void tst_RosterItemDelegateNew::toolTipsShowNamesAsTyped()
{
    // Tags, an ampersand and a double space would be altered or lost if the tooltip took the name
    // for rich text, as Qt tooltips do with text that looks like HTML.
    const QString typed = QStringLiteral("<b>Bo</b> & <i>Li</i>  (2)");
    RosterModelNew model;
    QAbstractItemModelTester tester(&model, kFatal);
    model.init({member([&](Person& p) { p.name = typed; })});
    QTableView view;
    RosterItemDelegateNew delegate(1.0, nullptr, nullptr);
    // The view does not take ownership of the delegate, so a local object is fine here.
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(600, 200);
    view.setColumnWidth(0, 300);
    view.show();
    // The tooltip is requested from a window on screen, so the test waits until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(showToolTip(view, model.index(0, 0)));
    QCOMPARE(shownToolTipText(), typed);
    // Tooltips are shared by the whole application, so the text is hidden rather than left behind
    // after the test.
    QToolTip::hideText();
}

QTEST_MAIN(tst_RosterItemDelegateNew)
#include "tst_rosteritemdelegatenew.moc"
