#pragma once

#include "simclassgenerator.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// What the demo was asked to run, read from its command line.
struct DemoOptions
{
    SimClassGenerator::Options classroom;
    QLocale locale {QLocale::English, QLocale::UnitedStates};
    int latencyMs = 60;
    quint32 activitySeed = 1;
    int activityMs = 1500; // 0: no live activity
    bool controller = false;
    QString pluginPath;
    QString screenshotPath; // empty: run interactively
    int screenWidth = 0; // 0: whatever screen there is
    QString jumpKey; // empty: no press on the letter index

    enum class Outcome { Run, Help, Error };
    // Reads the arguments (the program name first); on Help or Error, *message
    // holds the text to print.
    static Outcome parse(const QStringList& arguments, DemoOptions* options, QString* message);
    // Whether the arguments ask for a screenshot or for help, which need no display.
    static bool needsNoDisplay(const QStringList& arguments);
};
