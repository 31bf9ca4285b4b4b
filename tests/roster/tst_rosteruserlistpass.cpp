// A new user list applied by difference shows, in every field of every record
// and in every cell, what a full load of the same class shows, in both roster
// fronts; and the views are told of every cell that changed.

#include "clientsim.h"
#include "rostercontrolfixture.h"
#include "rosterpersonfields.h"
#include "rosterwindowfixture.h"

#include <QtTest>

#include <functional>
#include <set>

using Roster::Person;
using SetUp = std::function<void()>;
Q_DECLARE_METATYPE(SetUp)

namespace {

using namespace RosterClassMembers;

// A user list announced and applied at the end of the turn.
void userListPass()
{
    ClientSim::emitUserlistChanged(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
}

// Every field but the picture, which each front renders from the uid as it
// paints.
QString describeState(Person p)
{
    p.avatar = QPixmap();
    return describePerson(p);
}

using Cell = std::pair<quint64, int>; // uid, column

// What a row's cells show and allow, by member.
std::map<Cell, QString> cellsOf(const QAbstractItemModel& model)
{
    std::map<Cell, QString> cells;
    // The counter a tab or a filter shows.
    cells[{0, -2}] = model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        const Person p = qvariant_cast<Person>(model.index(row, 0).data(PersonRole));
        cells[{p.uid, -1}] = describeState(p);
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            cells[{p.uid, column}] = QStringList {index.data(Qt::DisplayRole).toString(),
                                                  index.data(Qt::DecorationRole).toString(),
                                                  index.data(EnabledRole).toString(),
                                                  index.data(OnlineRole).toString()}
                                         .join(QLatin1Char('|'));
        }
    }
    return cells;
}

QStringList describeCells(const std::map<Cell, QString>& cells)
{
    QStringList lines;
    for (const auto& cell : cells)
        lines << QStringLiteral("%1/%2: %3").arg(cell.first.first).arg(cell.first.second).arg(cell.second);
    return lines;
}

// The cells a model told its views of, by member, while it lives: changed
// ones and those of rows put in.
class ToldCells
{
public:
    explicit ToldCells(QAbstractItemModel* model) : m_model(model)
    {
        const auto mark = [this](int first, int last, int firstColumn, int lastColumn) {
            for (int row = first; row <= last; ++row) {
                const quint64 uid
                    = qvariant_cast<Person>(m_model->index(row, 0).data(PersonRole)).uid;
                m_told.insert({uid, -1});
                for (int column = firstColumn; column <= lastColumn; ++column)
                    m_told.insert({uid, column});
            }
        };
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                         [=](const QModelIndex& from, const QModelIndex& to) {
                             mark(from.row(), to.row(), from.column(), to.column());
                         });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context,
                         [=](const QModelIndex&, int first, int last) {
                             mark(first, last, 0, m_model->columnCount() - 1);
                         });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_context,
                         [this] { ++m_resets; });
    }

    // The cells that read otherwise now and were not told.
    QStringList untold(const std::map<Cell, QString>& before,
                       const std::map<Cell, QString>& after) const
    {
        QStringList missed;
        for (const auto& cell : after) {
            const auto was = before.find(cell.first);
            const bool header = cell.first.second == -2;
            if ((was == before.end() || was->second != cell.second) && !header
                && !m_told.count(cell.first))
                missed << QStringLiteral("%1/%2").arg(cell.first.first).arg(cell.first.second);
        }
        return missed;
    }
    int resets() const { return m_resets; }

private:
    QAbstractItemModel* m_model;
    QObject m_context;
    std::set<Cell> m_told;
    int m_resets = 0;
};

} // namespace

class tst_RosterUserListPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameAsFullLoad_data();
    void classicSameAsFullLoad_data() { sameAsFullLoad_data(); }
    void classicSameAsFullLoad();
    void controllerSameAsFullLoad_data() { sameAsFullLoad_data(); }
    void controllerSameAsFullLoad();

private:
    // The pass checked against a full load over the models given by models().
    void checkPass(const std::function<QVector<QAbstractItemModel*>()>& models,
                   const std::function<QString()>& extra);

    RosterWindowFixture m_classic;
    RosterControlFixture m_controller;
};

void tst_RosterUserListPass::init()
{
    ClientSim::reset();
    RosterControlFixture::addClass(); // Dee in group 1, the groups apart
}

void tst_RosterUserListPass::cleanup()
{
    m_classic.destroy();
    m_controller.destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RosterUserListPass::sameAsFullLoad_data()
{
    QTest::addColumn<SetUp>("before");
    QTest::addColumn<SetUp>("change");

    const SetUp none = [] {};
    QTest::newRow("a student made group leader")
        << none << SetUp([] { ClientSim::setGroupLeader(kAnn, true); });
    QTest::newRow("a leader stands down")
        << SetUp([] { ClientSim::setGroupLeader(kBob, true); })
        << SetUp([] { ClientSim::setGroupLeader(kBob, false); });
    QTest::newRow("an assistant made teacher")
        << none << SetUp([] { ClientSim::setRole(kAssistant, MemberRole::Teacher); });
    QTest::newRow("an assistant connects a second client") << none << SetUp([] {
        ClientSim::setClients(kAssistant, {ClientSpec {3, 0x1000000}, ClientSpec {5, 0x2000000}});
    });
    QTest::newRow("a student leaves and comes back in one turn, changed everywhere")
        << none << SetUp([] {
               ClientSim::removeMember(kAnn);
               MemberSpec back = MemberSpec::student(kAnn, QStringLiteral("Annie"));
               back.offline();
               back.handUp = true;
               back.awardCount = 42;
               back.onStage = true;
               back.muted = true;
               back.stageCount = 3;
               ClientSim::addMember(back);
           });
    QTest::newRow("an assistant leaves and comes back in one turn, changed everywhere")
        << none << SetUp([] {
               ClientSim::removeMember(kAssistant);
               MemberSpec back = MemberSpec::assistant(kAssistant, QStringLiteral("Anna B"));
               back.onStage = true;
               back.clients = {ClientSpec {0, 0x4000000}};
               ClientSim::addMember(back);
           });
    QTest::newRow("the same uid joins twice") << none << SetUp([] {
        ClientSim::addMember(MemberSpec::student(20, QStringLiteral("Eve")));
        userListPass();
        MemberSpec again = MemberSpec::student(20, QStringLiteral("Eve B"));
        again.handUp = true;
        again.awardCount = 7;
        again.authorized = true;
        ClientSim::addMember(again);
    });
    QTest::newRow("master classroom: a student moves group, told by the user list alone")
        << SetUp([] { ClientSim::setInMasterClassroom(true); })
        << SetUp([] { ClientSim::setGroup(kAnn, 1); });
    QTest::newRow("master classroom: a student comes to the local group")
        << SetUp([] { ClientSim::setInMasterClassroom(true); })
        << SetUp([] { ClientSim::setGroup(kDee, 0); });
    QTest::newRow("a student made assistant and an assistant made student") << none << SetUp([] {
        ClientSim::setRole(kBob, MemberRole::Assistant);
        ClientSim::setRole(kAssistant, MemberRole::Student);
    });
    QTest::newRow("silent live state: hand, stage, award, chat ban, microphone") << none
        << SetUp([] {
               ClientSim::setHandUp(kBob, true);
               ClientSim::setOnStage(kAnn, true);
               ClientSim::setAwardCount(kCyd, 5);
               ClientSim::setSilent(kAnn, true);
               ClientSim::setMuted(kBob, true);
               ClientSim::setStageCount(kBob, 4);
               ClientSim::setAuthorized(kBob, true);
           });
    // More runs of changed rows than are told one by one.
    QTest::newRow("silent changes all over a class of 60") << SetUp([] {
        for (quint64 uid = 100; uid < 160; ++uid)
            ClientSim::addMember(MemberSpec::student(uid, QStringLiteral("S%1").arg(uid)));
    }) << SetUp([] {
        for (quint64 uid = 100; uid < 160; uid += 2)
            ClientSim::setHandUp(uid, true);
        ClientSim::setGroupLeader(158, true);
    });
    QTest::newRow("a member renamed without user info")
        << none << SetUp([] { ClientSim::setName(kBob, QString::fromUtf8("王芳")); });
}

void tst_RosterUserListPass::checkPass(
    const std::function<QVector<QAbstractItemModel*>()>& models,
    const std::function<QString()>& extra)
{
    QFETCH(SetUp, change);
    change();
    std::vector<std::map<Cell, QString>> before;
    std::vector<std::unique_ptr<ToldCells>> told;
    for (QAbstractItemModel* model : models()) {
        before.push_back(cellsOf(*model));
        told.push_back(std::make_unique<ToldCells>(model));
    }

    userListPass();
    std::vector<std::map<Cell, QString>> passed;
    for (QAbstractItemModel* model : models())
        passed.push_back(cellsOf(*model));
    const QString passedExtra = extra();
    for (std::size_t i = 0; i < told.size(); ++i) {
        QCOMPARE(told[i]->resets(), 0);
        const QStringList untold = told[i]->untold(before[i], passed[i]);
        QVERIFY2(untold.isEmpty(), qPrintable(untold.join(QLatin1Char(' '))));
    }
    told.clear();

    // The same class loaded in full.
    ClientSim::emitEnterClassroomComplete(ClientSim::Immediate);
    QCoreApplication::sendPostedEvents();
    const QVector<QAbstractItemModel*> loaded = models();
    for (int i = 0; i < loaded.size(); ++i)
        QCOMPARE(describeCells(passed[std::size_t(i)]), describeCells(cellsOf(*loaded[i])));
    QCOMPARE(passedExtra, extra());
}

void tst_RosterUserListPass::classicSameAsFullLoad()
{
    QFETCH(SetUp, before);
    before();
    m_classic.build();
    checkPass([this] { return QVector<QAbstractItemModel*> {m_classic.coTeacherModel(),
                                                             m_classic.studentModel()}; },
              [this] { return describeState(m_classic.bar()->teacher()); });
}

void tst_RosterUserListPass::controllerSameAsFullLoad()
{
    QFETCH(SetUp, before);
    before();
    m_controller.build();
    checkPass(
        [this] {
            return QVector<QAbstractItemModel*> {m_controller.window().teacherModel(),
                                                 m_controller.window().studentModel()};
        },
        [this] {
            return QString::number(m_controller.window().studentModel()->onlineCount()) + '/'
                + QString::number(m_controller.window().teacherModel()->onlineCount());
        });
}

QTEST_MAIN(tst_RosterUserListPass)
#include "tst_rosteruserlistpass.moc"
