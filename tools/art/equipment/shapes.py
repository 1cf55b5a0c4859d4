"""Colours and ornaments that bows, arrows and sights share."""

import numpy as np

from mesh import GLOSSY, UNLIT, circle, extrude, lathe, loft, mix, plate, rgba, spline, tube, unit

GOLD, PALE_GOLD, BRASS, COPPER = "#ffc428", "#ffeb9a", "#d9a441", "#dd7a3c"
SILVER, STEEL, CARBON, BLACK = "#dfe6ee", "#8d99a8", "#343a47", "#1b1e27"
WHITE, IVORY, LEATHER = "#ffffff", "#f7edd3", "#6b3f22"


def blend(colors, amounts):
    """Samples a gradient through evenly spaced colours."""
    stops = np.array([rgba(color) for color in colors])
    return np.stack([np.interp(amounts, np.linspace(0, 1, len(stops)), channel) for channel in stops.T], axis=-1)


def _fade(mesh, root, tip, colors):
    span = np.subtract(tip, root)
    return mesh.paint(lambda points: blend(colors, (points - root) @ span / (span @ span)))


def blade(root, tip, width, colors, bend=(0, 0, 0), swell=(0.55, 1, 0.75, 0), side=(1, 0, 0), thin=0.45):
    """A leaf, feather, flame or horn: thin along `side`, its middle pushed aside by `bend`."""
    path = spline([root, np.add(root, tip) / 2 + bend, tip], len(swell))
    shape = tube(path, np.outer(swell, (width * thin, width)), 4, caps=False, side=side)
    return _fade(shape, root, tip, colors).material(GLOSSY)


def thorn(root, tip, width, colors, **options):
    return blade(root, tip, width, colors, **{"swell": (1, 0.6, 0), "thin": 0.7, **options})


def crystal(root, tip, radius, colors, sides=5):
    path = np.add(root, np.outer((0, 0.68, 1), np.subtract(tip, root)))
    shape = tube(path, np.multiply(radius, (0.55, 1, 0)), sides, caps=False)
    return _fade(shape, root, tip, colors).mottle(0.1).material(GLOSSY)


def gem(radius, color, sides=6):
    """A cut stone that faces the shooter and shines by itself."""
    stone = lathe([(0, -0.7 * radius), (radius, 0), (0, 0.7 * radius)], sides, False, start=90).rotate(x=90)
    glint = stone.face_normals[:, :2] @ unit((-0.5, 1))
    lit = mix(color, WHITE, glint * 0.9)[:, None]
    return stone.paint(lit).shade(1 + np.minimum(glint, 0) * 0.5).material(UNLIT)


def star(radius, color, points=5, inner=0.45):
    """Faceted on both sides, in the x-y plane."""
    rim = circle(radius, 2 * points, 90) * np.tile([[1], [inner]], (points, 1))
    rows = [[(0, 0, radius * 0.35)] * len(rim), [(x, y, 0) for x, y in rim], [(0, 0, -radius * 0.35)] * len(rim)]
    return loft(rows).paint(color).material(GLOSSY)


def crescent(radius, color, thickness=0.22):
    """In the x-y plane, its horns towards +y."""
    path = [(x, y, 0) for x, y in circle(radius, 10, 126)[:9]]
    swell = np.sin(np.linspace(0, np.pi, len(path))).round(9) * radius * thickness * 1.5
    return tube(path, np.outer(swell, (0.6, 1)), 4, caps=False, side=(0, 0, 1)).paint(color).material(GLOSSY)


def bolt(length, color):
    """A flash of lightning from the origin up y."""
    outline = (-0.1, 0), (0.14, 0), (0.04, 0.36), (0.24, 0.32), (-0.04, 1), (0.02, 0.54), (-0.2, 0.6)
    return extrude(np.multiply(outline, length), length * 0.12).paint(color).material(GLOSSY)


def clover(radius, colors):
    """Four leaves in the x-y plane."""
    heart = np.multiply([(0, 0), (0.45, 0.62), (0.3, 0.98), (0, 0.84), (-0.3, 0.98), (-0.45, 0.62)], radius)
    leaf = _fade(plate(heart).two_sided(), (0, 0, 0), (0, radius, 0), colors).material(GLOSSY)
    return leaf.around(4, "z")
