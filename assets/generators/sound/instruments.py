"""Instruments and drums. A tune repeats its notes, so each is rendered only once."""

from functools import cache
from typing import NamedTuple

from .synth import decay, fade, hertz, mix, noise, partials, scaled, sweep


class Instrument(NamedTuple):
    recipe: tuple  # The (frequency ratio, gain, decay rate) of each partial.
    attack: float = 0.003
    release: float = 0.08


MARIMBA = Instrument(((1, 1, 6), (4, 0.35, 22), (9.9, 0.08, 60)), release=0.2)
BELL = Instrument(((1, 1, 3.5), (2, 0.3, 5), (3, 0.12, 8), (5.4, 0.07, 14)), release=0.35)
PIANO = Instrument(((1, 1, 3), (2, 0.45, 5), (3, 0.2, 8), (4, 0.1, 12), (7, 0.04, 30)))
PLUCK = Instrument(((1, 1, 7), (2, 0.6, 10), (3, 0.4, 14), (4, 0.25, 19), (5, 0.15, 25)))
FLUTE = Instrument(((1, 0.8, 0.8), (2, 0.2, 1), (3, 0.08, 2), (1.004, 0.15, 0.5)), 0.025)
REED = Instrument(((1, 0.8, 1.5), (3, 0.26, 2), (5, 0.12, 3), (7, 0.05, 5)), 0.008, 0.04)
BRASS = Instrument(((1, 0.7, 1), (2, 0.42, 1.3), (3, 0.28, 1.8), (4, 0.17, 2.5), (5, 0.1, 3.5),
                    (1.005, 0.2, 1)), 0.015, 0.05)
BASS = Instrument(((1, 1, 2.5), (2, 0.55, 4), (3, 0.25, 7), (4, 0.1, 12)), 0.005, 0.03)
PAD = Instrument(((1, 0.6, 0.3), (1.006, 0.4, 0.3), (2, 0.15, 0.6)), 0.25, 0.3)

DRUMS = {
    "kick": lambda: decay(sweep(150, 42, 0.16), 16),
    "snare": lambda: mix((0, 0.6, decay(noise(3200, 2200, 0.15, 1.2), 26)),
                         (0, 0.35, decay(sweep(230, 170, 0.1), 35))),
    "shaker": lambda: scaled(decay(noise(7000, 7000, 0.06), 60), 0.25),
    "bongo": lambda: scaled(decay(sweep(400, 330, 0.12), 32), 0.5),
    "tom": lambda: scaled(decay(sweep(190, 120, 0.22), 15), 0.65),
    "drip": lambda: scaled(decay(sweep(900, 2100, 0.07), 45), 0.25),
}


@cache
def note(instrument, midi, seconds, gain=1.0):
    tone = partials(hertz(midi), seconds + instrument.release, instrument.recipe)
    return fade(scaled(tone, gain), instrument.attack, instrument.release)


@cache
def drum(name, gain):
    return fade(scaled(DRUMS[name](), gain), attack=0.001)
