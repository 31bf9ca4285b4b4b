#include "rosterwidget.h"

#include "classroominterface.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "convertrolebase.h"
#include "dropability.h"
#include "memberactions.h"
#include "model.h"
#include "rosterclient.h"
#include "rosterclientlink.h"
#include "rostercolumns.h"
#include "rosteritemdelegate.h"
#include "rosteritemdelegate_asstea.h"
#include "rostermodel.h"
#include "rosterlistdiff.h"
#include "rosterpersondiff.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"
#include "ui_rosterwidget.h"
#include "zeqgesture.h"

#include <QLabel>
#include <QTimer>

namespace {

QString tabText(const char* textId, const QAbstractItemModel& model)
{
    // The counter comes from the model's header data, so the rule for counting lives in the model.
    // Nothing refreshes the text by itself: whoever changes the rows has to set it again.
    return qtTrId(textId).arg(model.headerData(0, Qt::Horizontal, HeaderCounterRole).toString());
}

} // namespace

RosterWidget::RosterWidget(ClassroomInterface* classroom)
    : RosterWidgetBase(classroom)
    , ui(std::make_unique<Ui::RosterWidget>())
    , m_classroom(classroom)
    , m_studentModel(new RosterModel(this))
    , m_studentProxy(new RosterSortFilterProxyModel(this))
    , m_studentDelegate(new RosterItemDelegate(this))
    , m_assTeaModel(new RosterModel_AssTea(this))
    , m_assTeaProxy(new RosterSortFilterProxyModel_AssTea(this))
    , m_assTeaDelegate(new RosterItemDelegate_AssTea(this))
{
    ui->setupUi(this);
    ui->verticalLayout->setContentsMargins(1, 1, 1, 1);
    setupForm();
    setupSearchField();
    setupTables();
    setupEmptyLabels();

    m_client = std::make_unique<RosterClientLink<RosterWidget>>(this);

    // The close button only reports: closing is the client's business.
    connect(ui->btn_close, &QToolButton::clicked, this, &RosterWidgetBase::signalClose);

    QWidget* const studentViewport = ui->tableView->viewport();
    ZeqGesture::grab(studentViewport, ZeqGesture::Pan, nullptr);
    ZeqGesture::grab(studentViewport, ZeqGesture::Swipe, nullptr);

    m_client->listenForAccessLoss();
    m_client->connectReconnect();

    connectClient();
    loadAllPersons();
    connectClassroom();
    DropAbility::enableDrop(this, true);
    registerFrameless();
    styleScrollBars();
}

RosterWidget::~RosterWidget()
{
    // Hiding on the way out takes the focus from the search field once this
    // window's own parts are gone: it must not report to them.
    disconnect(ui->lineEdit, nullptr, this, nullptr);
}

void RosterWidget::connectClient()
{
    // Every client object is tested: one that is missing takes its signals
    // with it, and the rest of the window still works.
    const QPointer<Model> model = Model::getInstance();
    m_client->connectMembers(model, m_studentProxy, &RosterSortFilterProxyModel::reSort,
                             [this](quint64 uid) { onPersonDataChanged(PersonName, uid); });
    m_client->connectHandsUp(model);
    m_client->connectUserSettings(model ? model->getCommandUserSettings().get() : nullptr);
    m_client->connectStageAndEquipment(model);
    const std::shared_ptr<CommandGroup> group = model ? model->getCommandGroup() : nullptr;
    m_client->connectGroup(group.get());
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                [this](bool sharing) {
                    m_studentModel->synScreenSharingState(sharing);
                    slotEnablePrivateChat();
                });
        m_studentModel->synScreenSharingState(m_classroom->screenSharing());
    }
    slotEnablePrivateChat();
    m_client->connectGroupMembers(group.get());
    m_client->connectClassEntry(model);
}

void RosterWidget::connectClassroom()
{
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::regionAStateChanged, ui->teacherWidget,
                &RosterTeacherWidget::updateTurnPlayVisible);
        connect(m_classroom, &ClassroomInterface::regionAStateChanged, this,
                &RosterWidget::updateUpStageEnableState);
        m_client->connectRegionB(m_classroom);
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this, [this] {
            updateUpStageEnableState();
            updateAwardEnableState();
            m_studentModel->synScreenSharingState(m_classroom->screenSharing());
        });
        m_client->connectAbility(m_classroom);
    }
    updateUpStageEnableState();
    updateAwardEnableState();
}


// ---- Loading and member updates ------------------------------------------------

bool RosterWidget::isSameGroup(qulonglong uid) const
{
    return listsGroupOf(uid);
}

RosterWidget::Destination RosterWidget::destinationOf(qulonglong uid) const
{
    const QPointer<Model> model = Model::getInstance();
    return model ? RosterMembership(*model).listOf(uid) : Destination::None;
}

void RosterWidget::onResetView()
{
    m_client->cancelUserList();
    m_assTeaModel->clear();
    m_studentModel->clear();
    // The counters speak of the rows shown: none any more.
    updateAssTeaTabText();
    updateStudentTabText();
}

void RosterWidget::applyViewerRules(Model& model)
{
    // Records for whom the rows are being built. applyUserList() compares the present viewer with
    // this and falls back to a full load when they differ.
    m_loadedFor = Viewer::of(model);
    const bool teacherLike = m_loadedFor.teacherLike;
    // A group leader gets the whole-class controls as well, but not the Kickout and PrivateChat
    // columns, which depend on teacherLike alone.
    ui->teacherWidget->setConfigVisible(teacherLike || m_loadedFor.leader);

    int minimumWidth = 684;
    if (teacherLike) {
        // Both calls can show a column as well as hide it, so a viewer who becomes teacher-like
        // gets back what the other branch hid for his earlier role.
        onKickoutEnabledChanged();
        onPrivateChatEnabledChanged();
    } else {
        ui->tableView->hideColumn(StudentColumn::Kickout);
        ui->tableView->hideColumn(StudentColumn::PrivateChat);
        minimumWidth = 629;
    }
    // The five nested widgets get the same value, so that no inner one asks for more room than the
    // one around it: 684 with the two extra columns allowed, 629 without them.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->stackedWidget), ui->page, static_cast<QWidget*>(ui->tableView),
          ui->page_2, static_cast<QWidget*>(ui->tableView_2)}) {
        widget->setMinimumWidth(minimumWidth);
    }
}

void RosterWidget::loadAllPersons()
{
    onResetView();
    const QPointer<Model> model = Model::getInstance();
    if (!model) {
        // Nothing may still show as present once the class is gone, and
        // nobody is left to operate it.
        ui->teacherWidget->setConfigVisible(false);
        loadAssistant({});
        loadStudents({});
        return;
    }
    applyViewerRules(*model);

    const RosterMembership membership(*model);
    const RosterClientObjects client = RosterClientObjects::now();
    Person teacher;
    QVector<Person> assistants;
    QVector<Person> students;
    for (const RosterMembership::Member& member : membership.members(model->getAllPersons())) {
        switch (membership.listOf(member)) {
        case Destination::Teacher:
            // a later teacher replaces an earlier one
            teacher = convertRoleBase(membership, client, member);
            break;
        case Destination::Assistant:
            assistants.append(convertRoleBase(membership, client, member));
            break;
        case Destination::Student:
            students.append(convertRoleBase(membership, client, member));
            break;
        case Destination::None:
            break;
        }
    }
    loadTeacher(std::move(teacher));
    loadAssistant(std::move(assistants));
    loadStudents(std::move(students));
}

void RosterWidget::applyUserList()
{
    const QPointer<Model> model = Model::getInstance();
    // Another viewer sees every record differently: only a full load shows
    // them as they are now.
    if (!model || !(Viewer::of(*model) == m_loadedFor)) {
        loadAllPersons();
        return;
    }
    applyViewerRules(*model);

    enum Table { CoTeachers, Students };
    const RosterMembership membership(*model);
    const std::set<quint64> listed = model->getAllPersons();
    // Each member's role and group asked once, for the placing and the build.
    const std::vector<RosterMembership::Member> members = membership.members(listed);
    quint64 teacher = 0;
    bool hasTeacher = false;
    const std::vector<RosterListDiff::TableChange> changes = RosterListDiff::compute(
        listed,
        [&](quint64 uid) {
            switch (membership.listOf(*RosterMembership::find(members, uid))) {
            case Destination::Teacher:
                teacher = uid; // a later teacher replaces an earlier one
                hasTeacher = true;
                return -1;
            case Destination::Assistant:
                return int(CoTeachers);
            case Destination::Student:
                return int(Students);
            case Destination::None:
                break;
            }
            return -1;
        },
        {m_assTeaModel->uids(), m_studentModel->uids()});
    for (const RosterListDiff::TableChange& change : changes) {
        for (const quint64 uid : change.leaving)
            m_lastAwardTime.forget(uid);
    }
    // Everyone listed is built as a full load builds him: what changed
    // without a signal of its own shows now.
    const RosterClientObjects client = RosterClientObjects::now();
    const auto build = [&](quint64 uid) {
        return convertRoleBase(membership, client, *RosterMembership::find(members, uid));
    };
    RosterListDiff::apply(*m_assTeaModel, changes[CoTeachers], build);
    RosterListDiff::apply(*m_studentModel, changes[Students], build);

    // A list change that leaves the teacher as shown keeps his row as it is
    // painted.
    Person shownTeacher = hasTeacher ? build(teacher) : Person();
    if (shownTeacher.uid == 0 || !Roster::sameState(shownTeacher, ui->teacherWidget->teacher()))
        loadTeacher(std::move(shownTeacher));
    updateAssTeaTabText();
    showEmptyLogo(m_assTeaModel->rowCount() == 0, true);
    updateStudentTabText();
    showEmptyLogo(m_studentModel->rowCount() == 0, false);
}

void RosterWidget::loadTeacher(Person teacher)
{
    ui->teacherWidget->setTeacher(std::move(teacher));
}

void RosterWidget::loadAssistant(QVector<Person> assistant)
{
    // Asked before the list is moved into the model, since a moved-from vector no longer tells
    // whether there was anything in it. loadStudents() does the same.
    const bool empty = assistant.isEmpty();
    m_assTeaModel->init(std::move(assistant));
    updateAssTeaTabText();
    showEmptyLogo(empty, true);
}

void RosterWidget::loadStudents(QVector<Person> students)
{
    const bool empty = students.isEmpty();
    m_studentModel->init(std::move(students));
    updateStudentTabText();
    showEmptyLogo(empty, false);
}

void RosterWidget::updateAssTeaTabText()
{
    ui->tabButton_asstea->setText(tabText("ID_roster_Teacher", *m_assTeaModel));
}

void RosterWidget::updateStudentTabText()
{
    ui->tabButton_student->setText(tabText("ID_roster_Student", *m_studentModel));
}

void RosterWidget::showEmptyLogo(bool bshow, bool bistea)
{
    QLabel* const logo = bistea ? m_assTeaEmptyLogo : m_studentEmptyLogo;
    QLabel* const text = bistea ? m_assTeaEmptyText : m_studentEmptyText;
    logo->setVisible(bshow);
    text->setVisible(bshow);
}

void RosterWidget::addPerson(qulonglong member)
{
    switch (destinationOf(member)) {
    case Destination::Teacher:
        loadTeacher(convertRoleBase(member));
        break;
    case Destination::Assistant:
        m_assTeaModel->addPerson(convertRoleBase(member));
        break;
    case Destination::Student:
        m_studentModel->addPerson(convertRoleBase(member));
        break;
    case Destination::None:
        break;
    }
}

void RosterWidget::removePerson(qulonglong member)
{
    switch (destinationOf(member)) {
    case Destination::Assistant:
        m_assTeaModel->removePerson(member);
        break;
    case Destination::Student:
        m_studentModel->removePerson(member);
        break;
    case Destination::Teacher: // the teacher row keeps showing him
    case Destination::None:
        break;
    }
    m_lastAwardTime.forget(member);
}

void RosterWidget::onPersonOnlineStateChanged(qulonglong member)
{
    // Rebuilt whole: an online change may bring a new client and device, and
    // a new picture.
    removePerson(member);
    addPerson(member);
    m_studentModel->refreshMemberInfo(member);
    m_assTeaModel->refreshMemberInfo(member);
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    if (model->isTeacherAssistant(member))
        updateAssTeaTabText();
    else if (model->isStudent(member))
        updateStudentTabText();
}

void RosterWidget::onPersonDataChanged(PersonDataRole changed, qulonglong member)
{
    switch (destinationOf(member)) {
    case Destination::Teacher:
        loadTeacher(convertRoleBase(member));
        break;
    case Destination::Assistant:
        m_assTeaModel->updatePerson(convertRoleBase(member), changed);
        break;
    case Destination::Student:
        m_studentModel->updatePerson(convertRoleBase(member), changed);
        break;
    case Destination::None:
        break;
    }
}

void RosterWidget::updatePersonAuthority(qulonglong personId)
{
    m_client->updatePersonAuthority(personId);
}

void RosterWidget::updateSilenceState()
{
    m_client->updateSilenceState();
}

void RosterWidget::updatePersonEquipmentState(qulonglong personId)
{
    m_client->updatePersonEquipmentState(personId);
}

void RosterWidget::onAward(const MoleHeader& /*header*/, const AwardUserMap& awards)
{
    m_client->updateAwardCounts(awards, [](const RosterMembership& membership,
                                           const RosterClientObjects& client,
                                           const RosterMembership::Member& member) {
        return convertRoleBase(membership, client, member);
    });
}

template<class Build>
void RosterWidget::updateMany(const std::set<quint64>& uids, PersonDataRole changed, Build build)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    // Gathered per table, so that the views hear of a whole-class change
    // once per column. The teacher's own row is rebuilt whole.
    enum Table { CoTeachers, Students, Tables };
    const RosterMembership membership(*model);
    const std::vector<QVector<Person>> records = RosterWholeClass::byTable(
        uids, Tables,
        [&](quint64 uid) {
            const Destination destination = membership.listOf(uid);
            if (destination == Destination::Teacher)
                loadTeacher(convertRoleBase(uid));
            return destination == Destination::Assistant ? int(CoTeachers)
                : destination == Destination::Student    ? int(Students)
                                                         : -1;
        },
        build);
    m_assTeaModel->updatePersons(records[CoTeachers], changed);
    m_studentModel->updatePersons(records[Students], changed);
}

void RosterWidget::refreshStandings()
{
    const auto standing = classicStanding(Model::getInstance());
    m_assTeaModel->refreshStandings(standing);
    m_studentModel->refreshStandings(standing);
    updateAssTeaTabText();
}
