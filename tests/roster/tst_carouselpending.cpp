#include "carouselpending.h"
#include "clientsim.h"
#include "turnplayinfo.h"

#include <QtTest>

#include <functional>

namespace {

// "on,cameraOnly,sequence,seconds", as a row writes a carousel.
QString text(const CarouselState& c)
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("%1,%2,%3,%4")
        .arg(flag(c.on), flag(c.cameraOnly), flag(c.sequence))
        .arg(c.seconds);
}

CarouselState state(const QString& written)
{
    const QStringList parts = written.split(QLatin1Char(','));
    return {parts.at(0) == QLatin1String("true"), parts.at(1) == QLatin1String("true"),
            parts.at(2) == QLatin1String("true"), parts.at(3).toInt()};
}

// One step of a row: what happens, and what the controls show after it.
struct Step
{
    std::function<void(CarouselPending&)> act;
    QString shown;
};

Step send(const char* carousel, const char* shown)
{
    return {[s = state(QLatin1String(carousel))](CarouselPending& p) { p.send(s); },
            QLatin1String(shown)};
}

// The engine delivers its oldest pending answer.
Step answer(const char* shown)
{
    return {[](CarouselPending&) { QVERIFY(ClientSim::deliverNext()); }, QLatin1String(shown)};
}

// Another user's client sets the carousel, or the engine repeats itself.
Step elsewhere(const char* carousel, const char* shown)
{
    return {[c = state(QLatin1String(carousel))](CarouselPending&) {
                ClientSim::setCarousel(c.on, c.cameraOnly, c.sequence, c.seconds);
                ClientSim::emitTurnPlayChanged(ClientSim::Immediate);
            },
            QLatin1String(shown)};
}

} // namespace

Q_DECLARE_METATYPE(QVector<Step>)

class tst_CarouselPending : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void shownUntilAnswered_data();
    void shownUntilAnswered();
};

void tst_CarouselPending::init()
{
    ClientSim::reset();
    ClientSim::setCarousel(false, false, false, 30);
}

void tst_CarouselPending::shownUntilAnswered_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    QTest::addColumn<bool>("waitingAtEnd");

    QTest::newRow("two sends: the last shows through both answers")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          send("true,true,false,30", "true,true,false,30"),
                          answer("true,true,false,30"), answer("true,true,false,30")}
        << false;
    QTest::newRow("on and off again: off shows through the answer to on")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          send("false,false,false,30", "false,false,false,30"),
                          answer("false,false,false,30"), answer("false,false,false,30")}
        << false;
    QTest::newRow("what the engine holds already waits for nothing")
        << QVector<Step> {send("false,false,false,30", "false,false,false,30")} << false;
    QTest::newRow("the engine repeating its old state is no answer")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          elsewhere("false,false,false,30", "true,false,false,30"),
                          answer("true,false,false,30")}
        << false;
    QTest::newRow("on and off again: the engine repeating off is no answer to off")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          send("false,false,false,30", "false,false,false,30"),
                          elsewhere("false,false,false,30", "false,false,false,30"),
                          answer("false,false,false,30"), answer("false,false,false,30")}
        << false;
    QTest::newRow("another user's change before the answer: the user's choice stands")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          elsewhere("true,true,true,45", "true,false,false,30"),
                          answer("true,false,false,30")}
        << false;
    QTest::newRow("another user's change before two answers keeps the later choice")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          send("true,false,true,30", "true,false,true,30"),
                          elsewhere("true,true,true,45", "true,false,true,30"),
                          answer("true,false,true,30"), answer("true,false,true,30")}
        << false;
    QTest::newRow("a change elsewhere to the later choice answers both")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30"),
                          send("true,false,true,30", "true,false,true,30"),
                          elsewhere("true,false,true,30", "true,false,true,30")}
        << false;
    QTest::newRow("an unanswered send stands")
        << QVector<Step> {send("true,false,false,30", "true,false,false,30")} << true;
}

void tst_CarouselPending::shownUntilAnswered()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(bool, waitingAtEnd);
    ClientSim::setLatency(60);
    TurnPlayInfo engine;
    CarouselPending pending(engine);
    QString reported; // what the front end was told to show
    connect(&engine, &TurnPlayInfo::changed, this,
            [&] { reported = text(pending.engineChanged()); });

    for (const Step& step : steps) {
        reported.clear();
        step.act(pending);
        QCOMPARE(text(pending.shown()), step.shown);
        if (!reported.isEmpty())
            QCOMPARE(reported, step.shown);
    }
    QCOMPARE(pending.isWaiting(), waitingAtEnd);
    if (!waitingAtEnd)
        QCOMPARE(text(pending.shown()), text(CarouselState::of(engine)));
}

QTEST_MAIN(tst_CarouselPending)
#include "tst_carouselpending.moc"
