#include "rosterteacherwidget.h"

#include "rosterwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

RosterTeacherWidget::RosterTeacherWidget(QWidget* parent)
    : QWidget(parent), m_roster(qobject_cast<RosterWidget*>(parent))
{
    initUI();
}

RosterTeacherWidget::~RosterTeacherWidget() = default;

void RosterTeacherWidget::initUI()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(19, 0, 19, 0);

    m_colonLabel = new QLabel(qtTrId("ID_TeacherColon"), this);
    m_colonLabel->setFixedHeight(30);
    layout->addWidget(m_colonLabel);

    // Member names come from remote users: never rich text.
    m_nameLabel = new QLabel(this);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setScaledContents(true);
    layout->addWidget(m_nameLabel);
    layout->addStretch(0);

    m_configWidget = new QWidget(this);
    m_configWidget->setObjectName(QStringLiteral("widgetconfig"));
    auto* configLayout = new QHBoxLayout(m_configWidget);
    configLayout->setSpacing(12);
    configLayout->setContentsMargins(0, 0, 0, 0);
    configLayout->setAlignment(Qt::AlignCenter);

    m_turnPlayWidget = new QWidget(m_configWidget);
    m_turnPlayWidget->setObjectName(QStringLiteral("turnPlayWidget"));
    configLayout->addWidget(m_turnPlayWidget);

    m_assistantPermissionWidget = new QWidget(m_configWidget);
    m_assistantPermissionWidget->setObjectName(QStringLiteral("assistantPermissionWidget"));
    configLayout->addWidget(m_assistantPermissionWidget);
    m_assistantPermissionWidget->hide();

    layout->addWidget(m_configWidget);
}

void RosterTeacherWidget::setTeacher(Roster::Person teacher)
{
    m_teacherName = teacher.name;
    m_nameLabel->setText(m_teacherName);
    m_teacher = std::move(teacher);
}

void RosterTeacherWidget::setConfigVisible(bool visible)
{
    m_configWidget->setVisible(visible);
}

void RosterTeacherWidget::setAssistantPermissionVisible(bool visible)
{
    m_assistantPermissionWidget->setVisible(visible);
    m_turnPlayWidget->setVisible(!visible && m_roster && m_roster->classroomRegionAShown());
}

void RosterTeacherWidget::setTabletStyle()
{
    setStyleSheet(QStringLiteral(
        "QWidget {background-color: #FF333333;}  QLabel {color: #FFC3C3C3;  font-size: 12px;}"));
    m_configWidget->setStyleSheet(QStringLiteral("QWidget{background-color: #FF333333;} "));
    m_turnPlayWidget->setStyleSheet(QStringLiteral(
        "QWidget{background-color: #FF333333;} QLabel {background-color: #FF333333; } "));
}

void RosterTeacherWidget::updateTurnPlayVisible()
{
    // Follows region A once the carousel controls are in the bar.
}

void RosterTeacherWidget::updateButtonsEnabled()
{
    // Follows the stage regions once the whole-class buttons are in the bar.
}

void RosterTeacherWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Lets the style sheet's background paint on this plain widget.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
