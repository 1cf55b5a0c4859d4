#!/usr/bin/python3
"""Draws the training map from the level table: the lands, the trail with its levels and chests, and the markers.

Run it again whenever a level is added, or changes its range or its chest.
"""
import json

from kit.picture import RESOURCES
from trainmap import atlas, markers
from trainmap.trail import Trail

if __name__ == "__main__":
    levels = json.loads((RESOURCES / "Conf" / "TrainLevData.json").read_text())["trainLevData"]
    markers.draw()
    atlas.draw(Trail(levels))
