"""Finds what is out of date, bakes it in parallel and removes what no source makes any more."""

import functools
import json
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from . import registry
from .cache import Cache
from .files import list_tree, stamp, write_atomically
from .job import BakeError, Job, digest

# For each source: the baker's version, the stamps of what it read and the names of what it made.
_MANIFEST = ".manifest"


@dataclass
class Report:
    baked: list = field(default_factory=list)
    removed: list = field(default_factory=list)
    errors: list = field(default_factory=list)


@dataclass(frozen=True)
class _Tree:
    source: Path
    output: Path
    cache: str | None

    def locate(self, name):
        return registry.SYSTEM_SOURCES.get(name) or self.source / name


def bake_tree(source, output, jobs=1, cache=None):
    """Brings `output` up to date. A source that fails keeps its old outputs and stops no other."""
    tree = _Tree(source, output, cache)
    sources = list_tree(source) + list(registry.SYSTEM_SOURCES)
    stamps = {name: stamp(tree.locate(name)) for name in sources}
    present = set(list_tree(output))
    known = _read_manifest(output)

    def is_fresh(name):
        record = known.get(name)
        return (record and record["code"] == _code_version(registry.baker_for(name))
                and all(stamps.get(read) == then for read, then in record["inputs"].items())
                and present.issuperset(record["outputs"]))

    wanted = [name for name in sources if registry.baker_for(name)]
    records = {name: known[name] for name in wanted if name in known}
    stale = [name for name in wanted if not is_fresh(name)]

    report = Report()
    for name, (inputs, outputs, error) in zip(stale, _bake_all(tree, stale, jobs)):
        if error:
            report.errors.append(error)
            continue
        report.baked.append(name)
        records[name] = {"code": _code_version(registry.baker_for(name)),
                         "inputs": {read: stamps.get(read) for read in inputs},
                         "outputs": outputs}

    made = _claim_outputs(records, tree, report)
    report.removed = sorted({name for record in known.values() for name in record["outputs"]}
                            & present - made)
    for name in report.removed:
        (output / name).unlink()
    if stale or records != known:
        write_atomically(output / _MANIFEST, json.dumps(records).encode())
    return report


def _read_manifest(output):
    try:
        return json.loads((output / _MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {}


def _claim_outputs(records, tree, report):
    """All outputs' names. Two sources that make the same one are an error until one goes."""
    makers = {}
    for name, record in records.items():
        for made in record["outputs"]:
            first = makers.setdefault(made, name)
            if first != name:
                report.errors.append(f"{tree.locate(name)}: error: {first} also makes {made}")
                record["code"] = records[first]["code"] = None
    return set(makers)


@functools.cache
def _code_version(baker):
    return digest(b"".join(path.read_bytes() for path in registry.code_files(baker)))


def _bake_all(tree, names, jobs):
    bake = functools.partial(_bake_one, tree)
    if jobs <= 1 or len(names) <= 1:
        return [bake(name) for name in names]
    with ProcessPoolExecutor(min(jobs, len(names))) as pool:
        return list(pool.map(bake, names))


def _bake_one(tree, name):
    """Returns the names read, the names written, and an error message or None."""
    baker = registry.baker_for(name)
    cache = tree.cache and baker != "verbatim" and Cache(tree.cache, _code_version(baker))
    job = Job(name, tree.locate)
    try:
        job.read()
        if not (cache and cache.restore(job)):
            registry.load(baker).bake(job)
            if cache:
                cache.store(job)
        for made, data in job.outputs.items():
            write_atomically(tree.output / made, data)
    except BakeError as error:
        line = f":{error.line}" if error.line else ""
        return [], [], f"{tree.locate(error.name or name)}{line}: error: {error}"
    except Exception as error:  # A value that a baker did not foresee must still name its file.
        return [], [], f"{tree.locate(name)}: error: {type(error).__name__}: {error}"
    return list(job.inputs), list(job.outputs), None
