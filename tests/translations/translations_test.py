#!/usr/bin/env python3
"""Every .ts file complete: each entry translated, none left over from a vanished source text,
the %-arguments and the access key of the source kept. With lupdate, the same holds for the
.ts files brought up to date with the sources, so that a new text without its translations
fails here, by name."""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ARGUMENT = re.compile(r"%(?:n|L?\d+)")


def access_keys(text):
    """The letters marked by a single ampersand; '&&' is a literal ampersand."""
    return re.findall(r"&(?!&)(.)", text.replace("&&", ""))


def faults(ts_path):
    name = Path(ts_path).name
    found = []
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {context_name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                found.append(f"{where}: {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    found.append(f"{where}: empty")
                elif sorted(set(ARGUMENT.findall(text))) != sorted(set(ARGUMENT.findall(source))):
                    found.append(f"{where}: arguments differ in {text!r}")
                elif len(access_keys(text)) != len(access_keys(source)):
                    found.append(f"{where}: access key differs in {text!r}")
    return found


def refreshed(lupdate, root, sources, ts_files, scratch):
    """Copies of the .ts files brought up to date with the sources."""
    copies = []
    for ts in ts_files:
        copy = Path(scratch) / Path(ts).name
        shutil.copyfile(ts, copy)
        copies.append(str(copy))
    subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                    "-I", root, *sources, "-ts", *copies],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return copies


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--root", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--ts", nargs="+", required=True)
    options = parser.parse_args()

    found = []
    if options.lupdate:
        with tempfile.TemporaryDirectory() as scratch:
            for copy in refreshed(options.lupdate, options.root, options.sources, options.ts,
                                  scratch):
                found += faults(copy)
    else:
        for ts in options.ts:
            found += faults(ts)
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} entries to finish; update with "
              "'cmake --build build --target update-translations', then translate them.")
        return 1
    if not options.lupdate:
        print("All entries translated; lupdate is missing, so new source texts are not checked.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
