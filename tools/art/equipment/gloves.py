"""The gear's textures: one atlas for each glove, with its cuff and arm guard.

A region wraps once round its part. The back of the hand is in the middle and the fingertips are up.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from PIL import Image

from mesh import rgba

from .shapes import BLACK, BRASS, CARBON, GOLD, IVORY, SILVER, STEEL, WHITE

SKIN = "#f0b48a"
SIZE = 256

# (left, top, right, bottom), each inside a margin that keeps filtering from mixing them.
MARGIN = 0.02
HAND, FINGER = (0.02, 0.02, 0.73, 0.40), (0.77, 0.02, 0.98, 0.40)
CUFF, GUARD = (0.02, 0.44, 0.98, 0.56), (0.02, 0.60, 0.98, 0.98)


# Patterns take centimetres and give how much of the second colour shows, from 0 to 1.


def _wave(values):
    """Distance to the nearest whole number: 0 to 0.5."""
    return np.abs(values - np.round(values))


def knit(x, y):
    return (_wave(y * 1.6 + _wave(x * 1.1) * 1.6) < 0.16) * 0.6


def seams(x, y):
    return (np.abs(x) < 2.6) & (_wave(x / (1.2 + y * 0.09)) < 0.07) & (_wave(y * 1.4) < 0.33)


def pimples(x, y):
    return np.hypot(_wave((x + y) / 1.5), _wave((x - y) / 1.5)) < 0.24


def stripes(x, y):
    return (np.abs(x) < 2.4) & (_wave(x / 1.9) < 0.25)


def laces(x, y):
    crossing = (np.abs(x) < 2) & (np.abs(_wave(y / 3.2) * 4 - np.abs(x)) < 0.33)
    return crossing | (np.hypot(np.abs(x) - 2, _wave(y / 3.2 + 0.5) * 3.2) < 0.5)


def straps(x, y):
    return _wave(y / 3.4) > 0.33


def chevrons(x, y):
    return _wave((y + np.abs(x) * 0.9) / 3.2) < 0.2


def weave(x, y):
    return np.where((np.floor(x * 1.2) + np.floor(y * 1.2)) % 2, _wave(x * 1.2), _wave(y * 1.2)) * 2


def plates(x, y):
    return ((y + np.abs(x) * 0.45) / 2.3 % 1) ** 3


def frost(x, y):
    a, b = (x + y * 0.6) / 2.2, (x - y * 0.6) / 2.2
    return (np.floor(a) * 0.37 + np.floor(b) * 0.61) % 1 * 0.6 + (np.minimum(_wave(a), _wave(b)) < 0.05) * 0.4


def scales(x, y):
    row = np.floor(y / 1.1)
    rise = y / 1.1 - row
    front = np.hypot(_wave(x / 1.9 + row / 2) * 2, rise)
    behind = np.hypot(_wave(x / 1.9 + row / 2 + 0.5) * 2, 1 - rise) * 0.3
    return np.where(front < 1, front ** 3, behind * 0.3)


def brocade(x, y):
    a, b = _wave((x + y) / 3.4), _wave((x - y) / 3.4)
    return (np.minimum(a, b) < 0.05) | (np.minimum(a, b) > 0.39)


# Emblems take polar coordinates, the radius 1 at their edge and the angle 0 upwards.


def roundel(radius, angle):
    return (radius < 0.3) | (np.abs(radius - 0.72) < 0.14)


def starburst(points, inner):
    def inside(radius, angle):
        off = _wave(angle * points / (2 * np.pi)) * 2 * np.pi / points
        notch = inner * np.cos(np.pi / points), inner * np.sin(np.pi / points)
        return (radius * np.cos(off) - 1) * notch[1] < radius * np.sin(off) * (notch[0] - 1)

    return inside


def crown(radius, angle):
    x, y = radius * np.sin(angle), radius * np.cos(angle)
    return (np.abs(x) < 0.62 + y * 0.2) & (y > -0.5) & (y < 0.65 - _wave(x / 0.68) * 1.3)


@dataclass
class Glove:
    base: str
    second: str
    trim: str
    cuff: str
    pattern: Callable
    emblem: Callable = None
    badge: str = None  # the disc behind the emblem
    fingers: float = 1.0  # how much of each finger is covered
    tips: str = None
    guard: Callable = None  # the arm guard's pattern; plain gloves have no guard
    gloss: float = 0.1


GLOVES = {
    47: Glove("#f2ede0", "#b9b09a", "#4f8fd9", "#f2ede0", knit, fingers=0.5),
    48: Glove("#9a5a2a", "#f0d5a0", "#5c3418", "#7a4420", seams, fingers=0.68, gloss=0.25),
    49: Glove("#d9a560", "#7a4e24", "#7a4e24", "#3f8f8a", pimples, tips="#7a4e24"),
    50: Glove("#2476e0", WHITE, "#e0283c", WHITE, stripes, roundel, WHITE, tips=WHITE),
    51: Glove("#4c7a35", "#ecd9a5", "#6b3f22", "#8a5428", seams, starburst(3, 0.35), "#ecd9a5", 0.6, guard=laces),
    52: Glove("#1c8f94", "#233644", WHITE, "#233644", straps, roundel, "#233644", 0.72, guard=straps, gloss=0.2),
    53: Glove("#ff6a1c", "#ffe23d", BLACK, WHITE, chevrons, tips=BLACK, guard=chevrons, gloss=0.3),
    54: Glove("#20242e", "#626d82", "#b4ff2e", CARBON, weave, starburst(3, 0.5), BLACK, tips="#b4ff2e", guard=weave,
              gloss=0.6),
    55: Glove(SILVER, "#566275", "#b81e3c", STEEL, plates, starburst(4, 0.35), WHITE, guard=plates, gloss=0.8),
    56: Glove("#4aaef0", WHITE, WHITE, "#2a6bd0", frost, starburst(6, 0.35), "#1e56b8", tips=WHITE, guard=frost,
              gloss=0.7),
    57: Glove("#8f1220", "#ff8a2a", GOLD, "#2b2230", scales, starburst(2, 0.3), "#2b2230", tips=IVORY, guard=scales,
              gloss=0.55),
    58: Glove("#5a24b0", GOLD, GOLD, WHITE, brocade, crown, "#c41c3c", tips=GOLD, guard=brocade, gloss=0.6),
}


def _over(picture, color, amount):
    amount = np.asarray(amount, float)[..., None]
    return picture * (1 - amount) + rgba(color)[:3] * amount


def _cloth(glove, pattern, x, y):
    return _over(rgba(glove.base)[:3], glove.second, pattern(x, y))


def _hand(glove, u, v):
    x, y = u * 19, v * 10
    picture = _cloth(glove, glove.pattern, x, y)
    if glove.emblem:
        radius, angle = np.hypot(x, y - 5) / 2.2, np.arctan2(x, y - 5)
        picture = _over(_over(picture, glove.trim, radius < 1.2), glove.badge, radius < 1.06)
        picture = _over(picture, glove.trim, glove.emblem(radius, angle) & (radius < 1))
    return picture * np.interp(v, (0, 0.25), (0.78, 1))[..., None]


def _finger(glove, u, v):
    picture = _cloth(glove, glove.pattern, u * 6.5, v * 9)
    if glove.tips:
        picture = _over(picture, glove.tips, v > 0.76 + np.abs(u) * 0.2)
    if glove.fingers < 1:
        picture = _over(_over(picture, glove.trim, v > glove.fingers - 0.08), SKIN, v > glove.fingers)
    # Darker flanks keep neighbouring fingers apart where the light does not.
    return picture * np.interp(np.abs(u), (0.1, 0.27, 0.45), (1, 0.8, 1))[..., None]


def _cuff(glove, u, v):
    picture = _over(rgba(glove.cuff)[:3], glove.trim, np.abs(v - 0.5) > 0.27)
    if glove.pattern is knit:
        return _over(picture, glove.second, (_wave(u * 28) < 0.2) * 0.5)
    studs = np.hypot(_wave(u * 8) * 2.6, (v - 0.5) * 4.3) < 0.55
    return _over(picture, BRASS if glove.gloss < 0.5 else glove.base, studs)


def _guard(glove, u, v):
    return _over(_cloth(glove, glove.guard or glove.pattern, u * 24, v * 11), glove.trim, np.abs(v - 0.52) > 0.39)


def atlas(glove):
    fine = SIZE * 3
    across, down = np.meshgrid(*[(np.arange(fine) + 0.5) / fine] * 2)
    picture = np.zeros((fine, fine, 3))
    for (left, top, right, bottom), paint in (HAND, _hand), (FINGER, _finger), (CUFF, _cuff), (GUARD, _guard):
        inside = (across > left - MARGIN) & (across < right + MARGIN) & (down > top - MARGIN) & (down < bottom + MARGIN)
        picture[inside] = paint(glove, (across[inside] - left) / (right - left) - 0.5,
                                (bottom - down[inside]) / (bottom - top))
    return Image.fromarray((picture.clip(0, 1) * 255).round().astype(np.uint8)).reduce(3)
