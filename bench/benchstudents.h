#pragma once

// The class the benchmark programs measure with.

#include "clientsim.h"
#include "rosterperson.h"

#include <QString>
#include <QVector>

#include <algorithm>
#include <random>

// A seeded class of students in a random order, most of them online, with
// every microphone, camera and device state and counts up to three digits.
// Members have even ids 2, 4, ..., so an odd id can always join in between.
inline QVector<Roster::Person> students(int count)
{
    std::mt19937 random(count);
    QVector<Roster::Person> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Roster::Person p;
        p.uid = quint64(2 * (i + 1));
        p.name = QStringLiteral("Student %1").arg(i);
        p.online = random() % 5 != 0;
        p.onStage = random() % 10 == 0;
        p.microphone = Roster::Microphone(random() % 3);
        p.camera = Roster::Camera(random() % 2);
        p.device = Roster::Device(random() % 7);
        p.awardCount = random() % 120;
        p.stageCount = random() % 20;
        p.canChat = random() % 2;
        p.manageState = 2;
        all << p;
    }
    std::shuffle(all.begin(), all.end(), random);
    return all;
}

// A name of two random words, as varied as a search meets.
inline QString randomName(std::mt19937& random)
{
    static const char* const syllables[]
        = {"an", "bo", "ca", "de", "el", "fi", "go", "ha", "is", "jo", "ka", "li",
           "ma", "no", "or", "pe", "ra", "si", "tu", "ul", "vi", "wa", "yo", "ze"};
    auto word = [&] {
        QString w;
        for (unsigned i = 0, n = 2 + random() % 2; i < n; ++i)
            w += QLatin1String(syllables[random() % std::size(syllables)]);
        w[0] = w[0].toUpper();
        return w;
    };
    return word() + QLatin1Char(' ') + word();
}

// A new simulated class: a teacher as the local user, and these students known
// to the client, as in a class where the rules have something to ask.
inline void enrol(const QVector<Roster::Person>& students)
{
    ClientSim::reset();
    ClientSim::setLocalUser(1);
    ClientSim::addMember(MemberSpec::teacher(1, QStringLiteral("Teacher")));
    for (const Roster::Person& p : students)
        ClientSim::addMember(MemberSpec::student(p.uid, p.name));
}
