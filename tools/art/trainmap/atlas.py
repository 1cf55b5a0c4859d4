"""Paints the map and writes its layout.

The ground is one opaque layer, cut into strips that are plain enough to be rasterised as they scroll into view.
What stands on it is shared sprites.

A level added at the top leaves the map below it as it was: everything is placed from the foot of the map up,
each land's random draws for each layer come from a generator of their own, and a strip holds only what shows in
it, so the strips, sprites and places below the new level keep their bytes.
"""
import itertools
import math
import random
from collections import defaultdict, namedtuple

from kit import backgrounds
from kit.picture import Picture, RESOURCES, SPRITES, WHITE, WOOD, path, rect, sprite
from outputs import output, replaces

from . import props
from .lands import LANDS
from .trail import course

WIDTH = 860
HALF = WIDTH // 2
STRIP = 160
OVERLAP = 5  # So that rounding to pixels never opens a seam.
SPARE = 3  # Strips beyond either end, for when the map is dragged too far.
FOOT = SPARE * STRIP + 40
ROAD = 60

# Something to paint, and the heights between which it shows.
Mark = namedtuple("Mark", "top bottom paint")
# A thing that stands on the ground, and the room that its sprite needs: to either side, above and below its foot.
Standing = namedtuple("Standing", "thing x y scale room")
SMALL, LANDMARK, CASTLE = (58, 124, 12), (112, 176, 20), (226, 384, 28)


def placed(thing, x, y, height, scale=1, below=20):
    def paint(p):
        with p.at(round(x), round(y), scale):
            thing(p)
    return Mark(y - height * scale, y + below * scale, paint)


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def shore(y, ripple=14):
    return polyline((x, y + ripple * math.sin(x / 75 + y)) for x in range(-HALF - 20, HALF + 40, 20))


def sign_place(stretch):
    """The middle of the ribbon that names a land."""
    return 0, stretch.bottom - 128


class Plot:
    """Keeps track of the room that is left on the map."""

    def __init__(self, trail):
        self.trail = trail
        self.taken = [(stop.x, stop.y, 58) for stop in trail.stops]
        self.taken += [(chest.x, chest.y, 54) for chest in trail.chests]
        for stretch in trail.stretches:
            self.taken += [(x, sign_place(stretch)[1], 40) for x in range(-180, 181, 60)]
        for stretch in trail.stretches[1:]:
            self.taken += [(x, stretch.bottom, 46) for x in range(-HALF, HALF + 1, 40)]
        self.taken.append((course(trail.end), trail.end - 60, 200))

    def claim(self, x, y, radius, squeeze=0):
        """Takes the disc if it is free. `squeeze` lets it share that much with its neighbours."""
        crowded = any(abs(y - b) < 300 and math.hypot(x - a, y - b) < radius + r - squeeze for a, b, r in self.taken)
        if crowded or self.trail.distance(x, y) < radius + ROAD / 2:
            return False
        self.taken.append((x, y, radius))
        return True


def draws(stretch, layer):
    """The random draws of one layer of a land."""
    return random.Random(f"{stretch.scene} {layer}")


def ground(stretch):
    land = LANDS[stretch.scene]

    def fill(p):
        _, view_top, _, _ = p.view  # Cut off at the strip, so that a strip below the top is not changed by it.
        top = max(stretch.top - 40, view_top - 20)
        p.fill(path(f"{shore(stretch.bottom or FOOT)}V{top}H{-HALF - 20}Z"), land.ground.base)
    yield Mark(stretch.top - 30, (stretch.bottom or FOOT) + 30, fill)

    def patch(p):
        p.fill(path("M-110 0Q-110 -42 -50 -40Q-20 -62 40 -50Q116 -46 112 -2Q108 36 40 34Q0 52 -50 38Q-110 36 -110 0Z"),
               land.ground.light)

    def tuft(p):
        p.fill(path("M-10 0L-13 -12L-4 -5L0 -17L4 -5L13 -12L10 0Z"), land.ground.dark)

    def specks(colour):
        return lambda p: p.line(path("M0 0h.1M15 -8h.1M-9 -14h.1"), colour, 7)

    rng = draws(stretch, "patches")
    for y in range(stretch.bottom - 110, stretch.top + 90, -105):
        yield placed(patch, rng.uniform(-HALF, HALF), y, 60, round(rng.uniform(0.6, 1.3), 1), below=60)
    rng = draws(stretch, "tufts")
    for y in range(stretch.bottom - 30, stretch.top, -14):
        thing = specks(rng.choice(land.specks)) if rng.random() < 0.45 else tuft
        yield placed(thing, rng.uniform(-HALF, HALF), y, 20, below=5)


def river(stretch):
    water, line = LANDS[stretch.scene].water, path(shore(stretch.bottom))

    def paint(p):
        for colour, width in (("#f6e6b8", 92), (water.dark, 74), (water.base, 60)):
            p.line(line, colour, width)
        ripples = (f"M{x} {stretch.bottom + 14 * math.sin(x / 75 + stretch.bottom) + x % 3 * 12 - 12:.0f}h22"
                   for x in range(-HALF, HALF, 59))
        p.line(path("".join(ripples)), water.light, 4)
    return Mark(stretch.bottom - 70, stretch.bottom + 70, paint)


def road(trail, stretch):
    hue = LANDS[stretch.scene].road
    bottom, top = stretch.bottom or FOOT, max(stretch.top, trail.end)

    def paint(p):
        _, view_top, _, view_height = p.view
        heights = [y for y in range(bottom, top, -6) if view_top - 60 < y < view_top + view_height + 60]
        line = path(polyline((course(y), y) for y in heights))
        with p.at(0, 4):
            p.line(line, hue.dark, ROAD + 2)
        p.line(line, hue.base, ROAD)
        p.line(line, hue.light, ROAD - 12)
        steps = (point for point in footsteps if heights[-1] <= point[1] <= heights[0])
        p.line(path("".join(f"M{x:.0f} {y:.0f}h.1" for x, y in steps)), hue.base, 9)

    footsteps = list(spaced(bottom, top, 26))
    return Mark(top - 40, bottom + 40, paint)


def spaced(bottom, top, gap):
    """Points along the trail, `gap` apart."""
    last = (math.inf, math.inf)
    for quarter in range(bottom * 4, top * 4, -1):
        point = course(quarter / 4), quarter / 4
        if math.dist(point, last) >= gap:
            yield (last := point)


def bridge(stretch):
    planks = list(spaced(stretch.bottom + 62, stretch.bottom - 66, 15))

    def paint(p):
        sides = [], []
        for (x, y), (x1, y1) in zip(planks, planks[1:]):
            across = (y1 - y) * 2.4, (x - x1) * 2.4
            sides[0].append((x + across[0], y + across[1]))
            sides[1].append((x - across[0], y - across[1]))
        p.line(path(polyline(planks[1:-2])), WOOD.dark, 62)
        p.line(path("".join(polyline(ends) for ends in zip(*sides))), WOOD.light, 13)
        for side in sides:
            p.line(path(polyline(side)), WOOD.dark, 8)
            p.line(path("".join(f"M{x:.0f} {y:.0f}v-9" for x, y in side[::3])), WOOD.base, 11)
    return Mark(stretch.bottom - 120, stretch.bottom + 120, paint)


def scenery(plot, stretch):
    land = LANDS[stretch.scene]
    top = max(stretch.top, plot.trail.end - 60)

    rng = draws(stretch, "landmarks")
    landmarks = itertools.cycle(land.landmarks)
    y = stretch.bottom - 200
    while y > top + 100:
        x = next((x for x in rng.sample(range(-230, 231, 20), 24) if plot.claim(x, y, 92)), None)
        if x is not None:
            yield Standing(next(landmarks), x, y + 56, 1, LANDMARK)
        y -= 12 if x is None else 330

    rng = draws(stretch, "woods")
    for y in range(stretch.bottom + 10, top, -9):
        x = rng.choice((-1, 1)) * rng.uniform(280, HALF + 10)
        if plot.claim(x, y - 44, 44, squeeze=22):
            yield Standing(rng.choice(land.woods), round(x), y, rng.choice((0.85, 1, 1.15)), SMALL)

    rng = draws(stretch, "details")
    details = itertools.cycle(land.details)
    for y in range(stretch.bottom, top, -5):
        x = rng.uniform(-290, 290)
        if plot.claim(x, y - 34, 44, squeeze=-8):
            yield Standing(next(details), round(x), y, 1, SMALL)


def horizon(trail):
    """The sky and the mountains behind the castle."""
    base = trail.end - 120

    def paint(p):
        p.fill(rect(-HALF, trail.top - FOOT, WIDTH, FOOT), "#3b8ff0")
        p.fill(rect(-HALF, trail.top - 10, WIDTH, base - trail.top + 20), ("#3b8ff0", "#8fd4ff", "#e3f6ff"))
        for x, y, scale in ((-250, -290, 0.7), (260, -310, 0.55), (30, -250, 0.4)):
            backgrounds.cloud(p, x, base + y, scale)
        for x, width, height in ((-90, 170, 170), (130, 180, 200), (-310, 200, 230), (340, 190, 180)):
            backgrounds.mountain(p, x, base + 14, width, height, "#a9c8ee", "#7fa3dc", WHITE)
        p.line(path(shore(base + 20, 10)), LANDS[trail.stretches[-1].scene].ground.base, 44)
    return Mark(trail.top - FOOT, base + 60, paint)


def marks(trail):
    """Everything that lies flat, from back to front."""
    crossings = trail.stretches[1:]
    return [*(mark for stretch in trail.stretches for mark in ground(stretch)), horizon(trail),
            *map(river, crossings), *(road(trail, stretch) for stretch in trail.stretches), *map(bridge, crossings),
            *(placed(lambda p: props.shadow(p, 48, 14), chest.x - 5, chest.y + 36, 20) for chest in trail.chests)]


def paint_scenery(trail):
    """Saves a sprite for each different thing. Gives each place's sprite, middle and scale, from back to front.

    The sprites of a kind are numbered from the foot of the map up, so that those below keep their names.
    """
    plot = Plot(trail)
    standing = [item for stretch in trail.stretches for item in scenery(plot, stretch)]
    standing.append(Standing(props.castle, round(course(trail.end)), trail.end + 10, 1, CASTLE))
    standing.sort(key=lambda item: item.y)
    variants, names = defaultdict(list), {}
    for item in reversed(standing):
        thing, (side, above, below) = item.thing, item.room
        picture = Picture(2 * side, above + below, view=(-side, -above, 2 * side, above + below))
        thing(picture)
        kind, text = thing.__qualname__.partition(".")[0], picture.text()
        if is_new := text not in variants[kind]:
            variants[kind].append(text)
        names[id(item)] = name = f"trainmap/scenery/{kind}_{variants[kind].index(text) + 1}"
        if is_new:
            picture.save(name)
    return [(names[id(item)], item.x, round(item.y - (item.room[1] - item.room[2]) / 2 * item.scale), item.scale)
            for item in standing]


def paint_strips(trail, count):
    everything = marks(trail)
    for index in range(count + 2 * SPARE):
        top, height = (SPARE - index - 1) * STRIP - OVERLAP, STRIP + OVERLAP
        with sprite(f"trainmap/land/{index + 1}", WIDTH, height, view=(-HALF, top, WIDTH, height)) as p:
            for mark in everything:
                if mark.top < top + height and mark.bottom > top:
                    mark.paint(p)


def layout(trail, count, places):
    def at(x, y):
        return f'pos="{x} {-y}"'

    signs = (f'<image style="ribbon-{LANDS[s.scene].ribbon}" label="{LANDS[s.scene].name}" scale="0.8" '
             f'{at(*sign_place(s))}/>' for s in trail.stretches)
    chests = (f'<include src="menus/map/Chest" name="chest{c.level}" id="{c.id}" {at(c.x, c.y)}/>' for c in trail.chests)
    levels = (f'<include src="menus/map/Level" name="btnLev{s.level}" {at(s.x, s.y)}/>' for s in trail.stops)
    strips = (f'<image style="decor" sprite="trainmap/land/{i + 1}" anchor="bottom" pos="0 {(i - SPARE) * STRIP}"/>'
              for i in range(count + 2 * SPARE))
    things = (f'<image style="decor" sprite="{name}" {at(x, y)} scale="{scale}"/>' for name, x, y, scale in places)
    lines = ["<!-- Written by tools/art/generate_map.py. -->",
             f'<box name="offsetScrll" size="{WIDTH} {count * STRIP}" anchor="bottom">',
             '  <box name="mapBG" size="fill fill">']
    lines += ['    <box name="lands" size="fill fill">', *(f"      {strip}" for strip in strips), "    </box>"]
    # The rest is placed from the foot of the map, which a level added at the top does not move.
    layers = {"scenery": things, "signs": signs, "btnLevs": levels, "chests": chests}
    for name, children in layers.items():
        lines += [f'    <box name="{name}" size="fill 0" anchor="bottom">', *(f"      {child}" for child in children),
                  "    </box>"]
    return "\n".join([*lines, "  </box>", "</box>", ""])


def draw(trail):
    count = -trail.top // STRIP
    for folder in ("land", "scenery"):
        replaces(SPRITES / "trainmap" / folder)
    paint_strips(trail, count)
    output(RESOURCES / "menus" / "map" / "Trail.xml").write_text(layout(trail, count, paint_scenery(trail)))
