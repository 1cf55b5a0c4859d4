"""Maple Grove: a paved avenue of red and gold trees in the evening sun, leading to a pagoda."""

import numpy as np

from mesh import UNLIT, cone, cylinder, join, lathe, loft, mix, tube
from scenery import nature, props
from scenery.nature import pick
from scenery.props import beam, block, panel
from scenery.stage import PAINT, SIDES, Lighting, Stage, noise, patch

CRIMSON, AMBER, GOLD = ("#a81f2c", "#ff5f3a"), ("#cf4d18", "#ffa52e"), ("#d98a17", "#ffe04d")
LEAVES = ("#e2382b", "#ff7f24", "#ffc531")
LACQUER, SLATE, STONE = "#d8382c", "#41496b", "#bdb3a8"
LIGHTING = Lighting(skyTop="#7f8fe8", skyHorizon="#ffd2a0", haze="#ffd5a8", shadowColor="#5a203044",
                    sun=(0.52, -0.56, 0.64), sunColor="#997a4d", ambientSky="#b3aabb", ambientGround="#a89484",
                    hazeStart=25, hazeEnd=760)


def square(profile):
    """Like a lathe, with a square plan; the profile gives half widths."""
    return lathe([(half * 2 ** 0.5, y) for half, y in profile], 4, True, 45)


def eaves(half, rise):
    """A tiled roof whose corners sweep upwards."""
    def ring(size, y, sweep):
        plan = [(1, -1), (1, -0.5), (1, 0.5), (1, 1), (0.5, 1), (-0.5, 1), (-1, 1), (-1, 0.5), (-1, -0.5),
                (-1, -1), (-0.5, -1), (0.5, -1)]
        return [(x * size, y + sweep * (abs(x * z) == 1), z * size) for x, z in plan]

    sweep = half * 0.13
    under = loft([ring(half * 0.5, 0, 0), ring(half, 0, sweep)]).paint("#8f2f28")
    rim = loft([ring(half, 0, sweep), ring(half, 0.2, sweep)]).paint("#f3cf7a")
    tiles = loft([ring(half, 0.2, sweep), ring(half * 0.65, rise * 0.5, 0), ring(half * 0.2, rise * 1.3, 0)])
    return under + rim + tiles.paint(SLATE)


def pagoda(storeys=5):
    tower = square([(7.5, 0), (7, 1.8)]).paint(STONE)
    for storey in range(storeys):
        half, floor = 4.3 - storey * 0.55, 1.8 + storey * 4.3
        front = (join(panel(0.45, 3.2, LACQUER).move(x * (half - 0.22)) for x in (-1, -0.36, 0.36, 1)) +
                 panel(half * 0.5, 1.5, "#ffd977").material(UNLIT).move(y=0.2) +
                 panel(half * 2, 0.4, LACQUER).move(0, 1.4, -0.05))
        tower += (block(half * 2, 3.2, half * 2, "#fff0d8") + front.move(0, 1.6, -half - 0.08).around(4) +
                  eaves(half + 2.7, 2).move(y=3.1)).move(y=floor)
    finial = lathe([(0.5, 0), (0.15, 1), (0.5, 1.6), (0.12, 2.2), (0.35, 2.8), (0, 5)], 5, False)
    return tower + finial.paint("#ffc928").move(y=storeys * 4.3 + 2.8)


def bridge(span=15):
    def curve(lift, z, count=9):
        return [(x * span / 2, lift + 2.2 * (1 - x * x), z) for x in np.linspace(-1, 1, count)]

    deck = tube(curve(0, 0), np.array([[1.5, 0.3]]), section=[(1, -1), (1, 1), (-1, 1), (-1, -1)], side=(0, 0, 1))
    posts = join(beam(foot, np.add(foot, (0, 1.4, 0)), 0.22, LACQUER) for foot in curve(0, -1.4))
    return deck.paint("#9c3a2c") + posts + tube(curve(1.2, -1.4), 0.12, 4, False).paint(LACQUER)


def stone_lantern():
    post = square([(0.26, 0), (0.12, 0.2), (0.11, 0.75), (0.27, 0.9)]).paint(STONE)
    light = block(0.32, 0.3, 0.32, "#ffd977").material(UNLIT).move(y=0.9)
    return post + light + cone(0.55, 0.34, 4).rotate(y=45).paint("#8b8590").move(y=1.19)


def paper_lantern():
    paper = lathe([(0.1, -0.55), (0.24, -0.42), (0.24, -0.2), (0.1, -0.07)], 6).gradient("#ffb347", "#f0442e")
    return paper.material(UNLIT)


def paving(rng, far):
    """Flagstones in staggered courses, which lengthen with distance."""
    stones, z, course = [], -4.0, 0
    while z < far:
        length = 0.62 + max(z - 8, 0) * 0.09
        edges = (-1.2, -0.4, 0.4, 1.2) if course % 2 else (-1.2, -0.75, 0, 0.75, 1.2)
        for left, right in zip(edges, edges[1:]):
            corners = np.array([(left, z), (right - 0.04, z), (right - 0.04, z + length * 0.93),
                                (left, z + length * 0.93)]) + rng.uniform(-0.015, 0.015, (4, 2))
            stones.append(patch(corners, PAINT).paint(mix("#c4b2a2", "#e3d2b8", rng.uniform())))
        z, course = z + length, course + 1
    return join(stones)


def build():
    stage = Stage(LIGHTING, seed=5)
    rng = stage.rng
    stage.terrain(lambda points: mix("#a3a63a", "#e59a35", noise(points, 8)), hills=30, mottle=0.03, facet=0.2)
    stage.add(props.trail(rng, "#94795c", 1.3, 70, wander=0.05) + paving(rng, 68))
    stage.add(props.pond(rng, 0, 80, 17, 9, ("#5d9fc9", "#ffe2b3"), STONE))
    stage.distance_markers(props.distance_markers(SLATE, "#ffe9b0", "#fff0d8", LACQUER))

    stage.place(pagoda(), 0, 112, 18, solid=True)
    stage.place(bridge(), 0, 80, solid=True)
    stage.place(pagoda(1), 0, -19, 180, 0.9)
    for side in SIDES:
        for index, z in enumerate(range(-10, 80, 10)):
            colors = (CRIMSON, GOLD, AMBER)[(index + side) % 3]
            tree = nature.broadleaf(rng, colors, 5 if z < 45 else 4, 15 if z < 45 else 11, 2, 0.7, "#5d3a2e")
            stage.plant(tree, side * (rng.uniform(8.2, 9) + (side < 0 and 10 < z < 40) * 1.3 + max(z - 30, 0) * 0.07), z + side * 2,
                        rng.uniform(1.05, 1.3))
        for z in range(-10, 112, 11):
            colors = pick(rng, (CRIMSON, AMBER, GOLD))
            tree = nature.broadleaf(rng, colors, 3, 10) if z < 35 else nature.far_tree(rng, colors)
            stage.place(tree, side * (rng.uniform(15, 18) + max(z, 0) * 0.05), z, 0, rng.uniform(1.5, 1.9), False)
        for z in (15, 26, 38, 52):
            stage.place(stone_lantern(), side * (3.7 + z * 0.03), z)
        stage.place(props.rail_fence(60, LACQUER, 0.8, 4), side * 6.2, 8)
        stage.place(cylinder(0.1, 7.2, 4, caps=False).paint(LACQUER), side * 6.2, 32)
    string = [(x * 6.2, 6.1 + x * x, 32) for x in np.linspace(-1, 1, 9)]
    stage.add(tube(string, 0.02, 3, False).paint(SLATE) + join(paper_lantern().move(*at) for at in string[1:-1]))
    for x, z in stage.scatter(10, (5, 7), (19, 70)):
        stage.place(nature.bush(rng, pick(rng, (CRIMSON, GOLD)), points=9), x, z, 0, rng.uniform(0.9, 1.3))
    for x, z in stage.scatter(6, (2.9, 4.4), (11.5, 44)):
        stage.place(nature.rock(rng, STONE), x, z, rng.uniform(0, 360), rng.uniform(0.4, 0.7))
    for x, z in stage.scatter(170, (0, 3.6), (3.2, 22)):
        stage.place(nature.fallen_leaf(rng, pick(rng, LEAVES), 0.045 + z * 0.003), x, z, shadow=False)
    for x, z in stage.scatter(44, (1.35, 4), (4.5, 22)):
        stage.place(nature.tuft(rng, ("#9a8f2e", "#f3d46a"), 3, 0.22), x, z, shadow=False)

    nature.woods(stage, lambda: nature.far_tree(rng, pick(rng, (CRIMSON, AMBER, GOLD))),
                 [(18, (100, 120)), (22, (150, 220))], (1.4, 2.1))
    nature.mountains(stage, [(-8, 440, 210, 128), (16, 470, 170, 84)], ("#8a6a9c", "#6b69ad"), snowy=1,
                     snow="#fff0ea", waist=0.48)
    nature.clouds(stage, [(9, 17, 13), (-10, 22, 14), (17, 12, 9)], light="#fff3dc", shade="#f7b3a0")
    stage.particles("Leaves", sprite="/models/ranges/leaf", pos=(-1, 5.5, 20), area=(14, 4, 36), rate=9,
                    life=(6, 8), speed=(0.7, 1.1), direction=(0.5, -1, -0.1), spread=30, particleSize=(0.12, 0.2),
                    spin=(-160, 160), colors=" ".join(LEAVES), fade="0 0, 0.1 1, 0.9 1, 1 0")
    return stage
