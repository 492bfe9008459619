#!/usr/bin/env python3
"""Reads a Kolvar save and says what is wrong with it.

    check_save.py SAVE.db                  # nothing stored that must not go below zero does
    check_save.py SAVE.db --since START.db # and every coin and gem spent since START bought
                                           # something that is now owned, and the reverse
    check_save.py SAVE.db --kept START.db  # and every car of START is still in the garage

Prints one line for each fault and ends with status 1 if there is any.
"""
import argparse
import itertools
import pathlib
import re
import shutil
import sqlite3
import sys
import tempfile

import yaml

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content" / "DataBases"

# Values that count something, or a share of a car's wear, and so have no meaning below zero.
NEVER_NEGATIVE = re.compile(r"^-(Coin|Gem|UserXp|UserLevel|StartGameCount|lbm-BoxCount|"
                            r".*_C_[A-Za-z]+|.*-(CoinPrice|GemPrice)|.*AttemptsCount)$")
WEAR_CEILING = 100.0


def read(path):
    """The key-value table of a save, read from a copy so that the original's log is untouched."""
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / "save.db"
        for suffix in ("", "-wal"):
            source = pathlib.Path(str(path) + suffix)
            if source.exists():
                shutil.copyfile(source, str(copy) + suffix)
        connection = sqlite3.connect(copy)
        try:
            return dict(connection.execute("SELECT key, value FROM prefs"))
        finally:
            connection.close()


def load_table(name):
    class Loader(yaml.SafeLoader):
        pass
    Loader.add_constructor("!fa", lambda loader, node: loader.construct_scalar(node))
    Loader.add_multi_constructor("", lambda loader, suffix, node: None)
    return yaml.load((CONTENT / f"{name}.yaml").read_text(encoding="utf-8"), Loader=Loader)


def cars_of(save):
    """{id: type} of the garage."""
    cars = {}
    for entry in str(save.get("-CarsArrayString", "")).split("$"):
        if "&" in entry:
            car_id, car_type = entry.lstrip("#").split("&", 1)
            cars[car_id] = car_type
    return cars


def negatives(save):
    faults = []
    for key, value in save.items():
        if isinstance(value, (int, float)) and value < 0 and NEVER_NEGATIVE.match(key):
            faults.append(f"{key} is {value}")
        if re.match(r"^-.*_C_[A-Za-z]+$", key) and isinstance(value, float) and value > WEAR_CEILING:
            faults.append(f"{key} is {value}, above {WEAR_CEILING}")
    return faults


def purchases(before, after):
    """The price choices of everything owned in `after` and not in `before`: a list of
    [(coins, gems), ...], one list for each new thing, and the faults of halves of a purchase."""
    cars = {car["Type"]: car for car in load_table("Cars")["Cars"]}
    drivers = load_table("Drivers")["Drivers"]
    audios = load_table("AudiosDB")
    choices, faults = [], []

    old_cars = cars_of(before)
    for car_id, car_type in cars_of(after).items():
        if car_id in old_cars:
            continue
        offered = f"-{car_id}-CoinPrice" in after
        if offered:
            coins, gems = after[f"-{car_id}-CoinPrice"], after[f"-{car_id}-GemPrice"]
            if after.get(f"-{car_id}-SecondHandCarSold") != 1:
                faults.append(f"second-hand car {car_id} is in the garage but its offer is not sold")
        elif car_type in cars:
            coins, gems = cars[car_type]["CoinPrice"], cars[car_type]["GemPrice"]
        else:
            faults.append(f"car {car_id} has the unknown type {car_type}")
            continue
        choices.append([(coins, 0), (0, gems)])
    for key, value in after.items():
        match = re.match(r"^-(.*)-SecondHandCarSold$", key)
        if match and value == 1 and before.get(key) != 1 and match[1] not in cars_of(after):
            faults.append(f"second-hand offer {match[1]} is sold but the car is not in the garage")

    for driver in drivers:
        key = f"-{driver['Type']}-b"
        if after.get(key) == 1 and before.get(key) != 1:
            price = driver.get("Price", 0)
            choices.append([(0, price)] if driver.get("BuyWithGem") else [(price, 0)])
    for kind, list_name in (("Music", "Musics"), ("Horn", "Horns")):
        for number, item in enumerate(audios[list_name], start=1):
            key = f"-{kind} {number}IsBuyyed"
            if after.get(key) == 1 and before.get(key) != 1:
                choices.append([(item.get("Price", 0), 0)])
    return choices, faults


def ledger(before, after):
    choices, faults = purchases(before, after)
    spent = (before.get("-Coin", 0) - after.get("-Coin", 0), before.get("-Gem", 0) - after.get("-Gem", 0))
    owned = [tuple(map(sum, zip(*pick))) if pick else (0, 0) for pick in itertools.product(*choices)]
    print(f"bought {len(choices)}", file=sys.stderr)
    if spent not in owned:
        faults.append(f"{spent[0]} coins and {spent[1]} gems were spent, but what is newly owned costs "
                      f"one of {sorted(set(owned))[:6]}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("save")
    parser.add_argument("--since", help="the save before a play that only shops")
    parser.add_argument("--kept", help="the save before a play that may earn and spend")
    arguments = parser.parse_args()
    after = read(arguments.save)
    faults = negatives(after)
    if arguments.since:
        faults += ledger(read(arguments.since), after)
    if arguments.kept:
        lost = set(cars_of(read(arguments.kept))) - set(cars_of(after))
        faults += [f"car {car_id} has gone from the garage" for car_id in sorted(lost)]
    for fault in faults:
        print(f"{arguments.save}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
