#!/usr/bin/env python3
"""The built viewer on X servers of a few colour depths: below 16 bits per pixel it refuses to
start, with one line on standard error and exit status 1, rather than showing a black window;
from 16 bits on it starts and its open dialog comes up.

Usage: tacview_depth_e2e.py PATH_TO_TACVIEW
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import check  # noqa: E402
from xsession import XSession  # noqa: E402

TITLE = "KLEBO Brelloc"
REFUSAL = "tacview: the display shows %d bits per pixel; the viewer needs at least 16\n"

# Bits per pixel, and whether the viewer is to start.
CASES = [(8, False), (15, False), (16, True), (24, True)]


def run_case(tacview, workdir, depth, starts):
    session = XSession(screen="1024x768x%d" % depth)
    try:
        # A runtime folder of our own keeps Qt's note about a missing one off standard error.
        runtime = os.path.join(workdir, "runtime-%d" % depth)
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        log_path = os.path.join(workdir, "tacview-%d.log" % depth)
        with open(log_path, "w") as log:
            viewer = session.spawn([tacview], stderr=log)
            shown = session.wait_for(lambda: viewer.poll() is not None or session.visible(TITLE),
                                     "the viewer to start or to stop")
            if starts:
                check(viewer.poll() is None, "%d bits: the viewer stopped" % depth)
                window = shown
                session.run(["xdotool", "windowactivate", "--sync", window])
                session.run(["xdotool", "key", "--clearmodifiers", "alt+f"])
                session.run(["xdotool", "key", "o"])
                dialog = session.window("Open File")
                session.run(["xdotool", "windowactivate", "--sync", dialog])
                session.run(["xdotool", "key", "Escape"])
                session.window_gone("Open File")
                session.run(["wmctrl", "-i", "-c", window])
                code = viewer.wait(timeout=20)
                check(code == 0, "%d bits: exit status %d" % (depth, code))
            else:
                check(viewer.poll() is not None, "%d bits: a window showed" % depth)
                code = viewer.wait()
                with open(log_path) as said:
                    stderr = said.read()
                check(code == 1, "%d bits: exit status %d\n%s" % (depth, code, stderr))
                check(stderr == REFUSAL % depth, "%d bits: said %r" % (depth, stderr))
        print("%d bits per pixel: %s" % (depth, "starts" if starts else "refused"))
    finally:
        session.close()


def main():
    tacview = os.path.abspath(sys.argv[1])
    workdir = tempfile.mkdtemp(prefix="tacview-depth-")
    try:
        for depth, starts in CASES:
            run_case(tacview, workdir, depth, starts)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
