#include "rostercontrol.h"

#include "accessdisconnected.h"
#include "awarddata.h"
#include "awarddatanew.h"
#include "carouseltracking.h"
#include "classroomconfig.h"
#include "classroomcontrolcenter.h"
#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "convertrolebase.h"
#include "coreengine.h"
#include "dropability.h"
#include "kickoutchoice.h"
#include "listensupport.h"
#include "memberavatar.h"
#include "model.h"
#include "molehandler.h"
#include "molepayload.h"
#include "organization.h"
#include "outclassmessagebox.h"
#include "rosterawards.h"
#include "rosterclient.h"
#include "rosterlistdiff.h"
#include "rostermembership.h"
#include "rosterscale.h"
#include "rostertracknames.h"
#include "rostertrackparams.h"
#include "rosterturnmerge.h"
#include "rosterwholeclass.h"
#include "rosterwidgetnew.h"
#include "stagedata.h"
#include "zeqsettings.h"
#include "zeqtime.h"
#include "zeqtouch.h"
#include "zeqtrack.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

namespace {

constexpr int kTouchDevice = 2;
const QSize kAvatarSize(40, 40);

CommandClassroomState* classState(Model* model)
{
    return model ? model->getCommandClassroomState() : nullptr;
}

// The letter index suits only the interface languages whose names it sorts.
bool wantsLetterIndex()
{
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

RosterControl::RosterControl(ClassroomInterface* classroom, QObject* parent)
    : QObject(parent)
    , m_classroom(classroom)
{
    const QPointer<Model> model = Model::getInstance();
    const bool teacherLike = model && model->isTeacherLike(0);
    m_scale = controllerRosterScale(classroom);
    m_view = new RosterWidgetNew(m_scale, teacherLike, wantsLetterIndex(), classroom);
    m_view->setLocalUserId(Model::getLocalUserId());

    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setInterval(RosterClient::kReloadSettleMs);
    connect(m_reloadTimer, &QTimer::timeout, this, [this] {
        m_reloadTimer->stop();
        loadAllPersons();
    });

    m_userListMerge = new RosterTurnMerge([this] { applyUserList(); }, this);

    connectWindow();
    connect(&m_turnPlayInfo, &TurnPlayInfo::changed, this, &RosterControl::onTurnPlayInfoChanged);
    showRestrictAssistantPermission();
    const CommandClassroomState* state = classState(model);
    m_view->setAssistantPermissionVisible(model && model->isTeacher(0) && state
                                          && state->isJointMasterClass());
    onTurnPlayInfoChanged();

    connect(ZeqEngine::CoreEngine::instance(), &ZeqEngine::CoreEngine::signalBasicReconnected, this,
            &RosterControl::loadAllPersons);
    listen<ZQ::AccessDisconnected>(
        this, [this](std::shared_ptr<ZQ::AccessDisconnected>) { onResetView(); });

    connectModel();
    connectCommandObjects();
    connectClassroom();
    DropAbility::enableDrop(m_view, true);
}

RosterControl::~RosterControl()
{
    delete m_view.data();
}

QWidget* RosterControl::rosterWidget()
{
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
    if (model) {
        connect(model, &Model::onlineStateChanged, this,
                &RosterControl::onPersonOnlineStateChanged);
        connect(model, &Model::userlistChanged, m_userListMerge, &RosterTurnMerge::request);
        connect(model, &Model::reSortStudents, this, &RosterControl::reSort);
        // New user info may bring a new picture under the same name.
        connect(model, &Model::userInfoChanged, this, [this](quint64 uid) {
            onPersonDataChanged(PersonName, uid);
            onPersonDataChanged(PersonAvatar, uid);
        });
    }
    if (const QPointer<AwardDataNew> awards = AwardDataNew::getInstance()) {
        connect(awards, &AwardDataNew::awardChanged, this,
                [this](const MoleHeader& header, const AwardUserMap& users) {
                    onAward(header, users);
                });
    }
    if (const QPointer<AwardData> awards = AwardData::getInstance())
        connect(awards, &AwardData::awardChanged, this, &RosterControl::onAward);

    onMoleUpstageConfig();
    if (MoleHandler* autoStage = model ? model->getMoleAutoHandupStage() : nullptr)
        connect(autoStage, &MoleHandler::moleResponse, this, &RosterControl::onMoleUpstageConfig);
    if (MoleHandler* hands = model ? model->getMoleHandlerHandsup() : nullptr) {
        connect(hands, &MoleHandler::personalMoleResponse, this,
                [this](const quint64& uid) { onPersonDataChanged(PersonHandsUp, uid); });
    }
}

void RosterControl::connectCommandObjects()
{
    const QPointer<Model> model = Model::getInstance();
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        CommandUserSettings* const s = settings.get();
        connect(s, &CommandUserSettings::authorizeStateChanged, this,
                &RosterControl::updatePersonAuthority);
        connect(s, &CommandUserSettings::muteStateChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonMicrophone, uid); });
        connect(s, &CommandUserSettings::silenceStateChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonCanChat, uid); });
        connect(s, &CommandUserSettings::silenceAllStateChanged, this,
                &RosterControl::updateSilenceState);
        connect(s, &CommandUserSettings::stageStateChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonOnStage, uid); });
        connect(s, &CommandUserSettings::assitantPermissionChanged, this,
                &RosterControl::showRestrictAssistantPermission);
    }
    if (const QPointer<StageData> stages = StageData::getInstance()) {
        connect(stages, &StageData::stageNumChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonStageCount, uid); });
    }
    if (const std::shared_ptr<CommandEquipmentState> equipment
        = model ? model->getCommandEquipmentState() : nullptr) {
        connect(equipment.get(), &CommandEquipmentState::equipmentStateChanged, this,
                &RosterControl::updatePersonEquipmentState);
    }
    const std::shared_ptr<CommandGroup> group = model ? model->getCommandGroup() : nullptr;
    if (group) {
        connect(group.get(), &CommandGroup::groupSwitched, this, &RosterControl::loadAllPersons);
        connect(group.get(), &CommandGroup::discussStateChanged, this,
                &RosterControl::loadAllPersons);
        connect(group.get(), &CommandGroup::discussStateChanged, this,
                &RosterControl::slotEnablePrivateChat);
    }
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                &RosterControl::updateShowMinTool);
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                &RosterControl::slotEnablePrivateChat);
    }
    slotEnablePrivateChat();
    if (group) {
        // A burst of membership changes reloads once, after the last of them.
        connect(group.get(), &CommandGroup::groupMembersChanged, this,
                [this](GroupType type, uchar groupId) {
                    // Who may act on whom holds at once; the rows settle later.
                    refreshStandings();
                    if (type == GroupMembersUpdated && groupId == Model::getLocalGroupId())
                        m_reloadTimer->start();
                });
    }
    if (model) {
        connect(model, &Model::enterClassroomComplete, this, &RosterControl::loadAllPersons);
        if (Organization* organization = model->getOrganization()) {
            connect(organization, &ClassroomConfig::classroomConfigReady, this,
                    &RosterControl::onKickoutEnabledChanged);
        }
    }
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
        connect(m_classroom, &ClassroomInterface::regionBStateChanged, this, [this] {
            updateUpStageEnableState();
            updateAwardEnableState();
        });
        connect(m_classroom, &ClassroomInterface::abilityChanged, this,
                &RosterControl::updateUpStageEnableState);
    }
    updateUpStageEnableState();
    updateAwardEnableState();
    updateTurnWidgetState();
}

// ---- Queries of the classroom ---------------------------------------------------

bool RosterControl::classroomRegionAShown() const
{
    return m_classroom && m_classroom->regionAShown();
}

bool RosterControl::classroomRegionBShown() const
{
    return m_classroom && m_classroom->regionBShown();
}

bool RosterControl::classroomScreenSharing() const
{
    return m_classroom && m_classroom->screenSharing();
}

bool RosterControl::classroomHasVideoInRegionB() const
{
    return m_classroom && m_classroom->hasAbility(ClassroomInterface::VideoInRegionB);
}

// ---- Loading and member updates ------------------------------------------------

bool RosterControl::isSameGroup(qulonglong uid) const
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const RosterMembership membership(*model);
    return membership.listsGroupOf(membership.member(uid));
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
    const quint64 uid = member.uid;
    Roster::Person person = memberLiveState(member);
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
    } else if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        person.muted = settings->isMuted(uid);
    }
    person.latinName = m_latinNames.of(person.name);
    return person;
}

void RosterControl::onResetView()
{
    // Whatever list change waits is covered: by this reset, or the full load
    // it begins.
    m_userListMerge->cancel();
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
    m_loadedFor = membership.viewer();
    const std::set<quint64> all = model->getAllPersons();
    QVector<Roster::Person> teachers;
    QVector<Roster::Person> students;
    students.reserve(int(all.size()));
    // The window was just emptied: it shows no picture to keep.
    for (const RosterMembership::Member& member : membership.members(all)) {
        switch (membership.listOf(member)) {
        case RosterMembership::List::Teacher:
            teachers.prepend(build(membership, member, Avatar::None));
            break;
        case RosterMembership::List::Assistant:
            teachers.append(build(membership, member, Avatar::None));
            break;
        case RosterMembership::List::Student:
            students.append(build(membership, member, Avatar::None));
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
    const auto build = [&](quint64 uid) {
        return this->build(membership, *RosterMembership::find(members, uid), Avatar::None);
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
    addPerson(member);
}

void RosterControl::reSort()
{
    const QPointer<Model> model = Model::getInstance();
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
    std::vector<quint64> awarded;
    for (const auto& entry : users) {
        if (entry.first != 0) // the class total
            awarded.push_back(entry.first);
    }
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    const RosterMembership membership(*model);
    updateMany(awarded, PersonAwardCount, [&](quint64 uid) {
        return build(membership, membership.member(uid), Avatar::Shown);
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
    const QPointer<Model> model = Model::getInstance();
    if (model && model->isOnline(personId))
        onPersonDataChanged(PersonAuthorized, personId);
}

void RosterControl::updateSilenceState()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings();
    updateMany(model->getOnlinePersons(), PersonCanChat, [&settings](quint64 uid) {
        return RosterWholeClass::chatState(settings.get(), uid);
    });
}

void RosterControl::updatePersonEquipmentState(qulonglong personId)
{
    onPersonDataChanged(PersonMicrophone, personId);
    onPersonDataChanged(PersonCamera, personId);
}

// ---- Enable rules ----------------------------------------------------------------

// Breakout rooms, the random candidate and private chat need a class that
// lets students onto the stage one by one, and the school's consent.
bool RosterControl::groupToolsAvailable() const
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const CommandClassroomState* state = model->getCommandClassroomState();
    if ((state && (state->hasDoubleCamera() || state->isDoubleTeacherClass()))
        || model->isLocalClassroom() || (state && state->getOnStageUpperLimite() == 0))
        return false;
    if (const Organization* organization = model->getOrganization()) {
        const QMap<QString, bool> tools = organization->getMiniToolsEnableInfo();
        for (auto it = tools.cbegin(); it != tools.cend(); ++it) {
            if (it.key().compare(ClassroomConfig::Group, Qt::CaseInsensitive) == 0)
                return it.value();
        }
    }
    return true;
}

void RosterControl::updateShowMinTool()
{
    const bool available = groupToolsAvailable();
    const QPointer<Model> model = Model::getInstance();
    if (!model || !m_view)
        return;
    // Inside a breakout room, or while a screen is shared, neither tool.
    if (model->getGroupId(0) != 0 || classroomScreenSharing()) {
        m_view->setGroupToolVisible(false);
        m_view->setRandomToolVisible(false);
        return;
    }
    const CommandClassroomState* state = model->getCommandClassroomState();
    m_view->setGroupToolVisible(available);
    m_view->setRandomToolVisible(!(state && state->isMasterClassroom()));
}

void RosterControl::slotEnablePrivateChat()
{
    bool enable = !classroomScreenSharing();
    const bool available = groupToolsAvailable();
    QString tip;
    const QPointer<Model> model = Model::getInstance();
    if (enable && model) {
        const CommandClassroomState* state = model->getCommandClassroomState();
        if (state && state->hasDoubleCamera()) {
            enable = false;
            tip = qtTrId("ID_1v1NoSupportedGroup");
        } else if (state && state->isDoubleTeacherClass()) {
            enable = false;
            tip.clear();
        }
        const std::shared_ptr<CommandGroup> group = model->getCommandGroup();
        if (group && group->getCurrentState() == RosterClient::kGroupDiscussing) {
            enable = false;
            tip = qtTrId("ID_PrivateChat_CanNotStartWhenInDiscussing");
        }
        if (state && state->getOnStageUpperLimite() == 0) {
            enable = false;
            tip = qtTrId("ID_PrivateChat_1V0NotSupport");
        }
    }
    if (!m_view)
        return;
    m_view->setPrivateChatEnabled(enable && available);
    m_view->setPrivateChatDisabledTip(tip);
}

void RosterControl::onKickoutEnabledChanged()
{
    if (!m_view)
        return;
    // The school decides whether its teachers may remove students at all.
    const QPointer<Model> model = Model::getInstance();
    const Organization* organization = model ? model->getOrganization() : nullptr;
    m_view->setKickoutEnabled(model && model->isTeacherLike(0) && organization
                              && organization->kickoutStudentEnabled());
}

void RosterControl::updateUpStageEnableState()
{
    if (!m_view)
        return;
    const QPointer<Model> model = Model::getInstance();
    const std::optional<bool> enabled
        = upStageEnabled(model && model->getScreenShareFlag(), classroomRegionAShown(),
                         classroomRegionBShown(), classroomScreenSharing(),
                         classroomHasVideoInRegionB());
    if (!enabled)
        return;
    m_view->enableTeacherUpStage(*enabled);
    m_view->enableStudentUpStage(*enabled);
}

void RosterControl::updateAwardEnableState()
{
    if (m_view)
        m_view->enableAward(classroomRegionBShown());
}

void RosterControl::updateTurnWidgetState()
{
    if (!m_view)
        return;
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    const bool show = classroomRegionAShown() && state && state->getOnStageUpperLimite() != 0;
    if (show) {
        m_view->setCarouselOn(m_carousel.shown().on);
    } else {
        m_view->setCarouselOn(false);
        // Only a user who runs the class switches a playing carousel off.
        if (m_carousel.shown().on && model
            && (model->isTeacherLike(0) || model->isGroupLeader(0)))
            syncTurnPlay(CarouselOff);
    }
    m_view->setCarouselEnabled(show);
}

void RosterControl::onTurnPlayInfoChanged()
{
    const CarouselState shown = m_carousel.engineChanged();
    if (m_view)
        m_view->setCarouselState(shown.on, shown.cameraOnly, shown.sequence, shown.seconds);
}

void RosterControl::showRestrictAssistantPermission()
{
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (m_view)
        m_view->setRestrictAssistantPermission(settings && !settings->assistantHasPermission());
}

// ---- Commands ------------------------------------------------------------------

void RosterControl::stageChanged(qulonglong uid, bool up)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || model->isTeacher(uid))
        return;
    track(model->isTeacherLike(uid) ? RosterTrackName::kCoTeacherStage.toString()
                                    : RosterTrackName::kStudentStage.toString());
    requestStageMove(m_view, classroomScreenSharing(), classroomRegionAShown(), uid, up);
}

void RosterControl::authChanged(qulonglong uid, bool on)
{
    track(RosterTrackName::kStudentAuthorize.toString());
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (on)
            settings->authorize(uid);
        else
            settings->deauthorize(uid);
    }
}

void RosterControl::awardChanged(qulonglong uid, bool increase)
{
    const QDateTime now = ZeqTime::getDateTime();
    if (m_lastAwardTime.refuses(uid, now))
        return;
    const QPointer<Model> model = Model::getInstance();
    if (!model) {
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "null";
        return;
    }
    track(RosterTrackName::studentAward(model->isOnline(uid)));
    if (sendMemberAward(*model, uid, increase))
        m_lastAwardTime.sent(uid, now);
}

void RosterControl::groupTool()
{
    track(QStringLiteral("分组讨论"));
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    if (state && state->hasDoubleCamera()) {
        if (m_classroom)
            m_classroom->showTip(qtTrId("ID_1v1NoSupportedGroup"));
        return;
    }
    if (m_view)
        m_view->close();
    if (ClassroomControlCenter* center = ClassroomControlCenter::instance())
        emit center->signalDockButtonClick(QStringLiteral("startGroup"));
}

void RosterControl::randomTool()
{
    track(QStringLiteral("随机选人"));
    if (m_view)
        m_view->close();
    if (ClassroomControlCenter* center = ClassroomControlCenter::instance())
        emit center->signalDockButtonClick(ClassroomConfig::ButtonLottery);
}

void RosterControl::micChanged(qulonglong uid)
{
    track(QStringLiteral("学生静音"));
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (settings->isMuted(uid))
            settings->unmute(uid);
        else
            settings->mute(uid);
    }
}

void RosterControl::chatChanged(qulonglong uid)
{
    track(RosterTrackName::kStudentChatBan.toString());
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        if (settings->isSilent(uid))
            settings->undoSilence(uid, 0, 0, 0);
        else
            settings->silence(uid, 0, 0, 0);
    }
}

void RosterControl::startPrivateChat(qulonglong uid)
{
    startPrivateChatAskingOnce(this, m_view, m_questionTurn, uid,
                               popupChoiceActs(MoreSettingPrivateChat));
}

void RosterControl::kickout(qulonglong uid)
{
    track(QStringLiteral("移除学生"));
    kickoutAfterDialog<OutClassMessageBox>(
        this, m_kickoutTurn,
        [this]() -> OutClassMessageBox* {
            const QPointer<Model> model = Model::getInstance();
            if (!model || !m_view)
                return nullptr;
            const int maximum
                = kickoutMinutesLeft(model->getEndTime(), ZeqTime::getSecsSinceEpoch());
            return new OutClassMessageBox(m_scale, maximum, m_view);
        },
        // Minus one minute, may not come back, reaches the client as -60.
        [](const OutClassMessageBox& dialog) { return dialog.outTime() * 60; }, uid,
        popupChoiceActs(MoreSettingKickout));
}

MemberRule RosterControl::popupChoiceActs(MoreSettingType type) const
{
    const QPointer<RosterWidgetNew> view = m_view;
    return [view, type](qulonglong uid) { return view && view->choiceActs(uid, type); };
}

void RosterControl::syncTurnPlay(int operationType)
{
    if (!m_view)
        return;
    CarouselState next;
    next.on = m_view->isCarouselOn();
    next.cameraOnly = m_view->isCameraOnly();
    next.sequence = m_view->isSequence();
    // The page shows an engine interval outside its range bounded; only the
    // user's own choice of interval goes back.
    next.seconds = m_view->isIntervalChangedByUser() ? m_view->carouselInterval()
                                                     : m_carousel.shown().seconds;
    m_carousel.send(next);
    if (operationType == CarouselOn)
        track(QStringLiteral("开启轮播"));
    else if (operationType == CarouselOff)
        track(QStringLiteral("关闭轮播"));
    trackCarouselToUse(next.on, next.cameraOnly, next.sequence, next.seconds, operationType);
}

void RosterControl::handupStage(bool autoStage)
{
    track(autoStage ? QStringLiteral("开启举手上台") : QStringLiteral("关闭举手上台"));
    const QPointer<Model> model = Model::getInstance();
    MoleHandler* const handler = model ? model->getMoleAutoHandupStage() : nullptr;
    if (!handler) {
        // Nothing went out: the switch shows the class's state again.
        if (m_view)
            m_view->setHandupStage(false);
        return;
    }
    handler->sendMoleValue(quint64(0), autoStage);
}

void RosterControl::onMoleUpstageConfig()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model || !(model->isTeacherLike(0) || model->isGroupLeader(0)))
        return;
    bool value = false;
    const MoleHandler* const handler = model->getMoleAutoHandupStage();
    const QByteArray data = handler ? handler->getData() : QByteArray();
    if (!data.isEmpty()) {
        unpackMoleValue(data, value);
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << value;
    }
    if (m_view)
        m_view->setHandupStage(value);
}

void RosterControl::dragPerson(qulonglong personId)
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = classState(model);
    if (!state || state->regionAVisible() || !model->isTeacherLike(0))
        return;
    if (const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings())
        settings->dragToStage(personId, false);
}

void RosterControl::onRestrictAssistantPermissionChanged(bool check)
{
    track(RosterTrackName::kRestrictAssistantPermission.toString());
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!settings) {
        showRestrictAssistantPermission();
        return;
    }
    settings->restrictAssistantPermission(check);
}

void RosterControl::track(QString name)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "onTrackBtnClick eventName:" << name;
    QMap<QString, QVariant> params = rosterTrackParams();
    params.insert(QStringLiteral("tool_name"), name);
    params.insert(QStringLiteral("is_from_classroom"), true);
    params.insert(QStringLiteral("input_device_type"),
                  ZeqTouch::instance()->deviceType() == kTouchDevice ? QStringLiteral("触屏")
                                                                     : QStringLiteral("鼠标"));
    ZeqTrack::instance()->track(QStringLiteral("NewRosterToUse"), params);
}
