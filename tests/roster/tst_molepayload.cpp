/*
 * Checks how a value is packed into bytes, read back, and sent through a MoleHandler. Values have
 * a fixed size and are big-endian; a reader that finds too few bytes leaves the caller's variable
 * as it was. The variable's initial value therefore acts as the default, and the tests choose it
 * so that an unwanted write shows.
 */
#include "molepayload.h"

#include "clientsim.h"
#include "model.h"

#include <QtTest>

class tst_MolePayload : public QObject
{
    Q_OBJECT
private slots:
    void packsOneByte_data();
    void packsOneByte();
    void packsBigEndian();
    void unpacks_data();
    void unpacks();
    void shortDataKeepsValue();
    void readsOneValueOnly();
    void sendMoleValue_data();
    void sendMoleValue();
};

void tst_MolePayload::packsOneByte_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("true") << true << QByteArray("\x01", 1);
    // The length is given because a zero byte would otherwise end the string and leave the array
    // empty.
    QTest::newRow("false") << false << QByteArray("\x00", 1);
}

void tst_MolePayload::packsOneByte()
{
    QFETCH(bool, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(packMoleValue(value), bytes);
}

void tst_MolePayload::packsBigEndian()
{
    // The most significant byte comes first, whatever the byte order of the machine.
    QCOMPARE(packMoleValue(qint32(0x01020304)), QByteArray("\x01\x02\x03\x04", 4));
}

void tst_MolePayload::unpacks_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("empty leaves false") << QByteArray() << false << false;
    QTest::newRow("empty leaves true") << QByteArray() << true << true;
    QTest::newRow("0x01 sets true") << QByteArray("\x01", 1) << false << true;
    QTest::newRow("0x00 sets false") << QByteArray("\x00", 1) << true << false;
    QTest::newRow("any other byte reads true") << QByteArray("\x02", 1) << false << true;
    QTest::newRow("oversized: the first byte counts") << QByteArray("\x00\x01", 2) << true << false;
}

void tst_MolePayload::unpacks()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, before);
    QFETCH(bool, after);
    bool value = before;
    unpackMoleValue(payload, value);
    QCOMPARE(value, after);
}

void tst_MolePayload::shortDataKeepsValue()
{
    qint32 value = 7;
    // Two of the four bytes a qint32 needs: 7 must survive, neither zeroed nor partly overwritten.
    unpackMoleValue(QByteArray("\x01\x02", 2), value);
    QCOMPARE(value, 7);
}

void tst_MolePayload::readsOneValueOnly()
{
    const QByteArray payload("\x01\x00", 2);
    QDataStream stream(payload);
    stream.setByteOrder(QDataStream::BigEndian);
    bool first = false;
    bool second = true;
    bool third = true;

    readMoleValue(stream, first);
    QVERIFY(!stream.atEnd());
    readMoleValue(stream, second);
    QVERIFY(stream.atEnd());
    // Nothing is left for the third read. It must notice that before reading, since a plain
    // QDataStream read past the end would change the status from Ok.
    readMoleValue(stream, third);

    QCOMPARE(first, true);
    QCOMPARE(second, false);
    QCOMPARE(third, true);
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void tst_MolePayload::sendMoleValue_data()
{
    QTest::addColumn<bool>("personal");
    QTest::addColumn<bool>("value");
    QTest::addColumn<qulonglong>("target");
    QTest::newRow("class-wide switch: no target") << false << true << qulonglong(0);
    QTest::newRow("personal values: the key is the target") << true << false << qulonglong(9);
}

void tst_MolePayload::sendMoleValue()
{
    QFETCH(bool, personal);
    QFETCH(bool, value);
    QFETCH(qulonglong, target);
    ClientSim::reset();
    const ClientSim::Handler which = ClientSim::Handler::AutoHandupStage;
    ClientSim::setHandlerPersonal(which, personal);
    ClientSim::setHandlerKeyState(which, 9, 2);
    // Key 4 is a bystander: sending for key 9 must reset that key's state from 2 to 0 and leave
    // this one at 3.
    ClientSim::setHandlerKeyState(which, 4, 3);
    MoleHandler* handler = Model::getInstance()->getMoleAutoHandupStage();

    handler->sendMoleValue(9, value);

    const QVariantList sent = ClientSim::last("MoleHandler::sendMolePalette").arguments;
    QVERIFY2(sent.size() >= 5, qPrintable(ClientSim::describe()));
    // The key comes first in both rows, but the target repeats it only for personal values; a
    // class-wide value has target 0.
    QCOMPARE(sent.mid(0, 5), (QVariantList {qulonglong(9), target, packMoleValue(value), true, 0}));
    QCOMPARE(ClientSim::handlerKeyStates(which), (std::map<quint64, quint8> {{4, 3}, {9, 0}}));

    ClientSim::flush();
    // Starts as the opposite of what was sent, so a payload that never reached the handler would
    // leave the wrong value and fail.
    bool echoed = !value;
    unpackMoleValue(handler->getData(), echoed);
    QCOMPARE(echoed, value);
}

QTEST_GUILESS_MAIN(tst_MolePayload)
#include "tst_molepayload.moc"
