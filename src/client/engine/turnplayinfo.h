#pragma once

#include <QObject>

// The class's carousel of student videos; every instance shows the one shared
// carousel state.
class TurnPlayInfo final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TurnPlayInfo)
public:
    explicit TurnPlayInfo(QObject* parent = nullptr);
    ~TurnPlayInfo() override;

    bool isPlaying() const;
    bool filterCameraEnabled() const;
    bool sequencePlay() const;
    int playInterval() const; // seconds

    void syncTurnPlayState(bool on, bool cameraOnly, bool sequence, int seconds);

signals:
    void changed();
};
