#include "stagereward.h"

#include <QtTest>

using Students = QVector<StageStudent>;
using Uids = QVector<quint64>;
Q_DECLARE_METATYPE(Students)
Q_DECLARE_METATYPE(Uids)

namespace {

StageStudent student(quint64 uid, bool onStage, quint8 group = 0)
{
    return {uid, group, false, onStage, onStage};
}

} // namespace

// Whom the whole-class award on the stage goes to.
class tst_StageReward : public QObject
{
    Q_OBJECT
private slots:
    void rewardees_data();
    void rewardees();
};

void tst_StageReward::rewardees_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<Students>("students");
    QTest::addColumn<Uids>("rewardees");

    StageStudent leader = student(11, true);
    leader.leader = true;
    StageStudent hidden = student(12, true);
    hidden.onTop = false;
    QTest::newRow("the group's students on stage, not those off it")
        << 0 << Students {student(10, true), student(11, false), student(12, true)}
        << Uids {10, 12};
    QTest::newRow("students of other groups stay out")
        << 0 << Students {student(10, true), student(20, true, 1)} << Uids {10};
    QTest::newRow("a group leader on stage is awarded too")
        << 0 << Students {student(10, true), leader} << Uids {10, 11};
    QTest::newRow("the video windows do not matter") << 0 << Students {hidden} << Uids {12};
    QTest::newRow("nobody on stage: the award goes to nobody")
        << 0 << Students {student(10, false), student(20, true, 1)} << Uids {};
    QTest::newRow("the local group is the one given")
        << 2 << Students {student(10, true), student(20, true, 2)} << Uids {20};
}

void tst_StageReward::rewardees()
{
    QFETCH(int, group);
    QFETCH(Students, students);
    QFETCH(Uids, rewardees);
    const std::set<quint64> given = stageRewardees(students, quint8(group));
    QCOMPARE(Uids(given.begin(), given.end()), rewardees);
}

QTEST_GUILESS_MAIN(tst_StageReward)
#include "tst_stagereward.moc"
