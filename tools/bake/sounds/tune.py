"""ABC tunes, played on a General MIDI sound font."""

import re
import tempfile
from pathlib import Path

import numpy as np

from ..job import BakeError, run_tool
from .samples import RATE, count_of, fold, semitone_of, trim_end

_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_LOUDNESS = -20
_TICKS_PER_QUARTER = 480
_TICKS_PER_EIGHTH = 240
_DRUM_CHANNEL = 9
_SYNTH_SETTINGS = ["player.reset-synth=0", "synth.chorus.active=0", "synth.reverb.room-size=0.55",
                   "synth.reverb.damp=0.4", "synth.reverb.width=0.8", "synth.reverb.level=0.6"]
_REVERB_SEND = 45
_COMPLAINT = re.compile(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*)", re.MULTILINE)


class Tune:
    def __init__(self, job, name):
        self._name = name
        self._text = job.read(name).decode()
        self.loudness = float(self._directive("loudness") or _LOUDNESS)

    def render(self):
        """Stereo samples; a tune marked `%%loop` is exactly as long as its bars."""
        with tempfile.TemporaryDirectory(prefix="kolvar-tune-") as scratch:
            score, midi, commands, sound = (Path(scratch, name) for name in
                                            ("tune.abc", "tune.mid", "commands", "tune.raw"))
            score.write_text(self._text, encoding="utf-8")
            self._refuse_complaints(run_tool(["abc2midi", score, "-o", midi]).decode())
            commands.write_text(self._synth_commands())
            run_tool(["fluidsynth", "-niq", "-f", commands, "-r", RATE, "-T", "raw", "-O", "float",
                      "-F", sound, *(f"-o{each}" for each in _SYNTH_SETTINGS), _SOUND_FONT, midi])
            samples = np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)
            if self._directive("loop") is None:
                return trim_end(samples)
            return fold(samples, count_of(_written_seconds(midi)))

    def _directive(self, name):
        found = re.search(rf"^%%{name}\b([^%\n]*)", self._text, re.MULTILINE)
        return found and found[1].strip()

    def _refuse_complaints(self, log):
        """A bar of the wrong length is only a warning to abc2midi, but it derails the voices."""
        if found := _COMPLAINT.search(log):
            raise BakeError(found[2], found[1] and int(found[1]), self._name)

    def _synth_commands(self):
        """Quarter tones retune a note in every octave, as on a dulcimer: bends would smear it."""
        lowered = {semitone_of(letter) for letter in (self._directive("koron") or "").split()}
        commands = ["tuning mode 0 0"]
        commands += [f"tune 0 0 {key} {key * 100 - 50}" for key in range(1, 128)
                     if key % 12 in lowered]
        for channel in range(16):
            commands.append(f"cc {channel} 91 {_REVERB_SEND}")
            if channel != _DRUM_CHANNEL:
                commands.append(f"settuning {channel} 0 0")
        return "\n".join(commands) + "\n"


def _written_seconds(midi):
    """The length of the score. abc2midi ends each track a few ticks after its last bar."""
    events = run_tool(["mftext", midi]).decode(errors="replace")
    tempos = set(re.findall(r"microseconds-per-MIDI-quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise BakeError("a looping tune must keep one tempo")
    ticks = max(map(int, re.findall(r"Time=(\d+)\s+Meta event, end of track", events)))
    ticks = round(ticks / _TICKS_PER_EIGHTH) * _TICKS_PER_EIGHTH
    return ticks / _TICKS_PER_QUARTER * int(tempos.pop()) / 1e6
