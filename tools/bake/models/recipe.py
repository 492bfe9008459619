"""Reads a model recipe into pieces and faces."""

import contextlib
import dataclasses
import fnmatch

import numpy as np

from ..job import BakeError
from ..yaml_reader import Mapping, read_yaml
from . import geometry, shapes
from .values import RecipeError, Scope, parse_color

_FILE_KEYS = {"params", "variants", "paint", "material", "uv", "shapes"}
_GROUP_KEYS = {"shapes": set(), "use": {"with"}}
_COMMON_KEYS = {
    "if", "let", "each", "repeat", "index", "step", "turn", "mirror", "at", "rotate", "scale",
    "piece", "parent", "pivot", "axes", "only_pieces", "color", "material", "smooth", "normal", "uv", "keep", "cut", "back", "flip", "id", "hidden",
}  # fmt: skip
_WHITE = (1.0, 1.0, 1.0, 1.0)
_REQUIRED = object()
_PALETTE = "models/_palette.yaml"


@dataclasses.dataclass
class Piece:
    """A node of the model."""

    parent: str | None
    pose: np.ndarray  # In the model's space; never scaled or mirrored.


@dataclasses.dataclass
class Model:
    pieces: dict  # By name, parents first. Faces outside any piece have the piece None.
    faces: list  # In the model's space.
    paint: tuple | None  # What a preview shows on painted faces.

    @property
    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)


@dataclasses.dataclass(frozen=True)
class _Context:
    """What an entry inherits from those around it."""

    files: tuple  # The chain of includes, innermost last.
    scope: Scope
    matrix: np.ndarray  # From the entry's space to the model's.
    piece: str | None = None
    kept_pieces: str = "*"  # Pattern of the names that may become nodes.


class Entry:
    """One item of a `shapes` list, with its values computed on demand."""

    def __init__(self, source, scope, surfaces):
        self.source, self.scope, self._surfaces = source, scope, surfaces

    def seeing(self, values):
        return Entry(self.source, self.scope.extended(values), self._surfaces)

    def _raw(self, key, default):
        if default is _REQUIRED and key not in self.source:
            raise RecipeError(f"'{key}' is missing")
        return self.source.get(key, default)

    def get(self, key, default=_REQUIRED):
        return self.scope.value(self._raw(key, default))

    def text(self, key, default=_REQUIRED):
        return self.scope.text(self._raw(key, default))

    def vector(self, key, default=_REQUIRED, size=3):
        """`size` numbers; a single number stands for all of them."""
        value = np.array(self.get(key, default), float)
        if value.shape not in ((), (size,)):
            raise RecipeError(f"'{key}' takes one number or {size}")
        return np.broadcast_to(value, size)

    def surface(self, key):
        name = self.text(key)
        if name not in self._surfaces:
            raise RecipeError(f"no earlier shape has the id '{name}'")
        return self._surfaces[name]


@contextlib.contextmanager
def _located(source):
    """Blames whatever goes wrong on this place in a recipe."""
    try:
        yield
    except (RecipeError, TypeError, ValueError, LookupError, AttributeError) as error:
        raise source.error(str(error)) from error


def _check_keys(source, allowed):
    if unknown := [str(key) for key in source if key not in allowed]:
        raise RecipeError(f"unknown key '{unknown[0]}' (an expression with a comma needs quotes inside [] and {{}})")


def _region(scope, source):
    """The planes of a box given by two corners, or of a prism given as {axis: outline}."""
    if isinstance(source, dict):
        ((axis, outline),) = source.items()
        return geometry.prism_planes(shapes.place(scope.value(outline), axis))
    return geometry.box_planes(*np.array(scope.value(source), float))


def _mapped(faces, entry):
    """Texture coordinates by flat projection: u and v run from 0 to 1 between two points."""
    source = entry.source["uv"]
    _check_keys(source, {"axis", "from", "to", "both_sides"})
    corners = shapes.place(entry.scope.value([source["from"], source["to"]]), source["axis"])
    columns = shapes.place([[1, 2]], source["axis"])[0].argsort()[1:]
    start, end = corners[:, columns]
    mapped = []
    for face in faces:
        uvs = (face.points[:, columns] - start) / (end - start)
        if source.get("both_sides") and face.points[:, "xyz".index(source["axis"])].mean() < 0:
            uvs[:, 0] = 1 - uvs[:, 0]
        mapped.append(face.having(geometry.UV, uvs))
    return mapped


class _Builder:
    def __init__(self, job):
        self.job = job
        self.documents = {}
        self.pieces = {}
        self.surfaces = {}

    def read(self, name):
        if name not in self.documents:
            document = read_yaml(self.job, name)
            if not isinstance(document, Mapping):
                raise BakeError("a recipe is a map with 'shapes'", name=name)
            with _located(document):
                _check_keys(document, _FILE_KEYS)
            self.documents[name] = document
        return self.documents[name]

    def file(self, name, arguments, context):
        if name in context.files:
            raise RecipeError(f"{name} includes itself")
        document = self.read(name)
        defaults = document.get("params", {})
        if unknown := arguments.keys() - defaults.keys():
            raise RecipeError(f"{name} has no parameter '{min(unknown)}'")
        with _located(document):
            scope = context.scope.extended(arguments)
            scope = scope.defining({key: value for key, value in defaults.items() if key not in arguments})
            faces = self._list(document.get("shapes", []), dataclasses.replace(context, files=(*context.files, name), scope=scope))
            return _finished(faces, Entry(document, scope, self.surfaces))

    def _list(self, sources, context):
        faces = []
        for source in sources:
            if not isinstance(source, Mapping):
                raise RecipeError(f"a shape is a map, not {source!r}")
            with _located(source):
                faces += self._copies(source, context)
        return faces

    def _copies(self, source, context):
        """An entry as often as its `each`, `repeat` and `mirror` ask."""
        entry = Entry(source, context.scope, self.surfaces)
        cases = context.scope.argument(source.get("each", [{}]))
        reflections = [np.eye(4)]
        for axis in entry.text("mirror", ""):
            reflections += [np.diag([-1 if name == axis else 1 for name in "xyzw"]) @ other for other in reflections]
        faces = []
        for case in cases:
            outer = entry.seeing(case if isinstance(case, dict) else {"item": case})
            for index in range(int(outer.get("repeat", 1))):
                counter = {source.get("index", "i"): index} if "repeat" in source else {}
                scope = outer.scope.extended(counter).defining(source.get("let", {}))
                inner = Entry(source, scope, self.surfaces)
                if inner.get("if", True):
                    offset = geometry.pose(inner.vector("step", 0) * index)
                    turn = geometry.pose(degrees=inner.vector("turn", 0) * index)
                    own = geometry.pose(inner.vector("at", 0), inner.vector("rotate", 0), inner.vector("scale", 1))
                    for reflection in reflections:
                        faces += self._placed(inner, reflection @ offset @ turn @ own, context)
        if "id" in source:
            self.surfaces[entry.text("id")] = faces
        return [] if entry.get("hidden", False) else faces

    def _placed(self, entry, matrix, context):
        context = dataclasses.replace(context, scope=entry.scope, matrix=context.matrix @ matrix)
        if "piece" in entry.source and fnmatch.fnmatchcase(entry.text("piece"), context.kept_pieces):
            context = dataclasses.replace(context, piece=self._open_piece(entry, context))
        if "only_pieces" in entry.source:
            context = dataclasses.replace(context, kept_pieces=entry.text("only_pieces"))
        faces = _finished(self._contents(entry, context), entry)
        return geometry.transformed(_filled(faces, "piece", context.piece), matrix)

    def _open_piece(self, entry, context):
        """Declares a piece, or returns to one declared before."""
        name = entry.text("piece")
        if name not in self.pieces:
            pose = geometry.pose(degrees=entry.vector("axes", 0))
            pose[:3, 3] = (context.matrix @ [*entry.vector("pivot", 0), 1])[:3]
            parent = entry.text("parent") if "parent" in entry.source else context.piece
            if context.kept_pieces != "*":
                parent = None
            elif parent and parent not in self.pieces:
                raise RecipeError(f"no earlier piece is named '{parent}'")
            self.pieces[name] = Piece(parent, pose)
        return name

    def _contents(self, entry, context):
        source = entry.source
        kind = next((key for key in source if key in shapes.SHAPES or key in _GROUP_KEYS), None)
        if kind in shapes.SHAPES:
            function, options = shapes.SHAPES[kind]
            _check_keys(source, _COMMON_KEYS | options | {kind})
            return function(entry)
        _check_keys(source, _COMMON_KEYS | _GROUP_KEYS.get(kind, set()) | {kind})
        if kind == "use":
            arguments = entry.scope.argument(source.get("with", {}))
            name = entry.text("use") + ".yaml"
            name = name if name.startswith("models/") else self.job.resolve(name, context.files[-1])
            return self.file(name, arguments, context)
        return self._list(source.get("shapes", []), context)


def _filled(faces, field, value):
    """Gives a value to the faces that have none yet: the innermost entry wins."""
    if value is None:
        return faces
    return [face if getattr(face, field) is not None else face.but(**{field: value}) for face in faces]


def _finished(faces, entry):
    """Applies the keys that work on any faces, whatever shape made them."""
    source = entry.source
    if "smooth" in source:
        faces = geometry.smoothed(faces, entry.get("smooth"))
    if "normal" in source:
        faces = [face.having(geometry.NORMAL, geometry.unit(entry.vector("normal"))) for face in faces]
    if "keep" in source:
        faces = geometry.inside(faces, _region(entry.scope, source["keep"]))
    cuts = source.get("cut", [])
    for region in cuts if isinstance(cuts, list) else entry.get("cut"):
        faces = geometry.outside(faces, _region(entry.scope, region))
    if "uv" in source:
        faces = _mapped(faces, entry)
    if entry.get("flip", False):
        faces = [face.flipped() for face in faces]
    if "back" in source:
        color = parse_color(entry.get("back"))
        faces = faces + [face.flipped().but(color=color) for face in faces]
    if "color" in source:
        faces = _filled(faces, "color", parse_color(entry.get("color")))
    return _filled(faces, "material", entry.text("material")) if "material" in source else faces


def build(job):
    """Yields the name and the model of everything that the job's recipe makes."""
    first = _Builder(job)
    document = first.read(job.name)
    palette = Scope().defining(first.read(_PALETTE)["params"])
    with _located(document):
        variants = {f"{job.stem}_{name}": arguments for name, arguments in document.get("variants", {}).items()}
        for name, arguments in (variants or {job.stem: {}}).items():
            builder = _Builder(job)
            faces = builder.file(job.name, palette.argument(arguments or {}), _Context((), palette, np.eye(4)))
            paint = parse_color(palette.value(document["paint"])) if "paint" in document else None
            yield name, Model(builder.pieces, _filled(faces, "color", _WHITE), paint)
