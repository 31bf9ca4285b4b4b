#pragma once

#include <QObject>
#include <QString>

// Per-member and whole-class commands on stage, authorisation, microphone and
// chat, and the signals that report their outcome.
class CommandUserSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandUserSettings)
public:
    CommandUserSettings();
    ~CommandUserSettings() override;

    void upStage(quint64 uid, bool up);
    void upStageAll(bool up);
    void trackUpStage(const QString& source);
    void authorize(quint64 uid);
    void deauthorize(quint64 uid);
    // (on, false): students on stage; (false, true): everyone.
    void authorizeAll(bool on, bool everyone);
    void mute(quint64 uid);
    void unmute(quint64 uid);
    void muteAll(bool mute);
    void silence(quint64 uid, quint64 operatorId, uint durationSecs, int reason);
    void undoSilence(quint64 uid, quint64 operatorId, uint durationSecs, int reason);
    void privateChat(quint64 uid);
    // seconds: 0 may re-enter at once, < 0 never, else after that many seconds.
    void kickoutUser(quint64 uid, int seconds);
    void dragToStage(quint64 uid, bool drag);
    void restrictAssistantPermission(bool restrict);

    bool isOnStage(quint64 uid) const;
    bool isAuthorized(quint64 uid) const;
    bool isMuted(quint64 uid) const;
    bool isSilent(quint64 uid) const;
    bool isAllMuted() const;
    bool isAllAuthorized() const;
    bool authorizeByUpStage() const;
    bool assistantHasPermission() const;

signals:
    void stageStateChanged(quint64 uid, bool onStage);
    void authorizeStateChanged(quint64 uid, bool authorized);
    void muteStateChanged(quint64 uid, bool muted);
    void silenceStateChanged(quint64 uid, quint64 operatorId, bool silenced, uint duration);
    void silenceAllStateChanged(bool silenced, quint64 operatorId, bool fromServer);
    void muteAllStateChanged();
    void authorizeAllStateChanged();
    void assitantPermissionChanged();
};
