#!/usr/bin/python3
"""Draws the gift packs' pictures and seals, and the sign-in calendar's stamp.

A pack's picture is made of the icons of the very items in it, so this runs after generate_equipment.py.
"""
import json

from PIL import Image

from kit import things
from kit.picture import (BLUE, GOLD, GREEN, INK, Picture, RED, RESOURCES, SILVER, SPRITES, WHITE, WOOD, circle, path,
                         rect, sparkle, sprite, star)
from kit.rasters import lettering, rasterise
from outputs import output

FOLDER = SPRITES / "rechargeGift"
EQUIP = 4
PACK_SIZE = (472, 440)
# For the bow, the arrow and the third item: centre, side and anticlockwise turn.
ITEM_PLACES = (((140, 170), 260, 14), ((345, 150), 225, 6), ((244, 205), 160, 0))
CHESTS = {"pack_starter": (WOOD, SILVER), "pack_hunter": (RED, GOLD), "pack_champion": (BLUE, GOLD),
          "pack_legend": (GOLD, SILVER)}
SEALS = {"libao_14": ("SUPER", RED), "libao_13": ("MEGA", BLUE)}


def table(name):
    return json.loads((RESOURCES / "Conf" / f"{name}.json").read_text())


def pack_layer(draw):
    width, height = PACK_SIZE
    p = Picture(width, height, view=(-width / 2, -height / 2, width, height), outline=6)
    draw(p)
    return rasterise(p.text().encode(), width, height)


def light(p):
    p.glow(0, 0, 220, GOLD.light, 0.9, core=0.3)
    for x, y, size in ((-190, -150, 20), (20, -190, 16), (205, 20, 18), (-205, 40, 13)):
        p.fill(sparkle(x, y, size), WHITE)


def treasure(p, hue, trim):
    with p.at(0, 122, 2.05):
        things.chest(p, hue, trim)
    things.scatter(p, things.coin, [(-160, 140, 0.8), (-118, 168, 0.85)])
    things.scatter(p, things.gem, [(162, 138, 0.8), (120, 168, 0.85)])


def draw_pack(pack):
    awards = pack["awardDatas"][0]
    items = [item for kind, item in zip(awards["awtype"], awards["awardId"]) if kind == EQUIP]
    picture = pack_layer(light)
    for item, ((x, y), side, turn) in zip(items, ITEM_PLACES):
        icon = Image.open(SPRITES / "EquipShop" / f"item_{item:02}.png").convert("RGBA")
        icon = icon.resize((side, side), Image.Resampling.LANCZOS).rotate(turn, Image.Resampling.BICUBIC, expand=True)
        layer = Image.new("RGBA", PACK_SIZE)
        layer.paste(icon, (x - icon.width // 2, y - icon.height // 2))
        picture.alpha_composite(layer)
    picture.alpha_composite(pack_layer(lambda p: treasure(p, *CHESTS[pack["img"]])))
    picture.save(output(FOLDER / f"{pack['img']}.png"), optimize=True)


def draw_seal(name, word, hue):
    p = Picture(240, 190, view=(-120, -96, 240, 190), outline=3.5)
    p.body(star(86, 73, 16), GOLD.lit, GOLD.dark, 2)
    p.body(circle(0, 0, 62), GOLD.shaded)
    for stretch in (1, -1):
        with p.at(stretch=stretch):
            p.body(path("M70 -12H114L103 10L114 32H70Z"), hue.shaded, INK, 2)
    p.body(rect(-92, -24, 184, 50, 6), hue.lit, INK, 3)
    things.scatter(p, things.crown, [(0, -52, 0.55)])
    words = lettering(word, 15, 44, 1, ((2, INK, 8), (0, WHITE, 0)))
    words += lettering("PACK", 53, 26, 1, ((1, INK, 6), (0, WHITE, 0)))
    rasterise(p.text(words).encode(), 480, 380).save(output(FOLDER / f"{name}.png"), optimize=True)


def draw_received_stamp():
    with sprite("signin/received", 164, 220) as p:
        p.fill(rect(1, 1, 162, 218, 24), INK, 0.55)
        for colour, width in ((INK, 30), (GREEN.light, 19)):
            p.line(path("M46 108L72 134L120 78"), colour, width)


if __name__ == "__main__":
    for row in table("GiftData")["GiftDatas"]:
        if "img" in row:
            draw_pack(row)
    for seal, look in SEALS.items():
        draw_seal(seal, *look)
    draw_received_stamp()
