#include "stagesettingwidget.h"

#include "carouseltracking.h"
#include "timeslider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QDebug>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

namespace {

// Quiet time after the last slider movement before the interval is reported.
constexpr int kIntervalSettleMs = 50;

} // namespace

StageSettingWidget::StageSettingWidget(double scale, bool, QWidget* parent)
    : QWidget(parent)
    , m_scale(scale)
{
    const double s = scale;
    const QString heading = QStringLiteral("QLabel{background: transparent;border:none;padding:0px;"
                                           "margin:0px;font-size: %1px;color: #E6E6E6;}")
                                .arg(qFloor(18 * s));
    const QString note = QStringLiteral("QLabel{background: transparent;border:none;padding:0px;"
                                        "margin:0px;font-size: %1px;color: #868686;}")
                             .arg(qFloor(14 * s));
    auto label = [this](const char* textId, const QString& style, bool wrap = false) {
        auto* l = new QLabel(qtTrId(textId), this);
        l->setStyleSheet(style);
        l->setAlignment(Qt::AlignLeft);
        l->setWordWrap(wrap);
        return l;
    };
    auto makeSwitch = [this, s] {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        // The images alone do not show a disabled switch; it must look greyed.
        button->setStyleSheet(switchStyleSheet()
                              + QStringLiteral("QToolButton:disabled {image:url(:/Images/rosterNew/"
                                               "check_close_disable.svg);}QToolButton:disabled:"
                                               "checked {image:url(:/Images/rosterNew/"
                                               "check_open_disable.svg);}"));
        button->setFixedSize(qFloor(36 * s), qFloor(24 * s));
        button->setAttribute(Qt::WA_MacShowFocusRect, false);
        return button;
    };
    auto row = [](QLabel* text, QToolButton* button) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        layout->addStretch();
        layout->addWidget(button);
        return layout;
    };
    auto radioRow = [this, s](QButtonGroup& group, const char* first, const char* second) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(int(36 * s));
        int id = 0;
        for (const char* textId : {first, second}) {
            auto* radio = new QRadioButton(qtTrId(textId), this);
            radio->setStyleSheet(radioStyleSheet());
            group.addButton(radio, id++);
            layout->addWidget(radio);
        }
        layout->addStretch();
        return layout;
    };

    setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(int(24 * s), 0, int(24 * s), 0);
    page->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setFixedHeight(int(66 * s));
    auto* title = new QHBoxLayout(m_titleBar);
    title->setSpacing(0);
    title->setContentsMargins(0, int(24 * s), int(14 * s), int(6 * s));
    auto* back = new QPushButton(m_titleBar);
    back->setFixedSize(int(36 * s), int(36 * s));
    back->setStyleSheet(QStringLiteral("QPushButton{background: transparent;image:url(:/Images/"
                                       "rosterNew/back.svg);border:none;}"));
    title->addWidget(back);
    title->addSpacing(int(4 * s));
    auto* titleLabel = new QLabel(qtTrId("ID_Settings"), m_titleBar);
    titleLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#E6E6E6;}")
            .arg(qFloor(20 * s)));
    titleLabel->ensurePolished();
    titleLabel->setFixedSize(titleLabel->sizeHint());
    title->addWidget(titleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    title->addStretch();
    auto* close = new QPushButton(m_titleBar);
    close->setFixedSize(int(36 * s), int(36 * s));
    close->setStyleSheet(QStringLiteral("QPushButton{background: transparent;image:url(:/Images/"
                                        "rosterNew/close.svg);border:none;}"));
    title->addWidget(close);
    page->addWidget(m_titleBar);
    page->addSpacing(int(20 * s));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(int(152 * s), 0, int(152 * s), 0);
    column->setSpacing(0);
    column->addWidget(label("ID_UpstageSetting", heading));
    column->addSpacing(int(16 * s));
    m_handupSwitch = makeSwitch();
    m_handupSwitch->setObjectName(QStringLiteral("handupSwitch"));
    column->addLayout(row(label("ID_qhanduplist_OnStageWhenRaise", heading), m_handupSwitch));
    column->addSpacing(int(6 * s));
    column->addWidget(label("ID_StudentHandup_CameraAtEnd", note, true));
    column->addSpacing(int(22 * s));
    m_carouselSwitch = makeSwitch();
    m_carouselSwitch->setObjectName(QStringLiteral("carouselSwitch"));
    column->addLayout(row(label("ID_SeatingOrderEvery", heading), m_carouselSwitch));

    m_carouselPanel = new QWidget(this);
    auto* panel = new QVBoxLayout(m_carouselPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addSpacing(int(16 * s));
    panel->addWidget(label("ID_SeatingOrderContain", heading), 1);
    panel->addSpacing(int(8 * s));
    panel->addLayout(
        radioRow(m_participantsGroup, "ID_lotteryWidget_OnlineStudents", "ID_StudentOpenCamera"));
    panel->addSpacing(int(22 * s));
    panel->addWidget(label("ID_CarouselOrder", heading), 1);
    panel->addSpacing(int(16 * s));
    panel->addLayout(radioRow(m_orderGroup, "ID_rosterteacher_sequence", "ID_rosterteacher_random"));
    panel->addSpacing(int(22 * s));
    panel->addWidget(label("ID_CarouselTime", heading));
    panel->addSpacing(int(6 * s));
    panel->addWidget(label("ID_AfterTimeStudentshowCamera", note, true));
    m_timeSlider = new TimeSlider(s, this);
    panel->addWidget(m_timeSlider);
    column->addWidget(m_carouselPanel);

    m_assistantSection = new QWidget(this);
    m_assistantSection->setObjectName(QStringLiteral("assistantSection"));
    m_assistantSection->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_assistantSection->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
    auto* assistant = new QVBoxLayout(m_assistantSection);
    assistant->setContentsMargins(0, int(30 * s), 0, 0);
    assistant->setAlignment(Qt::AlignTop);
    assistant->addWidget(label("ID_rosterteacher_PermissionSetting", heading), 32);
    assistant->addSpacing(int(14 * s));
    m_assistantSwitch = makeSwitch();
    m_assistantSwitch->setObjectName(QStringLiteral("assistantSwitch"));
    assistant->addLayout(row(label("ID_rosterteacher_AssistantPermission", heading),
                             m_assistantSwitch),
                         32);
    assistant->addWidget(label("ID_rosterteacher_AssistantPermissionTip", note, true), 32);
    assistant->addStretch();
    column->addWidget(m_assistantSection);
    column->addStretch();
    page->addLayout(column);

    m_bottomFiller = new QWidget(this);
    m_bottomFiller->setStyleSheet(QStringLiteral("QWidget{background:transparent;}"));
    m_bottomFiller->setFixedHeight(qFloor(24 * s));
    page->addWidget(m_bottomFiller);

    m_intervalTimer = new QTimer(this);
    m_intervalTimer->setInterval(kIntervalSettleMs);

    connect(m_carouselSwitch, &QToolButton::clicked, this,
            &StageSettingWidget::onCarouselSwitchClicked);
    connect(&m_participantsGroup, &QButtonGroup::idClicked, this,
            &StageSettingWidget::onParticipantsClicked);
    connect(&m_orderGroup, &QButtonGroup::idClicked, this, &StageSettingWidget::onOrderClicked);
    connect(m_timeSlider, &QSlider::valueChanged, this, &StageSettingWidget::onIntervalChanged);
    connect(m_intervalTimer, &QTimer::timeout, this, &StageSettingWidget::onIntervalSettled);
    connect(m_assistantSwitch, &QToolButton::clicked, this,
            &StageSettingWidget::onAssistantSwitchClicked);
    connect(m_handupSwitch, &QToolButton::clicked, this, &StageSettingWidget::handupStage);
    connect(back, &QPushButton::clicked, this, &StageSettingWidget::backToRoster);
    connect(close, &QPushButton::clicked, this, &StageSettingWidget::closeRoster);
}

StageSettingWidget::~StageSettingWidget() = default;

QList<QWidget*> StageSettingWidget::dragAreas() const
{
    QList<QWidget*> areas;
    if (m_titleBar)
        areas << m_titleBar;
    if (m_bottomFiller)
        areas << m_bottomFiller;
    return areas;
}

void StageSettingWidget::setHandupStage(bool on)
{
    if (m_handupSwitch)
        m_handupSwitch->setChecked(on);
}

void StageSettingWidget::setCarouselState(bool on, bool cameraOnly, bool sequence, int seconds)
{
    if (m_carouselSwitch)
        m_carouselSwitch->setChecked(on);
    if (m_carouselPanel)
        m_carouselPanel->setVisible(on);
    if (QAbstractButton* participants = m_participantsGroup.button(cameraOnly ? 1 : 0))
        participants->setChecked(true);
    if (QAbstractButton* order = m_orderGroup.button(sequence ? 0 : 1))
        order->setChecked(true);
    // An interval the user is still choosing has not gone out yet: it
    // stands, and goes once it settles.
    if (m_intervalTimer && m_intervalTimer->isActive())
        return;
    if (m_timeSlider) {
        // The engine's own interval is no change of the user's.
        const QSignalBlocker blocker(m_timeSlider);
        m_timeSlider->setValue(seconds);
    }
    m_intervalChangedByUser = false;
}

bool StageSettingWidget::isCarouselOn() const
{
    return m_carouselSwitch && m_carouselSwitch->isChecked();
}

bool StageSettingWidget::isCameraOnly() const
{
    // checkedId is -1 until a radio is checked, and the constructor checks none, so before the
    // first setCarouselState or click this is true and isSequence is false.
    return m_participantsGroup.checkedId() != 0;
}

bool StageSettingWidget::isSequence() const
{
    return m_orderGroup.checkedId() == 0;
}

int StageSettingWidget::carouselInterval() const
{
    // 0 lies outside the slider's range and means that the slider is gone.
    return m_timeSlider ? m_timeSlider->value() : 0;
}

// Sets the switch and the panel together, as a click does, but emits nothing and leaves the
// options and the interval flag as they are.
void StageSettingWidget::setCarouselOn(bool on)
{
    if (!m_carouselSwitch)
        return;
    m_carouselSwitch->setChecked(on);
    if (m_carouselPanel)
        m_carouselPanel->setVisible(on);
}

void StageSettingWidget::setCarouselEnabled(bool enabled)
{
    if (m_carouselSwitch)
        m_carouselSwitch->setEnabled(enabled);
}

void StageSettingWidget::setAssistantPermissionVisible(bool visible)
{
    if (m_assistantSection)
        m_assistantSection->setVisible(visible);
}

// Checked means restricted, in the same sense as the value of restrictAssistantPermissionChanged.
void StageSettingWidget::setRestrictAssistantPermission(bool restrict)
{
    if (m_assistantSwitch)
        m_assistantSwitch->setChecked(restrict);
}

QString StageSettingWidget::switchStyleSheet() const
{
    return QStringLiteral(
        "QToolButton {background: transparent; border:none;margin:0px;padding:0px;image:url(:/"
        "Images/rosterNew/check_close.svg);}QToolButton:checked {background: transparent; "
        "border:none;margin:0px;padding:0px;image:url(:/Images/rosterNew/check_open.svg);}");
}

// Both indicator states share one size, so the text does not shift when a radio is checked. At
// scale 1.5 the spacing is 9 px, the font 27 px and the indicator 39 px.
QString StageSettingWidget::radioStyleSheet() const
{
    return QStringLiteral(
               "QRadioButton{spacing:%1px;font-size:%2px;color: #BBBBBB;}QRadioButton::indicator::"
               "unchecked{width:%3px;height:%3px;image:url(:/Images/rosterNew/radio_unchecked.svg);}"
               "QRadioButton::indicator::checked{width:%3px;height:%3px;image:url(:/Images/"
               "rosterNew/radio_checked.svg);}")
        .arg(qFloor(6 * m_scale))
        .arg(qFloor(18 * m_scale))
        .arg(qFloor(26 * m_scale));
}

// The button has toggled before clicked arrives, so isCarouselOn already gives the new state to a
// slot called by this signal.
void StageSettingWidget::onCarouselSwitchClicked(bool checked)
{
    emit CarouselStateChange(checked ? CarouselOn : CarouselOff);
    if (m_carouselPanel)
        m_carouselPanel->setVisible(checked);
}

// Runs for a click on the radio that is already checked too, so the report does not prove that a
// value differs.
void StageSettingWidget::onParticipantsClicked()
{
    emit CarouselStateChange(CarouselSettingChanged);
}

void StageSettingWidget::onOrderClicked()
{
    emit CarouselStateChange(CarouselSettingChanged);
}

// start() on a running timer begins the wait again. Changes at 0, 20 and 40 ms thus give one
// report, at about 90 ms.
void StageSettingWidget::onIntervalChanged()
{
    m_intervalChangedByUser = true;
    if (m_intervalTimer)
        m_intervalTimer->start();
}

// The signal carries no value; carouselInterval gives the position the slider came to rest at.
// m_intervalChangedByUser stays set until the next setCarouselState.
void StageSettingWidget::onIntervalSettled()
{
    if (m_intervalTimer)
        m_intervalTimer->stop();
    emit CarouselStateChange(CarouselSettingChanged);
}

void StageSettingWidget::onAssistantSwitchClicked(bool checked)
{
    qInfo() << "Assistant permission order box clicked:" << checked;
    emit restrictAssistantPermissionChanged(checked);
}
