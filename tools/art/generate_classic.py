#!/usr/bin/python3
"""Draws the classic match's own pictures: the set badges, the countdown, and the glow of a time limit."""
from kit import things
from kit.picture import BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, WHITE, arc, circle, icon, path, rect, sprite

# Strokes within -16 to 16 across and -24 to 24 down.
NUMERALS = {
    1: path("M-11 -14L3 -23V23"),
    2: path("M-13 -12C-12 -27 14 -27 13 -10C12 -1 -2 8 -13 22H14"),
    3: path("M-12 -15C-7 -27 13 -26 12 -12C12 -5 6 -2 -1 -2C8 -2 14 3 14 10C14 26 -9 28 -14 15"),
}


def numeral(p, digit):
    with p.at(y=3):
        p.line(NUMERALS[digit], INK, 19)
    p.line(NUMERALS[digit], INK, 19)
    p.line(NUMERALS[digit], WHITE, 11)


def draw():
    for digit, hue in zip(NUMERALS, (BLUE, PURPLE, RED)):
        with icon(f"classic/pvp_set_{digit}") as p:
            things.shield(p, hue)
            with p.at(y=5, scale=0.66):
                numeral(p, digit)

    for digit, hue in zip(NUMERALS, (GREEN, GOLD, ORANGE)):
        with icon(f"classic/cutdown_{digit}", 224) as p:
            p.body(circle(0, 0, 44), WHITE)
            p.fill(circle(0, 0, 39), hue.lit)
            p.line(arc(33, 290, 340), WHITE, 3, opacity=0.6)
            with p.at(scale=0.95):
                numeral(p, digit)

    with sprite("classic/edge-glow", 256) as p:
        for turn in (0, 90, 180, 270):
            with p.at(128, 128, turn=turn):
                p.fill(rect(-128, -128, 256, 116), (f"{WHITE} 0.8", f"{WHITE} 0.35", f"{WHITE} 0.1", f"{WHITE} 0"))


if __name__ == "__main__":
    draw()
