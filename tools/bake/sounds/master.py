"""The last steps of every clip: its level and its encoding."""

import numpy as np

from ..job import run_tool
from .effects import shape_spectrum
from .samples import RATE, amplitude, count_of, fit

_CEILING = amplitude(-2)  # Vorbis may overshoot the peak that it was given.
_BLOCK = count_of(0.1)
_VORBIS_QUALITY = 8  # At 5, the error in the first samples makes a smooth loop tick.


def _hearing(frequencies):
    """Deaf to rumble and 4 dB keener above 1.5 kHz, like the broadcasters' K weighting."""
    squared = frequencies**2
    return squared / (squared + 60**2) * (1 + 0.58 * squared / (squared + 1500**2))


def loudness_of(samples):
    """Decibels below full scale of the weighted signal, leaving out its pauses and its tail."""
    channels = samples.reshape(len(samples), -1).T
    heard = [shape_spectrum(channel, _hearing, periodic=False) for channel in channels]
    power = np.mean(np.square(heard), axis=0)
    blocks = fit(power, -(-len(power) // _BLOCK) * _BLOCK).reshape(-1, _BLOCK).mean(axis=1)
    return 10 * np.log10(blocks[blocks >= blocks.mean() / 4].mean())


def level(samples, loudness):
    """As loud as asked, or as loud as the peaks allow."""
    peak = np.abs(samples).max()
    if not 0 < peak < np.inf:
        raise ValueError("the clip is silent")
    return samples * min(amplitude(loudness - loudness_of(samples)), _CEILING / peak)


def encode(samples):
    # -R fixes the stream's serial number, so that the same samples give the same file.
    return run_tool(["sox", "-R", "-t", "f32", "-r", RATE, "-c", samples.ndim, "-",
                     "-t", "ogg", "-C", _VORBIS_QUALITY, "--comment", "", "-"],
                    samples.astype(np.float32).tobytes())
