#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString s_demo = QStringLiteral(ROSTER_BINARY_DIR "/bin/classroom-demo");
constexpr int RunTimeoutMs = 120000; // a sanitizer build starts slowly

// The outcome of one child process. An exit code of -1 means it gave none of its own: it did not
// start, crashed or ran out of time.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runDemo(const QStringList& arguments)
{
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(env);
    demo.start(s_demo, arguments);
    Run run;
    if (!demo.waitForFinished(RunTimeoutMs)) {
        demo.kill();
        // Waits again after the kill so that the child has ended before its QProcess is destroyed.
        demo.waitForFinished();
        run.err = QStringLiteral("did not finish: ") + demo.errorString();
        return run;
    }
    // QProcess::exitCode() means something only after a normal exit, so a crash is mapped to -1
    // and cannot pass for success or for a refusal.
    run.exitCode = demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    run.out = QString::fromLocal8Bit(demo.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(demo.readAllStandardError());
    return run;
}

} // namespace

// The demo host, started the way the README's command starts it without a
// display.
class tst_ClassroomDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesAScreenshot_data();
    void writesAScreenshot();
    void refusesBadInput_data();
    void refusesBadInput();
    void helpSaysWhatTheLocaleChanges();
    void helpSaysWhatAnOptionNeeds_data();
    void helpSaysWhatAnOptionNeeds();
};

void tst_ClassroomDemo::initTestCase()
{
    // A failure here makes Qt Test skip every test below, which gives one clear message instead of
    // a failed start per row.
    QVERIFY2(QFileInfo(s_demo).isExecutable(), qPrintable(s_demo + " is not built"));
}

void tst_ClassroomDemo::writesAScreenshot_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("repeats"); // some message is known to come again and again

    QTest::newRow("classic roster") << QStringList() << false;
    QTest::newRow("controller roster: style-sheet warnings at every polish")
        << QStringList {QStringLiteral("--controller")} << true;
    QTest::newRow("breakout class, the teacher at the client")
        << QStringList {QStringLiteral("--profile"), QStringLiteral("breakout"),
                        QStringLiteral("--local"), QStringLiteral("teacher")}
        << false;
    QTest::newRow("breakout class, a student at the client, Chinese interface")
        << QStringList {QStringLiteral("--profile"), QStringLiteral("breakout"),
                        QStringLiteral("--local"),   QStringLiteral("student"),
                        QStringLiteral("--locale"),  QStringLiteral("zh_CN")}
        << false;
    // The demo stops when the press lands on another key than the one asked for.
    QTest::newRow("controller roster after a press on the letter index")
        << QStringList {QStringLiteral("--controller"), QStringLiteral("--jump"),
                        QStringLiteral("s")}
        << true;
    QTest::newRow("controller roster on a screen as wide as asked for (offscreen: 800 px)")
        << QStringList {QStringLiteral("--controller"), QStringLiteral("--screen-width"),
                        QStringLiteral("800")}
        << true;
}

void tst_ClassroomDemo::writesAScreenshot()
{
    QFETCH(QStringList, options);
    QFETCH(bool, repeats);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("roster.png"));
    const Run run = runDemo(QStringList {QStringLiteral("--plugin"), ROSTER_PLUGIN_PATH,
                                         QStringLiteral("--screenshot"), shot}
                            + options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(shot), qPrintable(run.out));

    // Each message shows once; at exit, how often each repeated one came.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QRegularExpression counted(QStringLiteral("^  (\\d+) times: (.*)$"));
    QStringList shown;
    QStringList repeated;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = counted.match(line);
        if (match.hasMatch()) {
            QVERIFY2(match.captured(1).toInt() > 1, qPrintable(line));
            repeated << match.captured(2);
        } else if (!line.startsWith(QLatin1String("classroom-demo: these messages"))) {
            QVERIFY2(!shown.contains(line), qPrintable(QStringLiteral("twice: ") + line));
            shown << line;
        }
    }
    for (const QString& message : qAsConst(repeated))
        QVERIFY2(shown.contains(message), qPrintable(message));
    if (repeats)
        QVERIFY2(!repeated.isEmpty(), qPrintable(run.err));

    QImage image;
    QVERIFY2(image.load(shot, "png"), qPrintable(shot));
    QVERIFY(image.width() > 100 && image.height() > 100);
    // Something was drawn: not one flat colour.
    const QRgb corner = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7) {
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != corner;
    }
    QVERIFY(varied);
}

void tst_ClassroomDemo::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing plug-in")
        << QStringList {QStringLiteral("--plugin"), QStringLiteral("/nonexistent/RosterPlugin.so")}
        << QStringLiteral("cannot load the roster plug-in");
    QTest::newRow("a file that is no plug-in")
        << QStringList {QStringLiteral("--plugin"), s_demo} << QStringLiteral("cannot load");
    QTest::newRow("unknown profile")
        << QStringList {QStringLiteral("--profile"), QStringLiteral("lecture-hall")}
        << QStringLiteral("unknown profile");
    QTest::newRow("group leader outside breakout rooms")
        << QStringList {QStringLiteral("--local"), QStringLiteral("leader")}
        << QStringLiteral("breakout");
    QTest::newRow("students not a number")
        << QStringList {QStringLiteral("--students"), QStringLiteral("many")}
        << QStringLiteral("--students");
    QTest::newRow("screen width not a number")
        << QStringList {QStringLiteral("--screen-width"), QStringLiteral("wide")}
        << QStringLiteral("--screen-width takes a whole number from 640 to 7680, not \"wide\"");
    QTest::newRow("screen width below any screen")
        << QStringList {QStringLiteral("--screen-width"), QStringLiteral("300")}
        << QStringLiteral("--screen-width takes a whole number from 640 to 7680");
    QTest::newRow("screen width other than the screen's (offscreen: 800 px)")
        << QStringList {QStringLiteral("--screen-width"), QStringLiteral("1366")}
        << QStringLiteral("asks for a screen 1366 px wide, but this one is 800 px wide");
    QTest::newRow("jump without the controller roster")
        << QStringList {QStringLiteral("--jump"), QStringLiteral("Y")}
        << QStringLiteral("add --controller");
    QTest::newRow("jump to more than one key")
        << QStringList {QStringLiteral("--controller"), QStringLiteral("--jump"),
                        QStringLiteral("YZ")}
        << QStringLiteral("--jump takes one key of the letter index, a letter A to Z or #, "
                          "not \"YZ\"");
    QTest::newRow("jump to a key the class has no names for")
        << QStringList {QStringLiteral("--controller"), QStringLiteral("--jump"),
                        QStringLiteral("Q")}
        << QStringLiteral("--jump Q: the letter index has no such key; it shows A ");
    QTest::newRow("jump in a locale without a letter index")
        << QStringList {QStringLiteral("--controller"), QStringLiteral("--jump"),
                        QStringLiteral("Y"), QStringLiteral("--locale"), QStringLiteral("de_DE")}
        << QStringLiteral("the roster shows no letter index");
}

void tst_ClassroomDemo::refusesBadInput()
{
    QFETCH(QStringList, options);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("roster.png"));
    QStringList arguments {QStringLiteral("--screenshot"), shot};
    // The rows about plug-ins bring their own path. The others get the real plug-in, so that only
    // the option under test can be the cause of the refusal.
    if (!options.contains(QStringLiteral("--plugin")))
        arguments << QStringLiteral("--plugin") << QStringLiteral(ROSTER_PLUGIN_PATH);
    const Run run = runDemo(arguments + options);
    // Greater than 0, not merely different from 0: runDemo() reports a crash or timeout as -1,
    // which is no orderly refusal.
    QVERIFY2(run.exitCode > 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // A refused run must not leave a picture that could be taken for a result.
    QVERIFY(!QFileInfo::exists(shot));
}

// Only English texts exist: a Chinese locale must not look broken.
void tst_ClassroomDemo::helpSaysWhatTheLocaleChanges()
{
    const Run run = runDemo({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    const QString help = run.out.simplified();
    const int locale = help.indexOf(QLatin1String("--locale"));
    QVERIFY2(locale >= 0, qPrintable(run.out));
    const QString said = help.mid(locale, help.indexOf(QLatin1String("--latency")) - locale);
    QVERIFY2(said.contains(QLatin1String("texts stay English")), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("letter index")), qPrintable(said));
}

void tst_ClassroomDemo::helpSaysWhatAnOptionNeeds_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("the roster's scale follows the screen width")
        << QStringLiteral("--screen-width") << QStringLiteral("that width over 1920");
    QTest::newRow("only the script makes the screen that wide")
        << QStringLiteral("--screen-width") << QStringLiteral("tools/demo.sh");
    QTest::newRow("the jump needs the controller roster")
        << QStringLiteral("--jump") << QStringLiteral("With --controller");
    QTest::newRow("the keys a jump takes")
        << QStringLiteral("--jump") << QStringLiteral("a letter A to Z, or #");
}

void tst_ClassroomDemo::helpSaysWhatAnOptionNeeds()
{
    QFETCH(QString, option);
    QFETCH(QString, phrase);

    const Run run = runDemo({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // From the option's line to the next option's.
    const QRegularExpression entry(QStringLiteral("\\n  %1 [^\\n]*(\\n {4,}[^\\n]*)*")
                                       .arg(QRegularExpression::escape(option)));
    const QRegularExpressionMatch match = entry.match(run.out);
    QVERIFY2(match.hasMatch(), qPrintable(run.out));
    const QString said = match.captured().simplified();
    QVERIFY2(said.contains(phrase), qPrintable(said));
}

// The test itself needs no GUI application: the child does the drawing, and QImage loads a file
// without one.
QTEST_GUILESS_MAIN(tst_ClassroomDemo)
#include "tst_classroomdemo.moc"
