"""Collects a range's scenery, bakes its light and shadows, and writes its model and template.

Scenery never moves and the camera stays over the lane, so all that can be is decided here: light goes
into the vertex colours, faces that no camera can see are dropped, and the rest is sorted front to back.
"""

from dataclasses import dataclass
from itertools import product

import numpy as np
from scipy.spatial import Delaunay
from shapely import geometry, ops

from mesh import UNLIT, Material, Mesh, faces, join, mix, plate, rgba, unit, write_glb
from outputs import RESOURCES, output

CARD = Material("card", unlit=True, double_sided=True)  # Thin things, lit alike on both sides.
VEIL = Material("veil", unlit=True, double_sided=True, blend=True)  # Shadows, mist and glows.

SIDES = (-1, 1)
EYE = np.array([0, 1.6, 0])
CAMERA_BOUNDS = list(product((-6, 6), (0.3, 7), (-2, 62)))
MARKERS = [(SIDES[i % 2] * (1.6 + z * 0.042), z) for i, z in enumerate((10, 20, 32.5, 45))]
VIEW_SLOPE = 0.31  # Half the width of the portrait view, over the distance.
STAND_REACH = 1  # How far from the middle of the lane an archer may stand.
ARROW_REACH = 130  # Scenery farther off than this gets no collider.

# The ground's layers lie just below y = 0, which leaves that plane to the targets' shadows.
SOIL, TURF, PATH, PAINT, SHADOW = -0.03, -0.022, -0.015, -0.008, -0.002


@dataclass(frozen=True)
class Lighting:
    """The attributes of <Lighting/>, which lights the targets and the bow to match the scenery."""

    skyTop: str
    skyHorizon: str
    haze: str
    shadowColor: str
    sun: tuple = (0.6, -0.58, 0.55)
    sunColor: str = "#877a5c"
    ambientSky: str = "#b0b9cc"
    ambientGround: str = "#989b96"
    hazeStart: float = 30
    hazeEnd: float = 800

    def on(self, normals):
        ambient = mix(self.ambientGround, self.ambientSky, normals[..., 1] * 0.5 + 0.5)
        sunny = np.clip(normals @ -unit(self.sun), 0, 1)[..., None]
        return (ambient + sunny * rgba(self.sunColor))[..., :3]


def noise(points, size, seed=0):
    """Smooth variation over the ground, from 0 to 1, in patches about `size` metres across."""
    rng = np.random.default_rng(seed)
    angles, phases = rng.uniform(0, 2 * np.pi, (2, 6))
    waves = np.stack([np.cos(angles), np.sin(angles)]) * rng.uniform(1.5, 4.5, 6) / size
    return np.clip(0.5 + np.sin(points[..., [0, 2]] @ waves + phases).sum(-1) / 7, 0, 1)


def ramp(value, low, high):
    """Eases from 0 at `low` to 1 at `high`."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def patch(outline, y):
    """Fills an outline of (x, z) points on the ground."""
    return plate(outline).rotate(x=90).move(y=y)


def strip(x0, x1, z0, z1, y):
    return patch([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], y)


def _hides_marker(x, z):
    return any(0.72 * far < z < far + 0.5 and abs(x - across * z / far) < 0.7 + far * 0.008
               for across, far in MARKERS)


class Stage:
    def __init__(self, lighting, seed):
        self.lighting = lighting
        self.rng = np.random.default_rng(seed)
        self._scenery, self._casters, self._solids, self._effects = [], [], [], []
        self._markers = self._land = Mesh()

    # Ground

    def terrain(self, color, hills, flat=(26, 120), mottle=0.02, facet=0.17):
        """Faceted land, level within `flat` (half width, length) and rising to `hills` metres beyond.

        `color` maps points to colours. Facets grow with distance, to look about the same size.
        """
        points, radius = [(0.0, 0.0)], 2.5
        while radius < 420:
            angle = 0.0
            while angle < 2 * np.pi - facet:
                reach = radius * self.rng.uniform(0.94, 1.06)
                points.append((reach * np.sin(angle), reach * np.cos(angle)))
                angle += facet * self.rng.uniform(0.8, 1.2) * (0.7 if np.cos(angle) > 0.8 else 2.2)
            radius *= 1 + facet * 1.35
        x, z = np.transpose(points)
        outside = np.hypot(np.maximum(abs(x) - flat[0], 0), np.maximum(np.maximum(z - flat[1], -30 - z), 0))
        land = np.stack([x, np.zeros_like(x), z], axis=1)
        land[:, 1] = SOIL + hills * ramp(outside, 8, 170) * (0.3 + noise(land, 130, self.seed()))
        self._land = faces(land, Delaunay(points).simplices[:, ::-1])
        self.add(self._land.paint(color).mottle(mottle, self.seed()))

    def height(self, x, z):
        """Of the terrain."""
        a, b, c = np.transpose(self._land.positions[..., [0, 2]] - (x, z), (1, 0, 2))
        weights = np.stack([np.cross(c, b), np.cross(a, c), np.cross(b, a)], axis=1)
        under = weights.min(axis=1).argmax()
        return weights[under] @ self._land.positions[under, :, 1] / weights[under].sum()

    # Things

    def seed(self):
        return int(self.rng.integers(1 << 30))

    def add(self, mesh):
        """Scenery that is already in place, casts no shadow and stops no arrow."""
        self._scenery.append(mesh)

    def place(self, mesh, x, z, turn=0, size=1, shadow=True, solid=False):
        """Stands a thing on the ground, a little darker at its foot."""
        ground = self.height(x, z)
        mesh = mesh.scale(size).rotate(y=turn)
        foot = 0.84 + 0.16 * ramp(mesh.positions[..., 1], 0, min(mesh.bounds[1][1] * 0.5, 3))
        mesh = mesh.shade(np.where((mesh.materials == UNLIT)[:, None], 1, foot)).move(x, ground, z)
        self.add(mesh)
        if shadow and ground < 0 and abs(x) < 30 and -25 < z < 85:
            self._casters.append(mesh.select(mesh.materials != VEIL))
        if solid:
            self.block(*mesh.bounds)

    def plant(self, tree, x, z, size=1):
        """Places a tree, at any turn, with a collider in its heart."""
        self.place(tree, x, z, self.rng.uniform(0, 360), size)
        low, high = np.multiply(tree.bounds, size)
        core = np.array([1, 0, 1]) * (high - low).min() * 0.2
        foot = np.array([x, self.height(x, z), z])
        self.block(foot - core, foot + core + (0, high[1] * 0.85, 0))

    def block(self, low, high):
        """A box that stops arrows, if the bow can be turned that far."""
        nearest = max(low[0], -high[0], 0)
        if low[2] < ARROW_REACH and nearest < high[2] * np.tan(np.radians(20)):
            self._solids.append((np.asarray(low, float), np.asarray(high, float)))

    def scatter(self, count, x, z):
        """Random (x, z) spots in these ranges, on either side, denser towards the first z."""
        for i in range(count):
            along = (i + self.rng.uniform()) / count
            spot = SIDES[i % 2] * self.rng.uniform(*x), z[0] + (z[1] - z[0]) * along ** 1.7
            if not _hides_marker(*spot):
                yield spot

    def ring(self, count, radius, start, end):
        """(x, z) spots on an arc about the middle of the lane; 0 degrees is down range."""
        for angle in np.radians(np.linspace(start, end, count)):
            reach = self.rng.uniform(*radius)
            yield reach * np.sin(angle), 25 + reach * np.cos(angle)

    def distance_markers(self, mesh):
        self._markers = mesh

    def particles(self, name, **attributes):
        self._effects.append({"name": name, "loop": "true", "prewarm": "true", **attributes})

    # Baking

    def _lit(self, mesh):
        light = self.lighting.on(mesh.normals)
        light[mesh.materials == CARD] = self.lighting.on(unit((-0.2, 1, -0.4)))
        light[(mesh.materials == UNLIT) | (mesh.materials == VEIL)] = 1
        colors = mesh.colors.copy()
        colors[..., :3] *= light
        two_sided = (mesh.materials == CARD) | (mesh.materials == VEIL)
        return Mesh(mesh.positions, None, colors, np.where(two_sided, mesh.materials, UNLIT))

    def _shadows(self):
        """The union of the casters' shadows, in bands that get coarser with distance."""
        sun = np.array(self.lighting.sun)
        points = join(self._casters).positions
        flat = (points - sun * points[..., 1:2] / sun[1])[..., [0, 2]].round(3)
        pieces = (geometry.Polygon(triangle) for triangle in flat)
        shade = ops.unary_union([p.buffer(0.01, join_style=3) for p in pieces if p.area > 1e-4])
        bands = [-20, 0, 8, 16, 26, 40, 60, 90]
        outlines = []
        for near, far in zip(bands, bands[1:]):
            detail = 0.02 + abs(near) * 0.008
            width = max(14, far * 0.45)
            band = shade.intersection(geometry.box(-width, near, width, far))
            for part in getattr(band, "geoms", [band]):
                if part.area > 12 * detail ** 2:
                    outlines.append(part.simplify(detail).exterior.coords[:-1])
        return join(patch(o, SHADOW) for o in outlines).paint(self.lighting.shadowColor).material(VEIL)

    @staticmethod
    def _visible(mesh):
        to_cameras = np.array(CAMERA_BOUNDS)[:, None] - mesh.centers
        facing = ((to_cameras * mesh.face_normals).sum(-1) > 0).any(axis=0)
        mesh = mesh.select((facing | (mesh.materials != UNLIT)) & (mesh.positions[..., 1].max(1) > -0.05))
        # Front to back, the ground last and from the top down, so that hidden pixels are not shaded.
        # What is blended goes the other way.
        top = mesh.positions[..., 1].max(axis=1)
        order = np.where(top < 0, 1e3 - top * 1e5, 0) + np.linalg.norm(mesh.centers - EYE, axis=1)
        # To the millimetre, so that mirrored faces tie exactly and keep their order wherever the last bit falls.
        order = order.round(3)
        return mesh.select(np.argsort(np.where(mesh.materials == VEIL, -order, order), kind="stable"))

    def _meshes(self):
        """The scenery, cut into parts that leave the view together."""
        scenery = self._visible(self._lit(join([*self._scenery, self._shadows()])))
        low, high = scenery.positions.min(axis=1), scenery.positions.max(axis=1)
        regions = {"behind": high[:, 2] < -0.8}  # Also behind a camera that looks over an archer's shoulder.
        for far in (8, 18, 40, 80, 400):  # Beside the view from the shooting line, at these depths.
            edge = STAND_REACH + far * VIEW_SLOPE
            regions[f"left{far}"] = (high[:, 2] < far) & (high[:, 0] < -edge)
            regions[f"right{far}"] = (high[:, 2] < far) & (low[:, 0] > edge)
        regions.update(near=high[:, 2] < 24, horizon=low[:, 2] > 135, ahead=True)

        meshes, left = {}, np.full(len(scenery), True)
        for name, inside in regions.items():
            if (left & inside).any():
                meshes[name] = scenery.select(left & inside)
            left &= ~np.asarray(inside)
        return {**meshes, "distance_meter": self._visible(self._lit(self._markers))}

    def write(self, name):
        meshes = self._meshes()
        write_glb(RESOURCES / f"models/ranges/{name}.glb", meshes)
        lines = [_element("Lighting", vars(self.lighting))]
        for part in meshes:
            line = _element("mesh", {"name": part, "mesh": f"models/ranges/{name}#{part}"})
            lines.append(line.replace("/>", "><Mountain/></mesh>") if part == "horizon" else line)
        lines += [_element("particles", effect) for effect in self._effects]
        lines += _colliders("Ground", True, [(np.array([-400, -2, -50]), np.array([400, 0, 750]))])
        lines += _colliders("Solids", False, self._solids)
        path = RESOURCES / f"ranges/{name}.xml"
        output(path).write_text("<!-- Generated by tools/art/generate_ranges.py. -->\n<object name=\"Scenery\">\n" +
                                "".join(f"  {line}\n" for line in lines) + "</object>\n")


def _element(tag, attributes):
    def text(value):
        return value if isinstance(value, str) else " ".join(f"{round(v, 3) + 0:g}" for v in np.ravel(value))

    return f"<{tag} " + " ".join(f'{name}="{text(value)}"' for name, value in attributes.items()) + "/>"


def _colliders(name, is_ground, boxes):
    lines = [_element("OtherColliderManager", {"isGround": str(is_ground).lower()})]
    lines += [_element("Collider", {"center": ((low + high) / 2).round(2), "size": (high - low).round(2)})
              for low, high in boxes]
    return [f'<object name="{name}">', *(f"  {line}" for line in lines), "</object>"]
