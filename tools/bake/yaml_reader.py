"""YAML without the surprises of version 1.1: `On`, `no`, `007` and `12:30` are texts."""

import re

import yaml

from .job import BakeError

_TAG = "tag:yaml.org,2002:"
_WHOLE = r"[-+]?(0|[1-9][0-9]*)"
_PLAIN_SCALARS = [
    ("null", r"~|null|Null|NULL|", ["~", "n", "N", ""]),
    ("bool", r"true|True|TRUE|false|False|FALSE", "tTfF"),
    ("int", rf"{_WHOLE}|0x[0-9a-fA-F]+", "-+0123456789"),
    ("float", rf"({_WHOLE}(\.[0-9]*)?|[-+]?\.[0-9]+)([eE][-+]?[0-9]{{1,2}})?", "-+.0123456789"),
    ("merge", r"<<", "<"),
]


class Mapping(dict):
    """A YAML mapping that remembers where it was written, for error messages."""

    name = None
    line = None

    def error(self, message):
        return BakeError(message, self.line, self.name)


class _Loader(yaml.CSafeLoader):
    yaml_implicit_resolvers = {}

    def __init__(self, data, name):
        super().__init__(data)
        self._name = name

    def construct_located_mapping(self, node):
        """Merged keys stand where their `<<` does; a mapping's own keys win over them."""
        mapping = Mapping()
        mapping.name, mapping.line = self._name, node.start_mark.line + 1
        own_keys = set()
        for key_node, value_node in node.value:
            value = self.construct_object(value_node, deep=True)
            if key_node.tag == _TAG + "merge":
                for merged in value if isinstance(value, list) else [value]:
                    if not isinstance(merged, dict):
                        raise self._error("only mappings can be merged", key_node)
                    mapping.update({key: merged[key] for key in merged if key not in mapping})
                continue
            if not isinstance(key_node, yaml.ScalarNode) or key_node.tag == "!fa":
                raise self._error("a key must be a plain word or number", key_node)
            key = self.construct_object(key_node)
            if key in own_keys:
                raise self._error(f"duplicate key '{key}'", key_node)
            own_keys.add(key)
            mapping[key] = value
        return mapping

    def construct_persian(self, node):
        return {"!fa": self.construct_scalar(node)}

    def _error(self, message, node):
        return BakeError(message, node.start_mark.line + 1, self._name)


for _kind, _pattern, _first_characters in _PLAIN_SCALARS:
    _Loader.add_implicit_resolver(_TAG + _kind, re.compile(f"(?:{_pattern})$"),
                                  list(_first_characters))
_Loader.add_constructor(_TAG + "map", _Loader.construct_located_mapping)
_Loader.add_constructor("!fa", _Loader.construct_persian)


def read_yaml(job, name=None):
    """The job's source, or another file that it depends on, as Mappings, lists and scalars."""
    name = name or job.name
    loader = _Loader(job.read(name), name)
    try:
        return loader.get_single_data()
    except yaml.MarkedYAMLError as error:
        message = " ".join(filter(None, [error.problem, error.context]))
        raise BakeError(message, error.problem_mark.line + 1, name) from None
    except yaml.YAMLError as error:
        raise BakeError(str(error), name=name) from None
    finally:
        loader.dispose()
