"""The level tables: what the game reads back, and the curve that the levels follow."""

import json
import shutil
import tempfile
import unittest
from pathlib import Path

import generate_tables
import levels
import outputs

RANGES = range(1, 7)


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
        try:
            levels.TRAINING = [*words, "circle", "gifts:slide"]
            added = levels.training()[len(words):]
        finally:
            levels.TRAINING = words
        self.assertEqual([level["id"] for level in added], [len(words) + 1, len(words) + 2])
        self.assertEqual({level["scene"] for level in added}, {RANGES[-1]})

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
    unittest.main()
