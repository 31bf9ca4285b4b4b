#pragma once

#include <QObject>

// What kind of class this is, and the stage area of the classroom.
class CommandClassroomState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CommandClassroomState)
public:
    CommandClassroomState();
    ~CommandClassroomState() override;

    bool hasDoubleCamera() const;
    bool isDoubleTeacherClass() const;
    bool isOnlineDoubleTeacherClass() const;
    bool isJointMasterClass() const;
    bool isMasterClassroom() const;
    bool regionAVisible() const;
    int getOnStageUpperLimite() const; // 0: no student may go on stage

    void setStageAreaVisible(bool visible);
};
