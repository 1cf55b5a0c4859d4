#!/usr/bin/python3
"""Makes resources/sound/NAME.ogg for every piece of music and every cue, or only for the names given.

Each file is decoded again and measured, so that a silent, clipped or clicking clip stops the run.
"""

import subprocess
import sys

import numpy as np

from cues import CUES
from music import PIECES
from outputs import output
from synth import RATE, gain, highpass, limit, mean_loudness, peak_loudness, samples, trim

MUSIC_LOUDNESS = -23  # under the cues, which must cut through it
CEILING = gain(-4)  # leaves room for clips that overlap


def master(sound, target, measure, looped=False):
    """Brings a sound to its loudness. Limiting takes a little away, so a second pass makes that up."""
    for _ in range(2):
        sound = limit(sound * gain(target - measure(sound)), CEILING, looped)
    return sound


def encode(name, sound, quality):
    """Writes the clip and returns what a player of that file will hear."""
    path = output(f"sound/{name}.ogg")
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed stream serial number makes the same sound give the same bytes.
    options = f"--quiet --raw --raw-chan={channels} --raw-rate={RATE} --serial=1 --quality={quality}".split()
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=pcm, check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(sound.shape) / 32768


def require(name, condition, fault):
    if not condition:
        sys.exit(f"{name}: {fault}")


def check_level(name, heard, loudness, target):
    peak = 20 * np.log10(np.abs(heard).max())
    print(f"{name:18} {len(heard) / RATE:6.2f} s   loudness {loudness:5.1f} dB   peak {peak:5.1f} dB")
    require(name, peak < -1, "too near clipping")
    require(name, abs(loudness - target) < 2, f"its loudness should be {target} dB")


def make_music(name):
    heard = encode(name, master(PIECES[name](), MUSIC_LOUDNESS, mean_loudness, looped=True), quality=3)
    check_level(name, heard, mean_loudness(heard), MUSIC_LOUDNESS)
    require(name, len(heard) >= samples(30), "too short a loop")
    # A click is a sharper bend in the waveform than the music itself makes nearby.
    edge = samples(0.02)
    bends = np.abs(np.diff(np.concatenate([heard[-edge:], heard[:edge]]), 2, axis=0)).max(axis=1)
    at_seam = [edge - 2, edge - 1]
    require(name, bends[at_seam].max() <= max(np.delete(bends, at_seam).max(), gain(-46)), "clicks at the seam")


def make_cue(name):
    target, maker = CUES[name]
    sound = master(trim(highpass(maker(), 35)), target, peak_loudness)
    heard = encode(name, np.pad(sound, samples(0.004)), quality=4)  # the codec smears a sharp attack a little earlier
    check_level(name, heard, peak_loudness(heard), target)
    require(name, np.abs(heard[[0, -1]]).max() < gain(-40), "starts or ends with a click")


def main():
    for name in sys.argv[1:] or [*PIECES, *CUES]:
        require(name, name in PIECES or name in CUES, "no such clip")
        (make_music if name in PIECES else make_cue)(name)


if __name__ == "__main__":
    main()
