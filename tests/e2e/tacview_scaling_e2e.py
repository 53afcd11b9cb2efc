#!/usr/bin/env python3
"""The built viewer asked for a scale factor below 1, which Qt 6.4 draws cut off: it says so in
one line, shows the window at scale 1, and the centre area's players, a click on an area and
the frame that follows are where a user sees them.

Usage: tacview_scaling_e2e.py PATH_TO_TACVIEW
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import BLUE, PITCH_H, PITCH_W, RED, Session, check  # noqa: E402
from tacticsfixture import area_rect, fixture_code, marker_origin, tactics_bytes  # noqa: E402

SAID = "tacview: QT_SCALE_FACTOR=%s is below 1; the window is shown at 1\n"


def markers(area):
    return [(x + 8, y + 8, RED, True)
            for x, y in (marker_origin(fixture_code(p, area)) for p in range(1, 11))]


def run_case(tacview, workdir, factor):
    session = Session(workdir)
    log = open(os.path.join(workdir, "tacview-%s.log" % factor), "w+")
    try:
        session.env["QT_SCALE_FACTOR"] = factor
        runtime = os.path.join(workdir, "runtime-%s" % factor)
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        team = os.path.join(workdir, "team.TAC")
        with open(team, "wb") as out:
            out.write(tactics_bytes())
        viewer = session.spawn([tacview], stderr=log)
        window = session.window("KLEBO Brelloc")
        left, top, width, height = session.geometry(window)
        check(width == PITCH_W, "client width %d" % width)
        origin = (left, top + height - PITCH_H)

        def shows(name, expectations):
            def holds():
                image = session.screenshot(name)
                return all((image.at(origin[0] + x, origin[1] + y) == colour) == equal
                           for x, y, colour, equal in expectations)
            session.wait_for(holds, name + " on the screen")

        session.open_tactic(window, team)
        shows("area18-" + factor, markers(18))
        # A click on area 1: its formation, and the frame on its edges.
        fl, ft, _, _ = area_rect(1)
        session.run(["xdotool", "mousemove", "--sync", str(origin[0] + fl + 50),
                     str(origin[1] + ft + 45), "click", "1"])
        shows("area1-" + factor, markers(1) + [(fl, ft + 45, BLUE, True),
                                               (fl + 99, ft + 45, BLUE, True)])
        session.run(["wmctrl", "-i", "-c", window])
        code = viewer.wait(timeout=20)
        log.seek(0)
        said = log.read()
        check(code == 0, "exit status %d\n%s" % (code, said))
        check(said == SAID % factor, "said %r" % said)
        print("QT_SCALE_FACTOR=%s: shown at 1" % factor)
    except (AssertionError, subprocess.TimeoutExpired):
        log.seek(0)
        sys.stderr.write("tacview said:\n" + log.read())
        raise
    finally:
        log.close()
        session.close()


def main():
    tacview = os.path.abspath(sys.argv[1])
    workdir = tempfile.mkdtemp(prefix="tacview-scaling-")
    try:
        for factor in ("0.5", "0.75", "0", "-1"):
            run_case(tacview, workdir, factor)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
