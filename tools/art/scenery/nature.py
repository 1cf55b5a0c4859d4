"""Plants, rocks, mountains and clouds. Each stands on the origin; `rng` makes every one different."""

import numpy as np

from mesh import (UNLIT, Mesh, circle, cylinder, hull, join, lathe, loft, mix, plate, polygon, tube,
                  unit)
from scenery.stage import CARD

# Foliage, as its colours in the shade and in the light.
GREEN = ("#2c7d3f", "#8ed24a")
LIME = ("#4c9a34", "#c2e657")
PINE = ("#175c48", "#49a862")
BARK = "#7d5638"


def _seed(rng):
    return rng.integers(1 << 30)


def pick(rng, choices):
    return choices[rng.integers(len(choices))]


def lump(rng, radius, points=14):
    """A rough ball of 2 * points - 4 triangles."""
    index = np.arange(points) + 0.5
    y, angle = 1 - 2 * index / points, index * 2.39996 + rng.uniform(0, 6)
    ball = np.stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)], axis=1)
    return hull(unit(ball + rng.uniform(-0.1, 0.1, ball.shape)) * radius * (1 + 1.5 / points))


def translucent(leaves):
    """Leaves let light through, so they are lit as if they leant towards the sky."""
    return Mesh(leaves.positions, unit(leaves.normals + (-0.2, 0.55, -0.3)), leaves.colors)


def foliage(rng, balls, colors, points, squash=0.85):
    """Overlapping lumps, given as (x, y, z, radius), without the faces that they bury."""
    parts = []
    for index, (*center, radius) in enumerate(balls):
        part = lump(rng, radius, points).scale(1, squash, 1).move(*center)
        for *other, reach in balls[:index] + balls[index + 1:]:
            depth = np.linalg.norm((part.positions - other) / (1, squash, 1), axis=-1)
            part = part.select(depth.max(axis=1) > reach * 0.92)
        parts.append(part)
    return translucent(join(parts).gradient(*colors).mottle(0.035, _seed(rng)))


def broadleaf(rng, colors=GREEN, boughs=4, points=16, spread=1.5, squash=0.85, bark=BARK):
    """A round-headed tree about 7 m tall."""
    fork = np.array([rng.uniform(-0.25, 0.25), 2.3, rng.uniform(-0.25, 0.25)])
    balls = [(fork[0], 5.3, fork[2], 1.9)]
    wood = tube([(0, -0.2, 0), fork * (0.2, 0.3, 0.2), fork, (fork[0], 4.4, fork[2])],
                [0.42, 0.26, 0.22, 0.12], 5, caps=False)
    for x, z in circle(spread, boughs, rng.uniform(0, 360)):
        balls.append((x, rng.uniform(3.7, 4.6), z, rng.uniform(1.2, 1.6)))
        wood += tube([fork - (0, 0.3, 0), balls[-1][:3]], [0.15, 0.07], 3, caps=False)
    return wood.paint(bark) + foliage(rng, balls, colors, points, squash)


def far_tree(rng, colors=GREEN):
    """A tree of one lump, for the distance."""
    crown = foliage(rng, [(0, 4.1, 0, 2.7)], colors, 12, rng.uniform(0.9, 1.15))
    return cylinder(0.3, 2.4, 3, caps=False).paint(BARK) + crown


def poplar(rng, colors=GREEN):
    crown = lathe([(0, 1.0), (0.95, 1.8), (1.25, 3.6), (0.85, 6.3), (0, 8.8)], 6, caps=False)
    crown = crown.jitter(0.17, _seed(rng)).gradient(*colors).mottle(0.04, _seed(rng))
    return cylinder(0.2, 1.5, 4, caps=False).paint(BARK) + translucent(crown)


def fir(rng, colors=PINE, tiers=4, sides=7, snow=None, trunk=1.2):
    """A conifer about 8 m above its bare trunk."""
    tree = cylinder(0.3, trunk + 1, 5 if sides > 5 else 3, 0.2, caps=False).paint(BARK)
    for tier in range(tiers):
        level = tier / tiers
        radius, base, height = 2.2 * (1 - level * 0.82), trunk + 6.6 * level, 1.5 + 7 / tiers
        profile = [(radius, 0), (radius * 0.78, height * 0.2), (0, height)] if snow else [(radius, 0), (0, height)]
        if sides > 5:
            profile.insert(0, (0, 0.4))
        skirt = lathe(profile, sides, False, rng.uniform(0, 360)).jitter(0.13, _seed(rng))
        skirt = skirt.gradient(mix(*colors, level * 0.6), mix(*colors, level * 0.6 + 0.7))
        if snow:
            skirt = skirt.paint(snow, lambda centers, _: centers[:, 1] > height * 0.3)
        tree += skirt.move(y=base)
    return tree


def far_fir(rng, colors=PINE, snow=None):
    return fir(rng, (colors[0], snow) if snow else colors, 2, 5, trunk=0.5)


def bush(rng, colors=GREEN, blossom=None, points=11):
    balls = [(0, 0.35, 0, 0.7), (0.65, 0.2, -0.1, 0.5), (-0.6, 0.2, 0.1, 0.45)]
    leaves = foliage(rng, balls, colors, points)
    if blossom:
        chosen = leaves.select(leaves.centers[:, 1] > 0.25)
        centers = (chosen.centers + chosen.face_normals * 0.03)[:, None]
        leaves += Mesh(centers + unit(chosen.positions - centers) * 0.11).paint(blossom)
    return leaves


def rock(rng, color="#9aa0a8", top=None, points=11):
    stone = lump(rng, 0.6, points).scale(1.15, 0.75, 0.9).move(y=0.18).paint(color)
    if top:
        stone = stone.paint(top, lambda _, normals: normals[:, 1] > 0.7)
    return stone.mottle(0.04, _seed(rng))


def tuft(rng, colors, blades=4, height=0.16):
    leaves = []
    for lean in np.linspace(-0.6, 0.6, blades):
        foot, tall = lean * 0.35, rng.uniform(0.75, 1.2) - abs(lean) * 0.4
        leaves.append(polygon((foot - 0.1, 0, 0), (foot + lean * 0.7, tall, rng.uniform(-0.2, 0.2)),
                              (foot + 0.1, 0, 0)))
    return join(leaves).scale(height).gradient(*colors).material(CARD)


def blossom(radius, color, heart, petals=5):
    """A flower's head, facing the shooter."""
    width = 2.1 / petals
    head = polygon((0, 0, 0), (-width, 0.8, 0), (0, 1, 0), (width, 0.8, 0)).scale(radius).around(petals, "z")
    center = plate(circle(radius * 0.32, 5)).move(z=-radius * 0.1)
    return (head.paint(color) + center.paint(heart)).material(CARD)


def flower(rng, color, heart="#ffc928", height=0.2):
    stem = polygon((-0.008, 0, 0.01), (0, height, 0.01), (0.008, 0, 0.01)).paint("#3d8f35").material(CARD)
    return stem + blossom(height * 0.27, color, heart).rotate(x=35, y=rng.uniform(-30, 30)).move(y=height)


def fallen_leaf(rng, color, size):
    leaf = polygon((0, 0, -1), (-0.7, 0.25, -0.1), (0, 0.1, 1), (0.7, 0.3, -0.1))
    return leaf.scale(size).rotate(y=rng.uniform(0, 360)).move(y=0.032).paint(color).material(CARD)


def mountain(rng, radius, height, colors, snowy=0, snow="#ffffff", sides=12, waist=0.55):
    """A craggy peak; `snowy` of its four tiers are white."""
    levels = [(1, -0.05), (waist * 1.25, 0.25), (waist * 0.78, 0.52), (waist * 0.42, 0.74), (0, 1)]
    ridges = 1 + rng.uniform(0.04, 0.2, sides) * (-1) ** np.arange(sides)
    rings = [[(x * wobble, (level + rng.uniform(-0.08, 0.08) * (0 < level < 1)) * height, z * wobble)
              for (x, z), wobble in zip(circle(radius * width, sides),
                                        ridges * rng.uniform(0.92, 1.08, sides))]
             for width, level in levels]
    bare = len(levels) - snowy
    return loft(rings[:bare]).gradient(*colors) + loft(rings[bare - 1:]).paint(snow)


def cloud(rng, light="#ffffff", shade="#cfe4fa"):
    """A flat-bottomed cumulus 2 wide, as two scalloped layers facing the shooter."""
    def layer(puffs, width, tall, colors):
        middles = np.linspace(-1, 1, puffs) * width * 0.8
        radii = tall * (1.15 - 0.75 * abs(middles / width)) * rng.uniform(0.75, 1.2, puffs)
        lifts = (radii - radii.min() * 0.6) * 1.1
        rims = [(middle + radius * np.cos(a), lift + radius * np.sin(a))
                for middle, radius, lift in zip(middles, radii, lifts) for a in np.radians(range(0, 181, 18))]
        outline = sorted((x, y) for x, y in rims if not (
            (np.hypot(x - middles, np.maximum(y - lifts, 0)) < radii - 1e-6).any()))
        skin = loft([[(x, 0, 0) for x, _ in outline], [(x, y, 0) for x, y in outline]], closed=False)
        return skin.paint(lambda points: mix(*colors, points[:, 1] / (tall * 1.3)))

    back = layer(5, 0.85, 0.27, (shade, light))
    front = layer(5, 1, 0.19, (mix(shade, light, 0.35), light)).move(rng.uniform(-0.25, 0.25), -0.02, -0.15)
    return (back + front).material(UNLIT)


def clouds(stage, sky, **colors):
    """Hangs clouds given as (bearing, elevation, width) in degrees, and a few more all round."""
    others = [(bearing, stage.rng.uniform(10, 24), 16) for bearing in (-60, -33, 35, 62, 100, 135, 165, 200)]
    for index, (bearing, elevation, width) in enumerate([*sky, *others]):
        distance = (520 if elevation < 10 else 300) + index * 6
        puff = cloud(stage.rng, **colors).scale(distance * np.radians(width) / 2)
        turn = 0 if abs(bearing) < 25 else bearing  # Those in the usual view stay level on the screen.
        across, up = distance * np.tan(np.radians([bearing - turn, elevation]))
        stage.add(puff.move(across, up, distance).rotate(y=turn))


def mountains(stage, peaks, colors, **shape):
    """Raises peaks given as (bearing in degrees, distance, radius, height), and a few more all round."""
    others = [(bearing, 450, 170, stage.rng.uniform(55, 85)) for bearing in (-62, -38, 40, 65, 120, 150, 185)]
    for bearing, distance, radius, height in [*peaks, *others]:
        stage.add(mountain(stage.rng, radius, height, colors, **shape).move(z=distance).rotate(y=bearing))


def woods(stage, tree, rows, size=(1.2, 1.9)):
    """Distant trees: rows of (count, radii) across the view, and a thinner belt round the rest."""
    spots = [spot for count, radii in rows for spot in stage.ring(count, radii, -30, 30)]
    spots += [*stage.ring(12, (42, 70), -110, -33), *stage.ring(40, (48, 70), 33, 230)]
    for x, z in spots:
        stage.place(tree(), x, z, stage.rng.uniform(0, 360), stage.rng.uniform(*size), shadow=False)
