#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

namespace Roster {

enum Microphone : int {
    MicrophoneDisabled = 0, // no enabled microphone device
    MicrophoneOn = 1,
    MicrophoneOff = 2, // enabled but muted
};

enum Camera : int {
    CameraOff = 0, // no enabled camera device
    CameraOn = 1,
};

enum Device : int {
    DeviceWindows = 0, // also any client kind not listed here
    DeviceIphone = 1,
    DeviceIpad = 2,
    DeviceAndroid = 3,
    DeviceAndroidPad = 4,
    DeviceMacos = 5,
    DeviceChromeBook = 6,
    DeviceNone = 255, // no second client
};

// A member's classroom role, as a record's `identity` holds it.
enum Identity : int {
    IdentityTeacher = 0,
    IdentityAssistant = 1,
    IdentityStudent = 2,
    IdentityLeader = 3, // a student who leads his group
};

// The local user's authority over a member, as a record's `manageState`
// holds it.
enum Authority : int {
    AuthorityNone = 0,
    AuthorityGroup = 1, // a group leader's: within his group, and less of it
    AuthorityFull = 2,
};

// The teacher and his assistants; no other value, known or not.
inline bool isTeacherLike(int identity)
{
    return identity == IdentityTeacher || identity == IdentityAssistant;
}

// A student, a group's leader too; no other value, known or not.
inline bool isStudentLike(int identity)
{
    return identity == IdentityStudent || identity == IdentityLeader;
}

// One roster member: the member's id and a snapshot of the live state and of
// the local user's authority over the member. Identity and order are the uid.
struct Person
{
    quint64 uid = 0;
    bool online = false;
    QString name;
    QPixmap avatar; // controller roster only
    int identity = IdentityStudent; // an Identity
    bool onStage = false;
    bool authorized = false;
    Microphone microphone = MicrophoneDisabled;
    Camera camera = CameraOff;
    Device device = DeviceWindows;
    Device secondDevice = DeviceNone; // a teacher-like member's second client
    quint32 awardCount = 0;
    bool handsUp = false;
    bool canChat = false;
    int manageState = AuthorityNone; // an Authority
    bool sameGroup = true;
    quint32 stageCount = 0;
    bool muted = false; // controller roster only
    QString latinName; // controller roster only
};

// How the local user stands towards a member: what a move between groups
// changes in the member's record.
struct Standing
{
    bool sameGroup = true;
    int manageState = AuthorityNone;
};

inline bool operator<(const Person& a, const Person& b)
{
    return a.uid < b.uid;
}

inline bool operator==(const Person& a, const Person& b)
{
    return !(a < b) && !(b < a);
}

inline bool operator!=(const Person& a, const Person& b)
{
    return !(a == b);
}

} // namespace Roster

Q_DECLARE_TYPEINFO(Roster::Microphone, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(Roster::Camera, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(Roster::Device, Q_PRIMITIVE_TYPE);

Q_DECLARE_METATYPE(Roster::Person)
Q_DECLARE_METATYPE(Roster::Microphone)
Q_DECLARE_METATYPE(Roster::Camera)
Q_DECLARE_METATYPE(Roster::Device)
