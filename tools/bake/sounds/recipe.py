"""Reads a file of clips and renders their layers. docs/baking.md describes every key."""

import zlib

import numpy as np

from ..job import BakeError
from ..yaml_reader import Mapping, read_yaml
from . import effects, master, sources, speech
from .samples import (amplitude, count_of, curve, die_away, fit, fold, mix, number, to_unit_peak,
                      trim_end)
from .tune import Tune

_SECTIONS = {"include", "patches", "pronounce", "defaults", "clips"}
_SOURCES = {"tone", "noise", "modes", "pluck", "say", "tune", "layers", "sequence"}
_KEYS = _SOURCES | set(effects.FILTERS) | {
    "length", "pitch", "transpose", "vibrato", "drift", "fm", "ring", "voice", "register", "pace",
    "gap", "resonate", "q", "drive", "tremolo", "flutter", "shape", "attack", "decay", "release",
    "at", "gain", "notes", "repeat", "every", "rise", "fade", "scatter", "vary", "echo", "reverb"}
_LOUDNESS = -18
_SHORTEST_ATTACK = 0.001  # Seconds; a harder edge than these two clicks.
_SHORTEST_RELEASE = 0.008
_REST = "-"


class Recipe:
    def __init__(self, job):
        self.job = job
        self.patches = {}
        self.pronunciations = {}
        self._file = self._read(job.name)

    def render_clips(self):
        """Yields each clip's name and its finished samples."""
        clips = self._file.get("clips")
        if not isinstance(clips, Mapping):
            raise self._file.error("'clips' must map names to recipes")
        for name, written in clips.items():
            if isinstance(written, str):
                written = _merged(clips, {}, {"say": written})
            layer = _merged(written, self._file.get("defaults", {}), written)
            try:
                yield name, self._render_clip(name, self.expand(layer))
            except BakeError as error:
                raise BakeError(f"{name}: {error}", error.line, error.name) from None
            except ValueError as error:
                raise layer.error(f"{name}: {error}") from None

    def expand(self, layer, within=()):
        """The layer with its `use` replaced by the keys of that patch."""
        if not isinstance(layer, Mapping):
            raise ValueError(f"a layer must be a mapping, not '{layer}'")
        own = {key: value for key, value in layer.items() if key != "use"}
        patch = layer.get("use")
        if patch is None:
            return _merged(layer, {}, own)
        if patch not in self.patches or patch in within:
            raise layer.error(f"patch '{patch}' is unknown or uses itself")
        return _merged(layer, self.expand(self.patches[patch], (*within, patch)), own)

    def _read(self, name):
        file = read_yaml(self.job, name)
        if not isinstance(file, Mapping) or file.keys() - _SECTIONS:
            raise BakeError(f"the sections are {', '.join(sorted(_SECTIONS))}", 1, name)
        for included in file.get("include", []):
            self._read(self.job.resolve(included, name))
        self.patches |= file.get("patches", {})
        self.pronunciations |= file.get("pronounce", {})
        return file

    def _render_clip(self, name, layer):
        loudness, loop = layer.pop("loudness", _LOUDNESS), layer.pop("loop", None)
        # Seeded by name: a clip sounds the same at every bake, whatever happens to its neighbours.
        random = np.random.default_rng(zlib.crc32(f"{self.job.stem}/{name}".encode()))
        samples = _Renderer(self, random).render(layer, 0, loop and count_of(loop))
        samples = fold(samples, count_of(loop)) if loop else trim_end(samples)
        samples = effects.apply_filter(samples, "highpass", 25, 0.7, periodic=bool(loop))
        if not loop:
            samples = samples * _edges(len(samples), 0, _SHORTEST_RELEASE)
        return master.level(samples, loudness)


def _merged(place, base, own):
    """`own` over `base`, as a mapping whose errors point at `place`."""
    if not isinstance(place, Mapping):
        raise BakeError(f"a clip must be a text or a mapping, not '{place}'")
    merged = Mapping({**base, **own})
    merged.name, merged.line = place.name, place.line
    return merged


def _edges(count, attack, release):
    index = np.arange(count)
    return (np.minimum(1, (index + 1) / max(1, count_of(attack)))
            * np.minimum(1, (count - 1 - index) / max(1, count_of(release))))


class _Renderer:
    """Renders the layers of one clip.

    `transpose` is in semitones. `loop` is the length in samples of the loop that a layer lies in;
    a layer there with no length of its own is a bed: it fills the loop and is made periodic.
    """

    def __init__(self, recipe, random):
        self._recipe = recipe
        self._random = random

    def render(self, layer, transpose, loop):
        if unknown := layer.keys() - _KEYS:
            raise layer.error(f"unknown key '{min(map(str, unknown))}'")
        if len(layer.keys() & _SOURCES) != 1:
            raise layer.error(f"a layer needs exactly one of {', '.join(sorted(_SOURCES))}")
        try:
            return self._render_strikes(layer, transpose + layer.get("transpose", 0), loop)
        except (ValueError, TypeError, IndexError, ZeroDivisionError) as error:
            raise layer.error(str(error)) from None

    def _render_strikes(self, layer, transpose, loop):
        is_event = layer.keys() & {"length", "decay", "at", "notes", "repeat", "modes", "pluck",
                                   "say", "tune", "sequence"}
        samples = mix([(start, gain * self._strike(layer, transpose + shift, not is_event and loop))
                       for start, shift, gain in self._schedule(layer)])
        if "echo" in layer:
            samples = effects.echo(samples, *layer["echo"])
        if "reverb" in layer:
            samples = effects.reverb(samples, *layer["reverb"], self._random)
        return samples * amplitude(layer.get("gain", 0))

    def _schedule(self, layer):
        """Yields the start, transposition and gain of each time that the layer sounds."""
        notes = layer["notes"].split() if "notes" in layer else [None]
        notes *= layer.get("repeat", 1)
        steps = curve(layer.get("every", 0), len(notes))
        starts = layer.get("at", 0) + np.cumsum(steps) - steps
        for index, (note, start) in enumerate(zip(notes, starts)):
            if note == _REST:
                continue
            shift = index * layer.get("rise", 0)
            shift += layer.get("vary", 0) * self._random.uniform(-1, 1)
            if note:
                shift += 12 * np.log2(number(note) / number("A4"))
            decibels = index * layer.get("fade", 0)
            if "scatter" in layer:
                start += self._random.uniform(0, layer["scatter"])
                decibels -= self._random.uniform(0, 6)
            yield count_of(start), shift, amplitude(decibels)

    def _strike(self, layer, transpose, loop):
        """One sounding of a layer, with a peak of 1 before its envelope."""
        periodic = bool(loop)
        samples = self._source(layer, transpose, loop)
        count = len(samples)
        for kind in effects.FILTERS:
            if kind in layer:
                q = layer.get("q", 1.5) if kind == "bandpass" else 0.7
                samples = effects.apply_filter(samples, kind, layer[kind], q, periodic)
        if "resonate" in layer:
            samples = effects.resonate(samples, layer["resonate"], layer.get("q", 5), periodic)
        samples = to_unit_peak(samples)
        if "drive" in layer:
            samples = to_unit_peak(np.tanh(samples * layer["drive"]))
        if "tremolo" in layer:
            rate, depth = layer["tremolo"]
            samples = samples * (1 - depth * (1 - sources.wobble(rate, count, periodic)) / 2)
        if "flutter" in layer:
            rate, depth = layer["flutter"]
            samples = samples * (1 - depth * (1 - sources.wander(count, rate, self._random)) / 2)**2
        samples = samples * curve(layer.get("shape", 1), count)
        if periodic:
            return samples
        if "decay" in layer:
            samples = samples * die_away(count, layer["decay"])
        return samples * _edges(count, layer.get("attack", _SHORTEST_ATTACK),
                                layer.get("release", _SHORTEST_RELEASE))

    def _source(self, layer, transpose, loop):
        if layer.keys() & {"say", "tune", "layers", "sequence"}:
            samples = self._material(layer, transpose, loop)
            if "length" in layer:
                return fit(samples, count_of(layer["length"]))
            return fold(samples, loop) if loop else samples

        seconds = layer.get("length") or layer.get("decay") or layer.get("ring")
        if not (seconds or loop):
            raise ValueError("a layer outside a loop needs a length, a decay or a ring")
        count = loop or count_of(seconds)
        if "noise" in layer:
            return sources.noise(layer["noise"], count, self._random)
        frequencies = self._frequencies(layer, transpose, count, bool(loop))
        if "tone" in layer:
            # Beds that all began at phase 0 would pile their edges up at the loop's seam.
            start = self._random.uniform() if loop else 0
            return sources.tone(layer["tone"], frequencies, bool(loop), start, layer.get("fm"))
        ring = layer.get("ring", seconds)
        if "modes" in layer:
            return sources.modes(layer["modes"], frequencies, ring)
        return sources.pluck(layer["pluck"], frequencies, ring)

    def _material(self, layer, transpose, loop):
        """The sources that have a length of their own."""
        recipe = self._recipe
        if "say" in layer:
            return speech.speak(speech.respell(layer["say"], recipe.pronunciations),
                                layer.get("voice", "m3"), layer.get("register", 50),
                                layer.get("pace", 160))
        if "tune" in layer:
            return Tune(recipe.job, recipe.job.resolve(layer["tune"])).render().mean(axis=1)
        if "layers" in layer:
            return mix([(0, self.render(recipe.expand(each), transpose, loop))
                        for each in layer["layers"]])
        gap = np.zeros(count_of(layer.get("gap", 0)))
        parts = [trim_end(self.render(recipe.expand(each), transpose, None))
                 for each in layer["sequence"]]
        return np.concatenate([piece for part in parts for piece in (gap, part)][1:])

    def _frequencies(self, layer, transpose, count, periodic):
        semitones = np.full(count, float(transpose))
        if "vibrato" in layer:
            rate, depth = layer["vibrato"]
            semitones += curve(depth, count) * sources.wobble(rate, count, periodic)
        if "drift" in layer:
            rate, depth = layer["drift"]
            semitones += depth * sources.wander(count, rate, self._random)
        return curve(layer.get("pitch", "A4"), count) * 2 ** (semitones / 12)
