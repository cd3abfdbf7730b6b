"""Runs the asset builder as the build does, with the cache that the build has already filled."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools/build_assets.py"


class Builder(unittest.TestCase):
    def setUp(self):
        self.output = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, resource_set):
        """Returns when each file was written."""
        subprocess.run([sys.executable, BUILDER, "--output", self.output, "--set", resource_set],
                       check=True)
        return {path.relative_to(self.output).as_posix(): path.stat().st_mtime_ns
                for path in self.output.rglob("[!.]*") if path.is_file()}

    def test_writes_only_what_differs(self):
        before = self.build("small")
        (self.output / "json/chest_attr.json").write_text("spoilt")
        after = self.build("small")
        self.assertEqual([name for name in after if after[name] != before[name]],
                         ["json/chest_attr.json"])
        self.assertIn("chests", (self.output / "json/chest_attr.json").read_text())

    def test_another_set_replaces_the_old_one_and_spares_foreign_files(self):
        self.build("medium")
        (self.output / "notes.txt").write_text("mine")
        self.assertIn("notes.txt", self.build("small"))
        self.assertEqual([path.name for path in (self.output / "auto").iterdir()],
                         ["resources-iphone"])


if __name__ == "__main__":
    unittest.main()
