#!/usr/bin/env python3
"""Drives the editor built for Windows as a user would, under Wine on an X server and window
manager of our own: opens a copy of a sample from the command line, drags a marker with the
real pointer and saves with Ctrl+S; the copy then differs from the sample in that one byte.

Usage: tacedit_wine_e2e.py TACEDIT_EXE SAMPLE_433 DLL_FOLDER...
Exits 77 (skipped) where Xvfb or Wine are missing. Set TACVIEW_SHOT_DIR to keep the
screenshots.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import check  # noqa: E402
from tacticsfixture import marker_origin  # noqa: E402
from winesession import (PITCH_H, run_test, skip_unless_installed,  # noqa: E402
                         windows_path)

RED = (255, 0, 0)
# Player 3 of the sample's 4-3-3 in the centre area, where the editor starts, goes to the
# cell of code 77.
PLAYER, AREA, FROM, TO = 3, 18, 0x94, 0x77
OFFSET = 35 * PLAYER - 26 + AREA - 1
NAME = "433.tac"


def grey(colour):
    return colour[0] == colour[1] == colour[2]


def main():
    skip_unless_installed()
    tacedit, sample = (os.path.abspath(path) for path in sys.argv[1:3])
    dll_dirs = sys.argv[3:]
    with open(sample, "rb") as file:
        original = file.read()
    check(original[OFFSET] == FROM, "%s holds %02X for player %d in area %d, the test expects "
          "%02X" % (sample, original[OFFSET], PLAYER, AREA, FROM))

    def drive(workdir, session, log):
        # A folder of its own, where the save is to leave nothing but the file.
        folder = os.path.join(workdir, "files")
        os.mkdir(folder)
        team = os.path.join(folder, NAME)
        shutil.copyfile(sample, team)
        editor = session.start([tacedit, windows_path(team)], log)
        window = session.started(NAME + " \u2014 tacedit", editor, log)

        def pitch_origin():
            # Read afresh: the window may still be placed or sized after it shows. The pitch
            # lies against the window's left edge, over the status bar, whose greys the
            # picture has none of.
            left, top, _, height = session.geometry(window)
            image = session.screenshot("window")
            bottom = top + height - 1
            while bottom > top and grey(image.at(left + 100, bottom)):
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

        fx, fy = marker_origin(FROM)
        tx, ty = marker_origin(TO)
        shows("editor", [(fx + 8, fy + 2, RED, True), (tx + 8, ty + 2, RED, False)])

        # The marker dragged with the real pointer, looked at while it is held.
        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "mousemove", "--sync", *point(fx + 8, fy + 8), "mousedown", "1"])
        steps = 8
        for step in range(1, steps + 1):
            x = fx + 8 + (tx - fx) * step // steps
            y = fy + 8 + (ty - fy) * step // steps
            session.run(["xdotool", "mousemove", "--sync", *point(x, y)])
        shows("drag-in-progress", [(tx + 8, ty + 2, RED, True), (fx + 8, fy + 2, RED, False)])
        session.run(["xdotool", "mouseup", "1"])
        session.window(NAME + "\\* \u2014 tacedit")
        with open(team, "rb") as file:
            check(file.read() == original, "the file changed before it was saved")

        session.run(["xdotool", "key", "--clearmodifiers", "ctrl+s"])
        session.window(NAME + " \u2014 tacedit")
        with open(team, "rb") as file:
            saved = file.read()
        changed = [offset for offset in range(max(len(saved), len(original)))
                   if saved[offset:offset + 1] != original[offset:offset + 1]]
        check(changed == [OFFSET] and saved[OFFSET] == TO,
              "bytes changed at %r (expected only %d, to %02X); %d bytes, %d before"
              % (changed, OFFSET, TO, len(saved), len(original)))
        check(os.listdir(folder) == [NAME], "in the folder: %r" % sorted(os.listdir(folder)))

        # Saved, so closing asks nothing.
        session.closed(window, editor, log)

    run_test("tacedit", dll_dirs, drive)


if __name__ == "__main__":
    main()
