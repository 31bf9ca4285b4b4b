#pragma once

// The class a window soak runs in, and what its renames give.

#include "clientsim.h"
#include "simclassgenerator.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

Q_DECLARE_METATYPE(SimClassGenerator::Profile)
Q_DECLARE_METATYPE(SimClassGenerator::LocalRole)

// A class generated from the seed, installed in a client reset for it.
inline void installSoakClass(quint32 seed, int students, SimClassGenerator::Profile profile,
                             SimClassGenerator::LocalRole local)
{
    ClientSim::reset();
    SimClassGenerator::Options options;
    options.seed = seed;
    options.students = students;
    options.profile = profile;
    options.local = local;
    SimClassGenerator::install(SimClassGenerator::generate(options));
}

// Names a member may be renamed to: nothing, markup, other scripts, pattern
// syntax, digits.
inline const QStringList& renamedNames()
{
    static const QStringList names {QStringLiteral("Ann"),       QString(),
                                    QStringLiteral("<b>Bo</b>"), QStringLiteral("王小明"),
                                    QStringLiteral("(a+"),       QStringLiteral("7even")};
    return names;
}
