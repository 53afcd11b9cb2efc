#!/usr/bin/env python3
"""What a screen reader finds: the viewer and the editor under their own X server, with an
accessibility bus, walked through AT-SPI, and where the keyboard focus is once a dialog or a menu
has closed. Skipped, with the reason, where the bus cannot start."""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import tactics_bytes  # noqa: E402
from xsession import XSession  # noqa: E402

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def start_bus(session):
    """A session bus and the accessibility bus on it; gives the session bus's address."""
    daemon = session.spawn(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        skip("the session bus did not start")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ["DISPLAY"] = session.env["DISPLAY"]
    session.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def find_app(pyatspi, name, pid=None):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name and pid in (None, app.get_process_id()):
            return app
    return None


def find_pitch(pyatspi, node, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == pyatspi.ROLE_CANVAS:
        return node
    for child in node:
        found = find_pitch(pyatspi, child, depth + 1)
        if found is not None:
            return found
    return None


def check_pitch(pyatspi, app_name, expect_places):
    app = XSession.wait_for(lambda: find_app(pyatspi, app_name), app_name + " on the bus")
    pitch = XSession.wait_for(lambda: find_pitch(pyatspi, app), "the pitch of " + app_name)
    assert pitch.name.startswith("Pitch"), pitch.name
    assert pitch.getState().contains(pyatspi.STATE_FOCUSABLE), app_name
    areas = {}
    markers = {}
    for child in pitch:
        extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        size = (extents.width, extents.height)
        if child.getRole() == pyatspi.ROLE_TABLE_CELL:
            areas[child.name] = size
        else:
            markers[child.name] = size
    assert len(areas) == 35, (app_name, sorted(areas))
    assert areas["Ball area 18, the centre"] == (100, 90), areas
    assert areas["Ball area 1"] == (100, 90), areas
    # The areas make a table, its rows from the bottom goal line and its columns from the right.
    table = pitch.queryTable()
    assert (table.nRows, table.nColumns) == (7, 5), (table.nRows, table.nColumns)
    assert table.getAccessibleAt(0, 0).name == "Ball area 1"
    assert table.getAccessibleAt(3, 2).name == "Ball area 18, the centre"
    assert table.getAccessibleAt(6, 4).name == "Ball area 35"
    assert len(markers) == 10, (app_name, sorted(markers))
    for player in range(1, 11):
        named = [name for name in markers if name.startswith("Player %d:" % player)]
        assert len(named) == 1, (app_name, player, sorted(markers))
        assert markers[named[0]] == (17, 17), (named, markers[named[0]])
        assert ("column" in named[0]) == expect_places, named
    return app


class Heard:
    """The descriptions that a program's focused pitch tells while listened to, as a screen
    reader hears them: Orca speaks a change of the focused object's description. Listened to
    only for these checks: a listener that takes its events in only now and then slows the
    program's dialogs down under this test."""

    def __init__(self, pyatspi, session, probe_key):
        from gi.repository import Atspi, GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.told = []
        # With a listener, what is asked of an object is cached, and kept only by the events
        # that this test does not take in meanwhile: every question goes to the program.
        pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
        pyatspi.Registry.registerEventListener(
            self.record, "object:property-change:accessible-description")
        # The program learns of the listener on its own time: a key that only tells something
        # is pressed until it is heard.
        def probed():
            key(session, probe_key)
            deadline = time.monotonic() + 0.5
            while time.monotonic() < deadline:
                self.pump()
                if self.told:
                    return True
                time.sleep(0.05)
            return False
        XSession.wait_for(probed, "the program to tell a listener", seconds=20)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(
            self.record, "object:property-change:accessible-description")

    def record(self, event):
        # Only what the event carries: asking its source back here would block on the program.
        self.told.append((event.source, event.any_data))

    def clear(self):
        self.pump()
        self.told = []

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def expect(self, what, pattern):
        """Waits for the focused pitch to tell a description matching `pattern`; gives it."""
        def found():
            self.pump()
            for source, data in self.told:
                text = self.text(source, data)
                if text is not None and re.fullmatch(pattern, text) and self.focused_pitch(source):
                    return text
            return None

        try:
            return XSession.wait_for(found, what + " told", seconds=10)
        except AssertionError:
            raise AssertionError("%s: nothing told matching %r; told: %r"
                                 % (what, pattern, [self.text(*told) for told in self.told])
                                 ) from None

    @staticmethod
    def text(source, data):
        """The description told: some versions of Qt send the object instead of the text, which
        is then asked for."""
        if isinstance(data, str):
            return data
        try:
            return source.description
        except Exception:  # an object gone since, such as a closed dialog's
            return None

    def focused_pitch(self, source):
        try:
            return (source.getRole() == self.pyatspi.ROLE_CANVAS
                    and source.getState().contains(self.pyatspi.STATE_FOCUSED))
        except Exception:  # an object gone since, such as a closed dialog's
            return False


AREA = r"Ball area (\d+)(, the centre)?"
PLACE = r"column \d+, row \d+, (left|centre|right), (own|other) half"


def formation(area_name):
    """A formation as told: the area, then each player with his place."""
    players = "; ".join("player %d at %s" % (player, PLACE) for player in range(1, 11))
    return re.escape(area_name) + ": " + players


def check_viewer_speech(pyatspi, session, app):
    """An arrow tells the area the keys are on, Enter its formation, a digit a player's place,
    and a screen reader's press on an area's cell that area's formation."""
    heard = Heard(pyatspi, session, "1")
    heard.clear()
    key(session, "Right")
    area_name = heard.expect("the viewer's arrow", AREA)
    heard.clear()
    key(session, "Return")
    heard.expect("the viewer's Enter", formation(area_name))
    heard.clear()
    key(session, "9")
    heard.expect("the viewer's digit", "Player 9: " + PLACE)
    heard.clear()
    table = find_pitch(pyatspi, app).queryTable()
    table.getAccessibleAt(6, 4).queryAction().doAction(0)
    heard.expect("a press on area 35's cell", formation("Ball area 35"))
    heard.close()


def check_editor_speech(pyatspi, session):
    """An arrow tells the formation of the area it selects; a digit, a move and its undo are
    each told."""
    heard = Heard(pyatspi, session, "1")
    heard.clear()
    key(session, "Up")
    heard.expect("the editor's arrow", r"Ball area \d+(, the centre)?: player 1 at .*")
    heard.clear()
    key(session, "4")
    heard.expect("the editor's digit", "Player 4: " + PLACE)
    heard.clear()
    key(session, "shift+Up")
    heard.expect("the editor's move", r"Done: Move Player 4 to column \d+, row \d+ .*")
    heard.clear()
    key(session, "ctrl+z")
    heard.expect("the editor's undo", r"Undone: Move Player 4 to .*")
    heard.close()


def menu_names(pyatspi, app):
    names = set()
    roles = (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)
    for node in pyatspi.utils.findAllDescendants(app, lambda n: n.getRole() in roles):
        names.add(node.name)
    return names


def has_focus_on_pitch(pyatspi, app):
    """The program's window is active and its pitch holds the keyboard focus."""
    pitch = find_pitch(pyatspi, app)
    frames = [node for node in app if node is not None and node.getRole() == pyatspi.ROLE_FRAME]
    return (pitch is not None and pitch.getState().contains(pyatspi.STATE_FOCUSED)
            and any(frame.getState().contains(pyatspi.STATE_ACTIVE) for frame in frames))


def expect_focus_on_pitch(pyatspi, app, after):
    try:
        XSession.wait_for(lambda: has_focus_on_pitch(pyatspi, app),
                          "the focus back on the pitch of %s after %s" % (app.name, after),
                          seconds=10)
    except AssertionError as error:
        pitch = find_pitch(pyatspi, app)
        frames = [(node.name, node.getState().getStates()) for node in app
                  if node is not None and node.getRole() == pyatspi.ROLE_FRAME]
        raise AssertionError("%s; the pitch's states: %s; the frames: %s" % (
            error, pitch.getState().getStates() if pitch else None, frames)) from None


def windows_shown(session, program):
    """How many windows of the program are on the screen: menus and popups count."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--class", program], check=False)
    return len(found.stdout.split())


def key(session, *names):
    session.run(["xdotool", "key", "--clearmodifiers", *names])


def answer_open_dialog(session, program, path, ending):
    """Types `path` into the open dialog that is coming up and closes it: "enter" with the
    list of completions showing, "escape-list" with that list closed first, "cancel" with
    Escape before anything is typed."""
    dialog = session.window("Open File")
    XSession.wait_for(lambda: session.run(["xdotool", "getactivewindow"], check=False)
                      .stdout.strip() == dialog, "the open dialog to take the keyboard")
    shown = windows_shown(session, program)
    if ending == "cancel":
        key(session, "Escape")
    else:
        session.run(["xdotool", "type", "--delay", "20", path])
        XSession.wait_for(lambda: windows_shown(session, program) > shown,
                          "the list of completions")
        if ending == "escape-list":
            key(session, "Escape")
            XSession.wait_for(lambda: windows_shown(session, program) == shown,
                              "the list of completions to close")
        key(session, "Return")
    session.window_gone("Open File")


OPEN_ENDINGS = ("enter", "escape-list", "cancel")


def check_focus_after_viewer_dialogs(pyatspi, session, app, path):
    """Three opens of the viewer: the pitch has the focus again after each."""
    for ending in OPEN_ENDINGS:
        key(session, "alt+f")
        XSession.wait_for(lambda: windows_shown(session, "tacview") > 1, "the File menu")
        key(session, "o")
        answer_open_dialog(session, "tacview", path, ending)
        expect_focus_on_pitch(pyatspi, app, "an open ended by " + ending)


def check_focus_after_editor_prompts(pyatspi, session, app, path):
    """The editor's opens, its keyboard reference and a menu: the pitch has the focus again after
    each, without Tab or a click."""
    for ending in OPEN_ENDINGS:
        key(session, "ctrl+o")
        answer_open_dialog(session, "tacedit", path, ending)
        expect_focus_on_pitch(pyatspi, app, "an open ended by " + ending)
    key(session, "F1")
    session.window("Keyboard Reference \u2014 tacedit")
    key(session, "Return")
    session.window_gone("Keyboard Reference \u2014 tacedit")
    expect_focus_on_pitch(pyatspi, app, "the keyboard reference")
    key(session, "alt+f")
    XSession.wait_for(lambda: windows_shown(session, "tacedit") > 1, "the File menu")
    key(session, "Escape")
    XSession.wait_for(lambda: windows_shown(session, "tacedit") == 1, "the File menu to close")
    expect_focus_on_pitch(pyatspi, app, "a menu closed by Escape")


# The viewer's menu as the user's language names it, access key marks aside.
FILE_MENU = {"en": "File", "de": "Datei", "fr": "Fichier", "es": "Archivo", "it": "File",
             "xx": "File"}


def check_languages(pyatspi, session, viewer):
    """The viewer started in each language shows its menu in that language."""
    for language, file_menu in FILE_MENU.items():
        session.env["LANGUAGE"] = language
        process = session.spawn([viewer])
        app = XSession.wait_for(lambda: find_app(pyatspi, "tacview", process.pid),
                                "tacview in " + language)
        names = XSession.wait_for(lambda: menu_names(pyatspi, app), "its menus")
        assert file_menu in names, (language, names)
        process.terminate()
        process.wait()


def main():
    viewer, editor = sys.argv[1], sys.argv[2]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        # Debian's binding is for Debian's own Python, which another one on the path may hide.
        system = "/usr/bin/python3"
        if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
            os.execv(system, [system, *sys.argv])
        skip("python3-pyatspi is not installed")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core is not installed")
    session = XSession()
    try:
        start_bus(session)
        try:
            import pyatspi
            pyatspi.Registry.getDesktop(0)
        except Exception as error:  # the registry is not reachable: no bus
            skip("the accessibility bus is not reachable: %s" % error)
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.env["LANGUAGE"] = "en"
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "team.tac")
            with open(path, "wb") as out:
                out.write(tactics_bytes())
            process = session.spawn([viewer])
            app = check_pitch(pyatspi, "tacview", expect_places=False)
            expect_focus_on_pitch(pyatspi, app, "the start")
            check_focus_after_viewer_dialogs(pyatspi, session, app, path)
            # The last open was cancelled, which leaves no file open: one more.
            key(session, "alt+f")
            XSession.wait_for(lambda: windows_shown(session, "tacview") > 1, "the File menu")
            key(session, "o")
            answer_open_dialog(session, "tacview", path, "enter")
            expect_focus_on_pitch(pyatspi, app, "an open")
            check_viewer_speech(pyatspi, session, app)
            process.terminate()
            process.wait()
            session.env["XDG_CONFIG_HOME"] = scratch
            session.spawn([editor, path])
            app = check_pitch(pyatspi, "tacedit", expect_places=True)
            expect_focus_on_pitch(pyatspi, app, "the start")
            check_focus_after_editor_prompts(pyatspi, session, app, path)
            check_editor_speech(pyatspi, session)
        check_languages(pyatspi, session, viewer)
    finally:
        session.close()
    print("PASS")


if __name__ == "__main__":
    main()
