#include "display/displaystart.h"

#include "display/displaydepth.h"
#include "display/platformchoice.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

constexpr int displayMissing = 1;
// Qt draws a window of a scale factor below 1 smaller, but not what is in it.
constexpr double leastScaleFactor = 1;

const char *programName = "";
QByteArray platformTried;
QtMessageHandler passedOn = nullptr;
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
// Qt's threads may tell something while the main thread makes the application object.
std::mutex heldLock;
QList<HeldMessage> held;

[[noreturn]] void endWithoutDisplay(const QByteArray &sentence)
{
    std::fprintf(stderr, "%s: %s\n", programName, sentence.constData());
    std::fflush(stderr);
    std::_Exit(displayMissing);
}

QByteArray named(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QByteArray("no ") + variable : variable + ('=' + value);
}

/// The platform that was tried and the displays it may have looked for.
QByteArray displayNamed()
{
    const QByteArray platform
        = platformTried.isEmpty() ? QByteArray() : "Qt platform " + platformTried + ", ";
    return platform + named("DISPLAY") + ", " + named("WAYLAND_DISPLAY")
        + "; is the display server running?";
}

void replayHeld()
{
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages = std::exchange(held, {});
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passedOn(message.type, context, message.text);
    }
}

/// While the application object is made, Qt's notes are held back. Should it fail to reach
/// the display, which it tells as a fatal message and an abort, the program ends with its own
/// sentence instead, and the notes are dropped with Qt's advice to reinstall.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        endWithoutDisplay("could not reach the display: " + displayNamed());
    }
    {
        const std::lock_guard lock(heldLock);
        held.append({ type, context.category, text });
    }
    if (type == QtFatalMsg) {
        replayHeld();
    }
}

void bringScaleFactorUp(const QByteArray &asked)
{
    bool number = false;
    const double factor = asked.toDouble(&number);
    if (number && factor > 0 && factor < leastScaleFactor) {
        std::fprintf(stderr, "%s: QT_SCALE_FACTOR=%s is below 1; the window is shown at 1\n",
                     programName, asked.constData());
        qputenv("QT_SCALE_FACTOR", QByteArray::number(leastScaleFactor));
    }
}

/// The environment, with the platform named by Qt's -platform option, which wins over it.
DisplayEnvironment startEnvironment(int argc, char *argv[])
{
    DisplayEnvironment environment = DisplayEnvironment::current();
    for (int index = 1; index + 1 < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "-platform" || option == "--platform") {
            environment.qpaPlatform = argv[index + 1];
        }
    }
    return environment;
}

} // namespace

DisplayStart::DisplayStart(const char *program, PlatformPreference preference, int argc,
                           char *argv[])
    : userScaleFactor(qgetenv("QT_SCALE_FACTOR"))
{
    programName = program;
    const DisplayEnvironment environment = startEnvironment(argc, argv);
    if (lacksDisplay(environment)) {
        endWithoutDisplay("no display to show the window on: neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set");
    }
    if (preference == PlatformPreference::x11First) {
        chosenPlatform = choosePlatform(environment);
    }
    if (!chosenPlatform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", chosenPlatform);
    }
    platformTried = chosenPlatform.isEmpty() ? environment.qpaPlatform : chosenPlatform;
    bringScaleFactorUp(userScaleFactor);
    passedOn = qInstallMessageHandler(startMessages);
}

void DisplayStart::applicationCreated() const
{
    qInstallMessageHandler(passedOn);
    replayHeld();
    // The choices were ours, not the user's: they are not handed on to other programs.
    if (!chosenPlatform.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    if (!userScaleFactor.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", userScaleFactor);
    }
}

bool toldDisplayTooShallow(const QString &message)
{
    const std::optional<int> depth = tooShallowDisplayDepth();
    if (depth) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.arg(*depth).arg(leastDisplayDepth)));
    }
    return depth.has_value();
}
