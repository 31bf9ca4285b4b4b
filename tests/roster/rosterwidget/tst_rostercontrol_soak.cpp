#include "modelreading.h"
#include "reloadtimer.h"
#include "rostercontrolfixture.h"
#include "rosterpersonfields.h"
#include "simactivity.h"
#include "simclassgenerator.h"
#include "simstate.h"
#include "soakchanges.h"
#include "soakclass.h"
#include "soakconnection.h"
#include "soakfreshload.h"
#include "soaklog.h"
#include "soakseeds.h"
#include "soaksettle.h"
#include "soaksilentchanges.h"
#include "whenmodal.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>
#include <random>
#include <set>

using Roster::Person;

namespace {

// 1500 steps in batches of 50 give 30 checks per row. Keep the step count a multiple of the batch,
// or the steps after the last full batch miss their check.
constexpr int kSteps = 1500;
constexpr int kBatch = 50;
constexpr int kStudents = 40;

// Taken as an unescaped pattern, "(" and "[a-" would be invalid and ".*" would match everyone, so
// these texts show whether the search copes with such input. The null string at the end clears the
// search.
const QStringList& searchTexts()
{
    static const QStringList texts {
        QStringLiteral("a"),  QStringLiteral("An"), QStringLiteral("("),  QStringLiteral("[a-"),
        QStringLiteral(".*"), QStringLiteral("\\"), QStringLiteral("$^"), QStringLiteral("王"),
        QStringLiteral("7"),  QStringLiteral("e "), QStringLiteral("*"),  QString(),
    };
    return texts;
}

// Every record of a table by uid; a uid held twice is reported.
std::map<quint64, Person> recordsOf(const RosterModelNew& model, QString* twice)
{
    // emplace() keeps the first record of a uid. With several duplicates, twice ends up holding
    // the last one found; a null twice switches the report off.
    std::map<quint64, Person> all;
    for (int row = 0; row < model.rowCount(); ++row) {
        const Person& p = model.personAt(row);
        if (!all.emplace(p.uid, p).second && twice)
            *twice = QString::number(p.uid);
    }
    return all;
}

// Takes the last run of digits, whatever text follows it: "Online 3 (12)" gives 12. Text without
// digits gives -1, which can't equal a real count and so fails the comparison.
int lastNumber(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)\\D*$")).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class tst_RosterControlSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void soak_data();
    void soak();

private:
    // Gives 0 to bound - 1. The bound must be at least 1, because 0 would ask for the range 0 to
    // -1, which is undefined.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    // chance(30) holds for the draws 0 to 29 out of 0 to 99.
    bool chance(int percent) { return pick(100) < percent; }
    quint64 anyMember();

    QString step();
    QString serverChange();
    QString windowAction();
    QString clickCell();
    QString typeSearch();
    QString chooseFilter();
    QString chooseLetter();
    QString choosePopupItem();
    void answerModal(QWidget* modal);
    void settle();
    void build();
    QString mismatch();

    RosterControlFixture m_fixture;
    std::mt19937 m_random;
    std::unique_ptr<SimActivity> m_activity;
    std::unique_ptr<QObject> m_modalPolls;
    // Whether the lists must show the class exactly now: group moves settle
    // on a timer, and a dropped connection empties the lists until a reload.
    bool settled() const { return !m_connection->emptied() && !m_groupMovePending; }
    void reloadQueued()
    {
        m_groupMovePending = false;
        m_connection->reloaded();
        m_passToCheck = true;
    }
    std::unique_ptr<SoakConnection> m_connection;
    bool m_groupMovePending = false;
    // A user list was sent: once its pass has run, every record is checked.
    bool m_passToCheck = false;
    int m_answered = 0; // dialogs answered
    RosterControlFixture m_fresh; // hidden, for fresh loads
    static constexpr quint64 kFirstNewcomer = 700000;
    quint64 m_nextNewcomer = kFirstNewcomer;
};

void tst_RosterControlSoak::initTestCase()
{
    // choosePopupItem() passes this enum through the meta-object system, where a queued call could
    // copy it only if the type is registered.
    qRegisterMetaType<MoreSettingType>();
    quietSoakLog(true);
}

void tst_RosterControlSoak::cleanupTestCase()
{
    quietSoakLog(false);
}

void tst_RosterControlSoak::cleanup()
{
    m_modalPolls.reset();
    m_activity.reset();
    m_fixture.destroy();
    m_fresh.destroy();
    m_connection.reset();
}

quint64 tst_RosterControlSoak::anyMember()
{
    const auto& members = SimState::get().members;
    // About 3 draws in 100 give an id from 900000 to 900004, so requests and changes for unknown
    // people are covered too. Students who join during the run get ids up to 899999 and stay clear
    // of that range.
    if (members.empty() || chance(3))
        return 900000 + quint64(pick(5)); // someone the class does not know
    return std::next(members.begin(), pick(int(members.size())))->first;
}

void tst_RosterControlSoak::build()
{
    // A controller built now reads the class as it is, unless a group move is
    // still on its way: that one settles on the new controller's timer.
    const bool groupMoveOnItsWay = m_groupMovePending && ClientSim::pendingAnswers() > 0;
    m_fixture.destroyControl();
    m_fixture.build();
    m_fixture.view()->show();
    m_connection->rebuilt();
    if (!groupMoveOnItsWay)
        m_groupMovePending = false;
}

void tst_RosterControlSoak::settle()
{
    settleSoak(m_answered);
}

void tst_RosterControlSoak::answerModal(QWidget* modal)
{
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
    if (!dialog)
        return;
    // The class goes on while the dialog waits.
    ++m_answered;
    for (int changes = chance(30) ? pick(6) : 0; changes > 0 && dialog; --changes)
        soakTrace(QStringLiteral("in a dialog: ") + serverChange());
    if (!dialog)
        return;
    switch (pick(10)) {
    case 0:
        m_fixture.destroyControl(); // and its window, the dialog with it
        break;
    case 1:
        m_fixture.destroyClassroom();
        break;
    case 2:
    case 3:
    case 4:
        dialog->reject();
        break;
    default:
        dialog->accept();
    }
}

QString tst_RosterControlSoak::serverChange()
{
    const quint64 uid = anyMember();
    switch (pick(25)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const QString happened = m_activity->step();
        if (happened.startsWith(QLatin1String("groups change")))
            m_groupMovePending = true;
        return QStringLiteral("activity: ") + happened;
    }
    case 4:
        toggleOnline(uid);
        return QStringLiteral("online %1").arg(uid);
    case 5: {
        toggleStage(uid);
        return QStringLiteral("stage %1").arg(uid);
    }
    case 6: {
        toggleAuthorized(uid);
        return QStringLiteral("authorise %1").arg(uid);
    }
    case 7: {
        toggleMuted(uid);
        return QStringLiteral("mute %1").arg(uid);
    }
    case 8: {
        const bool silenced = chance(50);
        banAllFromChat(silenced);
        return QStringLiteral("chat ban all");
    }
    case 9: {
        const quint16 count = quint16(pick(200));
        sendAward(uid, count, [this](int percent) { return chance(percent); });
        return QStringLiteral("award %1").arg(uid);
    }
    case 10:
        toggleHand(uid);
        return QStringLiteral("hand %1").arg(uid);
    case 11: {
        const MemberSpec member = ClientSim::member(uid);
        const quint8 client = member.clients.isEmpty() ? 0 : member.clients.front().id;
        ClientSim::changeEquipment(uid, client, 1 + pick(2), chance(50));
        return QStringLiteral("device %1").arg(uid);
    }
    case 12:
        ClientSim::changeGroup(uid, quint8(pick(4)));
        m_groupMovePending = true;
        return QStringLiteral("group move %1").arg(uid);
    case 13:
        ClientSim::switchLocalGroup(quint8(pick(4)));
        return QStringLiteral("local group");
    case 14:
        ClientSim::changeDiscussing(chance(50));
        return QStringLiteral("discussing");
    case 15:
        ClientSim::setRegionA(chance(50));
        m_fixture.classroom()->setRegionBShown(chance(70));
        m_fixture.classroom()->setScreenSharing(chance(20));
        return QStringLiteral("regions");
    case 16:
        m_connection->drop(chance(50) ? ClientSim::CallerThread : ClientSim::ProxyThread);
        QCoreApplication::sendPostedEvents();
        return QStringLiteral("access disconnected");
    case 17:
        ClientSim::reconnect();
        reloadQueued();
        return QStringLiteral("reconnect");
    case 18:
        if (uid == SimState::get().localUser)
            return QStringLiteral("nobody leaves");
        ClientSim::removeMember(uid);
        ClientSim::emitUserlistChanged();
        reloadQueued();
        return QStringLiteral("removed %1").arg(uid);
    case 19: {
        MemberSpec joining = MemberSpec::student(800000 + quint64(pick(100000)),
                                                 QStringLiteral("New %1").arg(pick(1000)));
        joining.group = quint8(pick(3));
        ClientSim::addNewMember(joining);
        m_passToCheck = true;
        return QStringLiteral("joined");
    }
    case 20:
        switch (pick(5)) {
        case 0:
            ClientSim::emitOnlineStateChanged(uid);
            break;
        case 1:
            ClientSim::emitUserInfoChanged(uid);
            break;
        case 2:
            ClientSim::emitEquipmentStateChanged(uid);
            break;
        case 3:
            ClientSim::emitReSortStudents();
            break;
        default:
            ClientSim::emitGroupMembersChanged(GroupType(pick(3)), uchar(pick(4)));
        }
        return QStringLiteral("raw signal %1").arg(uid);
    case 22:
    case 23:
    case 24:
        m_passToCheck = true;
        return silentChangeThenUserList([this](int bound) { return pick(bound); },
                                        m_nextNewcomer++, SilentTeachers::Change);
    default: {
        const QStringList& names = renamedNames();
        ClientSim::changeName(uid, names.at(pick(names.size())));
        return QStringLiteral("rename %1").arg(uid);
    }
    }
}

// Emits the view's own signals directly, without going through its controls, so requests also
// reach the controller for unknown members. The values 12 and 13 both fall to the pop-up.
QString tst_RosterControlSoak::windowAction()
{
    RosterWidgetNew* view = m_fixture.view();
    const quint64 uid = anyMember();
    switch (pick(14)) {
    case 0:
        emit view->stageChanged(uid, chance(50));
        return QStringLiteral("stage request %1").arg(uid);
    case 1:
        emit view->authChanged(uid, chance(50));
        return QStringLiteral("auth request");
    case 2:
        emit view->awardChanged(uid, chance(70));
        return QStringLiteral("award request");
    case 3:
        emit view->micChanged(uid);
        return QStringLiteral("mic request");
    case 4:
        emit view->chatChanged(uid);
        return QStringLiteral("chat request");
    case 5:
        whenModal<QDialog>(m_modalPolls.get(), [this](QDialog* modal) { answerModal(modal); });
        // The dialog's answer may delete the controller and this view before the emit returns, so
        // the view must not be touched afterwards.
        emit view->kickout(uid);
        return QStringLiteral("kick-out %1").arg(uid);
    case 6:
        // Resetting the flag half the time keeps the request from depending on what an earlier
        // chat left stored.
        if (chance(50))
            ClientSim::setUserSetting(QStringLiteral("hasShownPrivateChatFirstTip"), false);
        whenModal<QDialog>(m_modalPolls.get(), [this](QDialog* modal) { answerModal(modal); });
        emit view->startPrivateChat(uid);
        return QStringLiteral("private chat %1").arg(uid);
    case 7:
        emit view->CarouselStateChange(pick(3));
        return QStringLiteral("carousel");
    case 8:
        emit view->handupStage(chance(50));
        return QStringLiteral("hands-up switch");
    case 9:
        emit view->dragPerson(uid);
        return QStringLiteral("drag");
    case 10:
        emit view->restrictAssistantPermissionChanged(chance(50));
        return QStringLiteral("restrict");
    case 11:
        if (chance(50))
            emit view->groupTool();
        else
            emit view->randomTool();
        view->show(); // the client shows it again
        return QStringLiteral("tool");
    default:
        return choosePopupItem();
    }
}

QString tst_RosterControlSoak::clickCell()
{
    RosterTableViewNew* table
        = chance(70) ? m_fixture.window().students() : m_fixture.window().teachers();
    QAbstractItemModel* model = table->model();
    // A search or a filter can leave the table without rows, and pick() must not be given 0.
    if (model->rowCount() == 0)
        return QStringLiteral("no cell");
    const QModelIndex index = model->index(pick(model->rowCount()), pick(model->columnCount()));
    const QRect rect = table->visualRect(index);
    // A hidden row or column has no rectangle, so there would be no point to click.
    if (!rect.isValid())
        return QStringLiteral("hidden cell");
    // An item view takes mouse events on its viewport, and visualRect() gives coordinates of that
    // same widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    // A pop-up the click opened goes again, now or later.
    if (chance(50))
        m_fixture.window().popup()->hide();
    return QStringLiteral("click %1,%2").arg(index.row()).arg(index.column());
}

QString tst_RosterControlSoak::typeSearch()
{
    QLineEdit* search = m_fixture.window().search();
    const QString text = searchTexts().at(pick(searchTexts().size()));
    // The text stays until another search step replaces it, so the steps in between run with this
    // search on.
    search->setText(text);
    return QStringLiteral("search \"%1\"").arg(text);
}

QString tst_RosterControlSoak::chooseFilter()
{
    const QList<QToolButton*> buttons = m_fixture.window().filter()->findChildren<QToolButton*>();
    if (buttons.isEmpty())
        return QStringLiteral("no filter");
    QToolButton* button = buttons.at(pick(buttons.size()));
    button->click();
    return QStringLiteral("filter %1").arg(button->text());
}

QString tst_RosterControlSoak::chooseLetter()
{
    NavigationBar* bar = m_fixture.window().navigation();
    if (!bar)
        return QStringLiteral("no letter index");
    const QStringList keys = bar->cells().keys();
    // One time in ten, or when the index is empty, "Q" is sent whether or not it has a cell, so a
    // jump to an absent letter is tried too.
    const QString key = keys.isEmpty() || chance(10) ? QStringLiteral("Q") : keys.at(pick(keys.size()));
    emit bar->selectType(key);
    return QStringLiteral("letter %1").arg(key);
}

QString tst_RosterControlSoak::choosePopupItem()
{
    // Armed for whichever of the six types is drawn below, since the answer has to be ready before
    // a dialog blocks the call.
    whenModal<QDialog>(m_modalPolls.get(), [this](QDialog* modal) { answerModal(modal); });
    const quint64 uid = anyMember();
    const int type = pick(6);
    // Called by name, so the argument types must match the slot's signature. A mismatch prints a
    // warning at run time and calls nothing, while this step still reports the pop-up.
    QMetaObject::invokeMethod(m_fixture.view(), "clickItemonMoreSetting", Q_ARG(qulonglong, uid),
                              Q_ARG(MoreSettingType, MoreSettingType(type)));
    return QStringLiteral("pop-up %1 for %2").arg(type).arg(uid);
}

// Out of 100 draws, 45 change the class, 17 act on the window, 13 click a cell, 7 search, 5
// filter, 5 choose a letter, 6 flush and 2 rebuild. A draw of 60 is past 45 but below 62, so it is
// a window action.
QString tst_RosterControlSoak::step()
{
    const int kind = pick(100);
    if (kind < 45)
        return serverChange();
    if (kind < 62)
        return windowAction();
    if (kind < 75)
        return clickCell();
    if (kind < 82)
        return typeSearch();
    if (kind < 87)
        return chooseFilter();
    if (kind < 92)
        return chooseLetter();
    if (kind < 98) {
        // Answers otherwise stay outstanding across steps, so later changes can overtake earlier
        // requests.
        ClientSim::flush();
        return QStringLiteral("flush");
    }
    if (chance(60)) {
        build();
        return QStringLiteral("controller rebuilt");
    }
    m_fixture.destroy();
    build();
    return QStringLiteral("classroom rebuilt");
}

QString tst_RosterControlSoak::mismatch()
{
    // The counts and the letters follow once per turn, and a refresh may ask
    // for another.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    const RosterWindowNewFixture& window = m_fixture.window();
    QString twice;
    const std::map<quint64, Person> teachers = recordsOf(*window.teacherModel(), &twice);
    const std::map<quint64, Person> students = recordsOf(*window.studentModel(), &twice);
    if (!twice.isEmpty())
        return QStringLiteral("%1 shows twice in one list").arg(twice);
    for (const auto& entry : teachers) {
        if (students.count(entry.first))
            return QStringLiteral("%1 shows in both lists").arg(entry.first);
    }
    for (const QAbstractItemModel* proxy :
         {static_cast<const QAbstractItemModel*>(window.teacherProxy()),
          static_cast<const QAbstractItemModel*>(window.studentProxy())}) {
        std::set<quint64> rows;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const quint64 uid = qvariant_cast<Person>(proxy->index(row, 0).data(PersonRole)).uid;
            if (!rows.insert(uid).second)
                return QStringLiteral("%1 shows twice in a table").arg(uid);
        }
        readEveryCell(*proxy);
    }

    // The filter's counts and the letter index follow the students' list.
    int online = 0;
    for (const auto& entry : students)
        online += int(entry.second.online);
    QList<int> counts;
    for (QToolButton* button : window.filter()->findChildren<QToolButton*>())
        counts << lastNumber(button->text());
    std::sort(counts.begin(), counts.end());
    QList<int> expected {int(students.size()), online, int(students.size()) - online};
    std::sort(expected.begin(), expected.end());
    if (counts != expected)
        return QStringLiteral("filter counts %1, expected %2 of %3")
            .arg(QString::number(counts.value(0)) + "/" + QString::number(counts.value(1)) + "/"
                 + QString::number(counts.value(2)))
            .arg(online)
            .arg(students.size());
    if (NavigationBar* bar = window.navigation()) {
        QStringList letters;
        for (const QChar letter : window.studentProxy()->navigationLetters())
            letters << QString(letter);
        QStringList shown = bar->cells().keys();
        shown.removeAll(QStringLiteral("teacher"));
        letters.sort();
        shown.sort();
        if (m_fixture.view()->isVisible() && letters != shown)
            return QStringLiteral("letters %1, expected %2")
                .arg(shown.join(QString()), letters.join(QString()));
    }

    if (!settled() || ClientSim::pendingAnswers() > 0)
        return {};
    // Nothing pending: every shown field is what a fresh load shows.
    if (!QMetaObject::invokeMethod(m_fresh.control(), "loadAllPersons"))
        return QStringLiteral("no fresh load");
    const RosterControlFixture& fresh = m_fresh;
    const std::map<quint64, Person> freshTeachers
        = recordsOf(*fresh.window().teacherModel(), nullptr);
    const std::map<quint64, Person> freshStudents
        = recordsOf(*fresh.window().studentModel(), nullptr);
    const QString wrong = againstFreshLoad(QStringLiteral("teachers"), teachers, freshTeachers);
    if (!wrong.isEmpty())
        return wrong;
    return againstFreshLoad(QStringLiteral("students"), students, freshStudents);
}

void tst_RosterControlSoak::soak_data()
{
    using Profile = SimClassGenerator::Profile;
    using LocalRole = SimClassGenerator::LocalRole;
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<LocalRole>("local");

    struct Row
    {
        const char* name;
        quint32 seed;
        Profile profile;
        LocalRole local;
    };
    const QVector<Row> kinds {
        {"normal class", 1, Profile::Normal, LocalRole::Teacher},
        {"breakout groups", 20260101, Profile::Breakout, LocalRole::Teacher},
        {"breakout groups as a leader", 31, Profile::Breakout, LocalRole::Leader},
        {"joint master class as an assistant", 77, Profile::JointMaster, LocalRole::Assistant},
    };
    QVector<Row> rows = withExtraSoakSeeds(kinds);
    if (fixedSoakRows()) {
        // Seeds that once failed.
        rows += QVector<Row> {
            {"breakout groups as a leader", 1003, Profile::Breakout, LocalRole::Leader},
            {"normal class", 1022, Profile::Normal, LocalRole::Teacher},
        };
    }
    for (const Row& row : rows)
        QTest::addRow("%s, seed %u", row.name, row.seed) << row.seed << row.profile << row.local;
}

void tst_RosterControlSoak::soak()
{
    QFETCH(quint32, seed);
    QFETCH(SimClassGenerator::Profile, profile);
    QFETCH(SimClassGenerator::LocalRole, local);
    qWarning("controller soak seed %u", seed);
    m_random.seed(seed);

    installSoakClass(seed, kStudents, profile, local);
    m_activity = std::make_unique<SimActivity>(seed);
    m_modalPolls = std::make_unique<QObject>();
    // Nothing of an earlier row carries over: a row alone replays the same.
    m_connection = std::make_unique<SoakConnection>();
    m_groupMovePending = false;
    m_passToCheck = false;
    m_nextNewcomer = kFirstNewcomer;
    m_answered = 0;
    m_fresh.build();
    build();

    QStringList recent;
    for (int op = 1; op <= kSteps; ++op) {
        recent << step();
        soakTrace(QStringLiteral("step %1: %2").arg(op).arg(recent.last()));
        if (!m_fixture.control() || !m_fixture.view()) {
            build();
            recent << QStringLiteral("the roster went in a modal loop; rebuilt");
        }
        if (m_passToCheck) {
            // Its pass runs at the end of the turn, or on delivery.
            m_passToCheck = false;
            settle();
            if (!m_fixture.control() || !m_fixture.view())
                build();
            const QString wrong = mismatch();
            const QString when = QStringLiteral("after the user list of step %1").arg(op);
            QVERIFY2(wrong.isEmpty(), qPrintable(soakFailure(seed, when, wrong, recent)));
        }
        if (op % kBatch)
            continue;
        ClientSim::flush();
        QTest::qWait(1);
        settle();
        if (!m_fixture.control() || !m_fixture.view())
            build();
        const QString wrong = mismatch();
        const QString when = QStringLiteral("after step %1").arg(op);
        QVERIFY2(wrong.isEmpty(), qPrintable(soakFailure(seed, when, wrong, recent)));
        recent.clear();
    }
    // Group moves settle on the controller's own timer; a dropped connection
    // stays dropped until something reloads.
    if (m_groupMovePending) {
        ClientSim::flush();
        QCoreApplication::sendPostedEvents();
        if (waitForReload(*m_fixture.control()))
            m_connection->reloaded(); // a full load
        ClientSim::flush();
        m_groupMovePending = false;
        const QString wrong = mismatch();
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(soakFailure(seed, QStringLiteral("once settled"), wrong, recent)));
    }
}

QTEST_MAIN(tst_RosterControlSoak)
#include "tst_rostercontrol_soak.moc"
