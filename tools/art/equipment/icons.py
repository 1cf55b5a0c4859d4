"""Shop icons, rendered from the items' own models. Slender things are fattened to read at a small size."""

import numpy as np
from PIL import Image
from scipy import ndimage

import raster

SIZE = 192
FINE = 3
OUTLINE, OUTLINE_COLOR = 2.6, (24, 32, 58)
STUDIO = raster.Light(sun=(0.5, -0.6, 0.62), sun_color=(0.56, 0.54, 0.5), ambient_sky=(0.76, 0.77, 0.82),
                      ambient_ground=(0.52, 0.52, 0.58))


def _picture(mesh, **look):
    """Frames the mesh, seen along z, and draws a dark line round it."""
    low, high = mesh.bounds
    extent, distance = (high - low)[:2].max() / 0.92, 40
    # A little off the centre, so that an edge through it at a right or half right angle passes between the
    # middles of pixels rather than through them, where rounding would decide whether they are covered.
    nudge = extent / (SIZE * FINE) * np.array([0.25, 0.125, 0])
    camera = raster.Camera((low + high) / 2 + nudge - (0, 0, extent * distance), fov=np.degrees(1 / distance))
    picture = raster.render(raster.surfaces_of(mesh, **look), camera, (SIZE * FINE,) * 2, STUDIO, supersample=1)
    gap = ndimage.distance_transform_edt(np.asarray(picture)[..., 3] < 250)
    outline = Image.new("RGB", picture.size, OUTLINE_COLOR)
    outline.putalpha(Image.fromarray(np.uint8(gap < OUTLINE * FINE) * 255))
    return Image.alpha_composite(outline, picture).reduce(FINE)


def bow(mesh):
    return _picture(mesh.scale(1.5, 1, 1.45).rotate(y=-72).rotate(z=-45))


def arrow(mesh):
    return _picture(mesh.scale(3.7, 3.7, 1).deform(_shorten_shaft).rotate(z=-12).rotate(y=80).rotate(z=45))


def _shorten_shaft(points):
    points[:, 2] = np.interp(points[:, 2], (-0.8, -0.63, -0.15, 0), (-0.86, -0.58, -0.33, 0))
    return points


def sight(mesh):
    return _picture(mesh.rotate(y=20).rotate(x=-8))


def glove(mesh, texture, gloss):
    return _picture(mesh.rotate(y=-10).rotate(z=-32), texture=np.asarray(texture.convert("RGBA")) / 255, gloss=gloss)
