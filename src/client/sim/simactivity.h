#pragma once

#include "simclassgenerator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <random>

// The life of a running class: hands go up, members drop out and come back,
// another operator awards or bans, the carousel turns. A seeded timer picks
// weighted events; each goes out through the server connection like any
// answer and is logged as "activity". GUI thread only.
class SimActivity final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SimActivity)
public:
    enum class Kind {
        HandUp,
        HandDown,
        Mute,
        Device,
        Leave,
        Rejoin,
        NewMember,
        Rename,
        Award,
        ChatBan,
        MuteAll,
        Permission,
        GroupBurst,
        CarouselTurn,
    };
    static QString kindName(Kind kind);

    explicit SimActivity(quint32 seed, QObject* parent = nullptr);
    ~SimActivity() override;

    // Mean gap between events; each gap is drawn from 50 % to 150 % of it.
    void setInterval(int ms);
    int interval() const { return m_intervalMs; }
    // Events per gap: 2 halves every gap. Bounded to 0.1 .. 20.
    void setRate(double rate);
    double rate() const { return m_rate; }

    void start();
    void stop(); // also what pausing is
    bool isActive() const { return m_timer.isActive(); }

    // One event at once, timer or not; what happened, or empty when nothing
    // could happen in this class.
    QString step();
    // One turn of the carousel: the longest on stage goes down, the next
    // eligible student comes up. Empty when nobody could move.
    QString turnCarousel();

    int eventCount() const { return m_events; }

signals:
    void happened(const QString& description);

private:
    void scheduleNext();
    void followCarousel();
    QString perform(Kind kind);
    void log(Kind kind, quint64 uid, const QString& description);
    quint64 pick(const std::vector<quint64>& uids);
    quint64 otherOperator() const;

    std::mt19937 m_rng;
    SimClassGenerator m_generator;
    QTimer m_timer;
    QTimer m_carouselTimer;
    QElapsedTimer m_sinceTurn; // invalid while the carousel stands still
    int m_intervalMs = 1500;
    double m_rate = 1.0;
    int m_events = 0;
    quint64 m_lastTurnedUp = 0;
};
