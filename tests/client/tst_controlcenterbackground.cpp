/*
 * Checks that ControlCenterBackground places itself behind the other children of its target, lets
 * mouse events through and follows the target's size. The panel it reports is the target's area
 * less the margins multiplied by the scale.
 */
#include "controlcenterbackground.h"

#include <QtTest>

class tst_ControlCenterBackground : public QObject
{
    Q_OBJECT
private slots:
    void liesBehindItsTarget_data();
    void liesBehindItsTarget();
};

void tst_ControlCenterBackground::liesBehindItsTarget_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("panel"); // in a 400 x 300 target, margins 24

    QTest::newRow("scale 1") << 1.0 << QRect(24, 24, 352, 252);
    // Margins shrink to 24 x 0.5 = 12 a side, so the panel is 400 - 24 = 376 wide and 300 - 24 =
    // 276 high.
    QTest::newRow("scale 0.5") << 0.5 << QRect(12, 12, 376, 276);
}

void tst_ControlCenterBackground::liesBehindItsTarget()
{
    QFETCH(double, scale);
    QFETCH(QRect, panel);

    QWidget target;
    auto* content = new QWidget(&target);
    target.resize(200, 100);
    auto* background = new ControlCenterBackground(&target, scale, nullptr, true, true,
                                                   QMargins(24, 24, 24, 24), true);
    QCOMPARE(background->parentWidget(), &target);
    // Children are stacked in list order, so first means bottom, even though content was created
    // earlier.
    QCOMPARE(target.children().first(), background);
    QVERIFY(target.children().contains(content));
    QVERIFY(background->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(background->geometry(), QRect(0, 0, 200, 100));

    // Sized while hidden, as windows are built: it follows once shown.
    target.resize(300, 200);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QCOMPARE(background->geometry(), QRect(0, 0, 300, 200));
    target.resize(400, 300);
    QCOMPARE(background->geometry(), QRect(0, 0, 400, 300));
    QCOMPARE(background->panelRect(), panel);
}

QTEST_MAIN(tst_ControlCenterBackground)
#include "tst_controlcenterbackground.moc"
