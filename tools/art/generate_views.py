#!/usr/bin/python3
"""Photographs the six ranges for the arenas' cards, from the models that the other generators have written."""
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
TARGET = {"pos": np.array((1.25, 0, 12.5)), "rot": (0, 18, 0)}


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


def target():
    face = raster.load_glb(RESOURCES / "models/targets/face.glb")
    easel = raster.load_glb(RESOURCES / "models/targets/stands.glb")["easel"]
    return raster.placed(easel + raster.placed(face["paper"] + face["straw"], (0, 1.6, 0)), **TARGET)


def rounded(picture):
    mask = Image.new("L", (SIZE[0] * 4, SIZE[1] * 4))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, mask.width - 1, mask.height - 1), CORNER * 4, fill=255)
    picture.putalpha(mask.reduce(4))
    return picture


def photograph(name):
    lighting = ElementTree.parse(RESOURCES / f"ranges/{name}.xml").find("Lighting").attrib
    meshes = raster.load_glb(RESOURCES / f"models/ranges/{name}.glb")
    scenery = [surface for part, surfaces in meshes.items() if part != "distance_meter" for surface in surfaces]
    return rounded(raster.render(scenery + target(), CAMERA, SIZE, light_of(lighting), sky_of(lighting)))


if __name__ == "__main__":
    for number, name in enumerate(RANGES, 1):
        photograph(name).save(output(PICTURES / f"arena_{number}.png"), optimize=True)
