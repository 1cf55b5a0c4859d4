"""Builds the shooting ranges: resources/models/ranges/NAME.glb and resources/ranges/NAME.xml.

Give range names as arguments to build only those.
"""

import sys

from scenery import club, flowers, forest, ice, maples, training

RANGES = {"training": training, "club": club, "forest": forest, "flowers": flowers,
          "maples": maples, "ice": ice}

if __name__ == "__main__":
    for name in sys.argv[1:] or RANGES:
        RANGES[name].build().write(name)
