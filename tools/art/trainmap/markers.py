"""What the game moves or swaps on the map: level buttons, stars, chests and the player's flag."""
from kit import things
from kit.picture import BLUE, GOLD, GREY, INK, RED, SNOW, WHITE, ellipse, icon, path, rect, sprite


def level_button(name, hue):
    with sprite(f"trainmap/{name}", 108, view=(-54, -54, 108, 108)) as p:
        p.fill(ellipse(0, 12, 52, 42), INK, 0.25)
        p.body(ellipse(0, 5, 47, 43), "#b9c9e2", INK, 3.5)
        p.body(ellipse(0, -4, 47, 43), SNOW, INK, 3.5)
        p.fill(ellipse(0, 0, 45.2, 41), SNOW)
        p.fill(ellipse(0, -4, 39, 35), hue.dark)
        p.fill(ellipse(0, -6, 37, 32), hue.lit)
        p.fill(ellipse(0, -24, 22, 10), WHITE, 0.3)


def stars(count):
    with sprite(f"trainmap/pve_fame_{count + 6}x", 112, 48, view=(-56, -24, 112, 48), outline=2.2) as p:
        for index, x, y, turn in ((0, -34, -5, 14), (2, 34, -5, -14), (1, 0, 1, 0)):
            with p.at(x, y, 0.39, turn):
                things.gold_star(p, GOLD if index < count else GREY)


def draw():
    for name, hue in (("map_1a", GOLD), ("map_1b", BLUE), ("map_1c", GREY), ("map_1f", RED)):
        level_button(name, hue)
    for count in (1, 2, 3):
        stars(count)
    with icon("trainmap/map_baox_1") as p:
        things.chest(p)
    with icon("trainmap/map_baox_2") as p:
        things.chest(p, opened=True)
    with sprite("trainmap/lock", 44, view=(-22, -22, 44, 44)) as p:
        p.line(path("M-9 -2V-9A9 9 0 0 1 9 -9V-2"), INK, 5.5, 0.6)
        p.fill(path("M-11 0H11Q15 0 15 4V15Q15 19 11 19H-11Q-15 19 -15 15V4Q-15 0 -11 0Z"), INK, 0.6)
        p.line(path("M0 7V12"), WHITE, 5, 0.8)
    with sprite("trainmap/highlight", 150, view=(-75, -75, 150, 150)) as p:
        for width, opacity in ((26, 0.2), (17, 0.35), (9, 0.9)):
            p.line(ellipse(0, 0, 60, 58), GOLD.light, width, opacity)
        p.line(ellipse(0, 0, 60, 58), WHITE, 4)
    with sprite("trainmap/flag", 84, 102, view=(-42, -51, 84, 102), outline=3) as p:
        p.body(path("M-16 24L0 44L16 24Z"), RED.shaded)
        p.body(rect(-38, -47, 76, 76, 18), RED.lit)
