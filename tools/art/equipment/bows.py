"""The bows. The origin is the arrow's rest, the limbs run along y and the string lies BRACE behind."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from mesh import GLOSSY, MATTE, Mesh, disc, join, lathe, loft, polygon, rgba, spline, tube, unit

from .shapes import (BLACK, BRASS, CARBON, GOLD, IVORY, LEATHER, PALE_GOLD, SILVER, STEEL, WHITE, blade, blend,
                     bolt, crescent, crystal, gem, star, thorn)

BRACE = 0.24
CANT = -9  # Degrees. Archers lean the bow, and from behind an upright one is only a post.
CAM_RADIUS = 0.052

# The upper limb from the side, as (y, z) from the riser to the tip.
LONGBOW = (0.19, 0), (0.33, -0.05), (0.47, -0.135), (0.61, -BRACE)
WAND = (0.19, 0), (0.34, -0.07), (0.48, -0.17), (0.58, -BRACE), (0.64, -0.225)
RECURVE = (0.19, 0), (0.31, -0.055), (0.43, -0.16), (0.53, -0.23), (0.61, -0.235), (0.66, -0.18)
HORN = (0.19, 0), (0.30, 0.02), (0.41, -0.06), (0.48, -0.19), (0.56, -BRACE), (0.63, -0.17)
SCROLL = (0.19, 0), (0.33, -0.03), (0.44, -0.14), (0.54, -0.235), (0.63, -0.21), (0.63, -0.12)
ZIGZAG = (0.19, 0), (0.29, 0.025), (0.35, -0.07), (0.44, -0.06), (0.50, -0.19), (0.58, -BRACE), (0.66, -0.21)
COMPOUND = (0.19, 0), (0.30, 0.01), (0.41, -0.06), (0.49, CAM_RADIUS - BRACE)

# A limb's section. Face 1 looks down range and face 4 at the shooter; the others are the bevels.
SECTION = np.array([(1, -0.3), (0.45, 1), (-0.45, 1), (-1, -0.3), (-0.45, -1), (0.45, -1)])
SPINE, BELLY = 1, 4

# The riser from bottom to top as (y, x, z, half width, half depth). It steps aside above the rest.
RISER = np.array([
    (-0.205, 0, -0.003, 0.019, 0.018), (-0.168, 0, 0.008, 0.019, 0.029), (-0.140, 0, 0.004, 0.014, 0.020),
    (-0.034, 0, 0.002, 0.014, 0.020), (-0.015, 0.006, 0.006, 0.024, 0.029), (-0.007, 0.007, 0.006, 0.024, 0.029),
    (-0.002, 0.020, 0.008, 0.013, 0.027), (0.040, 0.022, 0.016, 0.012, 0.024), (0.085, 0.020, 0.018, 0.012, 0.024),
    (0.125, 0.014, 0.014, 0.013, 0.026), (0.155, 0.006, 0.009, 0.016, 0.027), (0.178, 0.001, 0.004, 0.019, 0.026),
    (0.205, 0, -0.003, 0.019, 0.018)])


@dataclass
class Bow:
    curve: tuple
    limb: tuple  # colours from the riser to the tip
    stripe: str
    riser: str
    trim: str
    grip: str = LEATHER
    string: str = IVORY
    girth: float = 1.0
    bands: tuple = ()  # the limb's segments that are ringed in the trim's colour
    jewel: str = None
    wooden: bool = False
    on_limb: Callable = lambda bow: []  # ornaments of the upper limb, mirrored below
    on_riser: Callable = lambda bow: []

    @property
    def path(self):
        points = np.array([(0, y, z) for y, z in self.curve])
        return points if self.curve is ZIGZAG else spline(points, 11)

    @property
    def tip(self):
        """Where the string leaves the upper limb, before the bow is canted."""
        return 0, self.path[self.path[:, 2].argmin(), 1], -BRACE

    def at(self, t, out=0.0, along=0.0, x=0.0):
        """The point a fraction t up the limb, moved down range of it, along it and sideways."""
        def sample(rows):
            return np.array([np.interp(t, np.linspace(0, 1, len(rows)), column) for column in rows.T])

        heading = unit(sample(np.gradient(self.path, axis=0)))
        return sample(self.path) + heading * along + np.cross((1, 0, 0), heading) * out + (x, 0, 0)


def _striped(skin, colors, stripe, bands=(), trim=None):
    """Paints a skin of SECTION by segment, with a stripe down its belly and spine."""
    paint = np.broadcast_to(np.reshape(colors, (-1, 1, 1, 1, 4)), (len(skin) // 12, 6, 2, 3, 4)).copy()
    paint[:, [SPINE, BELLY]] = rgba(stripe)
    for band in bands:
        paint[band] = rgba(trim)
    return skin.paint(paint.reshape(-1, 3, 4))


def _limb(bow):
    path = bow.path
    t = np.linspace(0, 1, len(path))
    sizes = np.stack([np.interp(t, (0, 0.3, 1), (0.018, 0.026, 0.009)),
                      np.interp(t, (0, 0.3, 1), (0.017, 0.019, 0.008))], axis=1) * bow.girth
    skin = tube(path, sizes, caps=False, section=SECTION)
    skin = _striped(skin, blend(bow.limb, t[:-1] / t[-2]), bow.stripe, bow.bands, bow.trim).smooth(35)
    nock = thorn(bow.at(1, along=-0.004), bow.at(1, along=0.035), 0.013 * bow.girth, [bow.trim], thin=1)
    pocket = tube([bow.at(0, along=along) for along in (-0.016, 0, 0.03)],
                  np.outer((0.019, 0.024, 0.0225), (1, 1)) * max(bow.girth, 0.95), caps=False, section=SECTION)
    return (skin + pocket.paint(bow.trim)).material(MATTE if bow.wooden else GLOSSY) + nock + _chevrons(bow, sizes)


def _chevrons(bow, sizes):
    """Markings on the limb's belly, the part of it that the shooter sees."""
    def mark(t):
        width, thickness = (np.interp(t, np.linspace(0, 1, len(sizes)), column) for column in sizes.T)
        corners = (0, 0), (0, 0.012), (width * 0.45, 0.002), (width * 0.45, -0.01)
        return polygon(*(bow.at(t, -thickness - 0.002, along, x) for x, along in corners)).mirrored()

    return join(map(mark, (0.13, 0.17, 0.21))).paint(bow.trim if bow.wooden else bow.riser).material(GLOSSY)


def _on_window(shape, y):
    """Lays a shape on the riser's back, beside the sight."""
    x, z, _, depth = (np.interp(y, RISER[:, 0], column) for column in RISER.T[1:])
    return shape.move(x, y, z - depth - 0.002)


def _riser(bow):
    rings = [[(x + u * width, y, z + v * depth) for u, v in SECTION] for y, x, z, width, depth in RISER]
    body = _striped(loft(rings), rgba(bow.riser), bow.stripe).smooth(35).material(MATTE if bow.wooden else GLOSSY)
    wrap = lathe([(0.015, -0.146), (0.019, -0.138), (0.020, -0.08), (0.018, -0.034), (0.015, -0.026)], 6, False)
    for y in () if bow.wooden else (0.062, 0.092, 0.122):
        body += _on_window(disc(0.0036, 6).scale(1, 2.6, 1).rotate(z=(y - 0.04) * 170).paint(BLACK), y)
    return body + wrap.scale(1, 1, 1.4).move(z=0.003).paint(bow.grip).smooth(70)


def _jewels(bow):
    if not bow.jewel:
        return Mesh()
    boss = gem(0.028, bow.jewel).scale(0.8, 1.2, 1.9).rotate(y=90).move(*bow.at(0.02))
    boss += gem(0.013, bow.jewel).scale(1, 1.3, 1).move(*bow.at(0.02, -0.024 * bow.girth))
    return boss.mirrored("y") + _on_window(gem(0.008, bow.jewel).scale(1, 1.7, 1), 0.028)


def build(bow):
    """Upright; the templates cant it."""
    return join([_riser(bow), join([_limb(bow), *bow.on_limb(bow)]).mirrored("y"), _jewels(bow), *bow.on_riser(bow)])


# Ornaments


def _row(bow, shape, start, end, count, size, width, colors, sweep=0.8, shrink=0.6, splay=0.55, **options):
    """Shapes along the limb's spine, swept towards the tip and splayed so that the shooter sees them too."""
    row = []
    for index, t in enumerate(np.linspace(start, end, count)):
        scale = 1 + (shrink - 1) * index / max(count - 1, 1)
        reach = size * scale
        tip = bow.at(t, reach, reach * sweep, reach * splay * (-1) ** (index + 1))
        row.append(shape(bow.at(t), tip, width * scale, colors, **options))
    return row


def _sideways(shape, point):
    return shape.rotate(y=90).move(*point)


def _stabiliser(length, color, weight, twin=False):
    def rod(reach):
        shaft = lathe([(0.008, 0), (0.007, reach)], 5, False).paint(color)
        return (shaft + lathe([(0.015, reach), (0.015, reach + 0.04)], 6).paint(weight)).rotate(x=90).material(GLOSSY)

    rods = rod(length) + (rod(0.09).rotate(15, 118, 0).mirrored() if twin else Mesh())
    return rods.move(0, -0.168, 0.03)


def _truss(color, reach=0.1):
    """A bridge in front of the riser."""
    path = [(0, -0.2, 0), (0, -0.13, reach * 0.8), (0.02, 0, reach), (0.02, 0.13, reach * 0.8), (0, 0.2, 0)]
    return tube(path, 0.012, 4, caps=False).paint(color).material(GLOSSY)


def _cam(bow, rim, hub):
    wheel = lathe([(CAM_RADIUS, -0.008), (CAM_RADIUS, 0.008)], 12).paint(rim).rotate(z=90).material(GLOSSY)
    return [wheel.move(*bow.at(1)), _sideways(star(CAM_RADIUS * 0.95, hub, 4, 0.4).scale(1, 1, 1.6), bow.at(1))]


def _cables(color):
    return tube([(0.012, 0.49, -0.15), (0.012, -0.49, -0.21)], 0.002, 3, caps=False).paint(color).mirrored("y")


def _vine(bow, color, radius=0.03, turns=2.5, thickness=0.008):
    path = [bow.at(t, radius * np.cos(turns * 7 * t), x=radius * np.sin(turns * 7 * t))
            for t in np.linspace(0, 0.8, 17)]
    return tube(path, thickness, 3, caps=False).paint(color).smooth(130).material(GLOSSY)


def _head(bow, color, eye, fang=IVORY, size=1.0):
    """A serpent's open jaws at the limb's tip."""
    neck = bow.at(1, along=-0.02)
    return [blade(neck, bow.at(1, -0.025 * size, 0.11 * size), 0.03 * size, [color], thin=0.9),
            thorn(neck, bow.at(1, 0.05 * size, 0.075 * size), 0.016 * size, [color, fang]),
            _sideways(gem(0.011 * size, eye, 4).scale(1, 1, 4), bow.at(1, -0.014, 0.03))]


def _dial(point):
    face = lathe([(0.062, -0.012), (0.062, 0.012)], 12).paint(BRASS)
    face += lathe([(0.048, -0.015), (0.048, 0.015)], 12).paint(IVORY)
    hands = tube([(0, 0, 0.04), (0, 0, 0), (0.028, 0, -0.012)], np.tile((0.018, 0.005), (3, 1)), 4, side=(0, 1, 0))
    return (face + hands.paint(BLACK)).rotate(z=90).move(*point).material(GLOSSY)


def _beak(color, reach=0.15, y=-0.17):
    """A pair of spurs that guard the hand."""
    return thorn((0.008, y, 0.01), (0.015, y * 0.35, reach), 0.026, color, bend=(0, -0.03, 0.02)).mirrored("y")


FIRE = "#e0261c", "#ff8a1c", "#ffe45c"
ICE = "#3f9fe8", "#a5e6ff", WHITE

BOWS = {
    1: Bow(LONGBOW, ("#d9ab6a",), "#ebc78e", "#cf9d5c", "#a9773e", girth=0.78, wooden=True,
           on_limb=lambda b: _row(b, blade, 0.55, 0.55, 1, 0.06, 0.02, ("#4c9a2a", "#9bd94e"), splay=0.6)),
    2: Bow(WAND, ("#b9bd62", "#d9d98a"), "#f0ebb4", "#a5a352", "#5f8f35", "#4d7030", girth=0.8, wooden=True,
           on_limb=lambda b: _row(b, blade, 0.3, 0.75, 3, 0.06, 0.014, ("#3f8f3a", "#a3dc62"), 1.2, 0.9, 0.6)),
    3: Bow(LONGBOW, ("#8a5428", "#a86c35"), "#c8914f", "#7a4620", "#e3cf9f", "#3f2817", girth=1.15, bands=(3, 7),
           wooden=True, on_riser=lambda b: [_beak(("#7a4620", "#c8914f"), 0.08)]),
    4: Bow(RECURVE, (WHITE,), "#2476e0", "#2476e0", CARBON, CARBON, WHITE, 0.92, (7,),
           on_riser=lambda b: [_stabiliser(0.13, SILVER, CARBON)]),
    5: Bow(HORN, ("#f0701e", "#f0701e", "#ff9a3d"), IVORY, "#d9571a", BLACK, BLACK,
           on_limb=lambda b: [blade(b.at(0.8), b.at(1, 0.04, 0.07), 0.036, ("#ff9a3d", "#ff9a3d", WHITE, WHITE)),
                              *_row(b, thorn, 0.05, 0.2, 2, 0.07, 0.03, ("#f0701e", "#f0701e", BLACK), 0.4, 0.9)]),
    6: Bow(WAND, (CARBON,), "#ffd52e", "#ffd52e", SILVER, BLACK, WHITE, bands=(6,),
           on_riser=lambda b: [_truss("#ffd52e", 0.08), _stabiliser(0.27, CARBON, "#ffd52e")]),
    16: Bow(RECURVE, ("#3c6fb5", "#a9cdf2"), WHITE, "#35598f", "#ffb92e", "#22334f", WHITE,
            on_limb=lambda b: _row(b, blade, 0.12, 0.5, 4, 0.06, 0.017, ("#3c6fb5", "#e6f2ff"), 1.9, 0.9),
            on_riser=lambda b: [thorn((0, -0.168, 0.02), (0, -0.168, 0.24), 0.022, ("#ff9a1c", "#ffd95c"))]),
    17: Bow(COMPOUND, ("#6b3a26",), BRASS, "#54301f", BRASS, BLACK, girth=1.15, bands=(5,),
            on_limb=lambda b: [_sideways(star(0.07, BRASS, 10, 0.72), b.at(1)),
                               _sideways(gem(0.024, "#4fd6c8").scale(1, 1, 2), b.at(1))],
            on_riser=lambda b: [_dial((0, -0.19, 0.07)), _truss(BRASS, 0.08), _cables(BRASS)]),
    18: Bow(SCROLL, ("#f4f6f2",), "#b9c4cc", SILVER, "#3d4148", "#59636e", WHITE, 1.05, (2, 5), "#9be06a",
            on_limb=lambda b: _row(b, blade, 0.15, 0.6, 4, 0.07, 0.024, (STEEL, WHITE), 0.5, 0.7, 0.5),
            on_riser=lambda b: [_truss(SILVER, 0.09)]),
    19: Bow(HORN, ("#5a3a20", "#7a5230"), "#3f8f3a", "#4c301a", BRASS, "#24481f", girth=1.1, jewel="#ffb02e",
            wooden=True,
            on_limb=lambda b: [_vine(b, "#57b83c"),
                               *_row(b, blade, 0.1, 0.75, 5, 0.085, 0.03, ("#23762c", "#8fdc4a"), 0.7, 0.7, 0.5)]),
    20: Bow(RECURVE, ("#7a3de0", "#ff6fc0"), PALE_GOLD, "#6630c4", GOLD, "#3a1c75", PALE_GOLD, 1.1, jewel="#ff6fc0",
            on_limb=lambda b: [star(size, GOLD).rotate(y=65).move(*b.at(t, out))
                               for t, out, size in ((0.25, 0.055, 0.06), (0.52, 0.045, 0.04), (1, 0, 0.075))],
            on_riser=lambda b: [_truss(GOLD)]),
    21: Bow(COMPOUND, (CARBON, "#4a566e"), "#35d5ff", "#56637a", "#35d5ff", BLACK, "#9beaff", 1.25,
            on_limb=lambda b: [*_cam(b, CARBON, "#35d5ff"),
                               *_row(b, thorn, 0.2, 0.7, 3, 0.06, 0.03, (CARBON, "#35d5ff"), 1.3, 1)],
            on_riser=lambda b: [_truss("#56637a", 0.11), _stabiliser(0.2, CARBON, "#35d5ff", True), _cables(STEEL)]),
    22: Bow(HORN, ("#d81e30",), "#ff6a55", "#9c1224", BLACK, BLACK, "#ffb0a0", 1.2, (2, 4, 6, 8), "#ffd52e",
            on_limb=lambda b: [*_head(b, "#d81e30", "#ffd52e"),
                               *_row(b, thorn, 0.15, 0.55, 3, 0.06, 0.02, (BLACK, "#ff3b3b"), -0.5, 0.8)],
            on_riser=lambda b: [_beak((IVORY, WHITE))]),
    23: Bow(SCROLL, ("#0f9c6c", "#5fe6ac"), "#c8ffe0", "#0b7d58", GOLD, "#0a4534", PALE_GOLD, 1.25, jewel="#ff4a4a",
            on_limb=lambda b: [_vine(b, GOLD, 0.033, 3), *_head(b, "#35cf92", "#ff4a4a", GOLD, 1.1)],
            on_riser=lambda b: [_truss(GOLD), _beak(("#0f9c6c", "#9cf5cc"), 0.17)]),
    24: Bow(RECURVE, ("#2c2860", "#5a4fb0"), "#b9b0f5", "#25214d", SILVER, BLACK, "#cfc8ff", 1.2, jewel="#ffb51c",
            on_limb=lambda b: _row(b, blade, 0.08, 0.7, 8, 0.12, 0.034, ("#25214d", "#5a4fb0", "#ddd8ff"), 0.7, 0.55),
            on_riser=lambda b: [crescent(0.06, IVORY).rotate(z=-90).rotate(y=-90).move(0.02, 0, 0.12),
                                _truss("#5a4fb0", 0.07)]),
    25: Bow(ZIGZAG, ("#ffd21e", "#fff07a"), "#2a4bd8", "#22318c", "#5fe0ff", BLACK, "#9beaff", 1.4, jewel="#5fe0ff",
            on_limb=lambda b: [bolt(size, color).rotate(y=75).rotate(x=tilt).move(*b.at(t)) for t, size, tilt, color in
                               ((0.1, 0.2, 62, "#ffe23d"), (0.48, 0.17, 35, "#5fe0ff"), (0.8, 0.14, 25, "#ffe23d"))],
            on_riser=lambda b: [_truss("#ffd21e", 0.11), _stabiliser(0.2, "#22318c", "#ffd21e", True)]),
    26: Bow(HORN, ("#e89a14", GOLD), WHITE, "#c47c10", WHITE, "#5a3010", PALE_GOLD, 1.25, jewel="#2f9bff",
            on_limb=lambda b: [*_row(b, blade, 0.1, 0.85, 8, 0.085, 0.026, ("#b8700c", GOLD, PALE_GOLD), 1.1, 1.35),
                               *_row(b, blade, 0.05, 0.4, 4, 0.05, 0.02, (IVORY, WHITE), 1.2, 1, 0.9)],
            on_riser=lambda b: [_beak((GOLD, PALE_GOLD), 0.19), _truss(WHITE, 0.08)]),
    27: Bow(ZIGZAG, ("#6cc4f7", "#e2f8ff"), WHITE, "#4aa5e8", "#d5f4ff", "#1e4f8f", WHITE, 1.35, jewel="#2a6bff",
            on_limb=lambda b: [*_row(b, crystal, 0.05, 0.95, 7, 0.15, 0.028, ICE, 0.55, 0.6),
                               *_row(b, crystal, 0.12, 0.8, 6, 0.07, 0.018, ICE, 0, 0.7, 0.8)],
            on_riser=lambda b: [_sideways(star(0.085, WHITE, 6, 0.35), (0.02, 0, 0.12)), _beak(ICE, 0.16)]),
    28: Bow(SCROLL, FIRE, PALE_GOLD, "#c41c1c", GOLD, "#5c0f12", "#ffd98a", 1.3, jewel="#35e0d0",
            on_limb=lambda b: [*_row(b, blade, 0.05, 0.8, 8, 0.18, 0.036, FIRE, 0.8, 0.55, bend=(0, -0.02, 0.02)),
                               *_row(b, blade, 0.05, 0.5, 5, 0.07, 0.02, (GOLD, WHITE), 1, 0.8, 0.8)],
            on_riser=lambda b: [_beak((GOLD, FIRE[0]), 0.2), _truss(GOLD, 0.09)]),
    29: Bow(HORN, ("#2b2230", "#5a1f2e"), "#ff6a1c", "#2b2230", "#e03a1c", "#7a1616", "#8fe8ff", 1.5, (3, 6),
            "#ff8a1c",
            on_limb=lambda b: [*_row(b, thorn, 0.05, 0.8, 7, 0.16, 0.032, ("#7a1616", "#ff6a1c", IVORY), 0.5, 0.5,
                                     bend=(0, -0.015, 0.015)),
                               *_row(b, thorn, 0.1, 0.6, 6, 0.04, 0.014, (IVORY,), 0.8, 0.8, 1.4),
                               *_head(b, "#b81e1e", "#ffe45c", size=1.35)],
            on_riser=lambda b: [_beak(("#2b2230", IVORY), 0.22), _truss("#e03a1c")]),
    30: Bow(SCROLL, (WHITE, "#cfe0ff"), GOLD, WHITE, GOLD, "#3346b8", "#aef4ff", 1.35, (3,), "#45dcff",
            on_limb=lambda b: [*_row(b, blade, 0.08, 0.62, 6, 0.19, 0.032, (GOLD, WHITE, "#7fdcff"), 0.9, 0.6),
                               *_row(b, crystal, 0.1, 0.5, 4, 0.075, 0.014, ("#7a5cff", "#aef4ff"), 0.7, 0.8, 0.9),
                               star(0.085, GOLD, 4, 0.3).rotate(y=65).move(*b.at(1))],
            on_riser=lambda b: [crescent(0.115, GOLD, 0.14).rotate(z=-90).rotate(y=-90).move(0.025, 0, 0.15),
                                _sideways(star(0.07, "#7fe8ff", 8, 0.4), (0.025, 0, 0.16))]),
}
