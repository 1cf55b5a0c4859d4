"""Seamless low-polygon models of soft things, such as hands.

A shape is a function from (n, 3) points to their distances from its surface, negative inside. Shapes are
blended like clay, and `model` spends a given number of triangles on the result.
"""

import heapq

import numpy as np

from mesh import Mesh, unit


def limb(joints):
    """Balls given as (x, y, z, radius) rows, and the tapering rods between neighbours."""
    joints = np.asarray(joints, float)

    def rod(points, start, end):
        span = end - start
        share = ((points - start[:3]) @ span[:3] / (span[:3] @ span[:3])).clip(0, 1)
        nearest = start + np.outer(share, span)
        return np.linalg.norm(points - nearest[:, :3], axis=1) - nearest[:, 3]

    return lambda points: np.min([rod(points, *pair) for pair in zip(joints, joints[1:])], axis=0)


def blend(shapes, softness=0):
    """Their union, with the creases filled in over about that width."""
    def distance(points):
        result = shapes[0](points)
        for shape in shapes[1:]:
            other = shape(points)
            overlap = np.maximum(softness - np.abs(result - other), 0)
            result = np.minimum(result, other) - overlap ** 2 / max(4 * softness, 1e-12)
        return result

    return distance


def model(shape, low, high, step, triangles, importance):
    """Samples the box from `low` to `high`. `importance(points)` says where detail is wanted."""
    points, faces = _surface(shape, np.asarray(low, float), high, step)
    points, faces = _Simplifier(points, faces, importance(points)).reduce_to(triangles)
    return Mesh(points[faces], _normals(shape, points, step * 1.2)[faces])


def occlusion(shape, mesh, reach):
    """How far the shape shuts each corner of the mesh off from the light, from 0 to 1."""
    points, normals = mesh.positions.reshape(-1, 3), mesh.normals.reshape(-1, 3)
    gaps = [(shape(points + normals * height) - shape(points)) / height for height in (reach / 3, reach)]
    return (1 - np.mean(gaps, axis=0)).clip(0, 1).reshape(-1, 3)


def _normals(shape, points, step):
    return unit(np.stack([shape(points + axis) - shape(points - axis) for axis in np.eye(3) * step], axis=1))


def _surface(shape, low, high, step):
    """A fine mesh: a point in each cell that the surface crosses, and a quad across each crossed edge."""
    counts = np.ceil((high - low) / step).astype(int)
    inside = (shape(low + np.indices(counts).reshape(3, -1).T * step) < 0).reshape(counts)
    quads = []
    for axis in range(3):
        first, second = np.eye(3, dtype=int)[[(axis + 1) % 3, (axis + 2) % 3]]
        ends = np.argwhere(np.diff(inside, axis=axis))
        around = np.stack([ends - first - second, ends - second, ends, ends - first], axis=1)
        quads.append(np.where(inside[tuple(ends.T)][:, None, None], around, around[:, ::-1]))
    cells, corners = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    points = low + (cells + 0.5) * step
    for _ in range(2):
        points = points - _normals(shape, points, step / 2) * shape(points)[:, None]
    return points, corners.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3)


class _Simplifier:
    """Merges the ends of the edge that changes the surface least, again and again (the quadric error)."""

    EVENNESS = 0.002  # A slight pull towards the original points, which keeps triangles from growing thin.

    def __init__(self, points, faces, weights):
        self.points, self.faces = points.copy(), faces.copy()
        self.around = [set() for _ in points]
        for index, face in enumerate(faces):
            for corner in face:
                self.around[corner].add(index)

        crosses = self._crosses(points[faces])
        planes = np.column_stack([unit(crosses), -(unit(crosses) * points[faces[:, 0]]).sum(axis=1)])
        anchors = np.concatenate([np.tile(np.eye(3), (len(faces), 1, 1)), -points[faces].mean(1)[..., None]], axis=2)
        errors = planes[:, :, None] * planes[:, None] + self.EVENNESS * anchors.transpose(0, 2, 1) @ anchors
        self.errors = np.zeros((len(points), 4, 4))
        np.add.at(self.errors, faces, (errors * np.linalg.norm(crosses, axis=1)[:, None, None])[:, None])
        self.errors *= weights[:, None, None]

        self.versions, self.queue = [0] * len(points), []
        for point in range(len(points)):
            self._offer(point, [other for other in self._neighbours(point) if other > point])

    @staticmethod
    def _crosses(triangles):
        return np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])

    def _neighbours(self, point):
        return set(self.faces[list(self.around[point])].ravel().tolist()) - {point}

    def _offer(self, point, others):
        errors = self.errors[point] + self.errors[others]
        places = np.linalg.solve(errors[:, :3, :3], -errors[:, :3, 3:])[..., 0]
        costs = (errors[:, 3, :3] * places).sum(axis=1) + errors[:, 3, 3]
        for other, cost, place in zip(others, costs.tolist(), places.tolist()):
            heapq.heappush(self.queue, (cost, point, other, self.versions[point], self.versions[other], place))

    def _would_tear(self, kept, lost, place):
        shared = self.around[kept] & self.around[lost]
        if len(self._neighbours(kept) & self._neighbours(lost)) > len(shared):
            return True
        faces = self.faces[list(self.around[kept] ^ self.around[lost])]
        moved = np.where(((faces == kept) | (faces == lost))[..., None], place, self.points[faces])
        return ((unit(self._crosses(moved)) * unit(self._crosses(self.points[faces]))).sum(axis=1) < 0).any()

    def _merge(self, kept, lost, place):
        shared = self.around[kept] & self.around[lost]
        for face in shared:
            for corner in self.faces[face]:
                self.around[corner].discard(face)
        for face in self.around[lost]:
            self.faces[face][self.faces[face] == lost] = kept
        self.around[kept], self.around[lost] = self.around[kept] | self.around[lost], set()
        self.points[kept] = place
        self.errors[kept] += self.errors[lost]
        self.versions[kept] += 1
        self.versions[lost] += 1
        self._offer(kept, sorted(self._neighbours(kept)))
        return len(shared)

    def reduce_to(self, triangles):
        count = len(self.faces)
        while count > triangles:
            _, kept, lost, *versions, place = heapq.heappop(self.queue)
            if versions == [self.versions[kept], self.versions[lost]] and not self._would_tear(kept, lost, place):
                count -= self._merge(kept, lost, place)
        return self.points, self.faces[sorted(set().union(*self.around))]
