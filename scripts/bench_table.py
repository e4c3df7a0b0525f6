#!/usr/bin/env python3
"""Runs the benchmarks that have a goal, and prints the README's table. Give it a quiet machine and two minutes."""

import argparse
import json
import pathlib
import re
import subprocess
import sys
from typing import NamedTuple

PROGRAM = pathlib.Path(__file__).resolve().parent.parent / "build/release/bin/rqbench"
FLAGS = ["--benchmark_min_time=0.1", "--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"]
NANOSECONDS = {"s": 1e9, "ms": 1e6, "us": 1e3, "ns": 1}


class Figure(NamedTuple):
    """Something measured: how to read it from a run and its yardstick's, how to say it, and the goal that it has."""

    read: object
    says: str
    goal: str = ""
    meets: object = lambda value: True


def nanoseconds(run):
    return run["real_time"] * NANOSECONDS[run["time_unit"]]


def ratio(most=None):
    figure = Figure(lambda run, yardstick: nanoseconds(run) / nanoseconds(yardstick), "{:.2f}×")
    return figure._replace(goal=f"≤ {most}×", meets=lambda value: value <= most) if most else figure


def faster(least):
    return Figure(lambda run, yardstick: nanoseconds(yardstick) / nanoseconds(run), "{:.1f}× as fast",
                  f"≥ {least}× as fast", lambda value: value >= least)


def time(unit, goal=""):
    return Figure(lambda run, _: nanoseconds(run) / NANOSECONDS[unit], "{:,.0f} " + unit.replace("u", "µ"), goal)


def counter(name, says, goal="", meets=lambda value: True):
    return Figure(lambda run, _: run[name], says, goal, meets)


def growth(goal, below):
    return counter("GrowthMiB", "+{:.0f} MiB", goal, lambda value: value < below)


NO_ALLOCATION = counter("allocations", "{:g} allocations", "no allocation", lambda value: value == 0)
FRAMES = counter("frames", "{:g} frames")

# The benchmark, what it does, what its yardstick does, and its figures.
ROWS = [
    ("Startup/cold", "process start to the game's entry: empty storage, consent", "",
     time("ms"), FRAMES, counter("bundles", "{:g} bundles")),
    ("Startup/warm", "the next start", "",
     time("ms"), FRAMES, counter("bundles", "{:g} bundles", "asks for no bundle", lambda value: value == 0)),
    ("IdleFrame", "the sample's first screen, not drawn", "", time("us"), NO_ALLOCATION),
    ("Frame", "10,000 components with `OnFrame`", "a loop of virtual calls", ratio(4), NO_ALLOCATION),
    ("FrameWithoutHooks", "10,000 components without", "an empty scene", ratio()._replace(goal="about 1×")),
    ("UnchangedCanvas", "1,000 labels at rest", "10 labels, 100 times",
     ratio(), counter("rebuilds", "{:g} rebuilt", "rebuilds none", lambda value: value == 0)),
    ("OneChangedLabel", "one of 1,000 labels changes", "a canvas of one label",
     ratio(), counter("rebuilds", "{:g} rebuilt", "rebuilds one", lambda value: value == 1)),
    ("Crc", "16 MiB", "libdeflate, called directly", ratio(1.2)),
    ("Tone", "scrambling 16 MiB", "`memcpy`", ratio(4)),
    ("Ione", "scrambling 16 MiB", "`memcpy`", ratio(4)),
    ("TaskQueue", "100,000 jobs at once", "1,000 at a time", ratio(2)),
    ("HandOver", "100,000 actions for the main thread", "1,000 at a time", ratio(2)),
    ("IdlePump", "a frame with nothing handed over", "", NO_ALLOCATION),
    ("ActionStep", "10,000 eased moves of transforms", "the same ease into an array", ratio(8), NO_ALLOCATION),
    ("ActionStepGrowth", "100,000 such moves", "1,000, 100 times", ratio(2)),
    ("Download", "256 MiB from loopback on 4 threads, with CRC", "one libcurl transfer to a file",
     ratio(1.25), growth("< 32 MiB", 32)),
    ("FrameWithRequests", "a frame with 64 unanswered requests", "", time("us", "never blocks")),
    ("SdkDispatch", "100,000 native results", "1,000 at a time", ratio(2)),
    ("IdleSdkUpdate", "a frame without any", "", NO_ALLOCATION),
    ("AssetQueue", "10,000 loads queued in one frame", "1,000 at a time", ratio(2)),
    ("AssetHit", "asking again, with 10,000 assets loaded", "with 100 loaded", ratio(2)),
    ("AssetIdleFrame", "a frame without loads", "", NO_ALLOCATION),
    ("PatchApply", "a 32 MiB file with scattered edits", "decompressing the patch, writing the output",
     ratio(1.3), growth("flat memory", 16)),
    ("PatchPool", "20 such files on five workers", "on one", faster(3)),
    ("ListScroll", "a scrolled frame of 100,000 items", "of 1,000", ratio(3)),
    ("CircularScroll", "a scroll step in 100,000 entries", "in 1,000", ratio(3)),
    ("UnclosedMarkup", "10,000 unclosed tags in one text", "in 100 texts", ratio()._replace(goal="about 1×")),
    ("AudioEffects", "the life of 1,000 sounds at once", "10 at a time", ratio(2)),
    ("AudioEvents", "the same for sound events", "10 at a time", ratio(2)),
    ("ExpandTreeRow", "a profiler row of 1,000 children", "of 100, 10 times", ratio(2)),
    ("ExpandInspectorRow", "an inspector row of 1,000 children", "of 100, 10 times", ratio(2)),
]


def run_benchmarks():
    """Gives the JSON report. The program's own table goes to stderr meanwhile."""
    names = "|".join(row[0] for row in ROWS)
    command = [PROGRAM, f"--benchmark_filter=^({names})(/|$)", "--benchmark_format=json", *FLAGS]
    return subprocess.run(command, stdout=subprocess.PIPE, check=False).stdout


def best_runs(report):
    """The fastest repetition of each benchmark, by its name: other work on the machine only ever adds time."""
    runs = [run for run in report["benchmarks"] if run["run_type"] == "iteration" and not run.get("error_occurred")]
    runs.sort(key=nanoseconds, reverse=True)
    return {re.sub(r"/(real|manual)_time$", "", run["name"]): run for run in runs}


def measured(name, has_yardstick, figures, runs):
    """The last cell of a row, and whether its goals are met."""
    run, yardstick = runs.get(name), runs.get(name + "/yardstick")
    if not run or (has_yardstick and not yardstick):
        return "**no result**", False
    values = [(figure, figure.read(run, yardstick)) for figure in figures]
    texts = [figure.says.format(value) + ("" if figure.meets(value) else " **(missed)**") for figure, value in values]
    return ", ".join(texts), all(figure.meets(value) for figure, value in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog="It exits with 1 when a goal is missed.")
    parser.add_argument("report", nargs="?", type=pathlib.Path, help="reads what --benchmark_out wrote, and runs nothing")
    report = parser.parse_args().report
    if not report and not PROGRAM.exists():
        sys.exit("Build it first: cmake --preset release && cmake --build --preset release --target rqbench")
    runs = best_runs(json.loads(report.read_text() if report else run_benchmarks()))

    all_met = True
    print("| benchmark | what it does | its yardstick | goal | measured |\n|---|---|---|---|---|")
    for name, work, yardstick, *figures in ROWS:
        result, is_met = measured(name, bool(yardstick), figures, runs)
        goals = ", ".join(figure.goal for figure in figures if figure.goal)
        print(f"| `{name}` | {work} | {yardstick} | {goals} | {result} |")
        all_met &= is_met
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
