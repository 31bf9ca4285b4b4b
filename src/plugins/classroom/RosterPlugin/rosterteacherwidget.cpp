#include "rosterteacherwidget.h"
#include "rosterteacherwidget_p.h"

#include "avatarlabel.h"
#include "comboboxinroom.h"
#include "commandclassroomstate.h"
#include "commandusersettings.h"
#include "model.h"
#include "rosterclient.h"
#include "rostertracknames.h"
#include "rosterwidget.h"
#include "svgpixmapcache.h"
#include "teacherbarstyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOption>

namespace {

constexpr int kNameGap = 12;
constexpr int kIntervalMinimum = 10;
constexpr int kIntervalDefault = 30;
constexpr int kPhraseSpacing = 6;

// A word between the carousel's controls and the room after it. The
// controls and these words read as one phrase; a language that needs no word
// at a place gives a blank text there, which takes no room.
void addPhraseWord(QHBoxLayout* layout, const char* textId, QWidget* parent)
{
    const QString word = qtTrId(textId);
    if (word.trimmed().isEmpty())
        return;
    layout->addWidget(new QLabel(word, parent));
    layout->addSpacing(kPhraseSpacing);
}

} // namespace

// The cast gives null for a parent that is not a RosterWidget. The bar still works then, but the
// region, sharing and ability questions answer false and tracking does nothing.
RosterTeacherWidget::RosterTeacherWidget(QWidget* parent)
    : QWidget(parent), m_roster(qobject_cast<RosterWidget*>(parent))
{
    initUI();

    // initUI has to come first, because the slot works on the controls it creates. The slot is
    // then called once by hand to take up a carousel state that was set before this connection.
    connect(&m_turnPlayInfo, &TurnPlayInfo::changed, this,
            &RosterTeacherWidget::onTurnPlayInfoChanged);
    onTurnPlayInfoChanged();
    updateTurnPlayVisible();
    updateButtonsEnabled();

    // Installed last, so that events caused by building the bar do not yet reach showTeachername.
    // The casts give the list one element type, which the loop needs.
    for (QObject* watched :
         {static_cast<QObject*>(m_nameLabel), static_cast<QObject*>(m_colonLabel),
          static_cast<QObject*>(m_avatar), static_cast<QObject*>(m_turnPlayWidget)})
        watched->installEventFilter(this);
}

RosterTeacherWidget::~RosterTeacherWidget()
{
    // The children outlive this part of the bar while QWidget deletes them.
    for (QObject* watched :
         {static_cast<QObject*>(m_nameLabel), static_cast<QObject*>(m_colonLabel),
          static_cast<QObject*>(m_avatar), static_cast<QObject*>(m_turnPlayWidget)})
        watched->removeEventFilter(this);
}

// ---- Layout -------------------------------------------------------------------

void RosterTeacherWidget::initUI()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(19, 0, 19, 0);

    m_avatar = new AvatarLabel(this);
    m_avatar->setFixedSize(TeacherBar::kAvatarSize);
    layout->addWidget(m_avatar);

    // Lies over the avatar while the teacher is away.
    m_handMask = new QLabel(this);
    m_handMask->setStyleSheet(QStringLiteral(" QLabel { background: transparent;}"));
    m_handMask->setGeometry(18, 4, 34, 34);
    const qreal ratio = m_handMask->devicePixelRatioF();
    m_handMask->setPixmap(SvgPixmapCache::instance().pixmap(
        QStringLiteral(":/Images/hand-mask.svg"), m_handMask->size(), ratio));

    layout->addSpacing(8);
    m_colonLabel = new QLabel(qtTrId("ID_TeacherColon"), this);
    m_colonLabel->setFixedHeight(30);
    // Shown whole or not at all: it gives way to the name.
    m_colonLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(m_colonLabel);

    // Member names come from remote users: never rich text. The label takes
    // what the right-hand panel leaves, and the name is fitted to that.
    m_nameLabel = new QLabel(this);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setScaledContents(true);
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Keeps the name off the first button.
    m_nameLabel->setContentsMargins(0, 0, kNameGap, 0);
    layout->addWidget(m_nameLabel, 1);

    initTeacherLook();
    layout->addStretch(0);

    m_configWidget = new QWidget(this);
    m_configWidget->setObjectName(QStringLiteral("widgetconfig"));
    auto* configLayout = new QHBoxLayout(m_configWidget);
    configLayout->setSpacing(12);
    configLayout->setContentsMargins(0, 0, 0, 0);
    configLayout->setAlignment(Qt::AlignCenter);

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(10);
    m_buttonLayout->setAlignment(Qt::AlignCenter);
    initButtons();
    configLayout->addLayout(m_buttonLayout);

    m_separator = new QLabel(m_configWidget);
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedSize(1, 20);
    m_separator->setStyleSheet(QStringLiteral("background:rgba(255, 255, 255, 0.12);"));
    configLayout->addWidget(m_separator);

    initTurnPlay(m_configWidget);
    configLayout->addWidget(m_turnPlayWidget);
    initAssistantPermission(m_configWidget);
    configLayout->addWidget(m_assistantPermissionWidget);

    layout->addWidget(m_configWidget);
    m_assistantPermissionWidget->hide();
}

void RosterTeacherWidget::initTurnPlay(QWidget* panel)
{
    m_turnPlayWidget = new QWidget(panel);
    m_turnPlayWidget->setObjectName(QStringLiteral("turnPlayWidget"));
    m_turnPlayWidget->setContentsMargins(0, 1, 0, 0);
    auto* layout = new QHBoxLayout(m_turnPlayWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);

    m_turnCheckBox = new QCheckBox(qtTrId("ID_rosterteacher_Shift"), m_turnPlayWidget);
    m_turnCheckBox->setObjectName(QStringLiteral("turnCheckBox"));
    m_turnCheckBox->setStyleSheet(TeacherBarStyle::carouselSwitch());
    m_turnCheckBox->setToolTip(qtTrId("ID_rosterteacher_ShiftTip"));
    layout->addWidget(m_turnCheckBox);
    layout->addSpacing(12);

    // The combo boxes take the labels' size, so the sentence reads as one.
    QFont comboFont = font();
    comboFont.setPixelSize(12);
    m_filterCombo = new ComboBoxInRoom(m_turnPlayWidget, false, false);
    m_filterCombo->setObjectName(QStringLiteral("filterCombo"));
    m_filterCombo->setFont(comboFont);
    m_filterCombo->setToolTip(qtTrId("ID_rosterteacher_RangeTip"));
    m_filterCombo->addItem(qtTrId("ID_All_People2"));
    m_filterCombo->addItem(qtTrId("ID_Available_NonDisabled"));
    layout->addWidget(m_filterCombo);
    layout->addSpacing(kPhraseSpacing);
    addPhraseWord(layout, "ID_rosterteacher_StudentsIn", m_turnPlayWidget);

    m_methodCombo = new ComboBoxInRoom(m_turnPlayWidget, false, false);
    m_methodCombo->setObjectName(QStringLiteral("methodCombo"));
    m_methodCombo->setFont(comboFont);
    m_methodCombo->setToolTip(qtTrId("ID_rosterteacher_OrderTip"));
    m_methodCombo->addItem(qtTrId("ID_rosterteacher_sequence"));
    m_methodCombo->addItem(qtTrId("ID_rosterteacher_random"));
    layout->addWidget(m_methodCombo);
    layout->addSpacing(kPhraseSpacing);
    addPhraseWord(layout, "ID_rosterteacher_OrderEvery", m_turnPlayWidget);

    m_intervalSpin = new QSpinBox(m_turnPlayWidget);
    m_intervalSpin->setObjectName(QStringLiteral("intervalSpin"));
    m_intervalSpin->setFixedSize(47, 18);
    m_intervalSpin->setStyleSheet(TeacherBarStyle::intervalSpin());
    m_intervalSpin->setToolTip(qtTrId("ID_rosterteacher_IntervalTip"));
    layout->addWidget(m_intervalSpin);
    layout->addSpacing(kPhraseSpacing);
    layout->addWidget(new QLabel(qtTrId("ID_seconds_once"), m_turnPlayWidget));
    // Sized once from their items: a combo box that sizes itself again when
    // first shown would lay the whole window out again.
    for (QComboBox* combo :
         {static_cast<QComboBox*>(m_filterCombo), static_cast<QComboBox*>(m_methodCombo)})
        combo->setFixedSize(combo->sizeHint());

    // The controls start from the engine's carousel; only then do they send.
    m_turnCheckBox->setChecked(m_turnPlayInfo.isPlaying());
    connect(m_turnCheckBox, &QCheckBox::toggled, this, &RosterTeacherWidget::onTurnStateChange);
    m_filterCombo->setCurrentIndex(m_turnPlayInfo.filterCameraEnabled() ? 1 : 0);
    connect(m_filterCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RosterTeacherWidget::onFilterCameraChange);
    connect(m_methodCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RosterTeacherWidget::onTurnMethodChange);
    m_methodCombo->setCurrentIndex(m_turnPlayInfo.sequencePlay() ? 0 : 1);
    m_intervalSpin->setMinimum(kIntervalMinimum);
    m_intervalSpin->setValue(kIntervalDefault);
    m_intervalSpin->setValue(m_turnPlayInfo.playInterval());
    connect(m_intervalSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &RosterTeacherWidget::onTurnIntervalChanged);
}

void RosterTeacherWidget::initAssistantPermission(QWidget* panel)
{
    m_assistantPermissionWidget = new QWidget(panel);
    m_assistantPermissionWidget->setObjectName(QStringLiteral("assistantPermissionWidget"));
    auto* layout = new QHBoxLayout(m_assistantPermissionWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new QLabel(qtTrId("ID_rosterteacher_AssistantPermission"), m_assistantPermissionWidget));

    auto* help = new QPushButton(m_assistantPermissionWidget);
    help->setObjectName(QStringLiteral("assisPermissionButton"));
    help->setFixedSize(20, 20);
    help->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; padding: 0px; margin: 0px; }"
        "QPushButton:hover { background: transparent; border: none; padding: 0px; margin: 0px; }"));
    help->setIcon(QIcon(QStringLiteral(":/Images/help.svg")));
    help->setToolTip(qtTrId("ID_rosterteacher_AssistantPermissionTip"));
    layout->addWidget(help);
    layout->addSpacing(6);

    m_assistantPermissionSwitch = new QCheckBox(m_assistantPermissionWidget);
    m_assistantPermissionSwitch->setObjectName(QStringLiteral("assistantPermissionSwitch"));
    m_assistantPermissionSwitch->setStyleSheet(TeacherBarStyle::assistantSwitch());
    layout->addWidget(m_assistantPermissionSwitch);

    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings()) {
        m_assistantPermissionSwitch->setChecked(!settings->assistantHasPermission());
        connect(settings.get(), &CommandUserSettings::assitantPermissionChanged, this,
                &RosterTeacherWidget::onAssistantPermissionChanged);
    }
    connect(m_assistantPermissionSwitch, &QCheckBox::toggled, this,
            &RosterTeacherWidget::onAssisPermissionChange);
}

// ---- What the window answers ------------------------------------------------------

bool RosterTeacherWidget::regionAShown() const
{
    // This and the next three questions are passed on to the window. Without a RosterWidget the
    // answer is false, which hides or disables what depends on it.
    return m_roster && m_roster->classroomRegionAShown();
}

bool RosterTeacherWidget::regionBShown() const
{
    return m_roster && m_roster->classroomRegionBShown();
}

bool RosterTeacherWidget::screenSharing() const
{
    return m_roster && m_roster->classroomScreenSharing();
}

bool RosterTeacherWidget::hasAbility() const
{
    return m_roster && m_roster->classroomHasAbility();
}

// The callers pass fixed strings instead of translated ones, so a button is tracked under the same
// name in every interface language.
void RosterTeacherWidget::track(const QString& buttonName)
{
    if (m_roster)
        m_roster->track(buttonName);
}

// ---- Public operations --------------------------------------------------------------

void RosterTeacherWidget::setConfigVisible(bool visible)
{
    TeacherBar::setShown(m_configWidget, visible);
}

void RosterTeacherWidget::setAssistantPermissionVisible(bool visible)
{
    TeacherBar::setShown(m_assistantPermissionWidget, visible);
    // The switch takes the carousel's place; the carousel comes back only
    // where the class could run it.
    TeacherBar::setShown(m_turnPlayWidget, !visible && isTurnPlayAvailable());
}

// The sheet set on the bar reaches its children, but a widget's own sheet wins. So caption and
// name keep the 14px and the colour from setPresent, while the other labels take the 12px from
// here.
void RosterTeacherWidget::setTabletStyle()
{
    setStyleSheet(QStringLiteral(
        "QWidget {background-color: #FF333333;}  QLabel {color: #FFC3C3C3;  font-size: 12px;}"));
    m_configWidget->setStyleSheet(QStringLiteral("QWidget{background-color: #FF333333;} "));
    m_turnPlayWidget->setStyleSheet(QStringLiteral(
        "QWidget{background-color: #FF333333;} QLabel {background-color: #FF333333; } "));
}

void RosterTeacherWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Lets the style sheet's background paint on this plain widget.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RosterTeacherWidget::showEvent(QShowEvent* event)
{
    // By now isVisible() is true, so showTeachername measures the label instead of only storing
    // the text. The buttons are checked again because what they depend on may have changed while
    // the bar was hidden.
    QWidget::showEvent(event);
    onShortCutBarChanged();
    showTeachername();
    // The panels shown after the bar, and the fitted name, left the bar's
    // layouts stale: settled now, innermost first, the window needs only the
    // one layout pass that follows its show.
    for (QWidget* widget : {m_turnPlayWidget, m_assistantPermissionWidget, m_configWidget,
                            static_cast<QWidget*>(this)})
        widget->layout()->activate();
}

// ---- Assistants' permission -------------------------------------------------------------

void RosterTeacherWidget::onAssisPermissionChange(bool checked)
{
    if (!m_assistantPermissionSwitch)
        return;
    track(RosterTrackName::kRestrictAssistantPermission.toString());
    if (const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings())
        settings->restrictAssistantPermission(checked);
}

void RosterTeacherWidget::onAssistantPermissionChanged()
{
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = RosterClient::userSettings();
    if (!model || !settings || !model->isTeacher(0))
        return;
    // The engine's own change: shown, not sent back.
    const QSignalBlocker blocker(m_assistantPermissionSwitch);
    m_assistantPermissionSwitch->setChecked(!settings->assistantHasPermission());
}

// ---- What the bar's parts share ----------------------------------------------------

int TeacherBar::stageLimit()
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    return state ? state->getOnStageUpperLimite() : 0;
}

void TeacherBar::setShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}
