#pragma once

#include "awardusermap.h"
#include "callbackers.h"
#include "commandgroup.h"
#include "commandlog.h"
#include "moleheader.h"
#include "simclock.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>
#include <vector>

class ClassroomInterface;

enum class MemberRole { Teacher, Assistant, Student };

// One client (device) a member joins the class with.
struct ClientSpec
{
    quint8 id = 0;
    quint32 type = 0; // 0 Windows, 0x1000000 iPhone, 0x2000000 iPad, 0x4000000 Android, ...
    int osFlag = 0; // 6: macOS
    bool online = true;
    bool camera = true;
    bool mic = true;
};

// Everything the simulated class knows about one member.
struct MemberSpec
{
    quint64 uid = 0;
    QString name;
    MemberRole role = MemberRole::Student;
    bool leader = false;
    quint8 group = 0;
    QVector<ClientSpec> clients {ClientSpec {}}; // join order
    quint8 micClient = 0;
    quint8 cameraClient = 0;
    bool muted = false;
    bool onStage = false;
    bool authorized = false;
    bool silent = false;
    bool handUp = false;
    quint16 awardCount = 0;
    quint32 stageCount = 0;
    qint64 stageMoveTime = 0; // sim ms since the epoch of the last move up or down; 0 never
    bool onTop[2] = {true, true};
    bool hasAvatar = true;

    static MemberSpec teacher(quint64 uid, const QString& name);
    static MemberSpec assistant(quint64 uid, const QString& name);
    static MemberSpec student(quint64 uid, const QString& name);
    MemberSpec& offline();
    MemberSpec& inGroup(quint8 groupId);
};

// The test harness of the simulated client: builds the class, lets the server
// speak, and shows what the product asked. GUI thread only, except where said.
class ClientSim final
{
public:
    ClientSim() = delete;

    // ---- Lifecycle --------------------------------------------------------
    // Destroys every stand-in object, clears state, log, counters, pool and
    // scripts, and recreates an empty class. No product object may be alive.
    static void reset();
    static void destroyModel();
    static void destroyStageData();
    static void destroyAwardData();
    static void destroyAwardDataNew();

    enum class Accessor {
        CommandUserSettings,
        CommandGroup,
        CommandEquipmentState,
        CommandClassroomState,
        Organization,
        MoleHandlerHandsup,
        MoleHandlerAuthorizeByStage,
        MoleAutoHandupStage,
    };
    // From now on that Model accessor answers null (until reset).
    static void setNullAccessor(Accessor which, bool null = true);

    // ---- Silent setters: state only, no signal ----------------------------
    static void setLocalUser(quint64 uid);
    static void addMember(const MemberSpec& member); // replaces a member with the same uid
    static void removeMember(quint64 uid);
    static bool hasMember(quint64 uid);
    static MemberSpec member(quint64 uid); // a default spec when unknown

    static void setName(quint64 uid, const QString& name);
    static void setRole(quint64 uid, MemberRole role);
    static void setGroupLeader(quint64 uid, bool leader);
    static void setGroup(quint64 uid, quint8 groupId);
    static void setOnline(quint64 uid, bool online); // every client of the member
    static void setClientOnline(quint64 uid, quint8 clientId, bool online);
    static void setClients(quint64 uid, const QVector<ClientSpec>& clients);
    static void setEquipment(quint64 uid, quint8 clientId, int type,
                             bool enabled); // 1 camera, 2 mic
    static void setMicClient(quint64 uid, quint8 clientId);
    static void setCameraClient(quint64 uid, quint8 clientId);
    static void setMuted(quint64 uid, bool muted);
    static void setOnStage(quint64 uid, bool onStage);
    static void setAuthorized(quint64 uid, bool authorized);
    static void setSilent(quint64 uid, bool silent);
    static void setHandUp(quint64 uid, bool up);
    static void setAwardCount(quint64 uid, quint16 count);
    static void setStageCount(quint64 uid, quint32 count);
    static void setStageMoveTime(quint64 uid, qint64 msSinceEpoch);
    static void setOnTop(quint64 uid, int index, bool onTop);
    static void setHasAvatar(quint64 uid, bool hasAvatar);

    static void setEndTime(quint32 secsSinceEpoch);
    static void setTabletClass(bool on);
    static void setScreenShareFlag(bool on);
    static void setLocalClassroom(bool on);
    static void setInMasterClassroom(bool on);
    static void setHasDoubleCamera(bool on);
    static void setDoubleTeacherClass(bool on);
    static void setOnlineDoubleTeacherClass(bool on);
    static void setJointMasterClass(bool on);
    static void setMasterClassroom(bool on);
    static void setRegionAVisible(bool visible); // the engine's field only
    static void setStageLimit(int limit);
    static void setGroupState(int state); // 0 idle, 1 grouped, 2 discussing
    static void setAllMuted(bool on);
    static void setAllAuthorized(bool on);
    static void setAssistantPermission(bool has);
    static void setCommonTrackParams(const QMap<QString, QVariant>& params);

    static void setConfig(const QString& key, bool enabled);
    static void setMiniTools(const QMap<QString, bool>& tools);
    static void setKickoutEnabled(bool enabled);
    static void setCarousel(bool playing, bool cameraOnly, bool sequence, int seconds);

    enum class Handler { Handsup, AuthorizeByStage, AutoHandupStage };
    static void setAuthorizeByStage(bool on); // as a packed payload
    static void setAutoHandupStage(bool on); // as a packed payload
    static void setHandlerData(Handler which, const QByteArray& payload);
    static void setHandlerPersonal(Handler which, bool personal);
    static void setHandlerKeyState(Handler which, quint64 key, quint8 state);
    static std::map<quint64, quint8> handlerKeyStates(Handler which);

    static void setUserSetting(const QString& key, const QVariant& value); // for the local user

    // ---- Read-back ---------------------------------------------------------
    static std::vector<quint64> sortedStudents(); // the last order the product published
    static QVariant userSetting(const QString& key);
    // Whether the member may come back now after a kick-out.
    static bool mayReenter(quint64 uid);

    // ---- Server-like changes: state and signals, queued like answers ------
    static void changeOnline(quint64 uid, bool online); // refused while a kick-out bars re-entry
    static void changeName(quint64 uid, const QString& name);
    static void addNewMember(const MemberSpec& member);
    static void changeHand(quint64 uid, bool up);
    static void changeEquipment(quint64 uid, quint8 clientId, int type, bool enabled);
    static void changeGroup(quint64 uid, quint8 groupId);
    static void switchLocalGroup(quint8 groupId);
    static void changeDiscussing(bool discussing);
    static void changeConfig(const QString& key, bool enabled);
    static void enterClassroom();
    static void reconnect();

    // ---- Raw emitters: signals only, state untouched -----------------------
    enum Delivery { Queued, Immediate };
    static void emitUserlistChanged(Delivery d = Queued);
    static void emitEnterClassroomComplete(Delivery d = Queued);
    static void emitOnlineStateChanged(quint64 uid, Delivery d = Queued);
    static void emitUserInfoChanged(quint64 uid, Delivery d = Queued);
    static void emitReSortStudents(Delivery d = Queued);
    static void emitStageStateChanged(quint64 uid, bool onStage, Delivery d = Queued);
    static void emitAuthorizeStateChanged(quint64 uid, bool authorized, Delivery d = Queued);
    static void emitMuteStateChanged(quint64 uid, bool muted, Delivery d = Queued);
    static void emitSilenceStateChanged(quint64 uid, quint64 operatorId, bool silenced,
                                        uint duration, Delivery d = Queued);
    static void emitSilenceAllStateChanged(bool silenced, quint64 operatorId, bool fromServer,
                                           Delivery d = Queued);
    static void emitMuteAllStateChanged(Delivery d = Queued);
    static void emitAuthorizeAllStateChanged(Delivery d = Queued);
    static void emitAssistantPermissionChanged(Delivery d = Queued);
    static void emitGroupSwitched(Delivery d = Queued);
    static void emitDiscussStateChanged(bool discussing, Delivery d = Queued);
    static void emitGroupMembersChanged(GroupType type, uchar groupId, Delivery d = Queued);
    static void emitEquipmentStateChanged(quint64 uid, Delivery d = Queued);
    static void emitStageNumChanged(quint64 uid, Delivery d = Queued);
    static void emitAward(const MoleHeader& header, const AwardUserMap& awards,
                          Delivery d = Queued);
    static void emitAwardNew(const MoleHeader& header, const AwardUserMap& awards,
                             bool fromLocalUser, Delivery d = Queued);
    static void emitMoleResponse(Handler which, const QByteArray& payload, Delivery d = Queued);
    static void emitPersonalMoleResponse(Handler which, quint64 key, const QByteArray& payload,
                                         bool fromServer, quint64 senderId, Delivery d = Queued);
    static void emitTurnPlayChanged(Delivery d = Queued);
    static void emitClassroomConfigReady(Delivery d = Queued);
    static void emitBasicReconnected(Delivery d = Queued);

    // A change the client makes without a signal of its own (state only),
    // then its user-list change: both now, or both on delivery, in order
    // with everything sent before.
    static void changeThenUserList(std::function<void()> change, Delivery d = Queued);

    // ---- Server proxy --------------------------------------------------------
    enum RaiseThread { ProxyThread, CallerThread };
    // Raises ZQ::AccessDisconnected through the registry; returns once raised.
    static void raiseAccessDisconnected(RaiseThread where = ProxyThread);
    template<class E>
    static int registryCount()
    {
        return Callbackers::liveCount<E>();
    }
    static QStringList proxyLog(); // every LogStream line; any thread

    // ---- Delivery of answers -------------------------------------------------
    static void setLatency(int ms); // 0: the next event-loop turn
    static int latency();
    static void flush(); // every pending answer in order, and those they trigger
    static bool deliverNext(); // the oldest pending answer alone; false when none waits
    static int pendingAnswers();
    static void setAnswering(bool answering); // false: commands are logged, never answered

    // ---- Log ------------------------------------------------------------------
    // Commands keep their arguments as passed (uid 0 stays 0; sets and vectors
    // of ids become QVariantLists of qulonglong). MoleHandler::sendMolePalette
    // adds the handler's kind last: 0 hands-up, 1 authorise-by-stage, 2 auto hand-up.
    static QVector<LoggedCommand> commands();
    static int count(const QString& name);
    static LoggedCommand last(const QString& name);
    static QVector<LoggedCommand> commandsNamed(const QString& name);
    static QVector<LoggedCommand> trackEvents(); // "ZeqTrack::track"
    static void clearCommands();
    static QVector<LoggedCommand> takeCommands();
    static QString describe();

    // ---- Query counters ---------------------------------------------------------
    static quint64 queryCount(const char* name); // e.g. "Model::getAllPersons"
    static quint64 totalQueryCount();
    static void resetQueryCounts();

    // ---- Clock --------------------------------------------------------------------
    static SimClock& clock();

    // ---- Classroom window -----------------------------------------------------------
    // Sets the engine's region A and every bound classroom window's at once.
    static void setRegionA(bool visible);
};
