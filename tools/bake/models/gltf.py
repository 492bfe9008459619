"""Writes a model as binary glTF, whose x axis points the other way than the game's."""

import collections
import json
import struct

import numpy as np

from . import geometry

_TO_GLTF = np.diag([-1.0, 1, 1, 1])
_FLOAT, _UNSIGNED_INT = 5126, 5125
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963
_LOOSE_FACES_NODE = "Mesh"


def _quaternion(matrix):
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = matrix
    products = np.array([
        [1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
        [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
        [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
        [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz],
    ])  # fmt: skip
    quaternion = geometry.unit(products[products.diagonal().argmax()])
    return -quaternion if quaternion[3] < 0 else quaternion


def triangles(faces):
    """Three rows a triangle: position, normal, texture coordinate, colour."""
    rows = []
    for face in faces:
        fan = [corner for i in range(1, len(face.corners) - 1) for corner in (0, i, i + 1)]
        rows.append(np.hstack([face.corners[fan], np.tile(face.color, (len(fan), 1))]))
    rows = np.vstack(rows)
    a, b, c = (rows[corner::3, geometry.POSITION] for corner in range(3))
    has_area = np.abs(np.cross(b - a, c - a)).max(axis=1) > 1e-12
    return rows[has_area.repeat(3)]


class _Writer:
    def __init__(self):
        self.lists = collections.defaultdict(list)
        self.binary = bytearray()

    def add(self, kind, item):
        self.lists[kind].append(item)
        return len(self.lists[kind]) - 1

    def _accessor(self, values, **extra):
        is_index = values.ndim == 1
        data = values.astype("<u4" if is_index else "<f4").tobytes()
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        view["target"] = _INDEX_BUFFER if is_index else _VERTEX_BUFFER
        self.binary += data
        accessor = {"bufferView": self.add("bufferViews", view), "count": len(values), **extra}
        accessor["componentType"] = _UNSIGNED_INT if is_index else _FLOAT
        accessor["type"] = "SCALAR" if is_index else f"VEC{values.shape[1]}"
        return self.add("accessors", accessor)

    def _primitive(self, faces, material):
        vertices, indices = np.unique(triangles(faces).round(5).astype("f4") + 0, axis=0, return_inverse=True)
        points = vertices[:, geometry.POSITION]
        attributes = {
            "POSITION": self._accessor(points, min=points.min(axis=0).tolist(), max=points.max(axis=0).tolist()),
            "NORMAL": self._accessor(vertices[:, geometry.NORMAL]),
            # Recipes count v upward; glTF counts it from the picture's top.
            "TEXCOORD_0": self._accessor(vertices[:, geometry.UV] * (1, -1) + (0, 1)),
            "COLOR_0": self._accessor(vertices[:, -4:]),
        }
        attributes["TEXCOORD_1"] = attributes["TEXCOORD_0"]  # Stickers are placed by the second set.
        primitive = {"attributes": attributes, "indices": self._accessor(indices.ravel())}
        if material:
            known, item = self.lists["materials"], {"name": material}
            primitive["material"] = known.index(item) if item in known else self.add("materials", item)
        return primitive

    def node(self, name, local_pose, faces):
        pose = _TO_GLTF @ local_pose @ _TO_GLTF
        node = {"name": name, "translation": pose[:3, 3].round(6).tolist(), "rotation": _quaternion(pose[:3, :3]).tolist()}
        by_material = collections.defaultdict(list)
        for face in geometry.transformed(faces, _TO_GLTF):
            by_material[face.material].append(face)
        if by_material:
            primitives = [self._primitive(group, material) for material, group in by_material.items()]
            node["mesh"] = self.add("meshes", {"name": name, "primitives": primitives})
        return self.add("nodes", node)


def encode(model):
    """The bytes of the model's .glb file."""
    writer = _Writer()
    faces = collections.defaultdict(list)
    for face in model.faces:
        faces[face.piece].append(face)
    roots = [writer.node(_LOOSE_FACES_NODE, np.eye(4), faces[None])] if faces[None] else []
    indices = {}
    for name, piece in model.pieces.items():
        local_pose = np.linalg.inv(model.pieces[piece.parent].pose) @ piece.pose if piece.parent else piece.pose
        indices[name] = writer.node(name, local_pose, geometry.transformed(faces[name], np.linalg.inv(piece.pose)))
        siblings = writer.lists["nodes"][indices[piece.parent]].setdefault("children", []) if piece.parent else roots
        siblings.append(indices[name])

    document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": roots}], **writer.lists}
    chunks = b""
    if writer.binary:
        document["buffers"] = [{"byteLength": len(writer.binary)}]
        chunks = struct.pack("<I4s", len(writer.binary), b"BIN\0") + writer.binary
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + chunks
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
