"""The five looping pieces, and the small sequencer that plays them.

A melody is bars of notes, "E5:3" being E5 for three eighths and "r" a rest. A section has one chord for each bar,
or two joined by a comma. Every piece is a verse, a bridge, and the verse again in fuller dress.
"""

from dataclasses import dataclass

import numpy as np

import instruments as band
from synth import mix, pan, pitch, reflections, samples, wrap

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def parse_chord(name):
    """The pitch class of the chord's root, and its intervals."""
    split = 2 if name[1:2] in ("#", "b") else 1
    return pitch(name[:split] + "0") % 12, CHORD_SHAPES[name[split:]]


def at_or_above(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


def parse_notes(bar):
    """Yields (start, length, name) for each note of a bar, in eighths."""
    start = 0
    for word in bar.split():
        name, _, length = word.partition(":")
        length = float(length or 1)
        yield start, length, name
        start += length


@dataclass
class Section:
    chords: str
    melody: str


class Song:
    """A loop being recorded: begin a section, lay parts over it, begin the next, and render."""

    def __init__(self, bpm, eighths_per_bar=8, swing=0.0):
        self.eighth = 30 / bpm
        self.bar = eighths_per_bar
        self.swing = swing
        self.start = 0  # of the current section, in eighths
        self.section = None
        self.chords = []
        self.tracks = {}  # (stereo position, reverb send) to layers
        self.random = np.random.default_rng(bpm)

    def begin(self, section):
        self.start += len(self.chords) * self.bar
        self.section = section
        self.chords = [[parse_chord(name) for name in bar.split(",")] for bar in section.chords.split()]

    def melody(self, instrument, level, octave=0, position=0.0):
        for start, length, name in self._notes(self.section.melody.split("|")):
            sound = instrument(pitch(name) + 12 * octave, self._held(length))
            self._record(start, sound, level, position, send=1)

    def figure(self, instrument, level, pattern, lowest, position=0.0):
        """Accompanies with one bar's pattern: a digit picks that tone of the chord from `lowest` up, "x" strums all."""
        for start, length, name in self._notes([pattern] * len(self.chords)):
            root, shape = self._chord_at(start)
            tones = sorted(at_or_above(pitch(lowest), root + interval) for interval in shape)
            picked = tones if name == "x" else [(tones + [tone + 12 for tone in tones])[int(name)]]
            strum = mix(*((0.008 * i, 1, instrument(tone, self._held(length))) for i, tone in enumerate(picked)))
            self._record(start, strum, level, position, send=1)

    def pad(self, level):
        """Strings that hold each chord, the low voices on the left and the high on the right."""
        for number, chords in enumerate(self.chords):
            length = self.bar / len(chords)
            for half, (root, shape) in enumerate(chords):
                tones = sorted(at_or_above(pitch("G3"), root + interval) for interval in shape)
                for tone, position in zip(tones, np.linspace(-0.7, 0.7, len(tones))):
                    sound = band.strings(tone, self._held(length))
                    self._record(number * self.bar + half * length, sound, level, position, send=1)

    def bass(self, level, pattern):
        """The pattern's notes are semitones above the chord's root."""
        for start, length, name in self._notes([pattern] * len(self.chords)):
            note = at_or_above(pitch("A1"), self._chord_at(start)[0]) + int(name)
            self._record(start, band.bass(note, self._held(length)), level, 0, send=0)

    def drum(self, drum, level, steps, position=0.0, bars=None):
        """One character for each sixteenth of a bar: "x" is a stroke, "o" a soft one."""
        assert len(steps) == 2 * self.bar, steps
        for number in bars or range(len(self.chords)):
            strokes = [(step, mark) for step, mark in enumerate(steps) if mark != "."]
            for count, (step, mark) in enumerate(strokes):
                force = level if mark == "x" else level / 2
                self._record(number * self.bar + step / 2, drum(count % 4), force, position, send=0.35)

    def render(self, room=1.5, wet=0.3):
        length = samples((self.start + len(self.chords) * self.bar) * self.eighth)
        loop, sent = np.zeros((length, 2)), np.zeros(length)
        for (position, send), layers in self.tracks.items():
            track = wrap(mix(*layers), length)
            loop += pan(track, position)
            sent += send * track
        for side in (0, 1):
            loop[:, side] += wet * wrap(reflections(sent, room, seed=side), length)
        return loop

    def _notes(self, bars):
        assert len(bars) == len(self.chords), "each bar needs its chord"
        for number, bar in enumerate(bars):
            notes = list(parse_notes(bar))
            assert sum(length for _, length, _ in notes) == self.bar, f"the bar '{bar}' does not add up"
            yield from ((number * self.bar + start, length, name) for start, length, name in notes if name != "r")

    def _chord_at(self, eighths):
        chords = self.chords[int(eighths // self.bar)]
        return chords[int(eighths % self.bar * len(chords) / self.bar)]

    def _held(self, eighths):
        return 0.94 * eighths * self.eighth

    def _record(self, eighths, sound, level, position, send):
        late = self.swing * (1 - abs(eighths % 2 - 1))
        # The small lead-in keeps the first downbeat off the loop's seam, where the codec is least exact.
        time = 0.03 + (self.start + eighths + late) * self.eighth
        touch = self.random.uniform(0.88, 1)
        self.tracks.setdefault((position, send), []).append((time, level * touch, sound))


def menu():
    """Easy-going swung pop in C: marimba over an electric piano."""
    verse = Section(
        "C G Am7 Fmaj7 C G F,G C",
        """E5:2 G5 E5 D5 C5:3 | D5:2 G5 D5 B4 G4:3 | A4 C5 E5:2 A5:2 G5 E5 | F5:3 E5 C5:2 r D5 |
           E5:2 G5 E5 D5 C5:2 E5 | D5:2 G5:2 B5:2 A5 G5 | A5:2 F5 A5 G5:2 D5:2 | C5:4 r:4""",
    )
    bridge = Section(
        "Fmaj7 G Em7 Am7 Dm7 Em7 Fmaj7 G7",
        """A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:4 | G5:3 E5 G5:2 B5:2 | A5:3 G5 E5:4 |
           F5:3 E5 D5:2 F5:2 | G5:3 E5 B4:2 E5:2 | A5:2 G5 F5 E5:2 F5:2 | G5:4 r:4""",
    )
    song = Song(106, swing=0.18)
    for section, full in ((verse, False), (bridge, False), (verse, True)):
        song.begin(section)
        song.figure(band.electric_piano, 0.17, "x:3 x:2 r x:2", "G3", -0.35)
        song.bass(0.5, "0:3 0 7:2 12 7")
        song.drum(band.kick, 0.42, "x.....o.x.......")
        song.drum(band.clap, 0.26, "....x.......x...", 0.1)
        song.drum(band.shaker, 0.15, "o.x.o.x.o.x.o.x.", 0.45)
        song.drum(band.conga, 0.3, "........o.x.x.x.", -0.3, bars=[7])
        if section is verse:
            song.melody(band.marimba, 0.68, position=0.1)
        else:
            song.melody(band.flute, 0.44, position=0.1)
            song.figure(band.marimba, 0.2, "0 2 1 3 0 2 1 2", "C4", 0.5)
        if full:
            song.melody(band.bell, 0.1, octave=1, position=-0.2)
            song.figure(band.guitar, 0.14, "r:2 x r:3 x r", "C4", 0.5)
            song.pad(0.08)
    return song.render()


def forest():
    """A lilting folk air in G, in six-eight: flute and picked guitar."""
    verse = Section(
        "G D Em C G C Am D G D Em C G D C G",
        """D5:2 G5 B5:2 G5 | A5:2 F#5 D5:3 | E5:2 G5 B5 A5 G5 | E5:5 r | D5:2 G5 B5:2 D6 | C6:2 B5 G5:3 |
           A5 B5 C6 E5:2 G5 | F#5:5 r | D5:2 G5 B5:2 G5 | A5:2 F#5 D5:2 F#5 | G5:2 B5 E6:2 D6 | C6:3 G5:2 A5 |
           B5:2 G5 D5:2 G5 | F#5 G5 A5 D5:2 F#5 | E5:2 G5 A5:2 G5 | G5:4 r:2""",
    )
    bridge = Section(
        "Em Bm C G Am Em C D",
        """B4:2 E5 G5:2 E5 | F#5:2 D5 B4:3 | C5:2 E5 G5 A5 G5 | D5:5 r |
           C5:2 E5 A5:2 G5 | G5:2 F#5 E5:3 | E5 G5 C6 B5:2 G5 | A5:3 F#5:2 r""",
    )
    song = Song(114, eighths_per_bar=6)
    for section, full in ((verse, False), (bridge, False), (verse, True)):
        song.begin(section)
        song.figure(band.harp, 0.24, "0 2 3 4 3 2", "D3", -0.4)
        song.figure(band.guitar, 0.11, "r:3 x:3", "G3", 0.45)
        song.bass(0.42, "0:3 7:3")
        song.drum(band.shaker, 0.1, "x...o.x.o.o.", 0.4)
        song.drum(band.woodblock, 0.13, "......x.....", -0.3)
        if section is verse:
            song.melody(band.flute, 0.42, position=0.1)
        else:
            song.melody(band.harp, 0.5, position=0.1)
        if full or section is bridge:
            song.pad(0.1)
        if full:
            song.melody(band.marimba, 0.14, octave=-1, position=-0.2)
            song.drum(band.conga, 0.18, "x.........o.", 0.2)
    return song.render(room=1.9, wet=0.36)


def stadium():
    """A driving sports anthem in D: brass, drums and a crowd's clapping."""
    verse = Section(
        "D C G D Bm G A D",
        """D5:3 A4 D5 E5 F#5:2 | G5:3 E5:3 C5:2 | D5:3 B4 D5:2 G5:2 | F#5:6 r:2 |
           F#5:3 D5 B4 D5 F#5:2 | G5:3 A5:3 B5:2 | A5:2 G5 F#5 E5:2 C#5:2 | D5:6 r:2""",
    )
    bridge = Section(
        "Bm G D A Bm G Em A",
        """r B4 D5 F#5:3 E5 D5 | B4:3 D5:3 r:2 | r A4 D5 F#5:3 G5 F#5 | E5:6 r:2 |
           r B4 D5 F#5:3 A5 F#5 | G5:3 D5:3 r:2 | E5:2 F#5:2 G5:2 B5:2 | A5:6 r:2""",
    )
    song = Song(124)
    for section, full in ((verse, False), (bridge, False), (verse, True)):
        song.begin(section)
        song.bass(0.5, "0 0 0 12 0 0 7 12")
        song.pad(0.11)
        song.drum(band.hat, 0.17, "o.x.o.x.o.x.o.xo", 0.35)
        song.drum(band.cymbal, 0.15, "x...............", -0.35, bars=[0])
        song.drum(band.snare, 0.26, "........o.oox.xx", -0.1, bars=[7])
        if section is verse:
            song.melody(band.brass, 0.55)
            song.figure(band.guitar, 0.15, "x r:2 x r:2 x r", "A3", -0.5)
            song.drum(band.kick, 0.5, "x...x...x...x...")
            song.drum(band.snare, 0.32, "....x.......x...")
        else:
            song.melody(band.electric_piano, 0.55)
            song.figure(band.guitar, 0.22, "0 1 2 3 2 1 3 2", "A3", 0.5)
            song.drum(band.kick, 0.5, "x.x.....x.x.....")
        if full or section is bridge:
            song.drum(band.clap, 0.3, "....x.......x...", 0.2)
        if full:
            song.melody(band.brass, 0.22, octave=-1, position=0.3)
            song.melody(band.bell, 0.09, octave=1, position=-0.3)
    return song.render()


def summer():
    """A calypso in F: steel pan, off-beat strumming and congas."""
    verse = Section(
        "F Bb C F F Bb C7 F",
        """A5 A5:2 F5:2 C5 F5 A5 | Bb5 Bb5:2 F5:2 D5:3 | G5 G5:2 E5:2 C5 E5 G5 | A5:3 G5 F5:2 r:2 |
           A5 A5:2 C6:2 A5 G5 F5 | D5 F5:2 Bb5:2 A5 G5 F5 | E5 G5:2 Bb5:2 G5 E5:2 | F5:3 F5 r:4""",
    )
    bridge = Section(
        "Bb C Am Dm Gm C F,Dm Gm,C",
        """D5:3 F5:3 Bb5:2 | G5:3 E5:3 r:2 | C5:3 E5:3 A5:2 | F5:3 D5:3 r:2 |
           Bb4 D5 G5:3 A5 Bb5:2 | C6:3 G5:3 E5:2 | A5:3 G5 F5:2 D5:2 | G5:3 F5 E5:2 r:2""",
    )
    song = Song(116)
    for section, full in ((verse, False), (bridge, False), (verse, True)):
        song.begin(section)
        song.figure(band.guitar, 0.15, "r x r x r x r x", "C4", -0.45)
        song.bass(0.52, "0:3 7:3 0:2")
        song.drum(band.kick, 0.36, "x.......x.......")
        song.drum(band.conga, 0.26, "...o..x....o.ox.", 0.35)
        song.drum(band.shaker, 0.13, "xooxxooxxooxxoox", -0.3)
        song.drum(band.woodblock, 0.16, "x.....x.....x...", 0.5)
        if section is verse:
            song.melody(band.steel_pan, 0.5, position=0.1)
        else:
            song.melody(band.flute, 0.42, position=0.1)
            song.figure(band.steel_pan, 0.11, "x:3 x:3 x:2", "A3", 0.4)
        if full:
            song.figure(band.marimba, 0.22, "0 2 r 1 3 r 2 1", "F3", 0.5)
            song.drum(band.clap, 0.2, "....x.......x...", -0.1)
    return song.render(room=1.2, wet=0.26)


def winter():
    """A music-box waltz in E minor: bells, harp and strings."""
    verse = Section(
        "Em C G D Am Em B7 Em",
        """B5:3 G5 E5:2 | G5:2 C6:2 E6:2 | D6:3 B5 G5:2 | A5:6 |
           C6:3 B5 A5:2 | B5:2 G5:2 E5:2 | F#5:2 A5 G5 F#5 D#5 | E5:6""",
    )
    bridge = Section(
        "C D G Em Am D G B7",
        """E5:2 G5:2 C6:2 | A5:3 G5 F#5:2 | G5:2 B5:2 D6:2 | B5:5 r |
           C6:3 B5 A5 G5 | F#5:2 A5:2 D6:2 | B5:3 A5 G5:2 | F#5:4 r:2""",
    )
    song = Song(104, eighths_per_bar=6)
    for section, full in ((verse, False), (bridge, False), (verse, True)):
        song.begin(section)
        song.figure(band.harp, 0.22, "0 2 3 4 5 3", "E3", -0.4)
        song.bass(0.42, "0:6")
        song.pad(0.13)
        song.drum(band.sleigh_bells, 0.13 if full else 0.08, "o...x...x.o.", 0.4)
        if section is verse:
            song.melody(band.bell, 0.46, position=0.1)
        else:
            song.melody(band.flute, 0.34, position=0.1)
            song.figure(band.bell, 0.05, "r:2 x:2 x:2", "B4", 0.5)
        if full:
            song.melody(band.strings, 0.26, octave=-1, position=-0.2)
    return song.render(room=2.6, wet=0.42)


PIECES = {"UiGMG": menu, "forest": forest, "sportground": stadium, "summer": summer, "winter": winter}
