"""The level tables: what the game reads back, and the curve that the levels follow."""

import hashlib
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

import generate_tables
import levels
import outputs

RANGES = range(1, 7)
# A fingerprint of each level that has shipped, in order: players keep stars by a level's place, and know its target.
SHIPPED = Path(__file__).with_name("shipped-levels.txt")


def fingerprint(level, word):
    return f"{level['id']} {word} {hashlib.sha256(json.dumps(level, sort_keys=True).encode()).hexdigest()[:16]}"


def with_training(words):
    """The training table made from these words instead."""
    shipped = levels.TRAINING
    try:
        levels.TRAINING = words
        return levels.training()
    finally:
        levels.TRAINING = shipped


class WrittenTablesTest(unittest.TestCase):
    def test_each_table_reads_back_as_the_records_it_was_written_from(self):
        root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, root)
        with outputs.staged(root):
            generate_tables.main()
        training = json.loads((root / "Conf/TrainLevData.json").read_text())
        self.assertEqual(training["umengID"], "training_")
        self.assertEqual(training["trainLevData"], levels.training())
        self.assertEqual(json.loads((root / "Conf/MissionsData.json").read_text())["missionData"], levels.missions())
        for table in (root / "Conf").iterdir():
            with self.subTest(table.name):
                json.loads(table.read_text())


class TrainingCurveTest(unittest.TestCase):
    table = levels.training()

    def test_levels_are_numbered_in_order_and_play_in_the_six_ranges_in_turn(self):
        self.assertEqual([level["id"] for level in self.table], list(range(1, len(levels.TRAINING) + 1)))
        scenes = [level["scene"] for level in self.table]
        self.assertEqual(scenes, sorted(scenes))
        self.assertEqual(set(scenes), set(RANGES))

    def test_every_level_is_harder_to_star_than_to_pass_and_pays_more_than_the_last(self):
        for before, level in zip([None, *self.table], self.table):
            with self.subTest(level=level["id"]):
                stars = [goal["passData"] for goal in level["targetData"]]
                self.assertTrue(0 < stars[0] < stars[1] < stars[2], stars)
                self.assertEqual([goal["isNecessary"] for goal in level["targetData"]], [1, 0, 0])
                self.assertLessEqual(level["minWind"], level["maxWind"])
                if before:
                    self.assertGreaterEqual(level["reward"], before["reward"])

    def test_levels_added_after_the_last_chapter_stay_in_the_last_range(self):
        words = levels.TRAINING
        added = with_training([*words, "circle", "gifts:slide"])[len(words):]
        self.assertEqual([level["id"] for level in added], [len(words) + 1, len(words) + 2])
        self.assertEqual({level["scene"] for level in added}, {RANGES[-1]})

    def test_levels_added_at_the_end_change_none_before_them(self):
        for added in (["circle"], ["gifts:slide", "row", "wall:3", "balloons:storm", "peach"] * 8):
            with self.subTest(added=len(added)):
                table = with_training([*levels.TRAINING, *added])
                self.assertEqual(table[:len(self.table)], self.table)
                # Past the curve's end, levels keep to it: they pay as much as the last, and star as the others.
                for level in table[len(self.table):]:
                    self.assertEqual(level["reward"], self.table[-1]["reward"])
                    stars = [goal["passData"] for goal in level["targetData"]]
                    self.assertTrue(0 < stars[0] < stars[1] < stars[2], stars)

    def test_the_shipped_levels_keep_their_place_and_their_values(self):
        shipped = SHIPPED.read_text().split("\n")
        shipped = [line for line in shipped if line and not line.startswith("#")]
        now = [fingerprint(level, word) for level, word in zip(self.table, levels.TRAINING)]
        self.assertGreaterEqual(len(now), len(shipped), "a shipped level was taken out of TRAINING")
        for was, is_now in zip(shipped, now):
            number, word, _ = was.split()
            self.assertEqual(is_now.split()[1], word,
                             f"level {number} shipped as {word!r} and is now {is_now.split()[1]!r}: was a level put "
                             "in before it? Players' stars are kept by a level's place, so add levels at the end of "
                             "TRAINING")
            self.assertEqual(is_now, was, f"level {number} ({word!r}) no longer has the values that it shipped with: "
                             "a player who knows it, and the stars stored for it, would find it changed")

    def test_a_misspelt_word_is_named_with_its_level_and_what_is_allowed(self):
        cases = [("circel", "there is no target 'circel'. The words are: still, "),
                 ("circle:2", "circle takes nothing after a colon"),
                 ("wall", "the obstacle frames of wall are 1, 2, 3"),
                 ("gifts:slid", "the layouts of gifts are sizes, slide, ")]
        for word, why in cases:
            with self.subTest(word):
                words = list(levels.TRAINING)
                words.insert(36, word)
                with self.assertRaisesRegex(ValueError, f"TRAINING, level 37: '{word}' is not a target word, for {why}"):
                    with_training(words)

    def test_a_target_stands_within_the_reach_of_the_bow_that_the_level_can_need(self):
        for level in self.table[2:]:
            with self.subTest(level=level["id"]):
                self.assertLessEqual(level["distBridle"], levels.reach(levels.TRAINING_REACH, level["id"]))

    def test_chests_are_numbered_in_the_order_of_their_levels(self):
        chests = [(level["id"], level["chestid"]) for level in self.table if level["chestid"] != -1]
        self.assertEqual(chests, [(number, index) for index, number in enumerate(levels.CHEST_LEVELS, 1)])

    def test_reach_takes_the_last_step_begun(self):
        steps = [(1, 12), (5, 15), (10, 20)]
        for number, distance in ((1, 12), (4, 12), (5, 15), (9, 15), (10, 20), (500, 20)):
            with self.subTest(number=number):
                self.assertEqual(levels.reach(steps, number), distance)


class MissionsTest(unittest.TestCase):
    def test_missions_play_in_the_six_ranges_and_every_goal_asks_for_something(self):
        missions = levels.missions()
        self.assertEqual([m["id"] for m in missions], list(range(levels.MISSION_COUNT)))
        self.assertEqual({m["scene"] for m in missions}, set(RANGES))
        for mission in missions:
            with self.subTest(mission=mission["id"]):
                self.assertLessEqual(mission["minWind"], mission["maxWind"])
                self.assertTrue(all(goal["passData"] > 0 for goal in mission["targetData"]))


if __name__ == "__main__":
    if sys.argv[1:] == ["ship"]:
        # Run as `tests/tools/tables_test.py ship` when the levels as they stand have shipped.
        lines = [fingerprint(level, word) for level, word in zip(levels.training(), levels.TRAINING)]
        SHIPPED.write_text(SHIPPED.read_text().split("\n\n")[0] + "\n\n" + "\n".join(lines) + "\n")
    else:
        unittest.main()
