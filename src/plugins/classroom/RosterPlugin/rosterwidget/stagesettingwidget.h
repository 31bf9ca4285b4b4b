#pragma once

#include <QButtonGroup>
#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;
class QToolButton;
class TimeSlider;

// The controller roster's second page: the class-wide stage settings (hands up
// to the stage, the carousel, the assistants' permission). It shows them and
// reports what the user changes; its setters report nothing.
class StageSettingWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StageSettingWidget)
public:
    StageSettingWidget(double scale, bool unused, QWidget* parent);
    ~StageSettingWidget() override;

    // The strips the window may be dragged by.
    QList<QWidget*> dragAreas() const;

    void setHandupStage(bool on);
    // The engine's own carousel state; silent, so it never comes back as a
    // change. An interval the user is still choosing is kept.
    void setCarouselState(bool on, bool cameraOnly, bool sequence, int seconds);
    bool isCarouselOn() const;
    bool isCameraOnly() const;
    bool isSequence() const;
    int carouselInterval() const;
    // Whether the user moved the interval since the last setCarouselState that
    // took the engine's, so that the engine's own interval can be sent back
    // otherwise.
    bool isIntervalChangedByUser() const { return m_intervalChangedByUser; }
    void setCarouselOn(bool on);
    void setCarouselEnabled(bool enabled);
    void setAssistantPermissionVisible(bool visible);
    void setRestrictAssistantPermission(bool restrict);

    QString switchStyleSheet() const;
    QString radioStyleSheet() const;

signals:
    void closeRoster();
    void backToRoster();
    void handupStage(bool check);
    void CarouselStateChange(int operationType);
    void restrictAssistantPermissionChanged(bool check);

private:
    void onCarouselSwitchClicked(bool checked);
    void onParticipantsClicked();
    void onOrderClicked();
    void onIntervalChanged();
    void onIntervalSettled();
    void onAssistantSwitchClicked(bool checked);

    const double m_scale;
    QPointer<QWidget> m_titleBar;
    QPointer<QWidget> m_bottomFiller;
    QPointer<QToolButton> m_handupSwitch;
    QPointer<QToolButton> m_carouselSwitch;
    QButtonGroup m_participantsGroup;
    QButtonGroup m_orderGroup;
    QPointer<QWidget> m_carouselPanel;
    QPointer<TimeSlider> m_timeSlider;
    QPointer<QTimer> m_intervalTimer;
    QPointer<QToolButton> m_assistantSwitch;
    QPointer<QWidget> m_assistantSection;
    bool m_intervalChangedByUser = false;
};
