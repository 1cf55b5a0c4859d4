"""A small z-buffer renderer for icons and previews.

Everything is in game coordinates (x right, y up, z down range). It draws the .glb files that the game
loads, so a picture shows what was really written:

    meshes = raster.load_glb("resources/models/equip/bow_01.glb")
    camera = raster.Camera.looking_at((2, 0, 0), (0, 0, 0), fov=40)
    raster.render(meshes["bow"], camera, (256, 256)).save("bow.png")
"""

import json
import struct
from dataclasses import dataclass, field, replace
from pathlib import Path

import numpy as np
from PIL import Image

from mesh import rotation, unit

NEAR = 0.02


@dataclass
class Surface:
    """Triangles that share a material. Arrays hold one row per corner: (triangles, 3, n)."""

    positions: np.ndarray
    normals: np.ndarray
    colors: np.ndarray  # RGBA, 0 to 1, as displayed
    uvs: np.ndarray = None
    texture: np.ndarray = None  # (height, width, 4), 0 to 1
    gloss: float = 0.0
    unlit: bool = False
    double_sided: bool = False
    blended: bool = False


def surfaces_of(mesh, **look):
    """The surfaces of a `mesh.Mesh`. `look` replaces their fields, as a material file would."""
    surfaces = []
    for material in dict.fromkeys(mesh.materials):
        part = mesh.select(mesh.materials == material)
        surface = Surface(part.positions, part.normals, part.colors, part.uvs, None, 1 - material.roughness,
                          material.unlit, material.double_sided, material.blend)
        surfaces.append(replace(surface, **look))
    return surfaces


def placed(surfaces, pos=(0, 0, 0), rot=(0, 0, 0), scale=1):
    """Copies of the surfaces as an object with this placement shows them."""
    turn = rotation(*rot)
    return [
        replace(s, positions=(s.positions * scale) @ turn.T + pos, normals=unit(s.normals / scale) @ turn.T)
        for s in surfaces
    ]


@dataclass
class Camera:
    position: tuple = (0, 0, 0)
    axes: np.ndarray = field(default_factory=lambda: np.eye(3))  # columns: right, up, forward
    fov: float = 55  # vertical, in degrees

    @staticmethod
    def looking_at(position, target, fov=55):
        forward = unit(np.subtract(target, position))
        right = unit(np.cross((0, 1, 0), forward))
        return Camera(position, np.stack([right, np.cross(forward, right), forward], axis=1), fov)


@dataclass
class Light:
    """The fields of a scene's <Lighting/>; colours are RGB from 0 to 1."""

    sun: tuple = (0.45, -0.65, 0.6)  # the direction in which the light travels
    sun_color: tuple = (0.58, 0.55, 0.48)
    ambient_sky: tuple = (0.66, 0.69, 0.76)
    ambient_ground: tuple = (0.46, 0.45, 0.43)
    haze: tuple = None
    haze_start: float = 40
    haze_end: float = 200


def render(surfaces, camera, size, light=Light(), background=None, supersample=2):
    """An RGBA picture of `size` (width, height), over `background` (a PIL image) or transparent."""
    width, height = size[0] * supersample, size[1] * supersample
    frame = _Frame(width, height, camera, light)
    for surface in sorted(surfaces, key=lambda s: s.blended):
        frame.draw(surface)
    pixels = frame.pixels.reshape(size[1], supersample, size[0], supersample, 4).mean(axis=(1, 3))
    pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
    picture = Image.fromarray(np.round(pixels.clip(0, 1) * 255).astype(np.uint8), "RGBA")
    return picture if background is None else Image.alpha_composite(background.convert("RGBA").resize(size), picture)


class _Frame:
    """Premultiplied colour and inverse depth of every pixel."""

    def __init__(self, width, height, camera, light):
        self.camera, self.light = camera, light
        self.pixels = np.zeros((height, width, 4))
        self.nearness = np.zeros((height, width))
        # The ray through a pixel is (xs[column], ys[row], 1) in the camera's space.
        self.step = 2 * np.tan(np.radians(camera.fov) / 2) / height
        self.xs = (np.arange(width) - (width - 1) / 2) * self.step
        self.ys = ((height - 1) / 2 - np.arange(height)) * self.step

    def draw(self, surface):
        corners = (surface.positions - self.camera.position) @ self.camera.axes
        # Row i of a triangle's `edges`, dotted with a ray, is corner i's weight over the depth of the hit.
        edges = np.cross(corners[:, [1, 2, 0]], corners[:, [2, 0, 1]])
        volume = np.einsum("ij,ij->i", edges[:, 0], corners[:, 0])
        facing = np.abs(volume) > 1e-14 if surface.double_sided else volume < -1e-14
        edges /= np.where(facing, volume, 1)[:, None, None]

        owner = np.full(self.nearness.shape, -1)
        nearness = self.nearness.copy() if surface.blended else self.nearness
        for index in np.flatnonzero(facing & (corners[..., 2].max(axis=1) > NEAR)):
            rows, columns = self._bounds(corners[index])
            edge = edges[index, :, :, None, None]
            weights = edge[:, 0] * self.xs[columns] + edge[:, 1] * self.ys[rows, None] + edge[:, 2]
            near = weights.sum(axis=0)
            wins = (weights >= -1e-9).all(axis=0) & (near > nearness[rows, columns]) & (near < 1 / NEAR)
            nearness[rows, columns][wins] = near[wins]
            owner[rows, columns][wins] = index

        rows, columns = np.nonzero(owner >= 0)
        triangles = owner[rows, columns]
        rays = np.stack([self.xs[columns], self.ys[rows], np.ones(len(rows))], axis=1)
        weights = np.einsum("ijk,ik->ij", edges[triangles], rays) / nearness[rows, columns, None]
        color = self._shade(surface, triangles, weights, volume[triangles] > 0)
        alpha = color[:, 3:].copy() if surface.blended else 1.0
        color[:, 3] = 1
        self.pixels[rows, columns] = color * alpha + self.pixels[rows, columns] * (1 - alpha)

    def _bounds(self, corners):
        """The rows and columns that a triangle may cover, once cut at the near plane."""
        if corners[:, 2].min() < NEAR:
            cuts = [
                a + (b - a) * (NEAR - a[2]) / (b[2] - a[2])
                for a, b in zip(corners, np.roll(corners, 1, axis=0))
                if (a[2] < NEAR) != (b[2] < NEAR)
            ]
            corners = np.vstack([corners[corners[:, 2] >= NEAR], *cuts])
        x = (corners[:, 0] / corners[:, 2] - self.xs[0]) / self.step
        y = (self.ys[0] - corners[:, 1] / corners[:, 2]) / self.step
        return tuple(slice(max(int(v.min()), 0), max(int(v.max()) + 2, 0)) for v in (y, x))

    def _shade(self, surface, triangles, weights, from_behind):
        def blend(values):
            return np.einsum("ij,ijk->ik", weights, values[triangles])

        light, color = self.light, blend(surface.colors)
        if surface.texture is not None:
            height, width = surface.texture.shape[:2]
            u, v = (blend(surface.uvs) % 1).T
            color *= surface.texture[(v * height).astype(int) % height, (u * width).astype(int) % width]
        to_eye = self.camera.position - blend(surface.positions)
        if not surface.unlit:
            normal = unit(blend(surface.normals)) * np.where(from_behind, -1, 1)[:, None]
            to_sun = -unit(light.sun)
            sky = normal[:, 1:2] * 0.5 + 0.5
            ambient = sky * light.ambient_sky + (1 - sky) * light.ambient_ground
            color[:, :3] *= ambient + (normal @ to_sun).clip(0)[:, None] * light.sun_color
            mirror = np.einsum("ij,ij->i", normal, unit(to_sun + unit(to_eye))).clip(0)
            color[:, :3] += (0.5 * surface.gloss * mirror ** (8 + 40 * surface.gloss))[:, None]
        if light.haze is not None:
            distance = np.linalg.norm(to_eye, axis=1, keepdims=True)
            haze = ((distance - light.haze_start) / (light.haze_end - light.haze_start)).clip(0, 1)
            color[:, :3] += (light.haze - color[:, :3]) * haze
        return color.clip(0, 1)


def load_glb(path):
    """The meshes of a .glb file, each a list of surfaces, by name."""
    file = _Glb(Path(path))
    return {mesh["name"]: [file.surface(p) for p in mesh["primitives"]] for mesh in file.document["meshes"]}


class _Glb:
    COMPONENTS = {5120: "i1", 5121: "u1", 5122: "<i2", 5123: "<u2", 5125: "<u4", 5126: "<f4"}
    WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}

    def __init__(self, path):
        data = path.read_bytes()
        (length,) = struct.unpack_from("<I", data, 12)
        self.document = json.loads(data[20 : 20 + length])
        self.binary = data[28 + length :]

    def view(self, index):
        view = self.document["bufferViews"][index]
        return self.binary[view.get("byteOffset", 0) :][: view["byteLength"]]

    def array(self, index):
        accessor = self.document["accessors"][index]
        kind, width = np.dtype(self.COMPONENTS[accessor["componentType"]]), self.WIDTHS[accessor["type"]]
        values = np.frombuffer(
            self.view(accessor["bufferView"]), kind, accessor["count"] * width, accessor.get("byteOffset", 0)
        ).reshape(-1, width)
        return values / np.iinfo(kind).max if accessor.get("normalized") else values

    def surface(self, primitive):
        # glTF is right-handed: mirror x, and reverse the corners so that faces keep pointing outwards.
        corners = self.array(primitive["indices"]).reshape(-1, 3)[:, ::-1]
        values = {name: self.array(index)[corners].astype(float) for name, index in primitive["attributes"].items()}
        material = self.document["materials"][primitive["material"]] if "material" in primitive else {}
        pbr = material.get("pbrMetallicRoughness", {})
        colors = np.ones((len(corners), 3, 4))
        if "COLOR_0" in values:
            colors[..., : values["COLOR_0"].shape[-1]] = values["COLOR_0"]
        colors *= pbr.get("baseColorFactor", 1)
        linear = colors[..., :3]
        colors[..., :3] = np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
        return Surface(
            positions=values["POSITION"] * (-1, 1, 1),
            normals=values["NORMAL"] * (-1, 1, 1),
            colors=colors,
            uvs=values.get("TEXCOORD_0"),
            gloss=1 - pbr.get("roughnessFactor", 1),
            unlit="KHR_materials_unlit" in material.get("extensions", {}),
            double_sided=material.get("doubleSided", False),
            blended=material.get("alphaMode") == "BLEND",
        )


def contact_sheet(pictures, columns, color="#2b3a55"):
    """Pictures of one size in a grid."""
    width, height = pictures[0].size
    sheet = Image.new("RGBA", (columns * width, -(-len(pictures) // columns) * height), color)
    for index, picture in enumerate(pictures):
        sheet.alpha_composite(picture, (index % columns * width, index // columns * height))
    return sheet
