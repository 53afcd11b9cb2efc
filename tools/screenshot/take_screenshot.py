#!/usr/bin/env python3
"""Takes the screenshot that the metainfo shows: the viewer's window, with its frame, under an
X server and window manager of its own, a tactics file open, one ball area clicked and the
pointer on another.

Usage: take_screenshot.py TACVIEW TACTICS_FILE OUTPUT_PNG
"""

import itertools
import os
import subprocess
import sys
import time

# No compiled copy of the shared module is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "support"))
from xsession import XSession  # noqa: E402


def main():
    tacview, tactics, output = (os.path.abspath(argument) for argument in sys.argv[1:4])
    session = XSession()

    def picture():
        """The window with its frame, as raw pixels (quicker to take than a PNG)."""
        return subprocess.run(["import", "-window", window, "-frame", "rgb:-"],
                              env=session.env, capture_output=True, check=True,
                              timeout=60).stdout

    def settled():
        """The picture once the window has settled: two pictures alike."""
        pictures = [picture()]

        def alike():
            time.sleep(0.2)
            pictures.append(picture())
            return pictures[-1] == pictures[-2]
        session.wait_for(alike, "the window to settle")
        return pictures[-1]

    def until_changed(action, what):
        """Repeats the action until the window shows it: until the viewer's dialog has ended,
        the viewer ignores the pointer."""
        before = settled()

        def changed():
            action()
            time.sleep(0.2)
            return picture() != before
        session.wait_for(changed, what)

    try:
        session.spawn([tacview])
        window = session.window("KLEBO Brelloc")
        session.open_tactic(window, tactics)
        left, top, _, _ = session.geometry(window)
        # Area 13, in the opponents' half, clicked: first outlined under the pointer, then its
        # formation shown. The pointer then rests on area 23.
        # Each try moves the pointer by a pixel within the area, so that the viewer sees it move.
        nudges = itertools.cycle((0, 1))
        until_changed(lambda: session.run(["xdotool", "mousemove", "--sync",
                                           str(left + 260 + next(nudges)), str(top + 249)]),
                      "the pointer's outline")
        until_changed(lambda: session.run(["xdotool", "click", "1"]), "the click")
        until_changed(lambda: session.run(["xdotool", "mousemove", "--sync", str(left + 160),
                                           str(top + 440)]), "the pointer's outline")
        settled()
        session.run(["import", "-window", window, "-frame", "-strip", output])
    finally:
        session.close()


if __name__ == "__main__":
    main()
