"""The stadium announcer, and the crowd that answers him."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from synth import RATE, bandpass, burst, clock, contour, fade, harmonics, highpass, lowpass, mix, reverb, swept_noise, trim

NUMBERS = "One Two Three Four Five Six Seven Eight Nine Ten".split()

# The first three resonances of the mouth, in hertz, for "ah", "eh", "oh" and "oo".
AH, EH, OH, OO = (780, 1250, 2600), (580, 1850, 2600), (560, 900, 2500), (380, 850, 2400)


def speak(text, excitement):
    """Dry speech. Excitement, from 0 to 1, raises the pitch."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "speech.wav"
        height = str(round(36 + 30 * excitement))
        subprocess.run(["espeak-ng", "-v", "en-us+m3", "-s", "138", "-p", height, "-a", "80", "-w", path, text], check=True)
        rate, speech = wavfile.read(path)
    speech = trim(signal.resample_poly(speech.astype(float), RATE, rate), floor=-45)
    return speech / np.abs(speech).max()


def announce(text, excitement=0.5):
    """Speech through a public-address system: compressed, lifted for clarity, and echoed by the far stands."""
    speech = highpass(speak(text, excitement), 100)
    speech = speech + 0.9 * bandpass(speech, 2000, 5500)
    speech = lowpass(np.tanh(1.6 * speech), 7500)
    far = bandpass(speech, 350, 2600)
    return reverb(mix((0, 1, speech), (0.13, 0.2, far), (0.29, 0.08, far)), 1.2, 0.2)


def applause(seconds, seed):
    """Forty people clapping, each at a pace and with hands of their own, and giving up one by one."""
    random = np.random.default_rng(seed)
    claps = []
    for _ in range(40):
        tone, pace, nearness = random.uniform(700, 2000), random.uniform(0.17, 0.27), random.uniform(0.3, 1)
        for time in np.arange(random.uniform(0, 0.3), seconds * random.uniform(0.5, 1), pace):
            clap = burst(0.05, tone, 2.4 * tone, 0.007, random.integers(1 << 30))
            claps.append((time + random.uniform(0, 0.025), nearness * (1 - 0.75 * time / seconds), clap))
    return reverb(mix(*claps), 1.0, 0.6)


def crowd(seconds, vowels, tune, seed):
    """Many voices calling on the vowels. `tune` is the contour of their pitch."""
    random = np.random.default_rng(seed)
    voices = []
    for number in range(48):
        length = seconds * random.uniform(0.55, 1)
        t = clock(length)
        waver = 1 + 0.025 * np.interp(t, np.linspace(0, length, 20), random.standard_normal(20))
        cords = harmonics(random.uniform(150, 420) * contour(length, *tune) * waver, [1 / n for n in range(1, 21)])
        cords += 0.35 * random.standard_normal(len(t))
        resonances = random.uniform(0.9, 1.2) * np.array(vowels[number % len(vowels)])
        mouth = sum(level * bandpass(cords, 0.88 * f, 1.12 * f) for f, level in zip(resonances, (1, 0.8, 0.4)))
        voices.append((random.uniform(0, 0.2), random.uniform(0.4, 1), fade(mouth, 0.15, 0.65 * length)))
    calls = mix(*voices)
    roar = fade(swept_noise(seconds, (700, 1100, 900, 700), 1.2, seed), 0.25, 0.7 * seconds)
    return reverb(mix((0, 1 / np.abs(calls).max(), calls), (0, 0.25, roar)), 1.3, 0.7)


def whistle(seconds, high):
    """A fan's two-finger whistle."""
    glide = high * contour(seconds, (0, 0.65), (0.2, 1), (0.7, 1.03), (1, 0.75))
    return reverb(fade(harmonics(glide, [1, 0.05]), 0.05, seconds / 3), 1.0, 0.6)


def cheer(seconds=2.4):
    voices = crowd(seconds, (AH, EH, AH, OO), ((0, 0.8), (0.2, 1.15), (0.6, 1.12), (1, 0.85)), seed=2)
    whistles = (0.3, 0.04, whistle(0.55, 2500)), (0.95, 0.025, whistle(0.45, 2900))
    return mix((0, 1, voices), (0.2, 0.1, applause(seconds, seed=3)), *whistles)


def groan():
    return crowd(1.3, (OH, OH, OO), ((0, 0.9), (0.2, 0.92), (1, 0.58)), seed=4)
