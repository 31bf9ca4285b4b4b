#include "rostercontrol.h"
#include "rostercontrol_p.h"

#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "convertrolebase.h"
#include "dropability.h"
#include "memberavatar.h"
#include "model.h"
#include "molehandler.h"
#include "rosterclient.h"
#include "rosterclientlink.h"
#include "rosterlistdiff.h"
#include "rostermembership.h"
#include "rosterscale.h"
#include "rosterwholeclass.h"
#include "rosterwidgetnew.h"
#include "zeqsettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

namespace {

const QSize kAvatarSize(40, 40);

// The letter index suits only the interface languages whose names it sorts.
bool wantsLetterIndex()
{
    // QLocale equality covers the territory as well as the language. QLocale(QLocale::English)
    // stands for en_US, so an en_GB interface would get no index.
    const QLocale ui = ZeqSettings::instance(QString())->getUiLocaleLang();
    return ui == QLocale(QLocale::Chinese) || ui == QLocale(QLocale::English);
}

// The controller shows teachers and assistants in one list. The values
// number the lists of a pass over many members.
enum ShownList : int { NoList = -1, TeacherList, StudentList };
constexpr int kShownLists = 2;

ShownList windowListOf(RosterMembership::List list)
{
    switch (list) {
    case RosterMembership::List::Teacher:
    case RosterMembership::List::Assistant:
        return TeacherList;
    case RosterMembership::List::Student:
        return StudentList;
    case RosterMembership::List::None:
        break;
    }
    return NoList;
}

} // namespace

CommandClassroomState* ControllerRoster::classState(Model* model)
{
    return model ? model->getCommandClassroomState() : nullptr;
}

using ControllerRoster::classState;

RosterControl::RosterControl(ClassroomInterface* classroom, QObject* parent)
    : QObject(parent)
    , m_classroom(classroom)
{
    const QPointer<Model> model = Model::getInstance();
    const bool teacherLike = model && model->isTeacherLike(0);
    m_scale = controllerRosterScale(classroom);
    m_view = new RosterWidgetNew(m_scale, teacherLike, wantsLetterIndex(), classroom);
    m_view->setLocalUserId(Model::getLocalUserId());

    m_client = std::make_unique<RosterClientLink<RosterControl>>(this);

    connectWindow();
    connect(&m_turnPlayInfo, &TurnPlayInfo::changed, this, &RosterControl::onTurnPlayInfoChanged);
    showRestrictAssistantPermission();
    const CommandClassroomState* state = classState(model);
    m_view->setAssistantPermissionVisible(model && model->isTeacher(0) && state
                                          && state->isJointMasterClass());
    onTurnPlayInfoChanged();

    m_client->connectReconnect();
    m_client->listenForAccessLoss();

    connectModel();
    connectCommandObjects();
    connectClassroom();
    DropAbility::enableDrop(m_view, true);
}

RosterControl::~RosterControl()
{
    // m_view becomes null if the classroom has already destroyed the window, and deleting null
    // does nothing, so there is no double delete.
    delete m_view.data();
}

QWidget* RosterControl::rosterWidget()
{
    // Ownership stays with this object and the classroom. The result is null once the window has
    // been destroyed.
    return m_view.data();
}

void RosterControl::connectWindow()
{
    RosterWidgetNew* const view = m_view;
    connect(view, &RosterWidgetNew::stageChanged, this, &RosterControl::stageChanged);
    connect(view, &RosterWidgetNew::authChanged, this, &RosterControl::authChanged);
    connect(view, &RosterWidgetNew::awardChanged, this, &RosterControl::awardChanged);
    connect(view, &RosterWidgetNew::groupTool, this, &RosterControl::groupTool);
    connect(view, &RosterWidgetNew::randomTool, this, &RosterControl::randomTool);
    connect(view, &RosterWidgetNew::micChanged, this, &RosterControl::micChanged);
    connect(view, &RosterWidgetNew::chatChanged, this, &RosterControl::chatChanged);
    connect(view, &RosterWidgetNew::startPrivateChat, this, &RosterControl::startPrivateChat);
    connect(view, &RosterWidgetNew::kickout, this, &RosterControl::kickout);
    // The handler gets just the kind of operation; it reads the switches and the interval back
    // from the window.
    connect(view, &RosterWidgetNew::CarouselStateChange, this, &RosterControl::syncTurnPlay);
    connect(view, &RosterWidgetNew::handupStage, this, &RosterControl::handupStage);
    connect(view, &RosterWidgetNew::dragPerson, this, &RosterControl::dragPerson);
    connect(view, &RosterWidgetNew::trackSignal, this, &RosterControl::track);
    connect(view, &RosterWidgetNew::restrictAssistantPermissionChanged, this,
            &RosterControl::onRestrictAssistantPermissionChanged);
}

// The model's own signals, the awards, the hands-up switch and raised hands.
void RosterControl::connectModel()
{
    const QPointer<Model> model = Model::getInstance();
    // New user info may bring a new picture under the same name.
    m_client->connectMembers(model, this, &RosterControl::reSort, [this](quint64 uid) {
        onPersonDataChanged(PersonName, uid);
        onPersonDataChanged(PersonAvatar, uid);
    });
    onMoleUpstageConfig();
    if (MoleHandler* autoStage = model ? model->getMoleAutoHandupStage() : nullptr)
        connect(autoStage, &MoleHandler::moleResponse, this, &RosterControl::onMoleUpstageConfig);
    m_client->connectHandsUp(model);
}

void RosterControl::connectCommandObjects()
{
    const QPointer<Model> model = Model::getInstance();
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        m_client->connectUserSettings(settings.get());
        connect(settings.get(), &CommandUserSettings::assitantPermissionChanged, this,
                &RosterControl::showRestrictAssistantPermission);
    }
    m_client->connectStageAndEquipment(model);
    const std::shared_ptr<CommandGroup> group = model ? model->getCommandGroup() : nullptr;
    m_client->connectGroup(group.get());
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                &RosterControl::updateShowMinTool);
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                &RosterControl::slotEnablePrivateChat);
    }
    slotEnablePrivateChat();
    m_client->connectGroupMembers(group.get());
    m_client->connectClassEntry(model);
    onKickoutEnabledChanged();
    loadAllPersons();
}

void RosterControl::connectClassroom()
{
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::regionAStateChanged, this, [this] {
            updateUpStageEnableState();
            updateTurnWidgetState();
        });
        m_client->connectRegionB(m_classroom);
        m_client->connectAbility(m_classroom);
    }
    updateUpStageEnableState();
    updateAwardEnableState();
    updateTurnWidgetState();
}

// ---- Loading and member updates ------------------------------------------------

bool RosterControl::isSameGroup(qulonglong uid) const
{
    return listsGroupOf(uid);
}

Roster::Person RosterControl::convertRoleBase(quint64 uid, bool withAvatar) const
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return memberLiveState(uid);
    const RosterMembership membership(*model);
    return build(membership, membership.member(uid), withAvatar ? Avatar::Render : Avatar::Shown);
}

Roster::Person RosterControl::build(const RosterMembership& membership,
                                    const RosterMembership::Member& member, Avatar avatar) const
{
    return build(membership, RosterClientObjects::now(), member, avatar);
}

Roster::Person RosterControl::build(const RosterMembership& membership,
                                    const RosterClientObjects& client,
                                    const RosterMembership::Member& member, Avatar avatar) const
{
    const quint64 uid = member.uid;
    Roster::Person person = memberLiveState(client, member);
    if (avatar == Avatar::Render) {
        const qreal ratio = m_view ? m_view->devicePixelRatioF() : qGuiApp->devicePixelRatio();
        person.avatar = MemberAvatar::render(uid, kAvatarSize, ratio);
    } else if (avatar == Avatar::Shown && m_view) {
        // The picture the window already shows; it renders missing ones itself.
        const Roster::Person shown = m_view->getPerson(uid);
        if (shown.uid == uid)
            person.avatar = shown.avatar;
    }
    person.identity = RosterMembership::identityOf(member);
    const Roster::Standing standing = membership.controllerStanding(member);
    person.sameGroup = standing.sameGroup;
    person.manageState = standing.manageState;
    // An enabled microphone's state already says whether he is muted.
    if (person.microphone != Roster::MicrophoneDisabled) {
        person.muted = person.microphone == Roster::MicrophoneOff;
    } else if (client.settings) {
        person.muted = client.settings->isMuted(uid);
    }
    person.latinName = m_latinNames.of(person.name);
    return person;
}

void RosterControl::onResetView()
{
    m_client->cancelUserList();
    if (m_view)
        m_view->clear();
}

void RosterControl::loadAllPersons()
{
    onResetView();
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    // What holds for the whole class is asked once for the pass.
    const RosterMembership membership(*model);
    const RosterClientObjects client = RosterClientObjects::now();
    m_loadedFor = membership.viewer();
    const std::set<quint64> all = model->getAllPersons();
    QVector<Roster::Person> teachers;
    QVector<Roster::Person> students;
    students.reserve(int(all.size()));
    // The window was just emptied: it shows no picture to keep.
    for (const RosterMembership::Member& member : membership.members(all)) {
        switch (membership.listOf(member)) {
        case RosterMembership::List::Teacher:
            teachers.prepend(build(membership, client, member, Avatar::None));
            break;
        case RosterMembership::List::Assistant:
            teachers.append(build(membership, client, member, Avatar::None));
            break;
        case RosterMembership::List::Student:
            students.append(build(membership, client, member, Avatar::None));
            break;
        case RosterMembership::List::None:
            break;
        }
    }
    loadTeachers(std::move(teachers));
    loadStudents(std::move(students));
    updateShowMinTool();
}

namespace {

// One list of the window as the list difference takes and places members:
// all of a pass at once, so that a burst of joins is one insertion per run.
class WindowList final
{
public:
    using Add = void (RosterWidgetNew::*)(QVector<Roster::Person>);
    using Remove = void (RosterWidgetNew::*)(const std::vector<quint64>&);
    WindowList(RosterWidgetNew& view, Add add, Remove remove, Add replace)
        : m_view(view)
        , m_add(add)
        , m_remove(remove)
        , m_replace(replace)
    {
    }
    void removePersons(const std::vector<quint64>& uids)
    {
        if (!uids.empty())
            (m_view.*m_remove)(uids);
    }
    void addPersons(QVector<Roster::Person> persons)
    {
        if (!persons.isEmpty())
            (m_view.*m_add)(std::move(persons));
    }
    void replacePersons(QVector<Roster::Person> persons)
    {
        if (!persons.isEmpty())
            (m_view.*m_replace)(std::move(persons));
    }

private:
    RosterWidgetNew& m_view;
    Add m_add;
    Remove m_remove;
    Add m_replace;
};

} // namespace

void RosterControl::applyUserList()
{
    const QPointer<Model> model = Model::getInstance();
    // Another viewer sees every record differently: only a full load shows
    // them as they are now.
    if (!model || !m_view || RosterViewer::of(*model) != m_loadedFor) {
        loadAllPersons();
        return;
    }
    const RosterMembership membership(*model);
    const std::set<quint64> listed = model->getAllPersons();
    // Each member's role and group asked once, for the placing and the build.
    const std::vector<RosterMembership::Member> members = membership.members(listed);
    const std::vector<RosterListDiff::TableChange> changes = RosterListDiff::compute(
        listed,
        [&](quint64 uid) {
            return int(windowListOf(membership.listOf(*RosterMembership::find(members, uid))));
        },
        {m_view->teacherUids(), m_view->studentUids()});
    // Everyone listed is built as a full load builds him, so that what
    // changed without a signal of its own shows now. The window keeps the
    // pictures of records that stay as they were, and renders the others.
    const RosterClientObjects client = RosterClientObjects::now();
    const auto build = [&](quint64 uid) {
        return this->build(membership, client, *RosterMembership::find(members, uid),
                           Avatar::None);
    };
    WindowList teachers(*m_view, &RosterWidgetNew::addTeachers, &RosterWidgetNew::removeTeachers,
                        &RosterWidgetNew::replaceTeachers);
    RosterListDiff::apply(teachers, changes[TeacherList], build);
    WindowList students(*m_view, &RosterWidgetNew::addStudents, &RosterWidgetNew::removeStudents,
                        &RosterWidgetNew::replaceStudents);
    RosterListDiff::apply(students, changes[StudentList], build);
    updateShowMinTool();
}

void RosterControl::loadTeachers(QVector<Roster::Person> teachers)
{
    if (m_view)
        m_view->initTeachers(std::move(teachers));
}

void RosterControl::loadStudents(QVector<Roster::Person> students)
{
    if (m_view)
        m_view->initStudents(std::move(students));
}

void RosterControl::addPerson(qulonglong uid)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    const RosterMembership membership(*model);
    const RosterMembership::Member member = membership.member(uid);
    switch (windowListOf(membership.listOf(member))) {
    case TeacherList:
        m_view->addTeacher(build(membership, member, Avatar::Render));
        break;
    case StudentList:
        m_view->addStudent(build(membership, member, Avatar::Render));
        break;
    case NoList:
        break;
    }
}

void RosterControl::removePerson(qulonglong uid)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    switch (windowListOf(RosterMembership(*model).listOf(uid))) {
    case TeacherList:
        m_view->removeTeacher(uid);
        break;
    case StudentList:
        m_view->removeStudent(uid);
        break;
    case NoList:
        break;
    }
}

void RosterControl::onPersonOnlineStateChanged(qulonglong member)
{
    // Rebuilt whole: an online change may bring a new client and device.
    removePerson(member);
    // Also runs when the member has gone offline: he gets his row back with his present state, as
    // long as the model still gives him a role.
    addPerson(member);
}

void RosterControl::reSort()
{
    const QPointer<Model> model = Model::getInstance();
    // The window does the sorting and the model receives the resulting order, so both hold the
    // students in the same sequence.
    if (model && m_view)
        model->setSortedStudents(m_view->reSort());
}

void RosterControl::onPersonDataChanged(PersonDataRole changed, qulonglong member)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    const RosterMembership membership(*model);
    const RosterMembership::Member who = membership.member(member);
    const Avatar avatar = changed == PersonAvatar ? Avatar::Render : Avatar::Shown;
    switch (windowListOf(membership.listOf(who))) {
    case TeacherList:
        m_view->updateTeacher(build(membership, who, avatar), changed);
        break;
    case StudentList:
        m_view->updateStudent(build(membership, who, avatar), changed);
        break;
    case NoList:
        break;
    }
}

void RosterControl::onAward(MoleHeader /*header*/, std::map<quint64, std::pair<int, int>> users)
{
    m_client->updateAwardCounts(users, [this](const RosterMembership& membership,
                                              const RosterClientObjects& client,
                                              const RosterMembership::Member& member) {
        return build(membership, client, member, Avatar::Shown);
    });
}

template<class Uids, class Build>
void RosterControl::updateMany(const Uids& uids, PersonDataRole changed, Build build)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    // Gathered per list, so that the lists hear of a whole-class change once
    // per column, as onPersonDataChanged places each member.
    const RosterMembership membership(*model);
    std::vector<QVector<Roster::Person>> records = RosterWholeClass::byTable(
        uids, kShownLists,
        [&](quint64 uid) { return int(windowListOf(membership.listOf(uid))); }, build);
    m_view->updateTeachers(std::move(records[TeacherList]), changed);
    m_view->updateStudents(std::move(records[StudentList]), changed);
}

void RosterControl::refreshStandings()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    const RosterMembership membership(*model);
    m_view->refreshStandings([&membership](quint64 uid) {
        return membership.controllerStanding(membership.member(uid));
    });
}

void RosterControl::updatePersonAuthority(qulonglong personId)
{
    m_client->updatePersonAuthority(personId);
}

void RosterControl::updateSilenceState()
{
    m_client->updateSilenceState();
}

void RosterControl::updatePersonEquipmentState(qulonglong personId)
{
    m_client->updatePersonEquipmentState(personId);
}
