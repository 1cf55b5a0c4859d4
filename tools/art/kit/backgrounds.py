"""Full-screen illustrations. They are as wide as a 3:4 screen and as tall as a 9:20 one, and get cropped."""
import random

from . import things as t
from .picture import (BLUE, GOLD, HUES, Hue, INK, NAVY, RED, SILVER, WHITE, WOOD, circle, ellipse, mix, path, polygon,
                      rect, sparkle, sprite, star)

WIDTH, HEIGHT = 852, 1422
MIDDLE = WIDTH / 2


def cloud(p, x, y, scale, colour=WHITE, shade="#d5ecff"):
    with p.at(x, y, scale):
        outline = "M-95 20A24 24 0 0 1 -78 -22A34 34 0 0 1 -28 -42A44 44 0 0 1 52 -32A28 28 0 0 1 88 -12A17 17 0 0 1 95 20Z"
        p.fill(path(outline), (colour, colour, shade))


def mountain(p, x, base, width, height, lit, shade, snow):
    with p.at(x, base):
        ridge = [(0, -height), (width * 0.1, -height * 0.62), (-width * 0.04, -height * 0.4), (width * 0.16, 0)]
        p.fill(polygon([(-width, 0), (-width * 0.42, -height * 0.56), (0, -height), (width, 0)]), lit)
        p.fill(polygon([*ridge, (width, 0)]), shade)
        if snow:
            cap = [(0, 1), (-0.27, 0.72), (-0.14, 0.75), (-0.07, 0.64), (0.06, 0.76), (0.2, 0.67), (0.29, 0.71)]
            p.fill(polygon((a * width, -b * height) for a, b in cap), snow)


def pine(p, x, y, scale, hue):
    with p.at(x, y, scale):
        p.fill(rect(-5, -18, 10, 18), mix(WOOD.dark, hue.dark, 0.4))
        for low, half in ((-14, 36), (-44, 28), (-72, 20)):
            p.fill(polygon([(-half, low), (0, low - 52), (half, low), (0, low + 6)]), hue.base)
            p.fill(polygon([(0, low - 52), (half, low), (3, low + 6)]), hue.dark)


def tree(p, x, y, scale, hue):
    with p.at(x, y, scale):
        p.fill(ellipse(8, 0, 44, 8), INK, 0.15)
        p.fill(path("M-8 0L-5 -60H5L8 0Z"), WOOD.shaded)
        for cx, cy, r in ((-30, -62, 28), (28, -64, 30), (0, -94, 38), (0, -60, 26)):
            p.fill(circle(cx, cy, r), hue.dark)
        for cx, cy, r in ((-32, -69, 24), (24, -73, 25), (-4, -99, 32)):
            p.fill(circle(cx, cy, r), hue.base)
        for cx, cy, r in ((-38, -76, 12), (-13, -110, 16), (18, -82, 9)):
            p.fill(circle(cx, cy, r), hue.light, 0.8)


def standing_target(p, x, y, scale):
    with p.at(x, y, scale):
        p.fill(ellipse(6, 0, 50, 8), INK, 0.2)
        p.line(path("M0 -70L4 -6"), WOOD.dark, 7)
        p.line(path("M-12 -70L-32 0M12 -70L32 0M-26 -20H26"), WOOD.base, 8)
        p.fill(circle(3, -72, 49), "#c9973f")
        p.fill(circle(0, -74, 48), "#f0cf7c")
        t.scatter(p, t.target, [(0, -74)])


def pennant(p, x, y, scale, hue):
    with p.at(x, y, scale):
        p.line(path("M0 0V-120"), WHITE, 4)
        p.fill(path("M2 -118Q24 -118 52 -100Q26 -98 2 -86Z"), hue.lit)
        p.fill(circle(0, -122, 5), GOLD.base)


def lawn(p, horizon, far, near):
    """Mown lanes that run towards the horizon."""
    p.fill(rect(0, horizon, WIDTH, HEIGHT - horizon), (far, near, mix(near, "#0b5a3a", 0.45)))
    for lane in range(-7, 8, 2):
        a, b = lane - 0.5, lane + 0.5
        p.fill(polygon([(MIDDLE + a * 62, horizon), (MIDDLE + b * 62, horizon), (MIDDLE + b * 330, HEIGHT),
                        (MIDDLE + a * 330, HEIGHT)]), WHITE, 0.09)


def meadow(p, sky, sun, rock, hills, leaves, grass, clouds):
    rng = random.Random(7)
    horizon = 590
    p.fill(rect(0, 0, WIDTH, horizon + 2), sky)
    with p.at(MIDDLE, 400):
        for i in range(14):
            with p.at(turn=i * 360 / 14 + 13):
                p.fill(path("M0 0L-75 -700H75Z"), (sun + " 0", sun + " 0.2"))
    p.glow(MIDDLE, 400, 380, sun, 0.75)
    for place in ((95, 265, 1.0), (770, 215, 0.85), (700, 400, 0.6), (130, 430, 0.5)):
        cloud(p, *place, *clouds)
    for x, width, height in ((330, 170, 130), (545, 180, 150), (760, 230, 215), (110, 240, 200)):
        mountain(p, x, horizon - 10, width, height, *rock)
    p.fill(path(f"M0 520Q130 480 300 545T600 540Q730 490 852 515V{horizon + 2}H0Z"), hills)
    hazy = Hue(*(mix(tone, hills[0], 0.35) for tone in leaves[0]))
    for x in range(-10, WIDTH + 20, 21):
        pine(p, x + rng.uniform(-6, 6), horizon + 4, rng.uniform(0.26, 0.38) + abs(x - MIDDLE) / 1300, hazy)
    lawn(p, horizon, *grass)
    p.line(path(f"M0 {horizon + 8}H{WIDTH}M0 {horizon + 17}H{WIDTH}"), WHITE, 3, 0.9)
    p.line(path("".join(f"M{x} {horizon + 3}v21" for x in range(8, WIDTH, 26))), WHITE, 4)
    for x, hue in ((208, RED), (352, GOLD), (500, BLUE), (644, RED)):
        pennant(p, x, 632, 0.72, hue)
    for x, y, scale in ((280, 652, 0.62), (572, 652, 0.62), (MIDDLE, 672, 0.92)):
        standing_target(p, x, y, scale)
    for x, y, scale in ((100, 650, 1.0), (760, 655, 1.05), (10, 730, 1.7), (850, 745, 1.8)):
        tree(p, x, y, scale, leaves[1])
    for _ in range(70):
        y = rng.uniform(700, HEIGHT)
        with p.at(rng.uniform(0, WIDTH), y, (y - 450) / 600):
            p.fill(path("M-10 0L-13 -14L-4 -5L0 -20L4 -5L13 -14L10 0Z"), leaves[1].dark, 0.35)
            if rng.random() < 0.4:
                p.body(star(5, 3), WHITE, WHITE, 4)
                p.fill(circle(0, 0, 2.6), GOLD.base)


def arena(p):
    rng = random.Random(3)
    horizon = 760
    p.fill(rect(0, 0, WIDTH, horizon + 2), ("#16246b", "#2f55c4", "#58b6ff"))
    for _ in range(40):
        p.fill(sparkle(rng.uniform(0, WIDTH), rng.uniform(0, 420), rng.uniform(2, 6)), WHITE, rng.uniform(0.3, 0.8))
    for tier, top in enumerate((430, 530, 630)):
        p.fill(path(f"M0 {top - 60}Q{MIDDLE} {top + 70} {WIDTH} {top - 60}V{horizon}H0Z"), (NAVY.dark, NAVY.light))
        p.line(path(f"M0 {top - 60}Q{MIDDLE} {top + 70} {WIDTH} {top - 60}"), BLUE.light, 7, 0.8)
        for hue in (RED, GOLD, BLUE, SILVER):
            seats = ""
            for _ in range(70):
                along = rng.randrange(54) / 53
                y = top - 38 + 260 * along * (1 - along) + rng.randrange(4) * 19
                seats += f"M{along * WIDTH:.0f} {y:.0f}v2"
            p.line(path(seats), mix(hue.base, NAVY.base, 0.5 - tier * 0.1), 11)
    for i in range(8):
        p.fill(rect(i * 107, horizon - 40, 105, 42, 4), (BLUE, SILVER, RED, SILVER)[i % 4].shaded)
        p.line(circle(i * 107 + 52, horizon - 20, 10), WHITE, 4, 0.8)
    lawn(p, horizon, "#4fc46a", "#1f9455")
    for stretch in (1, -1):
        with p.at(MIDDLE, 0, stretch=stretch):
            p.line(path("M290 250V408"), NAVY.dark, 10)
            with p.at(290, 230, turn=22):
                p.fill(path("M-40 0H40L230 900H-230Z"), (WHITE + " 0.3", WHITE + " 0"))
                p.fill(rect(-52, -30, 104, 56, 10), NAVY.dark)
                p.glow(0, 0, 150, "#cfeeff", 0.8)
                for i in range(8):
                    p.fill(circle(-36 + i % 4 * 24, -14 + i // 4 * 24, 9), WHITE)


def pattern(p, hue):
    """A quiet backdrop for lists and shops."""
    p.fill(rect(0, 0, WIDTH, HEIGHT), (hue.base, mix(hue.base, hue.dark, 0.6), mix(hue.dark, INK, 0.45)))
    p.glow(MIDDLE, 430, 620, hue.light, 0.6)
    for row in range(11):
        for column in range(7):
            with p.at(column * 142, row * 142, turn=45):
                if (row + column) % 2:
                    p.fill(path("M0 -44L12 -20H3V14L12 22V44L0 34L-12 44V22L-3 14V-20H-12Z"), WHITE, 0.06)
                else:
                    p.line(circle(0, 0, 32), WHITE, 7, 0.06)
                    p.line(circle(0, 0, 17), WHITE, 7, 0.06)
                    p.fill(circle(0, 0, 6), WHITE, 0.06)


def draw():
    with sprite("backgrounds/range", WIDTH, HEIGHT) as p:
        meadow(p, sky=("#1c7fee", "#4fbcff", "#c9f1ff"), sun="#fffbe0", rock=("#8fbcec", "#729fdc", "#f4fbff"),
               hills=("#7fd6a0", "#56bd7c"), grass=("#9be553", "#4cbb3c"), clouds=(WHITE, "#d5ecff"),
               leaves=(Hue("#5fd07a", "#2ea560", "#1c8152"), Hue("#a4ec5c", "#55c043", "#2c9440")))
    with sprite("backgrounds/sunset", WIDTH, HEIGHT) as p:
        meadow(p, sky=("#5a3fc0", "#f0709a", "#ffd27a"), sun="#fff0b0", rock=("#b877b8", "#8f5cab", "#ffe0da"),
               hills=("#b58a8a", "#7d7f6c"), grass=("#c4c751", "#5f9c40"), clouds=("#ffd9c9", "#f79cae"),
               leaves=(Hue("#6f9c6a", "#46785c", "#325c54"), Hue("#ffd35c", "#f58d33", "#c9562c")))
    with sprite("backgrounds/arena", WIDTH, HEIGHT) as p:
        arena(p)
    for name in ("blue", "purple", "teal"):
        with sprite(f"backgrounds/{name}", WIDTH, HEIGHT) as p:
            pattern(p, HUES[name])
