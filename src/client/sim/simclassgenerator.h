#pragma once

#include "clientsim.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <random>
#include <vector>

// Builds a believable classroom from a seed: the same seed and options give
// the same class, member for member. Also the source of further members and
// names for the live activity.
class SimClassGenerator final
{
public:
    enum class Profile {
        Normal,
        Tablet,
        DoubleTeacher,
        OnlineDoubleTeacher,
        JointMaster,
        Breakout, // students in groups 1-3, each with a leader
        OneToZero, // a lecture: nobody else on stage, ends in 3 minutes
    };
    enum class LocalRole { Teacher, Assistant, Student, Leader };

    struct Options
    {
        quint32 seed = 1;
        int students = 30;
        int assistants = -1; // < 0: 0 to 3, from the seed
        Profile profile = Profile::Normal;
        LocalRole local = LocalRole::Teacher;
        QDateTime now; // invalid: the sim clock's
    };

    // A generated class, ready for install().
    struct Classroom
    {
        std::vector<MemberSpec> members; // teacher, assistants, students
        quint64 localUser = 0;
        quint64 teacher = 0;
        Profile profile = Profile::Normal;
        quint32 endTime = 0; // seconds since the epoch
        int stageLimit = 6;
        int groupState = 0;
        bool inMasterClassroom = true;
        bool tabletClass = false;
        bool doubleTeacher = false;
        bool onlineDoubleTeacher = false;
        bool jointMaster = false;
        bool masterClassroom = false;
    };

    // Device kinds the generator hands out; every class of eight or more
    // students has each of them.
    struct Device
    {
        quint32 type;
        int osFlag;
        const char* name;
    };
    static const std::vector<Device>& devices();
    static constexpr quint32 UnknownClientType = 0x3000000;

    // By first character; digit-initial and empty names are the letter
    // index's "#".
    enum class NameKind { Latin, LowerCase, Chinese, DigitInitial, Empty, Other };
    static NameKind nameKind(const QString& name);

    // An empty string when the options are sound, else why not.
    static QString check(const Options& options);
    // Precondition: check(options) is empty.
    static Classroom generate(const Options& options);
    // The member who plays that role for the local user (online ones first),
    // or 0 when the class has none.
    static quint64 localCandidate(const std::vector<MemberSpec>& members, LocalRole role);
    // Writes the class into the simulation (silently: state only). Meant for
    // a class fresh from ClientSim::reset().
    static void install(const Classroom& classroom);
    // The classroom configuration's button switches.
    static QStringList configurationKeys();
    // The latin syllables of every Chinese character the generator writes.
    static void installLatinNames();

    static QStringList profileNames();
    static bool profileFromName(const QString& name, Profile* profile);
    static QString profileName(Profile profile);
    static QStringList localRoleNames();
    static bool localRoleFromName(const QString& name, LocalRole* role);

    explicit SimClassGenerator(quint32 seed);

    // A student of the default group, online on one client; uid as given.
    MemberSpec student(quint64 uid, quint8 group = 0);
    QString name(); // any kind but empty
    // Whole numbers from lo to hi, both included.
    int between(int lo, int hi);
    bool chance(double p);

private:
    QString nameOf(NameKind kind);
    void giveDevices(MemberSpec& member, const Device& main);
    const Device& randomDevice();

    std::mt19937 m_rng;
};
