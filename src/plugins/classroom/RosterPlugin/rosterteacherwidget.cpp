#include "rosterteacherwidget.h"

#include "avatarlabel.h"
#include "balloontipinroom.h"
#include "carouseltracking.h"
#include "classroomconfig.h"
#include "comboboxinroom.h"
#include "commandclassroomstate.h"
#include "commandplayerinfo.h"
#include "commandusersettings.h"
#include "downstageearlier.h"
#include "model.h"
#include "molehandler.h"
#include "molepayload.h"
#include "organization.h"
#include "rosterawards.h"
#include "rosterwidget.h"
#include "svgpixmapcache.h"
#include "zeqcolor.h"

#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QToolButton>
#include <QtGlobal>

#include <set>

namespace {

constexpr int kNameTipMs = 2000;
constexpr int kNameTipAbove = 42;
constexpr int kNameTipMaxWidth = 416;
constexpr int kNameGap = 12;
constexpr int kIntervalMinimum = 10;
constexpr int kIntervalDefault = 30;
constexpr int kPhraseSpacing = 6;
const QSize kAvatarSize(32, 32);

const char kImages[] = ":/componentAudioVideo/images/";

std::shared_ptr<CommandUserSettings> userSettings()
{
    const QPointer<Model> model = Model::getInstance();
    return model ? model->getCommandUserSettings() : nullptr;
}

// How many students the class lets onto the stage; a class whose state is
// unknown lets none.
int stageLimit()
{
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    return state ? state->getOnStageUpperLimite() : 0;
}

// Teacher-like users and group leaders run the class (or their group).
bool isOperator()
{
    const QPointer<Model> model = Model::getInstance();
    return model && (model->isTeacherLike(0) || model->isGroupLeader(0));
}

QString imagePath(const char* image)
{
    return image[0] == ':' ? QString::fromLatin1(image)
                           : QLatin1String(kImages) + QLatin1String(image);
}

// The greyed picture beside each button image: "x.svg" has "x_disabled.svg".
QString disabledImagePath(const char* image)
{
    QString path = imagePath(image);
    path.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("_disabled"));
    return path;
}

// A button that acts lights up under the pointer; one that cannot shows
// greyed and stays dark.
QString buttonStyleSheet(const char* image, const char* checkedImage)
{
    QString style = QStringLiteral("QToolButton {background: transparent; border: none; "
                                   "border-radius: 4px; image: url(%1);}")
                        .arg(imagePath(image));
    if (checkedImage)
        style
            += QStringLiteral("QToolButton:checked {image: url(%1);}").arg(imagePath(checkedImage));
    style += QStringLiteral("QToolButton:hover {background: rgba(255, 255, 255, 0.1);}"
                            "QToolButton:disabled {image: url(%1);}")
                 .arg(disabledImagePath(image));
    if (checkedImage)
        style += QStringLiteral("QToolButton:disabled:checked {image: url(%1);}")
                     .arg(disabledImagePath(checkedImage));
    return style;
}

QString textColor(ZeqColor::ColorLevel level)
{
    return toString(ZeqColor::textColor(level));
}

QString turnCheckBoxStyleSheet()
{
    return QStringLiteral(
               "QCheckBox {spacing: 6px; font-size: 12px; color: %1; background: transparent;}"
               "QCheckBox:checked {color: %2;}"
               "QCheckBox::indicator:unchecked {image: url(:/Images/checkbox-normal.svg);}"
               "QCheckBox::indicator:unchecked:disabled {image: url(:/Images/checkbox-normal.svg);}"
               "QCheckBox::indicator:checked "
               "{image: url(:/images/classroom/button/checkbox_checked.svg);}"
               "QCheckBox::indicator:checked:disabled "
               "{image: url(:/images/classroom/button/checkbox_checked_disabled.svg);}")
        .arg(textColor(ZeqColor::Level2), textColor(ZeqColor::Level0));
}

QString intervalSpinStyleSheet()
{
    return QStringLiteral(
               "QSpinBox {background: transparent; border: 1px solid #5e5f64; border-radius: 2px; "
               "color: %1; font-size: 14px; padding-left: 4px;}"
               "QSpinBox:disabled {color: #85868b;}"
               "QSpinBox::up-button {subcontrol-origin: padding; subcontrol-position: top right;}"
               "QSpinBox::down-button {subcontrol-origin: padding; "
               "subcontrol-position: bottom right;}"
               "QSpinBox::up-arrow {image: url(:/Images/sort_up.svg);}"
               "QSpinBox::up-arrow:hover {image: url(:/Images/sort_up_cli.svg);}"
               "QSpinBox::down-arrow {image: url(:/Images/sort_down.svg);}"
               "QSpinBox::down-arrow:hover {image: url(:/Images/sort_down_cli.svg);}")
        .arg(textColor(ZeqColor::Level2));
}

const QString& assistantSwitchStyleSheet()
{
    static const QString style = QStringLiteral(
        "QCheckBox {spacing: 6px; font-size: 14px; color: #F5F5F5; background: transparent; "
        "border: none; outline: none;}"
        "QCheckBox:disabled {color: #606060;}"
        "QCheckBox:focus {outline: none;}"
        "QCheckBox::indicator {width: 23px; height: 16px; border: none;}"
        "QCheckBox::indicator:unchecked {image: url(:/images/DeviceSwitch/checkbox_close.svg); "
        "image-position: center;}"
        "QCheckBox::indicator:checked {image: url(:/images/DeviceSwitch/checkbox_open.svg); "
        "image-position: center;}"
        "QCheckBox::indicator:disabled {width: 23px; height: 15px; "
        "image: url(:/images/DeviceSwitch/checkbox_disable.svg); image-position: center;}");
    return style;
}

// Touches a panel only on a real change: showing a widget lays it out, and an
// unneeded layout pass before the bar shows costs the window another one.
void setShown(QWidget* widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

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

// The first count user-perceived characters of text.
QString leading(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int i = 0; i < count && end >= 0 && end < text.size(); ++i)
        end = finder.toNextBoundary();
    return text.left(end < 0 ? text.size() : end);
}

void setChecked(QToolButton* button, bool checked, const char* uncheckedTipId,
                const char* checkedTipId)
{
    button->setChecked(checked);
    button->setToolTip(qtTrId(checked ? checkedTipId : uncheckedTipId));
}

} // namespace

RosterTeacherWidget::RosterTeacherWidget(QWidget* parent)
    : QWidget(parent), m_roster(qobject_cast<RosterWidget*>(parent))
{
    initUI();

    connect(&m_turnPlayInfo, &TurnPlayInfo::changed, this,
            &RosterTeacherWidget::onTurnPlayInfoChanged);
    onTurnPlayInfoChanged();
    updateTurnPlayVisible();
    updateButtonsEnabled();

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
    m_avatar->setFixedSize(kAvatarSize);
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
    m_turnCheckBox->setStyleSheet(turnCheckBoxStyleSheet());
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
    m_intervalSpin->setStyleSheet(intervalSpinStyleSheet());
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
    m_assistantPermissionSwitch->setStyleSheet(assistantSwitchStyleSheet());
    layout->addWidget(m_assistantPermissionSwitch);

    if (const std::shared_ptr<CommandUserSettings> settings = userSettings()) {
        m_assistantPermissionSwitch->setChecked(!settings->assistantHasPermission());
        connect(settings.get(), &CommandUserSettings::assitantPermissionChanged, this,
                &RosterTeacherWidget::onAssistantPermissionChanged);
    }
    connect(m_assistantPermissionSwitch, &QCheckBox::toggled, this,
            &RosterTeacherWidget::onAssisPermissionChange);
}

QToolButton* RosterTeacherWidget::makeButton(const char* tipId, const char* image,
                                             const char* checkedImage)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(28, 28);
    button->setToolTip(qtTrId(tipId));
    button->setStyleSheet(buttonStyleSheet(image, checkedImage));
    m_buttonLayout->addWidget(button);
    return button;
}

void RosterTeacherWidget::initButtons()
{
    m_btnResetAll = makeButton(QT_TRID_NOOP("ID_rosterteacher_ResetVideo"),
                               ":/Images/camera-resetstage.svg", nullptr);
    m_btnMuteAll
        = makeButton(QT_TRID_NOOP("ID_rosterteacher_MuteAll"), "unmuteall.svg", "muteall.svg");
    m_btnDownStageAll = makeButton(QT_TRID_NOOP("ID_All_Back_To_Offstage"), "downAll.svg", nullptr);
    m_btnAuthorityAll = makeButton(QT_TRID_NOOP("ID_rosterteacher_AuthorizeOnStage"),
                                   "unAuthorizeAll.svg", "authorizeAll.svg");
    m_btnRewardAll
        = makeButton(QT_TRID_NOOP("ID_rosterteacher_RewardOnStage"), "awardAll.svg", nullptr);
    m_btnReplaceAll
        = makeButton(QT_TRID_NOOP("ID_rosterteacher_ReplaceOnStage"), "replaceAll.svg", nullptr);
    m_btnMoveAll = makeButton(QT_TRID_NOOP("ID_rosterteacher_MoveAllStudentCamerasToBlackboard"),
                              "move_all.svg", nullptr);
    m_btnAuthorizeByUpStage
        = makeButton(QT_TRID_NOOP("ID_rosterteacher_AuthorizeAutomaticallyOnStage"),
                     "authorizeByStage_off.svg", "authorizeByStage_on.svg");
    m_btnDeauthorizeAll = makeButton(QT_TRID_NOOP("ID_rosterteacher_DeauthorizeAll"),
                                     "deauthorizeAll.svg", nullptr);
    const std::pair<QToolButton*, const char*> names[] = {
        {m_btnResetAll, "btnResetAll"},
        {m_btnMuteAll, "btnMuteAll"},
        {m_btnDownStageAll, "btnDownStageAll"},
        {m_btnAuthorityAll, "btnAuthorityAll"},
        {m_btnRewardAll, "btnRewardAll"},
        {m_btnReplaceAll, "btnReplaceAll"},
        {m_btnMoveAll, "btnMoveAll"},
        {m_btnAuthorizeByUpStage, "btnAuthorizeByUpStage"},
        {m_btnDeauthorizeAll, "btnDeauthorizeAll"},
    };
    for (const auto& [button, name] : names)
        button->setObjectName(QLatin1String(name));

    onShortCutBarChanged();
    const QPointer<Model> model = Model::getInstance();
    if (Organization* organization = model ? model->getOrganization() : nullptr) {
        connect(organization, &ClassroomConfig::classroomConfigReady, this,
                &RosterTeacherWidget::onShortCutBarChanged);
    }

    m_btnMuteAll->setCheckable(true);
    updateMuteCheckState();
    m_btnAuthorityAll->setCheckable(true);
    updateAuthorizeCheckedState();
    m_btnAuthorizeByUpStage->setCheckable(true);
    updateAuthorizeByUpStageCheckedState();

    connect(m_btnResetAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonResetAll);
    connect(m_btnMuteAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonMuteAll);
    connect(m_btnDownStageAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonDownStageAll);
    connect(m_btnAuthorityAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonAuthorityAll);
    connect(m_btnRewardAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonRewardAll);
    connect(m_btnReplaceAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonReplaceAll);
    connect(m_btnMoveAll, &QToolButton::clicked, this, &RosterTeacherWidget::onButtonMoveAll);
    connect(m_btnAuthorizeByUpStage, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtonAuthorizeByUpStage);
    connect(m_btnDeauthorizeAll, &QToolButton::clicked, this,
            &RosterTeacherWidget::onButtondeauthorizeAll);

    if (const std::shared_ptr<CommandUserSettings> settings = userSettings()) {
        connect(settings.get(), &CommandUserSettings::muteAllStateChanged, this,
                &RosterTeacherWidget::updateMuteCheckState);
        connect(settings.get(), &CommandUserSettings::authorizeAllStateChanged, this,
                &RosterTeacherWidget::updateAuthorizeCheckedState);
    }
    if (MoleHandler* handler = model ? model->getMoleHandlerAuthorizeByStage() : nullptr) {
        connect(handler, &MoleHandler::moleResponse, this,
                &RosterTeacherWidget::updateAuthorizeByUpStageCheckedState);
    }
}

// ---- What the window answers ------------------------------------------------------

bool RosterTeacherWidget::regionAShown() const
{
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

void RosterTeacherWidget::track(const QString& buttonName)
{
    if (m_roster)
        m_roster->track(buttonName);
}

// ---- Public operations --------------------------------------------------------------

void RosterTeacherWidget::setConfigVisible(bool visible)
{
    setShown(m_configWidget, visible);
}

void RosterTeacherWidget::setAssistantPermissionVisible(bool visible)
{
    setShown(m_assistantPermissionWidget, visible);
    // The switch takes the carousel's place; the carousel comes back only
    // where the class could run it.
    setShown(m_turnPlayWidget, !visible && isTurnPlayAvailable());
}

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
    track(QStringLiteral("限制助教权限"));
    if (const std::shared_ptr<CommandUserSettings> settings = userSettings())
        settings->restrictAssistantPermission(checked);
}

void RosterTeacherWidget::onAssistantPermissionChanged()
{
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    if (!model || !settings || !model->isTeacher(0))
        return;
    // The engine's own change: shown, not sent back.
    const QSignalBlocker blocker(m_assistantPermissionSwitch);
    m_assistantPermissionSwitch->setChecked(!settings->assistantHasPermission());
}

// ---- Whole-class buttons --------------------------------------------------------------

bool RosterTeacherWidget::isButtonEnabledByConfig(const std::pair<QString, bool>& key) const
{
    const QPointer<Model> model = Model::getInstance();
    const Organization* organization = model ? model->getOrganization() : nullptr;
    return !organization || organization->configEnabled(key, true);
}

// The one rule for the buttons' visibility; it runs whenever the regions,
// the screen sharing, the abilities or the configuration change.
void RosterTeacherWidget::onShortCutBarChanged()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const bool a = regionAShown();
    const bool b = regionBShown();
    const bool share = screenSharing();
    const bool stage = stageLimit() != 0;
    m_btnResetAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonResetAll) && a && stage
                              && !share);
    m_btnMuteAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonMuteAll));
    m_btnDownStageAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonDownStageAll));
    m_btnAuthorityAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonAuthorityAll));
    // Awards go to the students shown in region B.
    m_btnRewardAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonRewardAll)
                               && model->isTeacherLike(0) && b);
    m_btnReplaceAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonReplaceAll) && a
                                && stage);
    m_btnMoveAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonMoveAll) && !share);
    m_btnAuthorizeByUpStage->setVisible(
        isButtonEnabledByConfig(ClassroomConfig::ButtonAuthorizeByUpStage));
    m_btnDeauthorizeAll->setVisible(isButtonEnabledByConfig(ClassroomConfig::ButtonDeauthorizeAll));
    updateSeparatorVisible();
}

// Within the right-hand panel: whether the panel itself shows is the
// window's business, and the separator is right before the panel shows.
bool RosterTeacherWidget::hasVisibleButton() const
{
    for (const QToolButton* button :
         {m_btnResetAll, m_btnMuteAll, m_btnDownStageAll, m_btnAuthorityAll, m_btnRewardAll,
          m_btnReplaceAll, m_btnMoveAll, m_btnAuthorizeByUpStage, m_btnDeauthorizeAll}) {
        if (button->isVisibleTo(m_configWidget))
            return true;
    }
    return false;
}

void RosterTeacherWidget::updateSeparatorVisible()
{
    if (m_separator)
        m_separator->setVisible(hasVisibleButton() && m_turnPlayWidget
                                && m_turnPlayWidget->isVisibleTo(m_configWidget));
}

void RosterTeacherWidget::updateButtonsEnabled()
{
    const bool stageShown = regionAShown() || regionBShown();
    for (QToolButton* button : {m_btnResetAll, m_btnMuteAll, m_btnDownStageAll, m_btnAuthorityAll,
                                m_btnRewardAll, m_btnReplaceAll})
        button->setEnabled(stageShown);
    m_btnMoveAll->setEnabled(regionBShown() && hasAbility());
    // The window calls this on every change of regions, sharing and
    // abilities, which the visibility follows as well.
    onShortCutBarChanged();
}

void RosterTeacherWidget::updateMuteCheckState()
{
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    if (!settings)
        return;
    setChecked(m_btnMuteAll, settings->isAllMuted(), QT_TRID_NOOP("ID_rosterteacher_MuteAll"),
               QT_TRID_NOOP("ID_rosterteacher_UnmuteAll"));
}

void RosterTeacherWidget::updateAuthorizeCheckedState()
{
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    if (!settings)
        return;
    setChecked(m_btnAuthorityAll, settings->isAllAuthorized(),
               QT_TRID_NOOP("ID_rosterteacher_AuthorizeOnStage"),
               QT_TRID_NOOP("ID_rosterteacher_DeauthorizeOnStage"));
}

void RosterTeacherWidget::updateAuthorizeByUpStageCheckedState()
{
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    if (!settings)
        return;
    setChecked(m_btnAuthorizeByUpStage, settings->authorizeByUpStage(),
               QT_TRID_NOOP("ID_rosterteacher_AuthorizeAutomaticallyOnStage"),
               QT_TRID_NOOP("ID_rosterteacher_CancelAutomaticAuthorizationOnStage"));
}

void RosterTeacherWidget::onButtonResetAll(bool /*checked*/)
{
    track(QStringLiteral("视频头像复位"));
    if (const QPointer<Model> model = Model::getInstance())
        model->placementAllTop();
}

void RosterTeacherWidget::onButtonMuteAll(bool checked)
{
    track(checked ? QStringLiteral("全体静音") : QStringLiteral("取消全体静音"));
    if (const std::shared_ptr<CommandUserSettings> settings = userSettings())
        settings->muteAll(checked);
    m_btnMuteAll->setChecked(checked);
}

void RosterTeacherWidget::onButtonDownStageAll(bool /*checked*/)
{
    track(QStringLiteral("全体下台"));
    if (const std::shared_ptr<CommandUserSettings> settings = userSettings())
        settings->upStageAll(false);
}

void RosterTeacherWidget::onButtonAuthorityAll(bool checked)
{
    track(checked ? QStringLiteral("台上学生授权") : QStringLiteral("取消台上学生授权"));
    if (const std::shared_ptr<CommandUserSettings> settings = userSettings())
        settings->authorizeAll(checked, false);
}

void RosterTeacherWidget::onButtonRewardAll(bool /*checked*/)
{
    track(QStringLiteral("台上学生奖励"));
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    if (!model || !settings)
        return;
    const quint8 group = model->getGroupId(0);
    std::set<quint64> onStage;
    for (const quint64 uid : model->getOnlinePersons()) {
        if (model->isStudent(uid) && model->getGroupId(uid) == group && settings->isOnStage(uid))
            onStage.insert(uid);
    }
    sendStageAward(*model, onStage);
}

// Off-stage students of the local group come up, each in the place of a
// student whose videos are both on top; the stage never holds more students
// than the class allows.
void RosterTeacherWidget::onButtonReplaceAll(bool /*checked*/)
{
    track(QStringLiteral("更换台上学生"));
    const QPointer<Model> model = Model::getInstance();
    const std::shared_ptr<CommandUserSettings> settings = userSettings();
    const int limit = stageLimit();
    if (!model || !settings || limit <= 0)
        return;
    const quint8 group = model->getGroupId(0);
    std::set<quint64, DownStageEarlier> enter;
    std::set<quint64, DownStageEarlier> leave;
    int studentsOnStage = 0;
    for (const quint64 uid : model->getOnlinePersons()) {
        if (!model->isStudent(uid))
            continue;
        const bool onStage = settings->isOnStage(uid);
        studentsOnStage += onStage ? 1 : 0;
        if (model->isGroupLeader(uid) || model->getGroupId(uid) != group)
            continue;
        if (!onStage)
            enter.insert(uid);
        else if (CommandPlayerInfo(uid, 0).isOnTop() && CommandPlayerInfo(uid, 1).isOnTop())
            leave.insert(uid);
    }
    auto next = leave.begin();
    int count = 0;
    for (const quint64 uid : enter) {
        if (next != leave.end())
            settings->upStage(*next++, false);
        else if (studentsOnStage < limit)
            ++studentsOnStage;
        else
            break;
        settings->upStage(uid, true);
        if (++count == limit)
            break;
    }
}

void RosterTeacherWidget::onButtonMoveAll(bool /*checked*/)
{
    track(QStringLiteral("把所有学生的摄像头移到黑板区"));
    if (const QPointer<Model> model = Model::getInstance())
        model->placementTileAll();
}

void RosterTeacherWidget::onButtonAuthorizeByUpStage(bool checked)
{
    track(checked ? QStringLiteral("上台学生自动授权") : QStringLiteral("取消上台学生自动授权"));
    const QPointer<Model> model = Model::getInstance();
    if (MoleHandler* handler = model ? model->getMoleHandlerAuthorizeByStage() : nullptr)
        handler->sendMolePalette(0, 0, packMoleValue(checked), true, 0);
    m_btnAuthorizeByUpStage->setChecked(checked);
}

void RosterTeacherWidget::onButtondeauthorizeAll(bool /*checked*/)
{
    track(QStringLiteral("全体取消授权"));
    if (const std::shared_ptr<CommandUserSettings> settings = userSettings())
        settings->authorizeAll(false, true);
}

// ---- Carousel ---------------------------------------------------------------------------

// The carousel needs region A on screen and a class that lets students onto
// the stage.
bool RosterTeacherWidget::isTurnPlayAvailable() const
{
    return regionAShown() && stageLimit() != 0;
}

void RosterTeacherWidget::updateTurnPlayVisible()
{
    const bool available = isTurnPlayAvailable();
    if (available) {
        if (m_carousel.shown().on)
            m_turnCheckBox->setChecked(true);
    } else if (m_turnCheckBox->isChecked()) {
        m_turnCheckBox->setChecked(false); // an operator's bar switches it off
    }
    setShown(m_turnPlayWidget, available && m_assistantPermissionWidget->isHidden());
    onShortCutBarChanged();
}

void RosterTeacherWidget::onTurnPlayInfoChanged()
{
    const CarouselState shown = m_carousel.engineChanged();
    const QPointer<Model> model = Model::getInstance();
    const CommandClassroomState* state = model ? model->getCommandClassroomState() : nullptr;
    if (!state || !state->regionAVisible() || !isOperator())
        return;
    showTurnPlay(shown);
}

// Shows the carousel in the controls without sending anything back: an
// interval the spin box cannot hold shows bounded, and the engine keeps its
// own.
void RosterTeacherWidget::showTurnPlay(const CarouselState& carousel)
{
    if (m_turnCheckBox->isChecked() != carousel.on) {
        const QSignalBlocker blocker(m_turnCheckBox);
        m_turnCheckBox->setChecked(carousel.on);
    }
    const int filter = carousel.cameraOnly ? 1 : 0;
    if (m_filterCombo->currentIndex() != filter) {
        const QSignalBlocker blocker(m_filterCombo);
        m_filterCombo->setCurrentIndex(filter);
    }
    const int method = carousel.sequence ? 0 : 1;
    if (m_methodCombo->currentIndex() != method) {
        const QSignalBlocker blocker(m_methodCombo);
        m_methodCombo->setCurrentIndex(method);
    }
    if (m_intervalSpin->value() != carousel.seconds) {
        const QSignalBlocker blocker(m_intervalSpin);
        m_intervalSpin->setValue(carousel.seconds);
    }
}

void RosterTeacherWidget::onTurnStateChange(bool checked)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.on == checked)
        return;
    next.on = checked;
    m_turnChangeKind = checked ? CarouselOn : CarouselOff;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onFilterCameraChange(int index)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || (next.cameraOnly ? 1 : 0) == index)
        return;
    next.cameraOnly = index != 0;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onTurnMethodChange(int index)
{
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.sequence == (index == 0))
        return;
    next.sequence = index == 0;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

void RosterTeacherWidget::onTurnIntervalChanged(int i)
{
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "*** RosterTeacherWidget turn value changed i= " << i;
    CarouselState next = m_carousel.shown();
    if (!isOperator() || next.seconds == i)
        return;
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "*** RosterTeacherWidget turn value changed playInterval = "
        << m_turnPlayInfo.playInterval();
    next.seconds = i;
    m_turnChangeKind = CarouselSettingChanged;
    applyTurnPlay(next);
}

// A change builds on what the controls show: the engine's carousel with the
// user's unanswered changes over it, and the engine's own interval unless the
// user chose another.
void RosterTeacherWidget::applyTurnPlay(const CarouselState& next)
{
    m_carousel.send(next);
    showTurnPlay(next);
    trackCarouselToUse(next.on, next.cameraOnly, next.sequence, next.seconds, m_turnChangeKind);
}

// ---- The teacher ----------------------------------------------------------------------

void RosterTeacherWidget::initTeacherLook()
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    const quint64 teacher = model->getTeacherId();
    m_avatar->updateAvatar(teacher, kAvatarSize);
    setPresent(model->isOnline(teacher) && model->getGroupId(teacher) == Model::getLocalGroupId());
}

void RosterTeacherWidget::setPresent(bool present)
{
    m_handMask->setVisible(!present);
    const QString style = present ? QStringLiteral(" QLabel { font-size: 14px; color: #C3C3C3; }")
                                  : QStringLiteral(" QLabel { font-size: 14px; color: #808080; }");
    m_colonLabel->setStyleSheet(style);
    m_nameLabel->setStyleSheet(style);
}

void RosterTeacherWidget::setTeacher(Roster::Person teacher)
{
    setTeacherName(teacher.name);
    m_avatar->updateAvatar(teacher.uid, kAvatarSize);
    setPresent(teacher.online && teacher.sameGroup);
    m_teacher = std::move(teacher);
    // A teacher who joins late shows at once.
    showTeachername();
}

void RosterTeacherWidget::setTeacherName(const QString& name)
{
    m_teacherName = name;
}

// Fits the name into the room its label got once the bar was laid out. The
// caption gives way when the name would keep less than about three
// characters, and the label never gets less than the name's first character
// and the ellipsis.
void RosterTeacherWidget::showTeachername()
{
    m_nameLabel->ensurePolished();
    m_colonLabel->ensurePolished();
    const QFontMetrics metrics(m_nameLabel->font());
    const QString ellipsis(QChar(0x2026));
    const int nameWidth = metrics.horizontalAdvance(m_teacherName);
    const int minimum = m_teacherName.isEmpty()
        ? 0
        : metrics.horizontalAdvance(leading(m_teacherName, 1) + ellipsis) + 1;
    const int gap = m_nameLabel->contentsMargins().left() + m_nameLabel->contentsMargins().right();
    if (m_nameLabel->minimumWidth() != minimum + gap)
        m_nameLabel->setMinimumWidth(minimum + gap);
    if (!isVisible()) {
        // Nothing to fit into yet; the label's first layout fits it.
        m_nameElided = false;
        setShown(m_colonLabel, true);
        m_nameLabel->setText(m_teacherName);
        return;
    }
    // The caption and the name share what the panel leaves; with the
    // caption shown, it takes its own width of it.
    const int colonWidth = m_colonLabel->sizeHint().width();
    // A bar narrower than its parts need squeezes them all, the panel's too:
    // what it lacks is not the name's to take.
    const int lacking = qMax(0, layout()->minimumSize().width() - width());
    const int shared = m_nameLabel->contentsRect().width()
        + (m_colonLabel->isHidden() ? 0 : colonWidth) - lacking;
    const int enough
        = qMin(nameWidth, metrics.horizontalAdvance(leading(m_teacherName, 3) + ellipsis));
    const bool caption = shared - colonWidth >= qMax(enough, minimum);
    const int room = caption ? shared - colonWidth : shared;
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).info()
        << "**RosterTeacherWidget namelabelWidth=" << room << "namwNeedshowWidth= " << nameWidth;
    const bool cut = nameWidth > room;
    // The tip tells the whole caption and name whenever part of it is gone.
    m_nameElided = cut || !caption;
    setShown(m_colonLabel, caption);
    m_nameLabel->setText(cut ? metrics.elidedText(m_teacherName, Qt::ElideRight, room)
                             : m_teacherName);
    m_nameLabel->repaint();
}

void RosterTeacherWidget::showNameTip(bool show)
{
    if (!m_nameElided)
        return;
    if (!m_nameTip) {
        m_nameTip = new BalloonTipInRoom(this);
        // Added to the tip's own look, which it keeps.
        m_nameTip->setStyleSheet(m_nameTip->styleSheet()
                                 + QStringLiteral("QLabel { background:transparent ;}"));
        m_nameTip->setMaximumWidth(kNameTipMaxWidth);
        m_nameTip->setTopmost();
        m_nameTip->disableAutoHide();
    }
    if (!m_tipTimer) {
        m_tipTimer = new QTimer(this);
        m_tipTimer->setSingleShot(true);
        connect(m_tipTimer, &QTimer::timeout, this, &RosterTeacherWidget::onNameTipTimeout);
    }
    m_nameTip->setText(m_colonLabel->text() + m_teacherName, Qt::PlainText, false);
    m_tipTimer->stop();
    m_nameTip->setPositionFunction([this] { nameTipPosition(); });
    m_nameTip->setVisible(show);
    m_tipTimer->start(kNameTipMs);
}

void RosterTeacherWidget::nameTipPosition()
{
    if (!m_nameTip)
        return;
    const QPoint topLeft = m_avatar->parentWidget()->mapToGlobal(m_avatar->geometry().topLeft());
    m_nameTip->move(topLeft - QPoint(0, kNameTipAbove));
}

void RosterTeacherWidget::onNameTipTimeout()
{
    if (m_nameTip)
        m_nameTip->hide();
}

bool RosterTeacherWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_turnPlayWidget) {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && isVisible())
            showTeachername();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_nameLabel && watched != m_colonLabel && watched != m_avatar)
        return QWidget::eventFilter(watched, event);
    if (watched == m_nameLabel && event->type() == QEvent::Resize) {
        showTeachername();
        return QWidget::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragArmed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        m_dragArmed = false;
        showNameTip(true);
        break;
    case QEvent::MouseMove: {
        // Dragging the teacher, while region A is hidden, drags the local
        // user onto the stage: asked once per press of the left button.
        const bool leftHeld = static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton;
        const std::shared_ptr<CommandUserSettings> settings = userSettings();
        if (m_dragArmed && leftHeld && settings && !regionAShown() && hasAbility()) {
            m_dragArmed = false;
            settings->dragToStage(Model::getLocalUserId(), false);
        }
        break;
    }
    case QEvent::Enter:
        showNameTip(true);
        break;
    case QEvent::Leave:
        showNameTip(false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
