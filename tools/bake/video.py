"""Film recipes to Ogg Theora with Vorbis sound.

A recipe names pictures and moves them over time, and lays synthesised sounds under them:

    size: [640, 360]
    fps: 24
    seconds: 5
    layers:
      - {name: sky, picture: art/splash/sky.svg, fill: true}
      - {name: taxi, picture: art/splash/taxi.svg, width: 240, x: {0: -160, 2 out: 320}, y: 290}
      - {picture: art/splash/wheel.svg, width: 38, follow: taxi, offset: [-65, 27], angle: {0: 0, 5: -1800}}
    sounds:
      - {at: 0, synth: "5 brownnoise", gain: -24}

x and y place a picture's centre, in pixels from the top left; `bottom` instead of y stands it on
the lower edge. A keyed value is a map from seconds to values, each key optionally followed by
"in", "out" or "inout" for how it eases into that key. `follow` adds another layer's place, and
`variant` picks one of a picture's variants. A `fill` layer covers the frame and takes only a keyed
`opacity`, so that a sky can wash over the street as the evening falls.
"""

import struct
import tempfile
from io import BytesIO
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from . import pictures
from .job import BakeError, run_tool
from .yaml_reader import read_yaml

_RATE = 44100
_EASES = {
    "": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) * (1 - t),
    "inout": lambda t: 3 * t * t - 2 * t * t * t,
}


def bake(job):
    recipe = read_yaml(job)
    width, height = recipe.get("size", [640, 360])
    fps = int(recipe.get("fps", 24))
    seconds = float(recipe["seconds"])
    layers = [_Layer(job, layer, width, height) for layer in recipe.get("layers", [])]
    by_name = {layer.name: layer for layer in layers if layer.name}
    for layer in layers:
        if layer.follow and layer.follow not in by_name:
            raise BakeError(f"no layer is called {layer.follow}")

    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        frames = round(seconds * fps)
        with open(folder / "film.y4m", "wb") as film:
            film.write(f"YUV4MPEG2 W{width} H{height} F{fps}:1 Ip A1:1 C420jpeg\n".encode())
            for number in range(frames):
                picture = _draw(layers, by_name, number / fps, width, height)
                film.write(b"FRAME\n" + _yuv420(picture))
        sound = _mix(job, recipe.get("sounds", []), seconds)
        _write_wav(folder / "sound.wav", sound)
        run_tool(["theora_encoder_example", "-v", "8", "-a", "3", "-o", folder / "film.ogv",
                  folder / "sound.wav", folder / "film.y4m"])
        job.write(f"{job.stem}.ogv", (folder / "film.ogv").read_bytes())


class _Layer:
    def __init__(self, job, recipe, width, height):
        self.name = recipe.get("name")
        self.follow = recipe.get("follow")
        self.offset = recipe.get("offset", [0, 0])
        self.fill = recipe.get("fill", False)
        self.x = _Keys(recipe.get("x", width / 2))
        self.y = _Keys(recipe.get("y", height / 2))
        self.bottom = recipe.get("bottom")
        self.angle = _Keys(recipe.get("angle", 0))
        self.scale = _Keys(recipe.get("scale", 1))
        self.opacity = _Keys(recipe.get("opacity", 1))
        # The picture is named from the content folder; a filling one is stretched to the frame.
        size = ["-w", width, "-h", height] if self.fill else ["-w", recipe["width"], "-a"]
        svg = _linked_svg(job, recipe["picture"], recipe.get("variant"))
        png = run_tool(["rsvg-convert", "--format=png", *size], svg)
        self.image = Image.open(BytesIO(png)).convert("RGBA")

    def place(self, time, by_name, height):
        x, y = self.x.at(time), self.y.at(time)
        if self.bottom is not None:
            y = height - self.bottom - self.image.height / 2
        if self.follow:
            leader_x, leader_y = by_name[self.follow].place(time, by_name, height)
            x, y = leader_x + self.offset[0], leader_y + self.offset[1]
        return x, y


class _Picture:
    """One SVG file as the picture baker sees it, so its parts and variables are filled in."""

    def __init__(self, job, name):
        self.name = name
        self._job = job

    def read(self, name=None):
        return self._job.read(name or self.name)

    def resolve(self, reference, beside=None):
        return self._job.resolve(reference, beside or self.name)


def _linked_svg(job, name, variant=None):
    root = pictures._Linker(_Picture(job, name)).link()
    pictures._specialise_uses(root)
    variants = pictures._variants(root)
    if variant is not None and f"_{variant}" not in variants:
        raise BakeError(f"{name} has no variant {variant}")
    chosen = variants.get(f"_{variant}" if variant is not None else "", {})
    settings = pictures._parse_settings(root.get("data-vars", "")) | chosen
    pictures._substitute(root, settings, final=True)
    return ElementTree.tostring(root, encoding="utf-8")


class _Keys:
    """A number, or a map from seconds (and an ease) to numbers."""

    def __init__(self, value):
        if not isinstance(value, dict):
            self.keys = [(0.0, float(value), "")]
            return
        self.keys = []
        for key, number in value.items():
            time, _, ease = str(key).partition(" ")
            if ease not in _EASES:
                raise BakeError(f"{ease} is not an ease: use in, out or inout")
            self.keys.append((float(time), float(number), ease))
        self.keys.sort()

    def at(self, time):
        if time <= self.keys[0][0]:
            return self.keys[0][1]
        for (start, low, _), (end, high, ease) in zip(self.keys, self.keys[1:]):
            if time <= end:
                share = (time - start) / (end - start) if end > start else 1
                return low + (high - low) * _EASES[ease](share)
        return self.keys[-1][1]


def _draw(layers, by_name, time, width, height):
    frame = Image.new("RGBA", (width, height), (28, 36, 51, 255))
    for layer in layers:
        image = layer.image
        scale, angle, opacity = layer.scale.at(time), layer.angle.at(time), layer.opacity.at(time)
        if layer.fill:
            # A full-frame layer fades, as a wash of colour over those below it, but never moves.
            if opacity > 0:
                frame.alpha_composite(_faded(image, opacity))
            continue
        if scale <= 0 or opacity <= 0:
            continue
        if scale != 1:
            image = image.resize((max(1, round(image.width * scale)),
                                  max(1, round(image.height * scale))), Image.LANCZOS)
        if angle:
            image = image.rotate(angle, resample=Image.BICUBIC, expand=True)
        image = _faded(image, opacity)
        x, y = layer.place(time, by_name, height)
        left, top = round(x - image.width / 2), round(y - image.height / 2)
        # Only the part inside the frame, which may be none of it.
        box = (max(0, -left), max(0, -top), min(image.width, width - left),
               min(image.height, height - top))
        if box[2] > box[0] and box[3] > box[1]:
            frame.alpha_composite(image.crop(box), dest=(left + box[0], top + box[1]))
    return frame.convert("RGB")


def _faded(image, opacity):
    if opacity >= 1:
        return image
    image = image.copy()
    image.putalpha(image.getchannel("A").point(lambda value: round(value * opacity)))
    return image


def _yuv420(picture):
    """Studio-range BT.601, the chroma averaged over each square of four."""
    rgb = np.asarray(picture, dtype=np.float32)
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    y = 16 + 0.257 * r + 0.504 * g + 0.098 * b
    u = 128 - 0.148 * r - 0.291 * g + 0.439 * b
    v = 128 + 0.439 * r - 0.368 * g - 0.071 * b

    def quarter(plane):
        return (plane[0::2, 0::2] + plane[1::2, 0::2] + plane[0::2, 1::2] + plane[1::2, 1::2]) / 4

    planes = [y, quarter(u), quarter(v)]
    return b"".join(np.clip(np.rint(plane), 0, 255).astype(np.uint8).tobytes() for plane in planes)


def _mix(job, sounds, seconds):
    mixed = np.zeros(round(seconds * _RATE), dtype=np.float32)
    for sound in sounds:
        raw = run_tool(["sox", "-n", "-t", "f32", "-r", _RATE, "-c", 1, "-",
                        "synth", *str(sound["synth"]).split(), *str(sound.get("then", "")).split()])
        samples = np.frombuffer(raw, dtype=np.float32) * 10 ** (float(sound.get("gain", 0)) / 20)
        start = round(float(sound.get("at", 0)) * _RATE)
        end = min(len(mixed), start + len(samples))
        if end > start:
            mixed[start:end] += samples[:end - start]
    peak = np.abs(mixed).max()
    if peak > 0.9:
        mixed *= 0.9 / peak
    return mixed


def _write_wav(path, samples):
    data = (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack(
        "<IHHIIHH", 16, 1, 1, _RATE, _RATE * 2, 2, 16) + b"data" + struct.pack("<I", len(data))
    path.write_bytes(header + data)
