#!/usr/bin/env python3
"""Measures the game's economy: a careful driver plays one run on each of many seeds, and the
table shows how long each lasted, what it earned and what it cost in fuel and wear.

    tools/balance/measure.py                      # a first run on seeds 1 to 30
    tools/balance/measure.py --start empty        # no coins and an empty tank
    tools/balance/measure.py --start broke        # the same in a worn-out car
    tools/balance/measure.py --seeds 1-10 --jobs 4

Costs are what the garage would charge to put back what the run used: fuel at the price of a
full tank, each worn item at the cheapest mechanic's price for a whole one, and each broken body
part at its own price. The prices come from the game's tuning, read from the content.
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
CAR = "runtaxi"
WEAR = ("Oil", "Tire", "BrakePad", "Pile")
# How long a run may take, and the piece of it between two looks at the car.
LONGEST = 900
LOOK = 30
# A car that gets no further than this in a whole minute of driving has stalled.
STALL_DISTANCE = 5

STARTS = {
    # A player's first run after the lesson, in the taxi he is given.
    "first": [],
    # No coins and an empty tank, in a car that is sound otherwise.
    "empty": ["set -Coin 0", f"set -{CAR}_C_Gas 0.0"],
    # No coins, an empty tank, and every wearing part worn out.
    "broke": ["set -Coin 0", f"set -{CAR}_C_Gas 0.0"]
    + [f"set -{CAR}_C_{item} 0.0" for item in WEAR],
}


def tuning():
    """The prices that the costs are counted in."""
    with open(os.path.join(ROOT, "content/templates/core/tuning.yaml"), encoding="utf-8") as f:
        text = f.read()

    def value(name, default):
        found = re.search(rf"^\s*{name}:\s*(\d+)", text, re.M)
        return int(found.group(1)) if found else default

    mechanics = [int(p) for p in re.findall(r"Ratio: [\d.]+, RatioVisual: [\d.]+, Price: (\d+)", text)]
    return {
        # The defaults are those of the game's own code, for values the content leaves out.
        "tank": value("RefillGasPrice", 2000),
        "part": value("RepairEachBodyPartPrice", 0),
        "mechanic": min(mechanics) if mechanics else value("RepairAllConsumablesPrice", 2000),
    }


def script(seed, start):
    lines = [f'set -CarsArrayString "#{CAR}&Pride_Taxi$"'] + STARTS[start]
    lines += ["print pref -Coin", "print pref -Gem"]
    lines += [f"print pref -{CAR}_C_{item}" for item in ("Gas",) + WEAR]
    for _ in range(LONGEST // LOOK):
        lines += [f"drive {LOOK}", "print run time", "print run distance"]
    lines += ["print pref -Coin", "print pref -Gem"]
    lines += [f"print pref -{CAR}_C_{item}" for item in ("Gas",) + WEAR]
    lines += ["print run fares", "print run passengers", "print run broken-parts"]
    return "\n".join(lines) + "\n"


def number(text):
    return None if text == "nothing" else float(text)


def play(playtest, seed, start):
    """One run: what it printed, and why the driver stopped."""
    with tempfile.TemporaryDirectory() as data:
        done = subprocess.run(
            ["nice", "-n", "5", playtest, "--scene", "GamePlay", "--seed", str(seed),
             "--data-dir", data, "-"],
            input=script(seed, start), capture_output=True, text=True, timeout=1800)
    out = done.stdout + done.stderr
    readings = {}
    series = []  # (run time, distance) at each look
    for line in out.splitlines():
        found = re.match(r"(pref \S+|run \S+) is (\S+)", line)
        if not found:
            continue
        key, value = found.group(1), number(found.group(2))
        if key == "run distance" and value is not None and r_time(readings):
            series.append((r_time(readings), value))
        readings.setdefault(key, []).append(value)
    ends = re.findall(r"drive: handed back after [\d.]+ s: (.*)", out)
    return done.returncode, readings, series, ends, out


def r_time(readings):
    times = readings.get("run time")
    return times[-1] if times else None


def stalled(series):
    """Where and when the car stood for a whole minute of driving without getting anywhere."""
    for i, (time, x) in enumerate(series):
        for earlier, earlier_x in series[:i]:
            if time - earlier >= 60 and x - earlier_x < STALL_DISTANCE:
                return earlier, earlier_x
    return None


def verdict(code, series, ends, out):
    if code != 0:
        failed = re.search(r"FAILED.*\n(.*)", out)
        return "failed: " + (failed.group(1).strip() if failed else f"status {code}")
    stall = stalled(series)
    if stall:
        return f"stalled at x {stall[1]:.0f}"
    if not ends:
        return "still driving"
    why = ends[0]
    if "TryAgainFuel" in why or "RefillFuel" in why:
        return "out of fuel"
    if "TryAgain" in why:
        return "crashed"
    return why


def measure(args, seed, prices):
    code, r, series, ends, out = play(args.playtest, seed, args.start)
    if args.keep_logs:
        with open(os.path.join(args.keep_logs, f"seed{seed}.log"), "w") as f:
            f.write(out)

    def first(key, absent=0.0):
        value = r.get(key, [None])[0]
        return absent if value is None else value

    def last(key, absent=0.0):
        value = r.get(key, [None])[-1]
        return absent if value is None else value

    full = 100.0  # What a save that has never held an item counts it as.
    gas = f"pref -{CAR}_C_Gas"
    # An empty tank is topped up for free as the run is set up.
    gas_start = first(gas, full) if first(gas, full) > 0 else auto_fill()
    worn = sum(max(first(f"pref -{CAR}_C_{i}", full) - last(f"pref -{CAR}_C_{i}", full), 0.0)
               for i in WEAR)
    row = {
        "seed": seed,
        "end": verdict(code, series, ends, out),
        # A stalled run is over where it stalled, whatever the clock says afterwards.
        "time": (stalled(series) or (max(r.get("run time", [0.0])),))[0],
        "distance": max((x for _, x in series), default=0.0),
        "earned": last("pref -Coin") - first("pref -Coin"),
        "passengers": last("run passengers"),
        "gems": last("pref -Gem") - first("pref -Gem"),
        "fuel": max(gas_start - last(gas, full), 0.0) / 100 * prices["tank"],
        "wear": worn / 100 * prices["mechanic"] + last("run broken-parts") * prices["part"],
    }
    row["net"] = row["earned"] - row["fuel"] - row["wear"]
    return row


def auto_fill():
    with open(os.path.join(ROOT, "content/templates/core/tuning.yaml"), encoding="utf-8") as f:
        found = re.search(r"AutoRefillGas_AddValue:\s*([\d.]+)", f.read())
    return float(found.group(1)) if found else 0.0


def seeds(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seeds", default="1-30", help="a range, such as 1-30")
    parser.add_argument("--start", choices=sorted(STARTS), default="first")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build/playtest"))
    parser.add_argument("--keep-logs", metavar="DIR", help="write each seed's output there")
    args = parser.parse_args()
    if args.keep_logs:
        os.makedirs(args.keep_logs, exist_ok=True)
    prices = tuning()
    print(f"prices: full tank {prices['tank']}, a worn item {prices['mechanic']}, "
          f"a body part {prices['part']}; start: {args.start}")
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        rows = list(pool.map(lambda s: measure(args, s, prices), seeds(args.seeds)))

    print(f"{'seed':>4} {'min':>5} {'dist':>6} {'riders':>6} {'earned':>7} {'fuel':>6} "
          f"{'wear':>6} {'net':>7}  end")
    for row in rows:
        print(f"{row['seed']:>4} {row['time'] / 60:>5.1f} {row['distance']:>6.0f} "
              f"{row['passengers']:>6.0f} {row['earned']:>7.0f} {row['fuel']:>6.0f} "
              f"{row['wear']:>6.0f} {row['net']:>7.0f}  {row['end']}")
    ends = {}
    for row in rows:
        kind = row["end"].split(" at ")[0].split(":")[0]
        ends[kind] = ends.get(kind, 0) + 1
    print("ends: " + ", ".join(f"{kind} {count}" for kind, count in sorted(ends.items())))
    for name, key, scale in (("minutes", "time", 60), ("earned", "earned", 1), ("fuel", "fuel", 1),
                             ("wear", "wear", 1), ("net", "net", 1)):
        values = [row[key] / scale for row in rows]
        print(f"{name:>8}: median {statistics.median(values):8.1f}   "
              f"mean {statistics.mean(values):8.1f}   "
              f"min {min(values):8.1f}   max {max(values):8.1f}")
    minutes = sum(row["time"] for row in rows) / 60
    if minutes > 0:
        print(f"per minute of driving: earned {sum(r['earned'] for r in rows) / minutes:.0f}, "
              f"fuel {sum(r['fuel'] for r in rows) / minutes:.0f}, "
              f"wear {sum(r['wear'] for r in rows) / minutes:.0f}, "
              f"net {sum(r['net'] for r in rows) / minutes:.0f}; "
              f"gems {sum(r['gems'] for r in rows)} in {len(rows)} runs")
    mean_net = statistics.mean(row["net"] for row in rows)
    second = second_car_price()
    if mean_net > 0:
        print(f"the second car, {second[0]} at {second[1]} coins, takes {second[1] / mean_net:.1f} "
              f"runs of this mean net")
    else:
        print(f"the second car, {second[0]} at {second[1]} coins, is never earned: runs lose money")
    return 0


def second_car_price():
    """The first car in the shop after the one a new player is given, and its price in coins."""
    with open(os.path.join(ROOT, "content/DataBases/Cars.yaml"), encoding="utf-8") as f:
        cars = re.findall(r"- Type: (\w+)(?:(?!- Type:).)*?CoinPrice: (\d+)", f.read(), re.S)
    return cars[1][0], int(cars[1][1])


if __name__ == "__main__":
    sys.exit(main())
