#!/usr/bin/env python3
"""Runs the build's picture embedder on pictures made here: the source it writes, and what it
does with wrong arguments, an unreadable picture and an unwritable output.

Usage: embedimage_test.py PATH_TO_EMBEDIMAGE
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def png(path, width, height, rgba):
    """A PNG of 8-bit RGBA pixels, rows top first."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    rows = b"".join(b"\0" + bytes(v for p in rgba[y * width:(y + 1) * width] for v in p)
                    for y in range(height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n"
                  + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def main():
    tool = sys.argv[1]
    work = tempfile.mkdtemp(prefix="embedimage-")
    opaque = os.path.join(work, "opaque.png")
    png(opaque, 3, 2, [(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255),
                       (1, 2, 3, 255), (255, 255, 255, 255), (0, 0, 0, 255)])
    clear = os.path.join(work, "clear.png")
    png(clear, 1, 2, [(0, 0, 0, 0), (17, 34, 51, 128)])
    missing = os.path.join(work, "missing.png")
    output = os.path.join(work, "out.cpp")
    unwritable = os.path.join(work, "no-such-folder", "out.cpp")

    try:
        failures = run(tool, opaque, clear, missing, output, unwritable)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit("\n".join(failures))


def run(tool, opaque, clear, missing, output, unwritable):
    failures = []
    cases = [
        # (what, arguments, exit status, in the output, in the error)
        ("one opaque picture", ["image", "f", "h.h", output, opaque], 0,
         ["#include \"h.h\"",
          "0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xff010203u, 0xffffffffu, 0xff000000u,",
          "QImage f()",
          "QImage(reinterpret_cast<const uchar *>(pixels), 3, 2, QImage::Format_RGB32)"], ""),
        ("a list with see-through pixels", ["list", "g", "d/h.h", output, clear, opaque], 0,
         ["QList<QImage> g()", "0x00000000u, 0x80112233u,",
          "QImage(reinterpret_cast<const uchar *>(pixels0), 1, 2, QImage::Format_ARGB32)",
          "QImage(reinterpret_cast<const uchar *>(pixels1), 3, 2, QImage::Format_RGB32)"], ""),
        ("no arguments", [], 2, None, "usage: embedimage"),
        ("an unknown kind", ["png", "f", "h.h", output, opaque], 2, None, "usage: embedimage"),
        ("two pictures for one image", ["image", "f", "h.h", output, opaque, opaque], 2, None,
         "usage: embedimage"),
        ("a picture that is not there", ["list", "f", "h.h", output, opaque, missing], 1, None,
         "embedimage: " + missing + ": "),
        ("an output that cannot be written", ["image", "f", "h.h", unwritable, opaque], 1, None,
         "embedimage: " + unwritable + ": "),
    ]
    for what, arguments, status, wanted, error in cases:
        with open(output, "w") as out:
            out.write("what was there\n")
        result = subprocess.run([tool] + arguments, capture_output=True, text=True, timeout=60)
        with open(output) as out:
            written = out.read()
        if result.returncode != status:
            failures.append("%s: exit status %d, not %d" % (what, result.returncode, status))
        if error and not result.stderr.startswith(error):
            failures.append("%s: said %r" % (what, result.stderr))
        if wanted is None and written != "what was there\n":
            failures.append("%s: the output was touched" % what)
        for text in wanted or []:
            if text not in written:
                failures.append("%s: no %r in\n%s" % (what, text, written))
    if not failures:
        print("embedimage: %d cases passed" % len(cases))
    return failures


if __name__ == "__main__":
    main()
