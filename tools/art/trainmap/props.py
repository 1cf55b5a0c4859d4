"""Scenery for the map. Each thing stands on the origin."""
from kit import backgrounds, things
from kit.picture import (BLUE, BRONZE, GOLD, Hue, INK, NAVY, ORANGE, PURPLE, RED, SILVER, SNOW, TEAL, WHITE, WOOD,
                         circle, ellipse, path, polygon, rect, star)

LEAF = Hue("#a4ec5c", "#55c043", "#2c9440")
DEEP = Hue("#5fd07a", "#2ea560", "#1c8152")
BLOSSOM = Hue("#fff0f7", "#ffb3d6", "#ee7fb4")
MAPLE = Hue("#ff9a62", "#ea5233", "#b52f2b")
AMBER = Hue("#ffe27a", "#ffab2e", "#dd7420")
FROST = Hue("#ffffff", "#3d9c9a", "#27747f")
ICE = Hue("#f0fcff", "#a9e1fb", "#6cb4ea")
STONE = Hue("#dfe5ee", "#b0bbcd", "#8592ab")
WATER = Hue("#b5efff", "#46b9f5", "#2b93e0")


def shadow(p, rx, ry=None):
    p.fill(ellipse(rx * 0.12, 0, rx, ry or rx * 0.24), INK, 0.15)


def tree(hue):
    return lambda p: backgrounds.tree(p, 0, 0, 0.85, hue)


def pine(hue, snowy=False):
    def draw(p):
        shadow(p, 34)
        backgrounds.pine(p, 0, 0, 0.95, hue)
        if snowy:
            p.fill(path("M0 -119L13 -86L5 -90L0 -82L-6 -90L-13 -86ZM-19 -58L-27 -41L-14 -47L-6 -39L0 -48L9 -40L15 -47"
                        "L27 -41L19 -58L0 -54ZM-26 -29L-35 -12L-20 -19L-10 -10L0 -19L12 -10L20 -19L35 -12L26 -29L0 -26Z"),
                   WHITE)
    return draw


def bush(hue, berry=None):
    def draw(p):
        shadow(p, 36)
        p.fill(path("M-22 2A16 16 0 0 1 -21 -29A22 22 0 0 1 20 -28A15 15 0 0 1 22 2Z"), hue.dark)
        p.fill(path("M-22 -6A12 12 0 0 1 -20 -29A21 21 0 0 1 18 -29A11 11 0 0 1 18 -8Q0 -2 -22 -6Z"), hue.base)
        p.line(path("M-22 -16h.1M-6 -31h.1M3 -16h.1M19 -20h.1"), berry or hue.light, 8)
    return draw


def rock(hue):
    def draw(p):
        shadow(p, 32)
        p.fill(path("M-28 2L-22 -22L-2 -34L20 -24L29 2L2 7Z"), hue.base)
        p.fill(path("M20 -24L29 2L2 7L4 -16Z"), hue.dark)
        p.fill(path("M-22 -22L-2 -34L20 -24L4 -16Z"), hue.light)
    return draw


def target(p):
    backgrounds.standing_target(p, 0, 0, 0.62)


def pennant(hue):
    def draw(p):
        shadow(p, 12)
        backgrounds.pennant(p, 0, 0, 0.7, hue)
    return draw


def bale(p):
    shadow(p, 36)
    p.fill(rect(-30, -38, 60, 40, 8), "#e2ad45")
    p.fill(rect(-30, -38, 60, 15, 7), "#fbdc7e")
    p.line(path("M-14 -37V1M14 -37V1"), WOOD.base, 3.5)


def fence(p):
    p.line(path("M-44 -24H44M-44 -11H44"), "#dbe6f2", 5)
    p.line(path("M-36 0V-32M-12 0V-32M12 0V-32M36 0V-32"), WHITE, 7)


def mushrooms(p):
    shadow(p, 26)
    for x, y, scale in ((-8, 0, 1), (18, 4, 0.62)):
        with p.at(x, y, scale):
            p.fill(rect(-6, -22, 12, 23, 5), "#fff3dc")
            p.fill(path("M-22 -17A22 24 0 0 1 22 -17Q0 -11 -22 -17Z"), RED.base)
            p.line(path("M-11 -24h.1M1 -33h.1M11 -23h.1"), WHITE, 6.5)


def sunflowers(p):
    shadow(p, 30)
    for x, y in ((0, -62), (-22, -42), (22, -36)):
        p.line(path(f"M{x * 0.6} 0L{x} {y}"), DEEP.dark, 4)
        with p.at(x, y):
            p.body(star(15, 10, 8), GOLD.base, GOLD.light, 3)
            p.fill(circle(0, 0, 7), WOOD.dark)


def pumpkin(p):
    shadow(p, 28)
    p.line(path("M0 -32Q0 -42 7 -43"), DEEP.dark, 5)
    for rx, tone in ((26, ORANGE.dark), (18, ORANGE.base), (7, ORANGE.light)):
        p.fill(ellipse(0, -16, rx, 19), tone)


def crystals(p):
    shadow(p, 32)
    for turn, scale in ((-28, 0.7), (26, 0.6), (0, 1)):
        with p.at(turn * 0.3, 2, scale, turn):
            p.fill(path("M-9 0L-14 -50L0 -70L14 -50L9 0Z"), ICE.base)
            p.fill(path("M0 0V-70L14 -50L9 0Z"), ICE.dark)


def snowman(p):
    shadow(p, 30)
    p.line(path("M-18 -36L-38 -52M18 -36L38 -50"), WOOD.dark, 3.5)
    p.body(circle(0, -22, 24), WHITE, ICE.dark, 2)
    p.body(circle(0, -56, 17), WHITE, ICE.dark, 2)
    p.line(path("M-14 -43Q0 -36 14 -43M9 -40L13 -26"), RED.base, 7)
    p.line(path("M-6 -60h.1M6 -60h.1M-2 -24h.1M-2 -13h.1"), INK, 4.5)
    p.fill(path("M0 -57L15 -52L0 -51Z"), ORANGE.base)
    p.fill(path("M-17 -68V-73H-11V-90H11V-73H17V-68Z"), NAVY.base)


def floodlight(p):
    shadow(p, 16)
    p.line(path("M0 0V-96"), STONE.light, 7)
    p.fill(rect(-27, -124, 54, 36, 7), NAVY.base)
    p.line(path("M-16 -114h.1M0 -114h.1M16 -114h.1M-16 -99h.1M0 -99h.1M16 -99h.1"), GOLD.light, 11)


def hoarding(hue):
    def draw(p):
        shadow(p, 48, 7)
        p.body(rect(-44, -34, 88, 33, 4), hue.base, WHITE, 3)
        p.line(circle(-24, -17, 8), WHITE, 3.5)
        p.line(path("M-6 -22H32M-6 -12H20"), WHITE, 4.5)
    return draw


# Landmarks, up to 190 wide and 170 high.

def house(roof, wall="#fff3dc"):
    def draw(p):
        shadow(p, 88, 16)
        p.fill(rect(-66, -70, 132, 72, 3), wall)
        p.fill(rect(-66, -70, 132, 18), INK, 0.12)
        p.fill(rect(32, -138, 18, 40, 2), STONE.dark)
        p.body(path("M-80 -62L-54 -120H54L80 -62Z"), roof.base, roof.dark, 4)
        p.line(path("M-60 -101H60M-69 -81H69"), roof.dark, 2.5, 0.45)
        p.body(path("M-30 -60L0 -100L30 -60"), wall, roof.dark, 5)
        things.scatter(p, things.target, [(0, -72, 0.26)])
        p.fill(path("M-13 2V-28A13 13 0 0 1 13 -28V2Z"), WOOD.base)
        for x in (-52, 28):
            p.body(rect(x, -44, 24, 24, 3), BLUE.light, WOOD.base, 3.5)
    return draw


def tent(hue):
    def draw(p):
        shadow(p, 80, 16)
        backgrounds.pennant(p, 0, -100, 0.42, GOLD)
        p.fill(path("M-64 2L-58 -58H58L64 2Z"), WHITE)
        p.fill(path("M-50 2L-45 -58H-29L-32 2ZM50 2L45 -58H29L32 2Z"), hue.base)
        p.fill(path("M-22 2Q-6 -20 0 -52Q6 -20 22 2Z"), NAVY.dark)
        p.fill(path("M-72 -54Q-24 -76 0 -114Q24 -76 72 -54Q0 -42 -72 -54Z"), hue.base)
        p.fill(path("M-44 -50Q-14 -76 0 -114Q-4 -76 -15 -48ZM44 -50Q14 -76 0 -114Q4 -76 15 -48Z"), WHITE)
    return draw


def grandstand(hue):
    def draw(p):
        shadow(p, 98, 14)
        p.fill(rect(-86, -108, 172, 108, 3), NAVY.base)
        shirts = (RED.base, GOLD.base, WHITE, TEAL.light, ORANGE.light)
        for row in range(3):
            y = -78 + row * 23
            for seat in range(9):
                p.line(path(f"M{seat * 18 - 72} {y}v4"), shirts[(seat * 2 + row * 3) % 5], 13)
            p.line(path("".join(f"M{seat * 18 - 72} {y - 9}h.1" for seat in range(9))), BRONZE.light, 9)
            p.fill(rect(-86, y + 5, 172, 6), STONE.base)
        p.body(rect(-88, -22, 176, 23, 3), hue.base, WHITE, 3)
        p.line(path("M-86 0V-108M86 0V-108"), WHITE, 5)
        for x in (-70, 0, 70):
            backgrounds.pennant(p, x, -124, 0.33, GOLD if x else hue)
        p.fill(path("M-96 -98L-84 -130H84L96 -98Z"), WHITE)
        p.fill(path("".join(f"M{x * 24} -98L{x * 21} -130h21L{x * 24 + 24} -98Z" for x in (-4, -2, 0, 2))), hue.base)
    return draw


def podium(p):
    shadow(p, 88, 14)
    for x, height, hue in ((-78, 42, SILVER), (26, 30, BRONZE), (-26, 60, GOLD)):
        p.fill(rect(x, -height, 52, height + 2, 3), SNOW)
        p.fill(rect(x, -height, 52, 9, 3), BLUE.base)
        p.body(circle(x + 26, 5 - height / 2, 7), hue.base, hue.dark, 2)
    things.scatter(p, things.cup, [(0, -94, 0.8)])


def pond(water, shore, lilies=True):
    def draw(p):
        outline = path("M-84 -44Q-84 -88 -28 -86Q4 -86 26 -94Q86 -100 86 -52Q86 -4 16 -4Q-84 4 -84 -44Z")
        p.body(outline, water.base, shore, 12)
        p.line(path("M-66 -62Q-56 -78 -24 -77Q6 -77 30 -85"), water.dark, 7, 0.6)
        p.line(path("M-48 -36h26M-30 -24h34M28 -62h28"), water.light, 4)
        for x, y in ((-22, -56), (44, -34)) if lilies else ():
            p.fill(ellipse(x, y, 16, 9), LEAF.base)
            with p.at(x, y - 5):
                p.body(star(6, 3.5), BLOSSOM.light, BLOSSOM.base, 3)
    return draw


def windmill(p):
    shadow(p, 56, 14)
    p.fill(path("M-36 2L-22 -96H22L36 2Z"), "#fff3dc")
    p.fill(path("M14 2L9 -96H22L36 2Z"), INK, 0.1)
    p.fill(path("M-28 -92Q0 -146 28 -92Z"), RED.base)
    p.fill(path("M-11 2V-18A11 11 0 0 1 11 -18V2Z"), WOOD.base)
    for turn in range(35, 360, 90):
        with p.at(0, -98, turn=turn):
            p.body(rect(0, -70, 19, 52), WHITE, WOOD.base, 2.5)
            p.line(path("M0 0V-72"), WOOD.dark, 4.5)


def flower_field(p):
    p.body(rect(-80, -104, 160, 104, 16), WOOD.base, WOOD.light, 6)
    for row, colour in enumerate((PURPLE.light, RED.base, GOLD.light, BLOSSOM.base)):
        y = row * 24 - 88
        p.line(path(f"M-64 {y + 3}H64"), DEEP.base, 15)
        p.line(path("".join(f"M{x} {y - 2}h.1" for x in range(-63, 64, 18))), colour, 14)
        p.line(path("".join(f"M{x} {y - 2}h.1" for x in range(-63, 64, 18))), WHITE, 4)


def igloo(p):
    shadow(p, 80, 14)
    p.body(path("M-68 -4A68 80 0 0 1 68 -4Q0 12 -68 -4Z"), (WHITE, ICE.light), ICE.dark, 3)
    p.line(path("M-63 -30Q0 -16 63 -30M-49 -57Q0 -46 49 -57M-20 -53V-79M22 -53V-78M-40 -26V-54M42 -26V-54"), ICE.base, 3)
    p.body(path("M-22 4V-16A22 24 0 0 1 22 -16V4Z"), NAVY.base, ICE.base, 8)


def peak(p):
    backgrounds.mountain(p, 0, 0, 92, 150, "#a9c8ee", "#7fa3dc", WHITE)


def castle(p):
    """The trail's end; 380 wide and 400 high."""
    def tower(x, width, height):
        p.body(rect(x - width / 2, -height, width, height), ICE.lit, ICE.dark, 3)
        p.fill(rect(x + width / 5, -height, width * 0.3, height), ICE.dark, 0.3)
        backgrounds.pennant(p, x, -height - width * 1.2, 0.36, RED)
        roof = polygon([(x - width * 0.66, -height), (x, -height - width * 1.35), (x + width * 0.66, -height)])
        p.body(roof, BLUE.lit, BLUE.dark, 3)
        p.fill(path(f"M{x - 8} {50 - height}v-20a8 8 0 0 1 16 0v20Z"), NAVY.base)

    shadow(p, 200, 24)
    for place in ((-72, 50, 185), (72, 50, 185), (0, 76, 240)):
        tower(*place)
    p.body(path("M-140 0V-112" + "h20v-16h20v16" * 7 + "V0Z"), ICE.lit, ICE.dark, 3)
    for x in (-148, 148):
        tower(x, 60, 136)
    p.body(path("M-34 0V-44A34 34 0 0 1 34 -44V0Z"), NAVY.shaded, WHITE, 7)
    things.scatter(p, things.cup, [(0, -36, 0.6)])
