#include "modelreading.h"
#include "reloadtimer.h"
#include "rostercolumns.h"
#include "rosterpersonfields.h"
#include "rosterwindowfixture.h"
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

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

using Roster::Person;

namespace {

// Kept a multiple of kBatch, 2000 / 50 = 40 checks: steps after the last full batch would
// otherwise end the row without a regular comparison.
constexpr int kSteps = 2000;
constexpr int kBatch = 50;
constexpr int kStudents = 40;

// Typed into the search field: plain text, pieces of names, and what a
// pattern would read as syntax.
const QStringList& searchTexts()
{
    // typeSearch() reads the first character of an entry to choose between key events and direct
    // insertion of the whole entry, so an entry must not be empty, nor start with ASCII and go on
    // with other characters.
    static const QStringList texts {
        QStringLiteral("a"),  QStringLiteral("An"), QStringLiteral("("),  QStringLiteral("[a-"),
        QStringLiteral(".*"), QStringLiteral("\\"), QStringLiteral("$^"), QStringLiteral("+?"),
        QStringLiteral("王"), QStringLiteral("7"),  QStringLiteral("e "), QStringLiteral("*"),
    };
    return texts;
}

QString againstFreshLoad(const QString& list, const QVector<Person>& shown,
                         const QVector<Person>& loaded, unsigned fields = PersonField::All)
{
    std::map<quint64, Person> fresh;
    for (const Person& p : loaded)
        fresh.emplace(p.uid, p);
    return ::againstFreshLoad(list, shown, fresh, fields);
}

} // namespace

class tst_RosterWidgetSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void soak_data();
    void soak();

private:
    // Gives 0 to bound - 1, so pick(6) is 0 to 5. The bound must be at least 1, because the
    // distribution is undefined when its upper limit lies below its lower one.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    // True for draws 0 to percent - 1: chance(30) takes 0 to 29. Each call uses up a draw, so
    // adding or moving one changes everything that follows for a given seed.
    bool chance(int percent) { return pick(100) < percent; }
    quint64 anyMember();
    quint64 anyStudent();

    QString step();
    QString serverChange();
    QString clickCell();
    QString clickHeader();
    QString clickBarButton();
    QString typeSearch();
    void answerModal(QWidget* modal);
    void settle();
    void buildWindow();
    void reloadQueued()
    {
        // Delivered after everything sent before it: the tables show the class again.
        m_groupMovePending = false;
        m_connection->reloaded();
        m_passToCheck = true;
    }
    bool settled() const { return !m_connection->emptied() && !m_groupMovePending; }
    QString joinTogether();
    QString userListAfterChange();
    QString mismatch(bool afterPass = false);
    QString freshMismatch();
    QString checkTable(const QAbstractItemModel& proxy, bool students, const QString& tabText);

    QTranslator m_translator;
    RosterWindowFixture m_fixture;
    RosterWindowFixture m_fresh;
    std::mt19937 m_random;
    std::unique_ptr<SimActivity> m_activity;
    std::unique_ptr<QObject> m_modalPolls;
    // Whether the tables must show the class exactly now: group moves settle
    // on a timer, and a dropped connection empties the tables until a reload.
    bool m_joins = true;
    std::unique_ptr<SoakConnection> m_connection;
    bool m_groupMovePending = false;
    // Counting down below the class's own: the activity's arrivals take the
    // next uid above the highest.
    static constexpr quint64 kFirstNewcomer = 499999;
    quint64 m_nextNewcomer = kFirstNewcomer;
    // A user list was sent: once its pass has run, every record is checked.
    bool m_passToCheck = false;
    int m_answered = 0; // dialogs answered
};

void tst_RosterWidgetSoak::initTestCase()
{
    installEnglishTexts(m_translator);
    quietSoakLog(true);
}

void tst_RosterWidgetSoak::cleanupTestCase()
{
    quietSoakLog(false);
}

void tst_RosterWidgetSoak::cleanup()
{
    m_modalPolls.reset();
    m_activity.reset();
    m_fixture.destroy();
    m_fresh.destroy();
    m_connection.reset();
}

// Draws by position in the container, so members are equally likely whatever the gaps between
// their uids. In an empty class, or about 3 times in 100, it gives 900000 to 900004 instead, so
// callers must cope with a uid that has no member.
quint64 tst_RosterWidgetSoak::anyMember()
{
    const auto& members = SimState::get().members;
    // Now and then someone the class does not know.
    if (members.empty() || chance(3))
        return 900000 + quint64(pick(5));
    return std::next(members.begin(), pick(int(members.size())))->first;
}

quint64 tst_RosterWidgetSoak::anyStudent()
{
    // The tries are bounded so that a class without students cannot hang the test. After eight
    // misses anyone is returned, so callers may still get an assistant, a teacher or an unknown
    // uid.
    for (int tries = 0; tries < 8; ++tries) {
        const quint64 uid = anyMember();
        if (ClientSim::member(uid).role == MemberRole::Student)
            return uid;
    }
    return anyMember();
}

void tst_RosterWidgetSoak::buildWindow()
{
    // A window built now reads the class as it is, unless a group move is
    // still on its way (showing the window may deliver it): that one settles
    // on the new window's timer.
    const bool groupMoveOnItsWay = m_groupMovePending && ClientSim::pendingAnswers() > 0;
    m_fixture.destroyWindow();
    m_fixture.build(true);
    m_connection->rebuilt();
    if (!groupMoveOnItsWay)
        m_groupMovePending = false;
}

void tst_RosterWidgetSoak::settle()
{
    settleSoak(m_answered);
}

void tst_RosterWidgetSoak::answerModal(QWidget* modal)
{
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
    if (!dialog)
        return;
    ++m_answered;
    // The class goes on while the question waits.
    for (int changes = chance(30) ? pick(8) : 0; changes > 0 && dialog; --changes) {
        soakTrace(QStringLiteral("in a dialog: ") + serverChange());
        if (chance(50))
            ClientSim::flush();
    }
    if (!dialog)
        return;
    const int how = pick(20);
    if (how < 12) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                buttons << button;
        }
        if (!buttons.isEmpty()) {
            QAbstractButton* button = buttons.at(pick(buttons.size()));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
    } else if (how < 16) {
        dialog->reject();
    } else if (how < 18) {
        dialog->close();
    } else if (how < 19) {
        // The window goes while its own question waits for an answer.
        m_fixture.destroyWindow();
    } else {
        m_fixture.destroy();
    }
    // A button that did nothing leaves it up: nobody may hang on it.
    if (dialog && dialog == QApplication::activeModalWidget())
        whenModal<QDialog>(m_modalPolls.get(), [](QDialog* still) { still->reject(); });
}

QString tst_RosterWidgetSoak::serverChange()
{
    const quint64 uid = anyMember();
    const int kind = pick(m_joins ? 36 : 30);
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: {
        const QString happened = m_activity->step();
        // Its bursts of group moves settle on the window's timer, as ours do.
        if (happened.startsWith(QLatin1String("groups change")))
            m_groupMovePending = true;
        return QStringLiteral("activity: ") + happened;
    }
    case 5:
        toggleOnline(uid);
        return QStringLiteral("online %1").arg(uid);
    case 6: {
        const bool up = toggleStage(uid);
        return QStringLiteral("stage %1 %2").arg(uid).arg(up);
    }
    case 7: {
        const bool on = toggleAuthorized(uid);
        return QStringLiteral("authorise %1 %2").arg(uid).arg(on);
    }
    case 8: {
        const bool muted = toggleMuted(uid);
        return QStringLiteral("mute %1 %2").arg(uid).arg(muted);
    }
    case 9: {
        const bool silent = !ClientSim::member(uid).silent;
        ClientSim::setSilent(uid, silent);
        ClientSim::emitSilenceStateChanged(uid, 0, silent, 60);
        return QStringLiteral("chat ban %1 %2").arg(uid).arg(silent);
    }
    case 10: {
        const bool silenced = chance(50);
        banAllFromChat(silenced);
        return QStringLiteral("chat ban all %1").arg(silenced);
    }
    case 11: {
        const quint16 count = quint16(pick(4) == 0 ? 65535 : pick(200));
        sendAward(uid, count, [this](int percent) { return chance(percent); });
        return QStringLiteral("award %1 %2").arg(uid).arg(count);
    }
    case 12: {
        const quint64 student = anyStudent();
        toggleHand(student);
        return QStringLiteral("hand %1").arg(student);
    }
    case 13: {
        const MemberSpec member = ClientSim::member(uid);
        const quint8 client = member.clients.isEmpty() ? 0 : member.clients.front().id;
        ClientSim::changeEquipment(uid, client, 1 + pick(2), chance(50));
        return QStringLiteral("device %1").arg(uid);
    }
    case 14: {
        // Another kind of device: the record changes with the next online change.
        MemberSpec member = ClientSim::member(uid);
        if (!ClientSim::hasMember(uid) || member.clients.isEmpty())
            return QStringLiteral("no device change");
        const auto& devices = SimClassGenerator::devices();
        const SimClassGenerator::Device& device = devices.at(size_t(pick(int(devices.size()))));
        member.clients.front().type = device.type;
        member.clients.front().osFlag = device.osFlag;
        ClientSim::setClients(uid, member.clients);
        ClientSim::emitOnlineStateChanged(uid);
        return QStringLiteral("device kind %1").arg(uid);
    }
    case 15:
        ClientSim::changeGroup(anyStudent(), quint8(pick(4)));
        m_groupMovePending = true;
        return QStringLiteral("group move");
    case 16:
        ClientSim::switchLocalGroup(quint8(pick(4)));
        return QStringLiteral("local group");
    case 17: {
        const bool discussing = chance(50);
        ClientSim::changeDiscussing(discussing);
        return QStringLiteral("discussing %1").arg(discussing);
    }
    case 18: {
        const QStringList keys = SimClassGenerator::configurationKeys();
        ClientSim::changeConfig(keys.at(pick(keys.size())), chance(50));
        return QStringLiteral("config");
    }
    case 19:
        ClientSim::setRegionA(chance(50));
        return QStringLiteral("region A");
    case 20:
        switch (pick(3)) {
        case 0:
            m_fixture.classroom()->setRegionBShown(chance(50));
            break;
        case 1:
            m_fixture.classroom()->setScreenSharing(chance(50));
            break;
        default:
            m_fixture.classroom()->setAbility(ClassroomInterface::VideoInRegionB, chance(50));
        }
        return QStringLiteral("sharing");
    case 21:
        if (chance(50)) {
            m_connection->drop(ClientSim::CallerThread);
        } else {
            // Raised on the proxy's thread, it reaches the window as a posted
            // call; at the top level it lands now, before anything the server
            // sends after it.
            m_connection->drop(ClientSim::ProxyThread);
            QCoreApplication::sendPostedEvents();
        }
        return QStringLiteral("access disconnected");
    case 22:
        ClientSim::reconnect();
        reloadQueued();
        return QStringLiteral("reconnect");
    case 23:
        // The teacher row keeps the teacher: he never leaves the class here.
        if (uid == SimState::get().localUser || ClientSim::member(uid).role == MemberRole::Teacher)
            return QStringLiteral("nobody leaves");
        ClientSim::removeMember(uid);
        ClientSim::emitUserlistChanged();
        reloadQueued();
        return QStringLiteral("removed %1").arg(uid);
    case 24:
        if (chance(50))
            ClientSim::emitUserlistChanged();
        else
            ClientSim::emitEnterClassroomComplete();
        reloadQueued();
        return QStringLiteral("reload");
    case 25:
        // Raw signals about anybody, the state untouched.
        switch (pick(6)) {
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
        case 4:
            ClientSim::emitGroupMembersChanged(GroupType(pick(3)), uchar(pick(4)));
            break;
        default:
            ClientSim::emitMuteAllStateChanged();
            ClientSim::emitAuthorizeAllStateChanged();
            ClientSim::emitAssistantPermissionChanged();
        }
        return QStringLiteral("raw signal %1").arg(uid);
    case 26:
        ClientSim::flush();
        return QStringLiteral("flush");
    case 27:
        ClientSim::setLatency(pick(3) == 0 ? pick(5) : 0);
        return QStringLiteral("latency");
    case 30:
        return joinTogether();
    case 31:
    case 32:
        return userListAfterChange();
    case 33:
    case 34:
    case 35:
        m_passToCheck = true;
        return silentChangeThenUserList([this](int bound) { return pick(bound); },
                                        m_nextNewcomer--, SilentTeachers::Stay);
    default: {
        const QStringList& names = renamedNames();
        ClientSim::changeName(uid, names.at(pick(names.size())));
        return QStringLiteral("rename %1").arg(uid);
    }
    }
}

// Arrivals close together, as when a class begins: each announced alone, in
// one delivery or in one event-loop turn.
QString tst_RosterWidgetSoak::joinTogether()
{
    // Mostly 1 to 5 arrivals; one time in ten the range widens to 1 to 20.
    const int count = 1 + pick(chance(10) ? 20 : 5);
    const bool sameTurn = chance(40);
    for (int i = 0; i < count; ++i) {
        // The counter is not reset between data rows, so the uids of newcomers also depend on the
        // rows that ran before.
        const quint64 uid = m_nextNewcomer--;
        MemberSpec member = chance(10)
            ? MemberSpec::assistant(uid, QStringLiteral("Newcomer %1").arg(uid))
            : MemberSpec::student(uid, QStringLiteral("Newcomer %1").arg(uid));
        member.group = quint8(pick(4));
        if (chance(30))
            member.offline();
        if (sameTurn) {
            ClientSim::addMember(member);
            // Announced inside the loop, so several user lists are raised in a single turn and the
            // window has to cope with a new one before it has shown the last.
            ClientSim::emitUserlistChanged(ClientSim::Immediate);
        } else {
            ClientSim::addNewMember(member);
        }
    }
    // Both ways of arriving bring a user list, so earlier group moves and an emptied table are
    // made good as well.
    reloadQueued();
    return QStringLiteral("%1 joined %2").arg(count).arg(sameTurn ? "in one turn" : "together");
}

// A member's role or group changes and a new user list follows: he leaves one
// table for another, or for none.
QString tst_RosterWidgetSoak::userListAfterChange()
{
    const quint64 uid = anyMember();
    const SimClass& sim = SimState::get();
    // Told in this turn, or sent after the change and delivered in order.
    const bool thisTurn = chance(50);
    QString what;
    if (chance(50)) {
        // The local user keeps his role, and the class its one teacher: the
        // teacher row shows whichever teacher changed last.
        if (uid == sim.localUser || !ClientSim::hasMember(uid)
            || ClientSim::member(uid).role == MemberRole::Teacher)
            return QStringLiteral("no role change");
        // The drawn role may be the one he already has; the user list must then leave him where he
        // was.
        ClientSim::setRole(uid, chance(50) ? MemberRole::Assistant : MemberRole::Student);
        what = QStringLiteral("role of %1 then user list").arg(uid);
    } else {
        const quint8 group = quint8(pick(4));
        // In the same turn the group is set directly, as the immediate list below tells of it.
        // Otherwise the move and the list both go through the queue, and the move arrives first.
        if (thisTurn)
            ClientSim::setGroup(uid, group);
        else
            ClientSim::changeGroup(uid, group);
        what = QStringLiteral("group of %1 then user list").arg(uid);
    }
    if (thisTurn) {
        ClientSim::emitUserlistChanged(ClientSim::Immediate);
        // Half of the time a second list follows in the same turn, so two reloads are asked for
        // before the event loop runs again.
        if (chance(50))
            ClientSim::emitUserlistChanged(ClientSim::Immediate);
    } else {
        ClientSim::emitUserlistChanged();
    }
    // No m_groupMovePending is needed for the group change, because the list sent after it reloads
    // the tables. The early return above sends no list and so leaves the flags alone.
    reloadQueued();
    return what;
}

QString tst_RosterWidgetSoak::clickCell()
{
    // Only one of the two tables is on show, depending on the tab; a click on the hidden one would
    // reach nobody.
    const bool onStudents = m_fixture.students()->isVisible();
    RosterTableView* view = onStudents ? m_fixture.students() : m_fixture.coTeachers();
    QAbstractItemModel* model = view->model();
    if (model->rowCount() == 0)
        return QStringLiteral("no cell");
    const QModelIndex index = model->index(pick(model->rowCount()), pick(model->columnCount()));
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    // A hidden column yields an invalid rectangle, and a cell may remain outside the viewport in
    // spite of scrollTo().
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect))
        return QStringLiteral("hidden cell");
    const QPoint at = rect.center();
    if (chance(20)) {
        QTest::mouseMove(view->viewport(), at);
        return QStringLiteral("hover");
    }
    // Whatever question or dialog the click opens is answered, or let go.
    if (onStudents
        && (index.column() == StudentColumn::PrivateChat
            || index.column() == StudentColumn::Kickout))
        whenModal<QDialog>(m_modalPolls.get(), [this](QDialog* modal) { answerModal(modal); });
    // Put together before the click: a modal loop started by it may destroy the window, and the
    // view and its model with it.
    const QString what = QStringLiteral("click %1 %2,%3")
                             .arg(onStudents ? "students" : "co-teachers")
                             .arg(index.row())
                             .arg(index.column());
    // Does not return until a dialog opened by the click has closed, which is why its answer is
    // arranged beforehand.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return what;
}

QString tst_RosterWidgetSoak::clickHeader()
{
    RosterTableView* view
        = m_fixture.students()->isVisible() ? m_fixture.students() : m_fixture.coTeachers();
    QHeaderView* header = view->horizontalHeader();
    const int section = pick(header->count());
    if (header->isSectionHidden(section))
        return QStringLiteral("hidden header");
    // The middle of the section in viewport coordinates: a section at 120 that is 80 wide is
    // clicked at 160. Once the view is scrolled sideways the position can be negative, hence the
    // check that follows.
    const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    if (x < 0 || x >= header->viewport()->width())
        return QStringLiteral("header out of sight");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    return QStringLiteral("header %1").arg(section);
}

QString tst_RosterWidgetSoak::clickBarButton()
{
    QList<QAbstractButton*> buttons;
    // Takes in all buttons below the window, the tabs included. The close button is left out so
    // that the window goes only where the test intends it.
    for (QAbstractButton* button : m_fixture.window()->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled()
            && button->objectName() != QLatin1String("btn_close"))
            buttons << button;
    }
    if (buttons.isEmpty())
        return QStringLiteral("no button");
    QAbstractButton* button = buttons.at(pick(buttons.size()));
    // Copied before the click, because the button may no longer exist afterwards.
    const QString name = button->objectName();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return QStringLiteral("button %1").arg(name);
}

QString tst_RosterWidgetSoak::typeSearch()
{
    // Looked up on each call, since a rebuilt window has a new field.
    auto* search = m_fixture.windowChild<QLineEdit>("lineEdit");
    if (chance(30)) {
        search->clear();
        return QStringLiteral("search cleared");
    }
    if (chance(30) && !search->text().isEmpty()) {
        QTest::keyClick(search, Qt::Key_Backspace);
        return QStringLiteral("search backspace");
    }
    // The text is added to what the field already holds, so "a" followed by ".*" searches for
    // "a.*". Clearing and backspace keep it from growing without end.
    const QString text = searchTexts().at(pick(searchTexts().size()));
    // Key events only know the keys of a keyboard; the rest arrives as input would.
    if (text.at(0).unicode() < 0x80)
        QTest::keyClicks(search, text);
    else
        search->insert(text);
    return QStringLiteral("search \"%1\"").arg(search->text());
}

QString tst_RosterWidgetSoak::step()
{
    // Out of 100 draws, 45 are server changes, 20 cells, 7 searches, 5 buttons, 4 headers and 4
    // tabs, and nearly all the rest are waits. Only 40 percent of the draws of 99 rebuild
    // something, which makes about 8 rebuilds in 2000 steps.
    const int kind = pick(100);
    if (kind < 45)
        return serverChange();
    if (kind < 65)
        return clickCell();
    if (kind < 72)
        return typeSearch();
    if (kind < 77)
        return clickBarButton();
    if (kind < 81)
        return clickHeader();
    if (kind < 85) {
        auto* tab = m_fixture.windowChild<QAbstractButton>(chance(50) ? "tabButton_student"
                                                                      : "tabButton_asstea");
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
        return QStringLiteral("tab %1").arg(tab->objectName());
    }
    if (kind < 99 || chance(60)) {
        // Runs the event loop for 0 to 3 ms, so timers and posted calls get their turn between the
        // other steps.
        QTest::qWait(pick(4));
        return QStringLiteral("wait");
    }
    if (chance(70)) {
        buildWindow();
        return QStringLiteral("window rebuilt");
    }
    // The classroom window goes, the roster with it; a new one comes.
    m_fixture.destroy();
    buildWindow();
    return QStringLiteral("classroom rebuilt");
}

// What one table shows against what the class says it should, and its tab's counter.
QString tst_RosterWidgetSoak::checkTable(const QAbstractItemModel& proxy, bool students,
                                         const QString& tabText)
{
    const QString table = students ? QStringLiteral("students") : QStringLiteral("co-teachers");
    const auto* sortProxy = qobject_cast<const QSortFilterProxyModel*>(&proxy);
    const QVector<Person> rows = records(*sortProxy->sourceModel());
    const SimClass& sim = SimState::get();
    const MemberSpec* local = SimState::find(0);
    const quint8 localGroup = local ? local->group : 0;

    std::set<quint64> shown;
    int counted = 0;
    for (const Person& p : rows) {
        if (!shown.insert(p.uid).second)
            return QStringLiteral("%1: %2 twice").arg(table).arg(p.uid);
        const auto found = sim.members.find(p.uid);
        if (found == sim.members.end())
            return QStringLiteral("%1: %2 is not in the class").arg(table).arg(p.uid);
        const MemberRole role = found->second.role;
        if (role != (students ? MemberRole::Student : MemberRole::Assistant))
            return QStringLiteral("%1: %2 has another role").arg(table).arg(p.uid);
        if (p.online && (students || p.sameGroup))
            ++counted;
        if (settled()) {
            if (p.online != SimState::isOnline(found->second))
                return QStringLiteral("%1: %2 online %3").arg(table).arg(p.uid).arg(p.online);
            if (p.name != found->second.name)
                return QStringLiteral("%1: %2 named \"%3\", not \"%4\"")
                    .arg(table)
                    .arg(p.uid)
                    .arg(p.name, found->second.name);
        }
    }
    if (settled()) {
        std::set<quint64> expected;
        for (const auto& entry : sim.members) {
            const MemberSpec& m = entry.second;
            if (students ? m.role == MemberRole::Student
                        && (sim.inMasterClassroom || m.group == localGroup)
                         : m.role == MemberRole::Assistant)
                expected.insert(entry.first);
        }
        if (shown != expected) {
            QStringList extra;
            QStringList missing;
            for (quint64 uid : shown) {
                if (!expected.count(uid))
                    extra << QString::number(uid);
            }
            for (quint64 uid : expected) {
                if (!shown.count(uid))
                    missing << QString::number(uid);
            }
            return QStringLiteral("%1: %2 rows, expected %3 (shown too: %4; missing: %5)")
                .arg(table)
                .arg(shown.size())
                .arg(expected.size())
                .arg(extra.join(QLatin1Char(' ')), missing.join(QLatin1Char(' ')));
        }
    }

    // The filter: names that hold the search text as typed.
    const QString search = m_fixture.windowChild<QLineEdit>("lineEdit")->text();
    std::multiset<quint64> filtered;
    for (const Person& p : rows) {
        if (p.name.contains(search, Qt::CaseInsensitive))
            filtered.insert(p.uid);
    }
    const QVector<quint64> proxyUids = rowUids(proxy);
    if (std::multiset<quint64>(proxyUids.begin(), proxyUids.end()) != filtered)
        return QStringLiteral("%1: %2 rows for \"%3\", expected %4")
            .arg(table)
            .arg(proxyUids.size())
            .arg(search)
            .arg(filtered.size());

    const QString counter = QStringLiteral("%1/%2").arg(counted).arg(rows.size());
    if (!tabText.contains(QLatin1Char('(') + counter + QLatin1Char(')')))
        return QStringLiteral("%1: tab \"%2\", expected %3").arg(table, tabText, counter);
    return {};
}

QString tst_RosterWidgetSoak::mismatch(bool afterPass)
{
    const QString students
        = checkTable(*m_fixture.students()->model(), true,
                     m_fixture.windowChild<QAbstractButton>("tabButton_student")->text());
    if (!students.isEmpty())
        return students;
    const QString coTeachers
        = checkTable(*m_fixture.coTeachers()->model(), false,
                     m_fixture.windowChild<QAbstractButton>("tabButton_asstea")->text());
    if (!coTeachers.isEmpty())
        return coTeachers;
    if (!afterPass) {
        readEveryCell(*m_fixture.students()->model());
        readEveryCell(*m_fixture.coTeachers()->model());
    }
    if (settled() && ClientSim::pendingAnswers() == 0)
        return freshMismatch();
    return {};
}

// Nothing pending: every field of every record, the teacher bar's too, is
// what a window loaded now shows. The co-teachers' records follow only what
// their table shows, not the students' own fields: changes delivered after a
// pass leave those as the pass built them.
QString tst_RosterWidgetSoak::freshMismatch()
{
    using namespace PersonField;
    const unsigned studentsOnly = Authorized | CanChat | HandsUp | AwardCount | StageCount;
    // A second window, hidden, loads the class afresh.
    if (!QMetaObject::invokeMethod(m_fresh.window(), "loadAllPersons"))
        return QStringLiteral("no fresh load");
    const RosterWindowFixture& fresh = m_fresh;
    QString wrong = againstFreshLoad(QStringLiteral("students"), records(*m_fixture.studentModel()),
                                     records(*fresh.studentModel()));
    if (wrong.isEmpty())
        wrong = againstFreshLoad(QStringLiteral("co-teachers"),
                                 records(*m_fixture.coTeacherModel()),
                                 records(*fresh.coTeacherModel()),
                                 All & ~studentsOnly);
    if (wrong.isEmpty()) {
        const Person& shown = m_fixture.bar()->teacher();
        const Person& loaded = fresh.bar()->teacher();
        if (shown.uid != loaded.uid)
            wrong = QStringLiteral("the bar shows %1, a fresh load %2")
                        .arg(shown.uid)
                        .arg(loaded.uid);
        else if (const char* stale = staleField(shown, loaded))
            wrong = QStringLiteral("the bar shows an old %1 (shown: %2; a fresh load: %3)")
                        .arg(stale, describePerson(shown), describePerson(loaded));
    }
    return wrong;
}

void tst_RosterWidgetSoak::soak_data()
{
    using Profile = SimClassGenerator::Profile;
    using LocalRole = SimClassGenerator::LocalRole;
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<LocalRole>("local");
    QTest::addColumn<bool>("joins");

    struct Row
    {
        const char* name;
        quint32 seed;
        Profile profile;
        LocalRole local;
        bool joins = true; // with arrivals and user lists after changes
    };
    const QVector<Row> kinds {
        {"normal class", 1, Profile::Normal, LocalRole::Teacher},
        {"breakout groups", 20260101, Profile::Breakout, LocalRole::Teacher},
        {"online double teacher", 4242, Profile::OnlineDoubleTeacher, LocalRole::Teacher},
        {"joint master class as an assistant", 77, Profile::JointMaster, LocalRole::Assistant},
        {"breakout groups without joins", 7046, Profile::Breakout, LocalRole::Teacher, false},
    };
    QVector<Row> rows = withExtraSoakSeeds(kinds);
    if (fixedSoakRows()) {
        // Seeds that once failed.
        rows += QVector<Row> {
            {"breakout groups without joins", 1118, Profile::Breakout, LocalRole::Teacher, false},
            {"breakout groups", 1137, Profile::Breakout, LocalRole::Teacher},
            {"breakout groups", 1179, Profile::Breakout, LocalRole::Teacher},
            {"online double teacher", 1257, Profile::OnlineDoubleTeacher, LocalRole::Teacher},
        };
    }
    for (const Row& row : rows) {
        QTest::addRow("%s, seed %u", row.name, row.seed)
            << row.seed << row.profile << row.local << row.joins;
    }
}

void tst_RosterWidgetSoak::soak()
{
    QFETCH(quint32, seed);
    QFETCH(SimClassGenerator::Profile, profile);
    QFETCH(SimClassGenerator::LocalRole, local);
    QFETCH(bool, joins);
    m_joins = joins;
    // Printed first, so that even a fatal report of a tester names it.
    qWarning("window soak seed %u", seed);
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
    buildWindow();

    QStringList recent;
    for (int op = 1; op <= kSteps; ++op) {
        recent << step();
        soakTrace(QStringLiteral("step %1: %2").arg(op).arg(recent.last()));
        if (!m_fixture.window()) {
            buildWindow();
            recent << QStringLiteral("the window went in a modal loop; rebuilt");
        }
        if (m_passToCheck) {
            // Its pass runs at the end of the turn, or on delivery.
            m_passToCheck = false;
            settle();
            if (!m_fixture.window())
                buildWindow();
            const QString wrong = mismatch(true);
            const QString when = QStringLiteral("after the user list of step %1").arg(op);
            QVERIFY2(wrong.isEmpty(), qPrintable(soakFailure(seed, when, wrong, recent)));
        }
        if (op % kBatch)
            continue;
        ClientSim::flush();
        QTest::qWait(1);
        settle(); // the end of the turn: a new user list shows
        if (!m_fixture.window())
            buildWindow();
        const QString wrong = mismatch();
        const QString when = QStringLiteral("after step %1").arg(op);
        QVERIFY2(wrong.isEmpty(), qPrintable(soakFailure(seed, when, wrong, recent)));
        recent.clear();
    }
    // Group moves settle on the window's own timer, which only a change of
    // the local group starts; only groups apart show it.
    if (m_groupMovePending && !SimState::get().inMasterClassroom) {
        if (waitForReload(*m_fixture.window()))
            m_connection->reloaded();
        ClientSim::flush();
        QCoreApplication::sendPostedEvents();
        m_groupMovePending = false;
        const QString wrong = mismatch();
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(soakFailure(seed, QStringLiteral("once settled"), wrong, recent)));
    }
}

QTEST_MAIN(tst_RosterWidgetSoak)
#include "tst_rosterwidget_soak.moc"
