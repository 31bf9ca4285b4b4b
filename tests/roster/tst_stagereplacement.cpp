#include "stagereplacement.h"

#include <QtTest>

using Students = QVector<StageStudent>;
Q_DECLARE_METATYPE(Students)

namespace {

// Students of the local group 0 unless told: off stage, on stage with both
// windows on top, on stage with a window not on top.
StageStudent waiting(quint64 uid, quint8 group = 0)
{
    return {uid, group, false, false, false};
}

StageStudent seated(quint64 uid, quint8 group = 0)
{
    return {uid, group, false, true, true};
}

StageStudent pinned(quint64 uid, quint8 group = 0)
{
    return {uid, group, false, true, false};
}

StageStudent leading(StageStudent student)
{
    student.leader = true;
    return student;
}

// "uid+" comes up, "uid-" goes down.
QStringList written(const StageReplacement& replacement)
{
    QStringList moves;
    for (const StageReplacement::Move& move : replacement.moves)
        moves << QStringLiteral("%1%2").arg(move.uid).arg(move.up ? '+' : '-');
    return moves;
}

} // namespace

// Which students replace which on stage, and in what order the moves go.
class tst_StageReplacement : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
};

void tst_StageReplacement::moves_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("group");
    QTest::addColumn<Students>("students");
    QTest::addColumn<QStringList>("moves");

    // The students come in the engine's stage order, not by uid.
    QTest::newRow("one for one in stage order: each leaver just before his successor")
        << 6 << 0 << Students {seated(11), seated(10), waiting(13), waiting(12)}
        << QStringList {"11-", "13+", "10-", "12+"};
    QTest::newRow("nobody waiting: nobody moves")
        << 6 << 0 << Students {seated(10), seated(11)} << QStringList {};
    QTest::newRow("leavers beyond the waiting stay on stage")
        << 6 << 0 << Students {seated(10), seated(11), seated(12), waiting(13)}
        << QStringList {"10-", "13+"};
    QTest::newRow("more waiting than leaving: the rest come up while there is room")
        << 3 << 0 << Students {seated(10), waiting(11), waiting(12), waiting(13)}
        << QStringList {"10-", "11+", "12+", "13+"};
    QTest::newRow("a full stage takes nobody beyond the swaps")
        << 2 << 0 << Students {seated(10), pinned(11), waiting(12), waiting(13)}
        << QStringList {"10-", "12+"};
    QTest::newRow("no more come up than the limit")
        << 2 << 0 << Students {seated(10), seated(11), waiting(12), waiting(13), waiting(14)}
        << QStringList {"10-", "12+", "11-", "13+"};
    QTest::newRow("a stage above its limit still takes no more than the limit")
        << 2 << 0
        << Students {seated(10), seated(11), seated(12), waiting(13), waiting(14), waiting(15)}
        << QStringList {"10-", "13+", "11-", "14+"};
    QTest::newRow("a limit of 0 swaps nobody")
        << 0 << 0 << Students {seated(10), waiting(12)} << QStringList {};
    QTest::newRow("a limit below 0 brings nobody up")
        << -1 << 0 << Students {waiting(12), waiting(13)} << QStringList {};
    QTest::newRow("a student with a window not on top stays")
        << 6 << 0 << Students {pinned(10), waiting(12)} << QStringList {"12+"};
    QTest::newRow("leaders and other groups neither come nor go")
        << 6 << 0
        << Students {leading(seated(10)), leading(waiting(11)), waiting(12, 1), seated(13, 1),
                     waiting(14)}
        << QStringList {"14+"};
    QTest::newRow("seats of other groups and of leaders count against the limit")
        << 3 << 0 << Students {seated(20, 1), leading(seated(10)), pinned(11), waiting(12)}
        << QStringList {};
    QTest::newRow("the local group is the one given")
        << 6 << 2 << Students {waiting(10), seated(20, 2), waiting(21, 2)}
        << QStringList {"20-", "21+"};
}

void tst_StageReplacement::moves()
{
    QFETCH(int, limit);
    QFETCH(int, group);
    QFETCH(Students, students);
    QFETCH(QStringList, moves);
    QCOMPARE(written(StageReplacement::of(students, quint8(group), limit)), moves);
}

QTEST_GUILESS_MAIN(tst_StageReplacement)
#include "tst_stagereplacement.moc"
