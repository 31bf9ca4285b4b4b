#include "moresettingoffer.h"

#include <QtTest>

using Roster::Person;

namespace {

Person member(int identity, int manageState)
{
    Person p;
    p.uid = 10;
    p.identity = identity;
    p.manageState = manageState;
    return p;
}

} // namespace

// Who the per-member pop-up lets the user act on.
class tst_MoreSettingOffer : public QObject
{
    Q_OBJECT

private slots:
    void offer_data();
    void offer();
    void choices_data();
    void choices();
};

void tst_MoreSettingOffer::offer_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<bool>("inTeacherList");
    QTest::addColumn<bool>("viewerTeacherLike");
    QTest::addColumn<bool>("kickoutEnabled");
    QTest::addColumn<bool>("manages");
    QTest::addColumn<bool>("kickout");

    QTest::newRow("a student under full authority") << member(2, 2) << false << true << true
                                                    << true << true;
    QTest::newRow("the same, kick-out not allowed in the class")
        << member(2, 2) << false << true << false << true << false;
    QTest::newRow("partial authority is authority") << member(2, 1) << false << true << true
                                                    << true << true;
    QTest::newRow("no authority: nothing") << member(2, 0) << false << true << true << false
                                           << false;
    QTest::newRow("a group leader before a teacher-like viewer: nothing")
        << member(3, 2) << false << true << true << false << false;
    QTest::newRow("a group leader before another viewer: managed")
        << member(3, 2) << false << false << true << true << true;
    QTest::newRow("one in the teachers' list: nothing, whatever his standing")
        << member(1, 2) << true << true << true << false << false;
}

void tst_MoreSettingOffer::offer()
{
    QFETCH(Person, person);
    QFETCH(bool, inTeacherList);
    QFETCH(bool, viewerTeacherLike);
    QFETCH(bool, kickoutEnabled);
    QFETCH(bool, manages);
    QFETCH(bool, kickout);

    const MoreSettingOffer offer
        = MoreSettingOffer::of(person, inTeacherList, viewerTeacherLike, kickoutEnabled);
    QCOMPARE(offer.manages, manages);
    QCOMPARE(offer.kickout, kickout);
}

void tst_MoreSettingOffer::choices_data()
{
    QTest::addColumn<bool>("manages");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowed");

    for (const bool manages : {true, false}) {
        const char* who = manages ? "managed" : "not managed";
        QTest::addRow("%s: microphone", who) << manages << int(MoreSettingMic) << manages;
        QTest::addRow("%s: private chat", who) << manages << int(MoreSettingPrivateChat)
                                               << manages;
        QTest::addRow("%s: chat ban", who) << manages << int(MoreSettingChat) << manages;
        QTest::addRow("%s: kick-out", who) << manages << int(MoreSettingKickout) << manages;
        QTest::addRow("%s: the camera only shows", who) << manages << int(MoreSettingCamera)
                                                        << false;
        QTest::addRow("%s: another value", who) << manages << 9 << false;
    }
}

void tst_MoreSettingOffer::choices()
{
    QFETCH(bool, manages);
    QFETCH(int, type);
    QFETCH(bool, allowed);

    MoreSettingOffer offer;
    offer.manages = manages;
    QCOMPARE(offer.allows(MoreSettingType(type)), allowed);
}

QTEST_MAIN(tst_MoreSettingOffer)
#include "tst_moresettingoffer.moc"
