#pragma once

#include "awardusermap.h"
#include "carouselpending.h"
#include "latinnamecache.h"
#include "memberactions.h"
#include "moleheader.h"
#include "rosterdatarole.h"
#include "rostermembership.h"
#include "rosternewtypes.h"
#include "rosterperson.h"
#include "rosterviewer.h"
#include "turnplayinfo.h"
#include "windowawardguard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <utility>

class ClassroomInterface;
class Model;
struct RosterClientObjects;
template<class Front>
class RosterClientLink;
class QWidget;
class RosterWidgetNew;

// Controller of the redesigned roster: builds its own roster window, keeps it
// in step with the client and turns what the user does in it into commands
// and usage events. It is the only caller of the window's setters.
class RosterControl final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RosterControl)
    friend class RosterClientLink<RosterControl>;

public:
    // The classroom window becomes the roster window's parent.
    RosterControl(ClassroomInterface* classroom, QObject* parent);
    ~RosterControl() override;

    // Null once the window is gone (it goes with the classroom window).
    QWidget* rosterWidget();

protected slots:
    void onResetView();
    void loadAllPersons();
    void onPersonOnlineStateChanged(qulonglong member);
    void reSort();
    void onPersonDataChanged(PersonDataRole changed, qulonglong member);
    void onAward(MoleHeader header, std::map<quint64, std::pair<int, int>> users);
    void updateShowMinTool();
    void updatePersonAuthority(qulonglong personId);
    void updateSilenceState();
    void updatePersonEquipmentState(qulonglong personId);
    void slotEnablePrivateChat();
    void onKickoutEnabledChanged();
    void updateUpStageEnableState();
    void updateAwardEnableState();
    void updateTurnWidgetState();
    void stageChanged(qulonglong uid, bool up);
    void authChanged(qulonglong uid, bool on);
    void awardChanged(qulonglong uid, bool increase);
    void groupTool();
    void randomTool();
    void micChanged(qulonglong uid);
    void chatChanged(qulonglong uid);
    void startPrivateChat(qulonglong uid);
    void kickout(qulonglong uid);
    void syncTurnPlay(int operationType);
    void handupStage(bool autoStage);
    void onMoleUpstageConfig();
    void dragPerson(qulonglong personId);
    void onTurnPlayInfoChanged();
    void track(QString name);
    void onRestrictAssistantPermissionChanged(bool check);

private:
    void loadTeachers(QVector<Roster::Person> teachers);
    void loadStudents(QVector<Roster::Person> students);
    void addPerson(qulonglong uid);
    void removePerson(qulonglong uid);
    Roster::Person convertRoleBase(quint64 uid, bool withAvatar) const;
    // Where a record's avatar comes from: rendered now, the one the window
    // shows, or none (the window renders it on first paint).
    enum class Avatar { Render, Shown, None };
    Roster::Person build(const RosterMembership& membership,
                         const RosterMembership::Member& member, Avatar avatar) const;
    // The same within a pass over many members, with the client's objects
    // of the pass.
    Roster::Person build(const RosterMembership& membership, const RosterClientObjects& client,
                         const RosterMembership::Member& member, Avatar avatar) const;
    bool isSameGroup(qulonglong uid) const;
    void applyUserList();
    // One change for many members, each list told once.
    template<class Uids, class Build>
    void updateMany(const Uids& uids, PersonDataRole changed, Build build);
    void refreshStandings();
    // Whether a pop-up choice of that type acts on a member, asked when a
    // dialog opened on it has closed.
    MemberRule popupChoiceActs(MoreSettingType type) const;

    bool classroomRegionAShown() const;
    bool classroomRegionBShown() const;
    bool classroomScreenSharing() const;

    void connectWindow();
    void connectModel();
    void connectCommandObjects();
    void connectClassroom();
    bool groupToolsAvailable() const;
    void showRestrictAssistantPermission();

    double m_scale = 1.0;
    QPointer<ClassroomInterface> m_classroom;
    QPointer<RosterWidgetNew> m_view;
    WindowAwardGuard m_lastAwardTime {WindowAwardGuard::TimeQuoting::Quoted};
    // The first-time private-chat question and the kick-out dialog.
    ModalTurn m_questionTurn;
    ModalTurn m_kickoutTurn;
    TurnPlayInfo m_turnPlayInfo {nullptr};
    // What the user sent stands in the page until the engine answers it.
    CarouselPending m_carousel {m_turnPlayInfo};
    // The client's change signals, the settled reload and the user-list
    // merge, whose changes of one event-loop turn are applied together, by
    // difference.
    std::unique_ptr<RosterClientLink<RosterControl>> m_client;
    RosterViewer m_loadedFor;
    mutable LatinNameCache m_latinNames;
};
