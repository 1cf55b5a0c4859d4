"""Training Center: a mown lawn between poplars, with the clubhouse at its end."""

import numpy as np

from mesh import UNLIT, box, cone, cylinder, extrude, join, mix, polygon
from scenery import nature, props
from scenery.lettering import lettering
from scenery.nature import GREEN, LIME, pick
from scenery.props import WHITE, block, panel
from scenery.stage import CARD, PATH, SIDES, Lighting, Stage, noise, strip

BLUE, ORANGE, NAVY = "#2384e0", "#ff8a2b", "#1c4079"
LIGHTING = Lighting(skyTop="#2a86ea", skyHorizon="#cdeeff", haze="#c4e6fb", shadowColor="#0d3a3a52")


def glazing(count, width, height):
    pane = panel(width * 0.88, height, WHITE).gradient("#2f77b8", "#a5e0fa").material(UNLIT)
    return join(pane.move((i - (count - 1) / 2) * width) for i in range(count))


def clubhouse():
    """A vaulted hall between two wings."""
    def vault(half_width, lift):
        return [(x * half_width, lift + 4.6 * (1 - x * x)) for x in np.linspace(1, -1, 11)]

    hall = extrude([(-11, 0), (11, 0), *vault(11, 10)], 14).paint("#f7f1e3")
    hall += extrude(vault(12.4, 10.3) + vault(12.4, 9.3)[::-1], 17).paint(BLUE)
    front = (glazing(9, 2.2, 4.6).move(y=3.6) + box(21, 2.3, 0.6).paint(NAVY).move(y=7.9) +
             lettering("TRAINING CENTER", 1.45).material(UNLIT).move(0, 7.9, -0.45) +
             props.emblem(1.9).move(y=11.4) + box(23, 0.4, 2.4).paint(ORANGE).move(y=6.4))
    wing = (block(13, 6.6, 10, "#f1e8d4") + block(14, 0.7, 11.5, BLUE).move(y=6.6) +
            glazing(5, 2.3, 2).move(0, 4.5, -5.1) + panel(13, 0.4, ORANGE).move(0, 2.8, -5.1))
    flags = join(props.flag([color], 5, 2.2).move(x, 7.3, -3)
                 for x, color in zip((-21, -16, 15, 20), (ORANGE, "#ffd326", "#ef3e36", ORANGE)))
    return hall + front.move(z=-7.1) + wing.move(17.5).mirrored() + flags


def wind_turbine(rng):
    blade = polygon((0, 0, 0), (-0.9, 3, 0), (0, 14, 0), (0.4, 3, 0)).material(CARD)
    rotor = blade.around(3, "z").rotate(z=rng.uniform(0, 120)).move(0, 28, -1.2)
    return (cylinder(0.9, 28, 5, 0.4, caps=False) + rotor).paint(WHITE)


def canopy(color):
    legs = props.beam((1.4, 0, 1.4), (1.4, 2.2, 1.4), 0.07, WHITE).around(4)
    roof = cone(2.25, 1.1, 4).move(y=2.4).paint(WHITE) + cylinder(2.25, 0.3, 4, caps=False).move(y=2.1).paint(color)
    return legs + roof.rotate(y=45) + props.bench()


def hay_bales():
    bale = block(1.1, 0.5, 0.6, "#e8bf55") + block(0.05, 0.51, 0.62, "#a9762c").move(0.28).mirrored()
    return bale.move(0.58).mirrored() + bale.rotate(y=8).move(y=0.5)


def marker_cone():
    return (block(0.26, 0.05, 0.26, ORANGE) + cone(0.1, 0.36, 6, caps=False).paint(ORANGE) +
            cylinder(0.064, 0.08, 6, 0.042, caps=False).paint(WHITE).move(y=0.15))


def build():
    stage = Stage(LIGHTING, seed=1)
    rng = stage.rng
    stage.terrain(lambda points: mix("#4fa83d", "#94cf4c", noise(points, 60)), hills=34, facet=0.24)
    stage.add(props.mown_lawn("#7cc846", "#68b83e", 6, 74) + props.lane_lines(WHITE) +
              props.deck(rng, "#d9a566", WHITE) + strip(6, 7.4, -12, 74, PATH).mirrored().paint("#e3cfa0"))
    stage.distance_markers(props.distance_markers(BLUE, WHITE, WHITE))

    stage.place(clubhouse(), 0, 104, solid=True)
    backstop = join(block(3.9, 2.7, 0.5, ("#1f7550", "#26855a")[i % 2]).move(i * 4) +
                    block(0.25, 3, 0.7, WHITE).move(i * 4 + 2) for i in range(-3, 4))
    stage.place(backstop, 0, 75, solid=True)
    for side in SIDES:
        stage.place(props.rail_fence(75, WHITE), side * 5.9, -3)
        for index, z in enumerate(range(19, 70, 12)):
            colors = (BLUE, ORANGE) if index % 2 == (side > 0) else (ORANGE, BLUE)
            stage.place(props.feather_flag(*colors).scale(-side, 1, 1), side * 5.6, z)
        for z in range(-14, 84, 10):
            stage.plant(nature.poplar(rng, pick(rng, (GREEN, LIME))), side * rng.uniform(9, 9.6) *
                        (1 + max(z - 55, 0) / 50), z, rng.uniform(0.95, 1.2))
        for z in range(-8, 90, 14):
            stage.plant(nature.broadleaf(rng, pick(rng, (GREEN, LIME)), 3, 13),
                        side * (rng.uniform(14, 17) + max(z, 0) * 0.1), z, rng.uniform(1.2, 1.6))
        for z in (14, 24, 37, 46, 58, 68):
            stage.place(nature.bush(rng, GREEN, pick(rng, (WHITE, "#ffd326"))), side * 7.9, z, 90, 1.3)
        for z in (7.5, 15, 25, 35):
            stage.place(marker_cone(), side * 2.75, z)
        stage.place(canopy(BLUE), side * 7, -7)
    stage.place(hay_bales(), 4.6, 17.5, 25, solid=True)
    stage.place(hay_bales(), -4.9, 41, -15, solid=True)
    stage.place(props.bench(), -5, 15, -90)
    stage.place(props.cabin("#f7f1e3", BLUE), 0, -16, 180, 1.5)

    for x, z in stage.scatter(70, (0.1, 3.6), (4, 20)):
        stage.place(nature.tuft(rng, ("#5aa838", "#9ade58"), 3, 0.11), x, z, shadow=False)
    for x, z in stage.scatter(12, (0.6, 3.4), (4.6, 13)):
        stage.place(nature.flower(rng, WHITE, height=0.12), x, z, shadow=False)

    nature.woods(stage, lambda: nature.far_tree(rng, pick(rng, (GREEN, GREEN, LIME))),
                 [(20, (95, 115)), (22, (150, 230))])
    for x, z in ((-44, 250), (-66, 280), (58, 270)):
        stage.place(wind_turbine(rng), x, z)
    nature.mountains(stage, [(-15, 470, 170, 112), (-1, 520, 170, 96), (13, 480, 190, 132)],
                     ("#4b9a8c", "#6c93c9"), snowy=1)
    nature.clouds(stage, [(-10, 19, 14), (10, 23, 12), (3, 14.5, 8), (-20, 13, 10), (20, 16, 11)])
    return stage
