"""The archer's arms as the shooter sees them, and the glove as the shop shows it.

Both are mapped onto one atlas (see gloves.py), so a piece of gear is only three materials.
"""

import numpy as np

from mesh import Material, circle, join, loft, spline, tube, unit

from .bows import CANT
from .gloves import CUFF, FINGER, GUARD, HAND, SKIN

GEAR = Material("gear", textured=True)
JERSEY, JERSEY_TRIM = "#2a62c4", "#f4f7fb"
DRAW_GLOVE, FINGER_STALL = "#59627a", "#b9793f"

# Half width and half thickness from the wrist to the knuckles.
PALM = np.array([(0.025, 0.020), (0.036, 0.021), (0.043, 0.018), (0.042, 0.013), (0.031, 0.002)])


def _skin(path, sizes, region, sides=10, side=(1, 0, 0), along=None):
    """A tube wrapped in a region of the atlas: the seam underneath, the path running up the picture."""
    left, top, right, bottom = region
    if along is None:
        along = np.concatenate([[0], np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()])
    rows = np.interp(along, (along[0], along[-1]), (bottom, top))
    sheet = loft([[(u, v, 0) for u in np.linspace(left, right, sides + 1)] for v in rows], closed=False)
    skin = tube(path, sizes, caps=False, section=circle(1, sides, 90), side=side)
    return skin.mapped(sheet.positions[..., :2]).smooth(75).material(GEAR)


def _finger(joints, radius, rows=5, sides=6, root=1.1):
    """Tapers from `root` times the radius and ends in a rounded tip."""
    path = spline(joints, rows)
    heading = unit(path[-1] - path[-2])
    path = np.vstack([path, path[-1] + heading * radius * 0.6, path[-1] + heading * radius * 0.85])
    sizes = np.concatenate([np.interp(np.linspace(0, 1, rows), (0, 0.5, 1), (root, 1, 0.9)), [0.6, 0.02]])
    return _skin(path, sizes * radius, FINGER, sides)


def _palm(wrist, knuckles, thumb_side, sides=10, size=1.0):
    path = np.add(wrist, np.outer([0, 0.3, 0.65, 0.95, 1.06], np.subtract(knuckles, wrist)))
    return _skin(path, PALM * size, HAND, sides, thumb_side)


def _sleeve(wrist, heading, profile, region, sides, side):
    """Wraps the forearm; `profile` is (distance from the wrist, radius), listed towards the hand."""
    distances, radii = np.transpose(profile)
    path = np.add(wrist, np.outer(distances, unit(heading)))
    return _skin(path, np.outer(radii, (1, 0.88)), region, sides, side, along=-distances)


def _cuff(wrist, heading, side, sides=10):
    profile = (0.037, 0.002), (0.036, 0.030), (0.031, 0.0345), (0.001, 0.032), (-0.006, 0.024)
    return _sleeve(wrist, heading, profile, CUFF, sides, side)


def _guard(wrist, heading, side, length, sides=10):
    profile = (length + 0.001, 0.002), (length, 0.041), (length - 0.008, 0.046), (0.046, 0.036), (0.038, 0.028)
    return _sleeve(wrist, heading, profile, GUARD, sides, side)


def _plain(mesh, color):
    return mesh.material(Material()).paint(color)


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


def bow_arm():
    """The left arm around the grip, in the bow's own space."""
    wrist, elbow, shoulder = np.array([(-0.044, -0.104, -0.066), (-0.18, -0.21, -0.26), (-0.19, -0.22, -0.77)])
    glove = _palm(wrist, (-0.034, -0.076, 0.012), (0.3, 1, 0))
    for index in range(4):
        y, x = -0.043 - index * 0.02, -0.025 - index * 0.004
        glove += _finger([(x - 0.004, y - 0.016, -0.026), (x - 0.003, y, 0.016), (0.002, y - 0.002, 0.040),
                          (0.026, y - 0.008, 0.016), (0.019, y - 0.013, -0.014)], 0.0115, rows=5, root=0.9)
    glove += _finger([(-0.040, -0.097, -0.056), (-0.021, -0.068, -0.043), (0.001, -0.046, -0.033),
                      (0.021, -0.035, -0.019)], 0.012, sides=8, root=1.7)
    facing = (-1, -0.1, 0.8)  # Turns the middle of the pattern up towards the eye.
    parts = {
        "glove": glove,
        "cuff": _cuff(wrist, elbow - wrist, facing),
        "guard": _guard(wrist, elbow - wrist, facing, 0.17),
        "bowArm": _arm(wrist, elbow, shoulder),
    }
    return {name: part.rotate(z=CANT) for name, part in parts.items()}


DRAW_WRIST = (0.105, -0.072, -0.058)  # The place of "rightElbow" in the template.


def drawing_arm():
    """The right hand hooked on the string under the nocking point, and its forearm from the wrist."""
    hand = _plain(_palm(DRAW_WRIST, (0.026, -0.040, 0.002), (-0.2, -1, 0), sides=8, size=0.72), DRAW_GLOVE)
    for index in range(3):
        joints = np.array([(0.058, -0.012 + 0.004 * index, -0.018), (0.026, 0.003, 0.003), (0.002, 0.002, 0.011),
                           (-0.010, 0, 0.001)])
        finger = _finger(joints + (-0.003 * index, -0.021 - 0.0175 * index, 0), 0.0092, rows=4)
        hand += _plain(finger, DRAW_GLOVE).paint(FINGER_STALL, lambda *_: np.arange(len(finger)) >= 24)
    thumb = _finger([(0.088, -0.056, -0.048), (0.066, -0.030, -0.036), (0.040, -0.024, -0.026)], 0.009, 3, root=1.9)
    hand += _plain(thumb, DRAW_GLOVE).paint(FINGER_STALL, lambda *_: np.arange(len(thumb)) >= 24)
    return {"drawHand": hand, "drawArm": _arm((-0.008, 0.003, 0.006), (0.2, -0.04, -0.15), (0.05, -0.11, -0.19), 6)}


def showcase_glove():
    """An open left hand, fingers up and its back to the camera, centred on the origin."""
    down, side = (0, -1, 0), (1, 0, 0)
    wrist = np.zeros(3)
    glove = _palm(wrist, (0, 0.094, 0), side, sides=16)
    for x, length, lean in (0.030, 0.078, 0.17), (0.0102, 0.087, 0.03), (-0.0102, 0.080, -0.11), (-0.030, 0.062, -0.3):
        joints = [(x + lean * length * t, 0.080 + length * t, 0.022 * t * t) for t in (0, 0.5, 1)]
        glove += _finger(joints, 0.0112, rows=6, sides=8)
    glove += _finger([(0.014, 0.016, 0.006), (0.046, 0.046, 0.010), (0.069, 0.082, 0.012)], 0.0125, 6, 8, root=1.5)
    parts = {"glove": glove, "cuff": _cuff(wrist, down, side, 16), "guard": _guard(wrist, down, side, 0.125, 16)}
    return {name: part.move(y=-0.03) for name, part in parts.items()}
