#include "rosterwidgetnew.h"

#include "animationstackedwidget.h"
#include "avatarpixmapcache.h"
#include "controlcenterbackground.h"
#include "framelessmanager.h"
#include "memberavatar.h"
#include "moresettingwidget.h"
#include "navigationbar.h"
#include "qmovehandler.h"
#include "rosterheaderviewnew.h"
#include "rosteritemdelegatenew.h"
#include "rostermodelnew.h"
#include "rostersearcheditnew.h"
#include "rostersortfilterproxymodelnew.h"
#include "rostertableviewnew.h"
#include "stagesettingwidget.h"
#include "studentselectwidget.h"
#include "zeqgesture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>

#include <memory>

namespace {

// The 4px width here goes with the bar's setFixedWidth(4) and the 4 pixels taken off the content
// width in buildList; change the three together, or the bar covers the rows or leaves a gap. The
// string is built on first use and shared afterwards.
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

// A font for measuring text whose size a style sheet sets: callers pass the same pixel size as in
// the sheet. QFont accepts only sizes above zero, so a tiny scale, where 14 * 0.05 floors to 0,
// still gives 1.
QFont pixelFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

// Puts a child under a top margin, so that items of unequal height in the title bar can be lined
// up one by one. The layout has no parent yet; the caller's addLayout takes it over.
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
    // With no signal or slot named, this cuts every connection from the child to the window,
    // including the lambdas that use it as their context. Links between two children, such as
    // search field to proxy, stay.
    for (QObject* child : children)
        disconnect(child, nullptr, this, nullptr);
}

// Each table gets its own chain of model, proxy and view, with a delegate on the view. Both
// delegates borrow a bare pointer to the avatar cache, which the window owns.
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
    // The shared header reads its sections from the student model, not from a proxy: clicks on it
    // sort nothing by themselves, and sortChanged passes them on to the student table.
    m_header->setModel(m_studentModel);

    // One list of widths serves the header and both tables, which keeps the header's sections
    // above the columns they name. At scale 1 they add up to 438 + 4 * 98 = 830.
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
    // Only hides the window, so the models and the search text survive until it is shown again;
    // hideEvent takes the pop-up with it.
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
    // At scale 1 this is 864 wide and 77 high at (48, 316), centred by the window's size. Logo and
    // text sit at its top and bottom edges.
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
        // Called directly because scheduleNavigationBar queues nothing for a hidden window, so the
        // letters may be older than the members.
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
    // Sized to its translated text: 60 pixels of text at scale 1 make a button 92 x 36. The corner
    // radius of 18 is half the height, which rounds both ends fully.
    button->setFixedSize(int(metrics.horizontalAdvance(text) + 32 * s), int(36 * s));
    return button;
}
