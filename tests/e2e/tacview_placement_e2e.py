#!/usr/bin/env python3
"""Where the built viewer's window opens, framed by a real window manager: centred, frame and
all, on the screen's available area; on a screen smaller than the window, with its title bar
and menu on the screen.

Usage: tacview_placement_e2e.py PATH_TO_TACVIEW
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import check  # noqa: E402
from xsession import XSession  # noqa: E402

TITLE = "KLEBO Brelloc"

# The screen, and whether the window fits on it.
CASES = [("1280x1024x24", True), ("1024x768x24", True), ("400x300x24", False)]


def numbers(session, argv):
    text = session.run(argv).stdout
    return [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]


def frame_of(session, window):
    """Left, top, right and bottom (exclusive) of the window and its frame on the screen."""
    left, top, width, height = session.geometry(window)
    fl, fr, ft, fb = numbers(session, ["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
    return left - fl, top - ft, left + width + fr, top + height + fb


def run_case(tacview, screen, fits):
    session = XSession(screen=screen)
    try:
        viewer = session.spawn([tacview])
        window = session.window(TITLE)
        session.wait_for(lambda: session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                                             check=False).stdout.count(",") == 3,
                         "the frame's extents")
        area = numbers(session, ["xprop", "-root", "_NET_WORKAREA"])[:4]
        area_right, area_bottom = area[0] + area[2], area[1] + area[3]

        def margins():
            left, top, right, bottom = frame_of(session, window)
            return left - area[0], top - area[1], area_right - right, area_bottom - bottom

        if fits:
            # Left against right, and above against below, within a pixel's rounding.
            def centred():
                m = margins()
                return abs(m[0] - m[2]) <= 1 and abs(m[1] - m[3]) <= 1 and min(m) >= 0

            try:
                session.wait_for(centred, "the frame to be centred", seconds=20)
            except AssertionError:
                raise AssertionError("%s: margins left %d, above %d, right %d, below %d"
                                     % ((screen,) + margins()))
        else:
            def on_screen():
                m = margins()
                return m[0] == 0 and m[1] == 0

            try:
                session.wait_for(on_screen, "the title bar on the screen", seconds=20)
            except AssertionError:
                raise AssertionError("%s: frame's top-left %d, %d from the area's"
                                     % ((screen,) + margins()[:2]))
        session.run(["wmctrl", "-i", "-c", window])
        check(viewer.wait(timeout=20) == 0, "exit status")
        print("%s: %s" % (screen, "centred" if fits else "title bar on the screen"))
    finally:
        session.close()


def main():
    tacview = os.path.abspath(sys.argv[1])
    for screen, fits in CASES:
        run_case(tacview, screen, fits)


if __name__ == "__main__":
    main()
