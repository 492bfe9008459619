"""The raw voices that layers start from."""

import numpy as np

from .samples import RATE, curve, die_away, times

_HIGHEST = 0.45 * RATE  # Partials above this are left out, so that nothing aliases.
_TABLE_SIZE = 4096

# The strength of harmonic n.
_WAVES = {
    "sine": lambda n: 1.0 * (n == 1),
    "triangle": lambda n: n % 2 * (-1.0) ** (n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 1 / n,
    "pulse": lambda n: np.sin(0.15 * np.pi * n) / n,
}

# The power of frequency by which a noise's spectrum falls.
_NOISES = {"white": 0, "pink": 0.5, "brown": 1}


def _choose(table, name):
    if name not in table:
        raise ValueError(f"'{name}' is not one of {', '.join(table)}")
    return table[name]


def wander(count, rate, random):
    """A smooth random signal within -1..1 that changes `rate` times a second and repeats."""
    points = max(2, round(rate * count / RATE))
    values = random.uniform(-1, 1, points)
    index, fraction = np.divmod(np.arange(count) * points / count, 1)
    index = index.astype(int)
    eased = (1 - np.cos(np.pi * fraction)) / 2
    return values[index] * (1 - eased) + values[(index + 1) % points] * eased


def cycles(frequencies, periodic):
    """The running phase in turns; in a loop it is stretched to end on a whole turn."""
    phase = np.cumsum(frequencies) / RATE
    return phase * max(1, round(phase[-1])) / phase[-1] if periodic else phase


def wobble(rate, count, periodic):
    return np.sin(2 * np.pi * cycles(curve(rate, count), periodic))


def tone(wave, frequencies, periodic, start, fm=None):
    """`wave` is a name or a list of harmonics, `start` a phase and `fm` (ratio, index curve)."""
    if isinstance(wave, list):
        strengths = np.array(wave, float)
    else:
        strengths = _choose(_WAVES, wave)(np.arange(1, _TABLE_SIZE // 8))
    strengths = strengths[:max(1, int(_HIGHEST / frequencies.max()))]
    table = np.fft.irfft(np.concatenate([[0], -1j * strengths]), _TABLE_SIZE)
    phase = start + cycles(frequencies, periodic)
    if fm:
        modulator = np.sin(2 * np.pi * cycles(frequencies * fm[0], periodic))
        phase = phase + curve(fm[1], len(phase)) * modulator / (2 * np.pi)
    return np.interp(phase % 1, np.linspace(0, 1, _TABLE_SIZE + 1), np.append(table, table[0]))


def noise(colour, count, random):
    """Shaped in the spectrum, so that its end runs on into its start."""
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    slope = (frequencies > 30) / np.maximum(frequencies, 30) ** _choose(_NOISES, colour)
    return np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * slope, count)


def modes(partials, frequencies, ring):
    """A struck object. Each partial is (frequency ratio, strength, share of the ringing time)."""
    phase = 2 * np.pi * cycles(frequencies, periodic=False)
    return sum((strength * np.sin(ratio * phase) * die_away(len(phase), ring * share)
                for ratio, strength, share in partials if ratio * frequencies.max() < _HIGHEST),
               np.zeros(len(phase)))


def pluck(place, frequencies, ring):
    """Two stiff strings, slightly apart in pitch, struck at `place` along its length."""
    string = [(n * (1 + 0.0001 * n * n), np.sin(np.pi * n * place) / n, n**-0.6)
              for n in range(1, 15)]
    beating = 1 + 0.25 * np.cos(2 * np.pi * 0.004 * frequencies[0] * times(len(frequencies)))
    return modes(string, frequencies, ring) * beating
