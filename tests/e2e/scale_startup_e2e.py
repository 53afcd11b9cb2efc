#!/usr/bin/env python3
"""The built viewer and editor started at scale factors that no desktop would ask for: each
says in one line which factor it uses instead, shows its window at that factor, and ends with
status 0 when the window is closed, rather than running on with no window.

Usage: scale_startup_e2e.py PATH_TO_TACVIEW PATH_TO_TACEDIT
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacview_e2e import PITCH_W, check  # noqa: E402
from xsession import XSession  # noqa: E402

# The variable, the factor asked for, what the programs say after their names, and the factor
# the window is shown at.
CASES = [
    ("QT_SCALE_FACTOR", "0", "QT_SCALE_FACTOR=0 is below 1; the window is shown at 1", 1),
    ("QT_SCALE_FACTOR", "-1", "QT_SCALE_FACTOR=-1 is below 1; the window is shown at 1", 1),
    ("QT_SCALE_FACTOR", "nan", "QT_SCALE_FACTOR=nan is not a number; the window is shown at 1",
     1),
    ("QT_SCALE_FACTOR", "abc", "QT_SCALE_FACTOR=abc is not a number; the window is shown at 1",
     1),
    ("QT_SCALE_FACTOR", "1e9", "QT_SCALE_FACTOR=1e9 is above 8; the window is shown at 8", 8),
    ("QT_SCREEN_SCALE_FACTORS", "1e9",
     "QT_SCREEN_SCALE_FACTORS=1e9 names a factor below 1, above 8 or not a number; the window "
     "is shown at QT_SCREEN_SCALE_FACTORS=8", 8),
]
TITLES = {"tacview": "KLEBO Brelloc", "tacedit": "Untitled \u2014 tacedit"}


def run_case(session, program, workdir, variable, factor, said, shown_at):
    title = os.path.basename(program)
    name = "%s=%s" % (variable, factor)
    env = dict(session.env)
    env[variable] = factor
    log_path = os.path.join(workdir, "%s-%s.log" % (title, len(os.listdir(workdir))))
    with open(log_path, "w+") as log:
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=log,
                                   stdin=subprocess.DEVNULL)
        try:
            def started():
                return process.poll() is not None or session.visible(TITLES[title])
            window = session.wait_for(started, "%s, %s: a window or an end" % (title, name))
            check(process.poll() is None, "%s, %s: ended with %s" % (title, name,
                                                                     process.returncode))
            _, _, width, height = session.geometry(window)
            check(width > 1 and height > 1, "%s, %s: a window of %dx%d"
                  % (title, name, width, height))
            if title == "tacview":
                # The viewer's window is as wide as its pitch, at the factor shown.
                check(width == PITCH_W * shown_at, "%s, %s: width %d" % (title, name, width))
            session.run(["wmctrl", "-i", "-c", window])
            code = process.wait(timeout=20)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        log.seek(0)
        stderr = log.read()
    check(code == 0, "%s, %s: exit status %d\n%s" % (title, name, code, stderr))
    check(stderr == "%s: %s\n" % (title, said), "%s, %s: said %r" % (title, name, stderr))
    print("%s, %s: shown at %s" % (title, name, shown_at))


def main():
    programs = [os.path.abspath(path) for path in sys.argv[1:3]]
    workdir = tempfile.mkdtemp(prefix="scale-startup-")
    logs = os.path.join(workdir, "logs")
    os.mkdir(logs)
    # A screen that an 8 times larger viewer outgrows, as most do.
    session = XSession(screen="1280x1024x24")
    try:
        runtime = os.path.join(workdir, "runtime")
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        session.env["XDG_CONFIG_HOME"] = os.path.join(workdir, "config")
        for program in programs:
            for case in CASES:
                run_case(session, program, logs, *case)
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
