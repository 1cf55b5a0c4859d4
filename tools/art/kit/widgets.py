"""Buttons, panels, bars and the other stretchable parts that screens are assembled from."""
from .picture import (BLUE, GOLD, GREEN, GREY, HUES, INK, NAVY, RED, SNOW, WHITE, circle, ellipse, icon, mix, path,
                      polar, polygon, rect, sparkle, sprite, star)


def button(p, hue, width=128, height=88, radius=24):
    p.fill(rect(0, 0, width, height, radius), INK)
    p.fill(rect(3, 3, width - 6, height - 7, radius - 3), hue.dark)
    p.fill(rect(3, 3, width - 6, height - 15, radius - 3), mix(hue.light, WHITE, 0.35))
    p.fill(rect(3, 6, width - 6, height - 18, radius - 3), (hue.light, hue.base, hue.base))
    with p.at(18, 15, turn=-35):
        p.fill(ellipse(0, 0, 7, 3.6), WHITE, 0.75)


def round_button(p, hue):
    p.fill(circle(48, 48, 47), INK)
    p.fill(circle(48, 47.5, 43.5), hue.dark)
    p.fill(ellipse(48, 44, 42.5, 40), mix(hue.light, WHITE, 0.35))
    p.fill(ellipse(48, 45.5, 42.5, 38.5), (hue.light, hue.base, hue.base))
    with p.at(25, 22, turn=-42):
        p.fill(ellipse(0, 0, 8, 3.6), WHITE, 0.7)


def slab(p, face, lip, size=128, radius=26, border=INK):
    """A card: a border, a face and a darker lip below it."""
    p.fill(rect(0, 0, size, size, radius), border)
    p.fill(rect(3, 3, size - 6, size - 6, radius - 3), lip)
    p.fill(rect(3, 3, size - 6, size - 13, radius - 3), face)


def ribbon(p, hue):
    for stretch in (1, -1):
        with p.at(160, 0, stretch=stretch):
            p.body(path("M-100 28H-154L-137 59L-154 90H-100Z"), hue.shaded)
            p.fill(path("M-122 74L-100 90V74Z"), INK, 0.7)
    p.body(rect(36, 6, 248, 70, 10), hue.dark, INK, 3)
    p.fill(rect(37.5, 7.5, 245, 60, 9), (hue.light, hue.base, hue.base))
    p.line(path("M48 13H272"), WHITE, 3, 0.45)


def switch(p, on):
    p.fill(rect(0, 0, 132, 64, 32), INK)
    p.fill(rect(3, 3, 126, 58, 29), (GREEN.base, GREEN.light) if on else (GREY.dark, GREY.base))
    p.line(path("M27 33L36 42L52 23" if on else "M85 23L103 41M103 23L85 41"), WHITE, 7)
    knob = 100 if on else 32
    p.fill(circle(knob, 32, 28), INK, 0.45)
    p.fill(circle(knob, 31, 25), SNOW)


def mode_card(p, hue):
    """One of the main menu's large buttons, with a burst of light where its picture stands."""
    p.fill(rect(0, 0, 298, 212, 28), INK)
    p.fill(rect(4, 4, 290, 203, 24), hue.dark)
    p.fill(rect(4, 4, 290, 193, 24), mix(hue.light, WHITE, 0.5))
    p.fill(rect(4, 8, 290, 189, 24), (mix(hue.light, hue.base, 0.25), hue.base, mix(hue.base, hue.dark, 0.3)))
    x, y = 218, 122
    for angle in range(0, 360, 30):
        ray = [(x, y)]
        for side in (-7, 0, 7):
            dx, dy = polar(1, angle + side + 14)
            reach = min(((290 if dx > 0 else 8) - x) / (dx or 1e-9), ((195 if dy > 0 else 10) - y) / (dy or 1e-9), key=abs)
            ray.append((x + dx * abs(reach), y + dy * abs(reach)))
        p.fill(polygon(ray), WHITE, 0.1)
    p.glow(x, y, 76, WHITE, 0.7, core=0.4)


def hues_but(*unused):
    return [(name, hue) for name, hue in HUES.items() if name not in unused]


def draw_coloured():
    for name, hue in hues_but("red", "teal"):
        with sprite(f"kit/button-{name}", 128, 88) as p:
            button(p, hue)
    for name, hue in hues_but("orange"):
        with sprite(f"kit/round-{name}", 96) as p:
            round_button(p, hue)
    for name, hue in hues_but("teal"):
        with sprite(f"kit/card-{name}", 128) as p:
            slab(p, mix(hue.light, WHITE, 0.4), hue.dark)
            p.fill(rect(3, 6, 122, 112, 23), hue.lit)
    for name in ("red", "blue", "gold", "green", "purple", "grey"):
        with sprite(f"kit/ribbon-{name}", 320, 100, outline=2.5) as p:
            ribbon(p, HUES[name])
    for name in ("green", "gold", "orange", "red", "purple"):
        with sprite(f"kit/fill-{name}", 48, 24) as p:
            p.fill(rect(0, 0, 48, 24, 12), HUES[name].lit)
            p.fill(rect(6, 3, 36, 6, 3), WHITE, 0.45)
    for name in ("green", "purple", "blue", "orange", "grey"):
        with sprite(f"mainmenu/card-{name}", 298, 212) as p:
            mode_card(p, HUES[name])
    # The faces of the shop's buy button: owned, for sale, out of reach.
    for name, hue in (("shop_g_10", BLUE), ("shop_g_11", GREEN), ("ne_ty_bt11", GREY)):
        with sprite(f"public/{name}", 128, 88) as p:
            button(p, hue)
    for name, on in (("shezhi_1", False), ("shezhi_2", True)):
        with sprite(f"public/{name}", 132, 64) as p:
            switch(p, on)


def draw_panels():
    with sprite("kit/panel", 128) as p:
        slab(p, (WHITE, "#edf6ff"), "#aac6e8")
    with sprite("kit/panel-dark", 128) as p:
        slab(p, NAVY.light, NAVY.dark)
        p.fill(rect(3, 6, 122, 112, 23), (NAVY.base, "#1d3b7a"))
    with sprite("kit/card", 128) as p:
        slab(p, WHITE, "#cfe1f5", border="#9dbbe0")
    with sprite("kit/card-selected", 128) as p:
        slab(p, ("#fffbe3", "#ffeeb0"), GOLD.base, border=GOLD.dark)
    with sprite("kit/well", 64) as p:
        p.fill(rect(0, 0, 64, 64, 20), "#aec9ea")
        p.fill(rect(0, 4, 64, 60, 20), "#d2e4f8")
    with sprite("kit/popup", 160) as p:
        p.fill(rect(0, 0, 160, 160, 40), INK)
        p.fill(rect(4, 4, 152, 151, 36), BLUE.dark)
        p.fill(rect(4, 4, 152, 143, 36), BLUE.lit)
        p.fill(rect(14, 14, 132, 124, 27), BLUE.dark)
        p.fill(rect(16, 16, 128, 120, 25), (WHITE, "#e6f2ff"))
    with sprite("kit/selection", 128) as p:
        p.line(rect(6, 6, 116, 116, 22), INK, 11)
        p.line(rect(6, 6, 116, 116, 22), GOLD.light, 6)
    with sprite("kit/bubble", 96) as p:
        slab(p, WHITE, "#cfe1f5", size=96)
    with sprite("kit/bubble-tail", 40, 30) as p:
        p.fill(path("M2 8L20 29L38 8Z"), INK)
        p.fill(path("M0 0L20 24L40 0Z"), WHITE)
    with sprite("kit/dock", 64, 128) as p:
        p.fill(rect(0, 0, 64, 128), INK)
        p.fill(rect(0, 4, 64, 124), BLUE.light)
        p.fill(rect(0, 8, 64, 120), ("#2f7be0", "#2765c8", "#2055b0"))
    for name, hue in (("on", GOLD), ("off", NAVY)):
        with sprite(f"kit/tab-{name}", 128, 80) as p:
            button(p, hue, height=80, radius=20)


def draw_small_parts():
    with sprite("kit/track", 64, 32) as p:
        p.fill(rect(0, 0, 64, 32, 16), INK)
        p.fill(rect(3, 3, 58, 26, 13), ("#0d1a38", NAVY.base))
    with sprite("kit/counter", 96, 48) as p:
        p.fill(rect(0, 0, 96, 48, 24), INK)
        p.fill(rect(3, 3, 90, 42, 21), ("#12234a", "#1c3872"))
    for name, hue in (("badge", RED), ("badge-green", GREEN)):
        with sprite(f"kit/{name}", 40) as p:
            p.fill(circle(20, 20, 20), INK)
            p.fill(circle(20, 20, 17.5), WHITE)
            p.fill(circle(20, 20, 15), hue.lit)
    with icon("kit/burst") as p:
        p.body(star(45, 37, 12), RED.lit, RED.base, 3)
    with sprite("kit/head-frame", 128) as p:
        p.line(rect(7, 7, 114, 114, 20), INK, 14)
        p.line(rect(7, 7, 114, 114, 20), WHITE, 7)


def draw_tintable():
    """White shapes that take their colour from the image."""
    with sprite("kit/rounded", 64) as p:
        p.fill(rect(0, 0, 64, 64, 20), WHITE)
    with sprite("kit/pill", 64, 48) as p:
        p.fill(rect(0, 0, 64, 48, 24), WHITE)
    with sprite("kit/disc", 128) as p:
        p.fill(circle(64, 64, 63), WHITE)
    with sprite("kit/ring", 128) as p:
        p.line(circle(64, 64, 57), WHITE, 12)
    with sprite("kit/glow", 128) as p:
        p.glow(64, 64, 64, WHITE)
    with sprite("kit/rays", 384, view=(-100, -100, 200, 200)) as p:
        for i in range(12):
            with p.at(turn=i * 30):
                p.fill(path("M0 0L-14 -99H14Z"), (WHITE + " 0", WHITE + " 0.45", WHITE))
        p.glow(0, 0, 70, WHITE, 0.8)
    centred = {"view": (-32, -32, 64, 64)}
    with sprite("kit/spark", 64, **centred) as p:
        p.glow(0, 0, 22, WHITE, 0.7)
        p.fill(sparkle(0, 0, 31), WHITE)
    with sprite("kit/star", 64, **centred) as p:
        p.body(star(27, 13), WHITE, WHITE, 5)
    with sprite("kit/confetti", 32) as p:
        p.fill(path("M8 3Q18 8 26 3L24 28Q14 32 6 27Z"), WHITE)


def draw():
    draw_coloured()
    draw_panels()
    draw_small_parts()
    draw_tintable()
