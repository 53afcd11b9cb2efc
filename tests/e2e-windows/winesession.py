"""Programs built for Windows, run under Wine on an X server and window manager of our own,
in a Wine prefix made for the run and thrown away after it. Shared by the Windows end-to-end
tests."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import Image, Session, check  # noqa: E402

SKIPPED = 77
PITCH_W, PITCH_H = 520, 682


# The X server, Wine, and the tools that drive the desktop and read the screen.
TOOLS = ("Xvfb", "wine", "wineserver", "openbox", "xdotool", "wmctrl", "xprop", "xwininfo",
         "import", "convert")


def skip_unless_installed():
    """Exits with CTest's skip code, saying why, where a tool is missing."""
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("Skipped: not installed: %s" % ", ".join(missing))
        sys.exit(SKIPPED)


def windows_path(path):
    """A path of this machine as Wine's programs see it, on drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def image_of(path):
    return Image(subprocess.run(["convert", path, "ppm:-"], capture_output=True,
                                check=True, timeout=60).stdout)


class WineSession(Session):
    """An X server, a window manager and a Wine prefix of our own. dll_dirs: the folders of
    the DLLs that the programs load (Qt's, the MinGW runtime's), put on Wine's search path."""

    def __init__(self, workdir, dll_dirs):
        super().__init__(workdir)
        self.prefix = os.path.join(workdir, "wine-prefix")
        self.env.update({
            "WINEPREFIX": self.prefix,
            "WINEDEBUG": "-all",
            # No .NET or Gecko installer asked for; and Wine makes no menu entries or file
            # associations in the user's desktop for what the prefix holds.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "WINEPATH": ";".join(windows_path(folder) for folder in dll_dirs),
        })
        # Made without the display, so that no window of Wine's own set-up shows on it.
        quiet = dict(self.env)
        quiet.pop("DISPLAY", None)
        try:
            subprocess.run(["wine", "wineboot", "--init"], env=quiet, stdin=subprocess.DEVNULL,
                           capture_output=True, check=True, timeout=120)
        except BaseException:
            self.close()
            raise

    def start(self, argv, log):
        """Starts a Windows program (the .exe's path, then its arguments) with its standard
        error into log."""
        if not os.path.isfile(argv[0]):
            raise AssertionError("%s is not there: not built?" % argv[0])
        return self.spawn(["wine"] + list(argv), stdin=subprocess.DEVNULL, stderr=log)

    def started(self, title, program, log):
        """The window of this title, once up; fails at once, with what the program said,
        should it end first or show a message box (titled after the program) instead."""
        name = os.path.splitext(os.path.basename(program.args[1]))[0]

        def up():
            if program.poll() is not None:
                return "ended"
            if self.visible(name):
                return "message"
            return self.visible(title)

        shown = self.wait_for(up, "window " + title)
        if shown in ("ended", "message"):
            self.screenshot("failed-start")
            log.seek(0)
            raise AssertionError(
                "%s %s instead of showing its window %r%s\n%s" % (
                    name, "ended" if shown == "ended"
                    else "showed a message box (as Qt does when it cannot start)",
                    title, " (kept in TACVIEW_SHOT_DIR)" if os.environ.get("TACVIEW_SHOT_DIR")
                    else " (set TACVIEW_SHOT_DIR to keep the screenshot)", log.read()))
        return shown

    def close(self):
        # Ends every program of the prefix and its server, before the X server goes.
        wine_env = dict(self.env)
        for argv in (["wineserver", "-k"], ["wineserver", "-w"]):
            if "WINEPREFIX" in wine_env:
                subprocess.run(argv, env=wine_env, capture_output=True, timeout=60)
        super().close()

    def closed(self, window, program, log):
        """Closes the window as its close button does; the program is to end with status 0."""
        self.run(["wmctrl", "-i", "-c", window])
        code = program.wait(timeout=30)
        log.seek(0)
        check(code == 0, "exit status %d\n%s" % (code, log.read()))

    def pitch_origin(self, window):
        """The top-left corner of the pitch on the screen: the bottom of the window's client
        area, below its menu bar."""
        left, top, _, height = self.geometry(window)
        return left, top + height - PITCH_H


def differing_pixels(image, origin, picture, skip):
    """The pixels of picture (x, y) that the screen image does not show at origin, leaving out
    those for which skip(x, y) holds."""
    width = picture.width
    height = len(picture.pixels) // (3 * width)
    found = []
    for y in range(height):
        start = 3 * ((origin[1] + y) * image.width + origin[0])
        row = image.pixels[start:start + 3 * width]
        if row == picture.pixels[3 * y * width:3 * (y + 1) * width]:
            continue
        found.extend((x, y) for x in range(width)
                     if not skip(x, y) and image.at(origin[0] + x, origin[1] + y)
                     != picture.at(x, y))
    return found


def run_test(name, dll_dirs, test):
    """Runs test(workdir, session, log) in a scratch folder and a WineSession of its own, with
    `log` for what the program `name` writes to standard error, shown should the test fail;
    everything is removed afterwards."""
    workdir = tempfile.mkdtemp(prefix=name + "-wine-e2e-")
    log = open(os.path.join(workdir, name + ".log"), "w+")
    session = None
    try:
        session = WineSession(workdir, dll_dirs)
        test(workdir, session, log)
        print("%s under Wine, end to end: passed" % name)
    except (AssertionError, subprocess.TimeoutExpired):
        log.seek(0)
        sys.stderr.write("%s said:\n%s" % (name, log.read()))
        raise
    finally:
        if session:
            session.close()
        log.close()
        shutil.rmtree(workdir, ignore_errors=True)
