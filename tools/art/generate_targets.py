"""Builds resources/models/targets/: the face, its stands, tracks and obstacles, and the special targets.

A track follows the path in its target's template, and a shelf stands under the slots of its row's.
"""

from xml.etree import ElementTree

import numpy as np

from mesh import (GLOSSY, UNLIT, bevelled_box, box, circle, cylinder, disc, join, lathe, mix, plate, polygon, tube,
                  write_glb)
from outputs import RESOURCES

TEMPLATES = RESOURCES / "prefeb/Veradintide/game/target"
RING, SIDES, EYE_HEIGHT = 0.06, 40, 1.6
WHITE, BLACK, BLUE, RED, GOLD = "#fbfbf7", "#26282f", "#1fa6ea", "#ee3a34", "#ffd521"
WOOD, STRAW, STEEL, NAVY, ORANGE = "#c68a4e", "#e6b95c", "#dde4ee", "#27407c", "#ff8a2b"
TRACKS = {"circle": ("CircularMoveBridle", "#2f9bf0"), "diamond": ("DiamondMoveTarget", "#22c7b8"),
          "upright": ("VerticalLineMoveBridle", "#ffc928"), "wave": ("SArcMoveTarget", "#9b5de5"),
          "heart": ("HeartMoveTarget", "#ff4f7b"), "peach": ("PeachMoveTarget", "#ff9a5c")}


def beam(start, end, thickness, color):
    return tube([start, end], thickness * 0.707, section=circle(1, 4, 45)).paint(color)


def along_z(profile, sides):
    """A lathe whose profile gives (radius, z)."""
    return lathe(profile, sides, caps=False).rotate(x=90)


def numbers(text):
    return np.array([[float(word) for word in item.split()] for item in text.split(",")])


def template(name):
    return ElementTree.parse(TEMPLATES / f"{name}.xml").getroot()


# The face

def face():
    """Ten rings in five colours, and the bull's-eye. Its front is the plane z = 0."""
    def line(radius, width, ink):
        return disc(radius + width / 2, SIDES, radius - width / 2).paint(ink).move(z=-0.002)

    arm = polygon((-0.001, 0, 0), (-0.001, 0.008, 0), (0.001, 0.008, 0), (0.001, 0, 0)).paint("#6e500a")
    parts = [arm.around(4, "z").move(z=-0.002), line(RING / 2, 0.002, "#a87b0a")]
    for index, (color, ink) in enumerate(((GOLD, "#a87b0a"), (RED, "#8f1a1c"), (BLUE, "#0e5a96"),
                                          (BLACK, "#9da3b0"), (WHITE, "#8a8f9c"))):
        inner = 2 * index * RING
        parts += [disc(inner + 2 * RING, SIDES, inner).paint(color), line(inner + RING, 0.004, ink)]
    return join(parts).material(UNLIT)


def boss(inner, outer):
    """The drum that the face is pinned to."""
    drum = along_z([(0.6, 0), (0.7, 0.02), (0.7, 0.17)], SIDES) + disc(0.7, SIDES).flipped().move(z=0.17)
    return drum.paint(outer).paint(inner, lambda _, normals: normals[:, 2] < -0.9).smooth(30)


def hit_mark():
    """A white ring with a dark edge round the latest arrow in the face, which shows on every ring's colour."""
    return (disc(0.04, SIDES, 0.028).paint(WHITE) + disc(0.047, SIDES, 0.04).paint(BLACK)).material(UNLIT)


def highlights():
    bounds = {ring: ((10 - ring) * RING, (11 - ring) * RING) for ring in range(1, 10)}
    bounds.update({10: (RING / 2, RING), 11: (0, RING / 2)})
    return {f"highlight{ring}": disc(outer, SIDES, inner).paint("#5dff6e").material(UNLIT)
            for ring, (inner, outer) in bounds.items()}


# Stands. Their origin is on the ground under the face.

def pennant(color):
    cloth = polygon((0, 0.42, 0), (0.3, 0.33, 0.03), (0, 0.24, 0)).two_sided().paint(color).material(UNLIT)
    return cylinder(0.01, 0.44, 4).paint(STEEL) + cloth


def easel():
    legs = beam((0.68, 0, 0.16), (0.2, 2.1, 0.24), 0.1, WOOD).mirrored()
    bars = beam((-0.66, 0.42, 0.11), (0.66, 0.42, 0.11), 0.08, WOOD).shade(0.92)
    ledge = box(1.16, 0.08, 0.26).move(0, 0.865, 0.1).paint(WOOD)
    strut = beam((0, 0, 1.1), (0, 2, 0.26), 0.09, WOOD).shade(0.85)
    return legs + bars + ledge + strut + pennant(RED).move(0, 2.28, 0.1)


def tournament_stand():
    board = bevelled_box(1.56, 1.56, 0.14, 0.035).paint(NAVY).move(0, EYE_HEIGHT, 0.13)
    studs = disc(0.045, 8).paint(GOLD).move(0.67, 0.67).around(4, "z").move(0, EYE_HEIGHT, 0.05)
    leg = beam((0.56, 0, 0.14), (0.56, 0.84, 0.14), 0.1, STEEL) + box(0.16, 0.07, 0.9).paint(NAVY).move(0.56, 0.035, 0.2)
    apron = box(1.02, 0.3, 0.03).paint(RED).move(0, 0.56, 0.12) + box(1.02, 0.05, 0.05).paint(GOLD).move(0, 0.4, 0.12)
    return board + studs + leg.mirrored() + apron + pennant(GOLD).move(0.68, 2.37, 0.13).mirrored()


def trolley():
    wheel = along_z([(0, -0.03), (0.11, -0.03), (0.11, 0.03), (0, 0.03)], 10).paint(BLACK)
    wheel += disc(0.05, 8).paint(STEEL).move(z=-0.04)
    body = bevelled_box(1.1, 0.16, 0.36, 0.04).paint(ORANGE).move(0, 0.25, 0.16)
    posts = beam((0.32, 0.3, 0.22), (0.2, 1.5, 0.22), 0.08, STEEL).mirrored()
    return body + posts + wheel.move(0.36, 0.17, -0.06).mirrored() + pennant(RED).move(0, 2.28, 0.1)


def rails(half=2.4):
    sleepers = join(box(0.14, 0.04, 0.7).move(x, 0.01, 0.15) for x in np.linspace(-half + 0.2, half - 0.2, 9))
    rail = join(box(half * 2, 0.04, 0.05).move(0, 0.045, z) for z in (-0.06, 0.36)).paint("#8b97ad")
    return sleepers.paint("#8a5f3a") + rail + box(0.12, 0.3, 0.56).paint(ORANGE).move(half, 0.15, 0.15).mirrored()


def track(name, color):
    """The rail that a face rides on, and the posts that hold it up."""
    path = next(element for element in template(name).iter() if element.get("points"))
    points, closed = numbers(path.get("points")), path.get("closed") == "true"
    if path.get("smooth") != "false":
        points = catmull_rom(points, closed)
    elif closed:
        points = np.vstack([points, points[:1]])
    points = points + (0, 0, 0.27)
    rail = (tube(points, 0.045, 4, side=(0, 0, 1)).paint(color) if len(points) > 6 else
            join(beam(a, b, 0.08, color) for a, b in zip(points, points[1:])))
    held = {tuple(points[points[:, 0].argmin()]), tuple(points[points[:, 0].argmax()])}
    if not closed:  # An open rail also stands on each of its dips, so that no stretch of it hangs in the air.
        dips = (points[1:-1, 1] < points[:-2, 1]) & (points[1:-1, 1] <= points[2:, 1])
        held |= {tuple(point) for point in points[1:-1][dips]}
    posts = join(beam((x, 0, 0.35), (x, y, 0.35), 0.08, STEEL) + box(0.34, 0.09, 0.6).paint(NAVY).move(x, 0.03, 0.35)
                 + beam((x, y - 0.06, 0.35), (x, y, z), 0.07, color) for x, y, z in sorted(held))
    return rail + posts


def catmull_rom(points, closed, steps=3):
    padded = np.vstack([points[-1:], points, points[:2]] if closed else [points[:1], points, points[-1:]])
    t = np.arange(steps)[:, None] / steps
    spans = [b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
             for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])]
    return np.vstack([*spans, padded[-2:-1]])


def barrier():
    """A unit board of planks with warning stripes at both ends, for obstacles to stretch."""
    planks = join(box(0.32, 0.84, 1).paint(mix(WOOD, "#e0ac6c", shade)).move(x)
                  for x, shade in ((-0.335, 0.2), (0, 0.9), (0.335, 0.5)))
    stripes = join(box(0.2, 0.08, 1.1).paint((ORANGE, WHITE)[i % 2]).move((i - 2) * 0.2, 0.46) for i in range(5))
    return planks + box(0.98, 0.9, 0.6).paint("#6b4526") + stripes.mirrored("y")


# Special targets, in metres

def balloon():
    """White, to be tinted. Its origin is the middle of its body."""
    profile = [(0.018, -0.29), (0.1, -0.225), (0.185, -0.11), (0.22, 0.02), (0.195, 0.14), (0.115, 0.225), (0, 0.255)]
    body = lathe(profile, 10, caps=False).smooth(80)
    knot = lathe([(0.035, -0.33), (0.012, -0.28)], 4, caps=False).shade(0.85)
    string = tube([(0, -0.32, 0), (0.02, -0.45, 0), (-0.015, -0.6, 0)], 0.005, 3, caps=False)
    return (body + knot + string).material(GLOSSY)


def bottle():
    """White, to be tinted; 0.56 m tall on its origin."""
    profile = [(0.088, 0), (0.1, 0.025), (0.1, 0.3), (0.075, 0.365), (0.038, 0.42), (0.034, 0.52)]
    return lathe(profile, 9, caps=False).smooth(70).material(GLOSSY)


def bottle_label():
    label = cylinder(0.104, 0.05, 9, caps=False).smooth().paint(GOLD).move(y=0.2)
    return label + cylinder(0.043, 0.05, 6).paint(GOLD).move(y=0.51)


def gift():
    """White, to be tinted; 0.48 m tall about its origin, bow included."""
    return box(0.42, 0.3, 0.42).move(y=-0.09).gradient("#ffffff", "#e0e0e0") + box(0.46, 0.1, 0.46).move(y=0.11)


def gift_ribbon():
    band = box(0.085, 0.3, 0.432).move(y=-0.09) + box(0.085, 0.112, 0.472).move(y=0.11)
    loop = lathe([(0.012, 0), (0.055, 0.13), (0, 0.17)], 4, caps=False).rotate(z=-62).move(y=0.165)
    return (band + band.rotate(y=90) + loop.mirrored()).paint("#ffd84a").shade(1.05)


def curtain(half, low, high):
    """A fairground backcloth, against which the targets stand out. It is not seen from behind."""
    edges = np.linspace(-half, half, 10)
    parts = []
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        fold = polygon((left, low, 0), (left, high, 0), (right, high, 0), (right, low, 0))
        scallop = plate([(left, 0.2), (left, 0), (left + 0.07, -0.08), (right - 0.07, -0.08), (right, 0), (right, 0.2)])
        parts += [fold.gradient("#fff6e2", "#f2dcb4").shade(1 - 0.04 * (index % 2)),
                  scallop.paint((RED, WHITE)[index % 2]).move(0, high, -0.03)]
    return join(parts).material(UNLIT)


def shelves(name, unit, slot_height, depth, row_gap):
    """Boards under each tier of a row's slots, in the row's own units of `unit` metres.

    The post runs on into the ground, so that the row can rise without floating.
    """
    slots = np.vstack([numbers(slot.get("pos")) for slot in template(name).iter("object")]) * unit
    levels = sorted(set(slots[:, 1]))
    parts = []
    for level in levels:
        half, top = abs(slots[slots[:, 1] == level, 0]).max() + 0.3, level - slot_height
        parts += [box(half * 2, 0.06, depth).paint(WOOD).move(y=top - 0.03),
                  box(half * 2, 0.03, 0.02).paint(WHITE).move(0, top - 0.035, -depth / 2 - 0.01)]
        if level > levels[0]:
            parts.append(beam((half - 0.02, levels[0] - slot_height, 0), (half - 0.02, top - 0.03, 0), 0.04, STEEL)
                         .mirrored())
    base = levels[0] - slot_height - 0.06
    parts += [beam((0, base - 1.9, 0), (0, base, 0), 0.13, NAVY),
              beam((0, base - 0.4, 0), (0.5, base, 0), 0.06, NAVY).mirrored()]
    # The cloth hangs behind where a second row would stand.
    half, back = abs(slots[:, 0]).max() + 0.42, row_gap + depth
    parts += [curtain(half, base - 0.15, levels[-1] - slot_height + 0.78).move(z=back),
              beam((half - 0.2, base, 0), (half - 0.2, base, back), 0.04, STEEL).mirrored()]
    return join(parts).scale(1 / unit)


def main():
    folder = RESOURCES / "models/targets"
    write_glb(folder / "face.glb", {
        "paper": face(), "straw": boss(STRAW, "#c9933f"), "tournament": boss("#c4ccda", "#8d99b0"),
        "moving": boss(ORANGE, "#d96a16"), "hitmark": hit_mark(), **highlights()})
    write_glb(folder / "stands.glb", {
        "easel": easel(), "tournament": tournament_stand(), "trolley": trolley(), "rails": rails(),
        "barrier": barrier(), "post": beam((0, 0, 0), (0, 1, 0), 0.07, STEEL),
        **{key: track(*source) for key, source in TRACKS.items()}})
    write_glb(folder / "special.glb", {
        "balloon": balloon(), "bottle": bottle(), "label": bottle_label(), "gift": gift(), "ribbon": gift_ribbon(),
        "giftRow": shelves("giftRow", 0.01, 0.24, 0.5, 0.75),
        **{f"bottleRow{i}": shelves(f"bottleRow{i}", 0.02, 0, 0.3, 0.56) for i in (1, 2, 3)}})


if __name__ == "__main__":
    main()
