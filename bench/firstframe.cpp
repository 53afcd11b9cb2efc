// Starts a program under the current X display and waits for its first frame: the moment
// every pixel of its top-level window has been drawn since the start. Prints the time that
// took and the program's peak memory shortly after, then ends the program.
//
// Usage: firstframe PROGRAM [ARGUMENT...]
// Prints: first_frame_us=N window_listed_us=N vm_hwm_kb=N
//
// Drawing is seen through the X Damage extension on the root window, which reports every
// rectangle drawn on the screen; the window is the one that the window manager lists with
// the program's _NET_WM_PID. Qt creates its windows without a background, so nothing but the
// program's own drawing marks their pixels. A window that the program has mapped but not yet
// drawn shows the black screen behind it and is not counted.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto giveUpAfter = std::chrono::seconds(30);
// Lets the program settle once its frame is up, so the peak includes what follows it.
constexpr auto settle = std::chrono::milliseconds(300);

long long microseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

std::optional<unsigned long> cardinalProperty(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::optional<unsigned long> value;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data)
            == Success
        && type == XA_CARDINAL && format == 32 && count == 1) {
        value = *reinterpret_cast<unsigned long *>(data);
    }
    if (data) {
        XFree(data);
    }
    return value;
}

/// The window that the window manager lists for process `pid`, if there is one yet.
std::optional<Window> listedWindow(Display *display, pid_t pid)
{
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::optional<Window> found;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && type == XA_WINDOW && format == 32) {
        const auto *windows = reinterpret_cast<Window *>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            if (cardinalProperty(display, windows[i], wmPid) == static_cast<unsigned long>(pid)) {
                found = windows[i];
            }
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

/// The window's rectangle on the screen.
XRectangle screenRect(Display *display, Window window)
{
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { static_cast<short>(x), static_cast<short>(y),
             static_cast<unsigned short>(attributes.width),
             static_cast<unsigned short>(attributes.height) };
}

bool covered(const std::vector<XRectangle> &drawn, XRectangle target)
{
    Region region = XCreateRegion();
    for (XRectangle rect : drawn) {
        XUnionRectWithRegion(&rect, region, region);
    }
    Region wanted = XCreateRegion();
    XUnionRectWithRegion(&target, wanted, wanted);
    Region inside = XCreateRegion();
    XIntersectRegion(region, wanted, inside);
    const bool all = XEqualRegion(inside, wanted);
    XDestroyRegion(inside);
    XDestroyRegion(wanted);
    XDestroyRegion(region);
    return all;
}

long peakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstframe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstframe: no X display with the Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    XSelectInput(display, root, PropertyChangeMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    // A new damage object first reports the whole screen; drop that.
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::vector<XRectangle> drawn;
    std::optional<Window> window;
    std::optional<XRectangle> windowRect;
    Clock::time_point listed;
    while (true) {
        if (Clock::now() - start > giveUpAfter || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "firstframe: %s showed no frame\n", argv[1]);
            endProgram(pid);
            return 1;
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        if (!XPending(display)) {
            poll(&connection, 1, 100);
        }
        bool check = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                drawn.push_back(reinterpret_cast<XDamageNotifyEvent &>(event).area);
                check = true;
            } else if (event.type == PropertyNotify && event.xproperty.atom == clientList
                       && !window) {
                window = listedWindow(display, pid);
                if (window) {
                    listed = Clock::now();
                    windowRect = screenRect(display, *window);
                    check = true;
                }
            }
        }
        if (check && windowRect && covered(drawn, *windowRect)) {
            break;
        }
    }
    const Clock::time_point frame = Clock::now();

    std::this_thread::sleep_for(settle);
    const long peak = peakMemoryKb(pid);
    endProgram(pid);
    XCloseDisplay(display);
    std::printf("first_frame_us=%lld window_listed_us=%lld vm_hwm_kb=%ld\n",
                microseconds(frame - start), microseconds(listed - start), peak);
    return 0;
}
