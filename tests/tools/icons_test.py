"""Shop icons come out the same on any machine: no pixel may hang on the last bit of a sum."""

import unittest
from unittest import mock

import numpy as np

import raster
from equipment import bows, icons, sights
from mesh import tube


def bow_icon(item):
    bow = bows.BOWS[item]
    _, height, depth = bow.tip
    return icons.bow(bows.build(bow) + tube([(0, -height, depth), (0, height, depth)], 0.003, 4).paint(bow.string))


def sight_icon(item):
    sight = sights.SIGHTS[item]
    return icons.sight(sights.build(sight, weight=2.6) + sights.backdrop(sight))


class IconsTest(unittest.TestCase):
    def test_an_icon_does_not_change_when_the_camera_moves_by_a_rounding(self):
        # A string along the diagonal through the middle, and wires in front of a tinted lens, once did.
        render = raster.render

        def nudged(surfaces, camera, *arguments, **options):
            camera = raster.Camera(np.add(camera.position, 1e-12), camera.axes, camera.fov)
            return render(surfaces, camera, *arguments, **options)

        for name, draw in (("bow 27", lambda: bow_icon(27)), ("sight 68", lambda: sight_icon(68))):
            with self.subTest(name):
                exact = np.asarray(draw())
                with mock.patch.object(raster, "render", nudged):
                    moved = np.asarray(draw())
                np.testing.assert_array_equal(moved, exact)


if __name__ == "__main__":
    unittest.main()
