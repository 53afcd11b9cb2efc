#!/usr/bin/env python3
"""The screenshot that the metainfo shows, docs/screenshot-433.png, is current: the README's
command takes it again, under an X server and window manager of its own, and the picture it
takes matches the committed one pixel for pixel.

Usage: screenshot_e2e.py TACVIEW SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile


def main():
    tacview, source = sys.argv[1:3]
    committed = os.path.join(source, "docs", "screenshot-433.png")
    with tempfile.TemporaryDirectory(prefix="tacview-screenshot-") as work:
        taken = os.path.join(work, "screenshot-433.png")
        subprocess.run([sys.executable, "-B",
                        os.path.join(source, "tools", "screenshot", "take_screenshot.py"),
                        tacview, os.path.join(source, "examples", "433.tac"), taken],
                       check=True, timeout=120)
        # ImageMagick prints the number of pixels that differ; a size that differs is an error.
        compared = subprocess.run(["compare", "-metric", "AE", committed, taken, "null:"],
                                  capture_output=True, text=True, timeout=60)
        if compared.returncode != 0:
            # Kept beside the test, in the build tree, to be looked at.
            kept = os.path.abspath("screenshot-433-taken.png")
            shutil.copyfile(taken, kept)
            print("docs/screenshot-433.png is not the screenshot taken now, %s (%s pixels differ);"
                  " take it again with the README's command." % (kept, compared.stderr.strip()))
            return 1
    print("docs/screenshot-433.png is current")
    return 0


if __name__ == "__main__":
    sys.exit(main())
