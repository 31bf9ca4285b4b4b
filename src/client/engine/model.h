#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <set>
#include <vector>

class CommandClassroomState;
class CommandEquipmentState;
class CommandGroup;
class CommandUserSettings;
class MoleHandler;
class Organization;

// The client's classroom model: every member, client and class fact, and the
// command objects that carry the user's requests to the server.
class Model final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Model)
public:
    ~Model() override;

    static QPointer<Model> getInstance();

    // Process-wide: they answer even while no model exists.
    static quint64 getLocalUserId();
    static quint8 getLocalGroupId();

    // Members (uid 0 is the local user).
    std::set<quint64> getAllPersons() const;
    std::set<quint64> getOnlinePersons() const;
    QString getUserName(quint64 uid) const;
    bool isOnline(quint64 uid) const; // on any client
    bool isOnline(quint64 uid, quint8 clientId) const;
    bool isTeacher(quint64 uid) const;
    bool isTeacherAssistant(quint64 uid) const;
    bool isTeacherLike(quint64 uid) const; // teacher or assistant
    bool isStudent(quint64 uid) const;
    bool isGroupLeader(quint64 uid) const;
    quint8 getGroupId(quint64 uid) const;

    // Clients of a member. The member-level forms answer for the main client:
    // the first online one, else the first one.
    quint32 getClientType(quint64 uid) const;
    quint32 getClientType(quint64 uid, quint8 clientId) const;
    int getClientOSFlag(quint64 uid) const;
    int getClientOSFlag(quint64 uid, quint8 clientId) const;
    std::vector<quint8> getAllClientID(quint64 uid) const; // in join order
    quint8 getCurrentMicDeviceClientID(quint64 uid) const;
    quint8 getCurrentCameraDeviceClientID(quint64 uid) const;

    // The class.
    quint64 getTeacherId() const; // 0 when there is none
    quint32 getEndTime() const; // seconds since the epoch
    bool isTabletClass() const;
    bool getScreenShareFlag() const;
    bool isLocalClassroom() const;
    bool inMasterClassoom() const;

    // Commands.
    void placementAllTop();
    void placementTileAll();
    bool setSortedStudents(std::vector<quint64> students);
    bool getCommonTrackParams(QMap<QString, QVariant>& params);

    // Objects that live as long as the model.
    std::shared_ptr<CommandUserSettings> getCommandUserSettings();
    std::shared_ptr<CommandGroup> getCommandGroup();
    std::shared_ptr<CommandEquipmentState> getCommandEquipmentState();
    CommandClassroomState* getCommandClassroomState();
    Organization* getOrganization();
    MoleHandler* getMoleHandlerHandsup();
    MoleHandler* getMoleHandlerAuthorizeByStage();
    MoleHandler* getMoleAutoHandupStage();

signals:
    void userlistChanged();
    void enterClassroomComplete();
    void onlineStateChanged(quint64 uid);
    void userInfoChanged(quint64 uid);
    void reSortStudents();

private:
    friend class SimObjects;
    Model();

    std::shared_ptr<CommandUserSettings> m_userSettings;
    std::shared_ptr<CommandGroup> m_group;
    std::shared_ptr<CommandEquipmentState> m_equipment;
    std::unique_ptr<CommandClassroomState> m_classroomState;
    std::unique_ptr<Organization> m_organization;
    std::unique_ptr<MoleHandler> m_handsup;
    std::unique_ptr<MoleHandler> m_authorizeByStage;
    std::unique_ptr<MoleHandler> m_autoHandupStage;
};
