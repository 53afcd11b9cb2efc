"""An X server of our own (Xvfb) with a window manager on it, and the viewer driven there with
the real pointer and keyboard. Shared by the end-to-end test and the benchmarks."""

import os
import shutil
import subprocess
import tempfile
import time


class XSession:
    # How each window manager is started: without a session manager, and metacity without its
    # compositor, which Xvfb's visuals need not carry.
    WINDOW_MANAGERS = {"openbox": ["openbox", "--sm-disable"],
                       "metacity": ["metacity", "--sm-disable", "--no-composite"]}

    def __init__(self, screen="1280x1024x24", window_manager="openbox"):
        """screen: width x height x bits per pixel of the X server's one screen; window_manager:
        one of WINDOW_MANAGERS."""
        self.window_manager = window_manager
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        # No session bus: without an address, D-Bus would start one with dbus-launch where
        # dbus-x11 is installed, which outlives the program and which strace -f then waits for.
        # An address where nothing listens fails at once.
        self.busdir = tempfile.mkdtemp(prefix="xsession-")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.busdir, "none")
        self.processes = []
        # Now and then, with other X servers starting and ending beside it, a new server's
        # window manager ends as it starts: another server is started then.
        for attempt in range(3):
            failure = self._start(screen)
            if not failure:
                return
            self._stop()
        self.close()
        raise AssertionError(failure)

    def _start(self, screen):
        """Xvfb and the window manager on it; what went wrong, or None."""
        read_fd, write_fd = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen,
                    "-nolisten", "tcp"], pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            display = pipe.readline().strip()
        if not display:
            return "Xvfb did not start"
        self.env["DISPLAY"] = ":" + display
        # What it says goes into the failure, should it not come up.
        said_path = os.path.join(self.busdir, "windowmanager.log")
        with open(said_path, "w") as said:
            window_manager = self.spawn(self.WINDOW_MANAGERS[self.window_manager], stderr=said)

        def up():
            if window_manager.poll() is not None:
                raise AssertionError("the window manager ended with %d"
                                     % window_manager.returncode)
            return self.run(["wmctrl", "-m"], check=False).returncode == 0

        try:
            self.wait_for(up, "the window manager")
        except AssertionError as failure:
            with open(said_path) as said:
                return "%s on display %s; %s said:\n%s" % (failure, display, self.window_manager,
                                                        said.read())
        return None

    def spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def run(self, argv, check=True):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check,
                              timeout=60)

    @staticmethod
    def wait_for(condition, what, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def visible(self, name):
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"],
                          check=False)
        ids = result.stdout.split()
        return ids[0] if ids else None

    def window(self, name):
        return self.wait_for(lambda: self.visible(name), "window " + name)

    def window_gone(self, name):
        self.wait_for(lambda: not self.visible(name), "window " + name + " to close")

    def geometry(self, window):
        """Left, top, width and height of a window's client area on the screen."""
        fields = {}
        for line in self.run(["xwininfo", "-id", window]).stdout.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def open_tactic(self, window, path):
        """File, Open Tactic with the access keys, and the path typed into the open dialog."""
        self.run(["xdotool", "windowactivate", "--sync", window])
        self.run(["xdotool", "key", "--clearmodifiers", "alt+f"])
        self.wait_for(lambda: len(self.run(["xdotool", "search", "--onlyvisible", "--class",
                                            "tacview"], check=False).stdout.split()) > 1,
                      "the File menu")
        self.run(["xdotool", "key", "o"])
        dialog = self.window("Open File")
        self.run(["xdotool", "windowactivate", "--sync", dialog])
        self.run(["xdotool", "type", "--delay", "20", path])
        self.run(["xdotool", "key", "Return"])
        self.window_gone("Open File")

    def _stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        self.processes = []

    def close(self):
        self._stop()
        shutil.rmtree(self.busdir, ignore_errors=True)
