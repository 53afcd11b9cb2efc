#!/usr/bin/env python3
"""Drives the viewer built for Windows as a user would, under Wine on an X server and window
manager of our own: its window and pitch, File, Open Tactic through the open dialog with a
sample, the ten markers of the centre's formation, and a click on area 1.

Usage: tacview_wine_e2e.py TACVIEW_EXE PITCH_PICTURE SAMPLE_433 DLL_FOLDER...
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
from tacticsfixture import area_rect, marker_origin  # noqa: E402
from windowframe import check_fixed_frame  # noqa: E402
from winesession import (PITCH_H, PITCH_W, differing_pixels, run_test,  # noqa: E402
                         image_of, skip_unless_installed, windows_path)

TITLE = "KLEBO Brelloc"
RED, BLUE = (255, 0, 0), (0, 0, 255)
MARKER = 17

# The sample's cell codes for players 1 to 10, read off the file byte by byte: the 4-3-3 with
# the ball in the centre (area 18) and by the bottom-right corner (area 1).
FORMATIONS = {
    18: [0x34, 0x54, 0x94, 0xB4, 0x46, 0x75, 0xA6, 0x28, 0x79, 0xC8],
    1: [0x11, 0x31, 0x61, 0x81, 0x23, 0x42, 0x63, 0x14, 0x55, 0x94],
}


def check_sample(sample):
    """The sample still holds the formations above: else the table is to be read again."""
    with open(sample, "rb") as file:
        data = file.read()
    for area, codes in FORMATIONS.items():
        held = [data[35 * player - 26 + area - 1] for player in range(1, 11)]
        check(held == codes, "%s holds %s for area %d, the test expects %s: read the table "
              "again from the sample" % (sample, [hex(c) for c in held], area,
                                         [hex(c) for c in codes]))


def main():
    skip_unless_installed()
    tacview, pitch_path, sample = (os.path.abspath(path) for path in sys.argv[1:4])
    dll_dirs = sys.argv[4:]
    check_sample(sample)
    pitch = image_of(pitch_path)

    def drive(workdir, session, log):
        team = os.path.join(workdir, "433.tac")
        shutil.copyfile(sample, team)
        viewer = session.start([tacview], log)
        window = session.started(TITLE, viewer, log)

        _, _, width, height = session.geometry(window)
        # Inside the frame: the pitch's width, and the menu bar above the pitch's height.
        check(width == PITCH_W, "width %d inside the frame, not %d" % (width, PITCH_W))
        check(PITCH_H + 10 <= height <= PITCH_H + 40,
              "height %d inside the frame: not a menu bar above %d rows" % (height, PITCH_H))
        origin = session.pitch_origin(window)

        def at(image, x, y):
            return image.at(origin[0] + x, origin[1] + y)

        def point(x, y):
            return str(origin[0] + x), str(origin[1] + y)

        def shows(name, expectations):
            """Screenshots until every (x, y, colour, equal) holds: a slow repaint is waited
            for."""
            def holds():
                image = session.screenshot(name)
                return all((at(image, x, y) == colour) == equal
                           for x, y, colour, equal in expectations)
            session.wait_for(holds, name + " on the screen")

        # The pitch picture, unscaled and whole, under the ten markers in its top-left corner.
        def under_markers(x, y):
            return x < MARKER and y < MARKER

        def pitch_shown():
            image = session.screenshot("start")
            return (at(image, 8, 8) == RED
                    and not differing_pixels(image, origin, pitch, under_markers))
        try:
            session.wait_for(pitch_shown, "the pitch picture")
        except AssertionError:
            wrong = differing_pixels(session.screenshot("start"), origin, pitch, under_markers)
            raise AssertionError("%d pixels differ from the pitch picture, the first at %r"
                                 % (len(wrong), wrong[:1]))

        # File, Open Tactic with the access keys; the sample's path typed into the dialog's
        # file name field, which has the focus, whichever dialog it is.
        session.open_tactic(window, windows_path(team))
        expected = [(8, 8, RED, False)]
        for code in FORMATIONS[18]:
            x, y = marker_origin(code)
            expected.append((x + 8, y + 8, RED, True))
        shows("area18", expected)

        # Area 1 clicked, the pointer coming from the centre: its formation, and the frame on it.
        session.run(["xdotool", "mousemove", "--sync", *point(260, 344)])
        left, top, _, _ = area_rect(1)
        session.run(["xdotool", "mousemove", "--sync", *point(left + 41, top + 30), "click", "1"])
        expected = [(left, top + 45, BLUE, True), (left + 99, top + 45, BLUE, True),
                    (left - 1, top + 45, BLUE, False)]
        for code in FORMATIONS[1]:
            x, y = marker_origin(code)
            expected.append((x + 8, y + 8, RED, True))
        for code in set(FORMATIONS[18]) - set(FORMATIONS[1]):
            x, y = marker_origin(code)
            expected.append((x + 8, y + 8, RED, False))
        shows("area1", expected)

        # What the window manager is told of the frame; last, so that a fault here hides
        # nothing of the above.
        check_fixed_frame(session, window)

        session.closed(window, viewer, log)

    run_test("tacview", dll_dirs, drive)


if __name__ == "__main__":
    main()
