"""The band. A pitched instrument maps (MIDI note, seconds held) to a mono sound; a drum takes a variant number."""

from functools import cache

import numpy as np

from synth import bandpass, burst, chirp, clock, fade, harmonics, hertz, mix, modes, noise


def _vibrato(note, t, depth, rate=5.3):
    """The note's frequency, with a waver that sets in as it is held."""
    return hertz(note) * (1 + depth * np.clip((t - 0.15) / 0.3, 0, 1) * np.sin(2 * np.pi * rate * t))


def _string(note, seconds, plucked_at, sustain, rolloff):
    """A plucked string: where it is plucked decides which partials sound, and the high ones die first."""
    f = hertz(note)
    return modes(
        seconds,
        [
            (f * n, np.sin(np.pi * n * plucked_at) / n**rolloff, sustain / (1 + (f * n / 1100) ** 1.4))
            for n in range(1, 21)
        ],
    )


@cache
def guitar(note, seconds):
    return _string(note, seconds + 0.15, 0.17, 0.7, 1.15)


@cache
def harp(note, seconds):
    return 0.8 * _string(note, seconds + 0.9, 0.36, 0.65, 1.6)


@cache
def bass(note, seconds):
    # Rich in overtones, because a phone's speaker cannot play the fundamental.
    return _string(note, seconds + 0.04, 0.2, 0.55, 1.35)


@cache
def electric_piano(note, seconds):
    t = clock(seconds + 0.2)
    phase = 2 * np.pi * hertz(note) * t
    tine = np.sin(phase + (0.35 + 1.5 * np.exp(-t / 0.22)) * np.sin(phase))
    return fade(0.7 * tine * np.exp(-t / 0.9), 0.003, 0.2)


@cache
def marimba(note, _seconds):
    f = hertz(note)
    return 0.8 * modes(0.9, [(f, 1, 0.24), (2 * f, 0.1, 0.12), (4 * f, 0.35, 0.05), (9.9 * f, 0.1, 0.012)])


@cache
def bell(note, _seconds):
    f = hertz(note)
    return 0.7 * modes(1.8, [(f, 1, 0.5), (2 * f, 0.28, 0.3), (3 * f, 0.1, 0.16), (5.4 * f, 0.1, 0.05)])


@cache
def steel_pan(note, seconds):
    t = clock(seconds + 0.5)
    bloom = 1 - np.exp(-t / 0.02)  # the overtones of a pan swell just after the stroke
    levels = [np.exp(-t / 0.38), 0.7 * bloom * np.exp(-t / 0.24), 0.3 * bloom * np.exp(-t / 0.13), 0.16 * np.exp(-t / 0.07)]
    return fade(0.7 * harmonics(hertz(note) * (1 + 0.008 * np.exp(-t / 0.02)), levels), 0.003, 0.3)


@cache
def flute(note, seconds):
    t = clock(seconds + 0.06)
    tone = harmonics(_vibrato(note, t, 0.005), [1, 0.3, 0.14, 0.04, 0.02])
    breath = bandpass(noise(seconds + 0.06, note), 1500, 4500) * (0.03 + 0.12 * np.exp(-t / 0.04))
    return fade(0.45 * (tone + breath) * (0.75 + 0.25 * np.exp(-t / 0.4)), 0.04, 0.11)


@cache
def brass(note, seconds):
    t = clock(seconds + 0.05)
    brightness = 350 + (1 - np.exp(-t / 0.025)) * (1300 + 1300 * np.exp(-t / 0.18))
    levels = [np.exp(-n * hertz(note) / brightness) / n**0.7 for n in range(1, 21)]
    lip = _vibrato(note, t, 0.004) * (1 - 0.02 * np.exp(-t / 0.02))
    return fade(0.42 * (harmonics(lip, levels) + 0.4 * harmonics(lip * 1.004, levels)), 0.015, 0.08)


@cache
def strings(note, seconds):
    t = clock(seconds + 0.35)
    levels = [np.exp(-n * hertz(note) / 2400) / n for n in range(1, 15)]
    players = ((0.9965, 4.7, 0.6), (1, 5.3, 1), (1.004, 5.9, 0.6))
    section = sum(level * harmonics(_vibrato(note, t, 0.003, rate) * tuning, levels) for tuning, rate, level in players)
    return fade(0.3 * section, min(0.25, seconds), 0.45)


@cache
def kick(variant=0):
    return mix((0, 1, chirp(0.22, 170, 48, 0.07)), (0, 0.2, burst(0.02, 900, 4000, 0.004, variant)))


@cache
def snare(variant=0):
    return mix((0, 0.5, chirp(0.12, 260, 180, 0.03)), (0, 0.8, burst(0.22, 1100, 7500, 0.045, 10 + variant)))


@cache
def clap(variant=0):
    hands = [(0.009 * i, 0.6, burst(0.02, 900, 3200, 0.004, 20 + variant + i)) for i in range(2)]
    return mix(*hands, (0.018, 0.9, burst(0.16, 900, 3600, 0.03, 25 + variant)))


@cache
def hat(variant=0):
    return burst(0.08, 7000, 13000, 0.015, 30 + variant)


@cache
def shaker(variant=0):
    return fade(burst(0.1, 4500, 10000, 0.028, 40 + variant), 0.012, 0.02)


@cache
def cymbal(variant=0):
    return burst(1.8, 4000, 11000, 0.42, 50 + variant)


@cache
def woodblock(variant=0):
    return mix((0, 0.6, modes(0.1, [(880, 1, 0.018), (2350, 0.4, 0.008)])), (0, 0.2, burst(0.01, 1500, 5000, 0.002, variant)))


@cache
def conga(variant=0):
    skin = 200 if variant % 2 else 267
    return mix((0, 0.7, chirp(0.2, skin * 1.2, skin, 0.055)), (0, 0.25, burst(0.03, 700, 3000, 0.006, variant)))


@cache
def sleigh_bells(variant=0):
    random = np.random.default_rng(60 + variant)
    pellets = [(random.uniform(0, 0.035), 0.16, modes(0.25, [(random.uniform(4200, 9000), 1, 0.05)])) for _ in range(22)]
    return mix(*pellets, (0, 0.3, shaker(variant)))
