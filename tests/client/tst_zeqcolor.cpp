/*
 * Checks the text form of colours against fixed strings, then by letting a Qt style sheet parse
 * that text, and finally checks that a theme colour can be overridden and restored. Simulator
 * state is reset before each test function and data row, so no row depends on what an earlier one
 * set.
 */
#include "simreset.h"
#include "simwidgets.h"
#include "zeqcolor.h"

#include <QLabel>
#include <QtTest>

class tst_ZeqColor : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }

    void toStringForms_data();
    void toStringForms();
    void styleSheetsReadItBack();
    void themeColoursAreSettable();
};

void tst_ZeqColor::toStringForms_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");

    QTest::newRow("opaque") << QColor(0xA5, 0xA5, 0xA5) << "#a5a5a5";
    QTest::newRow("opaque from HSV") << QColor::fromHsv(0, 255, 255) << "#ff0000";
    // 20 / 255 is about 0.0784, yet two decimals are enough: 0.08 * 255 = 20.4, which still reads
    // as 20. The next row needs three, since 0.50 * 255 = 127.5 would truncate to 127.
    QTest::newRow("translucent white") << QColor(255, 255, 255, 20) << "rgba(255, 255, 255, 0.08)";
    QTest::newRow("half") << QColor(1, 2, 3, 128) << "rgba(1, 2, 3, 0.502)";
    QTest::newRow("alpha 1 is not opaque") << QColor(0, 0, 0, 1) << "rgba(0, 0, 0, 0.004)";
    QTest::newRow("transparent") << QColor(Qt::transparent) << "rgba(0, 0, 0, 0.0)";
}

void tst_ZeqColor::toStringForms()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(toString(color), text);
}

void tst_ZeqColor::styleSheetsReadItBack()
{
    QLabel label;
    for (int alpha = 0; alpha <= 255; ++alpha) {
        const QColor color(12, 200, 99, alpha);
        label.setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(toString(color)));
        // The label is never shown, so polishing is what brings the sheet's colour into the
        // palette.
        label.ensurePolished();
        QCOMPARE(label.palette().color(QPalette::WindowText), color);
    }
}

void tst_ZeqColor::themeColoursAreSettable()
{
    const QColor normal = ZeqColor::textColor(ZeqColor::Level2);
    QVERIFY(normal.isValid());
    QVERIFY(ZeqColor::textColor(ZeqColor::Level0) != normal);

    SimWidgets::setTextColor(ZeqColor::Level2, QColor(1, 2, 3));
    QCOMPARE(ZeqColor::textColor(ZeqColor::Level2), QColor(1, 2, 3));
    // The reset must drop the override, or it would leak into later tests.
    SimResetHook::runAll();
    QCOMPARE(ZeqColor::textColor(ZeqColor::Level2), normal);
}

QTEST_MAIN(tst_ZeqColor)
#include "tst_zeqcolor.moc"
