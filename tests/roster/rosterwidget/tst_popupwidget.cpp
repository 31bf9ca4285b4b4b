/*
 * Tests a popup with three checkable choices: how its size follows the text width, how its
 * background panel is set up and what a click emits. The size test recomputes the expected width
 * from the popup's own font with widestText, while LongOffline swaps in one long text to push the
 * width past its lower limit. initTestCase registers the signal's enum type and installs the texts
 * before any popup is built.
 */
#include "controlcenterbackground.h"
#include "englishtexts.h"
#include "itembutton.h"
#include "popupwidget.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A language whose word for offline is long.
class LongOffline final : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        // Only the id is compared, because qtTrId looks up without a context. For other ids the
        // base class finds nothing here, and the search goes on to the translator installed
        // earlier.
        if (qstrcmp(sourceText, "ID_offLineStudent") == 0)
            return QStringLiteral("Currently not connected");
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
    // No catalogue is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};

// The widest of the three choices in the popup's font at that pixel size.
qreal widestText(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const char* id : {"ID_lotteryWidget_AllStudents", "ID_lotteryWidget_OnlineStudents",
                           "ID_offLineStudent"})
        widest = qMax(widest, metrics.horizontalAdvance(qtTrId(id)));
    return widest;
}

QStringList itemTexts(const PopupWidget& popup)
{
    QStringList texts;
    for (const ItemButton* item : popup.findChildren<ItemButton*>())
        texts << item->findChild<QLabel*>()->text();
    return texts;
}

} // namespace

class tst_PopupWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sizes_data();
    void sizes();
    void panelAndFlags();
    void clickEmitsTheChoice();

private:
    QTranslator m_texts;
};

void tst_PopupWidget::initTestCase()
{
    // QSignalSpy needs a registered type to record the signal's argument, which
    // clickEmitsTheChoice reads back.
    qRegisterMetaType<SelectItemType>();
    installEnglishTexts(m_texts);
}

void tst_PopupWidget::sizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("longText");
    QTest::newRow("scale 1") << 1.0 << 18 << false;
    QTest::newRow("scale 0.75") << 0.75 << 13 << false;
    QTest::newRow("scale 1.5") << 1.5 << 27 << false;
    QTest::newRow("a text wider than the least") << 1.0 << 18 << true;
    QTest::newRow("a wide text at 1.5") << 1.5 << 27 << true;
}

void tst_PopupWidget::sizes()
{
    QFETCH(double, scale);
    QFETCH(int, pixelSize);
    QFETCH(bool, longText);

    // Declared before the popup so that it outlives it. Its destructor removes it from the
    // application, so the next row starts with the plain texts.
    LongOffline language;
    if (longText)
        QCoreApplication::installTranslator(&language);
    PopupWidget popup(scale, nullptr);
    const qreal widest = qMax<qreal>(int(72 * scale), widestText(popup.font(), pixelSize));
    // Widths are cut to whole pixels only after the sum. Short texts at scale 1 give 72 + 100 =
    // 172 for an item and 72 + 164 = 236 for the popup; the 64 between them are two margins of 24
    // and two of 8.
    const QSize item(int(widest + 100 * scale), int(44 * scale));
    const QSize size(int(widest + 164 * scale), int(212 * scale));
    QCOMPARE(popup.size(), size);
    QCOMPARE(popup.maximumSize(), size);
    const int margin = int(24 * scale);
    QCOMPARE(popup.contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(popup.layout()->contentsMargins(),
             QMargins(int(8 * scale), int(14 * scale), int(8 * scale), int(14 * scale)));
    QCOMPARE(popup.layout()->spacing(), 0);

    const QList<ItemButton*> items = popup.findChildren<ItemButton*>();
    QCOMPARE(items.size(), 3);
    for (const ItemButton* i : items)
        QCOMPARE(i->size(), item);
    QCOMPARE(itemTexts(popup),
             (QStringList {"All", "Online", longText ? "Currently not connected" : "Offline"}));
    QVERIFY(items.at(0)->isChecked());

    // Guards the rows themselves: a long text must really exceed the limit and a short one must
    // not.
    QCOMPARE(widestText(popup.font(), pixelSize) > int(72 * scale), longText);
    if (qFuzzyCompare(scale, 1.0) && !longText) {
        // English texts are narrower than the least width, 72.
        QVERIFY(widestText(popup.font(), pixelSize) < 72);
        QCOMPARE(size, QSize(236, 212));
        QCOMPARE(item, QSize(172, 44));
    }
}

void tst_PopupWidget::panelAndFlags()
{
    PopupWidget popup(1.5, nullptr);
    QCOMPARE(popup.windowType(), Qt::Popup);
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    auto* panel = popup.findChild<ControlCenterBackground*>();
    QVERIFY(panel);
    QCOMPARE(panel->target(), &popup);
    QCOMPARE(panel->scale(), 1.5);
    QVERIFY(!panel->anchor());
    QVERIFY(!panel->isWindow());
    QVERIFY(panel->hasShadow());
    // Unscaled, unlike the popup's own margins, which are 24 x 1.5 = 36 here.
    QCOMPARE(panel->panelMargins(), QMargins(24, 24, 24, 24));
    QVERIFY(panel->isRounded());
}

void tst_PopupWidget::clickEmitsTheChoice()
{
    PopupWidget popup(1.0, nullptr);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy chosen(&popup, &PopupWidget::selectType);
    const QList<ItemButton*> items = popup.findChildren<ItemButton*>();

    // Begins with 2 because 0 is checked from the start, and clicks 1 twice to show that choosing
    // the checked item emits again and leaves it checked.
    for (const int i : {2, 1, 1, 0}) {
        QTest::mouseClick(items.at(i), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        const QList<QVariant> args = chosen.takeFirst();
        // The enum's number has to equal the item's position, so reordering either one alone
        // breaks this.
        QCOMPARE(int(args.at(0).value<SelectItemType>()), i);
        QCOMPARE(args.at(1).toString(), itemTexts(popup).at(i));
        for (int other = 0; other < items.size(); ++other)
            QCOMPARE(items.at(other)->isChecked(), other == i);
    }
}

QTEST_MAIN(tst_PopupWidget)
#include "tst_popupwidget.moc"
