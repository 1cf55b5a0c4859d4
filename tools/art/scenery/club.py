"""Archery Club: a full stadium, with flags, floodlights and the city behind it."""

import numpy as np

from mesh import UNLIT, box, circle, cylinder, join, lathe, loft, mix, plate
from scenery import nature, props
from scenery.lettering import lettering
from scenery.nature import pick
from scenery.props import FESTIVE, WHITE, beam, block, panel
from scenery.stage import CARD, PAINT, PATH, SIDES, Lighting, Stage, strip

RED, NAVY, GOLD, TRACK = "#e23f44", "#1b2f6b", "#ffc928", "#2f6fd6"
LIGHTING = Lighting(skyTop="#1a55cf", skyHorizon="#b8e2ff", haze="#b9d9f8", shadowColor="#0c24504d",
                    sun=(0.42, -0.68, 0.6), hazeEnd=620)
SHIRTS = (*FESTIVE, RED, WHITE, "#9b5de5", "#ff7bac")
SKINS = ("#ffd2ab", "#f0b485", "#c98a5a", "#8d5a3b")
ROWS, TREAD, RISER, WALL = 8, 1.15, 0.8, 1.7


def spectator(rng, near):
    body = plate([(-0.33, 0), (0.33, 0), (0.24, 0.62), (-0.24, 0.62)]).paint(pick(rng, SHIRTS))
    head = plate(circle(0.2, 6 if near else 5, 18)).move(y=0.78).paint(pick(rng, SKINS))
    return (body + head).material(CARD)


def stand(rng, width, seats, flare=0.0, facing=0, near=False, crowd=0.8):
    """One section of terraces under a canopy; `flare` widens it towards the back, for the bend."""
    def across(y, depth):
        half = width / 2 + flare * depth
        return [(-half, y, depth), (half, y, depth)]

    def sheet(*profile):
        return loft([across(y, depth) for y, depth in profile], closed=False)

    top, back = WALL + ROWS * RISER, ROWS * TREAD
    section = sheet((0, 0), (WALL, 0)).paint(WHITE)
    for row in range(ROWS):
        y, depth = WALL + row * RISER, row * TREAD
        section += sheet((y, depth), (y + RISER, depth + TREAD)).gradient(mix(seats, NAVY, 0.55), seats)
        half = width / 2 + flare * depth - 0.8
        for x in np.arange(-half, half, 0.95):
            if rng.uniform() < crowd:
                fan = spectator(rng, near).scale(rng.uniform(0.95, 1.15)).rotate(y=facing)
                section += fan.move(x + rng.uniform(-0.12, 0.12), y + 0.1, depth + 0.1)
    section += sheet((top, back), (top + 2.6, back)).gradient(NAVY, "#3957a8")
    section += sheet((top + 2.6, back), (top + 4, 3)).gradient("#aebde0", "#f2f5ff").material(CARD)
    section += sheet((top + 4, 3), (top + 4.6, 3)).paint(seats).material(CARD)
    edge = width / 2 + flare * back
    return section + beam((edge, top, back - 0.2), (width / 2 + flare * 3, top + 4, 3), 0.22, WHITE, 3)


def hoarding(width, color):
    chevron = plate([(-0.3, -0.28), (0, -0.28), (0.3, 0), (0, 0.28), (-0.3, 0.28), (0, 0)])
    marks = join(chevron.move(x, 0.5, -0.09) for x in (-0.6, 0, 0.6))
    return block(width, 1, 0.12, color) + marks.paint(NAVY if color in (GOLD, WHITE) else WHITE)


def backstop():
    """Dark and plain, so that a distant target stands out against it."""
    panels = join(panel(2.4, 2.2, NAVY).gradient("#2746a0", "#3560c8").move((i - 2.5) * 2.5, 1.2) for i in range(6))
    return block(15, 2.6, 0.4, NAVY) + (panels + panel(15, 0.2, GOLD).move(y=2.5)).move(z=-0.3)


def scoreboard():
    screen = panel(17, 6, NAVY).gradient("#12205a", "#2a55c0")
    title = (lettering("ARCHERY", 1.9).move(2.6, 1.2) + lettering("CLUB", 1.9).paint(GOLD).move(2.6, -1.3) +
             props.emblem(2.2).move(-5.7))
    board = box(18, 7, 1).paint(WHITE) + (screen + title.move(z=-0.15)).material(UNLIT).move(z=-0.65)
    return board.move(y=18.2) + block(0.8, 15, 0.8, "#c9d2e6").move(6).mirrored()


def floodlight():
    lamps = join(plate(circle(0.52, 6)).move(x, y, -0.35) for x in (-1.8, -0.6, 0.6, 1.8) for y in (-0.6, 0.6))
    head = box(5.2, 2.8, 0.5).paint("#46557d") + lamps.paint("#fffbe0").material(UNLIT)
    head += props.glow(5.5, "#fffbe070").move(z=-0.8)
    return cylinder(0.5, 24, 5, 0.25, caps=False).paint("#dfe5f2") + head.rotate(x=-15).move(0, 25, -0.5)


def tower(rng):
    width, height = rng.uniform(11, 17), rng.uniform(42, 74)
    color = pick(rng, ("#6f9fdc", "#8fb4e6", "#5c86c9", "#b4c8ea"))
    building = block(width, height, width, color) + block(width * 0.6, 5, width * 0.6, color).move(y=height)
    bands = join(panel(width * 0.8, 1.3, "#dff1ff").move(0, y, -width / 2 - 0.5)
                 for y in np.arange(height - 3, 30, -4.5))
    return building + bands


def planter(rng):
    pot = lathe([(0.3, 0), (0.42, 0.42)], 6).paint(WHITE)
    return pot + nature.bush(rng, blossom=pick(rng, (RED, GOLD)), points=9).scale(0.5).move(y=0.42)


def build():
    stage = Stage(LIGHTING, seed=2)
    rng = stage.rng
    stage.terrain(TRACK, hills=0, mottle=0, facet=0.9)
    stage.add(props.mown_lawn("#52c256", "#41b04c", 4.8, 72, checker=0.055) + props.lane_lines(WHITE))
    stage.add(strip(-4.8, 4.8, -12, 3.9, PATH).paint(RED) + strip(-4.8, 4.8, 3.55, 3.65, PAINT).paint(WHITE) +
              strip(-4.8, 4.8, 3.9, 4.02, PAINT).paint(GOLD))
    stage.add(join(strip(x, x + 0.08, -12, 72, PAINT) for x in (4.8, 5.9, 7, 8.1)).mirrored().paint(WHITE))
    stage.distance_markers(props.distance_markers(RED, WHITE, WHITE))

    seats = (RED, TRACK)
    for side in SIDES:
        for index, z in enumerate(range(-6, 67, 12)):
            section = stand(rng, 12, seats[index % 2], facing=-side * np.interp(z, (10, 60), (0, 45)),
                            near=z < 40, crowd=0.7)
            stage.place(section, side * 10.5, z, side * 90, shadow=False)
            stage.add(props.flag([pick(rng, FESTIVE)], 4, 2.2).move(side * 13.6, 12.6, z + 6))
        for step in range(ROWS):
            inner = side * (10.5 + step * TREAD)
            stage.block((min(inner, side * 21), 0, -12), (max(inner, side * 21), WALL + step * RISER, 72))
        for index, z in enumerate(range(10, 70, 6)):
            stage.place(hoarding(5.6, (RED, WHITE, GOLD, NAVY)[index % 4]), side * 8.8, z, side * 90)
        for z in (15, 26, 44):
            stage.place(planter(rng), side * 5.3, z)
        for z in (23, 35, 52):
            stage.place(props.feather_flag(RED, GOLD).scale(-side, 1, 1), side * 7.4, z)
        stage.place(floodlight(), side * 20, 100, side * 20)

    # Both ends close the bowl with a half circle of sections.
    half_angle = np.radians(18)
    for end, turn, crowd in ((72, 0, 0.8), (-12, 180, 0.55)):
        for index, bearing in enumerate(range(-72, 73, 36)):
            section = stand(rng, 21 * np.sin(half_angle), seats[(index + 1) % 2], np.tan(half_angle), crowd=crowd)
            section += props.flag([FESTIVE[index]], 4, 2.2).move(0, 12.6, 3.2) if abs(bearing) > 40 else join([])
            stage.place(section.move(z=10.5 * np.cos(half_angle)).rotate(y=bearing), 0, end, turn, shadow=False)
    stage.block((-21, 0, 86), (21, 12, 92))
    stage.place(backstop(), 0, 73, solid=True)
    stage.place(scoreboard(), 0, 95, solid=True)
    stage.add(props.bunting((-13.5, 12.6, 30), (13.5, 12.6, 30), 38, 1.6, size=0.65))

    for x, z in stage.ring(15, (210, 290), -30, 30):
        stage.place(tower(rng), x, z, rng.uniform(-25, 25))
    nature.clouds(stage, [(-9, 22, 13), (11, 18.5, 12), (-19, 16, 10), (2, 27, 9)])
    stage.particles("Confetti", sprite="/models/ranges/confetti", pos=(0, 8, 30), area=(18, 3, 40), rate=7,
                    life=(7, 9), speed=(0.7, 1.1), direction=(0.2, -1, 0), spread=25, particleSize=(0.08, 0.13),
                    spin=(-260, 260), colors=" ".join(FESTIVE), fade="0 0, 0.1 1, 0.9 1, 1 0")
    return stage
