"""The sound effects, by file name."""

from .instruments import BELL, BRASS, MARIMBA, PLUCK, REED, note
from .synth import decay, fade, levelled, loudness, mix, noise, partials, pitch, sweep, swell

LOUDNESS_DB = -16
STEEL = ((1, 1, 22), (2.76, 0.6, 30), (5.4, 0.35, 45), (8.9, 0.15, 60))
WOOD = ((1, 1, 45), (2.3, 0.5, 70), (3.9, 0.25, 110))


def run(instrument, names, step, hold):
    """Notes `step` seconds apart, the last one held."""
    *passing, last = map(pitch, names.split())
    notes = [note(instrument, midi, step) for midi in passing] + [note(instrument, last, hold)]
    return mix(*((i * step, 1, tone) for i, tone in enumerate(notes)))


def chord(instrument, names, hold):
    notes = [note(instrument, pitch(name), hold) for name in names.split()]
    return mix(*((0, 1 / len(notes), tone) for tone in notes))


def thump(frequency, seconds):
    return decay(sweep(frequency, frequency / 3, seconds, edge=0.4), 4 / seconds)


def crunch(frequency, seconds):
    return decay(noise(frequency, frequency / 2.5, seconds), 4 / seconds)


def whoosh(start, end, seconds):
    return swell(noise(start, end, seconds, damping=0.35))


def bubble(frequency):
    return decay(sweep(frequency, frequency * 2.4, 0.09), 22)


def rubble():
    return mix((0, 0.8, thump(240, 0.12)), (0, 1, crunch(2200, 0.14)),
               (0.07, 0.6, crunch(1500, 0.1)), (0.14, 0.4, crunch(2600, 0.08)),
               (0.2, 0.25, crunch(1200, 0.1)))


def fanfare():
    return mix((0, 1, run(BRASS, "G4 C5 E5 G5 G5 E5 G5 C6", 0.11, 0.7)),
               (0.77, 1.3, chord(BRASS, "C4 E4 G4 E5", 0.7)),
               (0.77, 0.35, run(BELL, "C6 E6 G6 C7", 0.07, 0.5)))


def creaking_lid():
    return mix((0, 0.35, swell(sweep(110, 190, 0.3, edge=4, wobble=0.12))),
               (0.26, 0.9, partials(210, 0.15, WOOD)), (0.3, 0.2, whoosh(2500, 7000, 0.6)),
               (0.32, 0.7, run(BELL, "D5 F#5 A5 B5 D6 F#6 A6 D7", 0.06, 0.5)))


EFFECTS = {
    "button": lambda: mix((0, 1, decay(sweep(620, 980, 0.09), 38)),
                          (0, 0.3, partials(1250, 0.05, WOOD))),
    "collect": lambda: run(BELL, "A5 C#6 A6", 0.05, 0.08),
    "hit_brick": rubble,
    "hit_dart_mob": lambda: mix((0, 1, partials(520, 0.1, WOOD)), (0, 0.5, crunch(4200, 0.05)),
                                (0.02, 0.6, decay(sweep(420, 300, 0.25, 0.8, 0.15), 14))),
    "hit_freeze": lambda: mix((0, 0.5, crunch(7000, 0.4)),
                              (0, 0.6, run(BELL, "E7 B6 F7 C7 G6", 0.04, 0.1))),
    "hit_oil": lambda: mix((0, 0.6, crunch(700, 0.2)), (0, 1, bubble(170)),
                           (0.09, 0.8, bubble(240)), (0.19, 0.6, bubble(200))),
    "hit_slow": lambda: decay(sweep(640, 130, 0.6, edge=0.7, wobble=0.05), 3),
    "hit_unbroken": lambda: mix((0, 0.8, partials(410, 0.22, STEEL)), (0, 0.7, thump(170, 0.08))),
    "jump": lambda: decay(sweep(270, 760, 0.19, edge=0.5), 9),
    "pvp_lose": lambda: mix((0, 1, run(REED, "G4 Eb4 D4 C4", 0.26, 0.7)),
                            (0.78, 0.9, chord(BRASS, "C3 Eb3 G3", 0.7))),
    "pvp_win": fanfare,
    "throw_ball": lambda: mix((0, 1, whoosh(280, 800, 0.28)),
                              (0, 0.35, swell(sweep(140, 260, 0.2)))),
    "throw_dart": lambda: mix((0, 1, whoosh(2400, 5200, 0.16)),
                              (0.02, 0.15, swell(sweep(2100, 1300, 0.16)))),
    "upgr_complete": lambda: mix((0, 1, run(MARIMBA, "F4 A4 C5 F5 A5 C6 F6", 0.07, 0.4)),
                                 (0.42, 1.4, chord(BELL, "F5 A5 C6 G6", 0.8))),
    "chem_gio": lambda: whoosh(2600, 600, 0.2),
    "danh_trung": lambda: mix((0, 1, thump(260, 0.2)), (0, 0.8, crunch(1700, 0.08)),
                              (0.1, 0.15, run(BELL, "G6 E6 G6", 0.07, 0.05))),
    "openchest": creaking_lid,
    "unavailable": lambda: run(PLUCK, "Bb3 F3", 0.13, 0.25),
}


def render(name):
    return fade(levelled(EFFECTS[name](), loudness, LOUDNESS_DB), attack=0.001)


def build(out):
    for name in EFFECTS:
        out.sound(f"sounds/{name}.mp3", render, name)
