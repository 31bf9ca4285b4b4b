#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <optional>

// The plug-in folder's README names, for every file of the plug-in, whether it
// serves the classic roster, the controller roster, both, or the entry; this
// holds the files to what their section may include.
namespace {

const QString s_pluginDir = QStringLiteral(ROSTER_SOURCE_DIR "/src/plugins/classroom/RosterPlugin");

enum class Section { Entry, Both, Classic, Controller };

// The README's sections: a "## " heading, then "- `name`" lines, a name
// standing for its header and source.
QMap<QString, Section> sectionsOfReadme(QStringList* errors)
{
    QFile file(s_pluginDir + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << QStringLiteral("no README.md in the plug-in folder");
        return {};
    }
    static const QMap<QString, Section> headings {
        {QStringLiteral("Entry"), Section::Entry},
        {QStringLiteral("Both rosters"), Section::Both},
        {QStringLiteral("Classic roster"), Section::Classic},
        {QStringLiteral("Controller roster"), Section::Controller},
    };
    // A list item and its continuation lines name files up to their colon.
    static const QRegularExpression item(QStringLiteral("^(?:- |  )([^:]*)"));
    static const QRegularExpression name(QStringLiteral("`([a-z_/]+)`"));
    QMap<QString, Section> sections;
    std::optional<Section> current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("## "))) {
            const QString heading = line.mid(3).trimmed();
            current = headings.contains(heading) ? std::optional<Section>(headings.value(heading))
                                                 : std::nullopt;
            continue;
        }
        const QRegularExpressionMatch match = item.match(line);
        if (!current || !match.hasMatch())
            continue;
        QRegularExpressionMatchIterator names = name.globalMatch(match.captured(1));
        while (names.hasNext()) {
            const QString file = names.next().captured(1);
            if (sections.contains(file))
                *errors << file + QStringLiteral(" is listed twice");
            sections.insert(file, *current);
        }
    }
    return sections;
}

// name (without extension, "rosterwidget/" before the controller folder's)
// -> the plug-in headers its files include.
QMap<QString, QSet<QString>> includesOfFiles()
{
    static const QRegularExpression include(QStringLiteral("^#include \"([^\"]+)\"$"),
                                            QRegularExpression::MultilineOption);
    QMap<QString, QSet<QString>> files;
    for (const QString& folder : {QString(), QStringLiteral("rosterwidget/")}) {
        const QDir dir(s_pluginDir + '/' + folder);
        const QStringList entries =
                dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.ui")},
                              QDir::Files);
        for (const QString& entry : entries) {
            QFile file(dir.filePath(entry));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString name = folder + QFileInfo(entry).completeBaseName();
            QSet<QString>& included = files[name];
            QRegularExpressionMatchIterator it = include.globalMatch(QString::fromUtf8(file.readAll()));
            while (it.hasNext())
                included.insert(it.next().captured(1));
        }
    }
    return files;
}

QString sectionName(Section section)
{
    switch (section) {
    case Section::Entry: return QStringLiteral("entry");
    case Section::Both: return QStringLiteral("both rosters");
    case Section::Classic: return QStringLiteral("classic");
    case Section::Controller: return QStringLiteral("controller");
    }
    return QString();
}

// What a file of one section may include of the plug-in's own headers.
bool mayInclude(Section from, Section to)
{
    switch (from) {
    case Section::Entry: return true;
    case Section::Both: return to == Section::Both;
    case Section::Classic: return to == Section::Both || to == Section::Classic;
    case Section::Controller: return to == Section::Both || to == Section::Controller;
    }
    return false;
}

} // namespace

class tst_PluginLayout : public QObject
{
    Q_OBJECT
private slots:
    void everyFileHasOneSection();
    void includesKeepToTheirSections();
};

void tst_PluginLayout::everyFileHasOneSection()
{
    QStringList errors;
    const QMap<QString, Section> sections = sectionsOfReadme(&errors);
    const QMap<QString, QSet<QString>> files = includesOfFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!sections.contains(it.key()))
            errors << it.key() + QStringLiteral(" is not in the README");
        else if (it.key().startsWith(QLatin1String("rosterwidget/"))
                 && sections.value(it.key()) != Section::Controller)
            errors << it.key() + QStringLiteral(" sits in the controller's folder");
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!files.contains(it.key()))
            errors << it.key() + QStringLiteral(" is in the README but not in the folder");
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1String("; "))));
}

void tst_PluginLayout::includesKeepToTheirSections()
{
    QStringList errors;
    const QMap<QString, Section> sections = sectionsOfReadme(&errors);
    const QMap<QString, QSet<QString>> files = includesOfFiles();
    // A header name found in either folder, as the include path finds it.
    QMap<QString, QString> nameOfHeader;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        nameOfHeader.insert(it.key().section('/', -1) + QStringLiteral(".h"), it.key());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!sections.contains(it.key()))
            continue;
        const Section from = sections.value(it.key());
        for (const QString& header : it.value()) {
            const QString target = nameOfHeader.value(header);
            if (target.isEmpty() || target == it.key() || !sections.contains(target))
                continue;
            const Section to = sections.value(target);
            if (!mayInclude(from, to))
                errors << QStringLiteral("%1 (%2) includes %3 (%4)")
                                  .arg(it.key(), sectionName(from), header, sectionName(to));
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(tst_PluginLayout)
#include "tst_pluginlayout.moc"
