"""The look of each range on the map, by its scene number."""
from collections import namedtuple

from kit.picture import BLUE, GOLD, Hue, NAVY, ORANGE, PURPLE, RED, SILVER, TEAL, WHITE, WOOD

from .props import (AMBER, BLOSSOM, DEEP, FROST, ICE, LEAF, MAPLE, STONE, WATER, bale, bush, crystals, fence,
                    floodlight, flower_field, grandstand, hoarding, house, igloo, mushrooms, peak, pennant, pine,
                    podium, pond, pumpkin, rock, snowman, sunflowers, target, tent, tree, windmill)

# `ground` is the land's own tone between its light and dark patches; `road` has a middle, a rim and a shaded edge.
# `specks` colour the flowers or leaves on the ground. Woods line the sides, and details fill what room is left.
Land = namedtuple("Land", "name ribbon ground road water specks landmarks woods details")

SAND = Hue("#fdeab4", "#f2d188", "#c79f57")

LANDS = {
    1: Land("TRAINING CENTER", "green", Hue("#9fe060", "#8bd451", "#6fbf45"), SAND, WATER, [WHITE, GOLD.light],
            [house(RED), tent(BLUE), pond(WATER, SAND.base), tent(RED)],
            [tree(LEAF), tree(LEAF), pine(DEEP)],
            [target, target, bale, fence, pennant(RED), bush(LEAF)]),
    2: Land("CLUB STADIUM", "blue", Hue("#58c96e", "#45ba62", "#35a457"), Hue("#ee8064", "#ffffff", "#b9503f"), WATER,
            [WHITE, BLUE.light, GOLD.light],
            [grandstand(BLUE), podium, grandstand(RED), tent(GOLD), grandstand(PURPLE)],
            [tree(DEEP), floodlight, tree(LEAF), tree(DEEP)],
            [target, hoarding(BLUE), hoarding(RED), pennant(GOLD), pennant(BLUE), floodlight]),
    3: Land("SPRING FOREST", "green", Hue("#a8e596", "#90d986", "#6cc274"), Hue("#f0dcb8", "#dcbf91", "#ad8c5f"), WATER,
            [BLOSSOM.light, BLOSSOM.base],
            [pond(WATER, STONE.light), house(TEAL, "#f3d3a2")],
            [tree(BLOSSOM), pine(DEEP), tree(BLOSSOM), tree(LEAF), pine(DEEP)],
            [mushrooms, rock(STONE), bush(DEEP, BLOSSOM.base), tree(BLOSSOM), target]),
    4: Land("SUMMER GARDENS", "purple", Hue("#cfe95c", "#b9de49", "#96c63b"), Hue("#fff6d8", "#fbe2a0", "#cfa95c"), WATER,
            [RED.base, PURPLE.base, WHITE, ORANGE.base],
            [windmill, flower_field, pond(WATER, SAND.light), flower_field, tent(ORANGE)],
            [tree(DEEP), tree(LEAF), sunflowers],
            [sunflowers, sunflowers, bush(DEEP, RED.light), bush(PURPLE), fence, target]),
    5: Land("AUTUMN MAPLES", "red", Hue("#f3c865", "#e8b552", "#d29a3e"), Hue("#c58f5e", "#a87246", "#7e5230"), WATER,
            [MAPLE.base, MAPLE.dark, AMBER.light],
            [house(NAVY, "#e8604a"), pond(WATER, WOOD.light, lilies=False), windmill],
            [tree(MAPLE), tree(AMBER), tree(MAPLE), pine(DEEP)],
            [pumpkin, bale, mushrooms, bush(MAPLE), rock(STONE), tree(MAPLE), target]),
    6: Land("ICE CASTLE", "blue", Hue("#ffffff", "#e9f4ff", "#c8def6"), Hue("#b6e2fb", "#8ccbf3", "#6aa5dc"), ICE,
            [WHITE, ICE.base],
            [igloo, peak, pond(ICE, WHITE, lilies=False), house(SILVER, WOOD.light), peak],
            [pine(FROST, snowy=True)],
            [crystals, crystals, snowman, rock(ICE), pine(FROST, snowy=True), target]),
}
