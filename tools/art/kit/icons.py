"""White glyphs for buttons, coloured icons, currency packs and default heads."""
from . import things as t
from .picture import (BLUE, BRONZE, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PURPLE, RED, SILVER, SNOW, TEAL, WHITE, WOOD,
                      arc, circle, ellipse, icon, mix, path, polar, polygon, rect, sprite, star)

STROKED_GLYPHS = {
    "back": "M12 -30L-18 0L12 30",
    "next": "M-12 -30L18 0L-12 30",
    "up": "M-30 14L0 -16L30 14",
    "down": "M-30 -14L0 16L30 -14",
    "close": "M-25 -25L25 25M25 -25L-25 25",
    "plus": "M-30 0H30M0 -30V30",
    "pause": "M-17 -28V28M17 -28V28",
    "help": "M-18 -19Q-17 -35 1 -35Q20 -34 19 -18Q18 -8 0 0V7M0 34V34.1",
    "info": "M0 -4V33M0 -32V-32.1",
}
FILLED_GLYPHS = {
    "skip": "M-36 -24L-4 0L-36 24ZM4 -24L36 0L4 24Z",
    "home": "M0 -35L38 0H27V33H11V10H-11V33H-27V0H-38Z",
}


def draw_glyphs():
    for name, data in STROKED_GLYPHS.items():
        with icon(f"icons/{name}", 96) as p:
            p.bar(path(data), WHITE, 18)
    for name, data in FILLED_GLYPHS.items():
        with icon(f"icons/{name}", 96) as p:
            p.body(path(data), WHITE, WHITE, 8)
    with icon("icons/retry", 96) as p:
        p.bar(arc(29, 95, 395), WHITE, 14)
        p.body(path("M33 -38L36 -8L6 -12Z"), WHITE, WHITE, 5)
    with icon("icons/gear", 96) as p:
        teeth = [polar(r, i * 45 + a) for i in range(8) for r, a in ((29, -15), (40, -9), (40, 9), (29, 15))]
        p.body(polygon(teeth), WHITE, WHITE, 4)
        p.fill(circle(0, 0, 14), INK)
    with icon("icons/music", 96) as p:
        p.bar(path("M-12 24V-24M30 16V-32"), WHITE, 8)
        p.body(path("M-15 -28L33 -38V-20L-15 -10Z"), WHITE)
        p.body(ellipse(-23, 26, 15, 12), WHITE)
        p.body(ellipse(19, 18, 15, 12), WHITE)
    with icon("icons/sound", 96) as p:
        p.body(path("M-38 -12H-24L-2 -31V31L-24 12H-38Z"), WHITE, WHITE, 6)
        p.bar(arc(20, 55, 125), WHITE, 7)
        p.bar(arc(38, 50, 130), WHITE, 7)
    with icon("icons/share", 96) as p:
        p.bar(path("M24 -27L-25 0L24 27"), WHITE, 8)
        for x, y in ((24, -27), (-25, 0), (24, 27)):
            p.body(circle(x, y, 14), WHITE)
    with icon("icons/sight") as p:
        p.bar(circle(0, 0, 30), WHITE, 8)
        p.bar(path("M0 -42V-20M0 42V20M-42 0H-20M42 0H20"), WHITE, 8)
        p.body(circle(0, 0, 6), RED.base)


def wifi(p, colour):
    with p.at(0, 30):
        p.body(circle(0, -2, 9), colour)
        p.bar(arc(30, -42, 42), colour, 11)
        p.bar(arc(55, -42, 42), colour, 11)


def person(p, hue):
    p.body(path("M-33 40Q-33 6 0 6Q33 6 33 40Z"), hue.lit)
    p.body(circle(0, -18, 21), ("#ffdfbd", "#f7bd8c"))
    p.fill(path("M-21 -17A21 21 0 1 1 21 -17Q8 -20 2 -29Q-6 -19 -21 -17Z"), WOOD.dark)


def draw_symbols():
    with icon("icons/tick") as p:
        p.bar(path("M-32 2L-11 25L33 -25"), GREEN.base, 20)
        p.line(path("M-33 -1L-11 21L32 -28"), GREEN.light, 9)
    with icon("icons/cross") as p:
        p.bar(path("M-27 -27L27 27M27 -27L-27 27"), RED.base, 20)
        p.line(path("M-27 -30L27 24M27 -30L-27 24"), RED.light, 8)
    with icon("icons/lock") as p:
        p.bar(path("M-19 -4V-18A19 19 0 0 1 19 -18V-4"), SILVER.base, 11)
        p.body(rect(-33, -8, 66, 50, 11), GOLD.lit, GOLD.dark)
        p.fill(path("M-4 17A8 8 0 1 1 4 17L6 31H-6Z"), INK)
    with icon("icons/video") as p:
        p.body(rect(-43, -33, 86, 66, 13), PURPLE.lit)
        for x in range(-33, 30, 14):
            p.fill(rect(x, -28, 9, 6, 2), WHITE, 0.8)
            p.fill(rect(x, 22, 9, 6, 2), WHITE, 0.8)
        p.body(path("M-9 -13L15 0L-9 13Z"), WHITE, WHITE, 5)
    with icon("icons/shop") as p:
        p.body(rect(-36, -12, 72, 53, 5), ("#ffe9c4", "#f5c784"))
        p.fill(rect(-28, 9, 30, 21, 3), BLUE.lit)
        p.fill(rect(10, 9, 19, 32, 3), WOOD.shaded)
        for i in range(5):
            top, low = -35 + i * 14, -45 + i * 18
            p.body(path(f"M{top} -38H{top + 14}L{low + 18} -8A9 9 0 0 1 {low} -8Z"), SNOW if i % 2 else RED.lit)
    with icon("icons/task") as p:
        p.body(rect(-35, -37, 70, 81, 9), WOOD.lit)
        p.fill(rect(-28, -29, 56, 66, 4), SNOW)
        p.body(rect(-16, -44, 32, 16, 5), BLUE.lit)
        for y in (-12, 6, 24):
            p.line(path(f"M-21 {y}l5 5l8 -10"), GREEN.base, 4.5)
            p.line(path(f"M0 {y}H20"), GREY.base, 5)
    with icon("icons/ticket") as p, p.at(turn=-18):
        p.body(path("M-42 -25H42V-9A9 9 0 0 0 42 9V25H-42V9A9 9 0 0 0 -42 -9Z"), ("#ff9ad1", "#ee4597"))
        p.line(path("M20 -19V-13M20 -4V4M20 13V19"), WHITE, 3)
        with p.at(-7, 1):
            p.fill(star(17, 8), WHITE)
    with icon("icons/exp") as p:
        p.body(polygon(polar(42, i * 60) for i in range(6)), PURPLE.lit, PURPLE.dark, 5)
        p.line(path("M-22 -13L-5 13M-5 -13L-22 13M6 13V-13H15A7.5 7.5 0 0 1 15 2H6"), WHITE, 7)
    with icon("icons/level") as p:
        t.shield(p, BLUE)
    with icon("icons/stats") as p:
        for x, top, hue in ((-40, 4, GREEN), (-12, -38, GOLD), (16, -16, BLUE)):
            p.body(rect(x, top, 24, 40 - top, 5), hue.lit)
    with icon("icons/rank", 160) as p:
        for x, top, hue in ((-45, 12, SILVER), (15, 21, BRONZE), (-16, -2, GOLD)):
            p.body(rect(x, top, 31, 42 - top, 4), hue.lit, hue.dark, 2)
        p.line(path("M-5 14L1 10V31"), GOLD.dark, 5)
        t.scatter(p, t.crown, [(0, -25, 0.52)])
    with icon("icons/flag") as p:
        p.body(path("M-28 -34Q-10 -44 6 -34T40 -34V8Q22 18 6 8T-28 8Z"), RED.lit)
        p.bar(path("M-30 -39V41"), SILVER.base, 8)
    with icon("icons/globe") as p:
        p.body(circle(0, 0, 42), BLUE.lit)
        p.fill(path("M-30 -28Q-14 -42 2 -38Q6 -26 -8 -20Q-4 -8 -18 -6Q-6 2 -2 12Q-4 28 -16 36Q-20 18 -28 8"
                    "Q-42 -8 -30 -28ZM22 -33Q42 -18 41 6Q34 26 22 28Q22 10 12 4Q6 -10 20 -14Q14 -24 22 -33Z"), GREEN.lit)
    with icon("icons/heart") as p:
        p.body(path("M0 39C-66 -4 -32 -58 0 -23C32 -58 66 -4 0 39Z"), RED.lit)
        p.line(path("M-30 -10Q-30 -23 -18 -24"), WHITE, 5, 0.7)
    with icon("icons/like") as p:
        p.body(path("M-18 -4Q-4 -16 -2 -38Q18 -40 13 -11H33Q44 -9 40 4L33 30Q30 38 20 38H-18Z"), SNOW)
        p.body(rect(-42, -8, 21, 48, 5), BLUE.lit)
    with icon("icons/hand", 160) as p:
        p.body(path("M-17 8V-36A8.5 8.5 0 0 1 0 -36V-14Q8 -20 13 -10Q22 -15 26 -4Q38 -8 38 6V16Q38 28 30 36H-8"
                    "Q-20 24 -35 6Q-36 -8 -17 8Z"), SNOW)
        p.line(path("M0 -13V2M13 -9V4M26 -3V7"), GREY.base, 2.5)
        p.body(rect(-12, 33, 46, 12, 4), ORANGE.lit)
    with icon("icons/person") as p:
        person(p, BLUE)
    with icon("icons/friends") as p:
        for x, y, hue in ((18, -6, ORANGE), (-15, 8, BLUE)):
            with p.at(x, y, 0.82):
                person(p, hue)
    with icon("icons/gamepad") as p:
        p.body(path("M-24 -25H24Q40 -25 45 18Q44 36 28 27L16 15H-16L-28 27Q-44 36 -45 18Q-40 -25 -24 -25Z"), GREEN.lit)
        p.line(path("M-31 -5H-13M-22 -14V4M18 -1V-0.9M28 -10V-9.9"), WHITE, 7)
    with icon("icons/distance") as p:
        p.body(path("M-44 0L-22 -20V-7H22V-20L44 0L22 20V7H-22V20Z"), GOLD.lit)
    for name, colour in (("pvp_wifi", GREEN.light), ("ne_ty_wifi1", WHITE), ("ne_ty_wifi3", GREY.base)):
        with icon(f"mainmenu/{name}", 64) as p:
            wifi(p, colour)


def hit_target(p):
    with p.at(-4, 4, 0.92):
        t.target(p)
        t.stuck_arrow(p, length=58)


def crossed_arrows(p):
    for stretch, hue in ((1, RED), (-1, BLUE)):
        with p.at(stretch=stretch), p.at(39, -41, turn=45):
            t.arrow(p, 110, hue)


def draw_things():
    simple = {
        "icons/gold": t.coin, "icons/diamond": t.gem, "icons/strength": t.bolt, "icons/star": t.gold_star,
        "icons/target": t.target, "icons/bullseye": hit_target, "icons/clock": t.stopwatch, "icons/gift": t.gift,
        "icons/trophy": t.cup, "icons/crown": t.crown, "icons/flame": t.flame, "icons/versus": crossed_arrows,
        "public/ne_jb_1": t.coin, "public/ne_jb_2": t.coin, "public/ne_jb_1x": t.gem, "public/ne_qb_1": t.gem,
        "public/ne_nl_1": t.bolt,
    }
    for name, thing in simple.items():
        with icon(name) as p:
            thing(p)
    with icon("icons/arrow") as p, p.at(39, -39, 1.15, turn=45):
        t.arrow(p, 90)
    with icon("icons/bow") as p, p.at(-1, 1, 0.98, turn=45):
        t.bow(p)
    for name, hue in (("gold", GOLD), ("silver", SILVER)):
        with icon(f"icons/cup-{name}", 192) as p:
            t.cup(p, hue)
    for name, hue in (("gold", GOLD), ("silver", SILVER), ("bronze", BRONZE)):
        with icon(f"icons/medal-{name}") as p:
            t.medal(p, hue)
    for name, hue, trim in (("chest", WOOD, GOLD), ("chest-purple", PURPLE, GOLD)):
        with icon(f"icons/{name}", 192) as p:
            t.chest(p, hue, trim)
        with icon(f"icons/{name}-open", 192) as p:
            t.chest(p, hue, trim, opened=True, contents=t.coin)
    with icon("icons/chest-empty", 192) as p:
        t.chest(p, opened=True)
    for name, hue in (("lp_001", RED), ("lp_002", PURPLE), ("lp_003", BLUE)):
        with icon(f"public/{name}", 160) as p:
            t.gift(p, hue)
    for name, hue in (("pz01", GREEN), ("pz02", RED), ("pz03", BLUE)):
        with icon(f"public/{name}") as p:
            t.bottle(p, hue)


def draw_modes():
    with icon("icons/mode-train", 224) as p:
        p.bar(path("M-14 10L-27 43M14 10L27 43"), WOOD.base, 8)
        with p.at(0, -5, 0.84):
            t.target(p)
            t.stuck_arrow(p, 52, 58)
    with icon("icons/mode-mission", 224) as p:
        t.scatter(p, lambda q: t.balloon(q, GOLD), [(-22, -9, 0.72, -16)])
        t.scatter(p, t.balloon, [(5, -12, 0.76, 6)])
        t.scatter(p, lambda q: t.bottle(q, GREEN), [(32, 13, 0.66, 10)])
        t.scatter(p, lambda q: t.gift(q, BLUE), [(-6, 23, 0.52, -5)])
    with icon("icons/mode-classic", 224) as p:
        crossed_arrows(p)
        t.scatter(p, t.cup, [(0, 4, 0.8)])
    with icon("icons/mode-rush", 224) as p:
        p.bar(path("M-44 -8H-28M-46 8H-30M-40 24H-24"), WHITE, 5)
        t.scatter(p, lambda q: t.stopwatch(q, RED), [(2, -2, 0.92, 10)])
        t.scatter(p, t.bolt, [(29, 22, 0.5, 8)])
    with icon("icons/mode-prize", 160) as p:
        t.scatter(p, lambda q: t.gift(q, PURPLE), [(-17, -10, 0.64, -14)])
        t.scatter(p, t.gift, [(13, 11, 0.72, 8)])
        t.scatter(p, t.gem, [(-27, 30, 0.36, -12)])


def draw_props():
    """The in-match props (daoju) and the equipment properties (jineng)."""
    with icon("public/daoju_1") as p:
        t.magnifier(p)
    with icon("public/daoju_2") as p:
        p.body(circle(0, 0, 39), BLUE.lit, RED.base, 9)
        t.scatter(p, t.wind, [(0, 0, 0.64)])
        p.line(path("M-27 -27L27 27"), RED.base, 8)
    with icon("public/daoju_3") as p:
        hit_target(p)
    with icon("public/daoju_4") as p:
        t.stopwatch(p, TEAL)
        p.fill(circle(0, 7, 28), SNOW)
        p.line(path("M-9 -5V19M9 -5V19"), TEAL.dark, 10)
    with icon("public/jineng_1") as p, p.at(-1, 0, 0.86, turn=90):
        t.bow(p, TEAL)
    with icon("public/jineng_2") as p:
        p.bar(path("M-30 0H30"), SILVER.base, 10)
        for x, height in ((-43, 36), (31, 36), (-32, 58), (18, 58)):
            p.body(rect(x, -height / 2, 14, height, 5), RED.lit, RED.dark, 2)
    with icon("public/jineng_3") as p:
        t.shield(p, TEAL)
        t.scatter(p, t.wind, [(0, -3, 0.52)])
    for name, thing in (("jineng_5", t.coin), ("jineng_6", lambda q: t.gold_star(q, PURPLE))):
        with icon(f"public/{name}") as p:
            t.scatter(p, thing, [(-6, -4, 0.88)])
            p.body(path("M27 2L45 24H35V42H19V24H9Z"), GREEN.lit, INK, 3)
    with icon("public/jineng_4") as p:
        t.flame(p)
    with icon("public/jineng_7") as p, p.at(0, 2, turn=-14):  # stability: a spirit level, its bubble centred
        p.body(rect(-45, -21, 90, 42, 14), BLUE.lit, BLUE.dark, 2.5)
        p.body(rect(-27, -12, 54, 24, 12), GREEN.lit, GREEN.dark, 2)
        p.fill(ellipse(0, -3, 10, 6), WHITE)
        p.line(path("M-13 -11V11M13 -11V11"), INK, 3.5)


def gold_pile(p, stacks):
    for x, y, count in stacks:
        with p.at(x, y, 0.66):
            t.coin_stack(p, count)


def draw_packs():
    """Shop pictures: ever larger amounts of each currency."""
    for name in ("gold_1", "ne_jb_4"):
        with icon(f"public/{name}", 160) as p:
            gold_pile(p, [(-16, 20, 5)])
            t.scatter(p, t.coin, [(17, 14, 0.56)])
    with icon("public/gold_2", 160) as p:
        gold_pile(p, [(0, 8, 6), (-24, 22, 4), (24, 22, 3)])
        t.scatter(p, t.coin, [(2, 25, 0.42)])
    for name in ("diamond_1", "ne_qb_2"):
        with icon(f"public/{name}", 160) as p:
            t.scatter(p, t.gem, [(-14, -2, 0.68, -14), (18, 16, 0.56, 14)])
    with icon("public/diamond_2", 160) as p:
        t.scatter(p, t.gem, [(0, -16, 0.62), (-25, 8, 0.48, -20), (25, 8, 0.48, 20), (0, 22, 0.52)])
    with icon("icons/gold-sack", 160) as p:
        t.sack(p, WOOD, t.coin)
    for name, thing, cloth in (("gold", t.coin, WOOD), ("diamond", t.gem, PURPLE)):
        spill = [(-33, 31, 0.28, -15), (33, 31, 0.28, 15), (17, 36, 0.22)]
        with icon(f"public/{name}_3", 160) as p:
            t.scatter(p, lambda q: t.sack(q, RED, thing), [(-17, -8, 0.72, -8)])
            t.scatter(p, lambda q: t.sack(q, cloth, thing), [(14, 5, 0.8, 6)])
            t.scatter(p, thing, spill)
        with icon(f"public/{name}_4", 160) as p:
            t.chest(p, opened=True, contents=thing)
        with icon(f"public/{name}_5", 160) as p:
            t.chest(p, PURPLE, opened=True, contents=thing)
            t.scatter(p, thing, spill)
            t.scatter(p, t.crown, [(0, -29, 0.46, 8)])
    bolts = ([(-15, -3, 0.75), (16, 5, 0.75)], [(-25, 4, 0.62), (25, 4, 0.62), (0, 0, 0.92)],
             [(-16, -16, 0.6), (18, -16, 0.6), (-28, 14, 0.56), (28, 14, 0.56), (0, 8, 0.84)])
    for i, places in enumerate(bolts, 1):
        with icon(f"public/strength_{i}", 160) as p:
            t.scatter(p, t.bolt, places)


HAIR_STYLES = {
    "short": (None, "M-25 -6Q-31 -38 0 -38Q31 -38 25 -6Q20 -14 18 -21Q0 -14 -18 -22Q-20 -13 -25 -6Z"),
    "long": ("M-29 -10Q-31 -39 0 -39Q31 -39 29 -10L33 30H-33Z", "M-26 -4Q-28 -37 0 -37Q28 -37 26 -4Q12 -10 5 -24Q-8 -9 -26 -4Z"),
    "curly": ("M-26 6Q-40 -4 -33 -18Q-36 -36 -19 -38Q-10 -50 3 -44Q20 -48 25 -35Q39 -30 33 -15Q39 0 26 6Z",
              "M-24 -10Q-24 -34 0 -34Q24 -34 24 -10Q16 -22 0 -21Q-16 -22 -24 -10Z"),
}


def head(p, back, shirt, skin, hair, style, cap=False):
    behind, fringe = HAIR_STYLES[style]
    p.fill(rect(-50, -50, 100, 100, 14), back.lit)
    p.fill(circle(0, 0, 43), WHITE, 0.22)
    if behind:
        p.fill(path(behind), hair)
    p.fill(path("M-37 50Q-35 27 0 26Q35 27 37 50Z"), shirt.shaded)
    p.fill(path("M-9 14H9V28L0 37L-9 28Z"), mix(skin, WOOD.dark, 0.25))
    p.line(path("M-12 28L0 39L12 28"), WHITE, 4)
    for x in (-24, 24):
        p.fill(circle(x, -1, 5.5), mix(skin, WOOD.dark, 0.12))
    p.fill(rect(-23, -30, 46, 53, 22), skin)
    p.fill(path(fringe), hair)
    for x in (-9.5, 9.5):
        p.fill(ellipse(x, -2, 3, 4), INK)
        p.fill(circle(x + 1, -3.5, 1.1), WHITE)
        p.fill(ellipse(x * 1.6, 7, 4, 2.5), RED.light, 0.4)
    p.fill(path("M-8 9H8Q6 16 0 16T-8 9Z"), WHITE)
    if cap:
        p.fill(path("M-26 -16Q-27 -42 0 -42Q27 -42 26 -16Z"), shirt.lit)
        p.fill(path("M-29 -12Q0 -29 29 -12Q0 -19 -29 -12Z"), shirt.dark)
        p.line(circle(0, -31, 4), WHITE, 2.5)


def draw_heads():
    heads = {1: (BLUE, RED, "#ffd5ad", "#6b3d1e", "short", True), 2: (GOLD, TEAL, "#ffdcc0", "#c4501f", "long"),
             3: (GREEN, ORANGE, "#a96c43", "#241a1c", "curly"), 6: (TEAL, PURPLE, "#cf9363", "#2e1d18", "long")}
    for i, looks in heads.items():
        with sprite(f"icons/head-{i}", 160, view=(-50, -50, 100, 100)) as p:
            head(p, *looks)
    with sprite("icons/head-unknown", 160, view=(-50, -50, 100, 100)) as p:
        p.fill(rect(-50, -50, 100, 100, 14), NAVY.lit)
        p.fill(path("M-37 50Q-35 27 -9 25V18A25 28 0 1 1 9 18V25Q35 27 37 50Z"), NAVY.dark)
        with p.at(0, -8, 0.4):
            p.line(path(STROKED_GLYPHS["help"]), BLUE.light, 16)


def warning(p, x, y):
    p.body(circle(x, y, 17), RED.lit)
    p.line(path(f"M{x} {y - 9}V{y + 2}M{x} {y + 9}V{y + 9.1}"), WHITE, 6)


def draw_storage():
    with icon("icons/storage") as p:  # a memory card that will take no more
        p.body(path("M-22 -42H14L30 -26V38Q30 42 26 42H-26Q-30 42 -30 38V-34Z"), SILVER.lit, GREY.dark)
        for x in range(-19, 17, 9):
            p.fill(rect(x, -36, 6, 16, 2), GOLD.lit)
        p.fill(rect(-21, -6, 42, 28, 5), BLUE.lit)
        warning(p, 24, 27)
    with icon("icons/save-kept") as p:  # a folder with the old save tucked inside
        p.body(path("M-42 -30Q-42 -36 -36 -36H-12L-4 -28H36Q42 -28 42 -22V32H-42Z"), GOLD.shaded)
        p.body(rect(-26, -38, 48, 52, 4), SNOW)
        for y in (-28, -18, -8):
            p.line(path(f"M-17 {y}H13"), GREY.base, 4)
        p.body(path("M-44 -10H44L38 36Q37 40 33 40H-33Q-37 40 -38 36Z"), GOLD.lit)


def draw():
    for group in (draw_glyphs, draw_symbols, draw_things, draw_modes, draw_props, draw_packs, draw_heads,
                  draw_storage):
        group()
