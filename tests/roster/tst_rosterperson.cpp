#include "rosterperson.h"
#include "rosterpersonfields.h"

#include <QtTest>

#include <algorithm>

using Roster::Person;

class tst_RosterPerson : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord();
    void identityIsTheUid_data();
    void identityIsTheUid();
    void sortsByUnsignedUid();
    void variantRoundTripKeepsEveryField();
    void variantWithoutRecordGivesDefault_data();
    void variantWithoutRecordGivesDefault();
    void metaTypes_data();
    void metaTypes();
    void enumsConvertToInt();
    void identityKinds_data();
    void identityKinds();
};

void tst_RosterPerson::defaultRecord()
{
    // Zero is not the default throughout: identity starts at 2, secondDevice at 255 and sameGroup
    // at true. A record filled with zero bytes would therefore fail here.
    const Person p;
    QCOMPARE(p.uid, quint64(0));
    QCOMPARE(p.online, false);
    QVERIFY(p.name.isEmpty());
    QVERIFY(p.avatar.isNull());
    QCOMPARE(p.identity, 2);
    QCOMPARE(p.onStage, false);
    QCOMPARE(p.authorized, false);
    QCOMPARE(p.microphone, Roster::MicrophoneDisabled);
    QCOMPARE(p.camera, Roster::CameraOff);
    QCOMPARE(p.device, Roster::DeviceWindows);
    QCOMPARE(int(p.secondDevice), 255);
    QCOMPARE(p.awardCount, 0u);
    QCOMPARE(p.handsUp, false);
    QCOMPARE(p.canChat, false);
    QCOMPARE(p.manageState, 0);
    QCOMPARE(p.sameGroup, true);
    QCOMPARE(p.stageCount, 0u);
    QCOMPARE(p.muted, false);
    QVERIFY(p.latinName.isEmpty());
}

void tst_RosterPerson::identityIsTheUid_data()
{
    QTest::addColumn<quint64>("uidA");
    QTest::addColumn<quint64>("uidB");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");

    QTest::newRow("same member, other state: equal") << quint64(7) << quint64(7) << true << false;
    QTest::newRow("smaller uid is less") << quint64(3) << quint64(7) << false << true;
    QTest::newRow("larger uid is not less") << quint64(9) << quint64(7) << false << false;
    // Read as a signed number, 2^63 would be negative and so less than 1. The row expects false,
    // which demands an unsigned comparison.
    QTest::newRow("uid at 2^63 is above small uids")
        << (quint64(1) << 63) << quint64(1) << false << false;
}

void tst_RosterPerson::identityIsTheUid()
{
    QFETCH(quint64, uidA);
    QFETCH(quint64, uidB);
    QFETCH(bool, equal);
    QFETCH(bool, less);

    Person a;
    a.uid = uidA;
    // The two records differ in online, name, awardCount and manageState, so a match in the equal
    // row can only come from uid.
    a.online = true;
    a.name = QStringLiteral("Ann");
    a.awardCount = 4;
    Person b;
    b.uid = uidB;
    b.name = QStringLiteral("Bob");
    b.manageState = 2;

    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(a < b, less);
    // Sorting needs equal records to be less in neither direction. The row itself covers a < b, so
    // only the reverse is left to check.
    if (equal)
        QVERIFY(!(b < a));
}

void tst_RosterPerson::sortsByUnsignedUid()
{
    QVector<Person> list;
    for (quint64 uid : {quint64(1) << 63, quint64(5), ~quint64(0), quint64(0), quint64(42)}) {
        Person p;
        p.uid = uid;
        p.name = QString::number(uid);
        list << p;
    }
    std::sort(list.begin(), list.end());
    QVector<quint64> uids;
    for (const Person& p : list)
        uids << p.uid;
    // A signed sort would give 2^63, 2^64 - 1, 0, 5, 42 instead. The parentheses keep the commas
    // in the braces from splitting the macro's arguments.
    QCOMPARE(uids, (QVector<quint64> {0, 5, 42, quint64(1) << 63, ~quint64(0)}));
}

void tst_RosterPerson::variantRoundTripKeepsEveryField()
{
    Person original;
    original.uid = 123456789012345ull;
    original.name = QStringLiteral("王小明");
    const Person p = changedEverywhere(original);

    const Person back = qvariant_cast<Person>(QVariant::fromValue(p));
    QCOMPARE(describePerson(back), describePerson(p));
    // Compared as images, so that the pixels decide and not the identity of the pixmap.
    QCOMPARE(back.avatar.toImage(), p.avatar.toImage());
}

void tst_RosterPerson::variantWithoutRecordGivesDefault_data()
{
    QTest::addColumn<QVariant>("variant");
    QTest::newRow("empty variant") << QVariant();
    // Neither the number nor the string converts to a Person, and their 42 and 7 must not turn up
    // as a uid.
    QTest::newRow("a number") << QVariant(42);
    QTest::newRow("a string") << QVariant(QStringLiteral("7"));
}

void tst_RosterPerson::variantWithoutRecordGivesDefault()
{
    QFETCH(QVariant, variant);
    // When it cannot convert, qvariant_cast returns a default-constructed value, which is why the
    // defaults that differ from zero are checked below.
    const Person p = qvariant_cast<Person>(variant);
    QCOMPARE(p.uid, quint64(0));
    QCOMPARE(p.identity, 2);
    QCOMPARE(int(p.secondDevice), 255);
    QVERIFY(p.sameGroup);
    QVERIFY(p.name.isEmpty());
}

void tst_RosterPerson::metaTypes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("needsConstruction");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("enumeration");

    // A type that is not flagged movable must be moved by its constructors, not by copying bytes,
    // and Qt's containers go by that flag.
    QTest::newRow("record: constructed, not movable")
        << qMetaTypeId<Person>() << QByteArray("Roster::Person") << int(sizeof(Person)) << true
        << false << false;
    QTest::newRow("microphone") << qMetaTypeId<Roster::Microphone>()
                                << QByteArray("Roster::Microphone") << 4 << false << true << true;
    QTest::newRow("camera") << qMetaTypeId<Roster::Camera>() << QByteArray("Roster::Camera") << 4
                            << false << true << true;
    QTest::newRow("device") << qMetaTypeId<Roster::Device>() << QByteArray("Roster::Device") << 4
                            << false << true << true;
}

void tst_RosterPerson::metaTypes()
{
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    QFETCH(int, size);
    QFETCH(bool, needsConstruction);
    QFETCH(bool, movable);
    QFETCH(bool, enumeration);

    QCOMPARE(QByteArray(QMetaType::typeName(id)), name);
    // Looking up by name works because the qMetaTypeId() calls in the data function have
    // registered the types by now.
    QCOMPARE(QMetaType::type(name), id);
    QCOMPARE(QMetaType::sizeOf(id), size);
    const QMetaType::TypeFlags flags = QMetaType::typeFlags(id);
    QCOMPARE(bool(flags & QMetaType::NeedsConstruction), needsConstruction);
    QCOMPARE(bool(flags & QMetaType::NeedsDestruction), needsConstruction);
    QCOMPARE(bool(flags & QMetaType::MovableType), movable);
    QCOMPARE(bool(flags & QMetaType::IsEnumeration), enumeration);
}

void tst_RosterPerson::enumsConvertToInt()
{
    // The models wrap a field in its enum metatype and read it back as an int.
    QCOMPARE(QVariant::fromValue(Roster::MicrophoneOff).toInt(), 2);
    QCOMPARE(QVariant::fromValue(Roster::CameraOn).toInt(), 1);
    QCOMPARE(QVariant::fromValue(Roster::DeviceChromeBook).toInt(), 6);
    // The same 255 that defaultRecord() expects in secondDevice.
    QCOMPARE(QVariant::fromValue(Roster::DeviceNone).toInt(), 255);
}

void tst_RosterPerson::identityKinds_data()
{
    // The record's own numbers, as the builders fill them: a value outside
    // them is neither kind.
    QTest::addColumn<int>("identity");
    QTest::addColumn<bool>("teacherLike");
    QTest::addColumn<bool>("studentLike");
    QTest::newRow("0 is the teacher") << 0 << true << false;
    QTest::newRow("1 is an assistant") << 1 << true << false;
    QTest::newRow("2 is a student") << 2 << false << true;
    QTest::newRow("3 is a group leader, a student too") << 3 << false << true;
    QTest::newRow("-1 is neither") << -1 << false << false;
    QTest::newRow("4 is neither") << 4 << false << false;
}

void tst_RosterPerson::identityKinds()
{
    QFETCH(int, identity);
    QFETCH(bool, teacherLike);
    QFETCH(bool, studentLike);
    QCOMPARE(Roster::isTeacherLike(identity), teacherLike);
    QCOMPARE(Roster::isStudentLike(identity), studentLike);
}

QTEST_MAIN(tst_RosterPerson)
#include "tst_rosterperson.moc"
