"""Draws model recipes on a contact sheet, so that an author need not start the game."""

import argparse
import concurrent.futures
import fnmatch
import functools
import io
import pathlib
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw

from ..job import BakeError, Job
from . import geometry, gltf, recipe

_CONTENT = pathlib.Path(__file__).resolve().parents[3] / "content"
# Degrees round from the model's front toward its right, and degrees above the ground.
_VIEWS = {"hero": (48, 17), "rear": (128, 24), "side": (90, 2), "front": (0, 8), "back": (180, 8), "top": (90, 89), "left": (-55, 20)}
_BACKGROUND = (0.72, 0.75, 0.78)
_SUN, _AMBIENT = np.array([0.52, 0.48, 0.40]), np.array([0.56, 0.58, 0.64])
_OVERSAMPLING = 2
_CAMERA_DISTANCE = 5  # In radii of the model.


def _draw(rows, view, width, height, transparent=False):
    yaw, pitch = _VIEWS[view]
    camera = geometry.rotation((pitch, yaw + 180, 0))
    points = rows[:, geometry.POSITION]
    points = (points - (points.min(axis=0) + points.max(axis=0)) / 2) @ camera
    nearness = 1 / (points[:, 2] + _CAMERA_DISTANCE * np.linalg.norm(points, axis=1).max())
    screen = points[:, :2] * nearness[:, None] * (1, -1)
    screen -= (screen.min(axis=0) + screen.max(axis=0)) / 2
    screen = screen * 0.92 / (np.ptp(screen, axis=0) / (width, height)).max() + (width / 2, height / 2)
    sun = geometry.unit(geometry.rotation((0, yaw, 0)) @ (0.45, 0.8, 0.45))
    lit = rows[:, -4:-1] * (_AMBIENT + _SUN * np.maximum(rows[:, geometry.NORMAL] @ sun, 0)[:, None])

    picture, depth = np.full((height, width, 3), _BACKGROUND), np.zeros((height, width))
    for corners, near, colors in zip(screen.reshape(-1, 3, 2), nearness.reshape(-1, 3), lit.reshape(-1, 3, 3)):
        (ax, ay), (bx, by), (cx, cy) = corners
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        if area < 1e-6:
            continue
        (left, top), (right, bottom) = corners.min(axis=0).astype(int), corners.max(axis=0).astype(int) + 1
        x, y = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        a = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area
        b = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area
        weights = np.stack([a, b, 1 - a - b], axis=-1)
        window, here = np.s_[top:bottom, left:right], weights @ near
        shown = (weights.min(axis=-1) >= -1e-9) & (here > depth[window])
        depth[window][shown] = here[shown]
        picture[window][shown] = weights[shown] @ colors
    if transparent:
        picture = np.concatenate([picture, (depth > 0)[:, :, None].astype(float)], axis=-1)
    return Image.fromarray((picture.clip(0, 1) * 255).astype("u1"))


def _tiles(name, model, options):
    faces = [face for face in model.faces if not any(fnmatch.fnmatch(face.piece or "", hidden) for hidden in options.hide)]
    rows = gltf.triangles(faces)
    if any(options.turn):
        turn = geometry.rotation(options.turn)
        rows[:, geometry.POSITION] = rows[:, geometry.POSITION] @ turn.T
        rows[:, geometry.NORMAL] = rows[:, geometry.NORMAL] @ turn.T
    if model.paint:
        rows[:, -4:-1] *= rows[:, -1:] + (1 - rows[:, -1:]) * model.paint[:3]
    width, height = options.size, options.size * 2 // 3
    transparent = options.each is not None
    tiles = [_draw(rows, view, width * _OVERSAMPLING, height * _OVERSAMPLING, transparent).reduce(_OVERSAMPLING) for view in options.views]
    extent = " x ".join(f"{length:.2f}" for length in np.ptp(rows[:, geometry.POSITION], axis=0))
    caption = f"{name}: {model.triangle_count} triangles, {extent}"
    if transparent:
        return caption, tiles, name
    ImageDraw.Draw(tiles[0]).text((4, 2), caption, fill="black")
    return caption, tiles, name


def _pictures(source, options):
    try:
        return [_tiles(name, model, options) for name, model in recipe.build(Job(source, _CONTENT.joinpath))]
    except BakeError as error:
        sys.exit(f"{error.name or source}:{error.line or 1}: {error}")


def _backdrop(svg):
    drawn = subprocess.run(["rsvg-convert", svg], check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(drawn)).convert("RGBA")


def _sources(patterns):
    for pattern in patterns:
        paths = sorted(_CONTENT.glob(f"models/{pattern.removeprefix('models/').removesuffix('.yaml')}.yaml"))
        paths = [path for path in paths if "*" not in pattern or not path.name.startswith("_")]
        if not paths:
            sys.exit(f"no recipe matches '{pattern}' under content/models")
        yield from (path.relative_to(_CONTENT).as_posix() for path in paths)


def main():
    def words(text):
        return text.split(",")

    parser = argparse.ArgumentParser(prog="preview-model", description=__doc__)
    parser.add_argument("names", nargs="+", help="recipes under content/models, such as cars/limousine or 'cars/*'")
    parser.add_argument("-o", "--output", help="the PNG file to write")
    parser.add_argument("--views", type=words, default=["hero", "rear", "side"], help=f"some of {','.join(_VIEWS)}")
    parser.add_argument("--hide", type=words, default=[], help="pieces to leave out, such as 'Hood,Fender_*'")
    parser.add_argument("--size", type=int, default=480, help="width of one picture in pixels")
    parser.add_argument("--columns", type=int, default=3, help="pictures in a row")
    parser.add_argument("--turn", type=lambda text: [float(n) for n in text.split(",")], default=[0, 0, 0], help="Euler degrees to turn each model by first, such as -90,0,0")
    parser.add_argument("--each", help="a folder: write each model's first view there alone, as NAME.png on a clear ground")
    parser.add_argument("--backdrop", help="with --each: an SVG to stand each model on, its foot a twelfth above the bottom edge")
    options = parser.parse_args()
    if not options.output and not options.each:
        parser.error("give --output or --each")
    if unknown := set(options.views) - _VIEWS.keys():
        parser.error(f"unknown view '{min(unknown)}'")
    with concurrent.futures.ProcessPoolExecutor(4) as pool:
        groups = pool.map(functools.partial(_pictures, options=options), _sources(options.names))
        results = [result for group in groups for result in group]
    print("\n".join(caption for caption, _, _ in results))
    if options.each:
        folder = pathlib.Path(options.each)
        folder.mkdir(parents=True, exist_ok=True)
        backdrop = _backdrop(options.backdrop) if options.backdrop else None
        for _, group, name in results:
            picture = group[0]
            if backdrop:
                ground = backdrop.copy()
                left, _, right, bottom = picture.getbbox()
                place = ((ground.width - left - right) // 2, ground.height * 11 // 12 - bottom)
                ground.alpha_composite(picture.convert("RGBA"), place)
                picture = ground
            picture.save(folder / f"{name.rsplit('/', 1)[-1]}.png")
        return
    tiles = [tile for _, group, _ in results for tile in group]
    (width, height), columns = tiles[0].size, min(options.columns, len(tiles))
    sheet = Image.new("RGB", (width * columns, height * -(-len(tiles) // columns)), "white")
    for index, tile in enumerate(tiles):
        sheet.paste(tile, (index % columns * width, index // columns * height))
    sheet.save(options.output)
