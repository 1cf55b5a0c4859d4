"""Training levels, missions, prize levels and challenge rounds.

A level is written as a word for its target ("circle", "wall:2", "gifts:slide"). Distance, wind, speed and
goals follow from how far into its list the level lies, so that difficulty rises without hand tuning.
"""

import re
from pathlib import Path

import layouts
from layouts import BALLOONS, BOTTLE_GRID, BOTTLE_SHELF, GIFTS

# word: (target type, rings an arrow is expected to lose against a standing target as far away)
RING_TARGETS = {
    "still": (0, 0), "row": (0, 0), "club": (2, 0),
    "line": (1, 0.2), "lift": (5, 0.2), "circle": (3, 0.3), "diamond": (4, 0.3),
    "arc": (6, 0.3), "heart": (7, 0.4), "peach": (8, 0.4),
    "wall": (15, 0), "line-wall": (13, 0.4), "lift-wall": (14, 0.4),
}
# What each obstacle costs before a standing target, where a stray arrow cannot get past it.
WALL_HANDICAPS = {"1": 0.9, "2": 0.3, "3": 1.5}
SPECIAL_TARGETS = {"balloons": BALLOONS, "gifts": GIFTS, "shelf": BOTTLE_SHELF, "grid": BOTTLE_GRID}
STANDING = ("still", "row", "club")

(SCORE, FEW_MISSES, RINGS_OR_ABOVE, BULLS_EYES, EXACT_SCORE, AT_RING, TIMED_SCORE,
 GIFT_COLOUR, GIFTS_LEFT, BOTTLES_LEFT, BOTTLE_COLOUR) = range(11)
GOLD, DIAMONDS, STRENGTH = 1, 2, 3
# Words whose part after the colon says which obstacle frame stands before the target.
OBSTACLE_FRAMES = ("1", "2", "3")
GAME_CONFIG = Path(__file__).resolve().parents[2] / "src" / "foundation" / "GameConfig.cpp"


def range_count():
    """The game's ranges, which a scene numbers from 1: as many as the names that the game gives them."""
    names = re.search(r"senceName\{(.*?)\};", GAME_CONFIG.read_text(), re.S)
    if not names:
        raise ValueError(f"{GAME_CONFIG.name} no longer lists the ranges' names in senceName{{...}}")
    return len(re.findall(r'"[^"]*"', names.group(1)))


RANGE_COUNT = range_count()

# One chapter of twenty levels for each range; any level past the sixth chapter stays in the last range.
# Players' stars are kept by a level's place, so once the game has shipped a level is only ever added at the end.
TRAINING = """
still still still still still balloons:single still line gifts:sizes row
line lift shelf:plain club balloons:double wall:1 still circle gifts:slide line

club line grid:plain diamond row balloons:drift lift wall:2 gifts:colours circle
club arc shelf:mixed line-wall:1 club diamond balloons:float row grid:called arc

still heart gifts:refill line lift-wall:1 row balloons:weave circle wall:3 shelf:double
heart diamond still grid:redeal line-wall:2 arc gifts:swing lift row peach

club peach balloons:pulse lift-wall:2 circle grid:timed row heart wall:1 gifts:lottery
still line-wall:3 diamond shelf:turntable arc balloons:carousel lift-wall:3 row line peach

still circle gifts:tilt line-wall:1 heart grid:weave row lift-wall:2 balloons:bounce diamond
club wall:2 shelf:climb peach line gifts:cross arc row line-wall:2 heart

club balloons:heartbeat diamond lift-wall:1 grid:pulse row circle wall:3 gifts:pulse peach
line-wall:3 still balloons:storm arc lift-wall:3 grid:frenzy row heart line-wall:2 peach
""".split()

# (first level, farthest target). Each step follows the level whose reward is a bow for that distance.
TRAINING_REACH = [(1, 12), (5, 15), (10, 20), (17, 25), (35, 30), (53, 35), (71, 40), (91, 45), (103, 50), (113, 55)]
MISSION_REACH = [(0, 15), (10, 20), (35, 30), (50, 35)]
CHEST_LEVELS = [3, *range(5, 120, 5)]
MISSION_COUNT = 150
# The training curve runs from the first level to this one, and the levels after it keep to its end, so that
# adding a level changes none that came before it.
CURVE_END = 120


def lerp(a, b, t):
    return a + (b - a) * t


def round_to(value, step):
    return int(round(value / step)) * step


def reach(steps, number):
    return [distance for first, distance in steps if first <= number][-1]


def goal(kind, amount, condition=0, necessary=True):
    return {"type": kind, "condData": condition, "passData": amount, "isNecessary": int(necessary)}


def wind(strongest):
    if strongest <= 0:
        return {"minWind": 0, "maxWind": 0}
    return {"minWind": max(0.1, round(strongest * 0.4, 1)), "maxWind": round(strongest, 1)}


def words_allowed():
    rings = [kind for kind in RING_TARGETS if "wall" not in kind]
    walls = [f"{kind}:{'|'.join(OBSTACLE_FRAMES)}" for kind in RING_TARGETS if "wall" in kind]
    specials = [f"{kind}:{'|'.join(layouts.BY_TARGET_TYPE[kind_type])}" for kind, kind_type in SPECIAL_TARGETS.items()]
    return "; ".join([", ".join(rings), *walls, *specials])


def check_word(word, where):
    """Refuses a word that names no target, or that gives a target a variant that it does not have."""
    kind, colon, variant = word.partition(":")
    if kind in SPECIAL_TARGETS:
        allowed = list(layouts.BY_TARGET_TYPE[SPECIAL_TARGETS[kind]])
        why = None if variant in allowed else f"the layouts of {kind} are {', '.join(allowed)}"
    elif "wall" in kind and kind in RING_TARGETS:
        why = None if variant in OBSTACLE_FRAMES else f"the obstacle frames of {kind} are {', '.join(OBSTACLE_FRAMES)}"
    elif kind in RING_TARGETS:
        why = f"{kind} takes nothing after a colon" if colon else None
    else:
        why = f"there is no target {kind!r}"
    if why:
        raise ValueError(f"{where}: {word!r} is not a target word, for {why}"
                         + (f". The words are: {words_allowed()}" if kind not in RING_TARGETS | SPECIAL_TARGETS else ""))


class Stage:
    """A target word set up for a point on the difficulty curve (`progress`, 0 to 1)."""

    def __init__(self, word, progress, farthest, number, where):
        check_word(word, where)
        self.kind, _, self.variant = word.partition(":")
        self.progress = progress
        self.layout = None
        if self.kind in SPECIAL_TARGETS:
            self.type = SPECIAL_TARGETS[self.kind]
            self.layout = layouts.BY_TARGET_TYPE[self.type][self.variant]
            self.fields = self._special()
        else:
            self.type, self.handicap = RING_TARGETS[self.kind]
            if self.kind == "wall":
                self.handicap = WALL_HANDICAPS[self.variant]
            self.fields = self._ring(farthest, number)

    def _special(self):
        # These targets are small, so they stay near whatever the bow could reach.
        return {"bridleMoveType": self.type, "distBridle": round(lerp(10, 20, self.progress)),
                "specId": layouts.spec_id(self.type, self.variant)}

    def _ring(self, farthest, number):
        # Standing targets use the bow's whole reach; the others come a varying way in.
        share = 1 if self.kind in STANDING else (0.8, 0.9, 0.72)[number % 3]
        fields = {"bridleMoveType": self.type, "distBridle": max(10, round(farthest * share))}
        if self.kind == "row":
            gap = 5 if farthest < 40 else 8
            fields.update(distBridle=farthest - 2 * gap, bridleCout=3, bridleDistAdd=gap, bridleDistLife=2)
        if self.kind not in STANDING:
            lap = 1 if self.kind.startswith(("line", "lift", "wall")) else 1.3
            fields.update(bridleMoveRange=round(lerp(0.7, 1.6, self.progress), 1),
                          bridleMoveCycle=round(lerp(11, 7.5, self.progress) * lap, 1))
        if "wall" in self.kind:
            fields["obstacle"] = int(self.variant)
        return fields

    def wind(self, strongest):
        """The hardest winds blow where the target stands still."""
        return wind(strongest * (1 if self.kind in STANDING else 0.5 if self.layout else 0.7))

    def good_haul(self, arrows):
        """What a player who never misses can count on from a special target."""
        layout = self.layout
        lined_up = layout["moveType"] not in (layouts.STAGGER, layouts.SPIN)
        depth = 1 + (layout["rowCount"] - 1) * (0.7 if lined_up else 0.3)
        if self.type == BALLOONS:
            return arrows * depth
        if self.type == GIFTS:
            best = sum(sorted(layout["scale"], reverse=True)[:arrows]) * 3
            return best * (0.75 if "indicate" in layout.row else 0.9)
        return arrows * depth * (5.4 if layout["arrayType"] else 3)

    def par(self):
        """The rings an arrow that the test driver's fair archer makes, with the equipment earned by then."""
        distance = self.fields["distBridle"] + self.fields.get("bridleDistAdd", 0)  # the middle of a row
        return 9.9 - 0.058 * distance - self.handicap

    def score(self, arrows, above_par, haul_share):
        """The score of so many rings an arrow above par on a ring target, or of that share of a good haul."""
        if self.layout:
            return max(1, int(self.good_haul(arrows) * haul_share))
        return round(arrows * (self.par() + above_par))


def training_level(number, word):
    progress = min(1, (number - 1) / (CURVE_END - 1))
    where = f"TRAINING, level {number}"
    stage = Stage(word, progress, 10 if number <= 2 else reach(TRAINING_REACH, number), number, where)
    arrows = 6 if stage.kind == "row" else 5 if stage.layout or number > 20 else 3 if number <= 5 else 4
    skill = progress ** 0.45  # players improve fastest at the start
    stars = [stage.score(arrows, lerp(-4.8, -0.8, skill), lerp(0.35, 0.62, skill)),
             stage.score(arrows, lerp(-2.8, 0.2, skill), 0.8),
             stage.score(arrows, lerp(-1.4, 1.2, skill), 1)]
    return {
        "id": number, "scene": min((number - 1) // 20 + 1, RANGE_COUNT), "arrowCount": arrows, **stage.fields,
        **stage.wind(0 if number <= 3 else lerp(0.6, 5, progress)),
        "reward": round_to(lerp(150, 2400, progress), 10), "isOverAdvance": False,
        "chestid": CHEST_LEVELS.index(number) + 1 if number in CHEST_LEVELS else -1,
        "targetData": [goal(SCORE, score, necessary=i == 0) for i, score in enumerate(stars)],
    }


def training():
    return [training_level(number, word) for number, word in enumerate(TRAINING, 1)]


# Each kind of mission gives its arrows and its goals.

def high_score(stage, _):
    arrows = 6 if stage.kind == "row" else 5
    return arrows, [goal(SCORE, stage.score(arrows, lerp(-2, 0.2, stage.progress), lerp(0.6, 0.9, stage.progress)))]


def steady_hand(stage, _):
    ring = round(stage.par() + lerp(-1.6, 0.2, stage.progress))
    return 6, [goal(RINGS_OR_ABOVE, round(lerp(3, 5, stage.progress)), ring)]


def bulls_eyes(stage, _):
    return 8, [goal(BULLS_EYES, round(lerp(1, 2, stage.progress)))]


def against_the_clock(stage, turn):
    seconds = (30, 40, 45)[turn % 3]
    arrows = seconds / lerp(6.5, 4.6, stage.progress)  # as many as an unhurried player shoots
    return 99, [goal(TIMED_SCORE, round_to(stage.score(arrows, lerp(-2, 0.2, stage.progress), 1), 5), seconds)]


def exact_score(stage, turn):
    return 5, [goal(EXACT_SCORE, round(lerp(18, 34, stage.progress)) + turn % 3)]


def called_ring(stage, turn):
    return 8, [goal(AT_RING, round(lerp(1, 3, stage.progress)), (9, 8, 7, 6)[turn % 4])]


def no_misses(stage, _):
    allowed = 1 if stage.progress < 0.4 else 0
    return 6, [goal(SCORE, stage.score(6, lerp(-3, -0.2, stage.progress), 0.6)), goal(FEW_MISSES, allowed + 1)]


def all_rounder(stage, turn):
    return 6, [goal(SCORE, stage.score(6, lerp(-2.5, 0, stage.progress), 1)), *steady_hand(stage, turn)[1],
               goal(BULLS_EYES, 1)]


def one_colour(stage, turn):
    kind = GIFT_COLOUR if stage.type == GIFTS else BOTTLE_COLOUR
    return 5 if stage.progress < 0.6 else 4, [goal(kind, 2 if stage.progress < 0.25 else 3, turn % 3 + 1)]


def clear_the_table(stage, _):
    hits = round(lerp(4, 7, stage.progress))
    kind = GIFTS_LEFT if stage.type == GIFTS else BOTTLES_LEFT
    return hits + 2, [goal(kind, stage.layout.slots - hits + 1)]


# The kinds take turns, so that a pool of five holds five different ones; each meets its targets easiest first.
MISSION_KINDS = [
    (high_score, "still line row lift circle wall:2 diamond arc line-wall:1 heart peach lift-wall:3"),
    (steady_hand, "club still line wall:1 lift row circle arc diamond lift-wall:1 heart line-wall:3"),
    (high_score, "balloons:single balloons:double shelf:mixed balloons:drift balloons:float shelf:double "
                 "balloons:weave grid:redeal balloons:pulse gifts:lottery balloons:bounce balloons:storm"),
    (against_the_clock, "still club line still lift club circle line arc diamond peach"),
    (bulls_eyes, "still club still lift line club wall:1 lift circle wall:3 diamond heart"),
    (one_colour, "gifts:sizes shelf:double gifts:slide grid:plain gifts:refill gifts:colours grid:timed gifts:swing "
                 "gifts:tilt gifts:pulse"),
    (exact_score, "still club still line club lift wall:2 line circle arc"),
    (no_misses, "line lift wall:1 shelf:plain circle line-wall:1 balloons:carousel lift-wall:2 shelf:climb peach"),
    (called_ring, "club still club still row line club lift wall:1 arc"),
    (clear_the_table, "gifts:sizes grid:plain gifts:slide grid:plain gifts:swing grid:pulse gifts:tilt grid:pulse"),
    (against_the_clock, "club still lift line club arc lift circle diamond heart"),
    (all_rounder, "still club still line lift wall:2 circle diamond line-wall:2 peach"),
]
# A bull's-eye is 6 cm across: far away or in a gale it is luck. These kinds stay near, and in half the wind.
CLOSE_WORK = {bulls_eyes: 11, all_rounder: 13}


def mission(index):
    progress = index / (MISSION_COUNT - 1)
    turn, slot = divmod(index, len(MISSION_KINDS))
    rule, words = MISSION_KINDS[slot]
    words = words.split()
    word = words[index * len(words) // MISSION_COUNT]
    stage = Stage(word, progress, CLOSE_WORK.get(rule, reach(MISSION_REACH, index)), turn + slot,
                  f"MISSION_KINDS, {rule.__name__} (mission {index})")
    arrows, goals = rule(stage, turn)
    award, amount = {3: (DIAMONDS, round(lerp(3, 12, progress))), 6: (STRENGTH, round(lerp(2, 4, progress)))}.get(
        index % 7, (GOLD, round_to(lerp(500, 4000, progress), 50)))
    ranges_open = min(RANGE_COUNT, 2 + index // 15)
    return {
        "id": index, "scene": (index + turn) % ranges_open + 1, "arrowCount": arrows, **stage.fields,
        **stage.wind(lerp(0.8, 4.5, progress) / (2 if rule in CLOSE_WORK else 1)),
        "awardType": award, "reward": amount,
        "degreeOfDifficulty": round(lerp(1, 5, progress), 1), "isOverAdvance": True, "targetData": goals,
    }


def missions():
    return [mission(index) for index in range(MISSION_COUNT)]


def prize_levels():
    names = [name for name in layouts.GIFT_LAYOUTS if name.startswith("prize-")]
    return [{
        "id": i + 1, "scene": (i + 3) % RANGE_COUNT + 1, "arrowCount": 6, "bridleMoveType": GIFTS, "distBridle": 10 + i // 3,
        "specId": layouts.spec_id(GIFTS, name), **wind(0), "reward": 0, "isOverAdvance": True,
        "targetData": [goal(GIFTS_LEFT, 1)],
    } for i, name in enumerate(names)]


def challenge_rounds():
    words = "club club club line club lift circle line diamond arc heart peach".split()
    rounds = []
    for i, word in enumerate(words):
        progress = i / (len(words) - 1)
        stage = Stage(word, progress * 0.7, min(20, 10 + 2 * i), i, f"challenge round {i}")
        rounds.append({"id": i, "scene": 2, "arrowCount": 5, **stage.fields, **stage.wind(lerp(0, 3.5, progress)),
                       "reward": 100 + 50 * i, "degreeOfDifficulty": round(lerp(1, 3.2, progress), 1),
                       "isOverAdvance": False})
    return rounds
