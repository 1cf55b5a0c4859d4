"""A small low-polygon modelling library that writes binary glTF.

Everything is in the game's coordinates: left-handed, x right, y up, z down range, degrees, and
colours in sRGB. A triangle (a, b, c) faces along cross(b - a, c - a), so it reads clockwise from
the front. Meshes are values: every operation returns a new one, and `+` joins them.

    trunk = cylinder(0.2, 2, sides=6).paint("#7a5230")
    crown = icosphere(1.2, 1).jitter(0.15, seed=3).gradient("#2f7d32", "#8bd450").move(0, 2.6, 0)
    write_glb("tree.glb", {"tree": trunk + crown})
"""

import json
import struct
from dataclasses import dataclass

import numpy as np

from outputs import output


@dataclass(frozen=True)
class Material:
    """How a surface takes light. Its colour is in the vertices."""

    name: str = "matte"
    metallic: float = 0.0
    roughness: float = 1.0
    unlit: bool = False
    double_sided: bool = False
    blend: bool = False
    textured: bool = False  # Writes the mesh's `uvs`, for a material file that brings a texture.


MATTE = Material()
GLOSSY = Material("glossy", roughness=0.35)
METAL = Material("metal", metallic=0.8, roughness=0.3)
UNLIT = Material("unlit", unlit=True)
TWO_SIDED = Material("two-sided", double_sided=True)
GLASS = Material("glass", roughness=0.15, blend=True)


def rgba(color):
    """"#rrggbb", "#rrggbbaa", or three or four fractions (or an array of such) as RGBA."""
    if isinstance(color, str):
        color = [byte / 255 for byte in bytes.fromhex(color.lstrip("#"))]
    color = np.asarray(color, float)
    if color.shape[-1] == 3:
        color = np.concatenate([color, np.ones(color.shape[:-1] + (1,))], axis=-1)
    return color


def mix(first, second, amount):
    """Blends two colours; `amount` may be an array."""
    amount = np.clip(amount, 0, 1)[..., None]
    return rgba(first) * (1 - amount) + rgba(second) * amount


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def rotation(x=0, y=0, z=0):
    """The matrix of the engine's Euler angles: about z, then x, then y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def _crosses(positions):
    return np.cross(positions[:, 1] - positions[:, 0], positions[:, 2] - positions[:, 0])


class Mesh:
    """Loose triangles: `positions`, `normals`, `colors` and `uvs` by corner, and `materials`."""

    def __init__(self, positions=(), normals=None, colors=None, materials=None, uvs=None):
        self.positions = np.asarray(positions, float).reshape(-1, 3, 3)
        count = len(self.positions)
        self.normals = np.repeat(self.face_normals[:, None], 3, 1) if normals is None else normals
        self.colors = np.ones((count, 3, 4)) if colors is None else colors
        self.materials = np.full(count, MATTE, object) if materials is None else materials
        self.uvs = np.zeros((count, 3, 2)) if uvs is None else uvs

    def __len__(self):
        return len(self.positions)

    def __add__(self, other):
        return join([self, other])

    def _with(self, **changes):
        return Mesh(**{**vars(self), **changes})

    @property
    def face_normals(self):
        return unit(_crosses(self.positions))

    @property
    def centers(self):
        return self.positions.mean(axis=1)

    @property
    def bounds(self):
        return self.positions.min(axis=(0, 1)), self.positions.max(axis=(0, 1))

    def select(self, keep):
        """The triangles picked by a mask or by indices."""
        return Mesh(**{name: values[keep] for name, values in vars(self).items()})

    # Placement

    def move(self, x=0, y=0, z=0):
        return self._with(positions=self.positions + (x, y, z))

    def transform(self, matrix):
        """Applies a 3 x 3 matrix. A mirroring one keeps the outside out."""
        result = self._with(positions=self.positions @ np.transpose(matrix),
                            normals=unit(self.normals @ np.linalg.inv(matrix)))
        return result._rewound() if np.linalg.det(matrix) < 0 else result

    def rotate(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag([x, x, x] if y is None else [x, y, z]).astype(float))

    def mirrored(self, axis="x"):
        """The mesh together with its mirror image."""
        return self + self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def around(self, count, axis="y"):
        """`count` copies, evenly turned about an axis."""
        return join(self.rotate(**{axis: 360 * i / count}) for i in range(count))

    def deform(self, function):
        """Maps the (n, 3) array of points to a new one. The normals become flat."""
        points = function(self.positions.reshape(-1, 3).copy())
        return self._with(positions=points, normals=None)

    def jitter(self, amount, seed=0):
        """Moves each point at random, without opening cracks."""
        index = self._point_indices()
        offsets = np.random.default_rng(seed).uniform(-1, 1, (index.max() + 1, 3)) * amount
        return self.deform(lambda points: points + offsets[index])

    # Surface

    def _point_indices(self):
        points = self.positions.reshape(-1, 3).round(6) + 0.0
        return np.unique(points, axis=0, return_inverse=True)[1].ravel()

    def _rewound(self):
        return self._with(positions=self.positions[:, ::-1], normals=self.normals[:, ::-1],
                          colors=self.colors[:, ::-1], uvs=self.uvs[:, ::-1])

    def flipped(self):
        return self._rewound()._with(normals=-self.normals[:, ::-1])

    def two_sided(self):
        return self + self.flipped()

    def flat(self):
        return self._with(normals=None)

    def smooth(self, crease=60):
        """Averages normals where faces meet at less than `crease` degrees."""
        index = self._point_indices()
        faces = np.repeat(self.face_normals, 3, axis=0)
        edges = unit(np.roll(self.positions, -1, axis=1) - self.positions)
        corner_cosines = -(edges * np.roll(edges, 1, axis=1)).sum(-1).reshape(-1, 1)
        weighted = faces * np.arccos(np.clip(corner_cosines, -1, 1))
        normals = np.empty_like(faces)
        order = np.argsort(index, kind="stable")
        for shared in np.split(order, np.flatnonzero(np.diff(index[order])) + 1):
            alike = faces[shared] @ faces[shared].T >= np.cos(np.radians(crease)) - 1e-9
            normals[shared] = alike @ weighted[shared]
        return self._with(normals=unit(normals).reshape(-1, 3, 3))

    def material(self, material):
        return self._with(materials=np.full(len(self), material, object))

    def mapped(self, uvs):
        return self._with(uvs=np.broadcast_to(uvs, self.uvs.shape))

    def paint(self, color, where=None):
        """Colours the mesh, or the triangles for whose (centers, normals) `where` holds.

        `color` may be a function from the (n, 3) array of points to their colours.
        """
        if callable(color):
            color = rgba(color(self.positions.reshape(-1, 3))).reshape(-1, 3, 4)
        colors = np.broadcast_to(rgba(color), self.colors.shape)
        if where is not None:
            chosen = where(self.centers, self.face_normals)
            colors = np.where(chosen[:, None, None], colors, self.colors)
        return self._with(colors=colors.copy())

    def gradient(self, low, high, axis="y"):
        """Blends two colours over the mesh's extent along an axis."""
        along = self.positions[..., "xyz".index(axis)]
        return self.paint(mix(low, high, (along - along.min()) / max(np.ptp(along), 1e-9)))

    def shade(self, factor):
        """Multiplies the brightness by a number, or by one for each triangle or corner."""
        factor = np.asarray(factor, float)
        colors = self.colors.copy()
        colors[..., :3] *= factor.reshape(factor.shape + (1,) * (3 - factor.ndim))
        return self._with(colors=np.clip(colors, 0, 1))

    def mottle(self, amount, seed=0):
        """Varies the brightness from triangle to triangle."""
        return self.shade(1 + np.random.default_rng(seed).uniform(-amount, amount, len(self)))


def join(meshes):
    meshes = [Mesh(), *meshes]
    return Mesh(**{name: np.concatenate([vars(mesh)[name] for mesh in meshes])
                   for name in vars(meshes[0])})


# Shapes. All are white, matte and flat-shaded.

def faces(points, polygons):
    """Convex polygons given as indices into `points`. Triangles without area are dropped."""
    corners = [(p[0], p[i], p[i + 1]) for p in polygons for i in range(1, len(p) - 1)]
    mesh = Mesh(np.asarray(points, float)[np.array(corners, int).reshape(-1, 3)])
    return mesh.select(np.linalg.norm(_crosses(mesh.positions), axis=1) > 1e-14)


def polygon(*points):
    """One convex polygon, clockwise from the front."""
    return faces(points, [range(len(points))])


def loft(rings, closed=True, caps=False):
    """A skin over rows of equally many points. Rows that climb y and run from +x to +z face out."""
    rings = np.asarray(rings, float)
    rows, count = rings.shape[:2]
    polygons = [(r * count + i, (r + 1) * count + i,
                 (r + 1) * count + (i + 1) % count, r * count + (i + 1) % count)
                for r in range(rows - 1) for i in range(count if closed else count - 1)]
    if caps:
        polygons += [range(count), range(rows * count - 1, (rows - 1) * count - 1, -1)]
    return faces(rings.reshape(-1, 3), polygons)


def circle(radius=1, sides=12, start=0):
    """A regular polygon's 2D points, anticlockwise from `start` degrees."""
    angles = np.radians(start) + np.arange(sides) * 2 * np.pi / sides
    return np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius


def box(width, height, depth):
    """Centred on the origin."""
    outline = np.array([(1, -1), (1, 1), (-1, 1), (-1, -1)]) * (width / 2, depth / 2)
    return loft([[(x, y, z) for x, z in outline] for y in (-height / 2, height / 2)], caps=True)


def lathe(profile, sides=12, caps=True, start=0):
    """Turns (radius, y) pairs, listed bottom to top, about y. `.rotate(x=90)` lays it along +z."""
    return loft([[(x, y, z) for x, z in circle(radius, sides, start)] for radius, y in profile],
                caps=caps)


def cylinder(radius, height, sides=12, top=None, caps=True):
    """Stands on the origin; `top` is the upper radius."""
    return lathe([(radius, 0), (radius if top is None else top, height)], sides, caps)


def cone(radius, height, sides=12, caps=True):
    return cylinder(radius, height, sides, 0, caps)


def sphere(radius, sides=12, rows=8):
    angles = np.linspace(0, np.pi, rows + 1)
    return lathe(zip(radius * np.sin(angles).round(12), -radius * np.cos(angles)), sides, False)


def torus(radius, thickness, sides=16, section=6):
    """Lies around y; `thickness` is the radius of its section."""
    profile = circle(thickness, section) + (radius, 0)
    return lathe([*profile, profile[0]], sides, caps=False)


def disc(radius, sides=24, inner=0):
    """A disc or flat ring in the x-y plane, facing the shooter (-z)."""
    return lathe([(inner, 0), (radius, 0)], sides, caps=False).rotate(x=90)


def hull(points):
    """The convex hull of some points: gems, rocks, bevelled blocks."""
    from scipy.spatial import ConvexHull

    points = np.asarray(points, float)
    mesh = faces(points, sorted(map(sorted, ConvexHull(points).simplices.tolist())))
    outward = ((mesh.centers - points.mean(axis=0)) * mesh.face_normals).sum(axis=1) > 0
    return mesh.select(outward) + mesh.select(~outward).flipped()


def bevelled_box(width, height, depth, bevel):
    half = np.array([width, height, depth]) / 2
    signs = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    return hull([(half - bevel * (1 - axis)) * sign for sign in signs for axis in np.eye(3)])


def icosphere(radius=1, subdivisions=0):
    """20, 80, 320... triangles."""
    golden = (1 + 5 ** 0.5) / 2
    corners = [np.roll((0, a, b * golden), i) for a in (-1, 1) for b in (-1, 1) for i in range(3)]
    triangles = hull(unit(corners)).positions
    for _ in range(subdivisions):
        a, b, c = triangles.transpose(1, 0, 2)
        ab, bc, ca = unit(a + b), unit(b + c), unit(c + a)
        parts = (a, ab, ca), (ab, b, bc), (ca, bc, c), (ab, bc, ca)
        triangles = np.concatenate([np.stack(part, axis=1) for part in parts])
    return Mesh(triangles * radius)


def spline(points, samples):
    """`samples` points on a smooth curve through `points`, of any dimension."""
    from scipy.interpolate import CubicSpline

    curve = CubicSpline(np.linspace(0, 1, len(points)), np.asarray(points, float), bc_type="natural")
    return curve(np.linspace(0, 1, samples))


def tube(path, radius, sides=6, caps=True, section=None, side=(1, 0, 0)):
    """Sweeps a circle, or a convex anticlockwise 2D `section`, along a path without twisting.

    `radius` scales the section: a number, one for each point, or an (n, 2) array of widths and
    thicknesses. The section's first axis starts out along `side`.
    """
    path = np.asarray(path, float)
    section = circle(1, sides) if section is None else np.asarray(section, float)
    radius = np.asarray(radius, float)
    sizes = np.broadcast_to(radius[:, None] if radius.ndim == 1 else radius, (len(path), 2))
    tangents = unit(np.gradient(path, axis=0))
    across = unit(side)
    if abs(across @ tangents[0]) > 0.99:
        across = np.eye(3)[np.argmin(abs(tangents[0]))]
    rings = []
    for point, tangent, size in zip(path, tangents, sizes):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + (section * size) @ [across, np.cross(across, tangent)])
    return loft(rings, caps=caps)


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _anticlockwise(outline):
    outline = np.asarray(outline, float)
    area = sum(_turn((0, 0), a, b) for a, b in zip(outline, np.roll(outline, -1, axis=0)))
    return outline if area > 0 else outline[::-1]


def plate(outline):
    """Fills a simple x-y outline, concave or not, facing the shooter (-z)."""
    outline = _anticlockwise(outline)
    left, triangles = list(range(len(outline))), []

    def is_ear(corner):
        a, b, c = outline[list(corner)]
        return _turn(a, b, c) >= 0 and not any(
            min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) > -1e-15
            for p in outline[[i for i in left if i not in corner]])

    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        ear = next(filter(is_ear, corners), corners[0])
        triangles.append(ear[::-1])
        left.remove(ear[1])
    return faces([(x, y, 0) for x, y in outline], triangles)


def extrude(outline, depth, bevel=0):
    """Gives a simple x-y outline thickness, centred on z = 0, with optionally chamfered edges."""
    outline = _anticlockwise(outline)
    edges = unit(np.roll(outline, -1, axis=0) - outline)
    inward = np.stack([-edges[:, 1], edges[:, 0]], axis=1)
    mitres = unit(inward + np.roll(inward, 1, axis=0))
    inset = outline + mitres * bevel / np.maximum((mitres * inward).sum(1, keepdims=True), 0.5)
    half = depth / 2
    layers = (inset, half), (outline, half - bevel), (outline, bevel - half), (inset, -half)
    walls = loft([[(x, y, z) for x, y in layer] for layer, z in layers])
    return walls + plate(inset).move(z=-half).mirrored("z")


# Export

def _material_json(material):
    entry = {"name": material.name,
             "pbrMetallicRoughness": {"metallicFactor": material.metallic,
                                      "roughnessFactor": material.roughness}}
    if material.unlit:
        entry["extensions"] = {"KHR_materials_unlit": {}}
    if material.double_sided:
        entry["doubleSided"] = True
    if material.blend:
        entry["alphaMode"] = "BLEND"
    return entry


def _linear(colors):
    rgb = np.clip(colors[..., :3], 0, 1)
    rgb = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    return np.concatenate([rgb, colors[..., 3:]], axis=-1)


class _Glb:
    _COMPONENT_TYPES = {"float32": 5126, "uint16": 5123, "uint32": 5125}
    _VERTICES, _INDICES = 34962, 34963

    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors, self.materials = [], [], []

    def accessor(self, array, **extra):
        is_indices = array.ndim == 1
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes,
                           "target": self._INDICES if is_indices else self._VERTICES})
        self.data += array.tobytes() + bytes(-array.nbytes % 4)
        self.accessors.append({"bufferView": len(self.views) - 1, "count": len(array),
                               "componentType": self._COMPONENT_TYPES[array.dtype.name],
                               "type": "SCALAR" if is_indices else f"VEC{array.shape[1]}", **extra})
        return len(self.accessors) - 1

    def primitive(self, mesh, material):
        if material not in self.materials:
            self.materials.append(material)
        normals = np.broadcast_to((0, 1, 0), mesh.normals.shape) if material.unlit else mesh.normals
        corners = np.concatenate([mesh.positions.round(7), np.round(normals, 4),
                                  (_linear(mesh.colors) * 65535).round()], axis=-1)
        if material.textured:
            corners = np.concatenate([corners, mesh.uvs.round(5)], -1)
        vertices, indices = np.unique(np.concatenate(corners) + 0.0, axis=0, return_inverse=True)
        points = vertices[:, :3].astype("<f4")
        attributes = {
            "POSITION": self.accessor(points, min=points.min(0).tolist(), max=points.max(0).tolist()),
            "NORMAL": self.accessor(vertices[:, 3:6].astype("<f4")),
            "COLOR_0": self.accessor(vertices[:, 6:10].astype("<u2"), normalized=True)}
        if material.textured:
            attributes["TEXCOORD_0"] = self.accessor(vertices[:, 10:].astype("<f4"))
        indices = indices.ravel().astype("<u2" if len(vertices) < 65535 else "<u4")
        return {"attributes": attributes, "indices": self.accessor(indices),
                "material": self.materials.index(material)}

    def mesh(self, name, mesh):
        mesh = mesh.scale(-1, 1, 1)  # glTF is right-handed.
        used = sorted(dict.fromkeys(mesh.materials), key=lambda material: material.blend)
        return {"name": name,
                "primitives": [self.primitive(mesh.select(mesh.materials == m), m) for m in used]}


def write_glb(path, meshes):
    """Writes {name: Mesh} with one primitive for each material. Colours are stored linear."""
    glb = _Glb()
    document = {
        "asset": {"version": "2.0"},
        "meshes": [glb.mesh(name, mesh) for name, mesh in meshes.items()],
        "nodes": [{"name": name, "mesh": i} for i, name in enumerate(meshes)],
        "scenes": [{"nodes": list(range(len(meshes)))}],
        "scene": 0,
        "materials": [_material_json(material) for material in glb.materials],
        "accessors": glb.accessors,
        "bufferViews": glb.views,
        "buffers": [{"byteLength": len(glb.data)}]}
    if any(material.unlit for material in glb.materials):
        document["extensionsUsed"] = ["KHR_materials_unlit"]
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = (struct.pack("<I4s", len(text), b"JSON") + text +
              struct.pack("<I4s", len(glb.data), b"BIN\0") + glb.data)
    output(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
