"""Which baker takes which source.

A baker is a module or package beside this file with one function, `bake(job)`. It is imported only
when one of its sources is out of date.
"""

import importlib
from fnmatch import fnmatchcase
from pathlib import Path

# The first match wins; `*` also matches "/".
RULES = [
    ("models/*.yaml", "models"),
    ("sounds/*.yaml", "sounds"),
    ("sounds/*.abc", "sounds"),
    ("art/*.svg", "pictures"),
    ("video/*.yaml", "video"),
    ("*.yaml", "documents"),
    ("*", "verbatim"),
]

# Bakers whose sources are only included by others when their name starts with "_".
_WITH_INCLUDES = {"models", "sounds", "pictures"}

# Modules that every baker leans on: a change to one bakes everything again.
_SHARED_CODE = ["job.py", "yaml_reader.py"]

_NOTO = Path("/usr/share/fonts/truetype/noto")

# Sources that come from system packages, by the name that they have in the content tree.
SYSTEM_SOURCES = {
    f"fonts/{font}": _NOTO / font for font in ("NotoSansArabic-Bold.ttf", "NotoSans-Bold.ttf")
}


def baker_for(name):
    """The name of the baker that takes a source, or None when it makes no output of its own."""
    baker = next(baker for pattern, baker in RULES if fnmatchcase(name, pattern))
    included_only = baker in _WITH_INCLUDES and name.rpartition("/")[2].startswith("_")
    return None if included_only else baker


def load(baker):
    return importlib.import_module(f"{__package__}.{baker}")


def code_files(baker):
    """The files whose text decides what a baker makes."""
    here = Path(__file__).parent
    own = sorted((here / baker).rglob("*.py")) or [here / f"{baker}.py"]
    return [path for path in own + [here / name for name in _SHARED_CODE] if path.exists()]
