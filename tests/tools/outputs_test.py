"""A generator's files replace the committed ones only when it has finished."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import outputs

PROJECT = Path(__file__).resolve().parents[2]


class StagedTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        for name, text in {"kept.txt": "kept", "changed.txt": "old", "map/a.svg": "a", "map/stale.svg": "stale",
                           "other/hand.svg": "by hand"}.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        self.before = self.files()

    def files(self):
        return {str(f.relative_to(self.root)): f.read_text() for f in sorted(self.root.rglob("*")) if f.is_file()}

    def generate(self, fail_after=None):
        """Writes a changed file, an unchanged one, a new one, and a folder of its own, or fails midway."""
        with outputs.staged(self.root):
            outputs.replaces("map")
            outputs.output("changed.txt").write_text("new")
            outputs.output(self.root / "kept.txt").write_text("kept")
            if fail_after == "two files":
                raise RuntimeError("the generator broke")
            outputs.output("map/a.svg").write_text("a2")
            outputs.output("new/deep/b.svg").write_text("b")
            if fail_after == "all files":
                raise SystemExit("map: no such range")

    def test_a_failure_leaves_every_file_as_it_was(self):
        for point, error in (("two files", RuntimeError), ("all files", SystemExit)):
            with self.subTest(point), self.assertRaises(error):
                self.generate(fail_after=point)
            self.assertEqual(self.files(), self.before)
        self.assertIsNone(outputs._stage)

    def test_success_replaces_what_changed_and_clears_only_the_folders_it_replaces(self):
        kept = self.root / "kept.txt"
        os.utime(kept, (1e9, 1e9))
        self.generate()
        self.assertEqual(self.files(), {"changed.txt": "new", "kept.txt": "kept", "map/a.svg": "a2",
                                        "new/deep/b.svg": "b", "other/hand.svg": "by hand"})
        self.assertEqual(kept.stat().st_mtime, 1e9, "an unchanged file is not rewritten")

    def test_writing_outside_a_staged_run_is_refused(self):
        for call in (lambda: outputs.output("a.txt"), lambda: outputs.replaces("map")):
            with self.subTest(), self.assertRaisesRegex(RuntimeError, "tools/generate"):
                call()
        with outputs.staged(self.root), self.assertRaisesRegex(RuntimeError, "already"):
            with outputs.staged(self.root):
                pass


class MapTest(unittest.TestCase):
    """The map generator, given a level in a range that has no land, stops and keeps the committed map."""

    def test_a_broken_level_table_keeps_the_committed_map(self):
        copy = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, copy)
        shutil.copytree(PROJECT / "tools", copy / "tools", ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(PROJECT / "resources", copy / "resources")
        table = copy / "resources/Conf/TrainLevData.json"
        levels = json.loads(table.read_text())
        levels["trainLevData"].append({**levels["trainLevData"][-1], "id": 121, "scene": 7})
        table.write_text(json.dumps(levels))
        map_files = sorted((copy / "resources/ArcherySprite/Veradintide/trainmap").rglob("*"))
        before = {f: f.read_bytes() for f in map_files if f.is_file()}
        self.assertGreater(len(before), 100)

        run = subprocess.run(["/usr/bin/python3", "-c", "import outputs; outputs.run('tools/art/generate_map.py')"],
                             cwd=copy, env={**os.environ, "PYTHONPATH": str(copy / "tools")}, capture_output=True,
                             text=True)
        self.assertNotEqual(run.returncode, 0, run.stdout)
        after = sorted((copy / "resources/ArcherySprite/Veradintide/trainmap").rglob("*"))
        self.assertEqual(after, map_files)
        self.assertEqual({f: f.read_bytes() for f in after if f.is_file()}, before)


if __name__ == "__main__":
    unittest.main()
