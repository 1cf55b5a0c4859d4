"""The text of the flags and the logo comes out the same whatever fonts the machine has."""

import unittest

from kit import rasters


def drawn(family):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="40"><text x="4" y="30" '
           f'font-family="{family}" font-size="28">GUAM 1898</text></svg>')
    return rasters.rasterise(svg.encode(), 160, 40).tobytes()


class FontsTest(unittest.TestCase):
    def test_every_family_but_the_display_face_is_drawn_in_dejavu_sans(self):
        sans = drawn("DejaVu Sans")
        # Lato is installed for the game, Nimbus Sans and Liberation Sans by other programs; none is to be seen.
        for family in ("helvetica", "Nimbus Sans", "Liberation Sans", "Lato", "Trebuchet MS", "serif"):
            with self.subTest(family):
                self.assertEqual(drawn(family), sans)
        self.assertNotEqual(drawn("League Spartan"), sans)


if __name__ == "__main__":
    unittest.main()
