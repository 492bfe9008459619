"""Bakes content/ into the formats that the game reads."""

import argparse
import os
import sys
from pathlib import Path

# Python puts this folder on the path when it is run by name; the package needs its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)
# Sources bake side by side already, so numpy's own threads would only fight each other.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from bake.pipeline import bake_tree


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="folder of authored content")
    parser.add_argument("--output", type=Path, required=True, help="folder that the game reads")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="sources baked at once")
    options = parser.parse_args()

    report = bake_tree(options.source, options.output, options.jobs,
                       os.environ.get("KOLVAR_BAKE_CACHE"))
    for error in report.errors:
        print(error, file=sys.stderr)
    if report.baked or report.removed or report.errors:
        print(f"bake: {len(report.baked)} baked, {len(report.removed)} removed, "
              f"{len(report.errors)} failed")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
