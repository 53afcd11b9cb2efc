#!/usr/bin/env python3
"""The web page that tacdump --html writes, opened from a file in headless Chromium through
Selenium at a device scale of 1: the pitch's pixels after clicks, hover and keys against the
pictures the editor draws, the live region's words, a link to one area, the play, the page
without a script, its size, and that no request leaves the page.

Usage: webpage_browser_e2e.py TACDUMP SHOWNPICTURE

Exits 77 (skipped) where Selenium or Chromium cannot start. Set TACVIEW_SHOT_DIR to keep the
page and its screenshots.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
PAGE_LIMIT = 300 * 1024
PITCH_W, PITCH_H = 520, 682
BLUE = (0, 0, 255)


def load_selenium():
    try:
        from selenium import webdriver  # noqa: F401
    except ImportError:
        # Debian's package, where another Python comes first on the path.
        sys.path.append("/usr/lib/python3/dist-packages")
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
    except ImportError as error:
        return None, str(error)
    return (webdriver, Service, ActionChains, Keys), None


def tactic_bytes():
    """A full tactic: player p in column p from the right, a row for each area; in area 23
    players 4 and 5 share one cell, and in area 1 player 7 has no place."""
    data = bytearray(359)
    for player in range(1, 11):
        for area in range(1, 36):
            code = ((player - 1) << 4) | ((area + player) % 16)
            if area == 23 and player == 4:
                code = ((5 - 1) << 4) | ((area + 5) % 16)
            if area == 1 and player == 7:
                code = 0xFF
            data[9 + 35 * (player - 1) + area - 1] = code
    return bytes(data)


def area_rect(area):
    row, column = divmod(35 - area, 5)
    left = 405 if area == 11 else 9 + 100 * column
    return left, 30 + 90 * row, 100, 90


def area_centre(area):
    left, top, width, height = area_rect(area)
    # Clear of the strip where areas 11 and 12 overlap.
    return left + width // 2 + (10 if area == 11 else 0), top + height // 2


class Picture:
    """An image's pixels as rows of (r, g, b), read through ImageMagick."""

    def __init__(self, png):
        ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                             capture_output=True, check=True).stdout
        fields = ppm.split(maxsplit=4)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def differences(self, other, skip=lambda x, y: False):
        if (self.width, self.height) != (other.width, other.height):
            return ["size %dx%d, not %dx%d" % (self.width, self.height, other.width,
                                               other.height)]
        found = []
        for y in range(self.height):
            for x in range(self.width):
                if not skip(x, y) and self.pixel(x, y) != other.pixel(x, y):
                    found.append("(%d, %d) %s, not %s" % (x, y, self.pixel(x, y),
                                                          other.pixel(x, y)))
        return found


class Run:
    def __init__(self, tacdump, shownpicture, work):
        self.tacdump = tacdump
        self.shownpicture = shownpicture
        self.work = work
        self.failures = []
        self.tactic = os.path.join(work.encode(), b"<b>team &amp; co<i> \xff.tac")
        with open(self.tactic, "wb") as out:
            out.write(tactic_bytes())
        self.shown = {}

    def check(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            self.failures.append(what)

    def reference(self, area):
        if area not in self.shown:
            path = os.path.join(self.work, "shown-%d.png" % area)
            subprocess.run([self.shownpicture, self.tactic, str(area), path], check=True,
                           timeout=60)
            with open(path, "rb") as picture:
                self.shown[area] = Picture(picture.read())
        return self.shown[area]

    def keep(self, name, data):
        folder = os.environ.get("TACVIEW_SHOT_DIR")
        if folder:
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)

    def compare(self, shot, area, what, skip=lambda x, y: False, outline=None):
        expected = self.reference(area)
        if outline is not None:
            left, top, width, height = area_rect(outline)
            on = lambda x, y: (left <= x < left + width and top <= y < top + height
                               and (x in (left, left + width - 1)
                                    or y in (top, top + height - 1)))
            differences = [d for d in shot.differences(expected, lambda x, y: skip(x, y)
                                                       or on(x, y))]
            blue = all(shot.pixel(x, y) == BLUE for y in range(top, top + height)
                       for x in range(left, left + width) if on(x, y))
            self.check(blue, what + ": the outline of area %d is blue" % outline)
        else:
            differences = shot.differences(expected, skip)
        self.check(not differences, what + (": " + "; ".join(differences[:5])
                                            if differences else ""))


def start_browser(modules, scripts=True):
    webdriver, Service, _, _ = modules
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--force-device-scale-factor=1", "--window-size=1000,1600",
                     "--disable-dev-shm-usage", "--no-first-run", "--disable-extensions",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    if not scripts:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.set_window_size(1200, 1400)
    return driver


def pitch_shot(driver):
    """The pitch's pixels, cut from the whole window's: it must lie on whole pixels."""
    left, top = driver.execute_script(
        "const box = document.getElementById('pitch').getBoundingClientRect();"
        "return [box.left, box.top];")
    if left != int(left) or top != int(top):
        raise AssertionError("the pitch lies at (%s, %s), between pixels" % (left, top))
    window = subprocess.run(["convert", "png:-", "-crop", "%dx%d+%d+%d" % (
        PITCH_W, PITCH_H, left, top), "+repage", "png:-"],
        input=driver.get_screenshot_as_png(), capture_output=True, check=True).stdout
    return Picture(window)


def said(driver):
    return driver.find_element("id", "said").text


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()


def requests_that_left(driver, page_url):
    """URLs the browser asked for beyond the page itself and its inline data."""
    left = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] != "Network.requestWillBeSent":
            continue
        url = message["params"]["request"]["url"]
        if not (url.startswith("data:") or url.split("#")[0] == page_url):
            left.append(url)
    return left


def main():
    tacdump, shownpicture = sys.argv[1:3]
    modules, missing = load_selenium()
    if modules is None:
        print("skipped: Selenium cannot be imported (%s)" % missing)
        return SKIPPED
    _, _, ActionChains, Keys = modules
    with tempfile.TemporaryDirectory(prefix="tacview-web-") as work:
        run = Run(tacdump, shownpicture, work)
        page = os.path.join(work, "page.html")
        subprocess.run([tacdump, "--html", page, run.tactic], check=True, timeout=120)
        size = os.path.getsize(page)
        run.check(size < PAGE_LIMIT, "the page is %d bytes, under %d" % (size, PAGE_LIMIT))
        with open(page, "rb") as written:
            run.keep("page.html", written.read())
        page_url = "file://" + page

        try:
            driver = start_browser(modules)
        except Exception as error:  # Selenium's errors where Chromium cannot start
            print("skipped: Chromium cannot start (%s)" % str(error).splitlines()[0])
            return SKIPPED
        try:
            driver.get(page_url)
            heading = driver.find_element("id", "name").text
            run.check(heading == "$'<b>team &amp; co<i> \\377.tac'",
                      "the name shows as itself, markup and byte: %r" % heading)
            shot = pitch_shot(driver)
            run.keep("page-18.png", driver.get_screenshot_as_png())
            size = driver.execute_script("return [window.innerWidth, window.innerHeight]")
            print("the window shows %dx%d" % tuple(size))
            run.compare(shot, 18, "the centre area as the page opens")
            run.check(said(driver).startswith("Ball area 18, the centre: player 1 at column"),
                      "the live region holds the centre formation: %r" % said(driver))

            def point_at(area):
                x, y = area_centre(area)
                ActionChains(driver).move_to_element_with_offset(
                    driver.find_element("id", "pitch"), x - PITCH_W // 2, y - PITCH_H // 2).perform()

            # A click shows the area; the pointer on it outlines what the picture outlines.
            for area in (23, 11, 12, 1, 35):
                point_at(area)
                ActionChains(driver).click().perform()
                expected = "Ball area %d: player 1 at column" % area
                wait_for(lambda: said(driver).startswith(expected))
                run.check(said(driver).startswith(expected),
                          "the live region after a click on area %d: %r" % (area, said(driver)))
                run.compare(pitch_shot(driver), area, "the pitch after a click on area %d" % area)
                label = driver.execute_script(
                    "return [...document.querySelectorAll('#players [role=img]')]"
                    ".filter(m => !m.hidden).map(m => m.getAttribute('aria-label'))")
                run.check(len(label) == (9 if area == 1 else 10)
                          and label[0].startswith("Player 1: column "),
                          "the markers of area %d are named: %r" % (area, label[:2]))

            # The pointer on another area outlines it in blue over the picture; where the
            # zones of areas 11 and 12 overlap, 12 takes the pointer as in the viewer.
            for (x, y), outlined in ((area_centre(28), 28), ((406, 400), 12), ((504, 400), 11)):
                ActionChains(driver).move_to_element_with_offset(
                    driver.find_element("id", "pitch"), x - PITCH_W // 2,
                    y - PITCH_H // 2).perform()
                run.compare(pitch_shot(driver), 35,
                            "area 35 shown, the pointer at (%d, %d)" % (x, y), outline=outlined)

            # The keyboard: Tab reaches the pitch, the arrows move, Enter shows.
            driver.execute_script("document.activeElement.blur()")
            grid = driver.find_element("id", "grid")
            for _ in range(10):
                ActionChains(driver).send_keys(Keys.TAB).perform()
                if driver.switch_to.active_element == grid:
                    break
            run.check(driver.switch_to.active_element == grid, "Tab reaches the pitch")
            # The first arrow puts the keys on the area shown, 35.
            ActionChains(driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN,
                                           Keys.ARROW_RIGHT).perform()
            active = grid.get_attribute("aria-activedescendant")
            run.check(active == "cell-24", "the arrows from area 35 lead to area 24: %s" % active)
            cell = driver.find_element("id", "cell-24")
            run.check(cell.get_attribute("aria-label") == "Ball area 24"
                      and cell.get_attribute("role") == "gridcell",
                      "the area is a grid cell named %r" % cell.get_attribute("aria-label"))
            ActionChains(driver).send_keys(Keys.ENTER).perform()
            wait_for(lambda: said(driver).startswith("Ball area 24: "))
            run.check(said(driver).startswith("Ball area 24: player 1 at column"),
                      "Enter shows area 24 and tells it: %r" % said(driver))
            left, top, width, height = area_rect(24)
            run.compare(pitch_shot(driver), 24, "the pitch after Enter, but for the area's marks",
                        skip=lambda x, y: left <= x < left + width and top <= y < top + height)
            run.check(driver.find_element("id", "cell-18").get_attribute("aria-label")
                      == "Ball area 18, the centre", "area 18 is named as the programs name it")

            # A link to an area shows it as the page opens.
            driver.get("about:blank")
            driver.get(page_url + "#area-23")
            run.compare(pitch_shot(driver), 23, "the page opened at #area-23")

            # Play the Column: the centre's column, from the bottom goal to the top one.
            driver.find_element("id", "playColumn").click()
            wait_for(lambda: said(driver).startswith("Playing"), 5)
            run.check(said(driver) == "Playing Ball Areas 3, 8, 13, 18, 23, 28, 33.",
                      "Play the Column is told: %r" % said(driver))
            time.sleep(1.5)
            moving = pitch_shot(driver)
            run.check(bool(moving.differences(run.reference(23)))
                      and bool(moving.differences(run.reference(8))),
                      "the play moves the team")
            wait_for(lambda: said(driver).startswith("The play ended"), 15)
            run.check(said(driver) == "The play ended in Ball Area 33.",
                      "the play ends in the column's top area: %r" % said(driver))
            run.compare(pitch_shot(driver), 33, "the pitch when the play has ended")

            # A path picked by clicking, then played.
            driver.find_element("id", "pickPath").click()
            for area in (13, 14):
                point_at(area)
                ActionChains(driver).click().perform()
            wait_for(lambda: "13, 14" in said(driver))
            run.check(said(driver).startswith("Path: ball areas 13, 14."),
                      "the picked path is told: %r" % said(driver))
            driver.find_element("id", "playPath").click()
            wait_for(lambda: said(driver).startswith("The play ended"), 10)
            run.check(said(driver) == "The play ended in Ball Area 14.",
                      "the picked path is played: %r" % said(driver))

            left = requests_that_left(driver, page_url)
            run.check(not left, "no request leaves the page: %s" % left)
        finally:
            driver.quit()

        # Without a script: the centre formation and every area's places.
        driver = start_browser(modules, scripts=False)
        try:
            driver.get(page_url)
            run.compare(pitch_shot(driver), 18, "without a script, the centre formation")
            rows = driver.find_elements("css selector", "#places tbody tr")
            run.check(len(rows) == 35, "without a script, a table of %d areas" % len(rows))
            cells = rows[22].find_elements("tag name", "td")
            run.check(rows[22].get_attribute("id") == "area-23" and len(cells) == 10
                      and cells[0].text.startswith("column "),
                      "area 23's row holds ten places: %r" % (cells[0].text if cells else None))
            left = requests_that_left(driver, page_url)
            run.check(not left, "no request leaves the page without a script: %s" % left)
        finally:
            driver.quit()

    if run.failures:
        print("%d failed" % len(run.failures))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
