#include "demooptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

// An option that was not given counts as success and leaves *value alone, so the caller puts the
// default there first; that default is not held against the range. A given value must be a whole
// number from lo to hi, both included, or *message is set and false returned.
bool readInt(const QCommandLineParser& parser, const QString& name, qint64 lo, qint64 hi,
             qint64* value, QString* message)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const qint64 read = parser.value(name).toLongLong(&ok);
    // The typed text is filled in last, because each arg() call searches the result of the one
    // before; a "%3" typed by the user could otherwise be replaced by a limit.
    if (!ok || read < lo || read > hi) {
        *message = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                       .arg(name)
                       .arg(lo)
                       .arg(hi)
                       .arg(parser.value(name));
        return false;
    }
    *value = read;
    return true;
}

QString defaultPluginPath()
{
    // applicationDirPath() needs an application object; without one the current directory takes
    // its place. From /opt/demo/bin the cleaned path becomes /opt/demo/plugins/ plus the file
    // name.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    return QDir::cleanPath(dir + QStringLiteral("/../plugins/")
                           + QStringLiteral(ROSTER_PLUGIN_FILE_NAME));
}

} // namespace

bool DemoOptions::needsNoDisplay(const QStringList& arguments)
{
    // Single-dash long options count too, as the parser reads them.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // "--screenshot=out.png" is cut at the equals sign to "--screenshot" and stripped to
        // "screenshot"; "-h" becomes "h".
        const QString name = argument.section(QLatin1Char('='), 0, 0)
                                 .remove(QRegularExpression(QStringLiteral("^-+")));
        if (name == QLatin1String("help") || name == QLatin1String("h")
            || name == QLatin1String("screenshot"))
            return true;
    }
    return false;
}

DemoOptions::Outcome DemoOptions::parse(const QStringList& arguments, DemoOptions* options,
                                        QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated classroom that loads the roster plug-in the way the client does."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows these options."));
    const QString profiles = SimClassGenerator::profileNames().join(QStringLiteral(", "));
    const QString roles = SimClassGenerator::localRoleNames().join(QStringLiteral(", "));
    parser.addOptions({
        help,
        {QStringLiteral("seed"), QStringLiteral("Seed of the generated class (default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("students"), QStringLiteral("Number of students (default 30)."),
         QStringLiteral("n")},
        {QStringLiteral("assistants"),
         QStringLiteral("Number of assistants (default: 0 to 3, from the seed)."),
         QStringLiteral("n")},
        {QStringLiteral("profile"), QStringLiteral("Kind of class: %1.").arg(profiles),
         QStringLiteral("name"), QStringLiteral("normal")},
        {QStringLiteral("local"), QStringLiteral("Who sits at this client: %1.").arg(roles),
         QStringLiteral("role"), QStringLiteral("teacher")},
        {QStringLiteral("locale"),
         QStringLiteral("Interface locale the client reports, such as en_US or zh_CN "
                        "(default en_US). The texts stay English, the only translation "
                        "there is: the locale decides whether the controller roster shows "
                        "its letter index (only for en_US and zh_CN)."),
         QStringLiteral("name"), QStringLiteral("en_US")},
        {QStringLiteral("latency"),
         QStringLiteral("Simulated server round trip in milliseconds (default 60)."),
         QStringLiteral("ms")},
        {QStringLiteral("activity-seed"),
         QStringLiteral("Seed of the live activity (default: the class's seed)."),
         QStringLiteral("n")},
        {QStringLiteral("activity-ms"),
         QStringLiteral("Mean gap between live events in milliseconds, 0 for none "
                        "(default 1500)."),
         QStringLiteral("ms")},
        {QStringLiteral("controller"),
         QStringLiteral("Shows the controller roster instead of the classic window.")},
        {QStringLiteral("plugin"),
         QStringLiteral("The roster plug-in module (default: ../plugins beside the demo)."),
         QStringLiteral("path")},
        {QStringLiteral("screenshot"),
         QStringLiteral("Renders the classroom and the roster offscreen into this PNG file "
                        "and exits."),
         QStringLiteral("file")},
        {QStringLiteral("screen-width"),
         QStringLiteral("Width in pixels of the screen the classroom is on, from 640 to "
                        "7680: the controller roster's sizes are that width over 1920. The "
                        "demo does not change the screen: tools/demo.sh, when it renders on "
                        "its virtual screen, makes that screen this wide and 9/16 as tall; "
                        "anywhere else the demo stops unless the screen is this wide."),
         QStringLiteral("px")},
        {QStringLiteral("jump"),
         QStringLiteral("With --controller: once the class has loaded (before the "
                        "screenshot), presses and releases the mouse on this key of the "
                        "roster's letter index: a letter A to Z, or #."),
         QStringLiteral("key")},
    });

    if (!parser.parse(arguments)) {
        *message = parser.errorText() + QStringLiteral("\n\n") + parser.helpText();
        return Outcome::Error;
    }
    if (parser.isSet(help)) {
        *message = parser.helpText();
        return Outcome::Help;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("unexpected argument \"%1\"")
                       .arg(parser.positionalArguments().constFirst());
        return Outcome::Error;
    }

    DemoOptions read;
    constexpr qint64 seedMax = std::numeric_limits<quint32>::max();
    qint64 seed = 1;
    qint64 students = read.classroom.students;
    qint64 assistants = read.classroom.assistants;
    qint64 latency = read.latencyMs;
    qint64 activityMs = read.activityMs;
    if (!readInt(parser, QStringLiteral("seed"), 0, seedMax, &seed, message)
        || !readInt(parser, QStringLiteral("students"), 0, 20000, &students, message)
        || !readInt(parser, QStringLiteral("assistants"), 0, 50, &assistants, message)
        || !readInt(parser, QStringLiteral("latency"), 0, 10000, &latency, message)
        || !readInt(parser, QStringLiteral("activity-ms"), 0, 3600000, &activityMs, message))
        return Outcome::Error;
    qint64 screenWidth = 0;
    if (!readInt(parser, QStringLiteral("screen-width"), 640, 7680, &screenWidth, message))
        return Outcome::Error;
    qint64 activitySeed = seed;
    if (!readInt(parser, QStringLiteral("activity-seed"), 0, seedMax, &activitySeed, message))
        return Outcome::Error;

    read.classroom.seed = quint32(seed);
    read.classroom.students = int(students);
    read.classroom.assistants = int(assistants);
    read.latencyMs = int(latency);
    read.activityMs = int(activityMs);
    read.activitySeed = quint32(activitySeed);
    read.screenWidth = int(screenWidth);

    if (!SimClassGenerator::profileFromName(parser.value(QStringLiteral("profile")),
                                            &read.classroom.profile)) {
        *message = QStringLiteral("unknown profile \"%1\"; choose one of %2")
                       .arg(parser.value(QStringLiteral("profile")), profiles);
        return Outcome::Error;
    }
    if (!SimClassGenerator::localRoleFromName(parser.value(QStringLiteral("local")),
                                              &read.classroom.local)) {
        *message = QStringLiteral("unknown local role \"%1\"; choose one of %2")
                       .arg(parser.value(QStringLiteral("local")), roles);
        return Outcome::Error;
    }
    const QString localeName = parser.value(QStringLiteral("locale"));
    read.locale = QLocale(localeName);
    if (read.locale == QLocale::c() && localeName != QLatin1String("C")) {
        *message = QStringLiteral("unknown locale \"%1\"").arg(localeName);
        return Outcome::Error;
    }
    const QString problem = SimClassGenerator::check(read.classroom);
    if (!problem.isEmpty()) {
        *message = problem;
        return Outcome::Error;
    }

    read.controller = parser.isSet(QStringLiteral("controller"));
    if (parser.isSet(QStringLiteral("jump"))) {
        const QString key = parser.value(QStringLiteral("jump")).toUpper();
        const bool letter = key.size() == 1
            && ((key.at(0) >= QLatin1Char('A') && key.at(0) <= QLatin1Char('Z'))
                || key.at(0) == QLatin1Char('#'));
        if (!letter) {
            *message = QStringLiteral("--jump takes one key of the letter index, a letter A "
                                      "to Z or #, not \"%1\"")
                           .arg(parser.value(QStringLiteral("jump")));
            return Outcome::Error;
        }
        if (!read.controller) {
            *message = QStringLiteral("--jump presses the controller roster's letter index: "
                                      "add --controller");
            return Outcome::Error;
        }
        read.jumpKey = key;
    }
    // The plug-in loader looks for a relative name along Qt's library paths,
    // not here.
    read.pluginPath = parser.isSet(QStringLiteral("plugin"))
        ? QFileInfo(parser.value(QStringLiteral("plugin"))).absoluteFilePath()
        : defaultPluginPath();
    if (parser.isSet(QStringLiteral("screenshot"))) {
        read.screenshotPath = parser.value(QStringLiteral("screenshot"));
        if (read.screenshotPath.isEmpty()) {
            *message = QStringLiteral("--screenshot needs a file name");
            return Outcome::Error;
        }
    }
    *options = read;
    return Outcome::Run;
}
