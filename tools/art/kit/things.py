"""Objects that recur in icons and illustrations. Each is drawn about the origin, some 90 units across."""
from .picture import (BLUE, GOLD, GREEN, GREY, Hue, INK, NAVY, ORANGE, RED, SILVER, SNOW, WHITE, WOOD, arc, circle,
                      ellipse, mix, path, polar, polygon, rect, sparkle, star)

GEM = Hue("#b5f6ff", "#3cc8fa", "#1a7fe0")


def coin(p):
    p.body(circle(0, 2, 42), GOLD.dark, "#9c560a", 2)
    p.body(ellipse(0, -1.5, 41, 39.5), GOLD.lit)
    p.fill(circle(0, -1, 30), (GOLD.dark, GOLD.base))
    p.fill(circle(0, 1, 27.5), GOLD.base)
    with p.at(0, 4):
        p.body(star(19, 9), GOLD.dark, GOLD.dark, 4)
    with p.at(0, 1):
        p.body(star(19, 9), "#fff7c2", "#fff7c2", 4)
    p.line(arc(36, -70, -25), WHITE, 4, 0.85)


def coin_stack(p, count):
    """Flat coins piled upwards from the origin."""
    for i in range(count):
        with p.at((i * 7 % 3 - 1) * 1.5, -i * 11):
            p.body(path("M-30 0V10A30 13 0 0 0 30 10V0Z"), GOLD.shaded, "#9c560a", 2)
            p.body(ellipse(0, 0, 30, 13), GOLD.lit, "#9c560a", 2)
            p.line(ellipse(0, 0, 19, 7), GOLD.dark, 2.5, 0.6)


def gem(p):
    p.body(path("M-25 -33H25L44 -9L0 40L-44 -9Z"), GEM.base, "#125bb5", 3)
    for data, paint in (("M-25 -33L-44 -9H-18Z", "#7fe4ff"), ("M-25 -33L-18 -9L0 -33Z", "#e6fdff"),
                        ("M0 -33L-18 -9H18Z", GEM.light), ("M0 -33L18 -9L25 -33Z", "#7fe4ff"),
                        ("M-18 -9L0 40L18 -9Z", ("#7fe4ff", GEM.base)), ("M18 -9L0 40L44 -9Z", GEM.dark)):
        p.fill(path(data), paint)
    p.fill(sparkle(-20, -17, 13), WHITE)


def bolt(p):
    p.body(path("M-8 -43H24L10 -12H31L-14 44L-5 6H-28Z"), (GOLD.light, GOLD.base, ORANGE.base), ORANGE.dark, 3)
    p.fill(path("M-5 -38H8L-12 1H-21Z"), WHITE, 0.55)


def gold_star(p, hue=GOLD):
    with p.at(0, 4):
        p.body(star(42, 21), hue.lit, hue.base, 7)
        for i in range(5):
            p.fill(polygon([(0, 0), polar(43, i * 72), polar(22, i * 72 + 36)]), hue.dark, 0.3)
        p.line(path("M-3 -30L-11 -14L-28 -11"), WHITE, 3.5, 0.2 if hue is NAVY else 0.8)


def target(p):
    p.body(circle(0, 0, 44), SNOW)
    for radius, paint in ((37.5, "#2c3550"), (30.5, BLUE.lit), (21.5, RED.lit), (12, GOLD.lit)):
        p.fill(circle(0, 0, radius), paint)
    p.line(circle(0, 0, 5), GOLD.dark, 1.2)


def arrow(p, length=96, hue=RED, head=True):
    """Points up, with its tip at the origin."""
    p.bar(path(f"M0 {10 if head else 0}V{length - 4}"), "#ffe0a3", 5)
    for stretch, paint in ((1, hue.base), (-1, hue.light)):
        with p.at(0, length, stretch=stretch):
            p.body(path("M2 -30L12 -19V0L2 -9Z"), paint)
    if head:
        p.body(path("M0 0L11 23L0 18L-11 23Z"), SILVER.lit)


def stuck_arrow(p, turn=45, length=56, hue=GREEN):
    """Sticks in the origin, its fletching towards `turn`."""
    with p.at(turn=turn + 180):
        p.line(path(f"M0 0V{length - 8}"), INK, 9)
        with p.at(0, length):
            p.line(path("M0 -31L12 -19V0L0 -9L-12 0V-19Z"), INK, 4)
        arrow(p, length, hue, head=False)


def bow(p, hue=ORANGE):
    """Drawn and aimed upwards."""
    p.bar(path("M-45 6L0 30L45 6"), WHITE, 2)
    p.body(path("M-51 8Q-42 6 -36 -6Q-24 -27 0 -25Q24 -27 36 -6Q42 6 51 8Q40 15 30 1Q20 -14 0 -14"
                "Q-20 -14 -30 1Q-40 15 -51 8Z"), hue.lit, hue.dark, 2)
    p.body(rect(-11, -27, 22, 15, 4), NAVY.lit)
    with p.at(0, -52):
        arrow(p, 96)


def cup(p, hue=GOLD):
    for stretch in (1, -1):
        with p.at(stretch=stretch):
            p.bar(path("M24 -29H39Q41 -4 17 1"), hue.base, 7)
    p.body(path("M-6 8H6Q6 22 16 27H-16Q-6 22 -6 8Z"), (hue.dark, hue.base))
    p.body(path("M-27 -38H27Q29 8 0 14Q-29 8 -27 -38Z"), hue.lit)
    p.fill(path("M15 -38H27Q29 8 0 14Q18 0 15 -38Z"), hue.dark, 0.4)
    p.body(rect(-31, -43, 62, 9, 4), hue.light, hue.dark, 1.5)
    p.body(rect(-24, 27, 48, 15, 4), NAVY.lit)
    p.fill(rect(-12, 31.5, 24, 6, 2), hue.light)
    with p.at(0, -14):
        p.fill(star(13, 6), hue.dark)
    p.line(path("M-20 -28Q-20 -12 -15 -4"), WHITE, 4, 0.75)


def medal(p, hue):
    p.body(path("M-30 -44H-8L12 -8H-10Z"), BLUE.lit)
    p.body(path("M30 -44H8L-12 -8H10Z"), RED.lit)
    p.body(circle(0, 14, 29), hue.lit, hue.dark, 3)
    p.fill(circle(0, 14, 21), (hue.dark, hue.base))
    with p.at(0, 15):
        p.fill(star(16, 7.5), hue.light)


def gift(p, hue=RED, band=GOLD):
    for stretch in (1, -1):
        with p.at(stretch=stretch):
            p.body(path("M0 -20Q10 -48 27 -39Q36 -24 0 -20Z"), band.lit, band.dark, 2)
    p.body(rect(-34, -6, 68, 48, 6), hue.shaded)
    p.fill(rect(-34, -2, 68, 9), INK, 0.25)
    p.body(rect(-40, -21, 80, 22, 6), hue.lit)
    p.fill(rect(-8, -21, 16, 63), band.lit)
    p.fill(rect(-8, 1, 16, 6), band.dark, 0.6)
    p.line(path("M-33 -15H-17"), WHITE, 3.5, 0.7)


def chest(p, hue=WOOD, trim=GOLD, opened=False, contents=None):
    if opened:
        p.body(path("M-36 -2L-42 -30Q-42 -40 -30 -40H30Q42 -40 42 -30L36 -2Z"), trim.shaded)
        p.fill(path("M-30 -2L-35 -28Q-35 -33 -28 -33H28Q35 -33 35 -28L30 -2Z"), mix(hue.dark, INK, 0.45))
        for x, y in ((-8, -17), (13, -15), (-23, -5), (25, -3), (0, -3)) if contents else ():
            with p.at(x, y, 0.33, turn=x):
                contents(p)
    else:
        p.body(path("M-42 4V-12Q-42 -35 -22 -35H22Q42 -35 42 -12V4Z"), hue.lit)
        p.line(path("M-40 -13H40M-35 -24H35"), hue.dark, 1.5, 0.6)
        for x in (-32, 21):
            p.body(rect(x, -36, 11, 40, 3), trim.lit, trim.dark, 1.5)
    p.body(rect(-40, 2, 80, 37, 5), hue.shaded)
    p.line(path("M-38 18H38M-38 29H38"), INK, 1.5, 0.25)
    for x in (-32, 21):
        p.body(rect(x, 4, 11, 36, 2), trim.shaded)
    p.body(rect(-44, -1, 88, 9, 4), trim.lit, trim.dark, 1.5)
    p.body(path("M-10 -4H10V12Q10 20 0 23Q-10 20 -10 12Z"), trim.lit, trim.dark, 2)
    p.fill(path("M-2 9A4 4 0 1 1 2 9L3 16H-3Z"), INK)


def sack(p, hue, emblem):
    p.body(path("M-14 -22L-23 -40Q-10 -35 0 -42Q10 -35 23 -40L14 -22Z"), hue.lit)
    p.body(path("M-14 -24Q-42 0 -39 24Q-37 41 0 41Q37 41 39 24Q42 0 14 -24Z"), (hue.light, hue.base, hue.dark))
    p.bar(path("M-15 -22H15"), GOLD.light, 6)
    with p.at(0, 12, 0.42):
        emblem(p)


def bottle(p, hue):
    p.body(path("M-7 -38H7V-22Q20 -12 20 0V37Q20 44 13 44H-13Q-20 44 -20 37V0Q-20 -12 -7 -22Z"), hue.lit)
    p.body(rect(-9, -45, 18, 9, 3), GOLD.lit)
    p.fill(rect(-20, 7, 40, 23), SNOW)
    p.fill(circle(0, 18.5, 7), hue.base)
    p.line(path("M-13 1Q-13 -8 -5 -14"), WHITE, 3.5, 0.7)


def balloon(p, hue=RED):
    p.bar(path("M0 26Q-8 34 0 38T0 46"), WHITE, 2)
    p.body(path("M0 20L7 29H-7Z"), hue.dark)
    p.body(path("M0 24C-42 6 -36 -44 0 -44C36 -44 42 6 0 24Z"), hue.lit)
    p.line(path("M-19 -17Q-18 -30 -7 -34"), WHITE, 5, 0.7)


def stopwatch(p, hue=BLUE):
    p.bar(path("M0 -30V-40M-9 -41H9M25 -22L31 -28"), hue.light, 8)
    p.body(circle(0, 7, 37), hue.lit)
    p.fill(circle(0, 7, 28), SNOW)
    with p.at(0, 7):
        p.fill(path("M0 0V-24A24 24 0 0 1 21 -12Z"), RED.light, 0.7)
        p.line(path("M-23 0H-19M23 0H19M0 23V19"), GREY.dark, 3)
        p.line(path("M0 -19V0L13 -8"), INK, 5)


def wind(p, colour=WHITE):
    p.bar(path("M-40 -12H8A12 12 0 1 0 -3 -29M-32 4H28A12 12 0 1 0 20 -17M-40 20H6A10 10 0 1 1 -3 34"), colour, 8)


def magnifier(p):
    p.bar(path("M16 16L37 37"), ORANGE.base, 14)
    p.body(circle(-9, -9, 33), GOLD.lit)
    p.fill(circle(-9, -9, 25), ("#e6fdff", BLUE.light))
    p.line(path("M-22 -9H4M-9 -22V4"), BLUE.dark, 7)


def shield(p, hue):
    p.body(path("M0 -44Q18 -33 38 -33Q42 24 0 45Q-42 24 -38 -33Q-18 -33 0 -44Z"), GOLD.lit)
    p.fill(path("M0 -35Q15 -27 30 -26Q31 18 0 36Q-31 18 -30 -26Q-15 -27 0 -35Z"), hue.lit)
    p.fill(path("M0 -35Q15 -27 30 -26Q31 18 0 36Z"), hue.dark, 0.3)


def flame(p):
    p.body(path("M2 -45Q8 -26 22 -14Q25 -19 25 -25Q40 -4 34 18Q27 43 0 43Q-30 43 -35 16Q-37 -2 -23 -18"
                "Q-21 -10 -16 -7Q-18 -30 2 -45Z"), (ORANGE.base, RED.base))
    p.fill(path("M1 -10Q4 4 15 13Q24 37 0 39Q-22 37 -17 17Q-13 21 -10 21Q-12 2 1 -10Z"), GOLD.lit)


def crown(p):
    p.body(path("M-34 26L-41 -18L-19 0L0 -30L19 0L41 -18L34 26Z"), GOLD.lit, GOLD.dark, 2)
    for x, y in ((-40, -20), (0, -31), (40, -20)):
        p.body(circle(x, y, 6), GOLD.light)
    p.body(rect(-36, 22, 72, 12, 4), GOLD.shaded)
    p.fill(path("M0 -2L8 8L0 18L-8 8Z"), RED.lit)


def scatter(p, thing, places):
    """Draws a thing at each (x, y, scale[, turn])."""
    for place in places:
        with p.at(*place):
            thing(p)
