"""Parameters, arithmetic and colours of model recipes."""

import ast
import functools
import math
import operator
import re

import numpy as np


class RecipeError(Exception):
    """A fault in one entry of a recipe; whoever builds the entry adds the place."""


def parse_color(value):
    """Turns '#rgb', '#rrggbb', '#rrggbbaa' or three or four fractions into RGBA."""
    if isinstance(value, str) and re.fullmatch(r"#([0-9a-fA-F]{3}|([0-9a-fA-F]{2}){3,4})", value):
        digits = value[1:] if len(value) > 4 else "".join(2 * digit for digit in value[1:])
        value = [byte / 255 for byte in bytes.fromhex(digits)]
    if not isinstance(value, (list, tuple)) or len(value) not in (3, 4):
        raise RecipeError(f"not a colour: {value!r} (put '#rrggbb' in quotes)")
    return (*map(float, value), 1.0)[:4]


def _mix(a, b, amount):
    return a + (b - a) * amount


def _shade(color, factor):
    *rgb, alpha = parse_color(color)
    return [min(1.0, channel * factor) for channel in rgb] + [alpha]


def _blend(first, second, amount):
    return [_mix(a, b, amount) for a, b in zip(parse_color(first), parse_color(second))]


def _noise(*seeds):
    """A fixed scatter in [0, 1), so that a recipe always bakes the same."""
    return math.sin(sum(seed * (12.9898 + 65.233 * n) for n, seed in enumerate(seeds)) + 1) * 43758.5453 % 1


def _lookup(rows, key, column):
    """Reads a column of a table between its rows, by the first column."""
    rows = sorted(rows)
    return float(np.interp(key, [row[0] for row in rows], [row[column] for row in rows]))


def _arc(x, y, radius, start, end, steps, squash=1):
    angles = np.radians(np.linspace(start, end, int(steps) + 1))
    return [[x + radius * math.cos(a), y + radius * squash * math.sin(a)] for a in angles]


def _circle(x, y, radius, sides=10, squash=1):
    return _arc(x, y, radius, 180 / sides, 360 + 180 / sides, sides, squash)[:-1]


def _rect(x, y, width, height, corner=0):
    w, h = width / 2, height / 2
    half = [[w - corner, -h], [w, corner - h], [w, h - corner], [w - corner, h]] if corner else [[w, -h], [w, h]]
    return [[x + sign * u, y + sign * v] for sign in (1, -1) for u, v in half]


_FUNCTIONS = {
    "abs": abs, "min": min, "max": max, "len": len, "floor": math.floor, "sqrt": math.sqrt,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "atan": lambda y, x: math.degrees(math.atan2(y, x)),
    "mix": _mix, "shade": _shade, "blend": _blend, "noise": _noise, "lookup": _lookup,
    "arc": _arc, "circle": _circle, "rect": _rect,
}  # fmt: skip

_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod, ast.Pow: operator.pow,
    ast.USub: operator.neg, ast.UAdd: operator.pos, ast.Not: operator.not_,
    ast.Eq: operator.eq, ast.NotEq: operator.ne, ast.Lt: operator.lt, ast.LtE: operator.le,
    ast.Gt: operator.gt, ast.GtE: operator.ge,
}  # fmt: skip


@functools.cache
def _parse(text):
    return ast.parse(text.strip(), mode="eval").body


def _evaluate(node, names):
    def value(child):
        return _evaluate(child, names)

    match node:
        case ast.Constant():
            return node.value
        case ast.Name():
            if node.id not in names:
                raise RecipeError(f"unknown name '{node.id}'")
            return names[node.id]
        case ast.List():
            return [value(item) for item in node.elts]
        case ast.BinOp() if type(node.op) in _OPERATORS:
            return _OPERATORS[type(node.op)](value(node.left), value(node.right))
        case ast.UnaryOp() if type(node.op) in _OPERATORS:
            return _OPERATORS[type(node.op)](value(node.operand))
        case ast.Compare(ops=[op], comparators=[right]) if type(op) in _OPERATORS:
            return _OPERATORS[type(op)](value(node.left), value(right))
        case ast.BoolOp():
            return (all if isinstance(node.op, ast.And) else any)(map(value, node.values))
        case ast.IfExp():
            return value(node.body if value(node.test) else node.orelse)
        case ast.Subscript():
            return value(node.value)[int(value(node.slice))]
        case ast.Call(func=ast.Name(id=name), keywords=[]) if name in _FUNCTIONS:
            return _FUNCTIONS[name](*map(value, node.args))
    raise RecipeError(f"cannot compute '{ast.unparse(node)}'")


class Scope:
    """The names that a recipe's expressions can see."""

    def __init__(self, names=None):
        self.names = dict(names or {})

    def extended(self, values):
        """A scope with these finished values added."""
        return Scope(self.names | values)

    def defining(self, definitions):
        """A scope with these definitions added, each of which may use the ones before it."""
        scope = Scope(self.names)
        for name, definition in definitions.items():
            scope.names[name] = scope.argument(definition)
        return scope

    def value(self, source):
        """Computes every text in `source` as an expression."""
        if isinstance(source, list):
            return [self.value(item) for item in source]
        if not isinstance(source, str) or source.startswith("#"):
            return source
        try:
            return _evaluate(_parse(source), self.names)
        except (SyntaxError, TypeError, ValueError, LookupError, ArithmeticError) as error:
            raise RecipeError(f"cannot compute '{source}': {error}") from error

    def argument(self, source):
        """Like `value`, but a word or path that names nothing stays a text."""
        if isinstance(source, list):
            return [self.argument(item) for item in source]
        if isinstance(source, dict):
            return {key: self.argument(item) for key, item in source.items()}
        if isinstance(source, str) and re.fullmatch(r"([A-Za-z_{][\w/{}]*)?", source):
            if source.split("/")[0] not in self.names:
                return self.text(source)
        return self.value(source)

    def text(self, source):
        """Fills in each `{expression}` of a name."""
        return re.sub(r"\{([^}]*)\}", lambda match: str(self.value(match[1])), str(source))
