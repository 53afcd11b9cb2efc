#!/usr/bin/env python3
"""The built viewer on a Wayland desktop: a headless Wayland compositor (weston) of our own
beside our own X server, as XWayland stands beside the compositor on a real desktop. With both
displays the window goes to the X server, where it is centred; with the Wayland display alone
it runs natively; a platform the user names is kept.

Usage: tacview_wayland_e2e.py PATH_TO_TACVIEW PATH_TO_PITCH_PICTURE
Exits 77 (skipped) where weston cannot start. Set TACVIEW_SHOT_DIR to keep the screenshots.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import Image, check  # noqa: E402
from xsession import XSession  # noqa: E402

SKIPPED = 77
TITLE = "KLEBO Brelloc"
SCREEN_W, SCREEN_H = 1280, 1024
RED = (255, 0, 0)
# Words of Qt's platform layer when it cannot start, or complains about one.
PLATFORM_COMPLAINTS = ("qt.qpa", "platform plugin", "wayland")


def image_of(path):
    return Image(subprocess.run(["convert", path, "ppm:-"], capture_output=True,
                                check=True).stdout)


def keep(path):
    folder = os.environ.get("TACVIEW_SHOT_DIR")
    if folder:
        shutil.copy(path, folder)


class Weston:
    """A headless weston with its own runtime directory; None from start() where it cannot."""

    def __init__(self, workdir):
        self.runtime = os.path.join(workdir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = "tacview-wayland"
        self.log = os.path.join(workdir, "weston.log")
        self.output = os.path.join(workdir, "weston.out")
        self.shots = os.path.join(workdir, "weston-shots")
        os.mkdir(self.shots)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        for name in ("DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.process = None
        self.count = 0

    def start(self):
        """Starts weston and waits for its socket; returns the reason where it cannot."""
        if not shutil.which("weston"):
            return "weston is not installed"
        # --debug lets weston-screenshooter read the output; the pixman renderer needs no GPU.
        argv = ["weston", "--backend=headless-backend.so", "--use-pixman",
                "--width=%d" % SCREEN_W, "--height=%d" % SCREEN_H, "--socket=" + self.socket,
                "--no-config", "--idle-time=0", "--debug", "--log=" + self.log]
        # A session of its own, so that its helper clients end with it.
        with open(self.output, "w") as output:
            self.process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                            stdout=output, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        path = os.path.join(self.runtime, self.socket)
        try:
            XSession.wait_for(lambda: os.path.exists(path) or self.process.poll() is not None,
                              "weston's socket", seconds=30)
        except AssertionError:
            pass
        if self.process.poll() is not None or not os.path.exists(path):
            return "weston did not start:\n" + self.log_text()
        return None

    def log_text(self):
        text = ""
        for path in (self.output, self.log):
            try:
                with open(path) as log:
                    text += log.read()
            except OSError:
                pass
        return text[-3000:] or "(weston said nothing)"

    def screenshot(self, name):
        """The compositor's output, or None where weston refuses the screenshooter."""
        for old in glob.glob(os.path.join(self.shots, "*.png")):
            os.remove(old)
        result = subprocess.run(["weston-screenshooter"], cwd=self.shots, env=self.env,
                                capture_output=True, text=True, timeout=60)
        shots = glob.glob(os.path.join(self.shots, "*.png"))
        if result.returncode != 0 or len(shots) != 1:
            print("weston gave no screenshot: " + (result.stderr or result.stdout).strip())
            return None
        self.count += 1
        path = os.path.join(self.shots, "weston-%d-%s.png" % (self.count, name))
        os.rename(shots[0], path)
        keep(path)
        return image_of(path)

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()


class Pitch:
    """Finds the pitch picture, as the viewer shows it at start, in a screenshot."""

    def __init__(self, picture_path):
        self.picture = image_of(picture_path)
        self.height = len(self.picture.pixels) // (3 * self.picture.width)
        # A spread of the picture's pixels, clear of the start marker in the top-left corner.
        self.samples = [(x, y) for x in range(3, self.picture.width, 23)
                        for y in range(5, self.height, 19) if x > 20 or y > 20]

    def find(self, image):
        """The top-left corner of the pitch on the screen, or None."""
        height = len(image.pixels) // (3 * image.width)
        red = bytes(RED)
        start = image.pixels.find(red)
        while start >= 0:
            if start % 3 == 0:
                # The start marker is red at (8, 8) of the pitch.
                x, y = (start // 3) % image.width - 8, (start // 3) // image.width - 8
                if (0 <= x <= image.width - self.picture.width
                        and 0 <= y <= height - self.height
                        and all(image.at(x + sx, y + sy) == self.picture.at(sx, sy)
                                for sx, sy in self.samples)):
                    return x, y
            start = image.pixels.find(red, start + 1)
        return None


class Desktop(XSession):
    """Our X server and weston side by side, and the viewer started into them."""

    def __init__(self, workdir, weston):
        super().__init__()
        self.workdir = workdir
        self.weston = weston

    def x_screenshot(self, name):
        path = os.path.join(self.workdir, "x-%s.png" % name)
        self.run(["import", "-window", "root", path])
        keep(path)
        return image_of(path)

    def start_viewer(self, tacview, name, display, wayland, platform):
        env = dict(self.env, XDG_RUNTIME_DIR=self.weston.runtime)
        for variable, value in (("DISPLAY", self.env["DISPLAY"] if display else None),
                                ("WAYLAND_DISPLAY", self.weston.socket if wayland else None),
                                ("QT_QPA_PLATFORM", platform)):
            env.pop(variable, None)
            if value is not None:
                env[variable] = value
        log = open(os.path.join(self.workdir, name + ".log"), "w+")
        viewer = subprocess.Popen([tacview], env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=log)
        return viewer, log


def said(log):
    log.seek(0)
    return log.read()


def on_x(desktop, pitch, viewer, log):
    """The window is on the X server, centred, showing the pitch; weston shows nothing."""
    window = desktop.wait_for(lambda: desktop.visible(TITLE) or viewer.poll() is not None,
                              "the window on the X server")
    check(viewer.poll() is None, "the viewer ended:\n" + said(log))
    left, top, width, height = desktop.geometry(window)
    # The client area is centred on the screen, which has no panels.
    check(abs(2 * left + width - SCREEN_W) <= 1 and abs(2 * top + height - SCREEN_H) <= 1,
          "client area at %d,%d size %dx%d is not centred" % (left, top, width, height))
    at = desktop.wait_for(lambda: pitch.find(desktop.x_screenshot("pitch")), "the pitch on X")
    check(at == (left, top + height - pitch.height), "pitch at %s, client area at %d,%d"
          % (at, left, top))
    shot = desktop.weston.screenshot("empty")
    if shot is not None:
        check(pitch.find(shot) is None, "the pitch is on the Wayland display too")


def on_wayland(desktop, pitch, viewer, log):
    """The viewer runs natively: the pitch shows on weston, no window on the X server."""
    def shown():
        if viewer.poll() is not None:
            return "ended"
        shot = desktop.weston.screenshot("pitch")
        if shot is None:
            return "no screenshot"
        return pitch.find(shot)
    outcome = desktop.wait_for(shown, "the pitch on the Wayland display")
    check(outcome != "ended", "the viewer ended:\n" + said(log))
    if outcome == "no screenshot":
        print("weston refused the screenshot; the pitch is not checked on the Wayland display")
    else:
        print("pitch on the Wayland display at %d,%d" % outcome)
    # It stays up: no late error from the platform ends it.
    try:
        code = viewer.wait(timeout=3)
        raise AssertionError("the viewer ended with %d:\n%s" % (code, said(log)))
    except subprocess.TimeoutExpired:
        pass
    check(not desktop.visible(TITLE), "a window on the X server too")


# Name, DISPLAY given, WAYLAND_DISPLAY given, QT_QPA_PLATFORM, where the window goes.
CASES = [
    ("both-displays", True, True, None, on_x),
    ("both-displays-empty-choice", True, True, "", on_x),
    ("wayland-only", False, True, None, on_wayland),
    ("user-chose-wayland", True, True, "wayland", on_wayland),
]


def main():
    tacview = os.path.abspath(sys.argv[1])
    pitch = Pitch(sys.argv[2])
    workdir = tempfile.mkdtemp(prefix="tacview-wayland-")
    weston = Weston(workdir)
    desktop = None
    try:
        reason = weston.start()
        if reason:
            print("skipped: " + reason)
            return SKIPPED
        desktop = Desktop(workdir, weston)
        for name, display, wayland, platform, expect in CASES:
            viewer, log = desktop.start_viewer(tacview, name, display, wayland, platform)
            try:
                expect(desktop, pitch, viewer, log)
                complaints = [line for line in said(log).splitlines()
                              if any(word in line.lower() for word in PLATFORM_COMPLAINTS)]
                check(not complaints, "the platform complained:\n" + "\n".join(complaints))
            except AssertionError as failure:
                raise AssertionError("%s: %s\nweston's log:\n%s"
                                     % (name, failure, weston.log_text())) from None
            finally:
                if viewer.poll() is None:
                    viewer.terminate()
                    viewer.wait(timeout=20)
                log.close()
            desktop.wait_for(lambda: not desktop.visible(TITLE), "the window to go")
            print(name + ": passed")
        print("tacview on Wayland: passed")
        return 0
    finally:
        if desktop:
            desktop.close()
        weston.stop()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
