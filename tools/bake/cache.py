"""A store of finished jobs that several checkouts can share, also at the same time."""

import io
import json
import zipfile
from pathlib import Path

from .files import write_atomically
from .job import BakeError, digest

_INPUTS = ".inputs"


class Cache:
    """One folder for each source text and baker version; in it, one archive per set of includes."""

    def __init__(self, folder, code):
        self._folder = Path(folder)
        self._code = code

    def restore(self, job):
        """Fills the job from the store, if the store has it for the files as they are now."""
        for path in self._shelf(job).glob("*.zip"):
            try:
                with zipfile.ZipFile(path) as archive:
                    inputs = json.loads(archive.read(_INPUTS))
                    if all(digest(job.read(name)) == known for name, known in inputs.items()):
                        job.outputs = {name: archive.read(name)
                                       for name in archive.namelist() if name != _INPUTS}
                        job.inputs = inputs
                        return True
            except (BakeError, OSError, zipfile.BadZipFile):
                pass  # An include is gone or the entry is damaged: either way it is a miss.
        job.inputs = {job.name: job.inputs[job.name]}
        return False

    def store(self, job):
        inputs = json.dumps(job.inputs, sort_keys=True).encode()
        packed = io.BytesIO()
        with zipfile.ZipFile(packed, "w") as archive:
            for name, data in {_INPUTS: inputs, **job.outputs}.items():
                archive.writestr(name, data)
        write_atomically(self._shelf(job) / f"{digest(inputs)}.zip", packed.getvalue())

    def _shelf(self, job):
        key = digest(f"{self._code} {job.name} {job.inputs[job.name]}".encode())
        return self._folder / key[:2] / key
