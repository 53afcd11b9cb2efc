#!/usr/bin/env python3
"""The built editor on X servers of two colour depths: below 16 bits per pixel it refuses to
start, with one line on standard error and exit status 1, as the viewer does, rather than
crashing when a dialog shows; at 24 bits its window comes up.

Usage: tacedit_depth_e2e.py PATH_TO_TACEDIT
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import check  # noqa: E402
from xsession import XSession  # noqa: E402

TITLE = "Untitled \u2014 tacedit"
REFUSAL = ("tacedit: The display shows %d bits per pixel; the editor needs at least 16.\n")

# Bits per pixel, and whether the editor is to start.
CASES = [(8, False), (24, True)]


def run_case(tacedit, workdir, depth, starts):
    session = XSession(screen="1024x768x%d" % depth)
    try:
        runtime = os.path.join(workdir, "runtime-%d" % depth)
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        session.env["XDG_CONFIG_HOME"] = os.path.join(workdir, "config")
        log_path = os.path.join(workdir, "tacedit-%d.log" % depth)
        with open(log_path, "w") as log:
            editor = session.spawn([tacedit], stderr=log)
            shown = session.wait_for(lambda: editor.poll() is not None or session.visible(TITLE),
                                     "the editor to start or to stop")
            if starts:
                check(editor.poll() is None, "%d bits: the editor stopped" % depth)
                session.run(["wmctrl", "-i", "-c", shown])
                code = editor.wait(timeout=20)
                check(code == 0, "%d bits: exit status %d" % (depth, code))
            else:
                if editor.poll() is None:
                    editor.kill()
                    check(False, "%d bits: a window showed" % depth)
                code = editor.wait()
                with open(log_path) as said:
                    stderr = said.read()
                check(code == 1, "%d bits: exit status %d\n%s" % (depth, code, stderr))
                check(stderr == REFUSAL % depth, "%d bits: said %r" % (depth, stderr))
        print("%d bits per pixel: %s" % (depth, "starts" if starts else "refused"))
    finally:
        session.close()


def main():
    tacedit = os.path.abspath(sys.argv[1])
    workdir = tempfile.mkdtemp(prefix="tacedit-depth-")
    try:
        for depth, starts in CASES:
            run_case(tacedit, workdir, depth, starts)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
