#!/usr/bin/env python3
"""Drives the built viewer as a user would: its own X server and window manager, the real
pointer and keyboard, the real open dialog, and pixels read off a screenshot.

Usage: tacview_e2e.py PATH_TO_TACVIEW
Set TACVIEW_SHOT_DIR to keep the screenshots.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import area_rect, fixture_code, marker_origin, tactics_bytes  # noqa: E402
from windowframe import check_fixed_frame  # noqa: E402
from xsession import XSession  # noqa: E402

PITCH_W, PITCH_H = 520, 682
RED, BLUE = (255, 0, 0), (0, 0, 255)


class Session(XSession):
    def __init__(self, workdir):
        super().__init__()
        self.workdir = workdir

    def screenshot(self, name):
        path = os.path.join(self.workdir, name + ".png")
        self.run(["import", "-window", "root", path])
        keep = os.environ.get("TACVIEW_SHOT_DIR")
        if keep:
            shutil.copy(path, keep)
        ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
        return Image(ppm)


class Image:
    """A binary PPM (P6, maxval 255) as ImageMagick writes it."""

    def __init__(self, ppm):
        fields = []
        position = 0
        while len(fields) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[position:end])
            position = end
        assert fields[0] == b"P6" and fields[3] == b"255"
        self.width = int(fields[1])
        self.pixels = ppm[position + 1:]

    def at(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    tacview = os.path.abspath(sys.argv[1])
    workdir = tempfile.mkdtemp(prefix="tacview-e2e-")
    session = Session(workdir)
    log = None
    try:
        team = os.path.join(workdir, "team.TAC")
        with open(team, "wb") as out:
            out.write(tactics_bytes())

        log = open(os.path.join(workdir, "tacview.log"), "w+")
        viewer = session.spawn([tacview], stderr=log)
        window = session.window("KLEBO Brelloc")

        check_fixed_frame(session, window)

        left, top, width, height = session.geometry(window)
        check(width == PITCH_W, "client width %d" % width)
        # The pitch fills the client area below the menu bar.
        origin = (left, top + height - PITCH_H)

        def at(image, x, y):
            return image.at(origin[0] + x, origin[1] + y)

        def point(x, y):
            return str(origin[0] + x), str(origin[1] + y)

        def shows(name, expectations):
            """Screenshots until every (x, y, colour, equal) holds, so a slow repaint is waited for."""
            def holds():
                image = session.screenshot(name)
                return all((at(image, x, y) == colour) == equal for x, y, colour, equal in expectations)
            session.wait_for(holds, name + " on the screen")

        shows("start", [(8, 8, RED, True)])

        # While the open dialog is up, the pitch takes no pointer: moves and clicks over the
        # parts the dialog leaves uncovered change nothing, and the frame stays out of sight.
        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "key", "--clearmodifiers", "alt+f"])
        session.wait_for(lambda: len(session.run(["xdotool", "search", "--onlyvisible", "--class",
                                                  "tacview"], check=False).stdout.split()) > 1,
                         "the File menu")
        session.run(["xdotool", "key", "o"])
        dialog = session.window("Open File")
        dl, dt, dw, dh = session.geometry(dialog)
        covered = (dl - 10, dt - 40, dl + dw + 10, dt + dh + 10)  # with its frame

        def uncovered(x, y):
            sx, sy = origin[0] + x, origin[1] + y
            return not (covered[0] <= sx < covered[2] and covered[1] <= sy < covered[3])

        targets = [(zl + 50, zt + 45) for zl, zt, _, _ in map(area_rect, range(1, 36))
                   if uncovered(zl + 50, zt + 45)]
        check(len(targets) >= 2, "the dialog covers the pitch: %r" % (covered,))
        # The File menu closes as the dialog opens: wait until the screen has settled.
        before = session.screenshot("dialog-up")
        for _ in range(50):
            time.sleep(0.1)
            settled = session.screenshot("dialog-up")
            if settled == before:
                break
            before = settled
        # Nothing has moved over the pitch yet: a frame here would come from before the dialog.
        early = [(x, y) for y in range(PITCH_H) for x in range(PITCH_W)
                 if uncovered(x, y) and at(before, x, y) == BLUE]
        check(not early, "the frame showed before the pointer moved, at %r" % (early[:1],))
        for x, y in targets:
            session.run(["xdotool", "mousemove", "--sync", *point(x, y), "click", "1"])
        after = session.screenshot("dialog-up-pointer")
        changed = [(x, y) for y in range(PITCH_H) for x in range(PITCH_W)
                   if uncovered(x, y) and at(before, x, y) != at(after, x, y)]
        check(not changed, "%d pixels of the pitch changed, first at %r" % (len(changed),
                                                                             changed[:1]))
        session.run(["xdotool", "windowactivate", "--sync", dialog])
        session.run(["xdotool", "key", "Escape"])
        session.window_gone("Open File")
        # Once the dialog is gone, the window did not take those moves late either.
        closed = session.screenshot("dialog-closed")
        blue = [(x, y) for y in range(PITCH_H) for x in range(PITCH_W)
                if at(closed, x, y) == BLUE]
        check(not blue, "the frame showed at %r" % (blue[:1],))

        session.open_tactic(window, team)
        # The centre's formation shows once the command has run to its end.
        shows("area18", [(x + 8, y + 8, RED, True)
                         for x, y in (marker_origin(fixture_code(p, 18)) for p in range(1, 11))])

        # Hover the centre and click area 1; the frame follows the pointer onto area 1.
        session.run(["xdotool", "mousemove", "--sync", *point(260, 344)])
        session.run(["xdotool", "mousemove", "--sync", *point(450, 600), "click", "1"])
        fl, ft, _, _ = area_rect(1)
        expected = [(8, 8, RED, False), (fl, ft + 45, BLUE, True), (fl + 99, ft + 45, BLUE, True),
                     (fl - 1, ft + 45, BLUE, False)]
        for player in range(1, 11):
            x, y = marker_origin(fixture_code(player, 1))
            expected.append((x + 8, y + 8, RED, True))
        shows("area1", expected)

        session.run(["wmctrl", "-i", "-c", window])
        code = viewer.wait(timeout=20)
        log.seek(0)
        check(code == 0, "exit status %d\n%s" % (code, log.read()))
        print("tacview end to end: passed")
    except (AssertionError, subprocess.TimeoutExpired):
        if log:
            log.seek(0)
            sys.stderr.write("tacview said:\n" + log.read())
        raise
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
