/*
 * Checks a pop-up that shows one member's header above four setting items and a remove button.
 * Setters fill it for a member, and a click comes back through clickItem with the member's id and
 * the action's type. Sizes and properties are read from the child widgets, while colours are
 * looked for in rendered images. The helpers find children by type and position, so the tests
 * depend on the order in which the pop-up creates them. initTestCase has to install the texts
 * first, because the expected ones are looked up with qtTrId.
 */
#include "moresettingwidget.h"
#include "personwidget.h"
#include "settingitembutton.h"

#include "balloontipinroom.h"
#include "englishtexts.h"
#include "paintprobe.h"
#include "svgresource.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// These colours tell the states apart in rendered images: normal for an enabled item, grey for a
// disabled one, red for the ban and mute icons.
const QColor s_normal(QStringLiteral("#BBBBBB"));
const QColor s_grey(QStringLiteral("#424242"));
const QColor s_red(QStringLiteral("#F33B1F"));

// The four items in type order.
QList<SettingItemButton*> itemsOf(const MoreSettingWidget& popup)
{
    // findChildren follows the order of the children, and the tests index this list by type.
    // Creating the items in another order would make them test the wrong item.
    return popup.findChildren<SettingItemButton*>();
}

QLabel* textLabelOf(const SettingItemButton* item)
{
    // The text label has to be the item's first label and the icon its second; iconLabelOf relies
    // on the same order.
    return item->findChildren<QLabel*>().at(0);
}

QLabel* iconLabelOf(const SettingItemButton* item)
{
    return item->findChildren<QLabel*>().at(1);
}

QPushButton* kickoutButtonOf(const MoreSettingWidget& popup)
{
    // Setting items are passed over, so the first other push button is taken for the remove
    // button.
    for (QPushButton* button : popup.findChildren<QPushButton*>()) {
        if (!qobject_cast<SettingItemButton*>(button))
            return button;
    }
    return nullptr;
}

QWidget* kickoutSectionOf(const MoreSettingWidget& popup)
{
    // Holds only while the button is a direct child of the section, with no widget in between.
    return kickoutButtonOf(popup)->parentWidget();
}

// Null until a click on a disabled item has created the balloon.
BalloonTipInRoom* balloonOf(const SettingItemButton* item)
{
    return item->findChild<BalloonTipInRoom*>();
}

// The widget as the screen shows it, on the dark panel.
QImage rendered(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(QColor(QStringLiteral("#1A1A1A")));
    // Without the DrawWindowBackground flag the widget's window background is not painted over the
    // fill, so places where nothing is drawn stay #1A1A1A.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the paint events a widget receives. It is a child of that widget and is deleted with it,
// so a test need not free it.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints while it is counted.
        return false;
    }
};

} // namespace

class tst_MoreSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void height_data();
    void height();
    void clicks_data();
    void clicks();
    void disabledItemShowsTip_data();
    void disabledItemShowsTip();
    void itemStates();
    void micIcons_data();
    void micIcons();
    void otherTypesIgnored_data();
    void otherTypesIgnored();
    void header();
    void refillWhileShownRepaints();

private:
    // A translator must exist for as long as its texts are looked up, so it cannot be a local of
    // initTestCase.
    QTranslator m_translator;
};

void tst_MoreSettingWidget::initTestCase()
{
    installEnglishTexts(m_translator);
    // QSignalSpy stores signal arguments by their metatype, so the type has to be known before a
    // test spies on clickItem.
    qRegisterMetaType<MoreSettingType>();
    for (const char* name :
         {"mic_open", "mic_mute", "mic_open_disable", "mic_mute_disable", "mic_close",
          "mic_close_disable", "camera_close_disable", "camera_open_disable", "privateChat",
          "privateChat_disable", "chat", "chat_close", "chat_disable", "chat_close_disable"}) {
        const QString path
            = QStringLiteral(":/Images/rosterNew/more/") + QLatin1String(name) + ".svg";
        // A style sheet shows nothing for an image it cannot load, so each icon is checked here by
        // itself; an empty string means no fault.
        QCOMPARE(svgFault(path), QString());
    }
}

void tst_MoreSettingWidget::construction_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("header");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<QSize>("section");
    QTest::addColumn<int>("fontSize");

    QTest::newRow("scale 1") << 1.0 << 264 << QSize(168, 44) << 46 << QSize(200, 56) << 18;
    // Fractions are cut: the item height 46 gives 34.5, so 34, and the font size 18 gives 13.5, so
    // 13.
    QTest::newRow("scale 0.75") << 0.75 << 198 << QSize(126, 33) << 34 << QSize(150, 42) << 13;
    // The section's height is int(55 * scale + 1), not a scaled 56: at 1.5 that is 83.5, cut to
    // 83, where 56 * 1.5 would be 84.
    QTest::newRow("scale 1.5") << 1.5 << 396 << QSize(252, 66) << 69 << QSize(300, 83) << 27;
}

void tst_MoreSettingWidget::construction()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(QSize, header);
    QFETCH(int, itemHeight);
    QFETCH(QSize, section);
    QFETCH(int, fontSize);

    QWidget window;
    MoreSettingWidget popup(scale, &window);
    QCOMPARE(popup.parentWidget(), &window);
    QVERIFY(popup.windowFlags().testFlag(Qt::Popup));
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    // Equal minimum and maximum fix the width; only the height may change as rows come and go.
    QCOMPARE(popup.minimumWidth(), width);
    QCOMPARE(popup.maximumWidth(), width);
    QCOMPARE(popup.personId(), quint64(0));
    QCOMPARE(popup.findChild<PersonWidget*>()->size(), header);

    const QList<SettingItemButton*> items = itemsOf(popup);
    QCOMPARE(items.size(), 4);
    const QStringList texts{qtTrId("ID_Mute"), qtTrId("ID_VideoSetting"),
                            qtTrId("ID_PrivateChat"), qtTrId("ID_ChatNotSpeaker")};
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(textLabelOf(items[i])->text(), texts[i]);
        QCOMPARE(textLabelOf(items[i])->textFormat(), Qt::PlainText);
        QCOMPARE(items[i]->height(), itemHeight);
        // The label carries the text. If the button had it as well, it would be drawn twice.
        QVERIFY(items[i]->text().isEmpty());
        // A click must not toggle the item by itself; its checked look is set through
        // setItemChecked.
        QVERIFY(!items[i]->isCheckable());
        QCOMPARE(iconLabelOf(items[i])->size(), QSize(qRound(36 * scale), qRound(36 * scale)));
    }
    QCOMPARE(kickoutSectionOf(popup)->size(), section);
    QPushButton* const kickout = kickoutButtonOf(popup);
    QCOMPARE(kickout->height(), itemHeight);
    QVERIFY(kickout->styleSheet().contains(QStringLiteral("font-size:%1px;").arg(fontSize)));

    // Shown at its scale, no text is cut.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(kickout->text(), qtTrId("ID_RemoveClassroom"));
    for (SettingItemButton* item : items) {
        QLabel* const text = textLabelOf(item);
        // The size hint is the width the whole text needs, so a longer translation that no longer
        // fits fails here.
        QVERIFY2(text->sizeHint().width() <= text->width(), qPrintable(text->text()));
        QVERIFY(!text->geometry().intersects(iconLabelOf(item)->geometry()));
        QVERIFY(popup.rect().contains(item->geometry()));
    }
    QVERIFY(popup.rect().contains(kickoutSectionOf(popup)->geometry()));
}

void tst_MoreSettingWidget::height_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<bool>>("itemsShown");
    QTest::addColumn<bool>("kickoutShown");
    QTest::addColumn<bool>("shownBefore");

    const QList<bool> all{true, true, true, true};
    QTest::newRow("everything, scale 1") << 1.0 << all << true << true;
    QTest::newRow("everything, scale 0.75") << 0.75 << all << true << true;
    QTest::newRow("everything, scale 1.5") << 1.5 << all << true << true;
    QTest::newRow("a co-teacher: no chat ban, no removal")
        << 1.0 << QList<bool>{true, true, true, false} << false << true;
    QTest::newRow("only the camera, scale 0.75")
        << 0.75 << QList<bool>{false, true, false, false} << true << true;
    QTest::newRow("nothing but the header") << 1.5 << QList<bool>{false, false, false, false}
                                            << false << true;
    // The window places the pop-up before its very first show.
    QTest::newRow("first show: everything") << 1.0 << all << true << false;
    QTest::newRow("first show: a co-teacher, scale 1.5")
        << 1.5 << QList<bool>{true, true, true, false} << false << false;
}

void tst_MoreSettingWidget::height()
{
    QFETCH(double, scale);
    QFETCH(QList<bool>, itemsShown);
    QFETCH(bool, kickoutShown);
    QFETCH(bool, shownBefore);

    MoreSettingWidget popup(scale, nullptr);
    if (shownBefore) {
        // Shown once with everything, then refilled, as the window reuses it.
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        popup.hide();
    }

    // Every setter leaves the height right.
    int expected = int(96 * scale) + int(44 * scale) + 4 * int(46 * scale) + int(55 * scale + 1);
    // Each part is cut before it is added. Scale 1 gives 96 + 44 + 4 * 46 + 56 = 380, and scale
    // 0.75 gives 72 + 33 + 4 * 34 + 42 = 283.
    QCOMPARE(popup.height(), expected);
    popup.setKickoutVisible(kickoutShown);
    if (!kickoutShown)
        expected -= int(55 * scale + 1);
    QCOMPARE(popup.height(), expected);
    for (int type = 0; type < 4; ++type) {
        popup.setItemVisible(MoreSettingType(type), itemsShown[type]);
        if (!itemsShown[type])
            expected -= int(46 * scale);
        // The pop-up is hidden here, so isVisible() is false for all its children; a height summed
        // from that would be wrong. Comparing after each setter also catches a height that is
        // right only at the end. With only the camera and the remove button at 0.75, it goes from
        // 283 down to 283 - 3 * 34 = 181.
        QCOMPARE(popup.height(), expected);
    }

    // The window places the pop-up by its height before showing it.
    QCOMPARE(popup.height(), expected);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.height(), expected);
    // Read after show(), since a child counts as visible only when its window is shown too.
    for (int type = 0; type < 4; ++type)
        QCOMPARE(itemsOf(popup)[type]->isVisible(), itemsShown[type]);
}

void tst_MoreSettingWidget::clicks_data()
{
    QTest::addColumn<int>("type");
    for (int type = MoreSettingMic; type <= MoreSettingKickout; ++type)
        QTest::addRow("type %d", type) << type;
}

void tst_MoreSettingWidget::clicks()
{
    QFETCH(int, type);

    MoreSettingWidget popup(1.0, nullptr);
    QSignalSpy clicked(&popup, &MoreSettingWidget::clickItem);
    popup.setPersonId(1001);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Refilled for another member while open: the click acts on that one.
    popup.setPersonId(1002);
    // The remove button is not among the setting items, so its type must not be used as an index
    // into them.
    QAbstractButton* const button = type == MoreSettingKickout
        ? static_cast<QAbstractButton*>(kickoutButtonOf(popup))
        : itemsOf(popup)[type];
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<qulonglong>(), qulonglong(1002));
    QCOMPARE(clicked.at(0).at(1).value<MoreSettingType>(), MoreSettingType(type));
    QVERIFY(popup.isVisible()); // the window decides what a click closes
}

void tst_MoreSettingWidget::disabledItemShowsTip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");

    // Data functions run after initTestCase, so the translated text is already available here.
    const QString justSee = qtTrId("ID_JustSee");
    // An empty tip makes the item fall back on the ID_JustSee text.
    QTest::newRow("microphone, no tip: view only") << 0 << QString() << justSee;
    QTest::newRow("camera, no tip: view only") << 1 << QString() << justSee;
    // A tip may quote a member's name: shown as it is, never as markup.
    QTest::newRow("private chat with its tip")
        << 2 << QStringLiteral("<b>Ann</b> is offline") << QStringLiteral("<b>Ann</b> is offline");
    QTest::newRow("chat ban with its tip")
        << 3 << QStringLiteral("Only the teacher") << QStringLiteral("Only the teacher");
}

void tst_MoreSettingWidget::disabledItemShowsTip()
{
    QFETCH(int, type);
    QFETCH(QString, tip);
    QFETCH(QString, shown);

    MoreSettingWidget popup(1.0, nullptr);
    QSignalSpy clicked(&popup, &MoreSettingWidget::clickItem);
    popup.setItemDisabled(MoreSettingType(type), true);
    popup.setItemTip(MoreSettingType(type), tip);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    SettingItemButton* const item = itemsOf(popup)[type];
    // Qt gives no mouse clicks to a disabled widget, so the item itself has to stay enabled or its
    // tip could never show.
    QVERIFY(item->isEnabled());
    // The balloon is made on the first click that needs it, not along with the item.
    QVERIFY(!balloonOf(item));

    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    QCOMPARE(clicked.count(), 0);
    BalloonTipInRoom* const balloon = balloonOf(item);
    QVERIFY(balloon);
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->text(), shown);
    QCOMPARE(balloon->textFormat(), Qt::PlainText);
    QCOMPARE(balloon->showTime(), 2000);
    QCOMPARE(balloon->background(), QStringLiteral("#212121"));
    QCOMPARE(balloon->textColor(), QStringLiteral("#B0B0B0"));
    QVERIFY(balloon->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(balloon->height(), 65);

    // The next click shows the tip set last, in the same balloon.
    popup.setItemTip(MoreSettingType(type), QStringLiteral("Later"));
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    QCOMPARE(balloonOf(item), balloon);
    // A new balloon for each click would pile up as children of the item.
    QCOMPARE(item->findChildren<BalloonTipInRoom*>().size(), 1);
    QCOMPARE(balloon->text(), QStringLiteral("Later"));

    // Enabled again, the click is the action.
    popup.setItemDisabled(MoreSettingType(type), false);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    // The spy has listened from the start, so a count of 1 also shows that neither click on the
    // disabled item was reported.
    QCOMPARE(clicked.count(), 1);
}

void tst_MoreSettingWidget::itemStates()
{
    MoreSettingWidget popup(1.0, nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    SettingItemButton* const chat = itemsOf(popup)[MoreSettingChat];
    QLabel* const text = textLabelOf(chat);
    QLabel* const icon = iconLabelOf(chat);
    // Renders the item anew on each call, so a count reflects the setters called just before it.
    auto textPixels = [&](const QColor& colour) {
        return pixelsNear(rendered(chat), text->geometry(), colour, 16);
    };
    auto iconPixels = [&](const QColor& colour) {
        return pixelsNear(rendered(chat), icon->geometry(), colour, 16);
    };
    QVERIFY(textPixels(s_normal) > 0);
    QVERIFY(iconPixels(s_normal) > 0);
    QCOMPARE(iconPixels(s_red), 0);
    // No frame or panel of the platform's around the item: all but the text
    // and the icon is the pop-up's own background.
    QImage plain = rendered(chat);
    QPainter blank(&plain);
    // Paints over the text, the icon and the gap between them, so that whatever still differs from
    // the background would be a frame or panel.
    blank.fillRect(text->geometry().united(icon->geometry()), QColor(QStringLiteral("#1A1A1A")));
    // The painter has to finish before the image is read.
    blank.end();
    QCOMPARE(inkBounds(plain, plain.rect(), qRgb(0x1A, 0x1A, 0x1A)), QRect());

    // Checked: the ban icon, the text as it was.
    popup.setItemChecked(MoreSettingChat, true);
    // The style sheet picks the checked icon by this property, as micIcons shows in full.
    QCOMPARE(icon->property("check"), QVariant(true));
    QVERIFY(text->isEnabled());
    QVERIFY(icon->isEnabled());
    QCOMPARE(text->text(), qtTrId("ID_ChatNotSpeaker"));
    QVERIFY(iconPixels(s_red) > 0);
    QCOMPARE(iconPixels(s_normal), 0);

    // Disabled: grey text and the disabled icon; the item still takes clicks.
    popup.setItemChecked(MoreSettingChat, false);
    // The check was taken off first, because a disabled item that is also checked has an icon of
    // its own.
    popup.setItemDisabled(MoreSettingChat, true);
    QVERIFY(chat->isEnabled());
    QVERIFY(!text->isEnabled());
    QVERIFY(textPixels(s_grey) > 0);
    QCOMPARE(textPixels(s_normal), 0);
    QVERIFY(iconPixels(s_grey) > 0);
    QCOMPARE(iconPixels(s_normal), 0);
    QCOMPARE(icon->property("check"), QVariant(false));
}

void tst_MoreSettingWidget::micIcons_data()
{
    QTest::addColumn<bool>("hasMicrophone");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("disabled");

    QTest::newRow("a microphone, open") << true << false << "mic_open.svg"
                                        << "mic_open_disable.svg";
    // Muting does not change the files named for the open states: the sheet names the mute icons
    // as well, and the check property chooses between them.
    QTest::newRow("a microphone, muted") << true << true << "mic_open.svg"
                                         << "mic_open_disable.svg";
    QTest::newRow("no usable microphone") << false << false << "mic_close.svg"
                                          << "mic_close_disable.svg";
}

void tst_MoreSettingWidget::micIcons()
{
    QFETCH(bool, hasMicrophone);
    QFETCH(bool, muted);
    QFETCH(QString, normal);
    QFETCH(QString, disabled);

    MoreSettingWidget popup(1.0, nullptr);
    // Setting the opposite first means the next call has to change the icons and cannot pass on
    // the initial ones.
    popup.setMicIcons(!hasMicrophone);
    popup.setMicIcons(hasMicrophone);
    popup.setItemChecked(MoreSettingMic, muted);
    const QString more = QStringLiteral(":/Images/rosterNew/more/");
    const QString sheet = iconLabelOf(itemsOf(popup)[MoreSettingMic])->styleSheet();
    // The four images are, in order, for the normal, checked, disabled, and disabled and checked
    // icon. The text is compared exactly, including the spaces in "[check = true]".
    QCOMPARE(sheet,
             QStringLiteral("QLabel{background:transparent;border:none;image:url(%1);}QLabel[check "
                            "= true]{background:transparent;border:none;image:url(%2);}"
                            "QLabel:disabled{background:transparent;border:none;image:url(%3);}"
                            "QLabel:disabled[check=true]{background:transparent;border:none;"
                            "image:url(%4);}")
                 .arg(more + normal, more + "mic_mute.svg", more + disabled,
                      more + "mic_mute_disable.svg"));

    // A muted member always shows the mute icon.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QLabel* const icon = iconLabelOf(itemsOf(popup)[MoreSettingMic]);
    const QImage image = rendered(itemsOf(popup)[MoreSettingMic]);
    // This works both ways: a muted microphone shows red, while the open and the missing one show
    // none.
    QCOMPARE(pixelsNear(image, icon->geometry(), s_red, 16) > 0, muted);
}

void tst_MoreSettingWidget::otherTypesIgnored_data()
{
    QTest::addColumn<int>("type");
    // A valid type, but not one of the four items, so the item setters must leave the remove
    // button as it is.
    QTest::newRow("the remove button") << int(MoreSettingKickout);
    QTest::newRow("no such action") << 7;
    // Needs a lower bound as well as an upper one, since -1 is no more an index into the items
    // than 7 is.
    QTest::newRow("below the actions") << -1;
}

void tst_MoreSettingWidget::otherTypesIgnored()
{
    QFETCH(int, type);

    MoreSettingWidget popup(1.0, nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const int height = popup.height();
    const MoreSettingType other = MoreSettingType(type);
    popup.setItemVisible(other, false);
    popup.setItemDisabled(other, true);
    popup.setItemChecked(other, true);
    popup.setItemTip(other, QStringLiteral("tip"));

    QCOMPARE(popup.height(), height);
    QVERIFY(kickoutSectionOf(popup)->isVisible());
    QVERIFY(kickoutButtonOf(popup)->isEnabled());
    QCOMPARE(itemsOf(popup).size(), 4);
    for (SettingItemButton* item : itemsOf(popup)) {
        QVERIFY(item->isVisible());
        QVERIFY(textLabelOf(item)->isEnabled());
        // A property that was never set reads as an invalid QVariant, whose toBool() is false, so
        // this holds in either case.
        QVERIFY(!iconLabelOf(item)->property("check").toBool());
    }
    // Only its own setter hides the remove button.
    popup.setKickoutVisible(false);
    QVERIFY(!kickoutSectionOf(popup)->isVisible());
    // The remove section is int(55 * 1.0 + 1) = 56 high at scale 1.
    QCOMPARE(popup.height(), height - 56);
}

void tst_MoreSettingWidget::header()
{
    PersonWidget header(1.0, nullptr);
    // The badge spans 28 to 49 across and 19 to 40 down, just right of the area searched for the
    // avatar's colour below.
    const QRect badge(28, 43 - 22 - 2, 22, 22);
    // Ends at 54 + 114 = 168, the header's full width at scale 1.
    const QRect nameArea(54, 0, 114, 44);
    const QColor badgeColour(QStringLiteral("#282828"));
    const QColor nameColour(QStringLiteral("#E6E6E6"));
    QImage empty = rendered(&header);
    // An empty header draws neither badge nor name, so what is found later must come from the
    // setters.
    QCOMPARE(pixelsNear(empty, badge, badgeColour, 2), 0);
    QCOMPARE(pixelsNear(empty, nameArea, nameColour), 0);

    QPixmap avatar(84, 84);
    // One flat colour survives scaling, so the avatar can be found whatever size it is drawn at.
    avatar.fill(QColor(QStringLiteral("#3366CC")));
    header.setAvatar(avatar);
    header.setIcons({QStringLiteral(":/Images/rosterNew/more/chat.svg"),
                     QStringLiteral(":/Images/rosterNew/more/mic_mute.svg")});
    header.setName(QStringLiteral("Annabelle Wilhelmina Fitzgerald-Montgomery"));
    const QImage full = rendered(&header);
    QVERIFY(pixelsNear(full, QRect(0, 1, 28, 28), QColor(QStringLiteral("#3366CC")), 2) > 0);
    QVERIFY(pixelsNear(full, badge, badgeColour, 2) > 0);
    // Both device icons in the one badge.
    QVERIFY(pixelsNear(full, badge, s_normal, 60) > 0);
    // The red belongs to the second icon, so finding it shows that the badge did not stop at the
    // first.
    QVERIFY(pixelsNear(full, badge, s_red, 60) > 0);
    // The long name is cut inside the header, not at its edge.
    const QRect ink = inkBounds(full, nameArea, qRgb(0x1A, 0x1A, 0x1A));
    // Without this, a name that was not drawn would pass the next check, since an empty QRect has
    // a right() of -1.
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.right() < header.width() - 1);
}

// Refilling an open pop-up has to repaint its header without a hide and show in between. Only the
// name differs between the two calls.
void tst_MoreSettingWidget::refillWhileShownRepaints()
{
    MoreSettingWidget popup(1.0, nullptr);
    popup.setPersonInfo(QStringLiteral("Ann"), QPixmap(), {});
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    auto* const header = popup.findChild<PersonWidget*>();
    auto* const counter = new PaintCounter(header);
    // Lets the paints still pending from the first show happen before the count is reset;
    // otherwise one of them could pass for the repaint under test.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    counter->count = 0;

    popup.setPersonInfo(QStringLiteral("Bob"), QPixmap(), {});
    // A repaint asked for with update() comes later from the event loop, so the test waits for it.
    QTRY_VERIFY(counter->count > 0);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_MoreSettingWidget)
#include "tst_moresettingwidget.moc"
