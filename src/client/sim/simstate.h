#pragma once

#include "clientsim.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

#include <map>
#include <set>
#include <utility>
#include <vector>

struct SimCarousel
{
    bool playing = false;
    bool cameraOnly = false;
    bool sequence = false;
    int seconds = 30;

    bool operator==(const SimCarousel& o) const
    {
        return playing == o.playing && cameraOnly == o.cameraOnly && sequence == o.sequence
            && seconds == o.seconds;
    }
    bool operator!=(const SimCarousel& o) const { return !(*this == o); }
};

// The whole simulated classroom, as the server knows it.
struct SimClass
{
    static constexpr quint64 DefaultLocalUser = 1;

    std::map<quint64, MemberSpec> members;
    quint64 localUser = DefaultLocalUser;

    quint32 endTime = 0;
    bool tabletClass = false;
    bool screenShareFlag = false;
    bool localClassroom = false;
    bool inMasterClassroom = true;
    bool doubleCamera = false;
    bool doubleTeacher = false;
    bool onlineDoubleTeacher = false;
    bool jointMaster = false;
    bool masterClassroom = false;
    bool regionAVisible = true;
    int stageLimit = 6;
    int groupState = 0;
    bool allMuted = false;
    bool allAuthorized = false;
    bool assistantPermission = true;
    QMap<QString, QVariant> trackParams; // empty: the defaults

    QMap<QString, bool> config;
    QMap<QString, bool> miniTools;
    bool kickoutEnabled = true;
    SimCarousel carousel;

    QByteArray handlerData[3]; // by MoleHandler::Kind
    std::vector<quint64> sortedStudents;
    QHash<quint64, QMap<QString, QVariant>> userSettings; // per local user
    std::map<quint64, qint64> reentryAt; // sim secs since the epoch; -1: never
    std::set<ClientSim::Accessor> nullAccessors;
    quint32 moleSequence = 0;
};

// Access to the one simulated class and small rules every stand-in shares.
namespace SimState {

SimClass& get();
void resetToDefault();

// Every per-button configuration switch: (key, factory default).
const std::vector<const std::pair<QString, bool>*>& configButtons();

// uid 0 stands for the local user.
inline quint64 resolve(quint64 uid)
{
    return uid ? uid : get().localUser;
}
MemberSpec* find(quint64 uid); // resolves uid 0
const ClientSpec* client(const MemberSpec& member, quint8 clientId);
const ClientSpec* mainClient(const MemberSpec& member); // first online, else first
bool isOnline(const MemberSpec& member);
bool isTeacherLike(const MemberSpec& member);
int studentsOnStage();
bool nullAccessor(ClientSim::Accessor which);

QByteArray packBool(bool value);
bool unpackBool(const QByteArray& payload); // empty: false

} // namespace SimState
