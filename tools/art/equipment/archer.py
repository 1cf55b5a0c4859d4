"""The rest of the archer, for the slow-motion cameras. Like the arms, it is in the bow's space."""

import numpy as np

from mesh import box, join, lathe, sphere

from .arms import JERSEY, JERSEY_TRIM
from .gloves import SKIN
from .shapes import BLACK, WHITE

# Behind the shooter's camera, and just out of the picture of the one that looks over an opponent's shoulder.
HEAD = (-0.025, 0.06, -0.86)
SOLE = -1.58  # The ground, seen from the head.
TROUSERS, HAIR = "#e9edf4", "#4a2f1c"


def _head():
    skull = sphere(0.1, 8, 5).scale(0.92, 1.12, 1).smooth(80).paint(SKIN)
    skull = skull.paint(HAIR, lambda centers, _: (centers[:, 2] < 0.045) & (centers[:, 1] > -0.03))
    eyes = box(0.014, 0.022, 0.01).move(0.033, 0.005, 0.083).mirrored().paint(BLACK)
    cap = lathe([(0.103, 0.045), (0.085, 0.1), (0, 0.125)], 8, False).smooth(80).paint(JERSEY)
    peak = box(0.1, 0.008, 0.05).move(0.008, 0.05, 0.1).paint(JERSEY_TRIM)
    return join([skull, eyes, cap, peak, lathe([(0.05, -0.19), (0.042, -0.08)], 8, False).smooth(80).paint(SKIN)])


def _body():
    def trunk(profile, color):
        return lathe(profile, 8, False).scale(1, 1, 0.6).paint(color)

    leg = lathe([(0.055, SOLE + 0.07), (0.075, -1.15), (0.085, -0.74)], 8, False).paint(TROUSERS)
    shoe = lathe([(0.065, SOLE), (0.06, SOLE + 0.05), (0, SOLE + 0.1)], 8, False).scale(1, 1, 1.9).move(z=0.04)
    legs = (leg + shoe.paint(JERSEY)).deform(lambda p: p + np.outer(0.085 - (p[:, 1] + 0.74) * 0.14, (1, 0, 0)))
    return join([legs.mirrored(),
                 trunk([(0.2, -0.76), (0.18, -0.7)], BLACK),
                 trunk([(0.18, -0.7), (0.205, -0.44)], JERSEY),
                 trunk([(0.205, -0.44), (0.222, -0.37)], WHITE),
                 trunk([(0.222, -0.37), (0.27, -0.23), (0.05, -0.15)], JERSEY)]).smooth(70).rotate(y=32)


def build():
    return (_head() + _body()).move(*HEAD)
