"""Where the generators write.

A generator asks `output("models/x.glb")` for the path to write resources/models/x.glb to. While it runs, that
path lies in a temporary folder; only once the generator has finished are its files moved over the committed
ones. A generator that fails leaves resources/ as it was. tools/generate runs each generator that way:

    run("tools/art/generate_ranges.py", "ice")
"""

import os
import runpy
import shutil
import sys
import tempfile
from contextlib import contextmanager
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[1] / "resources"

_stage = None


class Stage:
    """A temporary folder that stands in for the resources while a generator runs."""

    def __init__(self, folder, root):
        self.folder, self.root = folder, root
        self.replaced = []  # folders below the root that this run writes whole

    def path(self, file):
        staged = self.folder / self.relative(file)
        staged.parent.mkdir(parents=True, exist_ok=True)
        return staged

    def relative(self, path):
        path = Path(path)
        if not path.is_absolute():
            return path
        # A generator names its files below the committed resources, also when a test stages them elsewhere.
        return path.relative_to(next(root for root in (self.folder, self.root, RESOURCES) if path.is_relative_to(root)))

    def commit(self):
        """Moves the new files over the old, leaving unchanged ones alone, and clears what the run replaced."""
        written = {file.relative_to(self.folder) for file in self.folder.rglob("*") if file.is_file()}
        for relative in sorted(written):
            new, old = self.folder / relative, self.root / relative
            if old.is_file() and old.read_bytes() == new.read_bytes():
                continue
            old.parent.mkdir(parents=True, exist_ok=True)
            # A copy beside the old file, renamed over it, so that no file is ever left half written.
            part = old.with_name(f".{old.name}.part")
            shutil.copyfile(new, part)
            os.replace(part, old)
        for folder in self.replaced:
            for old in sorted((self.root / folder).rglob("*")):
                if old.is_file() and old.relative_to(self.root) not in written:
                    old.unlink()


@contextmanager
def staged(root=RESOURCES):
    """Gathers what `output` is given within the block, and commits it to `root` if the block ends normally."""
    global _stage
    if _stage is not None:
        raise RuntimeError("outputs are already being staged")
    with tempfile.TemporaryDirectory(prefix="generated-") as folder:
        _stage = Stage(Path(folder), Path(root))
        try:
            yield _stage
            _stage.commit()
        finally:
            _stage = None


def output(file):
    """The path to write `file` to, given below resources/ or relative to it. Its folder exists."""
    return _current().path(file)


def replaces(folder):
    """Says that this run writes all of `folder`: files there that it does not write are removed."""
    stage = _current()
    stage.replaced.append(stage.relative(folder))


def _current():
    if _stage is None:
        raise RuntimeError("a generator writes only within outputs.staged(); run it with tools/generate")
    return _stage


def run(generator, *arguments):
    """Runs a generator script as its own program would, with its outputs staged."""
    sys.argv = [generator, *arguments]
    sys.path.insert(0, str(Path(generator).resolve().parent))
    with staged():
        runpy.run_path(generator, run_name="__main__")
