"""SVG to PNG, with symbols shared between files, variables and variants."""

import copy
import json
import re
from xml.etree import ElementTree
from xml.parsers.expat import ErrorString

from .job import BakeError, run_tool

_SVG = "{http://www.w3.org/2000/svg}"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_URL = re.compile(r"url\(\s*['\"]?([^#)'\"]*#[^)'\"\s]+)['\"]?\s*\)")
_VARIABLE = re.compile(r"var\(\s*--([\w-]+)\s*(?:,\s*((?:[^()]|\([^()]*\))*))?\)")
_SETTING = re.compile(r"\s*([\w-]+)=(.*?)(?=\s+[\w-]+=|\s*$)", re.DOTALL)
_DEEPEST_USE = 32


def bake(job):
    root = _Linker(job).link()
    _specialise_uses(root)
    defaults = _parse_settings(root.get("data-vars", ""))
    for suffix, settings in _variants(root).items():
        picture = copy.deepcopy(root)
        _substitute(picture, defaults | settings, final=True)
        # Read after the variables, so that each variant may have its own pivot and frame.
        sprite = _sprite_settings(picture)
        svg = ElementTree.tostring(picture, encoding="utf-8")
        job.write(f"{job.stem}{suffix}.png", run_tool(["rsvg-convert", "--format=png"], svg))
        if sprite:
            job.write(f"{job.stem}{suffix}.sprite.json", json.dumps(sprite))


class _Linker:
    """Makes one document of a picture and the parts of other files that it refers to."""

    def __init__(self, job):
        self._job = job
        self._files = {}  # name -> (prefix of its ids in the linked document, its elements by id)
        self._imported = set()
        self._definitions = ElementTree.Element(_SVG + "defs")

    def link(self):
        root = self._parse(self._job.name)
        self._relink(root, self._job.name)
        root.append(self._definitions)
        return root

    def _parse(self, name):
        try:
            root = ElementTree.fromstring(self._job.read(name))
        except ElementTree.ParseError as error:
            raise BakeError(ErrorString(error.code), error.position[0], name) from None
        if root.tag != _SVG + "svg":
            raise BakeError(f'the root must be <svg xmlns="{_SVG[1:-1]}">', 1, name)
        prefix = f"file{len(self._files)}-" if self._files else ""
        if prefix:
            self._definitions.extend(root.iter(_SVG + "style"))
        elements = {each.get("id"): each for each in root.iter() if "id" in each.attrib}
        self._files[name] = prefix, elements
        return root

    def _relink(self, tree, name):
        prefix = self._files[name][0]
        for element in tree.iter():
            if _XLINK_HREF in element.attrib:
                element.set("href", element.attrib.pop(_XLINK_HREF))
            for key, value in element.items():
                if key == "id":
                    element.set(key, prefix + value)
                elif key == "href" and "#" in value and not value.startswith("data:"):
                    element.set(key, self._follow(value, name))
                elif "url(" in value:
                    element.set(key, _URL.sub(lambda url: f"url({self._follow(url[1], name)})",
                                              value))

    def _follow(self, reference, referrer):
        """Imports what a reference points at, and returns the reference within this document."""
        file, _, target = reference.partition("#")
        name = self._job.resolve(file, referrer) if file else referrer
        if name not in self._files:
            self._parse(name)
        prefix, elements = self._files[name]
        # An id that holds a variable differs for each variant, so any element may be wanted.
        targets = list(elements) if "var(" in target else [target]
        for each in targets:
            if each not in elements:
                line = _line_of(self._job, referrer, reference)
                raise BakeError(f"{name} has no element '{each}'", line, referrer)
            if prefix and (name, each) not in self._imported:
                self._imported.add((name, each))
                imported = copy.deepcopy(elements[each])
                self._relink(imported, name)
                self._definitions.append(imported)
        return f"#{prefix}{target}"


def _line_of(job, name, text):
    before, found, _ = job.read(name).partition(text.encode())
    return before.count(b"\n") + 1 if found else None


def _specialise_uses(root):
    """Points each <use data-vars="..."> at its own copy of the target, with those variables set."""
    originals = {each.get("id"): each for each in root.iter() if "id" in each.attrib}
    originals = copy.deepcopy(originals) if root.find(".//*[@data-vars]") is not None else {}
    copies = ElementTree.Element(_SVG + "defs")

    def specialise(tree, inherited, depth):
        if depth > _DEEPEST_USE:
            raise BakeError("a <use> refers to itself")
        for use in list(tree.iter(_SVG + "use")):
            settings = inherited | _parse_settings(use.attrib.pop("data-vars", ""))
            target = originals.get(use.get("href", "")[1:])
            if settings and target is not None:
                special = copy.deepcopy(target)
                special.set("id", f"copy{len(copies)}")
                use.set("href", "#" + special.get("id"))
                copies.append(special)
                _substitute(special, settings, final=False)
                specialise(special, settings, depth + 1)

    specialise(root, {}, 0)
    root.append(copies)


def _substitute(root, settings, final):
    """Replaces `var(--name)`. Only the final pass falls back, and refuses what is drawn unset."""

    def value_of(variable):
        name, fallback = variable.groups()
        if name in settings:
            return settings[name]
        return fallback if final and fallback is not None else variable[0]

    for element in root.iter():
        for key, value in element.items():
            if "var(" in value:
                element.set(key, _VARIABLE.sub(value_of, value))
        element.text = element.text and _VARIABLE.sub(value_of, element.text)
    if final:
        _refuse_unset_variables(root)


def _refuse_unset_variables(root):
    by_id = {each.get("id"): each for each in root.iter()}
    pending, seen = [root], set()
    while pending:
        element = pending.pop()
        if element in seen:
            continue
        seen.add(element)
        text = " ".join([*element.attrib.values(), element.text or ""])
        if unset := _VARIABLE.search(text):
            raise BakeError(f"{unset[0]} has no value")
        references = [element.get("href", ""), *_URL.findall(text)]
        pending += [by_id[each[1:]] for each in references if each[1:] in by_id]
        pending += [each for each in element if each.tag not in (_SVG + "defs", _SVG + "symbol")]


def _parse_settings(text):
    if _SETTING.sub("", text).strip():
        raise BakeError(f"expected name=value pairs, found '{text.strip()}'")
    return dict(_SETTING.findall(text))


def _variants(root):
    """The variables of each output, by the suffix of its name."""
    variants = {}
    for entry in filter(str.strip, root.get("data-variants", "").split(";")):
        name, _, settings = entry.partition(":")
        variants[f"_{name.strip()}" if name.strip() else ""] = _parse_settings(settings)
    return variants or {"": {}}


def _sprite_settings(root):
    def numbers(attribute, count):
        try:
            values = [float(word) for word in root.get(attribute).split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise BakeError(f"{attribute} needs {count} number(s)")
        return [int(value) if value.is_integer() else value for value in values]

    sprite = {}
    if "data-border" in root.attrib:
        sprite["border"] = numbers("data-border", 4)
    if "data-pivot" in root.attrib:
        sprite["pivot"] = numbers("data-pivot", 2)
    if "data-pixels-per-unit" in root.attrib:
        sprite["pixels_per_unit"] = numbers("data-pixels-per-unit", 1)[0]
    if "data-wrap" in root.attrib:
        if root.get("data-wrap") != "repeat":
            raise BakeError('data-wrap can only be "repeat"')
        sprite["wrap"] = "repeat"
    return sprite
