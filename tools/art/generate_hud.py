#!/usr/bin/python3
"""Draws the sprites of the HUDs and of the training result screen."""
from kit import things
from kit.picture import (BRONZE, GOLD, GREEN, GREY, INK, NAVY, SILVER, SNOW, WHITE, circle, icon, path, polygon,
                         rect, sprite)


def wind():
    with icon("hud/wind-arrow") as p:
        p.body(polygon([(43, 0), (2, -32), (6, -12), (-41, -16), (-31, 0), (-41, 16), (6, 12), (2, 32)]), GOLD.lit)
    with sprite("hud/wind-dial", 96, view=(-48, -48, 96, 96)) as p:
        p.fill(circle(0, 0, 47), INK)
        p.fill(circle(0, 0, 44), SNOW)
        p.fill(circle(0, 0, 39), (NAVY.dark, NAVY.light))
        for step in range(8):
            with p.at(turn=step * 45):
                p.line(path("M0 -35V-30"), WHITE, 2.5, 0.6)


def joystick():
    with sprite("hud/joy-base", 240, view=(-120, -120, 240, 240)) as p:
        p.fill(circle(0, 0, 96), INK, 0.1)
        p.line(circle(0, 0, 96), WHITE, 3, 0.4)
        for step in range(4):
            with p.at(turn=step * 90):
                p.line(path("M-11 -70L0 -81L11 -70"), WHITE, 5, 0.55)
    with sprite("hud/joy-knob", 80, view=(-40, -40, 80, 80)) as p:
        p.fill(circle(0, 0, 35), WHITE, 0.3)
        p.line(circle(0, 0, 35), WHITE, 3, 0.7)


def band():
    """Stretched across the screen behind an announcement."""
    with sprite("hud/band", 64, 200) as p:
        p.fill(rect(0, 0, 64, 200), (NAVY.dark, NAVY.base, NAVY.dark), 0.9)
        for y in (0, 193):
            p.fill(rect(0, y, 64, 7), GOLD.lit)


def goal_marks():
    with icon("hud/star-open") as p:
        things.gold_star(p, GREY)
    with icon("mission/renwu_1") as p:
        p.body(circle(0, 0, 42), SILVER.lit)
        p.fill(circle(0, 0, 33), (NAVY.dark, NAVY.light))
    with icon("mission/renwu_2") as p:
        p.body(circle(0, 0, 42), SILVER.lit)
        p.fill(circle(0, 0, 36), GREEN.lit)
        p.line(path("M-18 4L-5 17L19 -11"), GREEN.dark, 12)
        p.line(path("M-18 1L-5 14L19 -14"), WHITE, 11)


def laurel(p):
    for stretch in (1, -1):
        with p.at(0, 28, stretch=stretch):
            for step in range(6):
                with p.at(turn=158 - step * 17), p.at(0, -112):
                    for tilt in (-58, -122):
                        with p.at(turn=tilt):
                            p.body(path("M0 0Q15 -18 0 -42Q-15 -18 0 0Z"), GREEN.lit, GREEN.dark, 1.5)


def trophies():
    """The cup for each number of stars, under those stars."""
    for stars, metal in enumerate((NAVY, BRONZE, SILVER, GOLD)):
        with sprite(f"trainfinish/pve_fame_{stars + 6}d", 400, 340, view=(-200, -175, 400, 340), outline=4.5) as p:
            laurel(p)
            with p.at(0, 58, scale=2):
                things.cup(p, metal)
            places = ((-118, -76, 1.08, -18), (0, -108, 1.3, 0), (118, -76, 1.08, 18))
            for index, (x, y, scale, turn) in enumerate(places):
                with p.at(x, y, scale, turn):
                    things.gold_star(p, GOLD if index < stars else NAVY)


if __name__ == "__main__":
    for draw in (wind, joystick, band, goal_marks, trophies):
        draw()
