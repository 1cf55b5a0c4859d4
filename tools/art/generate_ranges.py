"""Builds the shooting ranges: resources/models/ranges/NAME.glb and resources/ranges/NAME.xml.

`tools/generate art/generate_ranges.py ice` builds only the ranges named.
"""

import sys

from scenery import club, flowers, forest, ice, maples, training

RANGES = {"training": training, "club": club, "forest": forest, "flowers": flowers,
          "maples": maples, "ice": ice}

if __name__ == "__main__":
    for name in sys.argv[1:] or RANGES:
        RANGES[name].build().write(name)
