#include "rosterpersondiff.h"

#include <QtTest>

#include <functional>

using Roster::Person;
using Change = std::function<void(Person&)>;
Q_DECLARE_METATYPE(Change)

// Whether two records of one member read alike: a pass stores and repaints
// only the records that differ in a field the rosters show.
class tst_RosterPersonDiff : public QObject
{
    Q_OBJECT
private slots:
    void sameState_data();
    void sameState();
};

void tst_RosterPersonDiff::sameState_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");

    QTest::newRow("the same record") << Change([](Person&) {}) << true;
    QTest::newRow("another avatar: the picture comes from the uid") << Change([](Person& p) {
        p.avatar = QPixmap(2, 2);
        p.avatar.fill(Qt::blue);
    }) << true;
    QTest::newRow("uid") << Change([](Person& p) { p.uid = 8; }) << false;
    QTest::newRow("online") << Change([](Person& p) { p.online = !p.online; }) << false;
    QTest::newRow("name") << Change([](Person& p) { p.name = QStringLiteral("Bob"); }) << false;
    QTest::newRow("identity") << Change([](Person& p) { p.identity = 3; }) << false;
    QTest::newRow("on stage") << Change([](Person& p) { p.onStage = !p.onStage; }) << false;
    QTest::newRow("authorized") << Change([](Person& p) { p.authorized = !p.authorized; }) << false;
    QTest::newRow("microphone") << Change([](Person& p) { p.microphone = Roster::MicrophoneOff; })
                                << false;
    QTest::newRow("camera") << Change([](Person& p) { p.camera = Roster::CameraOff; }) << false;
    QTest::newRow("device") << Change([](Person& p) { p.device = Roster::DeviceIpad; }) << false;
    QTest::newRow("second device")
        << Change([](Person& p) { p.secondDevice = Roster::DeviceIphone; }) << false;
    QTest::newRow("award count") << Change([](Person& p) { ++p.awardCount; }) << false;
    QTest::newRow("hands up") << Change([](Person& p) { p.handsUp = !p.handsUp; }) << false;
    QTest::newRow("can chat") << Change([](Person& p) { p.canChat = !p.canChat; }) << false;
    QTest::newRow("manage state") << Change([](Person& p) { p.manageState = 1; }) << false;
    QTest::newRow("same group") << Change([](Person& p) { p.sameGroup = !p.sameGroup; }) << false;
    QTest::newRow("stage count") << Change([](Person& p) { ++p.stageCount; }) << false;
    QTest::newRow("muted") << Change([](Person& p) { p.muted = !p.muted; }) << false;
    QTest::newRow("latin name") << Change([](Person& p) { p.latinName = QStringLiteral("bob"); })
                                << false;
}

void tst_RosterPersonDiff::sameState()
{
    QFETCH(Change, change);
    QFETCH(bool, same);

    Person ann;
    ann.uid = 7;
    ann.online = true;
    ann.name = QStringLiteral("Ann");
    ann.microphone = Roster::MicrophoneOn;
    ann.camera = Roster::CameraOn;
    ann.manageState = 2;
    ann.latinName = QStringLiteral("ann");
    Person other = ann;
    change(other);
    QCOMPARE(Roster::sameState(ann, other), same);
    QCOMPARE(Roster::sameState(other, ann), same);
}

QTEST_MAIN(tst_RosterPersonDiff)
#include "tst_rosterpersondiff.moc"
