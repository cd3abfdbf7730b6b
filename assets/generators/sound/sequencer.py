"""Plays a score into one seamless loop.

Scores are written in eighth notes, eight to a bar: '-' holds the note before it and '.' rests.
A melody names its notes. An accompaniment is one bar, repeated under every chord, that names
chord tones: 1 the root, 3 the third, 5 the fifth, 8 the octave, and '135' all three at once.
A drum line is one bar of sixteenths, 'x' for a stroke and 'o' for a soft one.
"""

from typing import NamedTuple

from .instruments import Instrument, drum, note
from .synth import add_into, fade, levelled, pitch, rms, samples

STEPS_PER_BAR = 8
LEVEL_DB = -22  # Well under the effects, which must cut through.
SEAM_SECONDS = 0.004
MELODY_GAIN = 0.55
DRUM_GAINS = {"x": 0.6, "o": 0.3}
ECHO_STEPS = 3


class Accompaniment(NamedTuple):
    instrument: Instrument
    lowest_root: str
    gain: float
    pattern: str


class Section(NamedTuple):
    lead: Instrument
    chords: str  # One to a bar, such as 'C' or 'F#m'.
    melody: str


class Tune(NamedTuple):
    tempo: int
    sections: tuple
    accompaniments: tuple
    drums: dict
    echo: float = 0.15
    swing: float = 0.0  # The share of a step by which every off-beat comes late.


def read_notes(text):
    """Yields the (step, length in steps, token) of every note of a line."""
    tokens = text.replace("|", " ").split()
    for step, token in enumerate(tokens):
        if token not in "-.":
            length = 1
            while tokens[step + length:step + length + 1] == ["-"]:
                length += 1
            yield step, length, token


def chord_tones(name, lowest_root):
    floor = pitch(lowest_root)
    root = floor + (pitch(name.rstrip("m") + "4") - floor) % 12
    return {"1": root, "3": root + (3 if name.endswith("m") else 4), "5": root + 7, "8": root + 12}


class Recording:
    def __init__(self, tune):
        self.tune = tune
        self.step_seconds = 30 / tune.tempo
        self.track = []

    def place(self, step, signal):
        late = self.tune.swing * (1 - abs(step % 2 - 1))
        add_into(self.track, signal, samples((step + late) * self.step_seconds))

    def play(self, step, length, instrument, midi, gain):
        self.place(step, note(instrument, midi, (length - 0.15) * self.step_seconds, gain))

    def play_melody(self, start, section):
        bars = [bar.split() for bar in section.melody.split("|")]
        if [len(bar) for bar in bars] != [STEPS_PER_BAR] * len(section.chords.split()):
            raise ValueError(f"a melody does not fill the bars of '{section.chords}'")
        for step, length, name in read_notes(section.melody):
            for delay, gain in ((0, MELODY_GAIN), (ECHO_STEPS, MELODY_GAIN * self.tune.echo)):
                self.play(start + step + delay, length, section.lead, pitch(name), gain)

    def play_backing(self, start, chord):
        for part in self.tune.accompaniments:
            tones = chord_tones(chord, part.lowest_root)
            for step, length, degrees in read_notes(part.pattern):
                for degree in degrees:
                    self.play(start + step, length, part.instrument, tones[degree], part.gain)
        for name, line in self.tune.drums.items():
            for sixteenth, stroke in enumerate(line):
                if stroke in DRUM_GAINS:
                    self.place(start + sixteenth / 2, drum(name, DRUM_GAINS[stroke]))

    def loop(self, steps):
        """Folds what rings on past the last bar over the first, as a repeat would sound."""
        length = samples(steps * self.step_seconds)
        add_into(self.track, [0.0], length)
        loop = self.track[:length]
        add_into(loop, self.track[length:], 0)
        return loop


def render(tune):
    recording = Recording(tune)
    step = 0
    for section in tune.sections:
        recording.play_melody(step, section)
        for chord in section.chords.split():
            recording.play_backing(step, chord)
            step += STEPS_PER_BAR
    # A decoder starts from silence on every repeat, so the loop touches zero at its seam, where
    # the first beat hides the dip.
    return fade(levelled(recording.loop(step), rms, LEVEL_DB), SEAM_SECONDS, SEAM_SECONDS)
