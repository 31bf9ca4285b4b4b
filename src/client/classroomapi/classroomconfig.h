#pragma once

#include <QObject>
#include <QString>

#include <utility>

// Configuration of the classroom's buttons and tools, as the organisation set
// it; each button key comes with its factory default.
class ClassroomConfig : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ClassroomConfig)
public:
    explicit ClassroomConfig(QObject* parent = nullptr);
    ~ClassroomConfig() override;

    static const std::pair<QString, bool> ButtonResetAll;
    static const std::pair<QString, bool> ButtonMuteAll;
    static const std::pair<QString, bool> ButtonDownStageAll;
    static const std::pair<QString, bool> ButtonAuthorityAll;
    static const std::pair<QString, bool> ButtonRewardAll;
    static const std::pair<QString, bool> ButtonReplaceAll;
    static const std::pair<QString, bool> ButtonMoveAll;
    static const std::pair<QString, bool> ButtonAuthorizeByUpStage;
    static const std::pair<QString, bool> ButtonDeauthorizeAll;
    static const QString ButtonLottery;
    static const QString Group;

signals:
    void classroomConfigReady();
};
