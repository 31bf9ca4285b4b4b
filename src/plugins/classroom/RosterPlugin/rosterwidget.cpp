#include "rosterwidget.h"

#include "accessdisconnected.h"
#include "awarddata.h"
#include "awarddatanew.h"
#include "balloontipinroom.h"
#include "classroominterface.h"
#include "commandclassroomstate.h"
#include "commandequipmentstate.h"
#include "commandgroup.h"
#include "commandusersettings.h"
#include "convertrolebase.h"
#include "coreengine.h"
#include "dropability.h"
#include "framelessmanager.h"
#include "listensupport.h"
#include "memberactions.h"
#include "model.h"
#include "molehandler.h"
#include "organization.h"
#include "outmessagebox.h"
#include "rosterawards.h"
#include "rosterclient.h"
#include "rostercolumns.h"
#include "rosteritemdelegate.h"
#include "rosteritemdelegate_asstea.h"
#include "rostermodel.h"
#include "rosterlistdiff.h"
#include "rosterpersondiff.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"
#include "rostertrackparams.h"
#include "rosterturnmerge.h"
#include "rosterwholeclass.h"
#include "stagedata.h"
#include "ui_rosterwidget.h"
#include "zeqgesture.h"
#include "zeqtime.h"
#include "zeqtrack.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

const QString& searchStyleSheet()
{
    static const QString style
        = QStringLiteral("QLineEdit {background: rgba(255, 255, 255, 0.06); border-radius: 14px; "
                         "border: 1px solid #FF2F2F2F; font-size: 12px; color: #808080;}"
                         "QLineEdit:hover {border: 1px solid #C3C3C3;}"
                         "QLineEdit:focus {border: 1px solid #C3C3C3; color: #C3C3C3;}"
                         "QToolButton {border: none; background: transparent; "
                         "image: url(:/Images/clear_serach_btn_normal.svg);}");
    return style;
}

// The thin scroll bars of both tables: a transparent track, a grey handle that
// brightens under the mouse.
QString scrollBarStyle(Qt::Orientation orientation, const QString& trackMargin)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QString o = horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    const QString handleSize = horizontal
        ? QStringLiteral("height: 6px; min-height: 6px; max-height: 6px; min-width: 60px;")
        : QStringLiteral("width: 6px; min-width: 6px; max-width: 6px; min-height: 60px;");
    return QStringLiteral("QScrollBar:%1 {background: transparent; border: none;%2}"
                          "QScrollBar::handle:%1 {background: #6D6D6D; border: none; "
                          "border-radius: 3px; %3}"
                          "QScrollBar::handle:%1:hover {background: #B0B0B0; border-radius: 3px;}"
                          "QScrollBar::add-line:%1, QScrollBar::sub-line:%1 "
                          "{background: transparent; border: none;}"
                          "QScrollBar::add-page:%1, QScrollBar::sub-page:%1 "
                          "{background: transparent; border: none;}")
        .arg(o, trackMargin.isEmpty() ? QString() : QStringLiteral(" margin: ") + trackMargin + ';',
             handleSize);
}

// The client's user settings as they are now; null without a class.
// One of two opposite per-member commands, when the client can take it.
template<class... Params, class... Args>
void sendEither(bool first, void (CommandUserSettings::*firstCommand)(Params...),
                void (CommandUserSettings::*secondCommand)(Params...), Args... args)
{
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        ((*settings).*(first ? firstCommand : secondCommand))(args...);
}

QString tabText(const char* textId, const QAbstractItemModel& model)
{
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

    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setInterval(RosterClient::kReloadSettleMs);
    connect(m_reloadTimer, &QTimer::timeout, this, [this] {
        m_reloadTimer->stop();
        loadAllPersons();
    });
    // Arrivals come one signal each: at the start of a large class everyone
    // joins within moments.
    m_userListMerge = new RosterTurnMerge([this] { applyUserList(); }, this);

    // The close button only reports: closing is the client's business.
    connect(ui->btn_close, &QToolButton::clicked, this, &RosterWidgetBase::signalClose);

    QWidget* const studentViewport = ui->tableView->viewport();
    ZeqGesture::grab(studentViewport, ZeqGesture::Pan, nullptr);
    ZeqGesture::grab(studentViewport, ZeqGesture::Swipe, nullptr);

    listen<ZQ::AccessDisconnected>(
        this, [this](std::shared_ptr<ZQ::AccessDisconnected>) { onResetView(); });
    connect(ZeqEngine::CoreEngine::instance(), &ZeqEngine::CoreEngine::signalBasicReconnected, this,
            &RosterWidget::loadAllPersons);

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

void RosterWidget::setupForm()
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtTrId("ID_roster_title"));
    ui->label_title->setText(qtTrId("ID_roster_title"));

    // On a tablet the title bar with the close button sits at the bottom,
    // within reach of the thumbs.
    const QPointer<Model> model = Model::getInstance();
    if (model && model->isTabletClass()) {
        ui->label_separator->show();
        ui->teacherWidget->setTabletStyle();
        QLayoutItem* titleBar = ui->verticalLayout->takeAt(0);
        ui->verticalLayout->addItem(titleBar);
    }

    ui->tabButton_student->setLineSize(QSize(80, 2), false);
    ui->tabButton_asstea->setLineSize(QSize(80, 2), false);
    connect(ui->tabButton_asstea, &QAbstractButton::toggled, this, &RosterWidget::onPageToggled);
    connect(ui->tabButton_student, &QAbstractButton::toggled, this, &RosterWidget::onPageToggled);
    ui->tabButton_student->setChecked(true);
    ui->stackedWidget->setCurrentIndex(0);
}

void RosterWidget::setupSearchField()
{
    RosterSearchEdit* const edit = ui->lineEdit;
    edit->setPlaceholder(qtTrId("ID_Search"));
    edit->setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
    edit->setClearButtonEnabled(false);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setClearButtonSize(20, 20);
    edit->setIconLeft(8);
    edit->setFixedSize(99, 28);
    edit->setStyleSheet(searchStyleSheet());
    connect(edit, &RosterSearchEdit::focusIn, this, &RosterWidget::onSearchFocusIn);
    connect(edit, &RosterSearchEdit::focusOut, this, &RosterWidget::onSearchFocusOut);
}

template<class Proxy>
void RosterWidget::setupTable(RosterTableView* view, Proxy* proxy, QAbstractItemModel* source,
                              QAbstractItemDelegate* delegate, QVector<int> columnWidths)
{
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSourceModel(source);
    view->setModel(proxy);
    view->setItemDelegate(delegate);
    view->setColumnWidths(std::move(columnWidths));
    view->setShowGrid(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    connect(view, &RosterTableView::hoverIndexChanged, proxy, &Proxy::updateHoverIndex);
    connect(view, &RosterTableView::pressIndexChanged, proxy, &Proxy::updatePressIndex);
    connect(view, &RosterTableView::micChanged, this, &RosterWidget::requestChangeMute);
    connect(view, &RosterTableView::stageChanged, this, &RosterWidget::requestChangeStage);
    connect(view, &RosterTableView::trackRosterToUse, this, &RosterWidget::track);
    // The text typed into the search field filters both pages at once.
    connect(ui->lineEdit, &QLineEdit::textChanged, proxy, &Proxy::setSearchText);
}

void RosterWidget::setupTables()
{
    RosterTableView* const students = ui->tableView;
    setupTable(students, m_studentProxy, m_studentModel, m_studentDelegate,
               {193, 71, 71, 71, 71, 71, 71, 71, 71, 71, 71});
    students->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Only the students' rows carry the other actions.
    connect(students, &RosterTableView::authChanged, this, &RosterWidget::requestChangeAuth);
    connect(students, &RosterTableView::canChatChanged, this, &RosterWidget::requestChangeChat);
    connect(students, &RosterTableView::awardChanged, this, &RosterWidget::requestChangeAward);
    connect(students, &RosterTableView::startPrivateChat, this, &RosterWidget::onStartPrivateChat);
    connect(students, &RosterTableView::showPrivateChatDisableTip, this,
            &RosterWidget::onShowPrivateChatDisableTip);
    connect(students, &RosterTableView::kickout, this, &RosterWidget::requestKickout);

    RosterTableView* const coTeachers = ui->tableView_2;
    setupTable(coTeachers, m_assTeaProxy, m_assTeaModel, m_assTeaDelegate,
               {193, 159, 159, 159, 159});
    coTeachers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RosterWidget::setupEmptyLabels()
{
    // Placed once, from the students' table as the form made it.
    const QSize table = ui->tableView->size();
    const int logoX = table.width() / 2 - 50;
    const int logoY = table.height() / 2 - 19;
    const auto makeLabels = [&](QLabel*& logo, QLabel*& text, RosterTableView* view,
                                const QString& name, const QString& message) {
        logo = new QLabel(view);
        logo->setObjectName(name + QStringLiteral("EmptyLogo"));
        logo->setStyleSheet(QStringLiteral(" QLabel { image: url(:/Images/roster_logo.svg);}"));
        logo->setGeometry(logoX, logoY, 101, 38);
        text = new QLabel(view);
        text->setObjectName(name + QStringLiteral("EmptyText"));
        text->setStyleSheet(QStringLiteral(" QLabel { font-size: 12px; color: #B0B0B0; } "));
        text->setText(message);
        text->setAlignment(Qt::AlignHCenter);
        text->setGeometry(0, logoY + 54, width(), 18);
        text->setScaledContents(true);
        logo->hide();
        text->hide();
    };
    makeLabels(m_studentEmptyLogo, m_studentEmptyText, ui->tableView, QStringLiteral("student"),
               qtTrId("ID_roster_NoStudent"));
    makeLabels(m_assTeaEmptyLogo, m_assTeaEmptyText, ui->tableView_2, QStringLiteral("assTea"),
               qtTrId("ID_roster_NoTeacher"));
}

void RosterWidget::connectClient()
{
    // Every client object is tested: one that is missing takes its signals
    // with it, and the rest of the window still works.
    const QPointer<Model> model = Model::getInstance();
    if (model) {
        connect(model, &Model::onlineStateChanged, this, &RosterWidget::onPersonOnlineStateChanged);
        connect(model, &Model::userlistChanged, m_userListMerge, &RosterTurnMerge::request);
        connect(model, &Model::reSortStudents, m_studentProxy, &RosterSortFilterProxyModel::reSort);
        connect(model, &Model::userInfoChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonName, uid); });
    }
    if (const QPointer<AwardDataNew> awards = AwardDataNew::getInstance())
        connect(awards, &AwardDataNew::awardChanged, this, &RosterWidget::onAward);
    if (const QPointer<AwardData> awards = AwardData::getInstance())
        connect(awards, &AwardData::awardChanged, this, &RosterWidget::onAward);
    if (model) {
        if (MoleHandler* handsup = model->getMoleHandlerHandsup()) {
            connect(handsup, &MoleHandler::personalMoleResponse, this,
                    [this](const quint64& uid) { onPersonDataChanged(PersonHandsUp, uid); });
        }
        if (const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings()) {
            CommandUserSettings* const s = settings.get();
            connect(s, &CommandUserSettings::authorizeStateChanged, this,
                    &RosterWidget::updatePersonAuthority);
            connect(s, &CommandUserSettings::muteStateChanged, this,
                    [this](quint64 uid) { onPersonDataChanged(PersonMicrophone, uid); });
            connect(s, &CommandUserSettings::silenceStateChanged, this,
                    [this](quint64 uid) { onPersonDataChanged(PersonCanChat, uid); });
            connect(s, &CommandUserSettings::silenceAllStateChanged, this,
                    &RosterWidget::updateSilenceState);
            connect(s, &CommandUserSettings::stageStateChanged, this,
                    [this](quint64 uid) { onPersonDataChanged(PersonOnStage, uid); });
        }
    }
    if (const QPointer<StageData> stages = StageData::getInstance()) {
        connect(stages, &StageData::stageNumChanged, this,
                [this](quint64 uid) { onPersonDataChanged(PersonStageCount, uid); });
    }
    const std::shared_ptr<CommandEquipmentState> equipment
        = model ? model->getCommandEquipmentState() : nullptr;
    if (equipment) {
        connect(equipment.get(), &CommandEquipmentState::equipmentStateChanged, this,
                &RosterWidget::updatePersonEquipmentState);
    }
    const std::shared_ptr<CommandGroup> group = model ? model->getCommandGroup() : nullptr;
    if (group) {
        connect(group.get(), &CommandGroup::groupSwitched, this, &RosterWidget::loadAllPersons);
        connect(group.get(), &CommandGroup::discussStateChanged, this,
                &RosterWidget::loadAllPersons);
        connect(group.get(), &CommandGroup::discussStateChanged, this,
                &RosterWidget::slotEnablePrivateChat);
    }
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this,
                [this](bool sharing) {
                    m_studentModel->synScreenSharingState(sharing);
                    slotEnablePrivateChat();
                });
        m_studentModel->synScreenSharingState(m_classroom->screenSharing());
    }
    slotEnablePrivateChat();
    if (group) {
        connect(group.get(), &CommandGroup::groupMembersChanged, this,
                &RosterWidget::onGroupMembersChanged);
    }
    if (!model)
        return;
    connect(model, &Model::enterClassroomComplete, this, &RosterWidget::loadAllPersons);
    if (Organization* organization = model->getOrganization()) {
        connect(organization, &ClassroomConfig::classroomConfigReady, this,
                &RosterWidget::onKickoutEnabledChanged);
    }
}

void RosterWidget::connectClassroom()
{
    if (m_classroom) {
        connect(m_classroom, &ClassroomInterface::regionAStateChanged, ui->teacherWidget,
                &RosterTeacherWidget::updateTurnPlayVisible);
        connect(m_classroom, &ClassroomInterface::regionAStateChanged, this,
                &RosterWidget::updateUpStageEnableState);
        connect(m_classroom, &ClassroomInterface::regionBStateChanged, this, [this] {
            updateUpStageEnableState();
            updateAwardEnableState();
        });
        connect(m_classroom, &ClassroomInterface::screenshareStateChanged, this, [this] {
            updateUpStageEnableState();
            updateAwardEnableState();
            m_studentModel->synScreenSharingState(m_classroom->screenSharing());
        });
        connect(m_classroom, &ClassroomInterface::abilityChanged, this,
                &RosterWidget::updateUpStageEnableState);
    }
    updateUpStageEnableState();
    updateAwardEnableState();
}

void RosterWidget::registerFrameless()
{
    FramelessManager::createWindowHandle(this);
    // The manager may ask at any time, even after the window is gone.
    const QPointer<RosterWidget> self(this);
    FramelessManager::Options options;
    options.borderWidth = 0;
    options.resizable = true;
    options.movable = true;
    options.captionHitTest = [self](const QPoint& point) {
        return self && self->isInTitleBar(point);
    };
    const QPointer<Model> model = Model::getInstance();
    if (model && model->isTabletClass()) {
        // On a tablet the whole window drags, except where the fingers work.
        options.captionExcludeHitTest = [self](const QPoint& point) {
            return self
                && (self->ui->stackedWidget->geometry().contains(point)
                    || self->ui->lineEdit->geometry().contains(point)
                    || self->ui->teacherWidget->geometry().contains(point));
        };
    }
    FramelessManager::addWindow(windowHandle(), options);
}

void RosterWidget::styleScrollBars()
{
    QScrollBar* const studentsHorizontal = ui->tableView->horizontalScrollBar();
    studentsHorizontal->setFixedHeight(10);
    studentsHorizontal->setStyleSheet(
        scrollBarStyle(Qt::Horizontal, QStringLiteral("0px 0px 0px 0px")));
    QScrollBar* const studentsVertical = ui->tableView->verticalScrollBar();
    studentsVertical->setFixedWidth(10);
    studentsVertical->setStyleSheet(
        scrollBarStyle(Qt::Vertical, QStringLiteral("0px 4px 0px 0px")));
    ui->tableView_2->verticalScrollBar()->setStyleSheet(scrollBarStyle(Qt::Vertical, QString()));
}

void RosterWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x2f, 0x2f, 0x2f));
    // The outline of rect() itself: its right and bottom lines fall just
    // outside, so only the top and left edges show.
    painter.setPen(QColor(0x3f, 0x3f, 0x3f));
    painter.drawRect(rect());
}

bool RosterWidget::isInTitleBar(const QPoint& point) const
{
    const QPointer<Model> model = Model::getInstance();
    if (model && model->isTabletClass())
        return ui->verticalLayout->geometry().contains(point);
    return ui->titlebar->geometry().contains(point);
}

void RosterWidget::onSearchFocusIn()
{
    ui->lineEdit->setFixedSize(200, 28);
    ui->lineEdit->setIcon(QStringLiteral(":/Images/search-hot.svg"), QSize(16, 16));
}

void RosterWidget::onSearchFocusOut()
{
    // A field holding a search keeps its width.
    if (ui->lineEdit->text().isEmpty())
        ui->lineEdit->setFixedSize(99, 28);
    ui->lineEdit->setIcon(QStringLiteral(":/Images/search-normal.svg"), QSize(16, 16));
}

// ---- Loading and member updates ------------------------------------------------

bool RosterWidget::isSameGroup(qulonglong uid) const
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    const RosterMembership membership(*model);
    return membership.listsGroupOf(membership.member(uid));
}

RosterWidget::Destination RosterWidget::destinationOf(qulonglong uid) const
{
    const QPointer<Model> model = Model::getInstance();
    return model ? RosterMembership(*model).listOf(uid) : Destination::None;
}

void RosterWidget::onResetView()
{
    // Whatever list change waits is covered: by this reset, or the full load
    // it begins.
    m_userListMerge->cancel();
    m_assTeaModel->clear();
    m_studentModel->clear();
    // The counters speak of the rows shown: none any more.
    updateAssTeaTabText();
    updateStudentTabText();
}

void RosterWidget::applyViewerRules(Model& model)
{
    m_loadedFor = Viewer::of(model);
    const bool teacherLike = m_loadedFor.teacherLike;
    ui->teacherWidget->setConfigVisible(teacherLike || m_loadedFor.leader);

    int minimumWidth = 684;
    if (teacherLike) {
        onKickoutEnabledChanged();
        onPrivateChatEnabledChanged();
    } else {
        ui->tableView->hideColumn(StudentColumn::Kickout);
        ui->tableView->hideColumn(StudentColumn::PrivateChat);
        minimumWidth = 629;
    }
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
    Person teacher;
    QVector<Person> assistants;
    QVector<Person> students;
    for (const RosterMembership::Member& member : membership.members(model->getAllPersons())) {
        switch (membership.listOf(member)) {
        case Destination::Teacher:
            // a later teacher replaces an earlier one
            teacher = convertRoleBase(membership, member);
            break;
        case Destination::Assistant:
            assistants.append(convertRoleBase(membership, member));
            break;
        case Destination::Student:
            students.append(convertRoleBase(membership, member));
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
    const auto build = [&](quint64 uid) {
        return convertRoleBase(membership, *RosterMembership::find(members, uid));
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
    const QPointer<Model> model = Model::getInstance();
    if (model && model->isOnline(personId))
        onPersonDataChanged(PersonAuthorized, personId);
}

void RosterWidget::updateSilenceState()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const std::shared_ptr<CommandUserSettings> settings = model->getCommandUserSettings();
    updateMany(model->getOnlinePersons(), PersonCanChat, [&settings](quint64 uid) {
        return RosterWholeClass::chatState(settings.get(), uid);
    });
}

void RosterWidget::updatePersonEquipmentState(qulonglong personId)
{
    onPersonDataChanged(PersonMicrophone, personId);
    onPersonDataChanged(PersonCamera, personId);
}

void RosterWidget::onAward(const MoleHeader& /*header*/, const AwardUserMap& awards)
{
    std::set<quint64> awarded;
    for (const auto& entry : awards) {
        if (entry.first != 0) // the class total
            awarded.insert(awarded.end(), entry.first);
    }
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    // The local user's side asked once for all of them.
    const RosterMembership membership(*model);
    updateMany(awarded, PersonAwardCount, [&membership](quint64 uid) {
        return convertRoleBase(membership, membership.member(uid));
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

void RosterWidget::onGroupMembersChanged(int type, uchar groupId)
{
    // Who may act on whom follows the groups at once; the rows wait for the
    // membership to settle.
    const auto standing = classicStanding(Model::getInstance());
    m_assTeaModel->refreshStandings(standing);
    m_studentModel->refreshStandings(standing);
    updateAssTeaTabText();
    // A burst of membership changes reloads once, after the last of them.
    if (type == GroupMembersUpdated && groupId == Model::getLocalGroupId())
        m_reloadTimer->start();
}

void RosterWidget::onPageToggled(bool bChecked)
{
    if (!bChecked) // the tab that loses its check reports too
        return;
    if (ui->tabButton_student->isChecked()) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->teacherWidget->setAssistantPermissionVisible(false);
        return;
    }
    ui->stackedWidget->setCurrentIndex(1);
    // Only the teacher of a joint master class restricts the assistants.
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    ui->teacherWidget->setAssistantPermissionVisible(model && model->isTeacher(0) && state
                                                     && state->isJointMasterClass());
}

// ---- Queries of the classroom ---------------------------------------------------

bool RosterWidget::classroomRegionAShown() const
{
    return m_classroom && m_classroom->regionAShown();
}

bool RosterWidget::classroomRegionBShown() const
{
    return m_classroom && m_classroom->regionBShown();
}

bool RosterWidget::classroomHasAbility() const
{
    return m_classroom && m_classroom->hasAbility(ClassroomInterface::VideoInRegionB);
}

bool RosterWidget::classroomScreenSharing() const
{
    return m_classroom && m_classroom->screenSharing();
}

// ---- Commands and enable rules ------------------------------------------------

void RosterWidget::requestChangeStage(qulonglong uid, bool up)
{
    requestStageMove(this, classroomScreenSharing(), classroomRegionAShown(), uid, up);
}

void RosterWidget::requestChangeAuth(qulonglong uid, bool on)
{
    sendEither(on, &CommandUserSettings::authorize, &CommandUserSettings::deauthorize, uid);
}

void RosterWidget::requestChangeMute(qulonglong uid, bool on)
{
    // The tables ask for "on" when the microphone is muted now.
    sendEither(on, &CommandUserSettings::unmute, &CommandUserSettings::mute, uid);
}

void RosterWidget::requestChangeChat(qulonglong uid, bool canChat)
{
    sendEither(canChat, &CommandUserSettings::undoSilence, &CommandUserSettings::silence, uid,
               quint64(0), 0u, 0);
}

void RosterWidget::requestChangeAward(qulonglong uid, bool increase)
{
    const QDateTime now = ZeqTime::getDateTime();
    if (m_lastAwardTime.refuses(uid, now))
        return;
    const QPointer<Model> model = Model::getInstance();
    if (!model) {
        QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info() << "null";
        return;
    }
    if (sendMemberAward(*model, uid, increase))
        m_lastAwardTime.sent(uid, now);
}

void RosterWidget::onStartPrivateChat(qulonglong uid)
{
    startPrivateChatAskingOnce(this, this, m_questionTurn, uid,
                               studentCellActs(StudentColumn::PrivateChat));
}

void RosterWidget::onShowPrivateChatDisableTip()
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    if (!state)
        return;
    // One tip, told again on every click; it deletes itself when it hides.
    if (!m_privateChatTip) {
        auto* tip = new BalloonTipInRoom(this);
        tip->setTopmost();
        if (model->isTabletClass()) {
            // Under the finger that touched the cell.
            tip->setPositionFunction(
                [tip] { tip->move(QCursor::pos() - QPoint(tip->width() / 2, tip->height() / 2)); });
        }
        m_privateChatTip = tip;
    }
    const QString text = state->getOnStageUpperLimite() == 0
        ? qtTrId("ID_PrivateChat_1V0NotSupport")
        : qtTrId("ID_PrivateChat_CanNotStartWhenInDiscussing");
    m_privateChatTip->setText(text, Qt::PlainText, false);
    m_privateChatTip->show();
}

void RosterWidget::requestKickout(qulonglong uid)
{
    kickoutAfterDialog<OutMessageBox>(
        this, m_kickoutTurn,
        [this]() -> OutMessageBox* {
            const QPointer<Model> model = Model::getInstance();
            if (!model)
                return nullptr;
            return new OutMessageBox(qtTrId("ID_roster_SystemTip"), model->getEndTime(), this);
        },
        [](const OutMessageBox& dialog) { return dialog.minutes() * 60; }, uid,
        studentCellActs(StudentColumn::Kickout));
}

MemberRule RosterWidget::studentCellActs(int column) const
{
    const QPointer<RosterModel> students = m_studentModel;
    return [students, column](qulonglong uid) {
        return students && students->cellEnabled(uid, column);
    };
}

void RosterWidget::track(const QString& buttonName)
{
    QMap<QString, QVariant> params = rosterTrackParams();
    params.insert(QStringLiteral("button_name"), buttonName);
    ZeqTrack::instance()->track(QStringLiteral("RosterToUse"), params);
}

void RosterWidget::updateUpStageEnableState()
{
    ui->teacherWidget->updateButtonsEnabled();
    const QPointer<Model> model = Model::getInstance();
    const std::optional<bool> enable
        = upStageEnabled(model && model->getScreenShareFlag(), classroomRegionAShown(),
                         classroomRegionBShown(), classroomScreenSharing(), classroomHasAbility());
    if (!enable)
        return;
    m_assTeaModel->enableUpStage(*enable);
    m_studentModel->enableUpStage(*enable);
    repaintTables();
}

void RosterWidget::updateAwardEnableState()
{
    m_studentModel->enableAward(classroomRegionBShown());
    repaintTables();
}

void RosterWidget::slotEnablePrivateChat()
{
    bool enable = true;
    if (m_classroom && m_classroom->screenSharing()) {
        enable = false;
    } else if (const QPointer<Model> model = Model::getInstance()) {
        const std::shared_ptr<CommandGroup> group = model->getCommandGroup();
        const CommandClassroomState* state = model->getCommandClassroomState();
        if ((group && group->getCurrentState() == RosterClient::kGroupDiscussing)
            || (state && state->getOnStageUpperLimite() == 0))
            enable = false;
    }
    m_studentModel->enablePrivateChat(enable);
    repaintTables();
}

void RosterWidget::onPrivateChatEnabledChanged()
{
    const QPointer<Model> model = Model::getInstance();
    ui->tableView->setColumnHidden(StudentColumn::PrivateChat, !(model && model->isTeacherLike(0)));
}

void RosterWidget::onKickoutEnabledChanged()
{
    // The school decides whether its teachers may remove students at all.
    const QPointer<Model> model = Model::getInstance();
    const Organization* organization = model ? model->getOrganization() : nullptr;
    const bool shown
        = model && model->isTeacherLike(0) && organization && organization->kickoutStudentEnabled();
    ui->tableView->setColumnHidden(StudentColumn::Kickout, !shown);
}

void RosterWidget::repaintTables()
{
    // The cells' enabled look follows the flags at once.
    ui->tableView->viewport()->update();
    ui->tableView_2->viewport()->update();
}
