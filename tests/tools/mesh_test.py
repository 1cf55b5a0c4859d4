"""The modelling library's placement and its glTF files, read back as the icon renderer reads the game's."""

import shutil
import tempfile
import unittest
from pathlib import Path

import numpy as np

import outputs
import raster
from mesh import GLASS, GLOSSY, UNLIT, box, icosphere, join, rotation, write_glb


def outward(mesh):
    """Whether every face of a closed convex mesh points away from its middle."""
    middle = mesh.centers.mean(axis=0)
    return bool(((mesh.centers - middle) * mesh.face_normals).sum(axis=1).min() > 0)


class PlacementTest(unittest.TestCase):
    def test_turns_follow_the_engine(self):
        # Left-handed, y up, z down range: a positive pitch looks down, a positive yaw turns right.
        cases = [({"x": 90}, (0, 0, 1), (0, -1, 0)), ({"y": 90}, (0, 0, 1), (1, 0, 0)),
                 ({"z": 90}, (1, 0, 0), (0, 1, 0)),
                 ({"x": 90, "y": 90}, (0, 0, 1), (0, -1, 0)),  # z, then x, then y
                 ({"x": 90, "z": 90}, (1, 0, 0), (0, 0, 1))]
        for angles, vector, expected in cases:
            with self.subTest(**angles):
                matrix = rotation(**angles)
                np.testing.assert_allclose(matrix @ vector, expected, atol=1e-12)
                np.testing.assert_allclose(matrix @ matrix.T, np.eye(3), atol=1e-12)

    def test_mirrors_and_turns_keep_the_outside_out(self):
        cube = box(1, 2, 3).move(0.3, 0.2, 0.1)
        for name, placed in (("mirrored", cube.scale(-1, 1, 1)), ("squashed", cube.scale(2, -0.5, 1)),
                             ("turned", cube.rotate(30, 60, 90)), ("mirrored copy", cube.mirrored().select(
                                 slice(len(cube), None)))):
            with self.subTest(name):
                self.assertTrue(outward(placed))
                np.testing.assert_allclose(placed.normals[:, 0], placed.face_normals, atol=1e-9)

    def test_jitter_moves_shared_corners_together(self):
        ball = icosphere(1, 2)
        shaken = ball.jitter(0.1, seed=4)
        corners = ball.positions.reshape(-1, 3).round(6)
        self.assertEqual(len(np.unique(shaken.positions.reshape(-1, 3).round(6), axis=0)),
                         len(np.unique(corners, axis=0)))
        self.assertGreater(np.abs(shaken.positions - ball.positions).max(), 0.01)
        np.testing.assert_array_equal(shaken.positions, ball.jitter(0.1, seed=4).positions)


class GlbTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)

    def round_trip(self, meshes):
        with outputs.staged(self.root):
            write_glb("models/test.glb", meshes)
        return raster.load_glb(self.root / "models/test.glb")

    def test_a_model_reads_back_with_its_shape_facing_colours_and_materials(self):
        glossy = box(1, 1, 1).paint("#ff8000").material(GLOSSY)
        glass = box(0.5, 0.5, 0.5).move(2, 0, 0).paint("#2040c080").material(GLASS)
        sign = box(1, 1, 0.1).move(0, 2, 0).gradient("#000000", "#ffffff").material(UNLIT)
        loaded = self.round_trip({"thing": join([glossy, glass, sign])})["thing"]

        # One primitive for each material, the blended ones last.
        self.assertEqual([(s.gloss, s.unlit, s.blended) for s in loaded],
                         [(1 - GLOSSY.roughness, False, False), (0, True, False), (1 - GLASS.roughness, False, True)])
        for surface, mesh in zip(loaded, (glossy, sign, glass)):
            # The file is right-handed and stores linear colours; reading undoes both.
            order = np.lexsort(surface.positions.reshape(-1, 3).T)
            expected = np.lexsort(mesh.positions.reshape(-1, 3).T)
            np.testing.assert_allclose(surface.positions.reshape(-1, 3)[order],
                                       mesh.positions.reshape(-1, 3)[expected], atol=1e-6)
            np.testing.assert_allclose(surface.colors.reshape(-1, 4)[order], mesh.colors.reshape(-1, 4)[expected],
                                       atol=1e-3)
            crosses = np.cross(surface.positions[:, 1] - surface.positions[:, 0],
                               surface.positions[:, 2] - surface.positions[:, 0])
            if not surface.unlit:
                self.assertGreater((crosses * surface.normals[:, 0]).sum(axis=1).min(), 0)

    def test_a_model_of_more_than_65535_corners_keeps_them_all(self):
        ball = icosphere(1, 6).mottle(0.3)  # every triangle its own shade, so no corner is shared
        self.assertGreater(len(ball) * 3, 65535)
        (surface,) = self.round_trip({"ball": ball})["ball"]
        self.assertEqual(len(surface.positions), len(ball))
        np.testing.assert_allclose(np.sort(surface.positions.reshape(-1, 3), axis=0),
                                   np.sort(ball.positions.reshape(-1, 3), axis=0), atol=1e-6)


if __name__ == "__main__":
    unittest.main()
