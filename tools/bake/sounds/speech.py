"""Persian speech from eSpeak NG."""

import re

import numpy as np

from ..job import run_tool
from .samples import RATE, fast_length, trim_end

_ESPEAK_RATE = 22050
_WAV_HEADER = 44
_WORD = re.compile(r"[\w\u200c\u064b-\u0652]+")


def respell(text, pronunciations):
    """Persian leaves short vowels unwritten, so colloquial words need their phonemes given."""

    def respell_word(word):
        return f"[[{pronunciations[word[0]]}]]" if word[0] in pronunciations else word[0]

    return _WORD.sub(respell_word, text)


def speak(text, variant, register, pace):
    """`register` is the pitch from 0 to 99; `pace` is in words a minute."""
    wav = run_tool(["espeak-ng", "-v", f"fa+{variant}", "-p", register, "-s", pace, "-a", 60,
                    "-b", 1, "-z", "--stdout"], text.encode())
    samples = np.frombuffer(wav[_WAV_HEADER:], "<i2").astype(float)
    if not samples.any():
        raise ValueError(f"'{text}' makes no sound")
    padded = fast_length(len(samples))
    return trim_end(np.fft.irfft(np.fft.rfft(samples, padded), round(padded * RATE / _ESPEAK_RATE)))
