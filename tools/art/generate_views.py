#!/usr/bin/python3
"""Photographs the six ranges for the arenas' cards, from the models that the other generators have written.

A classic arena shows the two targets of a duel; a rush arena, from lower down, one target racing along its rails.
"""
from xml.etree import ElementTree

import numpy as np
from PIL import Image, ImageColor, ImageDraw

import raster
from outputs import RESOURCES, output

PICTURES = RESOURCES / "ArcherySprite/Veradintide/classicselect"
RANGES = ["training", "club", "forest", "flowers", "maples", "ice"]  # by scene number
SIZE = (636, 630)  # one and a half times the card's window
CORNER = 30
CAMERA = raster.Camera.looking_at((0, 2.0, 4), (0, 4.2, 30), fov=42)
DUEL = [{"pos": np.array((-0.2, 0, 12.5)), "rot": (0, 12, 0)}, {"pos": np.array((1.75, 0, 12.9)), "rot": (0, 18, 0)}]
RUSH_CAMERA = raster.Camera.looking_at((-0.8, 1.1, 5.5), (1.6, 3.0, 30), fov=44)
RUSH_TARGET = {"pos": np.array((-0.2, 0, 12)), "rot": (0, 14, 0)}


def rgb(text):
    return np.array(ImageColor.getrgb(text)[:3]) / 255


def light_of(lighting):
    return raster.Light(
        sun=[float(value) for value in lighting["sun"].split()], sun_color=rgb(lighting["sunColor"]),
        ambient_sky=rgb(lighting["ambientSky"]), ambient_ground=rgb(lighting["ambientGround"]),
        haze=rgb(lighting["haze"]), haze_start=float(lighting["hazeStart"]), haze_end=float(lighting["hazeEnd"]))


def sky_of(lighting):
    height = np.linspace(1, -0.6, SIZE[1]).clip(0)[:, None, None]
    column = rgb(lighting["skyHorizon"]) * (1 - height) + rgb(lighting["skyTop"]) * height
    return Image.fromarray(np.round(column * 255).astype(np.uint8))


def duel():
    face = raster.load_glb(RESOURCES / "models/targets/face.glb")
    easel = raster.load_glb(RESOURCES / "models/targets/stands.glb")["easel"]
    return [surface for place in DUEL
            for surface in raster.placed(easel + raster.placed(face["paper"] + face["straw"], (0, 1.6, 0)), **place)]


def racer():
    face = raster.load_glb(RESOURCES / "models/targets/face.glb")
    stands = raster.load_glb(RESOURCES / "models/targets/stands.glb")
    rider = stands["trolley"] + raster.placed(face["paper"] + face["moving"], (0, 1.6, 0))
    return raster.placed(stands["rails"] + raster.placed(rider, (0.9, 0, 0)), **RUSH_TARGET)


def streaks(picture):
    """Speed lines trailing from the racing target, drawn over the photograph."""
    layer = Image.new("RGBA", (picture.width * 4, picture.height * 4))
    draw = ImageDraw.Draw(layer)
    for y, length, width in ((0.44, 0.11, 8), (0.5, 0.16, 10), (0.56, 0.13, 9), (0.62, 0.08, 7)):
        right, middle = 0.52 * layer.width, y * layer.height
        left = right - length * layer.width
        for grow, paint in ((10, (38, 52, 96, 110)), (0, (255, 255, 255, 235))):
            draw.polygon([(left - grow * 2, middle), (right, middle - width * 4 - grow),
                          (right, middle + width * 4 + grow)], fill=paint)
    return Image.alpha_composite(picture, layer.resize(picture.size, Image.LANCZOS))


def rounded(picture):
    mask = Image.new("L", (SIZE[0] * 4, SIZE[1] * 4))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, mask.width - 1, mask.height - 1), CORNER * 4, fill=255)
    picture.putalpha(mask.reduce(4))
    return picture


def photograph(name, things, camera):
    lighting = ElementTree.parse(RESOURCES / f"ranges/{name}.xml").find("Lighting").attrib
    meshes = raster.load_glb(RESOURCES / f"models/ranges/{name}.glb")
    scenery = [surface for part, surfaces in meshes.items() if part != "distance_meter" for surface in surfaces]
    return raster.render(scenery + things, camera, SIZE, light_of(lighting), sky_of(lighting))


if __name__ == "__main__":
    for number, name in enumerate(RANGES, 1):
        rounded(photograph(name, duel(), CAMERA)).save(output(PICTURES / f"arena_{number}.png"), optimize=True)
        rush = streaks(photograph(name, racer(), RUSH_CAMERA))
        rounded(rush).save(output(PICTURES / f"rush_{number}.png"), optimize=True)
