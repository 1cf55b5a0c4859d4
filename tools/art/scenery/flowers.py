"""Summer Flowers: a lawn between flower fields, under a windmill and hot-air balloons."""

import numpy as np

from mesh import Mesh, box, circle, cylinder, join, lathe, loft, mix, plate, polygon
from scenery import nature, props
from scenery.nature import GREEN, LIME, pick
from scenery.props import DARK_WOOD, WHITE, arch, beam, block, panel
from scenery.stage import CARD, SIDES, Lighting, Stage, noise

BLOOMS = ("#f5384e", "#ffd21f", "#ff77b4", "#9a63ec", "#ff8a24", "#ffb8d9")
LEAF = "#3f9b3a"
LIGHTING = Lighting(skyTop="#0f8df2", skyHorizon="#c6f5ff", haze="#cdf0fa", shadowColor="#14403047",
                    sun=(0.45, -0.66, 0.6), sunColor="#8a7d58", hazeStart=50, hazeEnd=900)


def windmill():
    tower = lathe([(4.6, 0), (4.3, 4.5), (2.7, 15)], 8, False, 22.5).paint("#fff3dd")
    tower = tower.paint("#c9664a", lambda centers, _: centers[:, 1] < 4.5)
    gallery = cylinder(5.5, 0.4, 8).move(y=4.4) + cylinder(5.5, 0.2, 8, caps=False).move(y=5.5)
    cap = lathe([(3.3, 14.8), (2.8, 17), (1.4, 18.6), (0, 19.2)], 8, True, 22.5).paint("#d9413a")
    openings = arch(1.8, 3, DARK_WOOD).move(z=-4.4) + arch(1.1, 1.8, "#3d6ea8").move(0, 8, -3.65)
    slats = join(panel(2.3, 0.14, DARK_WOOD).move(1.2, y, -0.15) for y in np.linspace(2.6, 11, 6))
    sail = box(0.35, 11.4, 0.3).paint(DARK_WOOD).move(y=5.7) + panel(2.2, 8.4, WHITE).move(1.25, 6.8) + slats
    sails = sail.around(4, "z").rotate(z=32) + plate(circle(0.8, 8)).paint("#d9413a").move(z=-0.4)
    return tower + gallery.paint(DARK_WOOD) + cap + openings + sails.move(0, 16, -4.7)


def hot_air_balloon(first, second):
    profile = [(0.9, 2.2), (3.1, 5.2), (4.5, 8), (4.5, 10.2), (3, 12.5), (0, 13.5)]
    envelope = lathe(profile, 12, False).paint(first).paint(
        second, lambda centers, _: np.arctan2(centers[:, 2], centers[:, 0]) // (np.pi / 6) % 2 == 0)
    ropes = beam((0.55, 0.9, 0), (0.85, 2.3, 0), 0.1, DARK_WOOD, 3).mirrored()
    return envelope.shade(1.08) + ropes + block(1.3, 1, 1.3, props.WOOD)


def tulip(rng, color):
    height = rng.uniform(0.3, 0.42)
    stalk = (polygon((-0.012, 0, 0), (0, height * 1.2, 0.004), (0.012, 0, 0)) +
             polygon((0, 0, 0), (0.04, 0.03, 0), (0.12, height * 0.7, 0)).mirrored())
    cup = plate([(-0.03, 0), (0.03, 0), (0.058, 0.05), (0.05, 0.13), (0.02, 0.095), (0, 0.135), (-0.02, 0.095),
                 (-0.05, 0.13), (-0.058, 0.05)]).gradient(mix(color, "#7a1030", 0.22), mix(color, WHITE, 0.15))
    return (stalk.paint(LEAF) + cup.move(0, height, -0.004)).rotate(z=rng.uniform(-9, 9)).material(CARD)


def sunflower(rng):
    height = rng.uniform(1.2, 1.75)
    leaf = polygon((0, 0, 0), (0.16, 0.14, 0), (0.4, 0.05, 0), (0.2, -0.06, 0))
    stalk = panel(0.04, height, LEAF).move(y=height / 2) + leaf.move(y=height * 0.4)
    stalk += leaf.scale(-1, 1, 1).move(y=height * 0.6)
    rays = polygon((-0.075, 0.1, 0), (0, 0.32, 0), (0.075, 0.1, 0)).around(11, "z").paint("#ffcd17")
    head = rays + plate(circle(0.135, 8)).paint("#6b3d1c").move(z=-0.02)
    return (stalk.paint(LEAF) + head.rotate(x=15, y=rng.uniform(-25, 25)).move(0, height, -0.1)).material(CARD)


def flower_row(stage, spots, width, height, color):
    """A ridge of blooms through (x, z) spots, green at its foot."""
    rng = stage.rng
    rows = [[(x + across * width / 2, stage.height(x + across * width / 2, z) + lift * height * rng.uniform(0.8, 1.2), z)
             for across, lift in ((-1, 0), (-0.55, 1), (0.55, 1), (1, 0))] for x, z in spots]
    ridge = loft([[(x, y - height, z - 0.5) for x, y, z in rows[0]], *rows], closed=False)
    ridge = ridge.paint(color).shade(np.where(ridge.face_normals[:, 1] > 0.85, 1, 0.88))
    stage.add(ridge.mottle(0.05, stage.seed()))


def flower_clump(rng, color):
    mound = nature.translucent(nature.lump(rng, 0.75, 14).scale(1, 0.7, 1.3).move(y=0.1).paint(LEAF))
    crown = mound.select(mound.centers[:, 1] > 0.12)
    tips = (crown.centers + crown.face_normals * 0.05)[:, None]
    return mound + Mesh(tips + (tips - crown.positions) * 0.7, crown.normals).paint(color)


def picket_fence(length):
    picket = plate([(-0.06, 0), (0.06, 0), (0.06, 0.75), (0, 0.87), (-0.06, 0.75)]).scale(1.3, 1, 1).rotate(y=90)
    picket = picket.material(CARD)
    rails = join(box(0.03, 0.07, length).move(0, y, length / 2) for y in (0.25, 0.6))
    return (join(picket.move(z=z) for z in np.geomspace(25, length + 25, 70) - 25) + rails).paint(WHITE)


def build():
    stage = Stage(LIGHTING, seed=4)
    rng = stage.rng
    stage.terrain(lambda points: mix("#5cb53a", "#b1dc4a", noise(points, 70)), hills=27, flat=(16, 66), facet=0.22)
    stage.add(props.mown_lawn("#9ad646", "#86c93e", 3.6, 70, 0.9) + props.lane_lines(WHITE) +
              props.deck(rng, "#f3ead6", "#ff77b4"))
    stage.distance_markers(props.distance_markers("#e8457f", WHITE, WHITE))

    for side in SIDES:
        stage.place(picket_fence(62), side * 5.2, 8)
        for index, z in enumerate(np.geomspace(21, 66, 14)):
            stage.place(flower_clump(rng, BLOOMS[(index + side) % 5]), side * 4.5, z, 0, 0.6 + z * 0.008, False)
        for index, x in enumerate(np.arange(7, 27, 2.6)):
            spots = [(side * x, z) for z in (-14, 0, 12, 22, 30, 38, 46, 54, 62, 70)]
            flower_row(stage, spots, 2.2, 0.55 + index * 0.08, BLOOMS[(index + side) % 6])
        for z in np.geomspace(17, 56, 11):
            stage.place(sunflower(rng), side * rng.uniform(5.5, 6.5), z, size=1.15)
        for z in (-8, 4, 12):
            stage.place(sunflower(rng), side * 5.8, z)
    for index, x in enumerate(np.arange(-51, 52, 6)):
        spots = [(x * (0.55 + z / 170) + 7 * np.sin(z / 32), z) for z in (76, 90, 104, 120, 138, 158, 180, 205)]
        flower_row(stage, spots, 6.2, 0.8, BLOOMS[index % 6])
    for x, z in stage.scatter(60, (0, 0.7), (5.2, 21)):
        color = BLOOMS[int(z * 0.6 + (x > 0) * 2) % 5]
        stage.place(tulip(rng, color), x + np.sign(x) * min(0.1 + z * 0.25, 3.7), z, shadow=False)
    for x, z in stage.scatter(50, (0.1, 3), (4, 16)):
        stage.place(nature.tuft(rng, ("#6db836", "#bce95c"), 3, 0.12), x, z, shadow=False)

    stage.place(windmill().move(y=-0.5), 11, 108, 14, 1.05, solid=True)
    stage.place(props.cabin("#fff3dd", "#d9413a").move(y=-0.3), -16, 112, -25, 1.5, solid=True)
    stage.place(props.cabin("#fff3dd", "#e8457f"), 0, -15, 180, 1.2)
    # A plain, dark hedge, against which the targets stand out.
    hedge = join(nature.foliage(rng, [(x, 1.8, 0, 2.1)], nature.PINE, 16, 1.55) for x in np.arange(-7.5, 8, 2.5))
    stage.place(hedge, 0, 72, solid=True)
    for x, z in ((-10, 9), (-12.5, 44), (14, 52), (-17, 74), (-25, 108), (24, 92), (11, -4), (12, 14)):
        stage.plant(nature.broadleaf(rng, pick(rng, (GREEN, LIME))), x, z, rng.uniform(1.15, 1.4))
    nature.woods(stage, lambda: pick(rng, (nature.far_tree, nature.poplar))(rng), [(22, (185, 235))], (1, 1.6))
    for x, y, z, size, colors in ((-15, 25, 120, 1, ("#f5384e", "#ffd21f")), (7, 62, 190, 0.9, ("#2f9bf0", WHITE)),
                                  (-9, 47, 290, 0.9, ("#9a63ec", "#ff77b4"))):
        stage.add(hot_air_balloon(*colors).scale(size).move(x, y, z))
    nature.mountains(stage, [(-14, 450, 200, 66), (12, 470, 220, 60)], ("#55b07a", "#62aeb4"), waist=0.7)
    nature.clouds(stage, [(-9, 6.5, 17), (15, 7, 16), (11, 22, 13), (-13, 24, 11)])
    stage.particles("Seeds", sprite="/models/ranges/flake", pos=(-2, 1.6, 18), area=(12, 3, 30), rate=5,
                    life=(6, 9), speed=(0.25, 0.5), direction=(1, 0.3, 0), spread=40, particleSize=(0.04, 0.07),
                    colors="#ffffff #fff6c2", fade="0 0, 0.2 0.9, 0.8 0.9, 1 0")
    return stage
