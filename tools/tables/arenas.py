"""The classic and rush arenas, one of each on every range, and the rivals met there."""

from levels import lerp, wind

FEES = [200, 600, 1500, 4000, 10000, 25000]
DIAMONDS = [1, 1, 2, 3, 4, 6]
ONLINE = [(2400, 3600), (1700, 2600), (1100, 1800), (650, 1100), (320, 620), (120, 300)]
RIVAL_LEVELS = 10

# (bow expected, distance of each set, strongest wind)
CLASSIC = [(2, (10, 12, 15), 0.9), (4, (15, 18, 20), 1.6), (6, (20, 22, 25), 2.4),
           (16, (25, 28, 30), 3.2), (21, (32, 36, 40), 4.0), (26, (40, 45, 50), 5.0)]
# (bow expected, distance, strongest wind, sideways travel, seconds a lap)
RUSH = [(2, 12, 0.5, 0.7, 14), (4, 18, 1.2, 0.9, 13), (6, 22, 1.8, 1.1, 12),
        (16, 27, 2.4, 1.3, 11), (18, 32, 3.0, 1.5, 10), (21, 38, 3.6, 1.7, 9)]


def arena(i, bow, card="arena"):
    """`card` names the picture on the arena's card, in classicselect/."""
    return {
        "id": i + 1, "scene": i + 1, "mapPath": f"{card}_{i + 1}", "fee": FEES[i], "reward": DIAMONDS[i],
        "exp": 400 + 50 * i, "threshold": bow, "minOnline": ONLINE[i][0], "maxOnline": ONLINE[i][1],
        "bridleCount": 1, "degreeOfDifficulty": i + 1, "partiOffset": {"x": 0, "y": 0, "z": 0},
    }


def classic():
    def one_set(distance, strongest, arrows):
        return {"distBridle": distance, **wind(strongest), "arrowCount": arrows, "diffcult": 1}

    return [{
        **arena(i, bow), "bridleMoveType": 2 if i else 0,
        "roundDatas": [one_set(near, gale * 0.6, 2), one_set(middle, gale * 0.8, 2), one_set(far, gale, 2),
                       one_set(far, gale, 1)],
    } for i, (bow, (near, middle, far), gale) in enumerate(CLASSIC)]


def rush():
    return [{
        **arena(i, bow, "rush"), "distBridle": distance, **wind(gale),
        "bridleMoveType": 1, "bridleMoveRange": travel, "bridleMoveCycle": lap,
    } for i, (bow, distance, gale, travel, lap) in enumerate(RUSH)]


def rivals(is_rush):
    """Each arena's ladder of rivals. Dearer arenas start higher up and expect the player to win less often."""
    def rival(tier, level):
        skill = lerp(lerp(0, 0.35, tier), lerp(0.85, 1, tier), level / (RIVAL_LEVELS - 1))
        handicap = 0.6 if is_rush else 0  # the target moves
        row = {"level": level + 1, "minScore": round(lerp(4.5, 9.6, skill) - handicap, 2),
               "maxScore": round(lerp(8.4, 10.95, skill) - handicap / 2, 2),
               "reWinRate": round(lerp(0.75, 0.55, tier) - 0.02 * level, 2)}
        if is_rush:
            # The fastest keeps pace with a good player, who shoots every three seconds.
            pause = lerp(lerp(6, 5.6, tier), 2.2, level / (RIVAL_LEVELS - 1))
            row.update(minShootInterval=round(pause - 0.4, 1), maxShootInterval=round(pause + 0.4, 1))
        return row

    return [{"id": i + 1, "levData": [rival(i / (len(FEES) - 1), level) for level in range(RIVAL_LEVELS)]}
            for i in range(len(FEES))]
