/*
 * Checks that the translation ids used by the plugin sources have finished English text and that
 * the compiled catalogue delivers it. One side scans source and form files for ids, the other
 * parses the .ts file into messages, and the two are compared by id. Lookups through qtTrId() then
 * exercise the .qm file, which initTestCase() must have loaded and installed before the other
 * tests run.
 */
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString s_tsFile = QStringLiteral(ROSTER_SOURCE_DIR "/translations/roster_en.ts");
const QString s_qmFile = QStringLiteral(ROSTER_BINARY_DIR "/translations/roster_en.qm");

// Every id the text passes to qtTrId(), marks with QT_TRID_NOOP(), or gives a
// form's <string id="...">.
QSet<QString> idsIn(const QString& text)
{
    // The word boundary rejects names that merely end in qtTrId, such as myqtTrId. The first group
    // captures an id from a call or marker, the second one from a form attribute, so one of them
    // is empty in every match.
    static const QRegularExpression use(
        QStringLiteral("(?:\\bqtTrId|\\bQT_TRID_NOOP)\\s*\\(\\s*\"([^\"\\\\]+)\""
                       "|<string\\b[^>]*\\bid=\"([^\"]+)\""));
    QSet<QString> ids;
    QRegularExpressionMatchIterator it = use.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        ids.insert(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    }
    return ids;
}

// Maps each id to one file that uses it, for the failure message. Directory order is not fixed, so
// with several users the file named may vary. Files that can't be opened are skipped.
QMap<QString, QString> productIds()
{
    QMap<QString, QString> where; // id -> first file using it
    QDirIterator files(QStringLiteral(ROSTER_SOURCE_DIR "/src/plugins"),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QSet<QString> ids = idsIn(QString::fromUtf8(file.readAll()));
        for (const QString& id : ids) {
            if (!where.contains(id))
                where.insert(id, file.fileName());
        }
    }
    return where;
}

struct TsMessage
{
    bool numerus = false;
    QStringList forms; // the translation, or its numerus forms
};

// Reads the .ts file as a stream. The caller passes an empty error string, which stays empty on
// success; after a parse error the messages read so far are still returned.
QMap<QString, TsMessage> tsMessages(QString* error)
{
    QMap<QString, TsMessage> messages;
    QFile file(s_tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    // Carries the id from a message element to the translation and numerusform elements that
    // follow inside it.
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            messages[id].numerus = xml.attributes().value(QLatin1String("numerus")) == "yes";
        } else if (xml.name() == QLatin1String("translation")) {
            // An unfinished plural gets this empty form ahead of its numerusform texts, say {"",
            // "a", "b"}, and the one empty entry is enough to make it incomplete.
            if (xml.attributes().value(QLatin1String("type")) == "unfinished")
                messages[id].forms.append(QString()); // counts as missing
            else if (!messages[id].numerus)
                messages[id].forms.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages[id].forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Uninstalls the translator while the application object still exists.
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void scannerFindsIds();
    void everyProductIdHasText();
    void everyEntryResolves();
    void placeholdersAndPlurals();

private:
    QTranslator m_translator;
    QMap<QString, TsMessage> m_messages;
};

void tst_Translations::initTestCase()
{
    QString error;
    m_messages = tsMessages(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!m_messages.isEmpty());
    QVERIFY2(QFile::exists(s_qmFile), "build the roster_translations target first");
    // The .qm comes from the build directory and the messages from the source tree, so an id added
    // to the .ts without a rebuild shows up in everyEntryResolves().
    QVERIFY(m_translator.load(s_qmFile));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translations::scannerFindsIds()
{
    const QString sample
        = QStringLiteral("label->setText(qtTrId(\"ID_a\"));\n"
                         "static const char* ids[] = {QT_TRID_NOOP( \"ID_b\" )};\n"
                         "tr(\"not an id\"); myqtTrId(\"ID_c\");\n"
                         "<string>qtTrId(\"ID_d\")</string>\n"
                         "<string id=\"ID_e\">Roster</string><string>plain</string>");
    // ID_d counts although it is only text inside a form, because the scan matches plain text
    // without parsing C++ or XML.
    QCOMPARE(idsIn(sample), (QSet<QString> {"ID_a", "ID_b", "ID_d", "ID_e"}));
}

void tst_Translations::everyProductIdHasText()
{
    const QMap<QString, QString> ids = productIds();
    QStringList missing;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        // An unknown id yields a default message with no forms. The isEmpty() test below is needed
        // for it, since all_of is true for an empty list.
        const TsMessage message = m_messages.value(it.key());
        const bool complete = !message.forms.isEmpty()
            && std::all_of(message.forms.cbegin(), message.forms.cend(),
                           [](const QString& form) { return !form.isEmpty(); });
        if (!complete)
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("add to translations/roster_en.ts: ") + missing.join(", ")));
}

void tst_Translations::everyEntryResolves()
{
    for (auto it = m_messages.cbegin(); it != m_messages.cend(); ++it) {
        const QByteArray id = it.key().toUtf8();
        // qtTrId() returns the id itself when it finds no translation, which is what the next
        // check detects. A count of 2 selects the plural form, and -1 means no count.
        const QString text = qtTrId(id.constData(), it->numerus ? 2 : -1);
        QVERIFY2(text != it.key() && !text.isEmpty(), id.constData());
    }
}

void tst_Translations::placeholdersAndPlurals()
{
    QVERIFY(qtTrId("ID_roster_Teacher").contains(QLatin1String("%1")));
    QVERIFY(qtTrId("ID_roster_Student").contains(QLatin1String("%1")));
    QVERIFY(m_messages.value(QStringLiteral("ID_OutMessageBox_minute")).numerus);
    // Counts 1 and 5 cover both English forms and show that the number is put into the text.
    QCOMPARE(qtTrId("ID_OutMessageBox_minute", 1), QStringLiteral("1 minute"));
    QCOMPARE(qtTrId("ID_OutMessageBox_minute", 5), QStringLiteral("5 minutes"));
}

// Translation lookup needs only a core application, so this runs without a display.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
