/*
 * Checks CNToEL(), which replaces Chinese characters it knows with Latin syllables and passes
 * other characters through unchanged. One test compares rows of names with expected results; the
 * other adds table entries through SimWidgets. init() runs the registered resets before each test,
 * so an entry added by one test does not reach the next.
 */
#include "cnlhelper.h"
#include "simreset.h"
#include "simwidgets.h"

#include <QtTest>

class tst_CNLHelper : public QObject
{
    Q_OBJECT
private slots:
    void init() { SimResetHook::runAll(); }

    void latinForm_data();
    void latinForm();
    void tableIsExtensible();
};

void tst_CNLHelper::latinForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("latin");

    QTest::newRow("ascii kept") << "ann Lee 7"
                                << "ann Lee 7";
    QTest::newRow("chinese name") << QString::fromUtf8("王小明") << "WangXiaoMing";
    QTest::newRow("mixed") << QString::fromUtf8("Amy张") << "AmyZhang";
    QTest::newRow("unknown character kept")
        << QString::fromUtf8("王龘") << QString::fromUtf8("Wang龘");
    QTest::newRow("non-ascii latin kept") << QString::fromUtf8("Éva") << QString::fromUtf8("Éva");
    // This character takes two UTF-16 units in a QString; both must survive together.
    QTest::newRow("outside the basic plane kept")
        << QString::fromUtf8("𠀋李") << QString::fromUtf8("𠀋Li");
    QTest::newRow("empty") << QString() << QString();
}

void tst_CNLHelper::latinForm()
{
    QFETCH(QString, name);
    QFETCH(QString, latin);
    QCOMPARE(CNLHelper::Instance()->CNToEL(name), latin);
}

void tst_CNLHelper::tableIsExtensible()
{
    SimWidgets::setLatinName(U'龘', QStringLiteral("Da"));
    // The entry for a plain ASCII letter has no effect: the result is Daa, not DaZed.
    SimWidgets::setLatinName(U'a', QStringLiteral("Zed"));
    QCOMPARE(CNLHelper::Instance()->CNToEL(QString::fromUtf8("龘a")), QStringLiteral("Daa"));
    SimResetHook::runAll();
    QCOMPARE(CNLHelper::Instance()->CNToEL(QString::fromUtf8("龘")), QString::fromUtf8("龘"));
}

QTEST_GUILESS_MAIN(tst_CNLHelper)
#include "tst_cnlhelper.moc"
