#!/usr/bin/env python3
"""Measures tacview (and one figure of tacedit) and prints each figure beside a floor measured in the same run.

Usage: bench.py BUILD_DIR [--runs N]
bench/run.sh builds what this needs and calls it. Nothing here passes or fails: the figures
are printed, last as a Markdown table for the README.
"""

import argparse
import datetime
import json
import os
import platform
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from tacticsfixture import area_rect, tactics_bytes  # noqa: E402
from xsession import XSession  # noqa: E402

PITCH_W, PITCH_H = 520, 682
CLICKED_AREA = 1


def startup_and_memory(session, firstframe, programs, runs):
    """Median time to the first frame and median peak memory of each program, runs interleaved
    so that both see the same machine."""
    samples = {name: [] for name in programs}
    for run in range(runs + 1):
        for name, argv in programs.items():
            result = session.run([firstframe] + argv, check=False)
            if result.returncode != 0:
                raise RuntimeError("%s: %s" % (name, result.stderr.strip()))
            fields = dict(re.findall(r"(\w+)=(-?\d+)", result.stdout))
            if run > 0:  # the first run warms the caches
                samples[name].append((int(fields["first_frame_us"]) / 1000.0,
                                      int(fields["vm_hwm_kb"]) / 1024.0))
            time.sleep(0.2)
    return {name: (statistics.median(s[0] for s in values), statistics.median(s[1] for s in values))
            for name, values in samples.items()}


def formation_times(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # Repetitions in random order, so that no benchmark gains from running first or last.
    result = subprocess.run([program, "--benchmark_format=json", "--benchmark_repetitions=9",
                             "--benchmark_enable_random_interleaving=true",
                             "--benchmark_report_aggregates_only=true"],
                            env=env, capture_output=True, text=True, check=True, timeout=600)
    report = json.loads(result.stdout)
    times = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
            times[entry["run_name"].split("/")[0]] = entry["real_time"] * scale / 1000.0
    return times


def painted_region(program, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([program, *args], env=env, capture_output=True, text=True,
                            check=True, timeout=60)
    return {key: int(value) for key, value in re.findall(r"(\w+)=(\d+)", result.stdout)}


def traced(pid):
    tids = os.listdir("/proc/%d/task" % pid)
    def tracer(tid):
        with open("/proc/%d/task/%s/status" % (pid, tid)) as status:
            for line in status:
                if line.startswith("TracerPid:"):
                    return int(line.split()[1])
        return 0
    return all(tracer(tid) != 0 for tid in tids)


def joined_calls(lines):
    """strace -f lines, each call on one line: a call that another thread interrupted is split
    into an unfinished and a resumed line, which are put back together."""
    calls = []
    pending = {}
    for line in lines:
        pid, _, text = line.rstrip("\n").partition(" ")
        text = text.strip()
        if not text or text.startswith(("+++", "---")):
            continue
        if text.endswith("<unfinished ...>"):
            pending[pid] = len(calls)
            calls.append(text[:-len("<unfinished ...>")].rstrip())
        elif text.startswith("<..."):
            rest = re.sub(r"^<\.\.\. \w+ resumed>\s*", "", text)
            if pid in pending:
                index = pending.pop(pid)
                start = calls[index]
                calls[index] = start + ("" if start.endswith("(") or rest.startswith(")") else " ") + rest
            else:
                calls.append(text)
        else:
            calls.append(text)
    # strace pads the result out to a column; one space is enough.
    return [re.sub(r"\)\s{2,}= ", ") = ", call) for call in calls]


def click_syscalls(session, tacview, workdir):
    """The system calls of the running viewer around one area click, with the file opened."""
    team = os.path.join(workdir, "team.TAC")
    with open(team, "wb") as out:
        out.write(tactics_bytes())

    viewer = session.spawn([tacview])
    window = session.window("KLEBO Brelloc")
    session.open_tactic(window, team)

    def team_fd():
        for fd in os.listdir("/proc/%d/fd" % viewer.pid):
            try:
                if os.readlink("/proc/%d/fd/%s" % (viewer.pid, fd)) == team:
                    return fd
            except OSError:
                pass
        return None
    fd = session.wait_for(team_fd, "the viewer to open the file")

    left, top, _, height = session.geometry(window)
    area_left, area_top, area_width, area_height = area_rect(CLICKED_AREA)
    x, y = area_left + area_width // 2, area_top + area_height // 2
    # The pointer goes there first: the frame's move is not part of the click.
    session.run(["xdotool", "mousemove", "--sync", str(left + x), str(top + height - PITCH_H + y)])
    time.sleep(0.5)

    log = os.path.join(workdir, "click.strace")
    tids = ",".join(os.listdir("/proc/%d/task" % viewer.pid))
    strace = subprocess.Popen(["strace", "-f", "-yy", "-o", log, "-p", tids],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.wait_for(lambda: traced(viewer.pid), "strace to attach")
    session.run(["xdotool", "click", "1"])

    def reads_done():
        with open(log) as lines:
            return sum(1 for line in lines if team + ">" in line and " pread64(" in line) >= 10
    try:
        session.wait_for(reads_done, "the click's reads", seconds=10)
    except AssertionError:
        pass
    time.sleep(0.5)  # anything that comes after the reads
    strace.send_signal(signal.SIGINT)
    strace.wait(timeout=10)
    session.run(["wmctrl", "-i", "-c", window], check=False)
    viewer.wait(timeout=10)

    with open(log) as lines:
        calls = joined_calls(lines)
    on_file = [call for call in calls if team in call]
    # Anything else that names a file system path, through a descriptor or an argument.
    other_fs = [call for call in calls if team not in call
                and (re.search(r"<(/[^>]*)>", call) or re.search(r'\("/', call))]
    one_byte = [call for call in on_file
                if re.match(r'pread64\(%s<[^>]*>, "(\\[0-7]{1,3}|\\x[0-9a-f]{2}|\\.|[^"\\])", 1, '
                            r'\d+\) = 1$' % fd, call)]
    kinds = {}
    for call in calls:
        name = re.match(r"\w+", call).group(0)
        kinds[name] = kinds.get(name, 0) + 1
    return {"fd": fd, "on_file": on_file, "one_byte": one_byte, "other_fs": other_fs,
            "kinds": kinds}


def output_size(argv, cwd):
    """How many bytes a program writes to standard output."""
    size = 0
    with subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE) as process:
        for chunk in iter(lambda: process.stdout.read(1 << 20), b""):
            size += len(chunk)
    if process.returncode != 0:
        raise RuntimeError("%s failed: status %d" % (argv[0], process.returncode))
    return size


def many_files(tacdump, floor, workdir, count=10000, runs=5):
    """tacdump --json over `count` generated files in one run, against two floors: `floor`
    opening each file and reading its 350 player bytes, and the same writing as many bytes as
    tacdump does, so that the difference is what the formatting costs. The median of `runs`
    runs each, interleaved so that all see the same machine, of the processor time (user and
    system) per file, which other work on a shared machine changes far less than the time on
    the clock; and the bytes written per file."""
    rng = random.Random(1)
    names = []
    for index in range(count):
        name = "t%05d.tac" % index
        with open(os.path.join(workdir, name), "wb") as out:
            out.write(tactics_bytes(lambda player, area: rng.randrange(256)))
        names.append(name)
    written = output_size([tacdump, "--json"] + names, workdir)
    programs = {"tacdump": [tacdump, "--json"] + names, "floor": [floor] + names,
                "writing floor": [floor, "--write", str(written)] + names}
    samples = {name: [] for name in programs}
    with open(os.devnull, "wb") as devnull:
        for run in range(runs + 1):
            for name, argv in programs.items():
                process = subprocess.Popen(argv, cwd=workdir, stdout=devnull,
                                           stderr=subprocess.DEVNULL)
                _, status, usage = os.wait4(process.pid, 0)
                if status != 0:
                    raise RuntimeError("%s failed: status %d" % (name, status))
                if run > 0:  # the first run fills the page cache
                    samples[name].append((usage.ru_utime + usage.ru_stime) / count * 1e6)
    figures = {name: statistics.median(values) for name, values in samples.items()}
    figures["bytes"] = written / count
    return figures


def machine():
    model = platform.processor() or "unknown CPU"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return "%s, %d cores" % (model, len(os.sched_getaffinity(0)))


def measure_many_files(build):
    print("tacdump --json over 10,000 files in one run ...", flush=True)
    workdir = tempfile.mkdtemp(prefix="tacview-bench-many-")
    try:
        return many_files(os.path.join(build, "tacdump", "tacdump"),
                          os.path.join(build, "bench", "readfloor"), workdir)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def many_files_rows(row, many):
    figure = "tacdump --json, 10,000 files in one run, CPU per file"
    row(figure, many["tacdump"], many["floor"], "µs", "open, read the 350 player bytes, close", 1)
    row(figure, many["tacdump"], many["writing floor"], "µs",
        "the same, writing as many bytes, %.1f KB a file" % (many["bytes"] / 1000), 1)


def print_table(rows):
    print()
    print("Measured %s on %s." % (datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z"),
                                  machine()))
    print()
    print("| Figure | tacview | Floor | Ratio |")
    print("|---|---|---|---|")
    for figure, value, floor_text, ratio in rows:
        print("| %s | %s | %s | %s |" % (figure, value, floor_text, ratio))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--tacdump-only", action="store_true",
                        help="only tacdump over many files, which needs no X server")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    firstframe = os.path.join(build, "bench", "firstframe")
    tacview = os.path.join(build, "viewer", "tacview")
    bare = os.path.join(build, "bench", "barewindow")

    rows = []

    def row(figure, value, floor, unit, floor_name, digits=2):
        ratio = value / floor if floor else float("nan")
        rows.append((figure, "%.*f %s" % (digits, value, unit),
                     "%.*f %s (%s)" % (digits, floor, unit, floor_name), "%.2f" % ratio))
        print("%-44s %12.*f %s   floor %10.*f %s   ratio %6.2f"
              % (figure, digits, value, unit, digits, floor, unit, ratio))

    if args.tacdump_only:
        many = measure_many_files(build)
        print()
        many_files_rows(row, many)
        print_table(rows)
        return 0

    print("Start-up and memory: %d runs each under Xvfb and openbox ..." % args.runs, flush=True)
    session = XSession()
    workdir = tempfile.mkdtemp(prefix="tacview-bench-")
    try:
        figures = startup_and_memory(session, firstframe,
                                     {"tacview": [tacview], "bare": [bare],
                                      "plain": [bare, "--plain"]}, args.runs)
        print("Area click system calls (strace) ...", flush=True)
        syscalls = click_syscalls(session, tacview, workdir)
    finally:
        session.close()
        shutil.rmtree(workdir, ignore_errors=True)
    print("One formation (Google Benchmark, offscreen) ...", flush=True)
    times = formation_times(os.path.join(build, "bench", "formation_bench"))
    print("Area repainted by one click (offscreen) ...", flush=True)
    paint = painted_region(os.path.join(build, "bench", "paintregion"), str(CLICKED_AREA))
    print("Area repainted by one drag step in tacedit (offscreen) ...", flush=True)
    drag = painted_region(os.path.join(build, "bench", "dragregion"))
    many = measure_many_files(build)
    print()

    row("Start-up to first frame, median", figures["tacview"][0], figures["bare"][0], "ms",
        "bare window", 1)
    row("Start-up to first frame, median", figures["tacview"][0], figures["plain"][0], "ms",
        "bare window, Qt's style as it is", 1)
    row("Peak memory (VmHWM), median", figures["tacview"][1], figures["bare"][1], "MiB",
        "bare window", 1)
    floor = times["TenPreads"]
    row("One formation: ReadFormation", times["ReadFormation"], floor, "µs", "ten preads")
    row("One formation: area click, PlacePlayers", times["PlacePlayers"], floor, "µs",
        "ten preads")
    row("One formation: area click and repaint", times["PlacePlayersAndRepaint"], floor, "µs",
        "ten preads")
    row("Calls on the tactics file per click", len(syscalls["on_file"]), 10, "calls",
        "ten 1-byte preads", 0)
    row("Pixels repainted per click", paint["painted_px"], paint["client_px"], "px",
        "whole client area", 0)
    row("Pixels repainted per click", paint["painted_px"], paint["moved_px"], "px",
        "markers' old and new places", 0)
    many_files_rows(row, many)
    row("tacedit: pixels repainted per drag step", drag["painted_px"], drag["client_px"], "px",
        "whole client area", 0)
    row("tacedit: pixels repainted per drag step", drag["painted_px"], drag["moved_px"], "px",
        "marker's old and new places, cell highlights", 0)

    print()
    print("Calls on the tactics file (fd %s) during one click on area %d: %d, of which %d are "
          "one-byte pread64" % (syscalls["fd"], CLICKED_AREA, len(syscalls["on_file"]),
                                len(syscalls["one_byte"])))
    for call in syscalls["on_file"]:
        print("    " + call)
    exact = len(syscalls["on_file"]) == 10 and len(syscalls["one_byte"]) == 10
    print("Exactly ten one-byte positioned reads and nothing else on the file: %s"
          % ("yes" if exact else "NO"))
    print("Other calls naming a file during the click: %d" % len(syscalls["other_fs"]))
    for call in syscalls["other_fs"]:
        print("    " + call)
    print("All calls during the click, by name (X connection and event loop included): "
          + ", ".join("%s %d" % item for item in sorted(syscalls["kinds"].items())))
    print("Pixels the click had to repaint (the markers' old and new places): %d; painted: %d"
          % (paint["moved_px"], paint["painted_px"]))

    print()
    print("Fill In: how near it comes to each sample from a few of its areas; a whole tactic "
          "from five key formations, against 350 placements (Google Benchmark):", flush=True)
    print(subprocess.run([os.path.join(build, "bench", "fillin_bench")], capture_output=True,
                         text=True, check=True, timeout=600).stdout)

    print_table(rows)


if __name__ == "__main__":
    sys.exit(main())
