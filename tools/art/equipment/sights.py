"""The sights. The origin is the point of aim; a bracket reaches right to the bow's riser.

The opening is as wide as a target at 10 m, and every reticle leaves the very centre clear.
"""

from dataclasses import dataclass, field

import numpy as np

from mesh import GLASS, GLOSSY, UNLIT, Material, Mesh, box, disc, join, lathe, mix, polygon, rgba, tube

from .bows import CANT
from .shapes import (BLACK, BRASS, CARBON, GOLD, IVORY, PALE_GOLD, SILVER, STEEL, WHITE, blade, blend,
                     crystal, gem, star)

OPENING = 0.038
WIRE = 0.0008
RETICLE = Material("reticle", unlit=True, double_sided=True)


@dataclass
class Sight:
    rim: tuple  # colours from the bottom of the ring to its top
    trim: str
    glow: str
    wires: tuple = ()  # the directions, in degrees, of the wires that run in from the ring
    marks: tuple = ()  # those of the short bright marks about the centre
    bead: int = 0  # the sides of the hollow bead at the centre
    ticks: int = 0  # range marks on each wire
    lens: str = None
    sides: int = 24
    width: float = 0.005
    ornaments: list = field(default_factory=list)


def _ring(sight, weight):
    outer = OPENING / np.cos(np.pi / sight.sides) + sight.width
    inner, edge = outer - sight.width - 0.003 * (weight - 1), 0.0012 * weight

    def band(profile):
        return lathe(profile, sight.sides, False, start=90).rotate(x=90)

    lip = band([(inner, 0.003), (inner + edge, -0.005)]).paint(sight.trim)
    body = band([(inner + edge, -0.005), (outer, -0.002), (outer - 0.001, 0.005), (inner, 0.003)])
    body = body.paint(lambda points: blend(sight.rim, points[:, 1] / outer / 2 + 0.5))
    return (lip + body).smooth(25).material(GLOSSY)


def _bracket(sight):
    bar = tube([(OPENING + 0.003, 0, 0), (0.082, 0, 0)], 0.0034, 4, caps=False).paint(sight.rim[0])
    knob = lathe([(0.0062, 0.056), (0.0062, 0.064)], 6).rotate(z=-90).paint(sight.trim)
    clamp = box(0.011, 0.02, 0.024).rotate(z=CANT).move(0.082, 0, -0.008).paint(sight.rim[0])
    return (bar + knob + clamp).material(GLOSSY)


def _stroke(start, end, width):
    return polygon((start, -width / 2, 0), (start, width / 2, 0), (end, width / 2, 0), (end, -width / 2, 0))


def _reticle(sight, weight):
    wire, clear = WIRE * weight, 0.0026 * weight ** 0.7
    # Beside a bead the marks stand well off, or together they would cover a far target.
    start = clear + (0.005 if sight.bead and sight.marks else wire)
    spoke = _stroke(start + (0.005 if sight.marks else 0), OPENING + 0.001, wire)
    for tick in range(sight.ticks):
        spoke += _stroke(-0.002, 0.002, wire).rotate(z=90).move(0.016 + 0.006 * tick)
    parts = [spoke.rotate(z=angle).paint(BLACK) for angle in sight.wires]
    mark = _stroke(start, start + 0.005, wire * 1.2).paint(sight.glow)
    parts += [mark.rotate(z=angle) for angle in sight.marks]
    if sight.bead:
        parts.append(disc(clear + wire, sight.bead, clear).paint(sight.glow).move(z=-0.0002))
        # The dark edge keeps it in view over a ring of its own colour.
        parts.append(disc(clear + wire * 1.7, sight.bead, clear + wire).paint(BLACK).move(z=-0.0002))
    return join(parts).material(RETICLE)


def _lens(color):
    """Tints only the edge of the opening."""
    def tint(points):
        edge = np.linalg.norm(points, axis=1, keepdims=True) > OPENING
        return rgba(color) * np.where(edge, (1, 1, 1, 0.45), (1, 1, 1, 0))

    # Just behind the wires, which would otherwise lie in its plane and show through it or not by a rounding.
    return disc(OPENING + 0.003, 16, OPENING * 0.72).paint(tint).move(z=0.0003).material(GLASS)


def backdrop(sight):
    """What the icon shows through the ring."""
    glass = disc((OPENING + 0.002) / np.cos(np.pi / sight.sides), sight.sides).rotate(z=90).move(z=0.002)
    return glass.gradient(mix(sight.lens or "#c4d2e0", WHITE, 0.15), WHITE).material(UNLIT)


def build(sight, weight=1.0):
    """`weight` thickens the ring and the reticle, for the icon."""
    lens = _lens(sight.lens) if sight.lens else Mesh()
    return join([_ring(sight, weight), _bracket(sight), _reticle(sight, weight), lens, *sight.ornaments])


# Ornaments are built at the top of the ring and turned into place.

RIM = OPENING + 0.004
CROSS, SALTIRE, TRIAD = (0, 90, 180, 270), (45, 135, 225, 315), (30, 150, 270)


def _spread(shape, *angles):
    return join(shape.rotate(z=angle) for angle in angles)


def _ray(length, width, colors, lean=0.0):
    return blade((0, RIM, 0), (lean, RIM + length, 0), width, colors, swell=(1, 0), side=(0, 0, 1), thin=0.7)


def _plume(length, colors, lean):
    return blade((0, RIM, 0), (lean, RIM + length, 0), 0.0055, colors, swell=(0.5, 1, 0), side=(0, 0, 1))


def _turret(color, height=0.011):
    return lathe([(0.006, RIM), (0.006, RIM + height)], 6).paint(color).material(GLOSSY)


def _stone(radius, color, sides=4):
    return gem(radius, color, sides).move(0, RIM + radius * 0.45, -0.005)


def _level(color):
    """A spirit level under the ring."""
    vial = tube([(-0.013, 0, 0), (0.013, 0, 0)], 0.0042, 5).paint(color).material(GLOSSY)
    return (vial + gem(0.003, WHITE, 4).move(z=-0.004)).move(y=-RIM - 0.005)


AURORA = "#7a4aff", "#25d5e6", "#5fff9c"

SIGHTS = {
    59: Sight((BRASS,), "#8a6420", "#ff3020", (0,), bead=10, width=0.004),
    60: Sight(("#2476e0",), WHITE, "#20e04a", (90, 270), bead=14),
    61: Sight((STEEL, SILVER), CARBON, "#ff3020", CROSS, CROSS,
              ornaments=[_ray(0.008, 0.005, (STEEL,)).around(4, "z")]),
    62: Sight(("#5a7a35",), "#e3cf9f", "#ff8a1c", (0, 180, 270), (0, 180, 270), lens="#d5ffb0", sides=8,
              ornaments=[_turret("#e3cf9f", 0.013)]),
    63: Sight((CARBON,), "#8cff2e", "#5fff1e", (270,), bead=12, lens="#8cff2e", width=0.006,
              ornaments=[_stone(0.006, "#8cff2e").around(3, "z")]),
    64: Sight(("#7a4620", "#b5733a"), GOLD, "#ff3020", TRIAD, TRIAD, lens="#ffd98a",
              ornaments=[_spread(_plume(0.014, ("#7a4620", IVORY), 0.02), -10, -35).mirrored(), _stone(0.006, GOLD)]),
    65: Sight(("#c4202e",), SILVER, "#20e04a", CROSS, CROSS, ticks=3, lens="#cfe6ff", width=0.006,
              ornaments=[_spread(_turret(SILVER), 0, 90), _level("#b4ff2e")]),
    66: Sight(("#7a3de0", "#ff7ad5"), PALE_GOLD, "#ff2ab0", (), SALTIRE, 4, lens="#ffb0f0",
              ornaments=[star(0.014, GOLD).move(0, RIM + 0.009, -0.004),
                         _spread(star(0.008, PALE_GOLD, 4).move(0, RIM + 0.004, -0.005), 50, -50, 140, -140)]),
    67: Sight((BLACK, CARBON), "#ff7a1c", "#ff5a10", CROSS, (), 12, 2, "#7fc8ff", width=0.008,
              ornaments=[_spread(_turret("#ff7a1c", 0.015), 0, 45, 90), _level("#5fff9c")]),
    68: Sight(("#1440c4", "#4fa8ff"), WHITE, "#20f0ff", (30, 90, 150, 210, 270, 330), (), 6, lens="#2f7bff", sides=6,
              width=0.008, ornaments=[crystal((0, RIM + 0.003, 0), (0, RIM + 0.022, 0), 0.0065,
                                              ("#1456e0", "#bfeaff")).around(6, "z")]),
    69: Sight(("#4c586e", WHITE), GOLD, "#ff3020", (0, 180, 270), SALTIRE, 0, 2, "#ffe9a0", width=0.006,
              ornaments=[_spread(_plume(0.02, ("#4c586e", WHITE), -0.016), -32, -48, -64).mirrored(),
                         _ray(0.016, 0.008, (GOLD,)).rotate(z=180), _stone(0.008, "#ff8a1c", 6)]),
    70: Sight((SILVER, WHITE), "#25d5e6", "#20ff9c", TRIAD, (90, 210, 330), 12, lens="#7affd5", width=0.006,
              ornaments=[_plume(0.015, AURORA, 0.016).around(11, "z")]),
    71: Sight(("#e89a14", GOLD), "#e0261c", "#ff3020", SALTIRE, CROSS, 12, lens="#ffb030", width=0.006,
              ornaments=[_ray(0.022, 0.007, (GOLD, PALE_GOLD)).around(8, "z"),
                         _ray(0.014, 0.006, ("#e0261c", "#ff8a1c")).rotate(z=22.5).around(8, "z"),
                         _stone(0.005, "#ff2a2a").around(8, "z")]),
    72: Sight(("#3a1c8f", "#7a4aff"), GOLD, "#20f0ff", CROSS, SALTIRE, 4, 1, "#b08cff", width=0.007,
              ornaments=[_spread(_plume(0.02, (GOLD, WHITE), -0.012), -24, -48, -132).mirrored(),
                         _ray(0.02, 0.008, (GOLD, PALE_GOLD)).rotate(z=180), _stone(0.012, "#45e6ff", 6),
                         _spread(_stone(0.006, "#ff5ad5"), 60, -60, 120, -120)]),
}
