"""Ice Castle: a frozen causeway through snowy firs, under the northern lights."""

import numpy as np

from mesh import UNLIT, circle, cone, cylinder, disc, join, lathe, loft, mix, plate
from scenery import nature, props
from scenery.props import arch, beam, block
from scenery.stage import PAINT, SIDES, VEIL, Lighting, Stage, noise, patch

SNOW, ICE, DEEP_ICE, ROOF, LAMP = "#ffffff", "#d5f4ff", "#62b9ee", "#4a63d8", "#ffe08a"
NEEDLES = ("#17566a", "#2f8a86")
LIGHTING = Lighting(skyTop="#1c2a80", skyHorizon="#d5c2f7", haze="#b3bdf0", shadowColor="#3346a845",
                    sunColor="#6e6150", ambientSky="#a6b6dc", ambientGround="#8d9cc6", hazeEnd=760)


def turret(radius, height):
    shaft = lathe([(radius * 1.1, 0), (radius, height - 2), (radius * 1.25, height - 1), (radius * 1.25, height)],
                  8, False, 22.5).gradient(DEEP_ICE, ICE)
    spire = lathe([(radius * 1.5, 0), (radius * 0.65, radius * 1.7), (0, radius * 4.2)], 8, True, 22.5)
    window = arch(radius * 0.5, radius * 0.95, LAMP, 0.6).material(UNLIT).move(z=-radius * 1.04)
    pennant = plate([(0, 0), (1.8, 0.4), (0, 0.9)]).paint("#ff6fae").material(UNLIT)
    return (shaft + spire.gradient(ROOF, "#9fd0ff").move(y=height) + window.move(y=height - 3 - radius) +
            pennant.move(y=height + radius * 4.2 - 0.3))


def rampart(width, height, depth):
    merlons = join(block(1, 1, 0.8, SNOW).move(x, height, 0.4 - depth / 2)
                   for x in np.arange(1 - width / 2, width / 2, 2))
    return block(width, height, depth, ICE).gradient(DEEP_ICE, ICE) + merlons


def castle():
    gate = arch(6.4, 7.4, SNOW, 0.45) + arch(5, 6.6, LAMP, 0.45).gradient("#ffb85c", "#6d6fd6").material(UNLIT).move(z=-0.15)
    windows = join(arch(1.1, 2.6, LAMP, 0.6).move(x, 11.5) for x in (-4.6, -2.6, 2.6, 4.6))
    flake = plate([(0, 0), (0.22, 0.75), (0, 1.25), (-0.22, 0.75)]).around(6, "z").move(z=-0.1)
    rose = disc(1.7, 12, 1.4) + disc(1.4, 12).paint("#7a6fe8") + flake
    keep = rampart(14, 17, 8) + (windows + rose.move(y=13.6)).material(UNLIT).move(z=-4.15)
    flanks = turret(2, 11).move(6.2, 0, -1) + turret(2.4, 12).move(19) + turret(1.9, 20).move(8, 0, 7)
    flanks += turret(1.6, 15).move(13.5, 0, 9)
    return (rampart(38, 7.5, 2) + rampart(9, 9.6, 3) + gate.move(z=-1.7) + keep.move(z=10) + flanks.mirrored() +
            turret(2.8, 26).move(z=13))


def crystals(rng):
    def shard(height):
        radius = height * 0.15
        return lathe([(radius * 0.7, 0), (radius, height * 0.72), (0, height)], 5, False, rng.uniform(0, 70))

    cluster = shard(1.5) + shard(1).rotate(z=28).move(-0.15) + shard(0.8).rotate(x=-15, z=-32).move(0.15)
    return cluster.gradient(nature.pick(rng, ("#3aa8f5", "#8f7bf5")), "#e6fdff").shade(1.12)


def snowman(rng):
    body = join(nature.lump(rng, radius, 26).move(y=y) for radius, y in ((0.48, 0.38), (0.35, 1), (0.25, 1.48)))
    hat = lathe([(0.3, 0), (0.3, 0.03), (0.18, 0.03), (0.2, 0.3)], 7).paint("#2b3150").move(y=1.66)
    scarf = cylinder(0.28, 0.11, 7).move(y=1.22) + block(0.12, 0.36, 0.04, SNOW).move(0.15, 0.92, -0.35)
    coal = plate(circle(0.032, 5)).paint("#2b3150")
    face = coal.move(0.09, 1.55, -0.26).mirrored() + coal.move(0, 1.05, -0.38) + coal.move(0, 0.88, -0.38)
    nose = cone(0.045, 0.26, 4, False).rotate(x=-90).paint("#ff8a2b").move(0, 1.47, -0.22)
    arms = beam((0.3, 1.05, 0), (0.8, 1.4, 0), 0.04, props.DARK_WOOD, 3).mirrored()
    return body + hat + scarf.paint("#ee3f4d") + face + nose + arms


def lamp_post():
    lantern = lathe([(0.11, 2.7), (0.2, 3.1)], 4).paint(LAMP).material(UNLIT)
    return (cylinder(0.07, 2.7, 4, 0.04, False).paint("#2b3564") + lantern +
            cone(0.3, 0.22, 4).paint(SNOW).move(y=3.1) + props.glow(0.8, "#ffdf8a80").move(0, 2.9, -0.3))


def aurora(elevation, tilt, phase, color):
    """A curtain across the sky, bright at its hem."""
    bearings = np.linspace(-42, 42, 29)
    hem = elevation + tilt * bearings + 1.8 * np.sin(bearings * 0.2 + phase)
    reach = 6.5 + 1.6 * np.sin(bearings * 0.9 + phase)

    def row(heights):
        angles = np.radians(bearings)
        return np.stack([np.sin(angles), np.tan(np.radians(heights)), np.cos(angles)], axis=1) * (200 + phase * 5)

    rows = np.array([row(hem - 0.9), row(hem), row(hem + reach)])
    strength = np.cos(np.radians(bearings * 2.1)) * (0.8 + 0.2 * np.sin(bearings * 1.3))
    colors = np.array([mix(color + "00", color + "00", strength), mix(color + "00", color + "a8", strength),
                       mix("#8f6bff00", "#8f6bff00", strength)]).reshape(-1, 4)
    corners = rows.reshape(-1, 3)
    return loft(rows, closed=False).material(VEIL).paint(
        lambda points: colors[np.linalg.norm(points[:, None] - corners, axis=-1).argmin(axis=1)])


def frozen_lane(rng):
    lane = props.trail(rng, ICE, 2.1, 100, wander=0.22)
    lane = lane.paint(lambda points: mix("#6cc0f2", "#bfeeff", noise(points, 3))).mottle(0.035)
    cracks = []
    for z in np.geomspace(3.6, 20, 14):
        start, reach = np.array([rng.uniform(-1.2, 0.6), z]), rng.uniform((0.4, -0.6), (1, 0.9))
        cracks.append(patch([start, start + reach * 0.4 + (0, 0.012 * z), start + reach], PAINT))
    return lane + join(cracks).paint("#effcff")


def build():
    stage = Stage(LIGHTING, seed=6)
    rng = stage.rng
    stage.terrain(lambda points: mix("#dbe8ff", SNOW, noise(points, 10)), hills=36, flat=(26, 130), facet=0.2)
    stage.add(frozen_lane(rng))
    stage.distance_markers(props.distance_markers("#3447b0", SNOW, SNOW, ICE))

    stage.place(castle(), 0, 112)
    stage.block((-21, 0, 110), (21, 9, 114))
    stage.block((-9, 0, 118), (9, 22, 126))
    stage.place(props.cabin("#8a5a3c", SNOW, LAMP), 1, -15, 180, 1.2)
    for side in SIDES:
        for z in range(-14, 92, 9):
            tree = nature.fir(rng, NEEDLES, 4 if z < 50 else 3, 7 if z < 50 else 5, SNOW, 0.7)
            stage.plant(tree, side * (rng.uniform(7.6, 9) + max(z - 25, 0) * 0.13), z + side * 2,
                        rng.uniform(0.8, 1.15))
        for z in range(-10, 100, 10):
            stage.place(nature.far_fir(rng, NEEDLES, SNOW), side * (rng.uniform(12, 16) + max(z, 0) * 0.14), z,
                        0, rng.uniform(1.2, 1.7), False)
        for z in (21, 36, 52, 70):
            stage.place(lamp_post(), side * 5.3, z)
    for x, z in stage.scatter(12, (4.6, 6.6), (17, 84)):
        stage.place(crystals(rng), x, z, rng.uniform(-30, 30), 0.8 + z * 0.02)
    for x, z, size in ((2.25, 8.4, 0.4), (-2.9, 12.5, 0.55), (3.3, 25, 0.6)):
        stage.place(crystals(rng), x, z, 0, size)
    for x, z in stage.scatter(22, (2.9, 6), (7, 66)):
        drift = nature.lump(rng, 1, 14).scale(0.8, 0.24, 1.3)
        stage.place(drift.shade(1.1), x, z, rng.uniform(-20, 20), rng.uniform(0.7, 1.2), False)
    stage.place(snowman(rng), 3.9, 15.5, 25, solid=True)

    nature.woods(stage, lambda: nature.far_fir(rng, NEEDLES, SNOW), [(24, (120, 200))])
    nature.mountains(stage, [(-13, 400, 140, 112), (1, 470, 150, 92), (14, 410, 150, 124)],
                     ("#5566b8", "#7d8fd9"), snowy=2)
    stage.add(aurora(18.5, 0.16, 1, "#5cffc0") + aurora(25, -0.1, 3, "#62e0ff"))
    for bearing, elevation, size in rng.uniform((-40, 15, 0.25), (40, 42, 0.6), (70, 3)):
        stage.add(plate(circle(size, 4)).material(UNLIT).move(z=260).rotate(x=-elevation, y=bearing))
    stage.particles("Snow", sprite="/models/ranges/flake", pos=(0, 6, 19), area=(14, 4, 36), rate=30,
                    life=(6, 8), speed=(0.7, 1.2), direction=(0.2, -1, 0), spread=18, particleSize=(0.04, 0.09),
                    fade="0 0, 0.1 1, 0.9 1, 1 0")
    return stage
