"""A hand in any pose, sculpted in one piece and mapped onto the gloves' atlas."""

from dataclasses import dataclass

import numpy as np

import sculpt
from mesh import mix, spline, unit

from .gloves import FINGER, HAND

MILLIMETRE = 0.001
SHADOW = (0.66, 0.5, 0.48)  # Multiplies a colour deep in a crease. Warm, or skin would turn grey.


@dataclass
class Hand:
    """Joints are (x, y, z, radius) in millimetres. Fingers run from the knuckle, the forefinger first."""

    forearm: tuple
    wrist: tuple
    fingers: tuple
    thumb: tuple

    @property
    def _across(self):
        """From the little finger's knuckle to the forefinger's."""
        return np.subtract(self.fingers[0][0], self.fingers[-1][0])[:3]

    def _palm(self):
        wrist, middle = np.array(self.wrist, float), np.mean([finger[0] for finger in self.fingers], axis=0)
        bones = [sculpt.limb([(wrist + (finger[0] - middle) * 0.35) * (1, 1, 1, 0.72), finger[0]])
                 for finger in self.fingers]
        return sculpt.blend([*bones, sculpt.limb([self.forearm, self.wrist])], 7)

    def _shape(self):
        fingers = sculpt.blend([sculpt.limb(finger) for finger in self.fingers])
        return sculpt.blend([sculpt.blend([self._palm(), sculpt.limb(self.thumb)], 10), fingers], 2)

    def model(self, triangles, eye):
        """In metres. Most of the triangles go to what the eye sees, and above all to the digits' tips."""
        shape = self._shape()
        tips = np.array([digit[-1][:3] for digit in (*self.fingers, self.thumb)])

        def importance(points):
            to_eye = unit(eye / MILLIMETRE - points)
            clearance = np.min([shape(points + to_eye * reach) for reach in (6, 12, 20, 30, 42, 56)], axis=0)
            from_tip = np.linalg.norm(points[:, None] - tips, axis=-1).min(axis=1)
            return np.interp(clearance, (-3, -0.5), (0.015, 1)) * np.interp(from_tip, (12, 22), (4, 1))

        joints = np.vstack([self.forearm, self.thumb, *self.fingers])[:, :3]
        mesh = sculpt.model(shape, joints.min(0) - 32, joints.max(0) + 32, 2.5, triangles, importance)
        mesh = mesh.paint(mix((1, 1, 1), SHADOW, sculpt.occlusion(shape, mesh, 12) * 1.3))
        return mesh.mapped(self._uvs(mesh)).scale(MILLIMETRE)

    def _uvs(self, mesh):
        """Each triangle is wrapped with the part that it lies on."""
        knuckles = np.mean([finger[0] for finger in self.fingers], axis=0)
        digits = [*self.fingers, self.thumb[1:]]
        parts = [(sculpt.blend([self._palm(), sculpt.limb(self.thumb[:2])]), [self.wrist, knuckles], HAND, 0.5),
                 *((sculpt.limb(digit), digit, FINGER, 1) for digit in digits)]
        owners = np.argmin([shape(mesh.centers) for shape, *_ in parts], axis=0)
        uvs = [_wrapped(mesh.positions, joints, self._across, region, flat) for _, joints, region, flat in parts]
        return np.array(uvs)[owners, np.arange(len(mesh))]


def _wrapped(triangles, joints, side, region, flatness):
    """Atlas positions round a run of joints: the seam underneath, the run going up the picture."""
    path = spline(np.array(joints, float)[:, :3], 60)
    nearest = np.linalg.norm(triangles[:, :, None] - path, axis=-1).argmin(axis=-1)
    offsets, ahead = triangles - path[nearest], unit(np.gradient(path, axis=0))[nearest]
    under = unit(np.cross(side, ahead))
    turns = np.arctan2((offsets * np.cross(ahead, under)).sum(-1) * flatness, -(offsets * under).sum(-1)) / (2 * np.pi)
    # A triangle across the seam stays on the side of its first corner.
    turns = (turns - np.round(turns - turns[:, :1])).clip(-0.5, 0.5)
    lengths = np.concatenate([[0], np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()])
    along = (lengths[nearest] + (offsets * ahead).sum(-1)) / (lengths[-1] + joints[-1][3])
    left, top, right, bottom = region
    return np.stack([np.interp(turns, (-0.5, 0.5), (left, right)), np.interp(along, (0, 1), (bottom, top))], axis=-1)
