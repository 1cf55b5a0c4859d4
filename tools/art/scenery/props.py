"""Built things that several ranges share. Each stands on the origin and faces the shooter."""

import numpy as np

from mesh import UNLIT, box, circle, cylinder, disc, extrude, join, loft, mix, plate, polygon, tube
from scenery.lettering import lettering
from scenery.stage import CARD, MARKERS, PAINT, PATH, TURF, VEIL, noise, patch, strip

WHITE = "#fbfbf6"
WOOD = "#b9824d"
DARK_WOOD = "#7b5233"
FESTIVE = ("#f0483e", "#ffc928", "#2f9bf0", "#ffffff", "#38c172", "#ff8a2b")
LANE_HALF_WIDTH = 2.4


def block(width, height, depth, color):
    """A box standing on the origin."""
    return box(width, height, depth).move(y=height / 2).paint(color)


def panel(width, height, color):
    """A rectangle centred on the origin, facing the shooter."""
    x, y = width / 2, height / 2
    return polygon((-x, -y, 0), (-x, y, 0), (x, y, 0), (x, -y, 0)).paint(color)


def arch(width, height, color, pointed=0.0):
    """A door or window standing on the origin."""
    radius = width / 2
    top = [(radius * np.cos(a), height - radius + radius * np.sin(a) * (1 + pointed * np.sin(a) ** 2))
           for a in np.radians([0, 45, 90, 135, 180])]
    return plate([(-radius, 0), (radius, 0), *top]).paint(color)


def beam(start, end, thickness, color, sides=4):
    return tube([start, end], thickness * 0.7, section=circle(1, sides, 45), caps=False).paint(color)


def gable_roof(width, height, depth, color, thickness=0.3):
    """Its ridge runs along z."""
    half = width / 2
    return extrude([(-half, 0), (0, height), (half, 0), (half, thickness), (0, height + thickness * 1.3),
                    (-half, thickness)], depth).paint(color)


def cabin(wall, roof, window="#9fdcf5", trim=WHITE):
    """A gabled house 6 m wide."""
    house = extrude([(-3, 0), (3, 0), (3, 3), (0, 5), (-3, 3)], 5).paint(wall)
    pane = panel(1.3, 1.3, trim) + panel(1, 1, window).material(UNLIT).move(z=-0.04)
    front = pane.move(1.8, 1.7).mirrored() + arch(1.2, 2.3, DARK_WOOD) + disc(0.4, 8).paint(trim).move(y=3.6)
    return (house + front.move(z=-2.56) + gable_roof(7.4, 2.45, 6, roof).move(y=2.55) +
            block(0.7, 2, 0.7, "#a8968a").move(1.6, 3.6, 0.5))


def emblem(radius):
    """The sport's colours as a badge."""
    bands = ("#ffd326", "#ef3e36", "#23a7e8", WHITE)
    return join(disc(radius * (i + 1) / 4, 16, radius * i / 4).paint(color) for i, color in enumerate(bands))


def flag(colors, height=6, width=1.7):
    """A pole whose pennant has a stripe of each colour."""
    along = np.linspace(0, 1, 5)
    edges = np.linspace(-0.31, 0.31, len(colors) + 1)
    rows = [np.stack([along * 1.2, edge * (1 - along) - 0.31 + 0.06 * np.sin(along * 6), 0.08 * np.sin(along * 7)], 1)
            for edge in edges]
    cloth = join(loft(rows[i:i + 2], closed=False).paint(color) for i, color in enumerate(colors))
    cloth = cloth.shade(0.92 + 0.1 * np.cos(cloth.positions[..., 0] * 9.5)).material(CARD)
    return (cylinder(height * 0.011, height, 4, caps=False).paint(WHITE) +
            cloth.scale(width).move(y=height - 0.05))


def feather_flag(color, accent):
    sail = plate([(0, 1.15), (0.62, 1.3), (0.66, 2.5), (0.62, 3.3), (0.45, 3.62), (0.17, 3.5), (0, 3.0)])
    hem = plate([(0, 0.7), (0.58, 0.95), (0.62, 1.3), (0, 1.15)]).paint(accent)
    badge = (disc(0.22, 8, 0.14) + disc(0.07, 6)).paint(WHITE).move(0.33, 2.75, -0.02)
    cloth = sail.gradient(color, mix(color, WHITE, 0.2)) + hem + badge
    return cylinder(0.03, 3.05, 3, caps=False).paint("#44506a") + cloth.material(CARD)


def bunting(start, end, count, sag, colors=FESTIVE, size=0.45):
    along = np.linspace(0, 1, count + 1)[:, None]
    line = np.add(start, np.subtract(end, start) * along) - (0, sag, 0) * (4 * along * (1 - along))
    return join(polygon(a, b, (a + b) / 2 - (0, size, 0)).paint(colors[i % len(colors)])
                for i, (a, b) in enumerate(zip(line, line[1:]))).material(CARD)


def rail_fence(length, color, height=1.0, spacing=3, cap=None):
    """Runs down range from the origin."""
    posts = join(beam((0, 0, z), (0, height, z), 0.13, color) for z in np.arange(0, length + 0.1, spacing))
    rails = join(box(0.05, 0.11, length).move(0, height * y, length / 2) for y in (0.45, 0.82)).paint(color)
    return posts + rails + (box(0.16, 0.07, length).move(0, height, length / 2).paint(cap) if cap else join([]))


def bench(color=WOOD):
    legs = block(0.08, 0.42, 0.4, "#3d4658").move(0.65).mirrored()
    return legs + block(1.6, 0.07, 0.45, color).move(y=0.42) + block(1.6, 0.28, 0.05, color).move(0, 0.6, 0.22)


def glow(radius, color, sides=8):
    """A halo that fades towards its rim."""
    return disc(radius, sides).paint(
        lambda points: mix(color, color[:7] + "00", np.linalg.norm(points, axis=1) / radius)).material(VEIL)


def mown_lawn(light, dark, half_width, far, stripe=1.2, checker=0.0, seed=0):
    """Stripes down the lane, crossed by fainter ones when `checker` is set."""
    cuts = [-12, 0, *range(5, 56, 5), far] if checker else [-12, 0, 4, 8, 14, 22, 34, 50, far]
    cells = []
    for column, x in enumerate(np.arange(-half_width, half_width - 0.01, stripe)):
        for row, (near, end) in enumerate(zip(cuts, cuts[1:])):
            cell = strip(x, x + stripe, near, end, TURF).paint((light, dark)[column % 2])
            cells.append(cell.shade(1 - checker * (row % 2)))
    lawn = join(cells)
    return lawn.shade(0.86 + 0.07 * noise(lawn.positions, 9, seed) +
                      0.13 * np.clip(abs(lawn.positions[..., 2]) / 22, 0, 1))


def lane_lines(color, far=60, width=0.08):
    return strip(LANE_HALF_WIDTH - width / 2, LANE_HALF_WIDTH + width / 2, 3.6, far, PAINT).mirrored().paint(color)


def deck(rng, color, edge, front=3.6):
    """The boarded stand from which the archers shoot."""
    gaps = strip(-4.2, 4.2, -3, front - 0.1, PATH).paint(color).shade(0.6)
    boards = join(strip(x + 0.008, x + 0.342, -3, front - 0.1, PAINT).paint(color).shade(rng.uniform(0.9, 1.05))
                  for x in np.arange(-4.2, 4.19, 0.35))
    return gaps + boards + strip(-4.2, 4.2, front - 0.1, front + 0.04, PAINT).paint(edge)


def trail(rng, color, half_width, far, y=PATH, wander=0.25):
    """A path down the lane with uneven edges."""
    rows = [[(x * half_width + rng.uniform(-wander, wander), y, z + rng.uniform(-0.3, 0.3))
             for x in (-1, -0.35, 0.35, 1)] for z in np.geomspace(8, far + 14, 26) - 14]
    return loft(rows, closed=False).paint(color).mottle(0.022, rng.integers(1 << 30))


def pond(rng, x, z, width, length, water, shore):
    outline = circle(1, 14) * rng.uniform(0.9, 1.1, (14, 1)) * (width, length)
    return (patch(outline * 1.08 + (x, z), PATH + 0.003).paint(shore) +
            patch(outline + (x, z), PAINT + 0.003).gradient(*water, "z").material(UNLIT))


def distance_markers(board, ink, line, frame=WHITE):
    """Boards on alternate sides, larger with distance, each with a line across the lane."""
    parts = []
    for x, metres in MARKERS:
        label = f"{(metres - 10) * 4 + 10:g}m"  # As the HUD has it: GameUiBaseManager::GetShowDistance.
        width = 0.13 + len(label) * 0.185
        face = panel(width, 0.32, board) + lettering(label, 0.22).paint(ink).move(z=-0.012)
        sign = (box(width + 0.07, 0.39, 0.04).paint(frame) + face.move(z=-0.03)).rotate(x=14).move(y=0.26)
        sign += beam((0.3, -0.03, -0.03), (0.3, 0.2, 0.02), 0.04, frame).mirrored()
        parts.append(sign.scale(0.85 + metres * 0.019).move(x, 0, metres - 0.8))
        depth = 0.025 + metres * 0.002
        parts.append(strip(-LANE_HALF_WIDTH, LANE_HALF_WIDTH, metres - depth, metres + depth, PAINT + 0.002)
                     .paint(line))
    return join(parts)
