#!/usr/bin/env python3
"""Builds the Debian package from a build tree, unpacks it and checks what a user gets: every
file in its place, Qt among the dependencies, a launcher and metainfo that pass their
validators, manual pages that render, and programs that work from where they are installed,
tacdump with no display. Then what a distribution and a software centre check: lintian,
AppStream's catalogue, the licence and changelog; and that a packager's build, without the
tests, needs none of the test libraries.

Usage: package_test.py CPACK BUILD_DIR CMAKE SOURCE_DIR
Exits 77 (skipped) for a Debug build, named in TACVIEW_BUILD_TYPE.
"""

import datetime
import email.utils
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from tacticsfixture import fixture_code, tactics_bytes  # noqa: E402

APP_ID = "io.github.tacview.tacview"
EDITOR_ID = "io.github.tacview.tacedit"
TACTICS_TYPE = "application/x-football-tactics"
TACTICS_ICON = "application-x-football-tactics"
CPACK = "cpack"
BUILD_DIR = ""
CMAKE = "cmake"
SOURCE_DIR = ""
SKIPPED = 77
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SCREENSHOT_BASE = "https://raw.githubusercontent.com/tacview/tacview/main/"


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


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
            ("share/metainfo/%s.metainfo.xml" % EDITOR_ID, False),
            ("share/man/man1/tacdump.1.gz", False),
            ("share/man/man1/tacview.1.gz", False),
            ("share/doc/tacview/copyright", False),
            ("share/doc/tacview/changelog.gz", False),
            ("share/tacview/examples/442.tac", False),
            ("share/tacview/examples/433.tac", False),
            ("share/tacview/examples/352.tac", False),
            ("share/tacview/examples/4231.tac", False),
            ("share/tacview/examples/343.tac", False),
            ("share/tacview/examples/532.tac", False),
            ("share/tacview/examples/4141.tac", False),
            ("share/tacview/translations/tacview_de.qm", False),
            ("share/tacview/translations/tacview_fr.qm", False),
            ("share/tacview/translations/tacview_es.qm", False),
            ("share/tacview/translations/tacview_it.qm", False),
        ]:
            with self.subTest(path=path):
                self.assertTrue(os.path.isfile(self.installed(path)))
                self.assertEqual(os.access(self.installed(path), os.X_OK), executable)

    def icon(self, kind, name, size):
        return self.installed("share/icons/hicolor/%dx%d/%s/%s.png" % (size, size, kind, name))

    def test_icon_at_every_size(self):
        for kind, name in (("apps", APP_ID), ("apps", EDITOR_ID), ("mimetypes", TACTICS_ICON)):
            for size in ICON_SIZES:
                with self.subTest(name=name, size=size):
                    self.assertEqual(png_size(self.icon(kind, name, size)), (size, size))

    def test_each_icon_its_own_at_every_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                pictures = set()
                for kind, name in (("apps", APP_ID), ("apps", EDITOR_ID),
                                   ("mimetypes", TACTICS_ICON)):
                    with open(self.icon(kind, name, size), "rb") as file:
                        pictures.add(file.read())
                self.assertEqual(len(pictures), 3)

    def test_description_names_the_three_programs(self):
        summary, *description = run(["dpkg-deb", "-f", self.deb, "Description"]
                                    ).stdout.splitlines()
        self.assertIn("editor", summary)
        for name in ("tacview", "tacedit", "tacdump"):
            with self.subTest(program=name):
                self.assertTrue(any(line.startswith(" %s " % name) for line in description),
                                description)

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

    def metainfo(self, app):
        return self.installed("share/metainfo/%s.metainfo.xml" % app)

    def test_metainfo_is_valid(self):
        for app in (APP_ID, EDITOR_ID):
            with self.subTest(app=app):
                metainfo = self.metainfo(app)
                validated = run(["appstreamcli", "validate", "--no-net", "--strict", metainfo])
                self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
                # Not even a pedantic remark.
                validated = run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                 "--no-color", metainfo])
                self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
                remarks = [line for line in validated.stdout.splitlines()
                           if re.match(r"[EWIP]: ", line)]
                self.assertEqual(remarks, [])
        # The tree's check also looks for the launcher that each metainfo names: without it,
        # the same tree fails.
        validated = run(["appstreamcli", "validate-tree", "--no-net", "--strict", "--pedantic",
                         "--no-color", self.root])
        self.assertEqual(validated.returncode, 0, validated.stdout + validated.stderr)
        self.assertEqual(validated.stdout.strip(), "✔ Validation was successful.")
        for app in (APP_ID, EDITOR_ID):
            with self.subTest(app=app, launcher="removed"):
                bare = os.path.join(self.work.name, "no-launcher-" + app)
                shutil.copytree(self.root, bare, symlinks=True)
                os.remove(os.path.join(bare, "usr/share/applications/%s.desktop" % app))
                validated = run(["appstreamcli", "validate-tree", "--no-net", "--strict", bare])
                self.assertNotEqual(validated.returncode, 0)
                self.assertIn("desktop-file-not-found", validated.stdout)
                self.assertIn(app, validated.stdout)

    def test_metainfo_names_licence_developer_and_screenshot(self):
        screenshots = set()
        for app in (APP_ID, EDITOR_ID):
            with self.subTest(app=app):
                component = ElementTree.parse(self.metainfo(app)).getroot()
                self.assertEqual(component.findtext("id"), app)
                self.assertEqual(component.findtext("project_license"), "MIT")
                self.assertEqual(component.findtext("developer_name"), "The tacview developers")
                self.assertEqual(component.findtext("launchable"), app + ".desktop")
                images = [image.text for image in component.iter("image")]
                self.assertEqual(len(images), 1)
                self.assertTrue(images[0].startswith(SCREENSHOT_BASE), images[0])
                screenshot = os.path.join(SOURCE_DIR, images[0][len(SCREENSHOT_BASE):])
                self.assertTrue(os.path.isfile(screenshot), screenshot)
                width, height = png_size(screenshot)
                self.assertGreaterEqual((width, height), (520, 682), "the whole window")
                screenshots.add(images[0])
        self.assertEqual(len(screenshots), 2, "each program shown in its own screenshot")

    def test_editor_metainfo_names_the_program_and_the_tactics_type(self):
        provides = ElementTree.parse(self.metainfo(EDITOR_ID)).getroot().find("provides")
        self.assertEqual([binary.text for binary in provides.iter("binary")], ["tacedit"])
        self.assertEqual([media.text for media in provides.iter("mediatype")], [TACTICS_TYPE])

    def test_catalogue_holds_the_component_and_its_icons(self):
        out = os.path.join(self.work.name, "catalogue")
        composed = run(["appstreamcli", "compose", "--no-net", "--no-color", "--origin=tacview",
                        "--result-root=" + out, self.root])
        print(composed.stdout + composed.stderr)
        self.assertEqual(composed.returncode, 0)
        # Nothing to remark on either: a remark names its component.
        for app in (APP_ID, EDITOR_ID):
            self.assertNotIn(app, composed.stdout + composed.stderr)
        with gzip.open(os.path.join(out, "usr/share/swcatalog/xml/tacview.xml.gz")) as file:
            catalogue = ElementTree.parse(file).getroot()
        self.assertEqual(sorted(c.findtext("id") for c in catalogue.iter("component")),
                         sorted([APP_ID, EDITOR_ID]))
        pictures = {}
        for app in (APP_ID, EDITOR_ID):
            with self.subTest(app=app):
                components = [c for c in catalogue.iter("component") if c.findtext("id") == app]
                self.assertEqual(len(components), 1)
                cached = {int(icon.get("width")): icon.text
                          for icon in components[0].iter("icon") if icon.get("type") == "cached"}
                self.assertIn(64, cached)
                self.assertIn(128, cached)
                for size, name in cached.items():
                    icon = os.path.join(
                        out, "usr/share/swcatalog/icons/tacview/%dx%d" % (size, size), name)
                    self.assertEqual(png_size(icon), (size, size))
                    with open(icon, "rb") as file:
                        pictures.setdefault(size, set()).add(file.read())
        for size, found in pictures.items():
            self.assertEqual(len(found), 2, "%d px: each program its own icon" % size)

    def test_lintian_finds_nothing(self):
        argv = ["lintian", "-i", "-I", "--pedantic", self.deb]
        if os.geteuid() == 0:
            argv.insert(1, "--allow-root")
        checked = run(argv)
        print("lintian -i -I --pedantic: exit status %d\n%s%s"
              % (checked.returncode, checked.stdout, checked.stderr))
        self.assertEqual(checked.returncode, 0)
        # The shipped build has no info or pedantic remark either; a sanitized build, never
        # shipped and not hardened, is held to errors and warnings.
        remarks = "[EWIPX]" if os.environ.get("TACVIEW_SHIPPED_BUILD") == "1" else "[EW]"
        tags = [line for line in checked.stdout.splitlines() if re.match(remarks + ": ", line)]
        self.assertEqual(tags, [])

    def test_licence_and_changelog(self):
        with open(os.path.join(SOURCE_DIR, "LICENSE")) as file:
            licence = file.read()
        self.assertIn("Copyright (c) 2026 the tacview developers", licence)
        with open(self.installed("share/doc/tacview/copyright")) as file:
            copyright_file = file.read()
        self.assertTrue(copyright_file.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertIn("Files: *\nCopyright: 2026 the tacview developers\nLicense: Expat\n",
                      copyright_file)
        # The licence paragraph holds the LICENSE file's terms, word for word.
        terms = copyright_file.split("\nLicense: Expat\n")[-1]
        terms = "\n".join("" if line == " ." else line[1:] for line in terms.splitlines())
        self.assertIn(terms.strip(), licence)
        self.assertTrue(terms.startswith("Permission is hereby granted"))

        changelog = self.installed("share/doc/tacview/changelog.gz")
        with open(changelog, "rb") as file:
            head = file.read(10)
        # gzip -9n: no file name, no time stamp, best compression.
        self.assertEqual((head[:3], head[3] & 0x08, head[4:8], head[8]),
                         (b"\x1f\x8b\x08", 0, b"\0\0\0\0", 2))
        parsed = run(["dpkg-parsechangelog", "-l", changelog, "-S", "Version"])
        self.assertEqual(parsed.stdout.strip(), self.version())

    def version(self):
        return run(["dpkg-deb", "-f", self.deb, "Version"]).stdout.strip()

    def test_version_and_release_date_agree(self):
        changelog = self.installed("share/doc/tacview/changelog.gz")
        date = run(["dpkg-parsechangelog", "-l", changelog, "-S", "Date"]).stdout.strip()
        released = email.utils.parsedate_to_datetime(date).date().isoformat()
        datetime.date.fromisoformat(released)

        for app in (APP_ID, EDITOR_ID):
            with self.subTest(metainfo=app):
                component = ElementTree.parse(self.metainfo(app)).getroot()
                releases = [(r.get("version"), r.get("date")) for r in component.iter("release")]
                self.assertEqual(releases, [(self.version(), released)])
        for name in ("tacview", "tacdump", "tacedit"):
            with self.subTest(page=name):
                with gzip.open(self.installed("share/man/man1/%s.1.gz" % name), "rt") as page:
                    heading = page.readline().rstrip("\n")
                self.assertEqual(heading, '.TH %s 1 "%s" "tacview %s" "User Commands"'
                                 % (name.upper(), released, self.version()))

    def test_tacview_manual_says_where_the_samples_are(self):
        with gzip.open(self.installed("share/man/man1/tacview.1.gz"), "rt") as page:
            rendered = run(["groff", "-man", "-Tutf8", "-ww", "-P", "-c", "-P", "-b", "-P", "-u"],
                           input=page.read()).stdout
        self.assertIn("/usr/share/tacview/examples/", rendered)
        for sample in os.listdir(self.installed("share/tacview/examples")):
            with self.subTest(sample=sample):
                self.assertIn(sample, rendered)

    def test_manual_pages_render(self):
        for name, heading in (("tacdump", "tacdump - show the formations"),
                              ("tacview", "tacview - look at football tactics files"),
                              ("tacedit", "tacedit - make and change football tactics files")):
            with self.subTest(page=name):
                with gzip.open(self.installed("share/man/man1/%s.1.gz" % name), "rt") as page:
                    rendered = run(["groff", "-man", "-Tutf8", "-ww", "-P", "-c"], input=page.read())
                self.assertEqual(rendered.stderr, "")
                self.assertIn(heading, rendered.stdout)
                # Each page leads to the other two.
                # Bold as the terminal overstrikes it, undone.
                plain = re.sub(".\x08", "", rendered.stdout)
                see_also = plain.split("SEE ALSO")[-1].split()[:2]
                self.assertEqual([page.rstrip(",") for page in see_also],
                                 ["%s(1)" % other for other in ("tacdump", "tacedit", "tacview")
                                  if other != name])

    def test_programs_need_only_system_libraries(self):
        for name in ("tacview", "tacdump", "tacedit"):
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
        self.assertIn("     1        27    02   237       0    2  (476, 544)",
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
        # Shown with its own icon, which the package installs.
        with open(os.path.join(mime, "icons")) as icons:
            self.assertEqual(icons.read().splitlines(), ["%s:%s" % (TACTICS_TYPE, TACTICS_ICON)])


class PackagerBuildTest(unittest.TestCase):
    """A packager configures without the tests: the generators and the benchmarks, and the
    libraries that they and the tests need, are left out. The libraries are hidden from CMake,
    so a search for one fails the configure."""

    HIDDEN = ["-DCMAKE_DISABLE_FIND_PACKAGE_%s=ON" % name
              for name in ("GIF", "X11", "benchmark", "GTest", "Python3")]

    def configure(self, *options):
        scratch = tempfile.TemporaryDirectory(prefix="tacview-packager-")
        self.addCleanup(scratch.cleanup)
        configured = run([CMAKE, "-S", SOURCE_DIR, "-B", scratch.name, *self.HIDDEN, *options])
        targets = run([CMAKE, "--build", scratch.name, "--target", "help"]).stdout
        return configured, {line[4:].strip() for line in targets.splitlines()
                            if line.startswith("... ")}

    def test_configure_without_tests(self):
        for options, succeeds, built, left_out in [
            (["-DBUILD_TESTING=OFF"], True, {"tacview", "tacdump", "tacedit"},
             {"drawassets", "tacview-samples", "firstframe", "barewindow", "formation_bench"}),
            # The hiding works: asked for, the generators need giflib.
            (["-DBUILD_TESTING=OFF", "-DTACVIEW_TOOLS=ON"], False, set(), set()),
            (["-DBUILD_TESTING=OFF", "-DTACVIEW_BENCHMARKS=ON"], False, set(), set()),
        ]:
            with self.subTest(options=options):
                configured, targets = self.configure(*options)
                self.assertEqual(configured.returncode == 0, succeeds,
                                 configured.stdout + configured.stderr)
                self.assertLessEqual(built, targets)
                self.assertEqual(left_out & targets, set())


if __name__ == "__main__":
    if os.environ.get("TACVIEW_BUILD_TYPE") == "Debug":
        # Fortify needs an optimising compiler: lintian would rightly find a Debug build's
        # programs unhardened, and no one ships one.
        print("skipped: a Debug build is not fortified, so its package is not the one shipped")
        sys.exit(SKIPPED)
    CPACK, BUILD_DIR, CMAKE, SOURCE_DIR = (sys.argv.pop(1) for _ in range(4))
    unittest.main(verbosity=2)
