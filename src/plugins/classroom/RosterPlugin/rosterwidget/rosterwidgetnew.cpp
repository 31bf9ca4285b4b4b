#include "rosterwidgetnew.h"

#include "animationstackedwidget.h"
#include "avatarpixmapcache.h"
#include "controlcenterbackground.h"
#include "framelessmanager.h"
#include "letterjump.h"
#include "memberavatar.h"
#include "moresettingoffer.h"
#include "moresettingwidget.h"
#include "navigationbar.h"
#include "qmovehandler.h"
#include "rosterheaderviewnew.h"
#include "rosteritemdelegatenew.h"
#include "rostermodelnew.h"
#include "rostersearcheditnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "rostertracknames.h"
#include "stagesettingwidget.h"
#include "studentselectwidget.h"
#include "zeqgesture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

const QSize kPopupAvatarSize(40, 40);

const QString& scrollBarStyle()
{
    static const QString style = QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:4px;border:none;margin:0px 0px 0px 0px;}"
        "QScrollBar::handle:vertical{background:#4D6B6B6B;border:none;border-radius:2px;"
        "min-height:60px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;"
        "border:none;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;"
        "border:none;}");
    return style;
}

QFont pixelFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QVBoxLayout* column(QWidget* child, int top)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, top, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
    return layout;
}

} // namespace

RosterWidgetNew::RosterWidgetNew(double scale, bool isTeacherLike, bool showNavigation,
                                 QWidget* parent)
    : RosterWidgetBase(parent)
    , m_scale(scale)
    , m_isTeacherLike(isTeacherLike)
{
    const double s = m_scale;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                   | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    new ControlCenterBackground(this, s, nullptr, true, true, QMargins(24, 24, 24, 24), true);
    setFixedSize(int(960 * s), int(708 * s));

    m_pageStack = new AnimationStackedWidget(s, this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_pageStack->setFixedSize(size() - QSize(48, 48) * s);
    auto* windowLayout = new QHBoxLayout(this);
    windowLayout->setContentsMargins(int(24 * s), int(24 * s), int(24 * s), int(24 * s));
    windowLayout->setSpacing(0);
    windowLayout->addWidget(m_pageStack);
    m_pageStack->setStyleSheet(QStringLiteral("QStackWidget{background:transparent;boredr:none;}"));

    m_rosterPage = new QWidget(this);
    m_rosterPage->setObjectName(QStringLiteral("rosterPage"));
    m_rosterPage->setFixedSize(m_pageStack->size());
    m_rosterPage->setStyleSheet(QStringLiteral("QWidget{background:transparent;boredr:none;}"));
    m_pageStack->addWidget(m_rosterPage);

    m_stageSetting = new StageSettingWidget(s, true, this);
    m_stageSetting->setObjectName(QStringLiteral("stageSetting"));
    m_stageSetting->setFixedSize(m_pageStack->size());
    m_pageStack->addWidget(m_stageSetting);
    connect(m_stageSetting, &StageSettingWidget::backToRoster, this, [this] {
        if (m_pageStack)
            m_pageStack->setCurrentIndexByAnimation(0, AnimationStackedWidget::Slide);
    });
    connect(m_stageSetting, &StageSettingWidget::CarouselStateChange, this,
            &RosterWidgetNew::CarouselStateChange);
    connect(m_stageSetting, &StageSettingWidget::closeRoster, this, &QWidget::close);
    connect(m_stageSetting, &StageSettingWidget::handupStage, this, &RosterWidgetNew::handupStage);
    connect(m_stageSetting, &StageSettingWidget::restrictAssistantPermissionChanged, this,
            &RosterWidgetNew::restrictAssistantPermissionChanged);

    m_header = new RosterHeaderViewNew(s, Qt::Horizontal, this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setSectionsClickable(true);
    m_header->setSortIndicatorShown(true);
    m_header->setStyleSheet(QStringLiteral("QHeaderView{background:transparent;border:none;}"));
    m_header->setSortableColumns({0, 1, 2, 3});
    m_header->setSortIndicator(0, Qt::AscendingOrder);
    m_header->setFixedHeight(int(20 * s));

    buildTables();
    if (showNavigation) {
        m_navigationBar = new NavigationBar(s, m_rosterPage);
        m_navigationBar->setObjectName(QStringLiteral("navigationBar"));
    }

    auto* pageLayout = new QVBoxLayout(m_rosterPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto* listColumn = new QVBoxLayout;
    listColumn->setContentsMargins(int(24 * s), 0, int(4 * s), 0);
    listColumn->setSpacing(0);
    const double listWidth = width() - listColumn->contentsMargins().left()
        - listColumn->contentsMargins().right() - 48 * s;

    buildTitleBar(listWidth);
    listColumn->addWidget(m_titleBar);
    listColumn->addSpacing(qFloor(15 * s));
    listColumn->addWidget(m_header);
    listColumn->addSpacing(qFloor(6 * s));
    buildList(listWidth);
    listColumn->addWidget(m_scrollArea);

    buildBottomBar();
    m_bottomDivider = new QWidget(this);
    m_bottomDivider->setObjectName(QStringLiteral("bottomDivider"));
    m_bottomDivider->setFixedHeight(1);
    m_bottomDivider->setStyleSheet(QStringLiteral("QWidget{background:#282828;border:none;}"));
    pageLayout->addLayout(listColumn);
    pageLayout->addWidget(m_bottomDivider);
    pageLayout->addWidget(m_bottomBar);

    connect(m_settingsButton, &QPushButton::clicked, this, [this] {
        if (m_pageStack && m_pageStack->count() > 1)
            m_pageStack->setCurrentIndexByAnimation(1, AnimationStackedWidget::Slide);
    });
    if (!m_isTeacherLike)
        m_bottomBar->hide();
    connect(m_groupButton, &QPushButton::clicked, this, &RosterWidgetNew::groupTool);
    connect(m_randomButton, &QPushButton::clicked, this, &RosterWidgetNew::randomTool);
    connect(m_header, &QHeaderView::sectionClicked, this, &RosterWidgetNew::sortChanged);

    updateListHeights();

    QList<QWidget*> handles {m_titleBar, m_bottomBar};
    handles += m_stageSetting->dragAreas();
    m_moveHandler = new QMoveHandler(this, handles, true);

    m_moreSetting = new MoreSettingWidget(s, this);
    m_moreSetting->setObjectName(QStringLiteral("moreSetting"));
    connect(m_moreSetting, &MoreSettingWidget::clickItem, this,
            &RosterWidgetNew::clickItemonMoreSetting);
    // Whatever changes the pop-up member's row, a group change's new
    // standings included, changes what the pop-up may offer on him.
    for (RosterModelNew* model : {m_teacherModel.data(), m_studentModel.data()}) {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, model](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    popupFollowRows(model, topLeft.row(), bottomRight.row());
                });
    }

    if (m_navigationBar) {
        connect(m_navigationBar, &NavigationBar::selectType, this, &RosterWidgetNew::jumpTo);
        m_navigationBar->show();
    }
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &RosterWidgetNew::updateNavigationCurrent);
    connectTables();

    m_pageStack->setCurrentIndex(0);
    buildEmptyResult();
    FramelessManager::fixHandleWindowScreenChanged(this, false);
}

RosterWidgetNew::~RosterWidgetNew()
{
    // The children go after this class's part of the window is gone: none of
    // them may reach it on the way (a proxy losing its source resets, a view
    // losing focus reports).
    const QList<QObject*> children = findChildren<QObject*>();
    for (QObject* child : children)
        disconnect(child, nullptr, this, nullptr);
}

void RosterWidgetNew::buildTables()
{
    const double s = m_scale;
    m_teacherModel = new RosterModelNew(this);
    m_teacherModel->setObjectName(QStringLiteral("teacherModel"));
    m_studentModel = new RosterModelNew(this);
    m_studentModel->setObjectName(QStringLiteral("studentModel"));
    m_teacherTable = new RosterTableViewNew(s, this);
    m_teacherTable->setObjectName(QStringLiteral("teacherTable"));
    m_studentTable = new RosterTableViewNew(s, this);
    m_studentTable->setObjectName(QStringLiteral("studentTable"));
    m_avatars = std::make_unique<AvatarPixmapCache>(MemberAvatar::load, MemberAvatar::round);
    m_teacherDelegate = new RosterItemDelegateNew(s, m_avatars.get(), this);
    m_studentDelegate = new RosterItemDelegateNew(s, m_avatars.get(), this);
    m_studentProxy = new RosterSortFilterProxyModelNew(this);
    m_studentProxy->setObjectName(QStringLiteral("studentProxy"));
    m_teacherProxy = new RosterSortFilterProxyModelNew(this);
    m_teacherProxy->setObjectName(QStringLiteral("teacherProxy"));
    m_header->setModel(m_studentModel);

    const QVector<int> widths {qFloor(438 * s), qFloor(98 * s), qFloor(98 * s), qFloor(98 * s),
                               qFloor(98 * s)};
    m_studentProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_studentProxy->setSourceModel(m_studentModel);
    m_studentTable->setModel(m_studentProxy);
    m_studentTable->setItemDelegate(m_studentDelegate);
    m_studentTable->setShowGrid(false);
    m_studentTable->setColumnWidths(widths);
    for (int i = 0; i < widths.size(); ++i) {
        m_header->setSectionResizeMode(i, QHeaderView::Fixed);
        m_header->resizeSection(i, widths.at(i));
    }
    // The tables are as tall as their rows and never scroll themselves: per
    // item, every resize would walk all the rows to find the last screenful.
    for (RosterTableViewNew* table : {m_studentTable.data(), m_teacherTable.data()})
        table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_teacherProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_teacherProxy->setSourceModel(m_teacherModel);
    m_teacherTable->setModel(m_teacherProxy);
    m_teacherTable->setItemDelegate(m_teacherDelegate);
    m_teacherTable->setShowGrid(false);
    m_teacherTable->setColumnWidths(widths);
}

void RosterWidgetNew::buildTitleBar(double listWidth)
{
    const double s = m_scale;
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setFixedSize(int(listWidth), int(68 * s));
    auto* layout = new QHBoxLayout(m_titleBar);
    layout->setContentsMargins(0, int(20 * s), int(20 * s), int(6 * s));

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#E6E6E6;}")
            .arg(qFloor(24 * s)));
    title->setAlignment(Qt::AlignLeft);
    title->setText(qtTrId("ID_roster_title"));
    title->adjustSize();

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFixedSize(int(36 * s), int(36 * s));
    close->setStyleSheet(QStringLiteral("QPushButton{background: transparent;"
                                        "image:url(:/Images/rosterNew/close.svg);border:none;}"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    m_searchEdit = new RosterSearchEditNew(s, this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    // The typed text is found as typed: a name holding "(" is a name, not a
    // pattern.
    connect(m_searchEdit, &QLineEdit::textChanged, m_studentProxy,
            &RosterSortFilterProxyModelNew::setSearchText);
    connect(m_searchEdit, &QLineEdit::textChanged, m_teacherProxy,
            &RosterSortFilterProxyModelNew::setSearchText);

    layout->addLayout(column(title, int(4 * s)));
    layout->addSpacing(int(24 * s));
    if (m_searchEdit)
        layout->addWidget(m_searchEdit);
    layout->addStretch();
    layout->addLayout(column(close, int(4 * s)));
}

void RosterWidgetNew::buildList(double listWidth)
{
    const double s = m_scale;
    const int titleHeight = m_titleBar->height();
    const int headerHeight = m_header->height();
    const double bottom = m_isTeacherLike ? 89 * s : 61 * s;
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFixedSize(int(listWidth),
                               int(height() - 48 * s - titleHeight - headerHeight - bottom));
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{background: transparent;padding:0px;margin:0px;border:none;}"));
    m_scrollArea->verticalScrollBar()->setFixedWidth(4);
    m_scrollArea->verticalScrollBar()->setStyleSheet(scrollBarStyle());
    m_scrollArea->viewport()->setStyleSheet(
        QStringLiteral("QWidget{background:transparent;border:none;padding:0px;margin:0px;}"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZeqGesture::grab(m_scrollArea->viewport(), ZeqGesture::Pan, nullptr);
    ZeqGesture::grab(m_scrollArea->viewport(), ZeqGesture::TouchScroll, nullptr);

    m_listContent = new QWidget(this);
    m_listContent->setObjectName(QStringLiteral("listContent"));
    m_listContent->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
    m_listContent->setFixedWidth(m_scrollArea->width() - 4);
    m_listContent->setMinimumHeight(m_scrollArea->height());
    m_listContent->show();
    m_scrollArea->setWidget(m_listContent);
    auto* layout = new QVBoxLayout(m_listContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(int(14 * s));

    const QFontMetricsF metrics(pixelFont(qFloor(14 * s)));
    m_teacherLabel = new QLabel(this);
    m_teacherLabel->setObjectName(QStringLiteral("teacherLabel"));
    m_teacherLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#606060;}")
            .arg(qFloor(14 * s)));
    m_teacherLabel->setAlignment(Qt::AlignLeft);
    m_teacherLabel->setText(qtTrId("ID_Teacher"));
    m_teacherLabel->setFixedSize(int(metrics.horizontalAdvance(m_teacherLabel->text())),
                                 int(metrics.height()));
    // A search that hides the teachers does not move the students up.
    QSizePolicy labelPolicy = m_teacherLabel->sizePolicy();
    labelPolicy.setRetainSizeWhenHidden(true);
    m_teacherLabel->setSizePolicy(labelPolicy);
    layout->addWidget(m_teacherLabel);
    m_teacherTable->setFixedWidth(int(listWidth - 48 * s));
    layout->addWidget(m_teacherTable);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedSize(int(listWidth - 72 * s), 1);
    divider->setStyleSheet(QStringLiteral("QWidget{background:#282828;border:none;}"));
    layout->addWidget(divider);
    layout->addSpacing(int(14 * s));

    m_studentFilter = new StudentSelectWidget(s, this);
    m_studentFilter->setObjectName(QStringLiteral("studentFilter"));
    layout->addWidget(m_studentFilter);
    connect(m_studentFilter, &StudentSelectWidget::signalSelectChanged, this,
            &RosterWidgetNew::setShowFilterType);
    layout->addSpacing(int(8 * s));
    m_studentTable->setFixedWidth(int(listWidth - 48 * s));
    layout->addWidget(m_studentTable);
}

void RosterWidgetNew::buildBottomBar()
{
    const double s = m_scale;
    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    m_bottomBar->setFixedHeight(int(68 * s));
    auto* layout = new QHBoxLayout(m_bottomBar);
    layout->setContentsMargins(int(24 * s), int(16 * s), int(24 * s), int(16 * s));
    layout->setSpacing(0);
    m_settingsButton = makeBottomButton(qtTrId("ID_Settings"));
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    m_groupButton = makeBottomButton(qtTrId("ID_ActionGroup_BreakoutRooms"));
    m_groupButton->setObjectName(QStringLiteral("groupButton"));
    m_randomButton = makeBottomButton(qtTrId("ID_RandomCandidate"));
    m_randomButton->setObjectName(QStringLiteral("randomButton"));
    layout->addWidget(m_settingsButton);
    layout->addStretch();
    layout->addWidget(m_groupButton);
    layout->addSpacing(int(20 * s));
    layout->addWidget(m_randomButton);
}

void RosterWidgetNew::buildEmptyResult()
{
    const double s = m_scale;
    m_emptyResult = new QWidget(m_rosterPage);
    m_emptyResult->setObjectName(QStringLiteral("emptyResult"));
    m_emptyResult->setStyleSheet(QStringLiteral("QWidget{background:transparent;}"));
    // It lies over the student filter: the filter that hid everyone must
    // still be clickable.
    m_emptyResult->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int w = int(width() - 48 * s - 48);
    const int h = int(77 * s);
    m_emptyResult->setGeometry(width() / 2 - w / 2, height() / 2 - h / 2, w, h);

    auto* logo = new QLabel(m_emptyResult);
    logo->setObjectName(QStringLiteral("emptyLogo"));
    logo->setStyleSheet(QStringLiteral(" QLabel { image: url(:/Images/rosterNew/logo.svg);}"));
    logo->setFixedSize(int(81 * s), int(31 * s));
    logo->move((w - logo->width()) / 2, 0);

    auto* text = new QLabel(m_emptyResult);
    text->setObjectName(QStringLiteral("emptyText"));
    text->setStyleSheet(QStringLiteral(" QLabel { font-size: %1px; color: #606060; } ")
                            .arg(qFloor(14 * s)));
    text->setText(qtTrId("ID_SearchUserNo"));
    text->setAlignment(Qt::AlignCenter);
    text->setFixedSize(w, int(19 * s));
    text->setScaledContents(true);
    text->move((w - text->width()) / 2, h - text->height());
    m_emptyResult->hide();
}

void RosterWidgetNew::connectTables()
{
    // The list scrolls as a whole: when many students join or leave at once,
    // the first one on screen stays where he was.
    connect(m_studentProxy, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &RosterWidgetNew::studentsAboutToMove);
    connect(m_studentProxy, &QAbstractItemModel::layoutChanged, this,
            &RosterWidgetNew::studentsMoved);
    // The notice and the letters follow every way the visible rows change: a
    // search lays a proxy out anew, a reload resets it.
    for (RosterSortFilterProxyModelNew* proxy : {m_studentProxy.data(), m_teacherProxy.data()}) {
        connect(proxy, &QAbstractItemModel::rowsInserted, this,
                &RosterWidgetNew::updateShowEmptyWidget);
        connect(proxy, &QAbstractItemModel::rowsRemoved, this,
                &RosterWidgetNew::updateShowEmptyWidget);
        connect(proxy, &QAbstractItemModel::modelReset, this,
                &RosterWidgetNew::updateShowEmptyWidget);
        connect(proxy, &QAbstractItemModel::layoutChanged, this,
                &RosterWidgetNew::updateShowEmptyWidget);
    }
    // A new order keeps the initials; a reload or a search changes them.
    connect(m_studentProxy, &QAbstractItemModel::modelReset, this,
            &RosterWidgetNew::scheduleNavigationBar);
    if (m_searchEdit) {
        connect(m_searchEdit, &QLineEdit::textChanged, this,
                &RosterWidgetNew::scheduleNavigationBar);
    }

    // The tables are as tall as the members that can be reached, whatever
    // the search hides for now.
    for (RosterModelNew* model : {m_studentModel.data(), m_teacherModel.data()}) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &RosterWidgetNew::scheduleListHeights);
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &RosterWidgetNew::scheduleListHeights);
        connect(model, &QAbstractItemModel::modelReset, this,
                &RosterWidgetNew::scheduleListHeights);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &RosterWidgetNew::scheduleListHeights);
    }

    connect(m_teacherDelegate, &RosterItemDelegateNew::dragPerson, this,
            &RosterWidgetNew::dragPerson);
    connect(m_studentDelegate, &RosterItemDelegateNew::dragPerson, this,
            &RosterWidgetNew::dragPerson);
    connect(m_studentTable, &RosterTableViewNew::stageChanged, this,
            &RosterWidgetNew::stageChanged);
    connect(m_studentTable, &RosterTableViewNew::authChanged, this,
            &RosterWidgetNew::authChanged);
    connect(m_studentTable, &RosterTableViewNew::awardChanged, this,
            &RosterWidgetNew::awardChanged);
    connect(m_teacherTable, &RosterTableViewNew::moreSetting, this,
            &RosterWidgetNew::moreSettingTeacher);
    connect(m_studentTable, &RosterTableViewNew::moreSetting, this,
            &RosterWidgetNew::moreSettingStudent);
    connect(m_teacherTable, &RosterTableViewNew::stageChanged, this,
            &RosterWidgetNew::stageChanged);
}

void RosterWidgetNew::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pageStack)
        m_pageStack->setCurrentIndex(0);
    if (m_navigationBar) {
        m_navigationBar->raise();
        updateNavigationBar();
        placeNavigationBar();
    }
}

void RosterWidgetNew::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_moreSetting)
        m_moreSetting->hide();
}

// ---- List operations -------------------------------------------------------

void RosterWidgetNew::initStudents(QVector<Person> persons)
{
    forgetAvatars(m_studentModel);
    m_studentModel->init(std::move(persons));
    updateStudentCounts();
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::initTeachers(QVector<Person> persons)
{
    forgetAvatars(m_teacherModel);
    m_teacherModel->init(std::move(persons));
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::clear()
{
    forgetAvatars(m_studentModel);
    forgetAvatars(m_teacherModel);
    m_studentModel->clear();
    m_teacherModel->clear();
    updateStudentCounts();
    updateListHeights();
    popupFollowReload();
}

void RosterWidgetNew::addStudent(Person person)
{
    // One who comes back may bring another avatar than the one rendered.
    m_avatars->remove(person.uid);
    m_studentModel->addPerson(person);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    if (m_popupLeaving == person.uid)
        m_popupLeaving = 0;
    updateMoreSettingStudent(person, false);
}

void RosterWidgetNew::removeStudent(quint64 uid)
{
    m_studentModel->removePerson(uid);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    popupMemberRemoved(uid);
}

void RosterWidgetNew::addTeacher(Person person)
{
    m_avatars->remove(person.uid);
    m_teacherModel->addPerson(person);
    if (m_popupLeaving == person.uid)
        m_popupLeaving = 0;
    updateMoreSettingTeacher(person, false);
}

void RosterWidgetNew::removeTeacher(quint64 uid)
{
    m_teacherModel->removePerson(uid);
    popupMemberRemoved(uid);
}

void RosterWidgetNew::addStudents(QVector<Person> persons)
{
    addPersons(m_studentModel, std::move(persons), false);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
}

void RosterWidgetNew::removeStudents(const std::vector<quint64>& uids)
{
    m_studentModel->removePersons(uids);
    scheduleRefresh(RefreshCounts);
    scheduleNavigationBar();
    for (const quint64 uid : uids)
        popupMemberRemoved(uid);
}

void RosterWidgetNew::addTeachers(QVector<Person> persons)
{
    addPersons(m_teacherModel, std::move(persons), true);
}

void RosterWidgetNew::removeTeachers(const std::vector<quint64>& uids)
{
    m_teacherModel->removePersons(uids);
    for (const quint64 uid : uids)
        popupMemberRemoved(uid);
}

void RosterWidgetNew::addPersons(RosterModelNew* model, QVector<Person> persons, bool teachers)
{
    // As addStudent and addTeacher do one by one, with one insertion per run
    // of neighbouring rows.
    const quint64 popupId = m_moreSetting ? m_moreSetting->personId() : 0;
    Person popupPerson;
    for (const Person& person : persons) {
        m_avatars->remove(person.uid);
        if (m_popupLeaving == person.uid)
            m_popupLeaving = 0;
        if (popupId != 0 && person.uid == popupId)
            popupPerson = person;
    }
    model->addPersons(std::move(persons));
    if (popupPerson.uid != 0)
        setPopupPerson(popupPerson, false, teachers);
}

void RosterWidgetNew::replaceStudents(QVector<Person> persons)
{
    if (!replacePersons(m_studentModel, std::move(persons)))
        return;
    // A name, a state or a standing may have changed the counts, the
    // filtered list and the letters.
    scheduleRefresh(RefreshCounts | RefreshHeights);
    scheduleNavigationBar();
}

void RosterWidgetNew::replaceTeachers(QVector<Person> persons)
{
    replacePersons(m_teacherModel, std::move(persons));
}

bool RosterWidgetNew::replacePersons(RosterModelNew* model, QVector<Person> persons)
{
    if (!model)
        return false;
    const std::vector<quint64> replaced = model->replacePersons(std::move(persons));
    // A record built anew may come with another picture, as on a reload.
    for (const quint64 uid : replaced)
        m_avatars->remove(uid);
    // The open pop-up follows its member's row as the model tells it.
    return !replaced.empty();
}

void RosterWidgetNew::updateStudent(Person person, PersonDataRole role)
{
    if (role == PersonAvatar)
        m_avatars->remove(person.uid);
    m_studentModel->updatePerson(person, role);
    scheduleRefresh(RefreshCounts);
    // Who goes offline may leave the filtered list; a new name a new initial.
    if (role == PersonOnline)
        scheduleListHeights();
    if (role == PersonOnline || role == PersonName)
        scheduleNavigationBar();
    updateMoreSettingStudent(person, false);
}

void RosterWidgetNew::updateTeacher(Person person, PersonDataRole role)
{
    if (role == PersonAvatar)
        m_avatars->remove(person.uid);
    m_teacherModel->updatePerson(person, role);
    updateMoreSettingTeacher(person, false);
}

void RosterWidgetNew::updateStudents(QVector<Person> persons, PersonDataRole role)
{
    if (persons.isEmpty())
        return;
    updatePersons(m_studentModel, std::move(persons), role, false);
    scheduleRefresh(RefreshCounts);
    if (role == PersonOnline)
        scheduleListHeights();
    if (role == PersonOnline || role == PersonName)
        scheduleNavigationBar();
}

void RosterWidgetNew::updateTeachers(QVector<Person> persons, PersonDataRole role)
{
    if (!persons.isEmpty())
        updatePersons(m_teacherModel, std::move(persons), role, true);
}

void RosterWidgetNew::updatePersons(RosterModelNew* model, QVector<Person> persons,
                                    PersonDataRole role, bool teachers)
{
    // As updateStudent and updateTeacher do one by one; the open pop-up shows
    // its member's record as stored once the change is in.
    const quint64 popupId = m_moreSetting ? m_moreSetting->personId() : 0;
    bool popupChanged = false;
    for (const Person& person : persons) {
        if (role == PersonAvatar)
            m_avatars->remove(person.uid);
        popupChanged = popupChanged || (popupId != 0 && person.uid == popupId);
    }
    model->updatePersons(std::move(persons), role);
    if (popupChanged)
        setPopupPerson(model->personByUid(popupId), false, teachers);
}

RosterWidgetNew::Person RosterWidgetNew::getPerson(quint64 uid) const
{
    if (m_teacherModel) {
        const Person teacher = m_teacherModel->personByUid(uid);
        if (teacher.uid != 0)
            return teacher;
    }
    if (m_studentModel) {
        const Person student = m_studentModel->personByUid(uid);
        if (student.uid != 0)
            return student;
    }
    return {};
}

void RosterWidgetNew::setLocalUserId(quint64 uid)
{
    if (m_teacherModel)
        m_teacherModel->setLocalUserId(uid);
    if (m_studentModel)
        m_studentModel->setLocalUserId(uid);
}

std::vector<quint64> RosterWidgetNew::teacherUids() const
{
    return m_teacherModel ? m_teacherModel->uids() : std::vector<quint64>();
}

std::vector<quint64> RosterWidgetNew::studentUids() const
{
    return m_studentModel ? m_studentModel->uids() : std::vector<quint64>();
}

void RosterWidgetNew::refreshStandings(
    const std::function<Roster::Standing(quint64 uid)>& standingOf)
{
    if (m_teacherModel)
        m_teacherModel->refreshStandings(standingOf);
    if (m_studentModel)
        m_studentModel->refreshStandings(standingOf);
}

std::vector<quint64> RosterWidgetNew::reSort()
{
    return m_studentProxy ? m_studentProxy->reSort() : std::vector<quint64>();
}

// ---- Setters ---------------------------------------------------------------

void RosterWidgetNew::enableStudentUpStage(bool enable)
{
    m_studentModel->enableUpStage(enable);
}

void RosterWidgetNew::enableTeacherUpStage(bool enable)
{
    m_teacherModel->enableUpStage(enable);
}

void RosterWidgetNew::enableAward(bool enable)
{
    m_studentModel->enableAward(enable);
    m_teacherModel->enableAward(false);
}

void RosterWidgetNew::setKickoutEnabled(bool enabled)
{
    m_kickoutEnabled = enabled;
    refillPopup();
}

void RosterWidgetNew::setPrivateChatEnabled(bool enabled)
{
    m_privateChatEnabled = enabled;
    refillPopup();
}

void RosterWidgetNew::setPrivateChatDisabledTip(QString tip)
{
    m_privateChatDisabledTip = std::move(tip);
    refillPopup();
}

void RosterWidgetNew::setGroupToolVisible(bool visible)
{
    if (m_groupButton)
        m_groupButton->setVisible(visible);
}

void RosterWidgetNew::setRandomToolVisible(bool visible)
{
    if (m_randomButton)
        m_randomButton->setVisible(visible);
}

void RosterWidgetNew::setCarouselEnabled(bool enabled)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselEnabled(enabled);
}

void RosterWidgetNew::setCarouselOn(bool on)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselOn(on);
}

void RosterWidgetNew::setHandupStage(bool on)
{
    if (m_stageSetting)
        m_stageSetting->setHandupStage(on);
}

void RosterWidgetNew::setCarouselState(bool on, bool cameraOnly, bool sequence, int seconds)
{
    if (m_stageSetting)
        m_stageSetting->setCarouselState(on, cameraOnly, sequence, seconds);
}

bool RosterWidgetNew::isCarouselOn() const
{
    return m_stageSetting && m_stageSetting->isCarouselOn();
}

bool RosterWidgetNew::isCameraOnly() const
{
    return m_stageSetting && m_stageSetting->isCameraOnly();
}

bool RosterWidgetNew::isIntervalChangedByUser() const
{
    return m_stageSetting && m_stageSetting->isIntervalChangedByUser();
}

bool RosterWidgetNew::isSequence() const
{
    return m_stageSetting && m_stageSetting->isSequence();
}

int RosterWidgetNew::carouselInterval() const
{
    return m_stageSetting ? m_stageSetting->carouselInterval() : 0;
}

void RosterWidgetNew::setAssistantPermissionVisible(bool visible)
{
    if (m_stageSetting)
        m_stageSetting->setAssistantPermissionVisible(visible);
}

void RosterWidgetNew::setRestrictAssistantPermission(bool restrict)
{
    if (m_stageSetting)
        m_stageSetting->setRestrictAssistantPermission(restrict);
}

// ---- Sorting, filter and letter index --------------------------------------

void RosterWidgetNew::sortChanged()
{
    const int section = m_header->sortIndicatorSection();
    const Qt::SortOrder order = m_header->sortIndicatorOrder();
    m_studentTable->sortByColumn(section, order);
    m_navigationVisible = section == 0;
    if (m_navigationBar) {
        m_navigationBar->setVisible(m_navigationVisible);
        m_navigationBar->raise();
    }
    static constexpr QStringView names[]
        = {RosterTrackName::kStudentNameSort, RosterTrackName::kStudentAwardSort,
           RosterTrackName::kStudentStageSort, RosterTrackName::kStudentAuthorizeSort};
    if (section >= 0 && section < int(std::size(names)))
        emit trackSignal(names[section].toString());
}

void RosterWidgetNew::setShowFilterType(int type)
{
    m_showFilterType = type;
    m_studentProxy->setFilterType(type);
    updateListHeights();
    updateNavigationBar();
    static const char* const names[] = {"全体学生", "在线学生", "离线学生"};
    if (type >= 0 && type < int(std::size(names)))
        emit trackSignal(QString::fromUtf8(names[type]));
}

void RosterWidgetNew::updateNavigationBar()
{
    m_pendingRefresh &= ~RefreshLetters;
    if (!m_navigationBar || !m_studentProxy)
        return;
    // A class whose latin names keep a script of many letters would give a
    // key per syllable: the index keeps to the room it has, its cells
    // shrinking to a legible least before letters share a cell.
    const int room = navigationRoom().height();
    const int capacity = LetterJump::legibleCapacity(room, m_scale) - 1;
    const QList<QChar> keys = m_studentProxy->navigationLetters();
    m_shownKeys = LetterJump::shownKeys(keys, capacity);
    m_letterKeys = LetterJump::letterKeys(keys, m_shownKeys);
    m_navigationBar->setLetters(m_shownKeys, room);
    placeNavigationBar();
}

QRect RosterWidgetNew::navigationRoom() const
{
    // The list's side of the page: below the title bar, whose close button
    // the index must not cover, and above the bottom bar's divider while the
    // bar shows its buttons.
    if (!m_rosterPage)
        return {};
    if (QLayout* layout = m_rosterPage->layout())
        layout->activate();
    const int top = m_titleBar ? m_titleBar->geometry().bottom() + 1 : 0;
    int bottom = m_rosterPage->height();
    if (m_bottomBar && !m_bottomBar->isHidden())
        bottom = m_bottomDivider ? m_bottomDivider->y() : m_bottomBar->y();
    return QRect(0, top, m_rosterPage->width(), qMax(0, bottom - top));
}

void RosterWidgetNew::scheduleNavigationBar()
{
    // A hidden window catches up when it shows.
    if (m_navigationBar && isVisible())
        scheduleRefresh(RefreshLetters);
}

void RosterWidgetNew::scheduleListHeights()
{
    scheduleRefresh(RefreshHeights);
}

void RosterWidgetNew::scheduleRefresh(int what)
{
    // A burst of joins or leaves costs one pass over the class, and one resize
    // of tables that walk all their rows on each, not one of each per member.
    m_pendingRefresh |= what;
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            const int pending = m_pendingRefresh;
            if (pending & RefreshHeights)
                updateListHeights();
            if (pending & RefreshCounts)
                updateStudentCounts();
            if (pending & RefreshLetters)
                updateNavigationBar();
        },
        Qt::QueuedConnection);
}

void RosterWidgetNew::placeNavigationBar()
{
    if (!m_navigationBar)
        return;
    const double s = m_scale;
    const QRect room = navigationRoom();
    m_navigationBar->move(int(width() - m_navigationBar->width() - 30 * s - 48 * s),
                          LetterJump::barTop(height(), m_navigationBar->height(), room.top(),
                                             room.top() + room.height()));
}

void RosterWidgetNew::jumpTo(QString str)
{
    emit trackSignal(QString::fromUtf8("定位"));
    if (str.isEmpty() || !m_scrollArea || !m_listContent || !m_studentTable || !m_studentProxy)
        return;
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    disconnect(bar, &QScrollBar::valueChanged, this, &RosterWidgetNew::updateNavigationCurrent);
    if (str == QLatin1String(LetterKey::kTeacher)) {
        bar->setValue(0);
    } else {
        const QChar key = str.at(0);
        // "#" also holds the letters the index had no room for.
        const QModelIndex index = key == QChar(LetterKey::kOther)
            ? m_studentProxy->firstIndexOutside(m_letterKeys)
            : m_studentProxy->firstIndexForLetter(key);
        // Without a row for the key the corner is the table's own top.
        const QPoint corner = m_studentTable->visualRect(index).topLeft();
        const qint64 y = m_studentTable->viewport()->mapTo(m_listContent, corner).y();
        bar->setValue(LetterJump::jumpValue(y, bar->minimum(), bar->maximum()));
    }
    connect(bar, &QScrollBar::valueChanged, this, &RosterWidgetNew::updateNavigationCurrent);
}

void RosterWidgetNew::updateNavigationCurrent(int value)
{
    if (!m_scrollArea || !m_listContent || !m_studentTable)
        return;
    const int maximum = m_scrollArea->verticalScrollBar()->maximum();
    if (maximum == 0) {
        if (value == 0 && m_navigationBar)
            m_navigationBar->setCurrent(QLatin1String(LetterKey::kTeacher));
        return;
    }
    // The bar's value is the content's offset: the row at the view's top edge.
    const QPoint inTable =
        m_studentTable->viewport()->mapFrom(m_listContent, QPoint(0, value));
    const QModelIndex index = m_studentTable->indexAt(QPoint(2, inTable.y()));
    if (!m_navigationBar)
        return;
    if (!index.isValid()) {
        m_navigationBar->setCurrent(QLatin1String(LetterKey::kTeacher));
        return;
    }
    const Person person = qvariant_cast<Person>(index.data(PersonRole));
    const QChar key = LetterKey::of(person.latinName);
    if (key.isNull())
        return;
    m_navigationBar->setCurrent(QString(LetterJump::shownKeyOf(key, m_shownKeys)));
}

// ---- Heights, counts and notice --------------------------------------------

int RosterWidgetNew::reachableStudents() const
{
    const int all = m_studentModel->rowCount(QModelIndex());
    const int online = m_studentModel->onlineCount();
    switch (m_showFilterType) {
    case AllStudents:
        return all;
    case OnlineStudents:
        return online;
    default:
        return all - online;
    }
}

void RosterWidgetNew::studentsAboutToMove()
{
    m_topStudents.clear();
    if (!m_studentProxy || !m_studentProxy->followsMembers() || !m_scrollArea || !m_studentTable
        || !m_listContent)
        return;
    // Where the screen's top lies in the students' table; above it, the
    // teachers are on top and stay there.
    const QWidget* rows = m_studentTable->viewport();
    const int top = m_scrollArea->verticalScrollBar()->value()
        - rows->mapTo(m_listContent, QPoint(0, 0)).y();
    if (top >= 0)
        m_topStudents.remember(*m_studentTable, top, m_scrollArea->viewport()->height());
}

void RosterWidgetNew::studentsMoved()
{
    if (!m_studentTable || !m_scrollArea)
        return;
    const std::optional<int> shift = m_topStudents.shift(*m_studentTable);
    m_topStudents.clear();
    if (!shift)
        return;
    // The list's new height first, for the scroll range to hold the place.
    updateListHeights();
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    bar->setValue(bar->value() + *shift);
}

void RosterWidgetNew::updateListHeights()
{
    m_pendingRefresh &= ~RefreshHeights;
    if (!m_teacherTable || !m_studentTable || !m_listContent || !m_teacherModel || !m_studentModel)
        return;
    const double s = m_scale;
    const int teachers = m_teacherModel->rowCount(QModelIndex());
    const int students = reachableStudents();
    // Whole rows of the tables' own height: at a fractional scale n times
    // the design height leaves blank space growing with the class.
    for (const auto& [table, rows] :
         {std::pair(m_teacherTable.data(), teachers), std::pair(m_studentTable.data(), students)})
        table->setFixedHeight(
            LetterJump::tableHeight(rows, table->verticalHeader()->defaultSectionSize()));
    // The content ends where the students' last row does: as tall as its
    // layout stacks the labels, divider, filter and both tables.
    QLayout* layout = m_listContent->layout();
    layout->invalidate();
    int height = layout->sizeHint().height();
    if (m_showFilterType != AllStudents && students < 2)
        height = int(height + 5 * s);
    m_listContent->setFixedHeight(qMin(height, QWIDGETSIZE_MAX));
}

void RosterWidgetNew::updateStudentCounts()
{
    m_pendingRefresh &= ~RefreshCounts;
    if (!m_studentModel || !m_studentFilter)
        return;
    m_studentFilter->setAllCount(m_studentModel->rowCount(QModelIndex()));
    m_studentFilter->setOnlineCount(m_studentModel->onlineCount());
}

void RosterWidgetNew::updateShowEmptyWidget()
{
    if (!m_studentModel || !m_teacherModel || !m_studentProxy || !m_teacherProxy)
        return;
    if (m_emptyResult) {
        const bool anyone = m_studentModel->rowCount(QModelIndex()) > 0
            || m_teacherModel->rowCount(QModelIndex()) > 0;
        const bool noneShown = m_studentProxy->rowCount() == 0 && m_teacherProxy->rowCount() == 0;
        m_emptyResult->setVisible(anyone && noneShown);
        if (m_emptyResult->isVisible())
            m_emptyResult->raise();
    }
    if (m_teacherLabel)
        m_teacherLabel->setVisible(m_teacherProxy->rowCount() > 0);
}

// ---- Per-member pop-up -----------------------------------------------------

void RosterWidgetNew::moreSettingStudent(QModelIndex index)
{
    openPopup(m_studentTable, index, false);
}

void RosterWidgetNew::moreSettingTeacher(QModelIndex index)
{
    openPopup(m_teacherTable, index, true);
}

void RosterWidgetNew::openPopup(RosterTableViewNew* table, const QModelIndex& index, bool teacher)
{
    if (!table || !table->model() || !m_moreSetting)
        return;
    const Person person = qvariant_cast<Person>(table->model()->data(index, PersonRole));
    m_moreSetting->setPersonId(person.uid);
    setPopupPerson(person, true, teacher);
    const QRect rect = table->visualRect(index);
    updateMoreSettingWidgetPos(table->mapToGlobal(rect.topRight()), rect);
    m_moreSetting->show();
}

void RosterWidgetNew::updateMoreSettingStudent(Person person, bool forceUpdate)
{
    setPopupPerson(person, forceUpdate, false);
}

void RosterWidgetNew::updateMoreSettingTeacher(Person person, bool forceUpdate)
{
    setPopupPerson(person, forceUpdate, true);
}

void RosterWidgetNew::setPopupPerson(const Person& person, bool forceUpdate, bool teacher)
{
    MoreSettingWidget* popup = m_moreSetting;
    if (!popup || (!popup->isVisible() && !forceUpdate) || popup->personId() != person.uid)
        return;
    popup->setItemVisible(MoreSettingMic, true);
    popup->setMicIcons(person.microphone != Roster::MicrophoneDisabled);
    popup->setItemVisible(MoreSettingCamera, true);
    popup->setItemDisabled(MoreSettingCamera, true);
    if (teacher) {
        // A teacher's pop-up only shows his state.
        popup->setItemDisabled(MoreSettingMic, true);
        popup->setItemChecked(MoreSettingMic, person.muted);
        popup->setItemChecked(MoreSettingCamera, person.camera == Roster::CameraOn);
        popup->setItemVisible(MoreSettingPrivateChat, false);
        popup->setItemVisible(MoreSettingChat, false);
        popup->setKickoutVisible(false);
    } else {
        const MoreSettingOffer offer
            = MoreSettingOffer::of(person, false, m_isTeacherLike, m_kickoutEnabled);
        const bool restricted = !offer.manages;
        popup->setItemDisabled(MoreSettingMic, restricted);
        popup->setItemChecked(MoreSettingMic, person.muted);
        popup->setItemChecked(MoreSettingCamera, person.camera == Roster::CameraOn);
        popup->setItemVisible(MoreSettingPrivateChat, !restricted);
        popup->setItemDisabled(MoreSettingPrivateChat, !m_privateChatEnabled);
        if (!m_privateChatEnabled)
            popup->setItemTip(MoreSettingPrivateChat, m_privateChatDisabledTip);
        popup->setItemVisible(MoreSettingChat, !restricted);
        popup->setItemDisabled(MoreSettingChat, false);
        popup->setItemChecked(MoreSettingChat, !person.canChat);
        popup->setKickoutVisible(offer.kickout);
    }
    popup->setPersonInfo(person.name, avatarPixmap(person),
                         deviceIconPaths(person.device, person.secondDevice));
}

void RosterWidgetNew::popupFollowRows(const RosterModelNew* model, int first, int last)
{
    if (!m_moreSetting || !m_moreSetting->isVisible() || !model || first < 0)
        return;
    const quint64 uid = m_moreSetting->personId();
    last = std::min(last, model->rowCount() - 1);
    for (int row = first; row <= last; ++row) {
        const Person& person = model->personAt(row);
        if (person.uid == uid) {
            setPopupPerson(person, false, model == m_teacherModel);
            return;
        }
    }
}

std::pair<RosterWidgetNew::Person, bool> RosterWidgetNew::listedRecord(quint64 uid) const
{
    if (m_teacherModel) {
        Person teacher = m_teacherModel->personByUid(uid);
        if (teacher.uid != 0)
            return {std::move(teacher), true};
    }
    if (m_studentModel)
        return {m_studentModel->personByUid(uid), false};
    return {};
}

bool RosterWidgetNew::refillPopup()
{
    if (!m_moreSetting || !m_moreSetting->isVisible())
        return false;
    const auto [person, teacher] = listedRecord(m_moreSetting->personId());
    if (person.uid == 0)
        return false;
    setPopupPerson(person, false, teacher);
    return true;
}

bool RosterWidgetNew::choiceActs(quint64 uid, MoreSettingType type) const
{
    const auto [person, teacher] = listedRecord(uid);
    if (person.uid == 0)
        return false;
    return MoreSettingOffer::of(person, teacher, m_isTeacherLike, m_kickoutEnabled).allows(type);
}

void RosterWidgetNew::popupMemberRemoved(quint64 uid)
{
    if (!m_moreSetting || !m_moreSetting->isVisible() || m_moreSetting->personId() != uid)
        return;
    // An online change is a remove and then an add: only one who is still
    // gone when the event loop turns has left.
    m_popupLeaving = uid;
    QMetaObject::invokeMethod(
        this,
        [this, uid] {
            if (m_popupLeaving != uid)
                return;
            m_popupLeaving = 0;
            if (m_moreSetting && m_moreSetting->personId() == uid && getPerson(uid).uid == 0)
                m_moreSetting->hide();
        },
        Qt::QueuedConnection);
}

void RosterWidgetNew::popupFollowReload()
{
    // A reload is a leave of everyone it drops and a return of everyone it
    // keeps: the pop-up shows its member as reloaded, or goes with him.
    if (!m_moreSetting || !m_moreSetting->isVisible())
        return;
    if (!refillPopup())
        popupMemberRemoved(m_moreSetting->personId());
}

void RosterWidgetNew::updateMoreSettingWidgetPos(QPoint globalPos, QRect clickItemRect)
{
    if (!m_moreSetting)
        return;
    const double s = m_scale;
    QPoint pos = globalPos - QPoint(int(20 * s), int(26 * s)) - QPoint(int(24 * s), int(24 * s));
    const int w = m_moreSetting->width();
    const int h = m_moreSetting->height();
    if (const QScreen* screen = this->screen()) {
        const QRect g = screen->geometry();
        if (pos.x() + w > g.right())
            pos.setX(globalPos.x() - clickItemRect.width() - w);
        if (pos.y() + h > g.bottom())
            pos.setY(g.bottom() - h - 24);
        // Nor past the left or the top edge, where the rules above may put it.
        pos.setX(std::max(pos.x(), g.left()));
        pos.setY(std::max(pos.y(), g.top()));
    }
    m_moreSetting->move(pos);
}

void RosterWidgetNew::clickItemonMoreSetting(qulonglong personID, MoreSettingType type)
{
    // The pop-up may still show an offer that his record, as it stands now,
    // no longer makes.
    if (!choiceActs(personID, type)) {
        refillPopup();
        return;
    }
    switch (type) {
    case MoreSettingMic:
        emit micChanged(personID);
        break;
    case MoreSettingPrivateChat:
        // The pop-up's input grab would fight the dialogs these open.
        if (m_moreSetting)
            m_moreSetting->hide();
        emit startPrivateChat(personID);
        close();
        break;
    case MoreSettingChat:
        emit chatChanged(personID);
        break;
    case MoreSettingKickout:
        if (m_moreSetting)
            m_moreSetting->hide();
        emit kickout(personID);
        break;
    default:
        break;
    }
}

QStringList RosterWidgetNew::deviceIconPaths(int device, int secondDevice)
{
    static const char* const names[] = {"windows", "iphone", "ipad", "andoid",
                                        "andoidPad", "macOS", "windows"};
    const auto path = [](int value, const char* suffix) {
        if (value < 0 || value >= int(std::size(names)))
            return QString();
        return QStringLiteral(":/Images/rosterNew/more/device/%1%2.svg")
            .arg(QLatin1String(names[value]), QLatin1String(suffix));
    };
    QStringList paths;
    for (const QString& p : {path(device, ""), path(secondDevice, "1")}) {
        if (!p.isEmpty())
            paths << p;
    }
    return paths;
}

QPixmap RosterWidgetNew::avatarPixmap(const Person& person) const
{
    if (!person.avatar.isNull())
        return person.avatar;
    return m_avatars->get(person.uid, kPopupAvatarSize, devicePixelRatioF());
}

void RosterWidgetNew::forgetAvatars(const RosterModelNew* model)
{
    // A reload may bring avatars that were missing at the first render.
    if (!model)
        return;
    const int rows = model->rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row)
        m_avatars->remove(model->personAt(row).uid);
}

QPushButton* RosterWidgetNew::makeBottomButton(QString text)
{
    const double s = m_scale;
    auto* button = new QPushButton(text, this);
    button->setStyleSheet(
        QStringLiteral("QPushButton{background:#333333;border:none;border-radius:%1px;"
                       "font-size:%2px;color:#E6E6E6;}")
            .arg(qFloor(18 * s))
            .arg(qFloor(14 * s)));
    const QFontMetricsF metrics(pixelFont(qFloor(14 * s)));
    button->setFixedSize(int(metrics.horizontalAdvance(text) + 32 * s), int(36 * s));
    return button;
}
