"""File-system helpers."""

import os


def write_atomically(path, data):
    """A reader sees the old file or the new one, never a half-written one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}.partial")
    partial.write_bytes(data)
    os.replace(partial, path)


def stamp(path):
    """A value that changes whenever the file does; None for a missing file."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def list_tree(root):
    """The names of all files under a folder, without hidden ones and editors' backups."""
    names = []
    for folder, folders, files in os.walk(root):
        folders[:] = [name for name in folders if not name.startswith(".")]
        prefix = "" if folder == str(root) else os.path.relpath(folder, root) + "/"
        names += [prefix + name for name in files if name[0] != "." and name[-1] != "~"]
    return sorted(names)
