"""How balloons, gift boxes and bottles are laid out and move. Levels refer to a layout by its name."""

from dataclasses import dataclass

BALLOONS, GIFTS, BOTTLE_SHELF, BOTTLE_GRID = 9, 10, 11, 12  # target types

(STAND, STAGGER, PULSE, TILT, SWING, SIDEWAYS, RISE, HOP, SPIN, DIAGONAL, HEARTBEAT) = range(11)
CYCLING, RANDOM = 1, 2  # how an indicator picks the colour that counts

# What the templates hold: places in each row variant, and the scale of each group's moving object.
ROW_SLOTS = {1: 5, 2: 7, 3: 9}
BALLOON_SCALE, BOTTLE_SCALE, GIFT_SCALE = 0.05, 0.02, 0.01


@dataclass
class Layout:
    row: dict  # the table row, without its id
    slots: int  # targets in one row

    def __getitem__(self, key):
        return self.row[key]


def shrink(scale, share):
    """The range of a pulse that takes `share` off a group of the given scale."""
    return round(1 + scale * share, 4)


def movement(pattern=STAND, reach=0, cycle=1):
    return {"moveType": pattern, "moveRange": reach, "moveCycle": cycle}


def balloons(rows, variant, *move):
    return Layout({"rowCount": rows, "childArray": variant, **movement(*move)}, ROW_SLOTS[variant])


def gifts(colours, sizes, *move, rows=1, indicator=None, refill=None):
    """`colours` spells the slots (blue, purple, red); `sizes` runs from 1, the largest box, to 3."""
    row = {"rowCount": rows, "color": ["bpr".index(c) + 1 for c in colours], "scale": [int(s) for s in sizes]}
    row.update(movement(*move))
    if indicator:
        row.update(indicate=indicator[0], indInterval=indicator[1])
    if refill:
        row.update(isSupple=1, suppleInterval=refill)
    return Layout(row, len(colours))


def bottles(rows, variant, *move, mixed=False, indicator=None, redeal=None):
    """`indicator` is the seconds between colour changes; 0 changes the colour after each shot."""
    row = {"rowCount": rows, "childArray": variant, "arrayType": int(mixed), **movement(*move)}
    if indicator is not None:
        row.update(indicate=RANDOM, indInterval=indicator)
    if redeal:
        row.update(isChange=1, changeInterval=redeal)
    return Layout(row, ROW_SLOTS[variant])


BALLOON_LAYOUTS = {
    "single": balloons(1, 2),
    "double": balloons(2, 1),
    "drift": balloons(2, 2, SIDEWAYS, 0.8, 8),
    "float": balloons(2, 2, RISE, 0.4, 5),
    "weave": balloons(3, 2, STAGGER, 0.5, 6),
    "pulse": balloons(2, 3, PULSE, shrink(BALLOON_SCALE, 0.3), 4),
    "carousel": balloons(2, 3, SPIN, 0, 14),
    "bounce": balloons(3, 2, HOP, 1.2, 9),
    "heartbeat": balloons(2, 3, HEARTBEAT, shrink(BALLOON_SCALE, -0.2), 8),
    "storm": balloons(4, 3, STAGGER, 0.8, 5),
}

GIFT_LAYOUTS = {
    "sizes": gifts("bprbprbpr", "123123123"),
    "slide": gifts("rbprbprbp", "213321132", SIDEWAYS, 0.7, 9),
    "colours": gifts("bprprbrbp", "112212321", indicator=(CYCLING, 5)),
    "refill": gifts("prbbprrbp", "231312123", RISE, 0.3, 6, refill=5),
    "swing": gifts("brprpbpbr", "322133212", SWING, 30, 7),
    "lottery": gifts("rpbbrppbr", "221332123", SIDEWAYS, 0.6, 9, indicator=(RANDOM, 4), refill=6),
    "tilt": gifts("pbrrpbbrp", "232323131", TILT, 18, 6),
    "cross": gifts("bprbprbpr", "322232223", STAGGER, 0.5, 7, rows=2),
    "pulse": gifts("rbpprbbpr", "323232323", PULSE, shrink(GIFT_SCALE, 0.25), 4, indicator=(CYCLING, 3.5)),
    "prize-still": gifts("bprrpb", "111111"),
    "prize-slide": gifts("rbppbr", "111111", SIDEWAYS, 0.5, 10),
    "prize-full": gifts("bprprbrbp", "111121111"),
    "prize-rise": gifts("prbbrp", "121212", RISE, 0.3, 7),
    "prize-swing": gifts("rpbbrppbr", "121212121", SWING, 20, 8),
    "prize-hop": gifts("brpprb", "212121", HOP, 0.7, 11),
    "prize-climb": gifts("pbrrpbbrp", "211121112", DIAGONAL, 0.35, 8),
    "prize-pulse": gifts("rrbbpp", "111111", PULSE, shrink(GIFT_SCALE, 0.25), 5),
}

SHELF_LAYOUTS = {
    "plain": bottles(1, 2),
    "mixed": bottles(1, 3, mixed=True),
    "double": bottles(2, 2, SIDEWAYS, 0.6, 9),
    "turntable": bottles(1, 3, SPIN, 0, 16, mixed=True),
    "climb": bottles(1, 3, DIAGONAL, 0.4, 7, mixed=True),
}

# Only the grid has the indicator and the re-deal.
GRID_LAYOUTS = {
    "plain": bottles(1, 3),
    "called": bottles(1, 3, indicator=0),
    "redeal": bottles(1, 2, mixed=True, redeal=5),
    "timed": bottles(1, 3, SIDEWAYS, 0.5, 9, indicator=4),
    "weave": bottles(2, 2, STAGGER, 0.4, 7, mixed=True),
    "pulse": bottles(1, 3, PULSE, shrink(BOTTLE_SCALE, 0.25), 4, mixed=True),
    "frenzy": bottles(1, 3, SIDEWAYS, 0.6, 8, mixed=True, redeal=3.5),
}

BY_TARGET_TYPE = {BALLOONS: BALLOON_LAYOUTS, GIFTS: GIFT_LAYOUTS, BOTTLE_SHELF: SHELF_LAYOUTS, BOTTLE_GRID: GRID_LAYOUTS}


def spec_id(target_type, name):
    """A layout's 1-based row. The grid's rows follow the shelf's in the one bottle table."""
    first = len(SHELF_LAYOUTS) + 1 if target_type == BOTTLE_GRID else 1
    return first + list(BY_TARGET_TYPE[target_type]).index(name)


def table(*groups):
    layouts = [layout for group in groups for layout in group.values()]
    return [{"id": i, **layout.row} for i, layout in enumerate(layouts, 1)]
