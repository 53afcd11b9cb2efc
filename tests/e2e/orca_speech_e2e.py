#!/usr/bin/env python3
"""What Orca speaks: the viewer and the editor under their own X server, with a session bus, an
accessibility bus, speech-dispatcher (espeak-ng into ALSA's null device) and Orca of their own,
and what Orca's debug log says it spoke for an arrow, for Enter and for a move. Skipped, with the
reason, where Orca or speech-dispatcher is not installed.

Usage: orca_speech_e2e.py TACVIEW TACEDIT
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import tactics_bytes  # noqa: E402
from xsession import XSession  # noqa: E402

SKIP = 77
ESPEAK_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
VIEWER_TITLE = "KLEBO Brelloc"
AREA = r"Ball area \d+(, the centre)?"
PLACE = r"column \d+, row \d+, (left|centre|right), (own|other) half"
# What the programs tell as a notice, which Orca names by its role before the words.
NOTICE = r"^(?:notification )?"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def check_installed():
    for program, package in (("orca", "orca"), ("speech-dispatcher", "speech-dispatcher"),
                             ("dbus-daemon", "dbus"), ("xdotool", "xdotool")):
        if shutil.which(program) is None:
            skip("%s is not installed (package %s)" % (program, package))
    if not os.path.exists(ESPEAK_MODULE):
        skip("speech-dispatcher-espeak-ng is not installed")
    if not os.path.exists(BUS_LAUNCHER):
        skip("at-spi2-core is not installed")
    # Orca refuses to start beside another Orca of the same user.
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                      stdout=subprocess.DEVNULL).returncode == 0:
        skip("another Orca runs for this user")


def private_dirs(session, scratch):
    """A home and XDG directories of the test's own: Orca's settings and speech-dispatcher's
    socket are the test's, not the user's."""
    for name, variable in (("home", "HOME"), ("config", "XDG_CONFIG_HOME"),
                           ("data", "XDG_DATA_HOME"), ("cache", "XDG_CACHE_HOME"),
                           ("runtime", "XDG_RUNTIME_DIR")):
        path = os.path.join(scratch, name)
        os.mkdir(path, 0o700)
        session.env[variable] = path


def start_buses(session):
    daemon = session.spawn(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        raise AssertionError("the session bus did not start")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    session.spawn([BUS_LAUNCHER, "--launch-immediately"])


# No sound card here and no PulseAudio: the voice goes to ALSA's null device.
SPEECHD_CONF = """LogLevel 3
LogDir "{logs}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""


def start_speech_dispatcher(session, scratch):
    """Started here rather than by Orca, which would leave a daemon behind."""
    config = os.path.join(scratch, "speechd")
    os.makedirs(os.path.join(config, "modules"))
    open(os.path.join(config, "modules", "espeak-ng.conf"), "w").close()
    with open(os.path.join(config, "speechd.conf"), "w") as out:
        out.write(SPEECHD_CONF.format(logs=scratch))
    socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "speechd.sock")
    session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    daemon = session.spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                            "--config-dir", config, "--socket-path", socket])

    def listening():
        if daemon.poll() is not None:
            raise AssertionError("speech-dispatcher ended with %d" % daemon.returncode)
        return os.path.exists(socket)

    XSession.wait_for(listening, "speech-dispatcher's socket", seconds=30)


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca does not flush its log, but a file that is
    a terminal is written line by line: the log goes to a pseudo-terminal read here, and is
    copied to a file for a failure's message."""

    def __init__(self, path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.slave_path = os.ttyname(slave)
        self.slave = slave
        self.copy = open(path, "w")
        self.lines = []
        self.last_line = time.monotonic()
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # every writer has closed it
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            text = [line.decode("utf-8", "replace") for line in complete]
            self.copy.writelines(line + "\n" for line in text)
            self.copy.flush()
            with self.lock:
                self.lines.extend(text)
                self.last_line = time.monotonic()

    def quiet_for(self, seconds):
        with self.lock:
            return time.monotonic() - self.last_line >= seconds

    def mark(self):
        with self.lock:
            return len(self.lines)

    def spoken(self, since=0):
        """What Orca spoke after `since`: the text of each SPEECH OUTPUT line."""
        with self.lock:
            lines = self.lines[since:]
        return [found.group(1) for found in
                (re.search(r"SPEECH OUTPUT: '(.*?)'", line) for line in lines) if found]

    def expect(self, what, pattern, since, seconds=30):
        """Waits for Orca to speak a text that contains `pattern`; gives that text."""
        def heard():
            return next((text for text in self.spoken(since) if re.search(pattern, text)), None)

        try:
            return XSession.wait_for(heard, what, seconds=seconds)
        except AssertionError:
            raise AssertionError("%s: Orca spoke nothing matching %r; it spoke: %r"
                                 % (what, pattern, self.spoken(since))) from None

    def close(self):
        os.close(self.slave)
        self.copy.close()


def start_orca(session, scratch, log):
    prefs = os.path.join(scratch, "orca")
    os.mkdir(prefs)
    orca = session.spawn(["orca", "--user-prefs", prefs, "--debug-file", log.slave_path])

    def ready():
        if orca.poll() is not None:
            raise AssertionError("Orca ended with %d" % orca.returncode)
        with log.lock:
            return any("SPEECH: Using speech server factory" in line for line in log.lines)

    XSession.wait_for(ready, "Orca to speak through speech-dispatcher", seconds=60)
    return orca


def key(session, *names):
    session.run(["xdotool", "key", "--clearmodifiers", *names])


def focused_on_pitch(log, program, since, seconds=30):
    """Waits until Orca has spoken the pitch of the program's window as it got the focus, and
    has done with what came before: Orca speaks what happened a while after it happened, and
    may still be telling how a dialog closed."""
    def heard():
        return (any(text.startswith("Pitch") for text in log.spoken(since))
                and log.quiet_for(1.0))

    try:
        XSession.wait_for(heard, program + "'s pitch spoken", seconds=seconds)
    except AssertionError:
        raise AssertionError("%s's pitch was not spoken as it got the focus; Orca spoke: %r"
                             % (program, log.spoken(since))) from None


def back_to_window(session, log, window, since):
    """Waits for Orca to speak the viewer's pitch; should it not, the window is left and come
    back to, as a user would."""
    for attempt in range(3):
        try:
            return focused_on_pitch(log, "tacview", since, seconds=10)
        except AssertionError:
            since = log.mark()
            session.run(["xdotool", "windowminimize", "--sync", window])
            session.run(["xdotool", "windowactivate", "--sync", window])
    focused_on_pitch(log, "tacview", since)


class Steps:
    """Each key and what Orca speaks for it; every step is tried, and all that were not heard
    are told at the end."""

    def __init__(self, session, log):
        self.session, self.log = session, log
        self.unheard = []

    def press(self, what, keys, pattern):
        since = self.log.mark()
        key(self.session, *keys)
        try:
            return self.log.expect(what, pattern, since, seconds=15)
        except AssertionError as failure:
            self.unheard.append(str(failure))
            return None

    def check(self):
        if self.unheard:
            raise AssertionError("\n".join(self.unheard))


def menu_shown(session):
    return len(session.run(["xdotool", "search", "--onlyvisible", "--class", "tacview"],
                           check=False).stdout.split()) > 1


def open_file_menu(session, window):
    """Alt+F, Alt let go only once the menu shows, and again should the menu not stay: the
    keys reach a program that a screen reader listens to late, and an Alt let go of as the
    menu opens closes it again."""
    for attempt in range(5):
        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "keydown", "alt"])
        session.run(["xdotool", "key", "f"])
        try:
            XSession.wait_for(lambda: menu_shown(session), "the File menu", seconds=5)
        except AssertionError:
            pass
        session.run(["xdotool", "keyup", "alt"])
        try:
            return XSession.wait_for(lambda: menu_shown(session), "the File menu", seconds=3)
        except AssertionError:
            key(session, "Escape")
    raise AssertionError("the File menu did not open")


def open_in_viewer(session, window, path):
    """File, Open Tactic with the access keys, and the path typed into the open dialog."""
    open_file_menu(session, window)
    key(session, "o")
    dialog = session.window("Open File")
    session.run(["xdotool", "windowactivate", "--sync", dialog])
    session.run(["xdotool", "type", "--delay", "20", path])
    key(session, "Return")
    session.window_gone("Open File")
    session.run(["xdotool", "windowactivate", "--sync", window])


def open_viewer(viewer, session, path):
    """The viewer with the file open, before Orca starts: Orca at times hears nothing more of
    a program once its open dialog has closed."""
    process = session.spawn([viewer])
    window = session.window(VIEWER_TITLE)
    open_in_viewer(session, window, path)
    return process, window


def check_viewer(steps, process, window):
    session, log = steps.session, steps.log
    back_to_window(session, log, window, since=0)
    # Orca ends what it speaks of an object with a full stop.
    area = steps.press("the viewer's arrow", ["Right"], "^" + AREA + r"\.?$")
    area = re.escape(area.rstrip(".")) if area else AREA
    steps.press("the viewer's Enter", ["Return"], NOTICE + area + ": player 1 at " + PLACE)
    process.terminate()
    process.wait()
    session.window_gone(VIEWER_TITLE)


def check_editor(steps, editor, path):
    session, log = steps.session, steps.log
    since = log.mark()
    session.spawn([editor, path])
    session.window(os.path.basename(path) + " \u2014 tacedit")
    focused_on_pitch(log, "tacedit", since)
    steps.press("the editor's arrow", ["Up"], NOTICE + AREA + ": player 1 at " + PLACE)
    steps.press("the editor's digit", ["4"], NOTICE + "Player 4: " + PLACE)
    steps.press("the editor's move", ["shift+Up"],
                NOTICE + r"Done: Move Player 4 to column \d+, row \d+")
    steps.press("the editor's save", ["ctrl+s"], NOTICE + "Saved \u201c" + re.escape(
        os.path.basename(path)) + "\u201d")
    steps.press("the editor's undo", ["ctrl+z"], NOTICE + r"Undone: Move Player 4 to column")


def main():
    viewer, editor = (os.path.abspath(path) for path in sys.argv[1:3])
    check_installed()
    scratch = tempfile.mkdtemp(prefix="orca-speech-")
    session = XSession()
    log = None
    try:
        private_dirs(session, scratch)
        session.env["LANGUAGE"] = "en"
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        start_buses(session)
        start_speech_dispatcher(session, scratch)
        path = os.path.join(scratch, "team.tac")
        with open(path, "wb") as out:
            out.write(tactics_bytes())
        process, window = open_viewer(viewer, session, path)
        log = OrcaLog(os.path.join(scratch, "orca-debug.log"))
        start_orca(session, scratch, log)
        steps = Steps(session, log)
        check_viewer(steps, process, window)
        check_editor(steps, editor, path)
        steps.check()
    except AssertionError:
        if log is not None:
            print("Orca's debug log: " + log.copy.name)
            scratch = None  # kept for the log
        raise
    finally:
        session.close()
        if log is not None:
            log.close()
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
