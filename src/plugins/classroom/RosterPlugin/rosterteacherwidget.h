#pragma once

#include "carouselpending.h"
#include "rosterperson.h"
#include "turnplayinfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

class AvatarLabel;
class BalloonTipInRoom;
class ComboBoxInRoom;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class RosterWidget;

// The whole-class bar below the classic roster's tables: the class teacher on
// the left; on the right, for a user who may operate the class, the
// whole-class buttons, the carousel controls and the assistants' permission
// switch. It keeps no classroom state: what it shows is read back from the
// engine, and every action is a command to the engine.
class RosterTeacherWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterTeacherWidget)
public:
    // The parent is the classic roster window, whose queries and tracking the
    // bar uses.
    explicit RosterTeacherWidget(QWidget* parent);
    ~RosterTeacherWidget() override;

    void setTeacher(Roster::Person teacher);
    const Roster::Person& teacher() const { return m_teacher; }
    void setConfigVisible(bool visible);
    void setAssistantPermissionVisible(bool visible);
    void setTabletStyle();
    void updateTurnPlayVisible();
    void updateButtonsEnabled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onTurnStateChange(bool checked);
    void onFilterCameraChange(int index);
    void onTurnMethodChange(int index);
    void onTurnIntervalChanged(int i);
    void onTurnPlayInfoChanged();
    void onButtonResetAll(bool checked);
    void onButtonMuteAll(bool checked);
    void onButtonDownStageAll(bool checked);
    void onButtonAuthorityAll(bool checked);
    void onButtonRewardAll(bool checked);
    void onButtonReplaceAll(bool checked);
    void onButtonMoveAll(bool checked);
    void onButtonAuthorizeByUpStage(bool checked);
    void onButtondeauthorizeAll(bool checked);
    void updateMuteCheckState();
    void updateAuthorizeCheckedState();
    void updateAuthorizeByUpStageCheckedState();
    void onShortCutBarChanged();
    void onAssisPermissionChange(bool checked);

private:
    void initUI();
    void initTeacherLook();
    void initTurnPlay(QWidget* panel);
    void initAssistantPermission(QWidget* panel);
    void initButtons();
    QToolButton* makeButton(const char* tipId, const char* image, const char* checkedImage);

    bool regionAShown() const;
    bool regionBShown() const;
    bool screenSharing() const;
    bool hasAbility() const;
    void track(const QString& buttonName);

    bool isButtonEnabledByConfig(const std::pair<QString, bool>& key) const;
    bool hasVisibleButton() const;
    void updateSeparatorVisible();
    bool isTurnPlayAvailable() const;
    void showTurnPlay(const CarouselState& carousel);
    void applyTurnPlay(const CarouselState& next);

    void setPresent(bool present);
    void setTeacherName(const QString& name);
    void showTeachername();
    void showNameTip(bool show);
    void nameTipPosition();
    void onNameTipTimeout();
    void onAssistantPermissionChanged();

    Roster::Person m_teacher;
    QString m_teacherName;
    QPointer<RosterWidget> m_roster;
    QTimer* m_tipTimer = nullptr;
    AvatarLabel* m_avatar = nullptr;
    QLabel* m_handMask = nullptr;
    QLabel* m_colonLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    bool m_nameElided = false;
    bool m_dragArmed = false; // a left press on the teacher may ask for one drag
    QWidget* m_configWidget = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QWidget* m_turnPlayWidget = nullptr;
    QPointer<BalloonTipInRoom> m_nameTip;
    QCheckBox* m_turnCheckBox = nullptr;
    ComboBoxInRoom* m_filterCombo = nullptr;
    ComboBoxInRoom* m_methodCombo = nullptr;
    QSpinBox* m_intervalSpin = nullptr;
    QToolButton* m_btnResetAll = nullptr;
    QToolButton* m_btnMuteAll = nullptr;
    QToolButton* m_btnDownStageAll = nullptr;
    QToolButton* m_btnRewardAll = nullptr;
    QToolButton* m_btnReplaceAll = nullptr;
    QToolButton* m_btnAuthorityAll = nullptr;
    QToolButton* m_btnMoveAll = nullptr;
    QToolButton* m_btnAuthorizeByUpStage = nullptr;
    QToolButton* m_btnDeauthorizeAll = nullptr;
    QLabel* m_separator = nullptr;
    QWidget* m_assistantPermissionWidget = nullptr;
    QCheckBox* m_assistantPermissionSwitch = nullptr;
    TurnPlayInfo m_turnPlayInfo;
    CarouselPending m_carousel {m_turnPlayInfo};
    int m_turnChangeKind = 0;
};
