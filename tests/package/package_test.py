#!/usr/bin/env python3
"""Builds the Debian package from a build tree, unpacks it and checks what a user gets: every
file in its place, Qt among the dependencies, a launcher and metainfo that pass their
validators, manual pages that render, and programs that work from where they are installed,
tacdump with no display.

Usage: package_test.py CPACK BUILD_DIR
"""

import gzip
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import fixture_code, tactics_bytes  # noqa: E402

APP_ID = "io.github.tacview.Tacview"
EDITOR_ID = "io.github.tacview.Tacedit"
TACTICS_TYPE = "application/x-football-tactics"
CPACK = "cpack"
BUILD_DIR = ""


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=300, **kwargs)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="tacview-package-")
        out = os.path.join(cls.work.name, "out")
        built = run([CPACK, "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                     "-G", "DEB", "-B", out])
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        debs = [name for name in os.listdir(out) if name.endswith(".deb")]
        if len(debs) != 1:
            raise AssertionError("expected one package, got %s" % debs)
        cls.deb = os.path.join(out, debs[0])
        cls.root = os.path.join(cls.work.name, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)
        cls.usr = os.path.join(cls.root, "usr")
        cls.fixture = os.path.join(cls.work.name, "team.tac")
        with open(cls.fixture, "wb") as file:
            file.write(tactics_bytes())

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def installed(self, path):
        return os.path.join(self.usr, path)

    def test_files_in_place(self):
        for path, executable in [
            ("bin/tacview", True),
            ("bin/tacdump", True),
            ("share/applications/%s.desktop" % APP_ID, False),
            ("share/metainfo/%s.metainfo.xml" % APP_ID, False),
            ("share/icons/hicolor/32x32/apps/%s.png" % APP_ID, False),
            ("share/man/man1/tacdump.1.gz", False),
            ("share/man/man1/tacview.1.gz", False),
        ]:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(self.installed(path)))
                self.assertEqual(os.access(self.installed(path), os.X_OK), executable)

    def test_depends_on_qt(self):
        depends = run(["dpkg-deb", "-f", self.deb, "Depends"]).stdout
        for package in ("libqt6core6", "libqt6gui6", "libqt6widgets6"):
            with self.subTest(package=package):
                self.assertIn(package, depends)

    def test_launcher_is_valid(self):
        launcher = self.installed("share/applications/%s.desktop" % APP_ID)
        validated = run(["desktop-file-validate", launcher])
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        self.assertEqual(validated.stdout + validated.stderr, "")
        with open(launcher) as file:
            lines = file.read().splitlines()
        self.assertIn("Exec=tacview", lines)
        self.assertIn("Icon=" + APP_ID, lines)

    def test_metainfo_is_valid(self):
        metainfo = self.installed("share/metainfo/%s.metainfo.xml" % APP_ID)
        validated = run(["appstreamcli", "validate", "--no-net", "--strict", metainfo])
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        # The tree's check also looks for the launcher that the metainfo names.
        validated = run(["appstreamcli", "validate-tree", "--no-net", "--strict", self.root])
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        self.assertIn(APP_ID + ".metainfo.xml", validated.stdout)

    def test_manual_pages_render(self):
        for name, heading in (("tacdump", "tacdump - show the formations"),
                              ("tacview", "tacview - look at football tactics files")):
            with self.subTest(page=name):
                with gzip.open(self.installed("share/man/man1/%s.1.gz" % name), "rt") as page:
                    rendered = run(["groff", "-man", "-Tutf8", "-ww", "-P", "-c"], input=page.read())
                self.assertEqual(rendered.stderr, "")
                self.assertIn(heading, rendered.stdout)

    def test_programs_need_only_system_libraries(self):
        for name in ("tacview", "tacdump"):
            with self.subTest(program=name):
                program = self.installed("bin/" + name)
                self.assertNotIn("not found", run(["ldd", program]).stdout)
                self.assertNotIn("PATH", run(["readelf", "-d", program]).stdout)

    def test_installed_tacdump_reads_and_draws_without_display(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        tacdump = self.installed("bin/tacdump")

        shown = run([tacdump, "--area", "18", self.fixture], env=env, cwd=self.work.name)
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        self.assertIn("     1        27    02   237      14   13  (476, 544)",
                      shown.stdout.splitlines())

        picture = os.path.join(self.work.name, "centre.png")
        drawn = run([tacdump, "--png", picture, "--area", "18", self.fixture], env=env,
                    cwd=self.work.name)
        self.assertEqual((drawn.returncode, drawn.stderr), (0, ""))
        with open(picture, "rb") as file:
            head = file.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (520, 682))

    def test_editor_on_the_desktop(self):
        for path, executable in [
            ("bin/tacedit", True),
            ("share/applications/%s.desktop" % EDITOR_ID, False),
            ("share/icons/hicolor/32x32/apps/%s.png" % EDITOR_ID, False),
            ("share/mime/packages/io.github.tacview.tactics.xml", False),
            ("share/man/man1/tacedit.1.gz", False),
        ]:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(self.installed(path)))
                self.assertEqual(os.access(self.installed(path), os.X_OK), executable)

        launcher = self.installed("share/applications/%s.desktop" % EDITOR_ID)
        validated = run(["desktop-file-validate", launcher])
        self.assertEqual((validated.returncode, validated.stdout + validated.stderr), (0, ""))
        with open(launcher) as file:
            lines = file.read().splitlines()
        for line in ("Exec=tacedit %f", "Icon=" + EDITOR_ID, "MimeType=%s;" % TACTICS_TYPE):
            self.assertIn(line, lines)

        with gzip.open(self.installed("share/man/man1/tacedit.1.gz"), "rt") as page:
            rendered = run(["groff", "-man", "-Tutf8", "-ww", "-P", "-c"], input=page.read())
        self.assertEqual(rendered.stderr, "")
        self.assertIn("tacedit - make and change football tactics files", rendered.stdout)
        self.assertNotIn("not found", run(["ldd", self.installed("bin/tacedit")]).stdout)

    def test_tactics_files_have_a_type_in_any_case(self):
        package = self.installed("share/mime/packages/io.github.tacview.tactics.xml")
        types = ElementTree.parse(package).getroot()
        namespace = "{http://www.freedesktop.org/standards/shared-mime-info}"
        self.assertEqual([t.get("type") for t in types.iter(namespace + "mime-type")],
                         [TACTICS_TYPE])
        # The database built from it alone: one glob, matched in any case (no "cs" flag).
        mime = os.path.join(self.work.name, "mime")
        os.makedirs(os.path.join(mime, "packages"), exist_ok=True)
        with open(package, "rb") as source, \
                open(os.path.join(mime, "packages", "tactics.xml"), "wb") as copy:
            copy.write(source.read())
        built = run(["update-mime-database", "-V", mime])
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        with open(os.path.join(mime, "globs2")) as globs:
            rules = [line.strip() for line in globs if not line.startswith("#")]
        self.assertEqual(rules, ["50:%s:*.tac" % TACTICS_TYPE])


if __name__ == "__main__":
    CPACK, BUILD_DIR = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
