"""The one-shot sounds. Tuned ones are in C, so that they agree with each other and with the menu music."""

import numpy as np

import instruments as band
import voice
from synth import burst, chirp, clock, contour, fade, harmonics, hertz, lowpass, mix, modes, pitch, reverb, swept_noise

# Loudness in decibels. What is heard many times a minute stays below what marks an event, and the shot and its
# hit, the game's own feedback, stand above the menus' taps.
TICK, TAP, ACTION, EVENT = -26, -22, -19, -16


# Building blocks


def run(instrument, notes, step, held=None):
    """Notes one after another, `step` seconds apart."""
    return mix(*((i * step, 1, instrument(pitch(name), held or step)) for i, name in enumerate(notes.split())))


def chord(instrument, notes, held):
    return run(instrument, notes, 0.006, held) / np.sqrt(len(notes.split()))


def fanfare(*hits):
    """Brass chords given as (start, seconds held, notes)."""
    return mix(*((start, 1, chord(band.brass, notes, held)) for start, held, notes in hits))


def whoosh(seconds, centres, crest=0.5):
    """Moving air, loudest at the share `crest` of its length."""
    swell = contour(seconds, (0, 0), (crest, 1), (1, 0)) ** 1.6
    return swept_noise(seconds, centres, 0.7, seed=centres[0]) * swell


def sparkle(seconds, count=12):
    """A scatter of tiny chimes that dies away."""
    notes = np.random.default_rng(count).choice([96, 98, 100, 103, 105, 108], count)
    chimes = (modes(0.4, [(hertz(note), 1, 0.08)]) for note in notes)
    return mix(*((seconds * i / count, 1 - 0.8 * i / count, chime) for i, chime in enumerate(chimes)))


def clink(frequency, decay=0.09):
    """A small piece of metal or glass, whose partials are not harmonic."""
    partials = ((1, 1, 1), (1.59, 0.45, 0.7), (2.32, 0.35, 0.5), (3.6, 0.15, 0.3))
    return modes(5 * decay, [(frequency * ratio, level, decay * life) for ratio, level, life in partials])


def scatter(seconds, count, low, high, decay):
    """Clinks that tumble, thick at first and then thinning."""
    random = np.random.default_rng(count)
    shares = np.sort(random.uniform(0, 1, count)) ** 1.7
    return mix(*((seconds * share, 1 - 0.8 * share, clink(random.uniform(low, high), decay)) for share in shares))


def blip(start, end, seconds=0.09):
    """A rounded pop with a finger's tick on its front."""
    body = (0, 1, chirp(seconds, start, end, seconds / 4)), (0, 0.2, chirp(seconds, 2 * start, 2 * end, seconds / 8))
    return mix(*body, (0, 0.2, burst(0.012, 2000, 6000, 0.002, seed=1)))


def beep(note, seconds):
    return fade(harmonics(np.full_like(clock(seconds), hertz(note)), [1, 0.2, 0.22, 0, 0.06]), 0.004, seconds / 2)


def buzz(note, seconds):
    sag = hertz(note) * contour(seconds, (0, 1), (1, 0.95))
    return fade(lowpass(harmonics(sag, [1 / n if n % 2 else 0.3 / n for n in range(1, 16)]), 1800), 0.005, 0.04)


# The bow and what the arrow strikes


def bow_draw():
    """The limbs creak ever faster and higher while the shaft slides over its rest."""
    creaks, time, random = [], 0.02, np.random.default_rng(7)
    while time < 0.5:
        tension = time / 0.5
        wood = [(f * (1 + 0.5 * tension), level, 0.005) for f, level in ((340, 1), (810, 0.8), (1650, 0.45))]
        creaks.append((time, random.uniform(0.5, 1) * np.sin(np.pi * (0.1 + 0.8 * tension)), modes(0.03, wood)))
        time += random.uniform(0.8, 1.2) / (32 + 85 * tension)
    return mix(*creaks, (0, 0.3, whoosh(0.55, (1500, 3200), 0.7)), (0, 0.5, band.woodblock()))


def bow_release():
    """The string's slap and twang, and the thump of the limbs."""
    t = clock(0.45)
    string = harmonics(128 * (1 + 0.45 * np.exp(-t / 0.02)), [np.exp(-t * (9 + 3 * n)) / n**0.6 for n in range(1, 19)])
    return mix(
        (0, 0.55, fade(string, 0.001, 0.15)),
        (0, 0.6, chirp(0.12, 260, 90, 0.03)),
        (0, 0.8, burst(0.05, 1200, 6000, 0.008, seed=2)),
        (0.01, 0.45, whoosh(0.22, (4200, 1800), 0.2)),
    )


def arrow_flight(seconds):
    """Air torn by the fletching, which flutters as the arrow spins."""
    flutter = 1 + 0.3 * np.sin(2 * np.pi * 42 * clock(seconds))
    return whoosh(seconds, (3400, 2400, 1300, 800), 0.15) * flutter


def perfect_flight():
    ring = fade(harmonics(contour(0.9, (0, 1050), (1, 2100)), [1, 0.3]), 0.25, 0.55)
    air = (0, 1, arrow_flight(1.0)), (0, 0.7, whoosh(0.9, (250, 600), 0.3))
    return reverb(mix(*air, (0, 0.08, ring), (0.1, 0.1, sparkle(0.7))))


def target_impact():
    """The point's crack, the boss's thud, and the shaft quivering to rest."""
    t = clock(0.45)
    shaft = harmonics(np.full_like(t, 185), [1, 0.7, 0.5, 0.3, 0.15]) * np.sin(np.pi * 27 * t) ** 4 * np.exp(-t / 0.11)
    board = modes(0.2, [(235, 1, 0.04), (410, 0.8, 0.028), (730, 0.6, 0.018), (1290, 0.4, 0.01)])
    crack = burst(0.05, 900, 6000, 0.007, seed=3)
    hit = mix((0, 0.9, crack), (0, 0.6, board), (0, 0.7, chirp(0.18, 190, 70, 0.045)), (0.02, 0.25, fade(shaft, 0.01, 0.1)))
    return reverb(hit, 0.5, 0.12)


def ground_impact():
    soil, grass = burst(0.2, 200, 1100, 0.04, seed=4), burst(0.3, 2000, 6000, 0.07, seed=5)
    return mix((0, 0.7, chirp(0.18, 170, 65, 0.04)), (0, 1, soil), (0.015, 0.14, grass))


def balloon_pop():
    layers = (0, 1, burst(0.12, 500, 7000, 0.016, seed=6)), (0, 0.7, chirp(0.1, 620, 160, 0.025))
    return reverb(mix(*layers), 0.5, 0.3)


def glass_break():
    crack, shards = burst(0.25, 1800, 10000, 0.04, seed=7), scatter(0.55, 34, 2100, 6200, 0.035)
    return reverb(mix((0, 1, crack), (0, 0.4, clink(1150, 0.04)), (0.01, 0.2, shards)), 0.5, 0.15)


def heartbeat():
    def beat(low):  # overdriven, so that a phone's speaker has overtones to play
        return np.tanh(3.5 * chirp(0.22, 2.1 * low, low, 0.04))

    return lowpass(mix((0, 1, beat(58)), (0.26, 0.75, beat(68))), 700)


# Rewards and results


def coin():
    return mix((0, 0.7, clink(hertz(pitch("G6")), 0.04)), (0.065, 1, clink(hertz(pitch("C7")), 0.1)))


def cash_register():
    drawer, coins = burst(0.1, 600, 4000, 0.025, seed=8), scatter(0.4, 12, 2600, 4600, 0.05)
    return reverb(mix((0, 0.8, drawer), (0.09, 0.8, chord(band.bell, "C7 E7", 0)), (0.14, 0.2, coins)))


def reward():
    return reverb(mix((0, 1, run(band.bell, "C5 E5 G5 C6 E6 G6", 0.06)), (0.25, 0.25, scatter(0.6, 16, 2400, 4400, 0.06))))


def new_equipment():
    rise, shine = run(band.harp, "G4 C5 E5 G5", 0.05), chord(band.bell, "C6 E6 G6", 0)
    return reverb(mix((0, 0.5, clink(900, 0.03)), (0.04, 0.7, rise), (0.25, 1, shine), (0.3, 0.2, sparkle(0.5))))


def unlock():
    latch = mix((0, 0.7, clink(1300, 0.012)), (0.09, 1, clink(820, 0.025)), (0.09, 0.8, band.woodblock()))
    return reverb(mix((0, 1, latch), (0.22, 0.7, run(band.bell, "G5 C6 G6", 0.08)), (0.4, 0.15, sparkle(0.4, 8))))


def finale(*hits):
    """A fanfare whose last chord is crowned by a cymbal and chimes."""
    start = hits[-1][0]
    crown = (start, 0.5, band.kick()), (start, 0.2, band.cymbal()), (start + 0.1, 0.1, sparkle(0.9, 16))
    return reverb(mix((0, 1, fanfare(*hits)), *crown), 1.4, 0.3)


def level_passed():
    climb = (0, 0.1, "C4 G4"), (0.12, 0.1, "E4 C5"), (0.24, 0.1, "G4 E5"), (0.36, 0.2, "B4 D5 G5")
    return finale(*climb, (0.6, 0.8, "C3 G4 E5 C6"))


def mission_done():
    return reverb(mix((0, 1, run(band.marimba, "C5 E5 G5", 0.08)), (0.24, 1, chord(band.bell, "E5 C6", 0))))


def all_missions_done():
    return mix((0, 0.6, run(band.bell, "G5 A5 B5 D6 E6", 0.08)), (0.32, 1, finale((0, 0.55, "C4 G4 C5 E5"))))


def search_begins():
    return reverb(mix((0, 0.6, whoosh(0.4, (500, 3000))), (0, 1, run(band.marimba, "C5 D5 G5", 0.09))))


def gift_changes():
    return reverb(mix((0, 1, blip(300, 900)), (0.04, 0.6, run(band.harp, "E5 A5 D6 G6", 0.045))))


def cup_appears():
    return reverb(mix((0, 1, blip(260, 660, 0.14)), (0.05, 0.5, chord(band.bell, "G5 D6", 0))))


def cup_collected():
    return reverb(mix((0, 1, run(band.bell, "E6 G6 C7", 0.055)), (0, 0.4, clink(1568, 0.05))))


def match_won():
    call = [(0.13 * i, 0.09, "E4 G4 C5") for i in range(3)]
    return finale(*call, (0.39, 0.34, "Ab3 Eb4 Ab4 C5"), (0.78, 0.34, "Bb3 F4 Bb4 D5"), (1.17, 1.0, "C3 G4 C5 E5"))


def cup_won():
    roll = mix(*((0.045 * i, 0.1 + 0.025 * i, band.snare(i % 4)) for i in range(12)))
    tune = finale((0, 0.3, "F3 A4 C5 F5"), (0.37, 0.14, "G3 B4 D5 G5"), (0.55, 1.1, "C3 C5 E5 G5 C6"))
    return mix((0, 1, roll), (0.55, 1, tune), (1.1, 0.05, voice.applause(1.8, seed=5)))


def match_lost():
    steps = (0, 0.26, "Eb4 G4"), (0.32, 0.26, "D4 F#4"), (0.64, 0.26, "Db4 F4"), (0.96, 0.9, "C3 C4 Eb4")
    return reverb(lowpass(fanfare(*steps), 1700))


def level_failed():
    sigh, rest = run(band.electric_piano, "G5 Eb5 D5", 0.2), chord(band.electric_piano, "C3 G3 Eb4 C5", 1.0)
    return reverb(mix((0, 0.7, sigh), (0.6, 1, rest)))


def excitement():
    climb = run(band.brass, "C4 E4 G4 C5 E5 G5", 0.05)
    return mix((0, 0.6, whoosh(0.42, (400, 5000), 0.8)), (0, 0.6, climb), (0.32, 1, finale((0, 0.4, "C4 G5 C6"))))


def countdown():
    """Three pips, a second apart."""
    return reverb(mix(*((second, 1, beep(pitch("G5"), 0.2)) for second in range(3))), 0.5, 0.15)


def call(text, excitement, sting, level=0.3):
    """The announcer over a short musical sting."""
    return mix((0, level, sting), (0.03, 1, voice.announce(text, excitement)))


def score_call(points):
    return voice.announce(voice.NUMBERS[points - 1] + ("!" if points >= 8 else "."), points / 10)


# Each clip's name, its loudness and its maker.
CUES = {
    # Menus
    "botton": (TAP, lambda: blip(420, 780)),
    "back": (TAP, lambda: blip(760, 390, 0.11)),
    "bottonA": (TAP, lambda: reverb(run(band.marimba, "G5 C6", 0.07), 0.4, 0.15)),
    "bottonB": (TAP, lambda: reverb(run(band.marimba, "C6 G5", 0.07), 0.4, 0.15)),
    "click_1": (TAP, lambda: mix((0, 1, band.woodblock()), (0, 0.5, blip(500, 523, 0.08)))),
    "click_2": (TAP, lambda: blip(880, 1320, 0.07)),
    "Slide": (TICK, lambda: mix((0, 0.6, whoosh(0.12, (1400, 3000))), (0.07, 0.7, blip(1200, 1050, 0.04)))),
    "jump-back": (TAP, lambda: mix((0, 1, whoosh(0.3, (450, 2600), 0.7)), (0.23, 0.6, blip(330, 520)))),
    "jump-to": (TAP, lambda: whoosh(0.32, (2600, 420), 0.25)),
    # Finding an opponent; the search's tick repeats five times a second
    "findingbegin": (ACTION, search_begins),
    "findopponent": (TICK, lambda: blip(960, 1047, 0.12)),
    "findfinish": (EVENT, lambda: finale((0, 0.1, "D4 G4 B4"), (0.15, 0.35, "C4 G4 C5 E5"))),
    # Shooting
    "BowDraw": (TAP, bow_draw),
    "ArrowShoot": (EVENT, bow_release),
    "Arrow Shot": (ACTION, lambda: arrow_flight(0.65)),
    "Arrow Shot2": (ACTION, perfect_flight),
    "ArrowImpactTarget": (EVENT, target_impact),
    "hitGround": (ACTION, ground_impact),
    "hitBallon": (ACTION, balloon_pop),
    "hitBoli": (ACTION, glass_break),
    "hitError": (ACTION, lambda: mix((0, 1, buzz(pitch("G3"), 0.13)), (0.16, 1, buzz(pitch("Eb3"), 0.28)))),
    "changegift": (ACTION, gift_changes),
    "moveQuickly": (ACTION, lambda: whoosh(0.45, (350, 1200, 5000), 0.65)),
    "heartbeat": (ACTION, heartbeat),
    "cutdown": (ACTION, countdown),
    "excting": (EVENT, excitement),
    # Rewards and results
    "Coin": (ACTION, coin),
    "sale": (ACTION, cash_register),
    "reward": (EVENT, reward),
    "GetEquip": (EVENT, new_equipment),
    "unlock": (EVENT, unlock),
    "cupappear": (ACTION, cup_appears),
    "cupcollect": (ACTION, cup_collected),
    "win_1": (EVENT, mission_done),
    "completetask": (EVENT, all_missions_done),
    "finish": (EVENT, level_passed),
    "piglevelwin": (EVENT, match_won),
    "cupwin": (EVENT, cup_won),
    "lose": (EVENT, match_lost),
    "failfinish": (EVENT, level_failed),
    # The announcer and the crowd
    "ready": (EVENT, lambda: call("Ready?", 0.5, beep(pitch("C5"), 0.15), 0.15)),
    "go": (EVENT, lambda: call("Go!", 1, beep(pitch("C6"), 0.35), 0.15)),
    "niceshoot": (EVENT, lambda: call("Nice shot!", 1, sparkle(0.6), 0.12)),
    "shootmiss": (EVENT, lambda: mix((0, 1, voice.announce("Miss.", 0.1)), (0.25, 0.45, voice.groan()))),
    "you_win_male": (EVENT, lambda: voice.announce("You win!", 0.9)),
    "you_lose_male": (EVENT, lambda: voice.announce("You lose.", 0.1)),
    "applause": (TAP, lambda: voice.applause(2.0, seed=1)),
    "huanhu": (ACTION, voice.cheer),
    **{f"point{points}_male": (EVENT, lambda points=points: score_call(points)) for points in range(1, 11)},
}
