"""The arrows. The origin is the point, and the shaft runs back along -z."""

from dataclasses import dataclass

import numpy as np

from mesh import GLOSSY, Mesh, join, lathe, loft

from .shapes import (BLACK, BRASS, CARBON, COPPER, GOLD, IVORY, PALE_GOLD, SILVER, STEEL, WHITE, blade, blend, bolt,
                     clover, crescent, crystal, gem, star, thorn)

LENGTH = 0.8
RADIUS = 0.0046
VANE_HEIGHT = 0.021

# A vane's edge from front to back, as (fraction of its length, fraction of VANE_HEIGHT).
WEDGE = (0, 0), (0.5, 0.5), (1, 1), (0.97, 0)
ROUND = (0, 0), (0.2, 0.5), (0.45, 0.85), (0.7, 1), (0.9, 0.75), (1, 0)
SHIELD = (0, 0), (0.25, 0.6), (0.6, 0.92), (1.05, 1), (0.92, 0)
SWEPT = (0, 0), (0.35, 0.35), (0.7, 0.8), (1.15, 1.3), (0.9, 0)
FEATHER = (0, 0), (0.2, 0.7), (0.5, 0.95), (0.5, 0.6), (0.78, 1.05), (0.78, 0.7), (1.08, 1), (0.95, 0)
FLAME = (0, 0), (0.35, 0.85), (0.33, 0.4), (0.72, 1.2), (0.66, 0.55), (1.15, 1.4), (0.92, 0)
DIAMOND = (0, 0), (0.35, 0.6), (0.68, 1.3), (1, 0)
TWIN = (0, 0), (0.4, 0.85), (0.42, 0.1), (0.75, 0.8), (1.1, 1.2), (0.95, 0)


@dataclass
class Arrow:
    shaft: str
    crest: str  # the nock, and the rings round the shaft
    head: Mesh
    vane: tuple
    plumage: tuple  # colours from the front of a vane to its back
    trail: str = WHITE
    rings: tuple = ()  # as distances from the point
    vanes: int = 3
    twist: float = 22
    barred: bool = False  # The plumage's colours alternate instead of blending.


def _turned(profile, color, sides=6, caps=False):
    """A round part from (radius, distance behind the point) pairs, listed front to back."""
    shape = lathe([(radius, -distance) for radius, distance in reversed(profile)], sides, caps)
    return shape.rotate(x=90).paint(color).smooth(65).material(GLOSSY)


def _vane(arrow, front=0.635, length=0.125):
    """Wedge-shaped and a little helical, so that it shows from straight behind."""
    def point(along, height, across):
        angle = np.radians(arrow.twist) * (along - 0.5) + across
        radius = RADIUS * 0.8 + height * VANE_HEIGHT
        return -radius * np.sin(angle), radius * np.cos(angle), -front - along * length

    feet = np.linspace(0, arrow.vane[-1][0], len(arrow.vane))
    rows = [(point(foot, 0, -0.4), point(along, height, 0), point(foot, 0, 0.4))
            for foot, (along, height) in zip(feet, arrow.vane)]
    if arrow.barred:
        return join(loft(rows[i:i + 2], closed=False).flipped().paint(arrow.plumage[i % len(arrow.plumage)])
                    for i in range(len(rows) - 1))
    return loft(rows, closed=False).flipped().paint(lambda p: blend(arrow.plumage, (-p[:, 2] - front) / length))


def build(arrow):
    shaft = _turned([(RADIUS, 0.035), (RADIUS, LENGTH - 0.02)], arrow.shaft)
    nock = _turned([(RADIUS, LENGTH - 0.026), (RADIUS * 1.45, LENGTH - 0.016), (RADIUS, LENGTH)], arrow.crest,
                   caps=True)
    rings = [_turned([(RADIUS * 1.15, at), (RADIUS * 1.15, at + 0.028)], arrow.crest) for at in arrow.rings]
    return join([shaft, nock, *rings, arrow.head, _vane(arrow).around(arrow.vanes, "z")])


# Heads. The flat ones stand upright, which keeps them clear of the riser.


def _bullet(color, length=0.045, radius=0.0066):
    return _turned([(0, 0), (radius, length * 0.45), (radius, length), (RADIUS, length + 0.004)], color)


def _socket(color, at=0.065):
    return _turned([(RADIUS * 0.6, at - 0.025), (RADIUS * 1.6, at + 0.008), (RADIUS, at + 0.02)], color)


def _leaf(colors, width=0.016, length=0.075, swell=(0.2, 1, 0.7, 0)):
    return blade((0, 0, -length), (0, 0, 0), width, colors, swell=swell, thin=0.35)


def _barbs(colors, start=0.03, reach=0.024, length=0.065, count=2):
    return thorn((0, 0.002, -start), (0, reach, -start - length), 0.008, colors, bend=(0, 0.004, 0)).around(count, "z")


def _shard(colors, radius=0.013, length=0.085):
    return crystal((0, 0, -length), (0, 0, 0), radius, colors)


def _upright(shape, distance):
    """Stands an x-y ornament in the y-z plane with its top forward."""
    return shape.rotate(y=90).rotate(x=90).move(z=-distance)


ICE = "#3f9fe8", "#a5e6ff", WHITE
FIRE = "#ffe45c", "#ff8a1c", "#e0261c"
CREST = 0.52, 0.58

ARROWS = {
    7: Arrow("#e3bd7e", "#a9773e", _bullet(STEEL, 0.04), WEDGE, ("#f2b035", "#f28a24")),
    8: Arrow("#c99a5c", "#6d7480", _bullet(SILVER), FEATHER, (WHITE, WHITE, "#98a1ad"), rings=(0.58,)),
    9: Arrow("#b5603a", BRASS, _bullet(BRASS, 0.07, 0.008), SWEPT, ("#f7e3b5", "#e0b060"), rings=(0.58,)),
    10: Arrow("#a5c94f", "#557a26", _leaf(("#d9d98a", IVORY), 0.011), DIAMOND, ("#2f8f35", "#a3dc62"), "#d5ffb0",
              (0.16, 0.3, 0.44, 0.58)),
    11: Arrow("#7a5230", "#ff5a3c", _leaf((STEEL, SILVER), 0.013), ROUND, ("#ff7a3c", "#e01e28"), "#ffb0a0", CREST),
    12: Arrow("#54402f", STEEL, _leaf(("#59636e", STEEL), 0.023, swell=(1, 0.66, 0.33, 0)) + _socket("#59636e", 0.08),
              SHIELD, ("#59636e", "#c4ccd6"), rings=(0.12, 0.58)),
    13: Arrow("#ffd21e", BLACK, _turned([(0, 0), (0.003, 0.04), (0.012, 0.062), (0.011, 0.08), (RADIUS, 0.095)], BLACK),
              ROUND, ("#ffd21e", BLACK), "#ffe45c", (0.14, 0.22, 0.3, 0.38, 0.46, 0.54), barred=True),
    14: Arrow(SILVER, "#2476e0", _bullet("#2476e0", 0.06), SHIELD, ("#2476e0", WHITE, "#e0283c"), "#cfe6ff", CREST,
              barred=True),
    15: Arrow("#12a5c9", "#ff8a1c", _leaf(("#ff8a1c", BLACK), 0.011, 0.1) + _socket(WHITE, 0.1), FEATHER,
              ("#ff8a1c", "#20c8e6", "#1456d0"), "#4fdcff", CREST),
    31: Arrow(CARBON, "#b4ff2e", _bullet(SILVER, 0.06) + _barbs((CARBON, "#b4ff2e"), 0.025, 0.014, 0.045), SWEPT,
              (CARBON, "#b4ff2e"), "#ccff70", (0.1, *CREST)),
    32: Arrow("#eef8fa", "#19c2b0", _bullet("#19c2b0") + _barbs((SILVER, WHITE), 0.012, 0.02, 0.06, 3), ROUND,
              (WHITE, "#19c2b0", "#0b7f8f"), "#a0fff0", CREST, 4, 120),
    33: Arrow(COPPER, "#5c2c14", _leaf((COPPER, "#ffb57a"), 0.019, 0.09, (0.25, 1, 0.6, 0))
              + _upright(gem(0.006, "#b4ff2e", 4).scale(1, 1, 2.4), 0.04), DIAMOND, ("#ffb57a", "#5c2c14", COPPER),
              "#ffb070", (0.16, 0.27, 0.38, 0.49), 4, barred=True),
    34: Arrow("#1c6b3c", GOLD, _shard(("#0b9c54", "#8cffc0"), 0.011)
              + join(_barbs(("#1c6b3c", "#5fe68c"), at, 0.017, 0.03) for at in (0.1, 0.18, 0.26)), FLAME,
              ("#0b7d44", "#5fe68c"), "#5fff9c", (0.58,)),
    35: Arrow("#5fb4ff", WHITE, _leaf((SILVER, WHITE), 0.008, 0.13) + _barbs((WHITE, "#5fb4ff"), 0.085, 0.028), TWIN,
              (WHITE, "#2f8cff"), "#9cd4ff", CREST),
    36: Arrow("#8f1a35", SILVER, _leaf((STEEL, WHITE), 0.012, 0.11, (0.8, 1, 0.9, 0))
              + _upright(crescent(0.02, GOLD, 0.2), 0.095), SHIELD, (WHITE, "#c41c3c"), "#ff8095", CREST, 4,
              barred=True),
    37: Arrow("#fff3c4", "#2fb344", _upright(clover(0.036, ("#17802f", "#7cec5c")), 0.038)
              + _upright(gem(0.008, GOLD).scale(1, 1, 1.6), 0.038), ROUND, (GOLD, "#4fd44a", "#17802f"), "#9cff70",
              (0.1, 0.34, 0.58), 4),
    38: Arrow("#d9d5ff", "#7a6fe0", _upright(crescent(0.025, "#f4f2ff", 0.3), 0.045) + _leaf(("#7a6fe0", WHITE), 0.007),
              SWEPT, (WHITE, "#a99cff", "#4c3fb5"), "#d5ccff", (0.1, *CREST), 4),
    39: Arrow("#35405c", "#5fe0ff", _upright(bolt(0.11, "#ffe23d"), 0.11) + _socket("#5fe0ff", 0.11), FLAME,
              ("#35405c", "#4a72d9", "#8ff0ff"), "#70e4ff", (0.2, 0.39, 0.58), twist=70),
    40: Arrow(BLACK, "#ff2a4f", _shard(("#a80b2c", "#ff7088"), 0.015) + _socket(GOLD, 0.085)
              + _barbs((GOLD, IVORY), 0.1, 0.027, -0.055), TWIN, ("#5c0a1e", "#ff2a4f"), "#ff4a68", CREST, 4),
    41: Arrow(GOLD, WHITE, _leaf((GOLD, PALE_GOLD), 0.02) + _barbs((GOLD, PALE_GOLD), 0.05, 0.028, 0.055)
              + _socket("#e89a14", 0.085), FEATHER, ("#d98a0c", GOLD, PALE_GOLD), "#ffd84a", (0.14, *CREST), 4),
    42: Arrow("#bfeaff", "#2a7fe0", _shard(ICE, 0.014, 0.1)
              + crystal((0, 0, -0.125), (0, 0.03, -0.055), 0.007, ICE, 4).around(4, "z"), DIAMOND, ICE[::-1], "#b5f0ff",
              (0.13, *CREST), 5),
    43: Arrow("#ff8a1c", PALE_GOLD, _upright(star(0.036, GOLD, 10, 0.55), 0.055) + _leaf(FIRE[::-1], 0.008, 0.06)
              + _upright(gem(0.014, "#ff4a1c").scale(1, 1, 1.8), 0.055), FLAME, FIRE, "#ffab30", CREST, 4),
    44: Arrow("#3a1c28", "#ff5a1c", _leaf(("#d9b98a", WHITE), 0.017, 0.095) + _socket("#c41c1c", 0.095)
              + join(_barbs(("#c41c1c", IVORY), at, reach) for at, reach in ((0.06, 0.034), (0.12, 0.025))), FLAME,
              (BLACK, "#c41c1c", "#ff6a1c"), "#ff5530", CREST, 4),
    45: Arrow("#22318c", "#5ff0ff", gem(0.02, "#5ff0ff", 8).scale(1, 1, 2).move(z=-0.028)
              + _barbs((WHITE, "#45c8ff", "#7a3de0"), 0.025, 0.028, 0.14, 5), SWEPT, (WHITE, "#45c8ff", "#b04aff"),
              "#60d0ff", (0.3, *CREST), 5, 55),
    46: Arrow("#5a2fc4", GOLD, _upright(star(0.042, GOLD), 0.042)
              + _barbs((WHITE, "#ff7ad5"), 0.07, 0.03, 0.09, 4), FLAME,
              (PALE_GOLD, "#ff7ad5", "#6a4aff"), "#ff9cf0", (0.34, *CREST), 5, 40),
}
