"""Block letters for signs, drawn as strokes on a grid 4 wide and 6 high."""

import numpy as np
from shapely.geometry import LineString

from mesh import join, plate

# Strokes are separated by commas; each point is its x digit and its y digit.
GLYPHS = {
    "0": "20 10 01 05 16 26, 26 36 45 41 30 20", "1": "15 26 20", "2": "05 16 36 45 44 01 00 40",
    "3": "05 16 36 45 44 33 23, 33 42 41 30 10 01", "4": "26 02 42, 34 30", "5": "46 06 04 34 43 41 30 00",
    "m": "00 03 33 42 40, 23 20", "A": "00 05 16 36 45 40, 02 42", "B": "00 06 36 45 44 33 03, 33 42 41 30 00",
    "C": "46 16 05 01 10 40", "E": "46 06 00 40, 03 33", "G": "46 16 05 01 10 40 43 23",
    "H": "00 06, 40 46, 03 43", "I": "20 26, 16 36, 10 30", "L": "06 00 40", "N": "00 06 40 46",
    "R": "00 06 36 45 44 33 03, 23 40", "T": "06 46, 26 20", "U": "06 01 10 30 41 46",
    "Y": "06 23 46, 23 20", " ": ""}
ADVANCE = 6


def lettering(text, height, weight=1.25):
    """Flat text centred on the origin, facing the shooter."""
    strokes = []
    for index, letter in enumerate(text):
        for stroke in filter(None, GLYPHS[letter].split(",")):
            points = np.array([(int(x), int(y)) for x, y in stroke.split()]) + (index * ADVANCE, 0)
            shape = LineString(points).buffer(weight / 2, cap_style=3, join_style=2, mitre_limit=1.5)
            strokes.append(plate(shape.simplify(0.05).exterior.coords[:-1]))
    return join(strokes).move(1 - len(text) * ADVANCE / 2, -3).scale(height / (6 + weight))
