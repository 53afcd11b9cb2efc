#pragma once

#include <QByteArray>

class QString;

/// Which Qt platform a program's window asks for.
enum class PlatformPreference {
    /// X11 wherever an X server is reachable: the window places itself.
    x11First,
    /// Qt's own choice, the desktop's native window system.
    qtDefault,
};

/// The start of a program's window on the display, in two halves around the application
/// object. Before it: a start with no display at all ends here, and Qt's failure to reach one,
/// or a platform that finds no screen, ends the process likewise, each with one sentence on
/// standard error and status 1 rather than an abort or a crash; a scale factor below 1, which
/// Qt draws cut off, is brought up to 1, one above 8 down to 8, and one that is not a number
/// made 1, each with a sentence. Qt cannot load translations before the application object
/// exists: these sentences are English.
class DisplayStart
{
public:
    /// `argc` and `argv` as the application object will get them.
    DisplayStart(const char *program, PlatformPreference preference, int argc, char *argv[]);
    DisplayStart(const DisplayStart &) = delete;
    DisplayStart &operator=(const DisplayStart &) = delete;

    /// Once the application object exists: the program ends if there is no screen; else Qt's
    /// messages go on as before, and the environment that other programs inherit is the
    /// user's again.
    void applicationCreated() const;

private:
    QByteArray chosenPlatform;
    QByteArray userScaleFactor;
    QByteArray userScreenScaleFactors;
};

/// Tells `message` on standard error, its %1 the display's bits per pixel and %2 the fewest
/// that will do, when the display shows too few colours; whether it did.
bool toldDisplayTooShallow(const QString &message);
