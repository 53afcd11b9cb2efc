#!/usr/bin/env python3
"""What Orca speaks: the viewer and the editor under their own X server and window manager, with
a session bus, an accessibility bus, speech-dispatcher (espeak-ng into ALSA's null device) and
Orca of their own, started before the programs; and what Orca's debug log says it spoke after
each of three opens by the keyboard alone (the pitch, as it gets the focus again) and for an
arrow, Enter, a digit, a move, Undo and Fill In. Skipped, with the reason, where Orca,
speech-dispatcher or the window manager is not installed.

Usage: orca_speech_e2e.py TACVIEW TACEDIT WINDOW_MANAGER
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


def active_window(session):
    return session.run(["xdotool", "getactivewindow"], check=False).stdout.strip()


def shown_windows(session, program):
    """How many windows of the program are on the screen: menus and lists count."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--class", program], check=False)
    return len(found.stdout.split())


def caught_up(log):
    """Waits until Orca has done with what came before: it speaks what happened a while after
    it happened, the keys typed among it."""
    XSession.wait_for(lambda: log.quiet_for(1.0), "Orca to catch up", seconds=60)


def open_file_menu(session, program):
    """Alt+F into the window that has the keys, with Alt let go only once the menu shows, and
    again should the menu not stay: a program that a screen reader listens to takes each key a
    while after it came, and an Alt let go of as the menu opens closes it again."""
    for attempt in range(5):
        session.run(["xdotool", "keydown", "alt"])
        session.run(["xdotool", "key", "f"])
        try:
            XSession.wait_for(lambda: shown_windows(session, program) > 1, "the File menu",
                              seconds=5)
        except AssertionError:
            pass
        session.run(["xdotool", "keyup", "alt"])
        try:
            return XSession.wait_for(lambda: shown_windows(session, program) > 1,
                                     "the File menu", seconds=3)
        except AssertionError:
            key(session, "Escape")
    raise AssertionError("the File menu did not open")


# Each open: the path typed, then Enter with the list of completions showing or closed first.
OPENS = ("with the completions showing", "with the completions closed",
         "with the completions showing")


def open_dialog(session, log, program, menu_keys):
    """The open dialog, asked for by `menu_keys`; asked for again should the keys have gone
    nowhere: an Alt that the program takes late can close the menu before its letter comes."""
    for attempt in range(3):
        try:
            menu_keys()
        except AssertionError:
            # Every Alt+F of this round came too late for the program: wait for Orca, again.
            caught_up(log)
            continue
        try:
            return XSession.wait_for(lambda: session.visible("Open File"), "the open dialog",
                                     seconds=10)
        except AssertionError:
            if shown_windows(session, program) > 1:
                key(session, "Escape")
            caught_up(log)
    raise AssertionError("the open dialog did not come up")


def answer_open_dialog(session, log, program, path, ending, menu_keys):
    dialog = open_dialog(session, log, program, menu_keys)
    XSession.wait_for(lambda: active_window(session) == dialog,
                      "the open dialog to take the keys")
    shown = shown_windows(session, program)
    session.run(["xdotool", "type", "--delay", "20", path])
    XSession.wait_for(lambda: shown_windows(session, program) > shown, "the list of completions")
    if ending == "with the completions closed":
        key(session, "Escape")
        XSession.wait_for(lambda: shown_windows(session, program) == shown,
                          "the list of completions to close")
    # A user hears the path spoken back before pressing Enter.
    caught_up(log)
    since = log.mark()
    key(session, "Return")
    session.window_gone("Open File")
    return since


def opens(steps, program, window, path, menu_keys):
    """Three opens by the keyboard alone, nothing done to the windows between them: after
    each, the window is active and Orca names its pitch, as it gets the focus."""
    session, log = steps.session, steps.log
    for number, ending in enumerate(OPENS, 1):
        what = "%s's open %d, %s" % (program, number, ending)
        since = answer_open_dialog(session, log, program, path, ending, menu_keys)
        try:
            log.expect(what, r"^Pitch, showing " + AREA, since)
            XSession.wait_for(lambda: active_window(session) == window, "the window active",
                              seconds=5)
        except AssertionError as failure:
            steps.unheard.append("%s; the active window: %r, the program's: %r" % (
                failure, active_window(session), window))
            # The way back a user has, so that the other steps are still heard.
            session.run(["xdotool", "windowactivate", "--sync", window], check=False)
        caught_up(log)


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


def started(session, log, argv, title, program):
    """The program started while Orca runs, and its pitch named as it gets the focus."""
    since = log.mark()
    process = session.spawn(argv)
    window = session.window(title)
    try:
        log.expect(program + "'s pitch as it starts", r"^Pitch", since)
    except AssertionError:
        raise AssertionError("%s's pitch was not spoken as it started; Orca spoke: %r"
                             % (program, log.spoken(since))) from None
    caught_up(log)
    return process, window


def check_viewer(steps, viewer, path):
    session, log = steps.session, steps.log
    process, window = started(session, log, [viewer], VIEWER_TITLE, "tacview")

    def menu_keys():
        open_file_menu(session, "tacview")
        key(session, "o")

    opens(steps, "tacview", window, path, menu_keys)
    # Orca ends what it speaks of an object with a full stop.
    area = steps.press("the viewer's arrow", ["Right"], "^" + AREA + r"\.?$")
    area = re.escape(area.rstrip(".")) if area else AREA
    steps.press("the viewer's Enter", ["Return"], NOTICE + area + ": player 1 at " + PLACE)
    steps.press("the viewer's digit", ["4"], NOTICE + "Player 4: " + PLACE)
    process.terminate()
    process.wait()
    session.window_gone(VIEWER_TITLE)


def check_editor(steps, editor, path):
    session, log = steps.session, steps.log
    process, window = started(session, log, [editor], ".* \u2014 tacedit", "tacedit")
    opens(steps, "tacedit", window, path, lambda: key(session, "ctrl+o"))
    steps.press("the editor's arrow", ["Up"], NOTICE + AREA + ": player 1 at " + PLACE)
    steps.press("the editor's digit", ["4"], NOTICE + "Player 4: " + PLACE)
    steps.press("the editor's move", ["shift+Up"],
                NOTICE + r"Done: Move Player 4 to column \d+, row \d+")
    steps.press("the editor's save", ["ctrl+s"], NOTICE + "Saved \u201c" + re.escape(
        os.path.basename(path)) + "\u201d")
    steps.press("the editor's undo", ["ctrl+z"], NOTICE + r"Undone: Move Player 4 to column \d+, "
                r"row \d+ in Ball Area \d+; player 4 is back at column \d+, row \d+\.")
    steps.press("the editor's key formation", ["ctrl+k"],
                NOTICE + r"Ball area \d+ is a key formation")
    steps.press("the editor's Fill In", ["ctrl+shift+k"], NOTICE + r".*Enter applies")
    steps.press("the editor's Fill In applied", ["Return"], NOTICE + r"Done: ")
    process.terminate()
    process.wait()


def main():
    viewer, editor = (os.path.abspath(path) for path in sys.argv[1:3])
    window_manager = sys.argv[3]
    check_installed()
    if shutil.which(window_manager) is None:
        skip("%s is not installed (package %s)" % (window_manager, window_manager))
    scratch = tempfile.mkdtemp(prefix="orca-speech-")
    session = XSession(window_manager=window_manager)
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
        # Orca first, as a user of it starts the programs.
        log = OrcaLog(os.path.join(scratch, "orca-debug.log"))
        start_orca(session, scratch, log)
        steps = Steps(session, log)
        check_viewer(steps, viewer, path)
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
