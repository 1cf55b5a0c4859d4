"""Flip-book frames: the loading spinner, the glint on video buttons and the sparkle on missions."""
import math

from . import things as t
from .picture import GOLD, INK, WHITE, arc, circle, path, polar, sparkle, sprite

CENTRED = (-64, -64, 128, 128)


def spinner(p, phase):
    """An arrowhead circles a target and draws a trail."""
    p.line(circle(0, 0, 51), INK, 12, 0.35)
    with p.at(turn=phase * 360):
        for i in range(10):
            p.line(arc(51, -150 + i * 14, -6), GOLD.light, 2 + i * 0.6, 0.25)
        p.body(path("M13 -51L-9 -61L-4 -51L-9 -41Z"), WHITE, INK, 2.5)
    with p.at(scale=0.8 + 0.03 * math.sin(phase * 4 * math.pi)):
        p.fill(circle(0, 0, 48), INK)
        t.target(p)


def twinkle(p, x, y, size, phase, start, colour=WHITE):
    """A sparkle that swells and dies within half of the animation, from `start` on."""
    swell = math.sin(math.pi * min(max((phase - start) * 2, 0), 1))
    if swell > 0.01:
        p.glow(x, y, size * swell, GOLD.light, 0.8)
        p.fill(sparkle(x, y, size * swell), colour)


def glint(p, phase):
    with p.at(-42 + 84 * phase, 0, turn=22, stretch=0.3):
        p.glow(0, 0, 58, WHITE, 0.9 * math.sin(math.pi * phase), core=0.2)
    for x, y, size, start in ((-36, -34, 18, 0.05), (38, 26, 15, 0.3), (32, -38, 22, 0.48)):
        twinkle(p, x, y, size, phase, start)


def mission_sparkle(p, phase):
    p.line(circle(0, 0, 28 + 32 * phase), GOLD.light, 7 * (1 - phase) + 1, math.sin(math.pi * phase) * 0.8)
    for i in range(5):
        twinkle(p, *polar(30 + 16 * phase, i * 144 + 20), 17, phase, i * 0.11)


def draw():
    for prefix, count, frame in (("loading/loading_", 47, spinner), ("AdvEffect/zhujiemianshaoguang_", 19, glint),
                                 ("missioneffect/guogaunmubiao_", 10, mission_sparkle)):
        for i in range(count):
            with sprite(f"effect/{prefix}{i + 1}", 128, view=CENTRED) as p:
                frame(p, (i + 0.5) / count)
