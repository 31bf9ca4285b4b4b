#include "rosterwidget.h"

#include "commandclassroomstate.h"
#include "framelessmanager.h"
#include "model.h"
#include "rosteritemdelegate.h"
#include "rosteritemdelegate_asstea.h"
#include "rostermodel.h"
#include "rostermodel_asstea.h"
#include "rostersortfilterproxymodel.h"
#include "rostersortfilterproxymodel_asstea.h"
#include "ui_rosterwidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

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

} // namespace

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
