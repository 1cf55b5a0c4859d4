"""The archer's arms as the shooter sees them, and the glove as the shop shows it.

Both are mapped onto one atlas (see gloves.py), so a piece of gear is only three materials.
"""

import numpy as np

from mesh import Material, circle, join, loft, rgba, spline, tube, unit

from .bows import CANT
from .gloves import CUFF, FINGER, GUARD, HAND, SKIN
from .hands import MILLIMETRE, Hand

GEAR = Material("gear", textured=True)
JERSEY, JERSEY_TRIM = "#2a62c4", "#f4f7fb"
STALL = "#c9793c", "#8a4420"  # From the tip to the rim.
EYE = np.array((-0.056, 0.08, -0.69))  # The shooter's, in the bow's space.

# Half width and half thickness from the wrist to the knuckles.
PALM = np.array([(0.025, 0.020), (0.036, 0.021), (0.043, 0.018), (0.042, 0.014), (0.031, 0.002)])


def _areas(mesh):
    a, b, c = mesh.positions.transpose(1, 0, 2)
    return np.linalg.norm(np.cross(b - a, c - a), axis=1) / 2


def _skin(path, sizes, region, sides=10, side=(1, 0, 0), along=None, crease=75):
    """A tube wrapped in a region of the atlas: the seam underneath, the path running up the picture."""
    left, top, right, bottom = region
    if along is None:
        along = np.concatenate([[0], np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()])
    rows = np.interp(along, (along[0], along[-1]), (bottom, top))
    sheet = loft([[(u, v, 0) for u in np.linspace(left, right, sides + 1)] for v in rows], closed=False)
    skin = tube(path, sizes, caps=False, section=circle(1, sides, 90), side=side)
    skin = skin.mapped(sheet.positions[..., :2])
    return skin.select(_areas(skin) > 1e-7).smooth(crease).material(GEAR)


def _finger(joints, sides, side=(0, 1, 0)):
    """Runs through (x, y, z, radius) rows, given in millimetres, and ends in a rounded tip."""
    joints = np.multiply(joints, MILLIMETRE)
    path, radii = joints[:, :3], joints[:, 3]
    tip = path[-1] + np.outer((0.62, 0.92), unit(path[-1] - path[-2]) * radii[-1])
    return _skin(np.vstack([path, tip]), [*radii, radii[-1] * 0.68, 1e-5], FINGER, sides, side, crease=100)


def _palm(wrist, knuckles, thumb_side, sides):
    path = np.add(wrist, np.outer([0, 0.3, 0.65, 0.95, 1.08], np.subtract(knuckles, wrist)))
    return _skin(path, PALM, HAND, sides, thumb_side, crease=100)


def _sleeve(wrist, heading, profile, region, sides, side):
    """Wraps the forearm; `profile` is (distance from the wrist, radius), listed towards the hand."""
    distances, radii = np.transpose(profile)
    path = np.add(wrist, np.outer(distances, unit(heading)))
    return _skin(path, np.outer(radii, (1, 0.88)), region, sides, side, along=-distances)


def _cuff(wrist, heading, side, sides=10):
    profile = (0.037, 1e-5), (0.036, 0.030), (0.031, 0.0345), (0.001, 0.032), (-0.006, 0.024)
    return _sleeve(wrist, heading, profile, CUFF, sides, side)


def _guard(wrist, heading, side, length, sides=10):
    profile = (length + 0.001, 1e-5), (length, 0.041), (length - 0.008, 0.046), (0.046, 0.036), (0.038, 0.028)
    return _sleeve(wrist, heading, profile, GUARD, sides, side)


def _arm(wrist, elbow, shoulder, sides=8):
    """A bare wrist, and a jersey's sleeve with a stripe down it. Slim enough to fit inside the guard."""
    wrist, elbow, shoulder = np.array([wrist, elbow, shoulder])

    def forearm(along, radii):
        return tube([wrist + (elbow - wrist) * t for t in along], radii, sides, caps=False, side=(0, 1, 0)).smooth(70)

    sleeve = forearm((0.46, 0.66, 1, 1.12), (0.0325, 0.036, 0.046, 0))
    stripe = np.arange(len(sleeve)) // 2 % sides == 0
    return join([forearm((0, 0.4), (0.021, 0.029)).paint(SKIN),
                 forearm((0.37, 0.38, 0.46), (0.027, 0.032, 0.0325)).paint(JERSEY_TRIM),
                 sleeve.paint(JERSEY).paint(JERSEY_TRIM, lambda *_: stripe),
                 tube([elbow, shoulder], (0.04, 0.055), sides, caps=False).smooth(70).paint(JERSEY)])


# The grip lies between thumb and forefinger, and the knuckles stand aslant.
BOW_HAND = Hand(
    forearm=(-57, -115, -90, 21), wrist=(-50, -108, -78, 22),
    fingers=([(-29, -42, 2, 12.5), (-10, -40, 40, 11), (22, -47, 30, 10), (29, -55, 4, 9)],
             [(-43, -59, 6, 12.5), (-14, -61, 44, 11), (25, -69, 22, 10), (25, -74, -10, 9.3)],
             [(-53, -78, 2, 12), (-18, -83, 42, 10.5), (24, -90, 20, 9.6), (23, -95, -11, 9)],
             [(-59, -97, -5, 11), (-24, -104, 34, 9.5), (18, -110, 24, 8.8), (23, -114, -4, 8.2)]),
    thumb=[(-40, -100, -66, 16), (-17, -72, -48, 14.5), (4, -52, -36, 11.5), (19, -46, -18, 10)])


def bow_arm():
    """The left arm, in the bow's own space."""
    wrist = np.multiply(BOW_HAND.wrist[:3], MILLIMETRE)
    elbow, shoulder = np.array([(-0.17, -0.22, -0.27), (-0.19, -0.22, -0.77)])
    facing = (-1, -0.1, 0.8)  # Turns the middle of the pattern up towards the eye.
    parts = {
        "glove": BOW_HAND.model(474, EYE).material(GEAR),
        "cuff": _cuff(wrist, elbow - wrist, facing),
        "guard": _guard(wrist, elbow - wrist, facing, 0.17),
        "bowArm": _arm(wrist, elbow, shoulder),
    }
    return {name: part.rotate(z=CANT) for name, part in parts.items()}


# About the nocking point. The fore finger hooks the string above the nock and the next two below it, so that the
# nock sits between them; their last joints are the stalls'.
STRING_FINGERS = ([(45, 6, -20, 10), (29, 16, 6, 8.4), (11, 17, 14, 7.2), (-7, 16, 7, 7)],
                  [(49, -25, -16, 10), (28, -16, 9, 8.5), (8, -15, 14, 7.2), (-10, -16, 7, 7)],
                  [(50, -39, -16, 9.5), (26, -32, 8, 8), (5, -31, 14, 6.8), (-12, -31, 7, 6.6)])
DRAW_HAND = Hand(
    forearm=(72, -75, -76, 17), wrist=(62, -63, -62, 16.5),
    fingers=(*(finger[:3] for finger in STRING_FINGERS), [(50, -52, -20, 8.5), (31, -49, -2, 7), (19, -49, -10, 6.2)]),
    thumb=[(54, -55, -60, 12), (39, -36, -53, 10.5), (29, -24, -40, 8.8), (24, -18, -24, 7.8)])


def _stall(finger):
    """A leather cap over a finger's last joint."""
    middle, last, tip = np.array(finger[1:], float)
    rim = middle * 0.25 + last * 0.75
    cap = _finger([rim + (0, 0, 0, 1.6), (last + tip) / 2 + (0, 0, 2, 1.2), tip], 7).material(Material())
    return cap.gradient(*STALL, "x")


def drawing_arm():
    """The right hand, and its forearm about the wrist, which is the place of "rightElbow" in the template."""
    hand = DRAW_HAND.model(270, EYE + (0, 0, 0.3))
    hand = hand.paint(hand.colors * rgba(SKIN))
    elbow, shoulder = np.array([(0.14, -0.13, -0.18), (0.13, -0.1, -0.32)])
    sleeve = [tube(np.outer(span, unit(elbow)), radii, 8, caps=False).smooth(60).paint(color)
               for span, radii, color in (((-0.004, 0.006), (0.0215, 0.0235), JERSEY_TRIM),
                                          ((0.006, np.linalg.norm(elbow)), (0.0235, 0.042), JERSEY))]
    forearm = join(sleeve) + tube([elbow * 0.9, shoulder], (0.04, 0.05), 6).smooth(70).paint(JERSEY)
    return {"drawHand": hand + join(map(_stall, STRING_FINGERS)), "drawArm": forearm}


def showcase_glove():
    """An open left hand, fingers up and its back to the camera, centred on the origin."""
    down, side = (0, -1, 0), (1, 0, 0)
    wrist = np.zeros(3)
    glove = _palm(wrist, (0, 0.094, 0), side, sides=16)
    for x, length, lean in (30, 78, 0.17), (10.2, 87, 0.03), (-10.2, 80, -0.11), (-30, 62, -0.3):
        joints = [(x + lean * length * t, 80 + length * t, 22 * t * t, 12.3 - 2.2 * t) for t in np.linspace(0, 1, 6)]
        glove += _finger(joints, 8, side)
    glove += _finger(spline([(14, 16, 6, 18.8), (46, 46, 10, 12.5), (69, 82, 12, 11.2)], 6), 8, side)
    parts = {"glove": glove, "cuff": _cuff(wrist, down, side, 16), "guard": _guard(wrist, down, side, 0.125, 16)}
    return {name: part.move(y=-0.03) for name, part in parts.items()}
