"""Where the trail runs, and where its levels, chests and rivers lie."""
import math
from collections import namedtuple

import numpy as np

LEVEL_GAP = 176
BORDER_GAP = 430  # Between the last level of a land and the first of the next: room for a river and a sign.
FIRST_LEVEL = -330
SUMMIT = 760  # Above the last level: the castle and the sky.

Stop = namedtuple("Stop", "level x y")
Chest = namedtuple("Chest", "level id x y")
Stretch = namedtuple("Stretch", "scene bottom top")


def course(y):
    """The trail's x at that height: bends of slowly changing length and width."""
    phase = -y / 118 + 0.55 * np.sin(y / 610) + 0.3 * np.sin(y / 273) - 2.2
    return (188 + 34 * np.sin(y / 437 + 1)) * np.sin(phase)


class Trail:
    def __init__(self, levels):
        self.stops, borders = [], []
        y = FIRST_LEVEL
        for level, following in zip(levels, levels[1:] + [None]):
            self.stops.append(Stop(level["id"], round(course(y)), y))
            if following and following["scene"] != level["scene"]:
                borders.append((following["scene"], y - 160))
                y -= BORDER_GAP
            elif following:
                y = self._next_stop(y)
        self.end = y - 150
        self.top = y - SUMMIT

        starts = [(levels[0]["scene"], 0), *borders]
        tops = [bottom for _, bottom in borders] + [self.top]
        self.stretches = [Stretch(*start, top) for start, top in zip(starts, tops)]
        heights = np.arange(40, self.end, -4)
        self.points = np.column_stack([course(heights), heights])
        self.chests = [self._place_chest(stop, level["chestid"])
                       for stop, level in zip(self.stops, levels) if level["chestid"] > 0]

    def distance(self, x, y):
        """From that point to the middle of the trail."""
        return np.hypot(*(self.points - (x, y)).T).min()

    @staticmethod
    def _next_stop(start):
        y = start
        while math.hypot(course(y) - course(start), y - start) < LEVEL_GAP:
            y -= 1
        return y

    def _place_chest(self, stop, chest_id):
        """Beside its level, and as clear as can be of the trail, the other levels and the flag above its own."""
        def room(place):
            others = min(math.dist(place, other[1:]) for other in self.stops if other is not stop)
            flag = math.dist(place, (stop.x, stop.y - 90))
            return min(self.distance(*place), others - 60, flag - 20)

        ring = [(round(stop.x + 122 * math.cos(math.radians(a))), round(stop.y + 116 * math.sin(math.radians(a))))
                for a in range(0, 360, 10)]
        # Its awards are counted out to its right, and must stay on a narrow screen.
        return Chest(stop.level, chest_id, *max((place for place in ring if -262 < place[0] < 150), key=room))
