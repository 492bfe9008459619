"""A scratch content tree to bake in tests."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.pipeline import bake_tree


class BakeTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.source = self.root / "content"
        self.output = self.root / "baked"

    def write(self, name, text):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def bake(self, **options):
        """Returns the names of the sources that were baked, without the system's fonts."""
        report = bake_tree(self.source, self.output, **options)
        self.assertEqual(report.errors, [])
        return [name for name in report.baked if not name.startswith("fonts/")]

    def assert_refused(self, name, text, complaint):
        """The source gives one error, which matches `complaint` from the file's name on."""
        with self.subTest(complaint):
            self.write(name, text)
            errors = bake_tree(self.source, self.output).errors
            (self.source / name).unlink()
            self.assertEqual(len(errors), 1, errors)
            self.assertRegex(errors[0], complaint)
