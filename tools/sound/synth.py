"""Signal building blocks. A sound is a float array at RATE: shape (n,) for mono, (n, 2) for stereo."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
HIGHEST_PARTIAL = 15000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample of a sound that long."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def pitch(name):
    """The MIDI number of a note name such as "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]]


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


# Sources


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def phase_of(frequency):
    """The running phase of an oscillator whose frequency is given for each sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def harmonics(frequency, levels):
    """A band-limited tone on a frequency curve. Each harmonic's level is a number or an envelope."""
    phase = phase_of(frequency)
    audible = levels[: int(HIGHEST_PARTIAL / frequency.max())]
    return sum(level * np.sin(number * phase) for number, level in enumerate(audible, 1))


def modes(seconds, partials):
    """A struck or plucked body: sines given as (frequency, level, decay time)."""
    t = clock(seconds)
    ringing = sum(
        level * np.sin(2 * np.pi * frequency * t) * np.exp(-t / decay)
        for frequency, level, decay in partials
        if frequency < HIGHEST_PARTIAL
    )
    return fade(ringing, 0.001, seconds / 4)


def chirp(seconds, start, end, decay):
    """A dying sine that slides quickly from one frequency to another: a drum skin, a bubble, a thump."""
    t = clock(seconds)
    frequency = end + (start - end) * np.exp(-5 * t / seconds)
    return fade(np.sin(phase_of(frequency)) * np.exp(-t / decay), 0.001, seconds / 4)


def burst(seconds, low, high, decay, seed):
    """A dying puff of noise between two frequencies."""
    puff = bandpass(noise(seconds, seed), low, high)
    return fade(0.4 * puff / puff.std() * np.exp(-clock(seconds) / decay), 0.0005, seconds / 4)


def swept_noise(seconds, centres, octaves, seed):
    """Noise in a band whose centre travels through the given frequencies."""
    bins, times, spectrum = signal.stft(noise(seconds, seed), RATE, nperseg=512)
    centre = np.interp(times, np.linspace(0, seconds, len(centres)), np.log2(centres))
    band = np.exp(-(((np.log2(bins + 1)[:, None] - centre) / octaves) ** 2)) / np.sqrt(2**centre)
    swept = signal.istft(spectrum * band, RATE)[1][: samples(seconds)]
    return 0.4 * swept / swept.std()


# Shaping


def contour(seconds, *points):
    """A line through (share of the duration, value) points."""
    shares, values = zip(*points)
    return np.interp(clock(seconds) / seconds, shares, values)


def fade(sound, attack, release):
    """Eases a mono sound in and out."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def _butterworth(sound, edges, kind):
    return signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge):
    return _butterworth(sound, edge, "lowpass")


def highpass(sound, edge):
    return _butterworth(sound, edge, "highpass")


def bandpass(sound, low, high):
    return _butterworth(sound, (low, high), "bandpass")


def mix(*layers):
    """Sums mono layers given as (start time, level, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += level * sound
    return total


def pan(sound, position):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def reflections(sound, seconds, seed=0):
    """What a space that rings that long gives back of a mono sound. Highs die first."""
    t = clock(seconds)
    scatter = highpass(noise(seconds, 900 + seed), 220)
    response = lowpass(scatter, 2200) * np.exp(-6.9 * t / seconds)
    response += 0.4 * bandpass(scatter, 2200, 7000) * np.exp(-12 * t / seconds)
    response = fade(response, 0.03, 0.05)
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def reverb(sound, seconds=0.9, wet=0.25):
    return mix((0, 1, sound), (0, wet, reflections(sound, seconds)))


def wrap(sound, length):
    """Folds whatever rings past `length` samples back onto the start, so that the result loops without a seam."""
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        lap = sound[start : start + length]
        loop[: len(lap)] += lap
    return loop


# Levels


def _heard_power(sound):
    """Power per sample, weighted about as a broadcast loudness meter does."""
    weighted = highpass(sound, 60)
    weighted = weighted + 0.58 * signal.sosfilt(signal.butter(1, 1700, "highpass", fs=RATE, output="sos"), weighted, axis=0)
    return (weighted**2).reshape(len(sound), -1).mean(axis=1)


def mean_loudness(sound):
    """In decibels below full scale."""
    return 10 * np.log10(_heard_power(sound).mean())


def peak_loudness(sound):
    """That of the loudest fifth of a second, which is how the ear judges a short sound."""
    return 10 * np.log10(ndimage.uniform_filter1d(_heard_power(sound), samples(0.2), mode="constant").max())


def limit(sound, ceiling, looped=False):
    """Turns the level down smoothly around each peak that would pass the ceiling."""
    edges, window = "wrap" if looped else "nearest", samples(0.008) | 1
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), window, mode=edges)
    return (sound.T * ndimage.uniform_filter1d(allowed, window, mode=edges)).T


def trim(sound, floor=-54):
    """Cuts the near silence off both ends of a mono sound."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    return fade(sound[audible[0] : audible[-1]], 0.0005, 0.015)
