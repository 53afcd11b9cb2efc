#!/usr/bin/env python3
"""Drives the built editor as a user would, under its own X server and window manager: opens a
file from the command line, drags a marker with the real pointer and saves with Ctrl+S; then
tacdump reads the new code and the viewer shows the player there.

Usage: tacedit_e2e.py TACEDIT TACDUMP TACVIEW
Set TACVIEW_SHOT_DIR to keep the screenshots.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import fixture_code, marker_origin, tactics_bytes  # noqa: E402
from tacview_e2e import Session, check  # noqa: E402

PITCH_H = 682
RED = (255, 0, 0)
SIGXFSZ = 25
PLAYER, AREA, TARGET = 3, 18, 0x77


def ignored_signals(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("SigIgn:"):
                return int(line.split()[1], 16)
    return 0


def main():
    tacedit, tacdump, tacview = (os.path.abspath(path) for path in sys.argv[1:4])
    workdir = tempfile.mkdtemp(prefix="tacedit-e2e-")
    session = Session(workdir)
    # The editor keeps its recent files here, not in the user's settings.
    session.env["XDG_CONFIG_HOME"] = os.path.join(workdir, "config")
    log = None
    try:
        team = os.path.join(workdir, "team.TAC")
        with open(team, "wb") as out:
            out.write(tactics_bytes())

        log = open(os.path.join(workdir, "tacedit.log"), "w+")
        editor = session.spawn([tacedit, team], stderr=log)
        window = session.window("team.TAC \u2014 tacedit")
        # A write past a file size limit must fail and be reported, not end the program.
        check(ignored_signals(editor.pid) & (1 << (SIGXFSZ - 1)), "SIGXFSZ is not ignored")

        def pitch_origin():
            # Read afresh: the window may still be placed or sized after it shows. The status
            # bar lies under the pitch: the pitch ends where its plain colour does, looked at
            # left of where the status bar's texts begin.
            left, top, _, height = session.geometry(window)
            image = session.screenshot("window")
            bottom = top + height - 1
            status = image.at(left + 1, bottom)
            while bottom > top and image.at(left + 1, bottom) == status:
                bottom -= 1
            return left, bottom + 1 - PITCH_H

        origin = pitch_origin()

        def point(x, y):
            return str(origin[0] + x), str(origin[1] + y)

        def shows(name, expectations):
            def holds():
                nonlocal origin
                origin = pitch_origin()
                image = session.screenshot(name)
                return all((image.at(origin[0] + x, origin[1] + y) == colour) == equal
                           for x, y, colour, equal in expectations)
            session.wait_for(holds, name + " on the screen")

        fx, fy = marker_origin(fixture_code(PLAYER, AREA))
        tx, ty = marker_origin(TARGET)
        shows("editor", [(fx + 8, fy + 2, RED, True), (tx + 8, ty + 2, RED, False)])

        # Drag player 3's marker to cell 77 with the real pointer; look while it is held.
        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "mousemove", "--sync", *point(fx + 8, fy + 8), "mousedown", "1"])
        steps = 8
        for step in range(1, steps + 1):
            x = fx + 8 + (tx - fx) * step // steps
            y = fy + 8 + (ty - fy) * step // steps
            session.run(["xdotool", "mousemove", "--sync", *point(x, y)])
        shows("drag-in-progress", [(tx + 8, ty + 2, RED, True), (fx + 8, fy + 2, RED, False)])
        session.run(["xdotool", "mouseup", "1"])
        session.window("team.TAC\\* \u2014 tacedit")

        session.run(["xdotool", "key", "--clearmodifiers", "ctrl+s"])
        session.window("team.TAC \u2014 tacedit")

        dumped = session.run([tacdump, "--area", str(AREA), team]).stdout
        rows = {int(line.split()[0]): line.split()[2] for line in dumped.splitlines()
                if line.split() and line.split()[0].isdigit()}
        check(rows.get(PLAYER) == "%02X" % TARGET, dumped)
        check(rows.get(PLAYER + 1) == "%02X" % fixture_code(PLAYER + 1, AREA), dumped)

        # The viewer shows him there.
        viewer = session.spawn([tacview])
        viewer_window = session.window("KLEBO Brelloc")
        vl, vt, _, vh = session.geometry(viewer_window)
        session.open_tactic(viewer_window, team)

        def viewer_shows():
            image = session.screenshot("viewer")
            at = lambda x, y: image.at(vl + x, vt + vh - PITCH_H + y)  # noqa: E731
            return at(tx + 8, ty + 8) == RED and at(fx + 8, fy + 8) != RED
        session.wait_for(viewer_shows, "the viewer showing the moved player")
        session.run(["wmctrl", "-i", "-c", viewer_window])
        check(viewer.wait(timeout=20) == 0, "the viewer failed")

        # Saved, so closing asks nothing.
        session.run(["wmctrl", "-i", "-c", window])
        code = editor.wait(timeout=20)
        log.seek(0)
        check(code == 0, "exit status %d\n%s" % (code, log.read()))
        print("tacedit end to end: passed")
    except (AssertionError, subprocess.TimeoutExpired):
        if log:
            log.seek(0)
            sys.stderr.write("tacedit said:\n" + log.read())
        raise
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
