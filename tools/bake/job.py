"""What a baker sees: one source, a way to read others, and a place for its outputs."""

import hashlib
import posixpath
import subprocess


class BakeError(Exception):
    """A fault in the content. `name` is the file at fault, when it is not the job's own source."""

    def __init__(self, message, line=None, name=None):
        super().__init__(message)
        self.line = line
        self.name = name


def digest(data):
    return hashlib.blake2b(data, digest_size=16).hexdigest()


class Job:
    """The baking of one source. Names are paths within the content tree, with "/"."""

    def __init__(self, name, locate):
        self.name = name
        self.stem = posixpath.splitext(name)[0]
        self.inputs = {}  # name -> digest of everything read, the source included
        self.outputs = {}  # name -> bytes
        self._locate = locate

    def read(self, name=None):
        """The bytes of the source, or of another file, on which the outputs then depend."""
        name = name or self.name
        if name.startswith(("/", "../")):
            raise BakeError(f"{name} is outside the content folder")
        try:
            data = self._locate(name).read_bytes()
        except OSError as error:
            raise BakeError(f"cannot read {name}: {error.strerror}") from None
        self.inputs[name] = digest(data)
        return data

    def resolve(self, reference, beside=None):
        """The name of a file that is referred to from the source, or from the file `beside`."""
        return posixpath.normpath(posixpath.join(posixpath.dirname(beside or self.name), reference))

    def write(self, name, data):
        """Adds an output. Nothing reaches the disk unless the whole job succeeds."""
        if name in self.outputs:
            raise BakeError(f"{name} is made twice")
        self.outputs[name] = data.encode() if isinstance(data, str) else data


def run_tool(command, stdin=b""):
    """Runs a program and returns what it prints."""
    command = [str(word) for word in command]
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; ./play installs it") from None
    if done.returncode != 0:
        complaint = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise BakeError(f"{command[0]} failed: {complaint}")
    return done.stdout
