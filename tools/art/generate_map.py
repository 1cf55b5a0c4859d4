#!/usr/bin/python3
"""Draws the training map from the level table: the lands, the trail with its levels and chests, and the markers.

Run it again whenever a level is added, or changes its range or its chest.
"""
import json

from kit.picture import RESOURCES
from trainmap import atlas, markers
from trainmap.lands import LANDS
from trainmap.trail import Trail

if __name__ == "__main__":
    levels = json.loads((RESOURCES / "Conf" / "TrainLevData.json").read_text())["trainLevData"]
    for level in levels:
        if level["scene"] not in LANDS:
            raise ValueError(f"Conf/TrainLevData.json: level {level['id']} plays in range {level['scene']}, and the "
                             f"map has a land for ranges {min(LANDS)} to {max(LANDS)} only (trainmap/lands.py)")
    markers.draw()
    atlas.draw(Trail(levels))
