"""The training map: a level added at the top leaves the map of the levels below it as it was."""

import re
import shutil
import tempfile
import unittest
from pathlib import Path

import levels
import outputs
from trainmap import atlas
from trainmap.trail import Trail


def drawn(words):
    """The map's files for a training list of these words, by their path below resources/."""
    shipped = levels.TRAINING
    root = Path(tempfile.mkdtemp())
    try:
        levels.TRAINING = words
        trail = Trail(levels.training())
        with outputs.staged(root):
            atlas.draw(trail)
        return trail, {str(file.relative_to(root)): file.read_bytes() for file in root.rglob("*") if file.is_file()}
    finally:
        levels.TRAINING = shipped
        shutil.rmtree(root)


class AddedLevelTest(unittest.TestCase):
    def test_the_map_below_the_last_level_keeps_its_bytes_when_levels_are_added(self):
        trail, files = drawn(levels.TRAINING)
        longer, added = drawn([*levels.TRAINING, "circle", "gifts:slide", "row", "wall:2", "peach"])
        self.assertEqual(longer.stops[:len(trail.stops)], trail.stops)
        self.assertEqual(longer.chests, trail.chests)

        top = trail.stops[-1].y
        for name, data in files.items():
            if "/land/" in name:
                number = int(Path(name).stem)
                if (atlas.SPARE - number) * atlas.STRIP - atlas.OVERLAP > top:  # the strip's top
                    with self.subTest(name):
                        self.assertEqual(added[name], data)
            elif name.endswith(".svg"):
                with self.subTest(name):
                    self.assertEqual(added.get(name), data)

        layout = "menus/map/Trail.xml"
        places = [line for line in files[layout].decode().splitlines() if (pos := re.search(r'pos="\S+ (\S+)"', line))
                  and "land/" not in line and float(pos[1]) <= -top]
        self.assertGreater(len(places), 1000)
        self.assertEqual([line for line in places if line not in added[layout].decode().splitlines()], [])


if __name__ == "__main__":
    unittest.main()
