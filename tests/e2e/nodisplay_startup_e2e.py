#!/usr/bin/env python3
"""The built viewer and editor started where no window can be shown: no display named at all,
a platform whose display server is not there, an X display that does not answer, a platform
that finds no screen or no graphics device. Each ends at once with one sentence on standard
error, naming the platform and display tried, and exit status 1, never with a signal and a
core.

Usage: nodisplay_startup_e2e.py PATH_TO_TACVIEW PATH_TO_TACEDIT
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

NO_WAYLAND = "no WAYLAND_DISPLAY; is the display server running?"
NO_FRAMEBUFFER = "linuxfb:fb=/nonexistent/fb0"

# The environment beyond a clean one, and what the program is to say after its name; None
# where the viewer and the editor differ: the viewer asks for X11 itself, the editor leaves
# the choice to Qt.
CASES = [
    ("no display", {}, "no display to show the window on: neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set"),
    ("Wayland chosen, no compositor", {"QT_QPA_PLATFORM": "wayland"},
     "could not reach the display: Qt platform wayland, no DISPLAY, " + NO_WAYLAND),
    ("Wayland named, no compositor", {"WAYLAND_DISPLAY": "wayland-9", "QT_QPA_PLATFORM": "wayland"},
     "could not reach the display: Qt platform wayland, no DISPLAY, WAYLAND_DISPLAY=wayland-9; "
     "is the display server running?"),
    ("X11 chosen, no display", {"QT_QPA_PLATFORM": "xcb"},
     "could not reach the display: Qt platform xcb, no DISPLAY, " + NO_WAYLAND),
    ("an X display that does not answer", {"DISPLAY": ":97"}, None),
    ("a framebuffer that is not there", {"QT_QPA_PLATFORM": NO_FRAMEBUFFER},
     "could not reach the display: Qt platform " + NO_FRAMEBUFFER + ", no DISPLAY, "
     "no WAYLAND_DISPLAY; the platform finds no screen"),
]
SAID_BY = {
    "tacview": "could not reach the display: Qt platform xcb, DISPLAY=:97, " + NO_WAYLAND,
    "tacedit": "could not reach the display: DISPLAY=:97, " + NO_WAYLAND,
}


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run_case(program, workdir, name, extra, said, arguments=(), said_starts=None):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # A runtime folder with no compositor's socket in it.
    env["XDG_RUNTIME_DIR"] = workdir
    env["XDG_CONFIG_HOME"] = workdir
    env.update(extra)
    finished = subprocess.run([program, *arguments], env=env, capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL)
    title = os.path.basename(program)
    expected = "%s: %s\n" % (title, said or SAID_BY[title])
    check(finished.returncode == 1, "%s, %s: exit status %d\n%s"
          % (title, name, finished.returncode, finished.stderr))
    if said_starts is None:
        check(finished.stderr == expected, "%s, %s: said %r" % (title, name, finished.stderr))
    else:
        # The end of the sentence is Qt's own reason.
        start = "%s: %s" % (title, said_starts)
        check(finished.stderr.startswith(start) and finished.stderr.count("\n") == 1
              and finished.stderr.endswith("\n"),
              "%s, %s: said %r" % (title, name, finished.stderr))
    check(finished.stdout == "", "%s, %s: wrote %r" % (title, name, finished.stdout))
    print("%s, %s: refused" % (title, name))


def main():
    programs = [os.path.abspath(path) for path in sys.argv[1:3]]
    workdir = tempfile.mkdtemp(prefix="nodisplay-")
    os.chmod(workdir, 0o700)
    try:
        for program in programs:
            for name, extra, said in CASES:
                run_case(program, workdir, name, extra, said)
            # Qt's option names the platform as the variable does.
            run_case(program, workdir, "Wayland asked for by option, no compositor", {},
                     "could not reach the display: Qt platform wayland, no DISPLAY, " + NO_WAYLAND,
                     ["-platform", "wayland"])
            # Qt's -display option names the X display tried, over the environment's.
            x11 = "Qt platform xcb, " if program.endswith("tacview") else ""
            for option in ("-display", "--display"):
                for environment in ({}, {"DISPLAY": ":97"}):
                    name = "%s :96, %s" % (option, environment or "no DISPLAY")
                    run_case(program, workdir, name, environment,
                             "could not reach the display: %s-display :96, %s" % (x11, NO_WAYLAND),
                             [option, ":96"])
            run_case(program, workdir, "X display chosen by option, none there", {},
                     "could not reach the display: Qt platform xcb, -display :96, " + NO_WAYLAND,
                     ["-platform", "xcb", "-display", ":96"])
            # No graphics device for EGL on the console; where there is one, it may start.
            if not glob.glob("/dev/dri/card*"):
                run_case(program, workdir, "EGL with no graphics device",
                         {"QT_QPA_PLATFORM": "eglfs"}, None,
                         said_starts="could not reach the display: Qt platform eglfs, no DISPLAY, "
                                     "no WAYLAND_DISPLAY; Qt says: ")
            else:
                print("%s: EGL not tried, a graphics device is there" % program)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
