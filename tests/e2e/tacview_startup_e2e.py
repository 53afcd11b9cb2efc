#!/usr/bin/env python3
"""Starts the built viewer under strace on its own X server, and checks that it shows the
pitch picture and its icon, pixel for pixel as in their files, without opening anything of Qt's
image-format plugins.

Usage: tacview_startup_e2e.py PATH_TO_TACVIEW PITCH_GIF ICON_PNG...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tacview_e2e import PITCH_W, PITCH_H, Image, Session, check  # noqa: E402

# The ten markers stand one on another in the client area's top-left corner at start.
MARKERS = (17, 17)
# The size the window manager shows in the title bar; the icon has it whatever else it has.
TITLE_BAR_SIZE = 32


def image_of(path):
    return Image(subprocess.run(["convert", path, "ppm:-"], capture_output=True,
                                check=True).stdout)


def rgba_of(path):
    """Width, height and the (r, g, b, a) of each pixel of a picture, as ImageMagick reads it."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return int(size[0]), int(size[1]), [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def window_icons(session, window):
    """The window's _NET_WM_ICON: (width, height) to the (r, g, b, a) of each pixel."""
    text = session.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c",
                        " = $0+", "_NET_WM_ICON"]).stdout
    check(" = " in text, "no icon: " + text)
    values = [int(v) for v in text.split(" = ", 1)[1].split(",")]
    icons = {}
    while values:
        width, height = values[0], values[1]
        pixels = values[2:2 + width * height]
        icons[(width, height)] = [(p >> 16 & 255, p >> 8 & 255, p & 255, p >> 24 & 255)
                                  for p in pixels]
        values = values[2 + width * height:]
    return icons


def differences(shown, origin, picture, width, height):
    """Pixels of the client area that differ from the picture, the markers' corner left out."""
    found = []
    for y in range(height):
        for x in range(width):
            if x < MARKERS[0] and y < MARKERS[1]:
                continue
            if shown.at(origin[0] + x, origin[1] + y) != picture.at(x, y):
                found.append((x, y))
    return found


def main():
    tacview, pitch_gif, icon_pngs = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    workdir = tempfile.mkdtemp(prefix="tacview-startup-")
    trace = os.path.join(workdir, "trace")
    session = Session(workdir)
    # A sanitized build's leak check cannot run under strace; the other end-to-end test has it.
    asan = session.env.get("ASAN_OPTIONS")
    session.env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    log = open(os.path.join(workdir, "tacview.log"), "w+")
    try:
        viewer = session.spawn(["strace", "-f", "-e", "trace=openat", "-o", trace, tacview],
                               stderr=log)
        window = session.window("KLEBO Brelloc")
        left, top, width, height = session.geometry(window)
        check(width == PITCH_W, "client width %d" % width)
        origin = (left, top + height - PITCH_H)

        # Waiting until the whole picture is on the screen also waits for the first paint.
        picture = image_of(pitch_gif)
        session.wait_for(lambda: not differences(session.screenshot("start"), origin, picture,
                                                 PITCH_W, PITCH_H), "the pitch picture")

        icons = window_icons(session, window)
        expected = {}
        for path in icon_pngs:
            w, h, pixels = rgba_of(path)
            # Colour under a clear pixel means nothing.
            expected[(w, h)] = [p if p[3] else (0, 0, 0, 0) for p in pixels]
        shown = {size: [p if p[3] else (0, 0, 0, 0) for p in pixels]
                 for size, pixels in icons.items()}
        check(sorted(shown) == sorted(expected), "icon sizes %s, not %s"
              % (sorted(shown), sorted(expected)))
        check((TITLE_BAR_SIZE, TITLE_BAR_SIZE) in shown, "no icon of %d" % TITLE_BAR_SIZE)
        for size, pixels in expected.items():
            check(shown[size] == pixels, "icon of %dx%d differs from its file" % size)

        session.run(["wmctrl", "-i", "-c", window])
        check(viewer.wait(timeout=20) == 0, "exit status %d" % viewer.returncode)

        with open(trace) as lines:
            opens = [line for line in lines if "openat(" in line]
        # The trace follows the program: it saw Qt's own libraries open.
        check(any(re.search(r"libQt6Gui\.so", line) for line in opens),
              "no open of Qt Gui in the trace")
        plugins = [line.strip() for line in opens if "imageformats" in line]
        check(not plugins, "image-format plugins opened:\n" + "\n".join(plugins))
        print("tacview start-up: %d opens, none of an image-format plugin" % len(opens))
    except (AssertionError, subprocess.TimeoutExpired):
        log.seek(0)
        sys.stderr.write("tacview said:\n" + log.read())
        raise
    finally:
        log.close()
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
