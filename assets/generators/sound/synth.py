"""The raw material of every sound: a signal is a list of samples, about -1 to 1."""

import math
import random
from itertools import accumulate
from operator import add, mul

RATE = 44100
TAU = 2 * math.pi
CEILING = 0.8  # Leaves room for the overshoot that MP3 coding adds.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def pitch(name):
    """The MIDI number of a note name such as 'C4', 'F#5' or 'Bb3'."""
    accidental = name[1:].count("#") - name[1:].count("b")
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + accidental


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def fade(signal, attack=0.002, release=0.02):
    """Ramps both ends to zero, so that the signal starts and stops without a click."""
    faded = list(signal)
    rise, fall = (min(samples(seconds), len(faded)) for seconds in (attack, release))
    for i in range(rise):
        faded[i] *= i / rise
    for i in range(fall):
        faded[-1 - i] *= i / fall
    return faded


def decay(signal, rate):
    """Lets a signal die away by a factor of e, `rate` times a second."""
    return [value * math.exp(-rate * i / RATE) for i, value in enumerate(signal)]


def swell(signal):
    """Shapes a signal as one smooth hump."""
    return [value * math.sin(math.pi * i / len(signal)) ** 2 for i, value in enumerate(signal)]


def partials(frequency, seconds, recipe):
    """A sum of sines; the recipe lists the (frequency ratio, gain, decay rate) of each."""
    total = [0.0] * samples(seconds)
    for ratio, gain, rate in recipe:
        if frequency * ratio < RATE / 3:
            step, loss = TAU * frequency * ratio / RATE, -rate / RATE
            total = [value + gain * math.exp(loss * i) * math.sin(step * i)
                     for i, value in enumerate(total)]
    return total


def glide(start, end, seconds):
    """One frequency for each sample, sliding evenly in pitch."""
    count = samples(seconds)
    return [start * (end / start) ** (i / count) for i in range(count)]


def sweep(start, end, seconds, edge=0.0, wobble=0.0):
    """A sliding tone. `edge` adds overtones and `wobble` is the depth of a fast vibrato."""
    steps = (TAU * frequency / RATE * (1 + wobble * math.sin(TAU * 18 * i / RATE))
             for i, frequency in enumerate(glide(start, end, seconds)))
    return [math.sin(phase + edge * math.sin(2 * phase)) for phase in accumulate(steps)]


def noise(start, end, seconds, damping=0.8):
    """Noise through a band filter whose centre slides from `start` to `end` hertz."""
    source = random.Random(int(start + end))
    low = band = 0.0
    signal = []
    for frequency in glide(start, end, seconds):
        tuning = 2 * math.sin(math.pi * frequency / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - damping * band)
        signal.append(band)
    return scaled(signal, 1 / max(map(abs, signal)))


def scaled(signal, gain):
    return [value * gain for value in signal]


def add_into(track, signal, start):
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], signal)


def mix(*layers):
    """Sums layers given as (start in seconds, gain, signal)."""
    track = []
    for start, gain, signal in layers:
        add_into(track, fade(scaled(signal, gain), attack=0.001), samples(start))
    return track


def rms(signal):
    return math.sqrt(sum(map(mul, signal, signal)) / len(signal))


def loudness(signal):
    """The level of the loudest tenth of a second, which is how a short sound is heard."""
    window = samples(0.1)
    return max(rms(signal[i:i + window]) for i in range(0, max(1, len(signal) - window), 441))


def levelled(signal, measure, decibels):
    """Brings the measure of a signal to a level, rounding off the peaks that would clip."""
    gain = 10 ** (decibels / 20) / measure(signal) / CEILING
    return [CEILING * math.tanh(value * gain) for value in signal]
