#!/usr/bin/python3
"""Draws the sprites of the challenge's live ranking."""
from kit.picture import (BLUE, BRONZE, GOLD, GREY, INK, NAVY, RED, RESOURCES, SILVER, WHITE, Hue, Picture, circle,
                         path, rect)

FOLDER = RESOURCES / "UISprite" / "Challenge"
BLACK = Hue("#596174", "#353b4b", "#1c202b")
DIGITS = ("M-9 -11L3 -19V19",
          "M-11 -10C-10 -23 12 -22 11 -8C10 2 -8 9 -11 18H12",
          "M-10 -13C-4 -24 12 -19 10 -9Q9 -2 -1 -1Q12 -1 11 9C10 21 -6 23 -11 13")


def medals():
    for index, (metal, digit) in enumerate(zip((GOLD, SILVER, BRONZE), DIGITS)):
        p = Picture(96, 96, view=(-52, -51, 104, 104), outline=3.6)
        p.body(circle(0, 0, 43), metal.shaded)
        p.fill(circle(0, 0, 36), metal.lit)
        p.line(path(digit), INK, 10)
        p.save(f"archery_phb_{13 + index}", FOLDER)


def plates():
    """One for a player who has yet to shoot, and one in each of the target's colours."""
    for number, hue in ((16, NAVY), (17, GOLD), (18, RED), (19, BLUE), (21, BLACK)):
        p = Picture(64, 34)
        p.fill(rect(0, 0, 64, 34, 11), INK)
        p.fill(rect(2, 2, 60, 30, 9), hue.dark)
        p.fill(rect(2, 2, 60, 27, 9), hue.lit)
        p.save(f"archery_phb_{number}", FOLDER)


def rival():
    p = Picture(96, 96, view=(-50, -50, 100, 100))
    p.fill(rect(-50, -50, 100, 100, 14), GREY.shaded)
    p.fill(path("M-37 50Q-35 27 -9 25V10H9V25Q35 27 37 50Z"), (WHITE, GREY.light))
    p.fill(circle(0, -4, 24), WHITE)
    p.fill(path("M-25 -10A25 26 0 0 1 25 -12H41Q43 -5 36 -5H-25Z"), NAVY.lit)
    p.save("timg", FOLDER)


if __name__ == "__main__":
    for draw in (medals, plates, rival):
        draw()
