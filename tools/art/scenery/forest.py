"""Wild Forest: a spring glade of firs and cherry blossom below a waterfall."""

import numpy as np

from mesh import UNLIT, cylinder, disc, join, lathe, loft, mix, polygon
from scenery import nature, props
from scenery.nature import BARK, GREEN, LIME, PINE, pick
from scenery.stage import CARD, PATH, SIDES, VEIL, Lighting, Stage, noise

CHERRY = ("#f478ad", "#ffe3ee")
MOSS = "#6dbb48"
LIGHTING = Lighting(skyTop="#35a2ee", skyHorizon="#e6fbe9", haze="#c9efdd", shadowColor="#123a4048",
                    sun=(0.5, -0.7, 0.52), hazeStart=22, hazeEnd=560)


def crag(rng, radius, height):
    """A pillar of rock with a grassy top."""
    profile = [(radius * 1.2, -1), (radius, height * 0.35), (radius * 1.02, height * 0.7),
               (radius * 0.88, height * 0.96), (0, height * 1.02)]
    pillar = lathe(profile, 7, False, rng.uniform(0, 60)).jitter(radius * 0.11, rng.integers(1 << 30))
    pillar = pillar.gradient("#64809a", "#cbc8bb").mottle(0.05, rng.integers(1 << 30))
    return pillar.paint(MOSS, lambda _, normals: normals[:, 1] > 0.6)


def waterfall(rng, width, height):
    drop = [(0, -3), (height * 0.35, -2.6), (height * 0.75, -2), (height * 0.97, -1), (height, 3)]
    edges = np.linspace(-width / 2, width / 2, 9)
    streams = []
    for left, right in zip(edges, edges[1:]):
        stream = loft([[(x * (1.25 - 0.3 * y / height), y, z) for x in (left, right)] for y, z in drop], False)
        phase = rng.uniform(0, 6)
        streams.append(stream.paint(lambda p: mix("#58c2ee", "#f2fdff", 0.5 + 0.45 * np.sin(p[:, 1] * 0.4 + phase))))
    spray = join(nature.lump(rng, rng.uniform(1.2, 1.9), 10).move(x, 0.5, -4).gradient("#bfe9f7", "#ffffff")
                 for x in np.linspace(-width * 0.7, width * 0.7, 5))
    return (join(streams) + spray).material(UNLIT)


def toadstool():
    cap = lathe([(0, 0.17), (0.17, 0.16), (0.12, 0.26), (0, 0.3)], 7, False).paint("#ee4036")
    spot = disc(0.024, 5).rotate(x=32).move(0, 0.215, -0.142)
    return cylinder(0.055, 0.18, 5, 0.04, False).paint("#fff3dc") + cap + spot.around(5)


def log(length=2.6):
    trunk = cylinder(0.3, length, 7).paint(BARK).paint("#e6c088", lambda _, normals: abs(normals[:, 1]) > 0.9)
    return trunk.rotate(z=90).move(length / 2, 0.26).paint(MOSS, lambda _, normals: normals[:, 1] > 0.85)


def fern():
    frond = polygon((0, 0, 0), (-0.1, 0.3, 0.25), (0, 0.38, 0.62), (0.1, 0.3, 0.25))
    return frond.around(6).gradient("#1f7040", "#7ccf52").material(CARD)


def sunbeam(width):
    top = -np.array(LIGHTING.sun) * 26
    rows = [[np.add(top * along, (x * width, 0, 0)) for x in (-1, 0, 1)] for along in (0, 0.45, 1)]
    beam = loft(rows, closed=False)
    middle = np.linalg.norm(beam.positions - top * 0.45, axis=-1) < 0.01
    return beam.paint(lambda _: mix("#fffbd000", "#fffbd058", middle.ravel())).material(VEIL)


def build():
    stage = Stage(LIGHTING, seed=3)
    rng = stage.rng
    stage.terrain(lambda points: mix("#3d9a44", "#8fd04f", noise(points, 9)), hills=46, mottle=0.03)
    stage.add(props.trail(rng, "#cfa96c", 0.8, 78, PATH - 0.004, 0.12) + props.deck(rng, "#a87445", props.DARK_WOOD))
    stage.add(props.pond(rng, 0, 88, 14, 11, ("#3fb3dd", "#b5ecfa"), "#c9bf9a"))
    stage.distance_markers(props.distance_markers(props.DARK_WOOD, "#fff3d0", "#f1e6bd", props.WOOD))

    for x, z, radius, height in ((0, 110, 7, 21), (-8.6, 103, 6, 24), (9, 103, 6.2, 26), (-18, 101, 6.5, 18),
                                 (19, 100, 6.5, 19), (-28, 98, 7, 13), (29, 98, 7, 14), (-7, 96, 3, 7), (8, 95, 3, 9)):
        stage.place(crag(rng, radius, height), x, z, solid=True)
        if x:
            crown = nature.broadleaf(rng, CHERRY, 3, 9) if radius < 4 else nature.fir(rng, PINE, 3, 5)
            stage.add(crown.scale(rng.uniform(0.6, 0.85)).move(x + np.sign(x), height - 0.5, z - 1))
    stage.add(waterfall(rng, 5.4, 21.5).move(z=102.5))

    for side in SIDES:
        for index, z in enumerate(range(-14, 84, 8)):
            x, z = side * (rng.uniform(7.6, 8.6) + max(z - 30, 0) * 0.06), z + rng.uniform(-1.5, 1.5)
            if (index + (side > 0)) % 2:
                stage.plant(nature.broadleaf(rng, CHERRY, 5, 17 if z < 40 else 11, 1.8, bark="#6a4436"), x, z,
                            rng.uniform(0.95, 1.15))
            else:
                stage.plant(nature.fir(rng, PINE, 4, 7, trunk=1.8), x, z, rng.uniform(1.4, 1.75))
        for z in range(-12, 90, 7):
            tree = nature.far_tree(rng, LIME) if rng.uniform() < 0.3 else nature.fir(rng, PINE, 3, 5)
            stage.place(tree, side * (rng.uniform(12, 16) + max(z, 0) * 0.08), z, 0, rng.uniform(1.5, 2.1), False)
    for x, z in stage.scatter(16, (4.8, 6.6), (14, 76)):
        stage.place(nature.bush(rng, pick(rng, (GREEN, LIME)), points=9), x, z, rng.uniform(-40, 40),
                    rng.uniform(0.9, 1.4))
    for x, z in stage.scatter(10, (3.3, 5), (11, 60)):
        stage.place(nature.rock(rng, top=MOSS), x, z, rng.uniform(0, 360), rng.uniform(0.5, 1))
    for x, z in stage.scatter(14, (2, 4.2), (7, 26)):
        stage.place(fern(), x, z, rng.uniform(0, 60), rng.uniform(0.7, 1.1), False)
    for x, z, size in ((1.55, 6.2, 0.9), (1.33, 5.9, 0.55), (-1.8, 7.6, 0.9), (-2.9, 13, 1.3), (3.1, 16, 1.4)):
        stage.place(toadstool(), x, z, rng.uniform(0, 360), size)
    stage.place(log(), -4.4, 18, 35, solid=True)
    stage.place(log(), 4.9, 28, -50, solid=True)
    stage.place(props.cabin("#a87445", "#4d8a4a", trim="#e6c088"), 1, -15, 180, 1.2)
    for x, z in stage.scatter(80, (0.75, 3.6), (4, 24)):
        stage.place(nature.tuft(rng, ("#3f9a3c", "#a9e35c"), 3, 0.2), x, z, shadow=False)
    for x, z in stage.scatter(16, (0.9, 2.6), (4.4, 14)):
        stage.place(nature.flower(rng, pick(rng, ("#ffffff", "#b79bff"))), x, z, shadow=False)
    for x, z in stage.scatter(70, (0, 2.6), (3.8, 15)):
        stage.place(nature.fallen_leaf(rng, pick(rng, ("#ffc4dc", "#ff9cc4")), 0.03), x, z, shadow=False)
    for x, z in stage.scatter(12, (0.4, 0.9), (4.2, 14)):
        stage.place(nature.rock(rng, "#c4bba8", points=8), x, z, rng.uniform(0, 360), rng.uniform(0.07, 0.14))
    for x, z, width in ((2, 44, 1.1), (5.5, 58, 1.8)):
        stage.add(sunbeam(width).move(x, 0, z))

    nature.woods(stage, lambda: nature.far_fir(rng), [(22, (120, 190))], (1.8, 2.8))
    nature.mountains(stage, [(-12, 300, 120, 105), (11, 320, 130, 118)], ("#2f8a6a", "#4f9c96"))
    nature.clouds(stage, [(-5, 21, 11), (8, 25, 10)], shade="#d6eef2")
    stage.particles("Petals", sprite="/models/ranges/petal", pos=(-1, 5, 20), area=(14, 4, 36), rate=12,
                    life=(7, 9), speed=(0.5, 0.9), direction=(0.5, -1, -0.1), spread=30, particleSize=(0.07, 0.12),
                    spin=(-140, 140), colors="#ffd3e4 #ffaccd #ffffff", fade="0 0, 0.1 1, 0.9 1, 1 0")
    return stage
