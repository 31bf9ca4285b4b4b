#include "memberactions.h"

#include "modelreading.h"
#include "rostercontrolfixture.h"
#include "rosterwindowfixture.h"
#include "whenmodal.h"
#include "zeqmessagebox.h"

#include <QApplication>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

enum class Front { Classic, Controller };
enum class Kind { Question, Kickout };
// What happens to the member while the dialog asked for him is open.
enum class Change { None, GroupMove, Leave };

const QString s_firstTipKey = QStringLiteral("hasShownPrivateChatFirstTip");

// Answers every modal question or dialog as a person would, one at a time,
// and remembers each it met. While the first one is open it makes the
// further request once, and leaves it a few event-loop turns to show its
// effect before answering.
class ModalAnswerer final : public QObject
{
public:
    explicit ModalAnswerer(std::function<void()> furtherRequest)
        : m_furtherRequest(std::move(furtherRequest))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_poll.start(10);
    }

    int met() const { return m_met.size(); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!m_met.contains(modal))
            m_met << modal;
        if (m_furtherRequest) {
            const std::function<void()> request = std::move(m_furtherRequest);
            m_furtherRequest = nullptr;
            request();
            return;
        }
        if (++m_waited < 3)
            return;
        m_waited = 0;
        if (auto* box = qobject_cast<ZeqMessageBox*>(modal))
            box->done(ZeqMessageBox::Yes);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    }

    QTimer m_poll;
    std::function<void()> m_furtherRequest;
    QList<QPointer<QWidget>> m_met;
    int m_waited = 0;
};

} // namespace

Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(WindowAwardGuard::TimeQuoting)
Q_DECLARE_METATYPE(Front)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Change)

class tst_MemberActions : public QObject
{
    Q_OBJECT
private slots:
    void upStageRule_data();
    void upStageRule();
    void awardGuard_data();
    void awardGuard();
    void awardGuardLogsTheTimes_data();
    void awardGuardLogsTheTimes();
    void oneDialogAtATime_data();
    void oneDialogAtATime();
    void answerFollowsTheRecord_data();
    void answerFollowsTheRecord();
    void cleanup();

private:
    void build(Front front);
    void request(Front front, Kind kind, quint64 uid);
    // The member's record in the front's tables; none while unlisted.
    std::optional<Roster::Person> shown(Front front, quint64 uid) const;

    RosterWindowFixture m_classic;
    RosterControlFixture m_controller;
};

void tst_MemberActions::build(Front front)
{
    ClientSim::reset();
    RosterWindowFixture::addStaffAndStudents();
    ClientSim::setEndTime(quint32(QDateTime::currentSecsSinceEpoch() + 3600));
    if (front == Front::Classic)
        m_classic.build(true);
    else
        m_controller.build();
    ClientSim::flush();
    ClientSim::clearCommands();
}

void tst_MemberActions::request(Front front, Kind kind, quint64 uid)
{
    if (front == Front::Classic) {
        RosterTableView* students = m_classic.students();
        if (kind == Kind::Question)
            emit students->startPrivateChat(uid);
        else
            emit students->kickout(uid);
    } else {
        RosterWidgetNew* view = m_controller.view();
        if (kind == Kind::Question)
            emit view->startPrivateChat(uid);
        else
            emit view->kickout(uid);
    }
}

std::optional<Roster::Person> tst_MemberActions::shown(Front front, quint64 uid) const
{
    if (front == Front::Classic) {
        const QAbstractItemModel& students = *m_classic.studentModel();
        for (int row = 0; row < students.rowCount(); ++row) {
            if (recordAt(students, row).uid == uid)
                return recordAt(students, row);
        }
        return std::nullopt;
    }
    const Roster::Person person = m_controller.view()->getPerson(uid);
    if (person.uid == 0)
        return std::nullopt;
    return person;
}

// Without the flag, region A is enough, and region B needs the ability and no sharing. With the
// flag, sharing leaves the answer open; otherwise region A, or region B with the ability, turns it
// on.
void tst_MemberActions::upStageRule_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("regionA");
    QTest::addColumn<bool>("regionB");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("ability");
    QTest::addColumn<std::optional<bool>>("enabled");

    const std::optional<bool> on(true);
    const std::optional<bool> off(false);
    // An empty optional is a third answer, not another form of false.
    const std::optional<bool> untouched;
    QTest::newRow("no flag: region A alone") << false << true << false << false << false << on;
    QTest::newRow("no flag: region A while sharing") << false << true << false << true << false
                                                     << on;
    QTest::newRow("no flag: region B with video") << false << false << true << false << true << on;
    QTest::newRow("no flag: region B with video while sharing")
        << false << false << true << true << true << off;
    QTest::newRow("no flag: region B without video") << false << false << true << false << false
                                                     << off;
    QTest::newRow("no flag: neither region") << false << false << false << false << true << off;
    QTest::newRow("flag: region A") << true << true << false << false << false << on;
    QTest::newRow("flag: region B with video") << true << false << true << false << true << on;
    QTest::newRow("flag: region B without video") << true << false << true << false << false
                                                  << off;
    QTest::newRow("flag and sharing: the cells keep what they had")
        << true << true << true << true << true << untouched;
    QTest::newRow("flag and sharing, nothing shown") << true << false << false << true << false
                                                     << untouched;
}

void tst_MemberActions::upStageRule()
{
    QFETCH(bool, flag);
    QFETCH(bool, regionA);
    QFETCH(bool, regionB);
    QFETCH(bool, sharing);
    QFETCH(bool, ability);
    QFETCH(std::optional<bool>, enabled);

    // Optionals are compared as such, so a plain false does not pass where the empty value is
    // expected.
    QCOMPARE(upStageEnabled(flag, regionA, regionB, sharing, ability), enabled);
}

// The refused gaps lie strictly between 0 and 250 ms: 1 and 249 are refused, 250 is not. A gap of
// 0 or below also passes, so a clock set back cannot block awards.
void tst_MemberActions::awardGuard_data()
{
    QTest::addColumn<quint64>("second");
    QTest::addColumn<qint64>("gapMs");
    QTest::addColumn<bool>("refused");

    QTest::newRow("the same member 1 ms later") << quint64(7) << qint64(1) << true;
    QTest::newRow("the same member 249 ms later") << quint64(7) << qint64(249) << true;
    QTest::newRow("the same member 250 ms later") << quint64(7) << qint64(250) << false;
    QTest::newRow("the same millisecond") << quint64(7) << qint64(0) << false;
    QTest::newRow("a clock set back") << quint64(7) << qint64(-100) << false;
    QTest::newRow("another member 1 ms later") << quint64(8) << qint64(1) << false;
}

void tst_MemberActions::awardGuard()
{
    QFETCH(quint64, second);
    QFETCH(qint64, gapMs);
    QFETCH(bool, refused);

    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    WindowAwardGuard guard(WindowAwardGuard::TimeQuoting::Plain);
    QVERIFY(!guard.refuses(7, first));
    guard.sent(7, first);
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^click award too fast"));
    QCOMPARE(guard.refuses(second, first.addMSecs(gapMs)), refused);

    // Forgotten, the member starts afresh.
    guard.forget(7);
    QVERIFY(!guard.refuses(7, first.addMSecs(1)));
}

void tst_MemberActions::awardGuardLogsTheTimes_data()
{
    QTest::addColumn<WindowAwardGuard::TimeQuoting>("quoting");
    QTest::addColumn<QString>("line");

    QTest::newRow("plain") << WindowAwardGuard::TimeQuoting::Plain
                           << QStringLiteral("click award too fast, last click at 10:00:00.000 "
                                             "now: 10:00:00.100 interval: 100");
    QTest::newRow("quoted") << WindowAwardGuard::TimeQuoting::Quoted
                            << QStringLiteral("click award too fast, last click at "
                                              "\"10:00:00.000\" now: \"10:00:00.100\" "
                                              "interval: 100");
}

void tst_MemberActions::awardGuardLogsTheTimes()
{
    QFETCH(WindowAwardGuard::TimeQuoting, quoting);
    QFETCH(QString, line);

    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    WindowAwardGuard guard(quoting);
    guard.sent(7, first);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    QVERIFY(guard.refuses(7, first.addMSecs(100)));
}

void tst_MemberActions::oneDialogAtATime_data()
{
    QTest::addColumn<Front>("front");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("command");

    const QString chat = QStringLiteral("CommandUserSettings::privateChat");
    const QString kickout = QStringLiteral("CommandUserSettings::kickoutUser");
    QTest::newRow("classic window: first private-chat question") << Front::Classic
                                                                 << Kind::Question << chat;
    QTest::newRow("classic window: kick-out dialog") << Front::Classic << Kind::Kickout
                                                     << kickout;
    QTest::newRow("controller: first private-chat question") << Front::Controller
                                                             << Kind::Question << chat;
    QTest::newRow("controller: kick-out dialog") << Front::Controller << Kind::Kickout
                                                 << kickout;
}

// Two requests in one event-loop turn, and a third while the first dialog is
// open, bring one dialog and one command; once it has closed, the next
// request asks again.
void tst_MemberActions::oneDialogAtATime()
{
    QFETCH(Front, front);
    QFETCH(Kind, kind);
    QFETCH(QString, command);

    build(front);
    {
        ModalAnswerer person([&] { request(front, kind, RosterWindowFixture::kCyd); });
        request(front, kind, RosterWindowFixture::kAnn);
        request(front, kind, RosterWindowFixture::kBob);
        QTRY_COMPARE(ClientSim::count(command), 1);
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(person.met(), 1);
        QCOMPARE(ClientSim::last(command).arguments.value(0),
                 QVariant(qulonglong(RosterWindowFixture::kAnn)));
    }

    // The turn is given back once the dialog has closed.
    if (kind == Kind::Question)
        ClientSim::setUserSetting(s_firstTipKey, false);
    ModalAnswerer person(nullptr);
    request(front, kind, RosterWindowFixture::kBob);
    QTRY_COMPARE(ClientSim::count(command), 2);
    QCOMPARE(person.met(), 1);
    QCOMPARE(ClientSim::last(command).arguments.value(0),
             QVariant(qulonglong(RosterWindowFixture::kBob)));
}

void tst_MemberActions::answerFollowsTheRecord_data()
{
    QTest::addColumn<Front>("front");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("command");

    const struct
    {
        Change change;
        const char* what;
    } changes[] = {
        {Change::None, "nothing changes: sent"},
        {Change::GroupMove, "he moves to another group: nothing sent"},
        {Change::Leave, "he leaves the class: nothing sent"},
    };
    for (const Front front : {Front::Classic, Front::Controller}) {
        const char* where = front == Front::Classic ? "classic window" : "controller";
        for (const auto& change : changes) {
            QTest::addRow("%s, first private-chat question, %s", where, change.what)
                << front << Kind::Question << change.change
                << QStringLiteral("CommandUserSettings::privateChat");
            QTest::addRow("%s, kick-out dialog, %s", where, change.what)
                << front << Kind::Kickout << change.change
                << QStringLiteral("CommandUserSettings::kickoutUser");
        }
    }
}

// A question or dialog answered yes acts only if the member's record, as the
// front's tables hold it when it closes, still lets the user act on him.
void tst_MemberActions::answerFollowsTheRecord()
{
    QFETCH(Front, front);
    QFETCH(Kind, kind);
    QFETCH(Change, change);
    QFETCH(QString, command);

    build(front);
    QCOMPARE(shown(front, RosterWindowFixture::kAnn).value_or(Roster::Person()).manageState, 2);

    bool reached = false;
    QObject polls;
    whenModal<QDialog>(&polls, [&](QDialog* modal) {
        if (change == Change::GroupMove) {
            ClientSim::changeGroup(RosterWindowFixture::kAnn, 1);
        } else if (change == Change::Leave) {
            ClientSim::removeMember(RosterWindowFixture::kAnn);
            ClientSim::emitUserlistChanged();
        }
        ClientSim::flush();
        // The front has taken the change in before the answer comes: still
        // listed, out of reach, after a group move; unlisted after a leave.
        reached = QTest::qWaitFor([&] {
            const std::optional<Roster::Person> person = shown(front, RosterWindowFixture::kAnn);
            switch (change) {
            case Change::GroupMove:
                return person && person->manageState == 0;
            case Change::Leave:
                return !person;
            default:
                return person && person->manageState == 2;
            }
        });
        if (auto* box = qobject_cast<ZeqMessageBox*>(modal))
            box->done(ZeqMessageBox::Yes);
        else
            modal->accept();
    });
    request(front, kind, RosterWindowFixture::kAnn);
    QTRY_VERIFY(!polls.findChild<QTimer*>());
    QTest::qWait(20);
    ClientSim::flush();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(reached);
    QCOMPARE(ClientSim::count(command), change == Change::None ? 1 : 0);
}

void tst_MemberActions::cleanup()
{
    m_classic.destroy();
    m_controller.destroy();
}

QTEST_MAIN(tst_MemberActions)
#include "tst_memberactions.moc"
