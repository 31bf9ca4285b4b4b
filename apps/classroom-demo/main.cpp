#include "demohost.h"
#include "demooptions.h"
#include "repeatedmessages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// Time for the first answers and the roster's first paint before the shot.
constexpr int ScreenshotDelayMs = 600;
// Time for the list to scroll and repaint after a press on the letter index.
constexpr int JumpSettleMs = 200;

void print(FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

// A variable that is set but empty counts as no display. Other platforms are taken to have one.
bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));

    // Screenshots and help need no display, and without a display there is
    // nothing else to do: both run offscreen unless a platform was chosen.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool offscreenWanted = DemoOptions::needsNoDisplay(raw);
    const bool forcedOffscreen = !platformChosen && (offscreenWanted || !hasDisplay());
    if (forcedOffscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Before the application and gone after it: its teardown may warn too.
    const RepeatedMessages repeated;

    // Qt would take options such as --plugin as its own: it sees none.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("classroom-demo"));

    DemoOptions options;
    QString message;
    switch (DemoOptions::parse(raw, &options, &message)) {
    case DemoOptions::Outcome::Help:
        print(stdout, message);
        return 0;
    case DemoOptions::Outcome::Error:
        print(stderr, QStringLiteral("classroom-demo: ") + message);
        return 2;
    case DemoOptions::Outcome::Run:
        break;
    }
    if (forcedOffscreen && !offscreenWanted) {
        print(stderr,
              QStringLiteral("classroom-demo: no display found; run with --screenshot "
                             "FILE to render the roster into a PNG"));
        return 2;
    }

    DemoHost host(options);
    QString error;
    if (!host.start(&error)) {
        print(stderr, QStringLiteral("classroom-demo: ") + error);
        return 1;
    }

    const auto shoot = [&host, &options] {
        QString problem;
        const QString path = QFileInfo(options.screenshotPath).absoluteFilePath();
        if (!host.writeScreenshot(path, &problem)) {
            print(stderr, QStringLiteral("classroom-demo: ") + problem);
            QApplication::exit(1);
            return;
        }
        print(stdout,
              QStringLiteral("Screenshot written to %1").arg(QDir::toNativeSeparators(path)));
        QApplication::exit(0);
    };
    if (!options.jumpKey.isEmpty()) {
        QTimer::singleShot(ScreenshotDelayMs, &host, [&host, &options, shoot] {
            QString problem;
            if (!host.pressLetter(options.jumpKey, &problem)) {
                print(stderr, QStringLiteral("classroom-demo: ") + problem);
                QApplication::exit(1);
                return;
            }
            if (!options.screenshotPath.isEmpty())
                QTimer::singleShot(JumpSettleMs, &host, shoot);
        });
    } else if (!options.screenshotPath.isEmpty()) {
        QTimer::singleShot(ScreenshotDelayMs, &host, shoot);
    }
    return QApplication::exec();
}
