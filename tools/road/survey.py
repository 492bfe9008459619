#!/usr/bin/env python3
"""Shows what a careful driver meets on the road: one run on each of several seeds, from the save
of a player who has played before, and for every kind of the spawner's table how many came, how
many runs met one, and how soon the first came.

    tools/road/survey.py                      # ten minutes of driving on seeds 1 to 8
    tools/road/survey.py --seeds 1-20 --minutes 5 --jobs 4

Only driving counts: a piece of the run in which the car stood (at a red light, behind a gate, or
stuck) adds no minutes. `first` is the median of the runs that met the kind, in seconds of
driving; `passed` counts
those the car went by, which the spawner took off the road behind it (the cars that come from
behind and the drone take themselves off, so they show none).
"""

import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PIECE = 30  # seconds of each `drive`, between two looks at how the run stands
STOOD = 5  # a piece in which the car got no further than this stood

RETURNING = [
    "set -StartGameCount 4",
    "set -Menu_takeFirstCar 1",
    'set -UserName "سارا"',
    "set -MDR_LastDayGetWheel 80",
]


def script(minutes):
    lines = RETURNING + ["include " + os.path.join(ROOT, "tests/journeys/run/_start_engine.play")]
    for _ in range(max(1, round(minutes * 60 / PIECE))):
        lines += [f"drive {PIECE}", "print run time", "print run distance"]
    return "\n".join(lines + ["road"]) + "\n"


def play(args, seed):
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run(
            ["nice", "-n", "5", args.playtest, "--scene", "GamePlay", "--seed", str(seed),
             "--data-dir", data, "--content-dir", args.content_dir, "-"],
            input=script(args.minutes), capture_output=True, text=True, timeout=3600)
    out = done.stdout + done.stderr
    kinds = {}
    for name, spawned, first, passed in re.findall(
            r"^road (\S+) spawned (\d+) first (\S+) passed (\d+)$", out, re.M):
        kinds[name] = (int(spawned), None if first == "-" else float(first), int(passed))
    sections = {name: int(n) for name, n in
                re.findall(r"^road section (\S+) entered (\d+)$", out, re.M)}
    looks = re.findall(r"run time is (\S+)\nrun distance is (\S+)", out)
    driven, last = 0.0, (0.0, 0.0)
    for time, x in ((float(t), float(x)) for t, x in looks):
        if x - last[1] > STOOD:
            driven += time - last[0]
        last = (time, x)
    ends = re.findall(r"drive: handed back after [\d.]+ s: (.*)", out)
    return {"seed": seed, "code": done.returncode, "kinds": kinds, "sections": sections,
            "time": driven, "end": ends[0] if ends else "drove on", "out": out}


def seeds(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seeds", default="1-8", help="a range, such as 1-8")
    parser.add_argument("--minutes", type=float, default=10, help="of driving in each run")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build/playtest"))
    parser.add_argument("--content-dir", default=os.path.join(ROOT, "build/content"))
    parser.add_argument("--keep-logs", metavar="DIR", help="write each seed's output there")
    args = parser.parse_args()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda seed: play(args, seed), seeds(args.seeds)))
    if args.keep_logs:
        os.makedirs(args.keep_logs, exist_ok=True)
        for run in runs:
            with open(os.path.join(args.keep_logs, f"seed{run['seed']}.log"), "w") as f:
                f.write(run["out"])

    for run in runs:
        failed = f", failed with status {run['code']}" if run["code"] else ""
        print(f"seed {run['seed']}: {run['time'] / 60:.1f} min of driving, {run['end']}{failed}")
    good = [run for run in runs if run["kinds"]]
    if not good:
        print("no run reached the road", file=sys.stderr)
        return 1
    minutes = sum(run["time"] for run in good) / 60
    print(f"\n{len(good)} runs, {minutes:.1f} min of driving in all\n")
    print(f"{'kind':<12} {'spawned':>7} {'a minute':>8} {'runs':>5} {'first':>6} "
          f"{'soonest':>7} {'passed':>6}")
    for name in good[0]["kinds"]:
        counts = [run["kinds"].get(name, (0, None, 0)) for run in good]
        spawned = sum(c[0] for c in counts)
        firsts = [c[1] for c in counts if c[1] is not None]
        median = f"{statistics.median(firsts):.0f}" if firsts else "-"
        soonest = f"{min(firsts):.0f}" if firsts else "-"
        print(f"{name:<12} {spawned:>7} {spawned / max(minutes, 1e-9):>8.2f} "
              f"{len(firsts):>2}/{len(good):<2} {median:>6} {soonest:>7} "
              f"{sum(c[2] for c in counts):>6}")
    print()
    for name in good[0]["sections"]:
        entered = [run["sections"].get(name, 0) for run in good]
        print(f"section {name:<12} entered {sum(entered):>4}  in {sum(1 for n in entered if n)}"
              f"/{len(good)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
