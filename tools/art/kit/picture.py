"""A small drawing vocabulary that stays within the SVG subset the game reads.

A shape is an SVG element without paint. A paint is a colour, or a tuple of colours for a gradient from
top to bottom. What is drawn with `body` and `bar` forms the silhouette that an outlined picture gets
its dark border from.
"""
import math
from collections import namedtuple
from contextlib import contextmanager

from outputs import RESOURCES, output

SPRITES = RESOURCES / "ArcherySprite" / "Veradintide"

INK = "#14264d"
WHITE = "#ffffff"
SNOW = (WHITE, "#d9e9fb")


class Hue(namedtuple("Hue", "light base dark")):
    """One colour of the palette with its lit and its shaded tone."""

    @property
    def lit(self):
        return self.light, self.base

    @property
    def shaded(self):
        return self.base, self.dark


GREEN = Hue("#97ec4c", "#42bf32", "#23862a")
BLUE = Hue("#5fcdff", "#2589f0", "#1858bb")
GOLD = Hue("#ffec70", "#ffbe1f", "#d67f0b")
ORANGE = Hue("#ffb947", "#ff831c", "#c9520e")
RED = Hue("#ff8370", "#ee3f3c", "#ad202f")
PURPLE = Hue("#c991ff", "#9253ee", "#5f2fb5")
TEAL = Hue("#5df0d6", "#16bdb0", "#0b8088")
GREY = Hue("#cbd5e4", "#9aa9c0", "#687894")
NAVY = Hue("#3766b8", "#24488f", "#172f66")
SILVER = Hue("#ffffff", "#c6d4e8", "#8799b8")
BRONZE = Hue("#ffc494", "#dd8848", "#a15226")
WOOD = Hue("#dc9a55", "#b06c33", "#77431f")
HUES = {"green": GREEN, "blue": BLUE, "gold": GOLD, "orange": ORANGE, "red": RED, "purple": PURPLE,
        "teal": TEAL, "grey": GREY, "navy": NAVY}


def num(value):
    return f"{round(value, 2) + 0:g}"


def mix(a, b, share):
    """The colour `share` of the way from a to b."""
    pairs = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in pairs)


def polar(radius, degrees):
    """The point at that angle, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def path(data):
    return f'path d="{data}"'


def circle(x, y, radius):
    return f'circle cx="{num(x)}" cy="{num(y)}" r="{num(radius)}"'


def ellipse(x, y, rx, ry):
    return f'ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"'


def rect(x, y, width, height, radius=0):
    corner = f' rx="{num(min(radius, width / 2, height / 2))}"' if radius else ""
    return f'rect x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(height)}"{corner}'


def polygon(points):
    return path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z")


def arc(radius, start, end):
    """An open arc about the origin, clockwise between two `polar` angles."""
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return path(f"M{num(x0)} {num(y0)}A{num(radius)} {num(radius)} 0 {int(end - start > 180)} 1 {num(x1)} {num(y1)}")


def star(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def sparkle(x, y, size):
    x0, y0 = num(x), num(y)
    tips = ((x + size, y), (x, y + size), (x - size, y), (x, y - size))
    return path(f"M{x0} {num(y - size)}" + "".join(f"Q{x0} {y0} {num(a)} {num(b)}" for a, b in tips) + "Z")


class Picture:
    """An SVG in the making. `view` is the drawing's own coordinate box, by default its size."""

    def __init__(self, width, height, view=None, outline=0):
        self.width, self.height, self.outline = width, height, outline
        self.view = view or (0, 0, width, height)
        self.gradients = {}
        self.silhouette = []
        self.layers = []
        self.transform = ""
        self.scale = 1

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, stretch=1):
        """Moves, turns and scales what is drawn inside. `stretch` scales x alone; -1 mirrors."""
        outer = self.transform, self.scale
        if x or y:
            self.transform += f"translate({num(x)} {num(y)}) "
        if turn:
            self.transform += f"rotate({num(turn)}) "
        if scale != 1 or stretch != 1:
            self.transform += f"scale({num(scale * stretch)} {num(scale)}) "
        self.scale *= scale
        yield
        self.transform, self.scale = outer

    def fill(self, shape, paint, opacity=1):
        self.layers.append(self._element(shape, f'fill="{self._paint(paint)}"', opacity))

    def line(self, shape, colour, width, opacity=1):
        self.layers.append(self._element(shape, f'fill="none" {self._stroke(colour, width)}', opacity))

    def body(self, shape, paint, edge=None, width=2.5):
        """A filled part of the silhouette, optionally with a border of its own."""
        border = self._stroke(INK, (width if edge else 0) + 2 * self.outline / self.scale)
        self.silhouette.append(self._element(shape, f'fill="{INK}" {border}'))
        own = f" {self._stroke(edge, width)}" if edge else ""
        self.layers.append(self._element(shape, f'fill="{self._paint(paint)}"{own}'))

    def bar(self, shape, colour, width):
        """A stroked part of the silhouette."""
        border = self._stroke(INK, width + 2 * self.outline / self.scale)
        self.silhouette.append(self._element(shape, f'fill="none" {border}'))
        self.line(shape, colour, width)

    def glow(self, x, y, radius, colour, opacity=1, core=0):
        """A disc that is solid up to `core` of its radius and fades out from there."""
        stops = "".join(f'<stop offset="{num(core + (1 - core) * at)}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                        for at, alpha in ((0, 1), (0.3, 0.55), (0.65, 0.15), (1, 0)))
        name = self._define("radialGradient", f'cx="50%" cy="50%" r="50%">{stops}')
        self.fill(circle(x, y, radius), name, opacity)

    def save(self, name, root=SPRITES):
        output(root / f"{name}.svg").write_text(self.text())

    def text(self, extra=""):
        left, top, width, _ = self.view
        zoom = self.width / width
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">']
        if self.gradients:
            lines += ["<defs>", *(f'<{kind} id="{name}" {inner}</{kind}>'
                                  for (kind, inner), name in self.gradients.items()), "</defs>"]
        lines.append(f'<g transform="scale({zoom:g}) translate({num(-left)} {num(-top)})" '
                     'stroke-linejoin="round" stroke-linecap="round">')
        if self.outline:
            lines += [f'<g transform="translate(0 {num(self.outline * 0.6)})">', *self.silhouette, "</g>"]
            lines += self.silhouette
        return "\n".join([*lines, *self.layers, extra + "</g>", "</svg>", ""])

    def _element(self, shape, paint, opacity=1):
        faded = f' opacity="{num(opacity)}"' if opacity != 1 else ""
        placed = f' transform="{self.transform.strip()}"' if self.transform else ""
        return f"<{shape} {paint}{faded}{placed}/>"

    @staticmethod
    def _stroke(colour, width):
        return f'stroke="{colour}" stroke-width="{num(width)}"'

    def _define(self, kind, inner):
        return f"url(#{self.gradients.setdefault((kind, inner), f'g{len(self.gradients)}')})"

    def _paint(self, paint):
        if isinstance(paint, str):
            return paint
        stops = ""
        for i, stop in enumerate(paint):
            colour, _, alpha = stop.partition(" ")
            faded = f' stop-opacity="{alpha}"' if alpha else ""
            stops += f'<stop offset="{num(i / (len(paint) - 1))}" stop-color="{colour}"{faded}/>'
        return self._define("linearGradient", f'x1="0%" y1="0%" x2="0%" y2="100%">{stops}')


@contextmanager
def sprite(name, width, height=None, **options):
    """A picture that is saved under the sprite root when the block ends."""
    picture = Picture(width, height or width, **options)
    yield picture
    picture.save(name)


def icon(name, size=128):
    """An outlined square sprite, drawn within -45 to 45 about its centre."""
    return sprite(name, size, view=(-52, -51, 104, 104), outline=3.6)
