"""The shapes of a recipe. Each takes its entry and returns faces around its own origin."""

import numpy as np

from . import geometry
from .values import RecipeError, parse_color

# For each axis, the axes that an outline's two numbers stand for.
_ACROSS = {"x": (2, 1), "y": (0, 2), "z": (0, 1)}
_SIDES = {"right": ("x", 1), "left": ("x", -1), "top": ("y", 1), "bottom": ("y", -1), "front": ("z", 1), "back": ("z", -1)}
_DEFAULT_COLUMNS = ["z", "width", "bottom", "top", "bevel"]
_DECAL_LIFT = 0.005

SHAPES = {}  # Key of the shape -> (function, its other keys).


def _shape(*options):
    def register(function):
        SHAPES[function.__name__] = (function, set(options))
        return function

    return register


def place(outline, axis, along=0.0):
    """Lays a flat outline across `axis`."""
    outline = np.asarray(outline, float)
    if axis not in _ACROSS:
        raise RecipeError(f"the axis is x, y or z, not '{axis}'")
    if outline.ndim != 2 or outline.shape[1] != 2:
        raise RecipeError("an outline is a list of points with two numbers each")
    points = np.full((len(outline), 3), float(along))
    points[:, _ACROSS[axis]] = outline
    return points


def _grown(outline, amount):
    """Moves every edge of an outline outward."""
    outline = np.asarray(outline, float)
    if not amount:
        return outline
    normals = np.array([normal[:2] for normal, _ in geometry.prism_planes(place(outline, "z"))])
    before = np.roll(normals, 1, axis=0)
    return outline + amount * (normals + before) / np.maximum(1 + (normals * before).sum(axis=1, keepdims=True), 0.3)


def _rectangle(half_width, low, high, bevel):
    if bevel:
        half = [(half_width - bevel, low), (half_width, low + bevel), (half_width, high - bevel), (half_width - bevel, high)]
    else:
        half = [(half_width, low), (half_width, high)]
    return _symmetric(half)


def _symmetric(half):
    return list(half) + [(-u, v) for u, v in reversed(half) if abs(u) > geometry.EPSILON]


def _outline(entry, key):
    points = entry.get(key)
    return _symmetric(points) if entry.get("symmetric", False) else points


def _skin(entry, rings):
    colors = [parse_color(color) for color in entry.get("colors", [])]
    return geometry.skin(rings, entry.get("caps", True), colors)


def _circle(sides):
    angles = (np.arange(int(sides)) + 0.5) * 2 * np.pi / int(sides)
    return np.stack([np.cos(angles), np.sin(angles)], axis=1)


@_shape("bevel", "taper", "shear", "colors", "caps")
def box(entry):
    width, height, depth = entry.vector("box")
    bevel = entry.get("bevel", 0)
    taper, shear = entry.vector("taper", 1, size=2), entry.vector("shear", 0, size=2)
    levels = [(0, bevel), (bevel, 0), (height - bevel, 0), (height, bevel)] if bevel else [(0, 0), (height, 0)]
    rings = []
    for y, inset in levels:
        plan = np.array(_rectangle(width / 2 - inset, inset - depth / 2, depth / 2 - inset, bevel and max(bevel - inset, 1e-9)))
        rings.append(place(plan * (1 + (taper - 1) * y / height) + shear * y / height, "y", y - height / 2))
    return _skin(entry, rings)


@_shape("columns", "section", "symmetric", "colors", "caps")
def loft(entry):
    rows = entry.get("loft")
    columns = entry.source.get("columns", _DEFAULT_COLUMNS)
    if "section" in entry.source:
        outlines = [_outline(entry.seeing(dict(zip(columns, row))), "section") for row in rows]
    else:
        beveled = any(len(row) > 4 and row[4] for row in rows)
        outlines = [_rectangle(row[1] / 2, row[2], row[3], beveled and max([*row[4:], 1e-9])) for row in rows]
    if len(rows) < 2 or len({len(outline) for outline in outlines}) != 1:
        raise RecipeError("a loft needs two or more sections with equally many points")
    return _skin(entry, [place(outline, columns[0], row[0]) for outline, row in zip(outlines, rows)])


@_shape("sides", "axis", "colors", "caps")
def lathe(entry):
    circle = _circle(entry.get("sides", 12))
    return _skin(entry, [place(circle * radius, entry.text("axis", "y"), along) for radius, along in entry.get("lathe")])


@_shape("sides", "axis", "colors", "caps")
def cylinder(entry):
    radius, length = entry.vector("cylinder", size=2)
    circle = _circle(entry.get("sides", 12)) * radius
    return _skin(entry, [place(circle, entry.text("axis", "y"), end * length / 2) for end in (-1, 1)])


@_shape("sides", "rings", "colors")
def sphere(entry):
    sides = entry.get("sides", 8)
    angles = np.linspace(0, np.pi, int(entry.get("rings", max(3, sides * 2 // 3))) + 1)
    radii = entry.vector("sphere")
    return _skin(entry, [place(_circle(sides) * np.sin(angle), "y", -np.cos(angle)) * radii for angle in angles])


@_shape("depth", "axis", "bevel", "symmetric", "colors", "caps")
def extrude(entry):
    outline, half, bevel = _outline(entry, "extrude"), entry.get("depth") / 2, entry.get("bevel", 0)
    levels = [(-half, bevel), (bevel - half, 0), (half - bevel, 0), (half, bevel)] if bevel else [(-half, 0), (half, 0)]
    return _skin(entry, [place(_grown(outline, -inset), entry.text("axis", "z"), along) for along, inset in levels])


@_shape("radius", "sides", "closed", "colors", "caps")
def tube(entry):
    path = np.array(entry.get("tube"), float)
    radii = entry.vector("radius", size=len(path))
    closed = entry.get("closed", False)
    ahead = geometry.unit(np.roll(path, -1, axis=0) - path)
    behind = np.roll(ahead, 1, axis=0)
    if not closed:
        ahead[-1], behind[0] = behind[-1], ahead[0]
    circle = _circle(entry.get("sides", 6))
    across = np.eye(3)[np.abs(ahead).max(axis=0).argmin()]
    rings = []
    for point, radius, tangent in zip(path, radii, geometry.unit(ahead + behind)):
        across = geometry.unit(across - tangent * (across @ tangent))
        rings.append(point + radius * circle @ np.array([across, np.cross(tangent, across)]))
    return _skin(entry, rings + rings[:1] if closed else rings)


def _side(entry, key, default=None):
    """The axis and outward direction that a word such as 'front' stands for."""
    name = entry.text(key, default)
    if name not in _SIDES:
        raise RecipeError(f"'{key}' is one of {', '.join(_SIDES)}, not '{name}'")
    axis, sign = _SIDES[name]
    return axis, np.eye(3)["xyz".index(axis)] * sign


def _facing(faces, direction):
    return [face if face.corners[0, geometry.NORMAL] @ direction >= 0 else face.flipped() for face in faces]


@_shape("facing")
def quad(entry):
    axis, direction = _side(entry, "facing", "back")
    uvs = np.array([(0, 0), (1, 0), (1, 1), (0, 1)], float)
    points = place((uvs - 0.5) * entry.vector("quad", size=2), axis)
    if entry.text("facing", "back") in ("front", "left", "bottom"):
        uvs[:, 0] = 1 - uvs[:, 0]
    return _facing(geometry.polygon(points, uvs), direction)


@_shape("facing", "uvs", "symmetric")
def polygon(entry):
    points, uvs = _outline(entry, "polygon"), entry.get("uvs", None)
    axis, direction = _side(entry, "facing", "back")
    faces = geometry.polygon(points if len(points[0]) == 3 else place(points, axis), uvs)
    return _facing(faces, direction) if "facing" in entry.source else faces + [face.flipped() for face in faces]


def _strokes(path, width):
    for start, end in zip(path, path[1:]):
        along = geometry.unit(end - start) * width / 2
        across = along[::-1] * (1, -1)
        start, end = start - along / 2, end + along / 2
        yield np.array([start - across, start + across, end + across, end - across])


@_shape("onto", "side", "layer", "thickness", "width", "grow", "symmetric")
def decal(entry):
    axis, toward = _side(entry, "side")
    outline = np.array(_outline(entry, "decal"), float)
    if "width" in entry.source:
        parts = [place(stroke, axis) for stroke in _strokes(outline, entry.get("width"))]
    else:
        parts = [face.points for face in geometry.polygon(place(_grown(outline, entry.get("grow", 0)), axis))]
    lift, thickness, surface = _DECAL_LIFT * entry.get("layer", 1), entry.get("thickness", 0), entry.surface("onto")
    return [face for part in parts for face in geometry.project(part, surface, toward, lift, thickness)]


@_shape()
def copy(entry):
    return [face.but(color=None, material=None, piece=None) for face in entry.surface("copy")]
