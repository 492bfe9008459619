"""Filters and rooms. All work on the spectrum, and so treat their input as a loop."""

import numpy as np

from .samples import RATE, amplitude, count_of, curve, die_away, fast_length, fit, mix, number

_WINDOW = 512  # Samples in each slice of a swept filter.
_RINGING = count_of(0.15)  # Room for a filter to ring out in, so that it does not wrap round.

# Two-pole responses at s = i * frequency / corner.
_RESPONSES = {
    "lowpass": lambda s, q: 1 / (s * s + s / q + 1),
    "highpass": lambda s, q: s * s / (s * s + s / q + 1),
    "bandpass": lambda s, q: s / q / (s * s + s / q + 1),
}
FILTERS = tuple(_RESPONSES)


def shape_spectrum(samples, response, periodic):
    """Applies `response(frequencies)`."""
    count = len(samples) if periodic else fast_length(len(samples) + _RINGING)
    gains = response(np.fft.rfftfreq(count, 1 / RATE))
    return np.fft.irfft(np.fft.rfft(samples, count) * gains, count)[:len(samples)]


def apply_filter(samples, kind, corner, q, periodic):
    respond = _RESPONSES[kind]
    if not isinstance(corner, (list, dict)):
        return shape_spectrum(samples, lambda f: respond(1j * f / number(corner), q), periodic)

    count = len(samples) + (0 if periodic else _WINDOW)
    centres = np.arange(0, count, _WINDOW // 4)
    corners = curve(corner, len(samples))
    corners = np.append(corners, np.linspace(corners[-1], corners[0], _WINDOW))[centres]
    slices = (centres[:, None] + np.arange(_WINDOW) - _WINDOW // 2) % count
    window = np.hanning(_WINDOW)
    gains = np.abs(respond(1j * np.fft.rfftfreq(_WINDOW, 1 / RATE) / corners[:, None], q))
    filtered = np.fft.irfft(np.fft.rfft(fit(samples, count)[slices] * window) * gains) * window
    weights = np.bincount(slices.ravel(), np.tile(window**2, len(centres)), count)
    return (np.bincount(slices.ravel(), filtered.ravel(), count) / weights)[:len(samples)]


def resonate(samples, peaks, q, periodic):
    """A body that rings at each of the given frequencies."""
    respond = _RESPONSES["bandpass"]
    return shape_spectrum(
        samples, lambda f: sum(respond(1j * f / number(peak), q) for peak in peaks), periodic)


def echo(samples, delay, decibels):
    if decibels >= 0:
        raise ValueError("each echo must be quieter than the last")
    return mix([(count_of(delay * n), samples * amplitude(decibels * n))
                for n in range(int(-50 / decibels) + 1)])


def reverb(samples, seconds, decibels, random):
    """A diffuse room whose highs die first."""
    count = count_of(seconds)
    bright = random.standard_normal(count)
    dark = apply_filter(bright, "lowpass", 2200, 0.7, periodic=True)
    room = dark * die_away(count, seconds) + 0.3 * bright * die_away(count, seconds / 2)
    room[:count_of(0.012)] = 0
    room *= amplitude(decibels) / np.sqrt(np.sum(room**2))
    room[0] = 1
    total = len(samples) + count
    size = fast_length(total)
    return np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(room, size), size)[:total]
