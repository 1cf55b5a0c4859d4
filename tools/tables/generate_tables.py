#!/usr/bin/python3
"""Writes the level, arena and layout tables in resources/Conf. The economy's tables there are edited by hand."""

import json

import arenas
import layouts
import levels
from outputs import output


COURSES = [
    ["Touch and hold to draw the bow.", "Slide to aim at the centre.", "Let go to shoot."],
    ["Read the wind.", "Aim into the wind to make up for it."],
    ["Pick a prop.", "Shoot with its help."],
]


def courses():
    return [{"id": i, "stepDatas": [{"step": n, "desc": text} for n, text in enumerate(steps, 1)]}
            for i, steps in enumerate(COURSES, 1)]


def record_text(record):
    """One line for a record, and one more for each record nested in it, so that changes diff well."""
    members = []
    for key, value in record.items():
        if isinstance(value, list) and isinstance(value[0], dict):
            rows = ",\n".join("      " + json.dumps(row) for row in value)
            members.append(f'"{key}": [\n{rows}]')
        else:
            members.append(f'"{key}": {json.dumps(value)}')
    return "    {" + ", ".join(members) + "}"


def write(name, key, records, analytics_prefix=None):
    prefix = f'  "umengID": "{analytics_prefix}",\n' if analytics_prefix else ""
    rows = ",\n".join(map(record_text, records))
    output(f"Conf/{name}.json").write_text(f'{{\n{prefix}  "{key}": [\n{rows}\n  ]\n}}\n')


def main():
    write("TrainLevData", "trainLevData", levels.training(), "training_")
    write("MissionsData", "missionData", levels.missions(), "mission_")
    write("PrizeLevData", "prizeLevData", levels.prize_levels(), "prize_")
    write("ChallengeData", "challengeDatas", levels.challenge_rounds(), "challenge_")
    write("ClassicSoloData", "classicSoloDatas", arenas.classic(), "classic_")
    write("ClassicAiMatchA", "ClassicAiMatchData", arenas.rivals(is_rush=False))
    write("RushData", "RushDataDatas", arenas.rush(), "rush_")
    write("RushAiMatchA", "RushAiMatchData", arenas.rivals(is_rush=True))
    write("GameCourse", "CourseDatas", courses())
    write("BallonData", "ballonDatas", layouts.table(layouts.BALLOON_LAYOUTS))
    write("GiftTargetData", "giftTargetDatas", layouts.table(layouts.GIFT_LAYOUTS))
    write("BottleTargetData", "bottleTargetDatas", layouts.table(layouts.SHELF_LAYOUTS, layouts.GRID_LAYOUTS))


if __name__ == "__main__":
    main()
