#include "display/displaystart.h"

#include "display/displaydepth.h"
#include "display/platformchoice.h"

#include <QGuiApplication>
#include <QList>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr int displayMissing = 1;
// Qt draws a window of a scale factor below 1 smaller, but not what is in it.
constexpr double leastScaleFactor = 1;
// Beyond any desktop's largest (Windows offers 5); by 1e9 Qt's sizes overflow and no window
// shows.
constexpr double mostScaleFactor = 8;

const char *programName = "";
QByteArray platformTried;
// The X display named by Qt's -display option, which wins over DISPLAY.
QByteArray displayOption;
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
QByteArray displaysTried()
{
    const QByteArray platform
        = platformTried.isEmpty() ? QByteArray() : "Qt platform " + platformTried + ", ";
    const QByteArray x11 = displayOption.isEmpty() ? named("DISPLAY") : "-display " + displayOption;
    return "could not reach the display: " + platform + x11 + ", " + named("WAYLAND_DISPLAY");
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
/// sentence instead, and the notes are dropped with Qt's advice to reinstall. Nothing but the
/// platform's start can fail so while the object is made.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        endWithoutDisplay(displaysTried()
                          + (text.contains(QLatin1String("platform plugin"))
                                 ? QByteArray("; is the display server running?")
                                 : "; Qt says: " + text.section(u'\n', 0, 0).trimmed().toUtf8()));
    }
    const std::lock_guard lock(heldLock);
    held.append({ type, context.category, text });
}

/// Why `asked` is no factor to draw a window at, with the factor to use instead; nothing when
/// it will do.
std::optional<std::pair<QByteArray, double>> unusableScaleFactor(const QByteArray &asked)
{
    bool number = false;
    const double factor = asked.toDouble(&number);
    if (!number || std::isnan(factor)) {
        return std::pair("is not a number", leastScaleFactor);
    }
    if (factor < leastScaleFactor) {
        return std::pair("is below " + QByteArray::number(leastScaleFactor), leastScaleFactor);
    }
    if (factor > mostScaleFactor) {
        return std::pair("is above " + QByteArray::number(mostScaleFactor), mostScaleFactor);
    }
    return std::nullopt;
}

void makeScaleFactorUsable(const QByteArray &asked)
{
    if (asked.isEmpty()) {
        return;
    }
    if (const auto unusable = unusableScaleFactor(asked)) {
        std::fprintf(stderr, "%s: QT_SCALE_FACTOR=%s %s; the window is shown at %g\n", programName,
                     asked.constData(), unusable->first.constData(), unusable->second);
        qputenv("QT_SCALE_FACTOR", QByteArray::number(unusable->second));
    }
}

/// Each screen's factor, by name (`name=factor`) or by place, is made usable as one for all
/// screens is.
void makeScreenScaleFactorsUsable(const QByteArray &asked)
{
    QList<QByteArray> factors = asked.split(';');
    bool changed = false;
    for (QByteArray &entry : factors) {
        // Qt passes over an empty entry, as a list's last semicolon leaves.
        if (entry.isEmpty()) {
            continue;
        }
        const qsizetype value = entry.lastIndexOf('=') + 1;
        if (const auto unusable = unusableScaleFactor(entry.mid(value))) {
            entry = entry.left(value) + QByteArray::number(unusable->second);
            changed = true;
        }
    }
    if (changed) {
        const QByteArray usable = factors.join(';');
        std::fprintf(stderr,
                     "%s: QT_SCREEN_SCALE_FACTORS=%s names a factor below %g, above %g or not a "
                     "number; the window is shown at QT_SCREEN_SCALE_FACTORS=%s\n",
                     programName, asked.constData(), leastScaleFactor, mostScaleFactor,
                     usable.constData());
        qputenv("QT_SCREEN_SCALE_FACTORS", usable);
    }
}

/// The environment, with the platform named by Qt's -platform option and the X display named
/// by its -display option, which win over it.
DisplayEnvironment startEnvironment(int argc, char *argv[])
{
    DisplayEnvironment environment = DisplayEnvironment::current();
    for (int index = 1; index + 1 < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "-platform" || option == "--platform") {
            environment.qpaPlatform = argv[index + 1];
        } else if (option == "-display" || option == "--display") {
            displayOption = argv[index + 1];
            environment.display = displayOption;
        }
    }
    return environment;
}

} // namespace

DisplayStart::DisplayStart(const char *program, PlatformPreference preference, int argc,
                           char *argv[])
    : userScaleFactor(qgetenv("QT_SCALE_FACTOR"))
    , userScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS"))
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
    makeScaleFactorUsable(userScaleFactor);
    makeScreenScaleFactorsUsable(userScreenScaleFactors);
    passedOn = qInstallMessageHandler(startMessages);
}

void DisplayStart::applicationCreated() const
{
    // A platform may start without a screen, as Linux's framebuffer does with no device.
    if (QGuiApplication::primaryScreen() == nullptr) {
        endWithoutDisplay(displaysTried() + "; the platform finds no screen");
    }
    qInstallMessageHandler(passedOn);
    replayHeld();
    // The choices were ours, not the user's: they are not handed on to other programs.
    if (!chosenPlatform.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    if (!userScaleFactor.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", userScaleFactor);
    }
    if (!userScreenScaleFactors.isEmpty()) {
        qputenv("QT_SCREEN_SCALE_FACTORS", userScreenScaleFactors);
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
