"""Small operations on arrays of samples. Time is the first axis."""

import re

import numpy as np

RATE = 32000

_NOTE = re.compile(r"([A-G])([#bk]?)(\d)")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1, "k": -0.5}  # k is the koron, a quarter tone flat


def semitone_of(letter, accidental=""):
    """Semitones above C."""
    return _SEMITONES[letter] + _ACCIDENTALS[accidental]


def number(value):
    """A number as it stands, or the frequency of a note such as "F#4"."""
    if not isinstance(value, str):
        return float(value)
    note = _NOTE.fullmatch(value)
    if not note:
        raise ValueError(f"'{value}' is neither a number nor a note")
    key = 12 * (int(note[3]) + 1) + semitone_of(note[1], note[2])
    return 440 * 2 ** ((key - 69) / 12)


def count_of(seconds):
    return round(seconds * RATE)


def times(count):
    return np.arange(count) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def curve(value, count):
    """A constant, evenly spaced values in a list, or a mapping from fractions (0..1) to values."""
    if isinstance(value, dict):
        places, values = list(value), list(value.values())
    else:
        values = value if isinstance(value, list) else [value]
        places = np.linspace(0, 1, len(values))
    return np.interp(np.linspace(0, 1, count), places, [number(each) for each in values])


def die_away(count, seconds):
    """An envelope that falls by 60 dB in the given time."""
    return 1000 ** (-times(count) / seconds)


def to_unit_peak(samples):
    peak = np.abs(samples).max()
    return samples / peak if peak > 0 else samples


def fit(samples, count):
    """Cut, or padded with silence."""
    padding = [(0, max(0, count - len(samples)))] + [(0, 0)] * (samples.ndim - 1)
    return np.pad(samples[:count], padding)


def fold(samples, count):
    """Lays whatever rings past the end of a loop over its start."""
    turns = -(-len(samples) // count)
    return fit(samples, turns * count).reshape(turns, count, *samples.shape[1:]).sum(axis=0)


def mix(placed):
    """The sum of (start, samples) pairs."""
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start:start + len(samples)] += samples
    return total


def trim_end(samples):
    """Without the inaudible tail: rules wait on a clip's length."""
    size = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    return samples[:np.flatnonzero(size >= size.max() * amplitude(-56))[-1] + 1]


def fast_length(count):
    """The least length from `count` up that the FFT is quick at."""
    return min(odd << max(0, (-(-count // odd) - 1).bit_length()) for odd in (1, 3, 5, 9, 15))
