"""What needs more of SVG than the game reads, and so ships as PNG: the logo and the flags.

Their text is drawn by rsvg-convert with the fonts that fontconfig finds. So that it finds the same ones on every
machine, it is given a configuration of its own that sees only the fonts of the packages in tools/packages.txt,
with no system or user settings, and that draws every family but League Spartan in DejaVu Sans.
"""
import atexit
import functools
import io
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

from outputs import output

from . import things as t
from .picture import BLUE, GOLD, INK, ORANGE, Picture, RED, SPRITES, WHITE, circle, path, polar, rect, star

FLAG_SOURCES = Path("/usr/share/iso-flags-svg/country-4x3")
FLAG_SIZE = (96, 72)
CODES = """UN US CN BR IN MX CA CH HK AC DE GR TW FR ID CO AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AX AZ KR BA
BB BD BE BF BG BH BI BJ BM BN BO BS BT BV BW BY BZ CC CI CL CM CR CU CV CX CY CZ DJ DK DM DO DZ EC EE EG EH ER ES ET
FI FJ FK FM FO FX GA GB GD GE GF GG GH GI GL GM GN GP GQ GS GT GU GW HM HN HR HT HU IE IL IM IO IQ IR IS IT JE JM JO
JP KE KG KH KN KP KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MW MY MZ
NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT RE RO RS RU RW SA SB SC SD SE SG SH SI SJ
SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TZ UA UY UZ VA VC VE VG VI VN VU WF WS XK YE
YT YU ZA ZM ZW""".split()
BORROWED_FLAGS = {"UN": "_united_nations", "FX": "fr", "AC": "sh"}


PACKAGES = Path(__file__).resolve().parents[2] / "packages.txt"
DISPLAY_FAMILY, TEXT_FAMILY = "League Spartan", "DejaVu Sans"
FONT_CONFIG = f"""<?xml version="1.0"?>
<fontconfig>
  <dir>{{fonts}}</dir>
  <cachedir>{{cache}}</cachedir>
  <match target="pattern">
    <test name="family" compare="not_eq"><string>{DISPLAY_FAMILY}</string></test>
    <edit name="family" mode="assign_replace" binding="strong"><string>{TEXT_FAMILY}</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>{TEXT_FAMILY}</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
"""


def font_files():
    """The font files of the font packages that tools/packages.txt names."""
    names = [line.split("#")[0].strip() for line in PACKAGES.read_text().splitlines()]
    packages = [name for name in names if name.startswith("fonts-")]
    listed = subprocess.run(["dpkg-query", "-L", *packages], capture_output=True, text=True, check=True).stdout
    return sorted(Path(line) for line in listed.splitlines() if line.endswith((".ttf", ".otf")))


@functools.cache
def font_environment():
    """The environment in which rsvg-convert sees only those fonts."""
    folder = Path(tempfile.mkdtemp(prefix="fonts-"))
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    fonts = folder / "fonts"
    fonts.mkdir()
    for file in font_files():
        (fonts / file.name).symlink_to(file)
    config = folder / "fonts.conf"
    config.write_text(FONT_CONFIG.format(fonts=fonts, cache=folder / "cache"))
    return {**os.environ, "FONTCONFIG_FILE": str(config), "FONTCONFIG_PATH": str(folder)}


def rasterise(svg, width, height):
    png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=svg, capture_output=True,
                         check=True, env=font_environment()).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def antilles(p):
    p.fill(rect(0, 0, 96, 72), WHITE)
    p.fill(rect(38, 0, 20, 72), "#dc171d")
    p.fill(rect(0, 24, 96, 24), "#012a87")
    for x, y in ((48, 29), (30, 35), (66, 35), (41, 42), (55, 42)):
        with p.at(x, y):
            p.fill(star(4, 1.6), WHITE)


def kosovo(p):
    p.fill(rect(0, 0, 96, 72), "#244aa5")
    p.fill(path("M46 25L52 29L57 35L65 39L61 48L55 52L50 54L46 61L43 53L36 48L32 38L40 34Z"), "#d0a650")
    for i in range(6):
        with p.at(48, 70), p.at(*polar(56, -25 + i * 10)):
            p.fill(star(4, 1.6), WHITE)


def yugoslavia(p):
    for i, colour in enumerate(("#003893", WHITE, "#de0000")):
        p.fill(rect(0, i * 24, 96, 24), colour)


DRAWN_FLAGS = {"AN": antilles, "XK": kosovo, "YU": yugoslavia}


def flag_source(code):
    if code not in DRAWN_FLAGS:
        return (FLAG_SOURCES / f"{BORROWED_FLAGS.get(code, code.lower())}.svg").read_bytes()
    p = Picture(*FLAG_SIZE)
    DRAWN_FLAGS[code](p)
    return p.text().encode()


def draw_flags():
    size = [side * 4 for side in FLAG_SIZE]
    box = (0, 0, size[0] - 1, size[1] - 1)
    corners = Image.new("L", size)
    ImageDraw.Draw(corners).rounded_rectangle(box, 44, fill=255)
    for code in CODES:
        flag = Image.alpha_composite(Image.new("RGBA", size, WHITE), rasterise(flag_source(code), *size))
        ImageDraw.Draw(flag).rounded_rectangle(box, 44, outline=INK, width=12)
        flag.putalpha(ImageChops.multiply(flag.getchannel("A"), corners))
        flag.resize(FLAG_SIZE, Image.Resampling.BOX).save(output(SPRITES / "country" / f"{code}.png"), optimize=True)


def lettering(text, y, size, spacing, layers):
    """Centred display type, drawn once for each (drop, paint, border) of `layers`."""
    return "".join(f'<text x="0" y="{y + drop}" font-family="League Spartan" font-weight="900" font-size="{size}" '
                   f'letter-spacing="{spacing}" text-anchor="middle" fill="{paint}" '
                   f'stroke="{paint}" stroke-width="{border}">{text}</text>' for drop, paint, border in layers)


def draw_logo():
    p = Picture(560, 300, view=(-280, -160, 560, 300), outline=6)
    for stretch in (1, -1):
        with p.at(stretch=stretch):
            with p.at(0, -10, 2.1, turn=-118):
                t.arrow(p, 112, RED if stretch > 0 else BLUE, head=False)
    p.body(circle(0, -52, 98), GOLD.lit, GOLD.dark, 3)
    t.scatter(p, t.target, [(0, -52, 2)])
    for stretch in (1, -1):
        with p.at(stretch=stretch):
            p.body(path("M150 -12H222L206 11L222 34H150Z"), RED.shaded, INK, 3)
    p.body(rect(-178, -26, 356, 54, 8), RED.lit, INK, 5)
    p.line(path("M-168 -19H168"), WHITE, 2.5, 0.45)
    gold = ('<linearGradient id="gold" x1="0" y1="0.2" x2="0" y2="0.8"><stop offset="0" stop-color="#fffbd6"/>'
            f'<stop offset="0.45" stop-color="{GOLD.light}"/><stop offset="1" stop-color="#ffa415"/></linearGradient>')
    p.fill(rect(-215, 31, 430, 80), INK)  # Closes the gaps between the letters.
    words = lettering("VERADINTIDE", 14, 41, 3, ((3, RED.dark, 6), (0, WHITE, 0)))
    depth = [(drop, INK, 22) for drop in (0, 6, 12)] + [(drop, ORANGE.dark, 5) for drop in (8, 5, 2)]
    words += lettering("ARCHERY", 112, 102, 3, (*depth, (-1.5, WHITE, 3), (0.5, "url(#gold)", 3)))
    rasterise(p.text(gold + words).encode(), 1120, 600).save(output(SPRITES / "kit" / "logo.png"), optimize=True)


def draw():
    draw_logo()
    draw_flags()
