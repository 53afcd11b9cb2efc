#!/usr/bin/env python3
"""Takes the screenshot that the metainfo shows: the viewer's window, with its frame, under an
X server and window manager of its own, a tactics file open, one ball area clicked and the
pointer on another.

Usage: take_screenshot.py TACVIEW TACTICS_FILE OUTPUT_PNG
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "support"))
from xsession import XSession  # noqa: E402


def main():
    tacview, tactics, output = (os.path.abspath(argument) for argument in sys.argv[1:4])
    session = XSession()
    try:
        session.spawn([tacview])
        window = session.window("KLEBO Brelloc")
        session.open_tactic(window, tactics)
        left, top, _, _ = session.geometry(window)
        # Area 13, in the opponents' half, clicked; the pointer then rests on area 23.
        session.run(["xdotool", "mousemove", "--sync", str(left + 260), str(top + 249), "click",
                     "1"])
        session.run(["xdotool", "mousemove", "--sync", str(left + 160), str(top + 440)])
        session.run(["xdotool", "sleep", "0.5"])
        session.run(["import", "-window", window, "-frame", "-strip", output])
    finally:
        session.close()


if __name__ == "__main__":
    main()
