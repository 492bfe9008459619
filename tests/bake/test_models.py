"""Model recipes, checked through the glTF files that they bake into."""

import json
import re
import struct
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from bake import models  # noqa: E402
from bake.job import BakeError, Job  # noqa: E402


class Glb:
    """A baked model, in glTF's own right-handed space."""

    def __init__(self, data):
        (length,) = struct.unpack_from("<I", data, 12)
        self.json = json.loads(data[20 : 20 + length])
        self.binary = data[28 + length :]
        self.nodes = {node["name"]: node for node in self.json["nodes"]}

    def children(self, name=None):
        indices = self.nodes[name].get("children", []) if name else self.json["scenes"][0]["nodes"]
        return [self.json["nodes"][index]["name"] for index in indices]

    def _read(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        data = self.binary[view["byteOffset"] :][: view["byteLength"]]
        return np.frombuffer(data, "<u4" if accessor["type"] == "SCALAR" else "<f4").reshape(accessor["count"], -1)

    def primitives(self, name):
        return self.json["meshes"][self.nodes[name]["mesh"]]["primitives"]

    def triangles(self, name="Mesh", attribute="POSITION"):
        return np.vstack([self._read(p["attributes"][attribute])[self._read(p["indices"]).reshape(-1, 3)] for p in self.primitives(name)])

    def areas(self, name="Mesh"):
        a, b, c = self.triangles(name).transpose(1, 0, 2)
        return np.cross(b - a, c - a) / 2


def bake_from(content, name):
    job = Job(f"models/{name}.yaml", content.joinpath)
    models.bake(job)
    return job


def bake(main, **includes):
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "models").mkdir()
        for name, text in {"main": main, "_palette": "params: {red: '#ff0000'}", **includes}.items():
            (Path(folder) / "models" / f"{name}.yaml").write_text(text)
        return bake_from(Path(folder), "main")


def model(shapes):
    return Glb(bake(f"shapes: [{shapes}]").outputs["models/main.glb"])


class RecipeTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outward(self):
        notched = [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]]
        volumes = {
            "{box: [1, 2, 3]}": 6,
            "{box: [2, 3, 2], taper: 0}": 4,
            "{box: 1, at: [2, 0, 0], mirror: xz}": 4,
            "{box: 1, scale: [-2, 1, 1]}": 2,
            "{lathe: [[1, 2], [1, 0]], sides: 4, axis: x}": 4,
            "{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4}": 6,
            "{sphere: 1, sides: 4, rings: 2}": 4 / 3,
            "{tube: [[0, 0, 0], [1, 2, 2]], radius: 1, sides: 4}": 6,
            "{loft: [[1, 2, 0, 1], [-1, 2, 0, 3]]}": 8,
            f"{{extrude: {notched}, depth: 2}}": 6,
            f"{{extrude: {notched[::-1]}, depth: 2, axis: y}}": 6,
        }
        for shape, volume in volumes.items():
            with self.subTest(shape):
                glb = model(shape)
                areas = glb.areas()
                np.testing.assert_allclose(areas.sum(axis=0), 0, atol=1e-4)
                self.assertAlmostEqual((areas * glb.triangles()[:, 0]).sum() / 3, volume, places=3)
                self.assertTrue(((areas * glb.triangles(attribute="NORMAL")[:, 0]).sum(axis=1) > 0).all())

    def test_clipping_and_printing_cover_the_right_area(self):
        cube = "{box: 2, id: cube, hidden: true}"
        areas = {
            "{copy: cube, keep: [[0, 0, 0], [5, 5, 5]]}": 3,
            "{copy: cube, cut: [[[0, 0, 0], [5, 5, 5]]]}": 21,
            "{copy: cube, cut: [{x: 'rect(0, 0, 1, 1)'}]}": 22,
            "{decal: 'rect(1, 0, 1, 1)', onto: cube, side: top}": 0.5,
            "{decal: 'rect(0, 0, 1, 1)', onto: cube, side: left, thickness: 0.5, layer: 0}": 3,
        }
        for shape, area in areas.items():
            with self.subTest(shape):
                self.assertAlmostEqual(np.linalg.norm(model(f"{cube}, {shape}").areas(), axis=1).sum(), area, places=3)

    def test_a_piece_keeps_its_faces_in_place_and_x_is_negated(self):
        glb = model("""{piece: Arm, pivot: [1, 0, 0], axes: [0, 90, 0], shapes: [{piece: Hand, pivot: [3, 0, 0]}]},
                       {piece: Arm, box: 0.2, at: [1, 0, 2]}""")
        self.assertEqual((glb.children(), glb.children("Arm")), (["Arm"], ["Hand"]))
        np.testing.assert_allclose(glb.nodes["Arm"]["translation"], [-1, 0, 0])
        np.testing.assert_allclose(glb.nodes["Arm"]["rotation"], [0, -(0.5**0.5), 0, 0.5**0.5], atol=1e-6)
        np.testing.assert_allclose(glb.nodes["Hand"]["translation"], [0, 0, 2], atol=1e-6)
        np.testing.assert_allclose(glb.triangles("Arm").max(axis=(0, 1)), [2.1, 0.1, 0.1], atol=1e-5)

    def test_variants_reach_includes_which_become_dependencies(self):
        job = bake(
            "{params: {tint: red}, variants: {a: {}, b: {tint: '#00ff0000'}}, shapes: [{use: _cube, with: {size: 1 + 2}}]}",
            _cube="{params: {size: 1, half: size/2}, material: glow, shapes: [{box: half, color: tint}]}",
        )
        self.assertIn("models/_cube.yaml", job.inputs)
        for name, color in {"a": [1, 0, 0, 1], "b": [0, 1, 0, 0]}.items():
            glb = Glb(job.outputs[f"models/main_{name}.glb"])
            self.assertEqual(glb.triangles(attribute="COLOR_0")[0, 0].tolist(), color)
            self.assertEqual(glb.triangles().max(), 0.75)
            self.assertEqual(glb.json["materials"], [{"name": "glow"}])

    def test_a_fault_names_its_file_and_line(self):
        faults = {
            "{box: 1, colour: red}": "unknown key 'colour'",
            "{box: width}": "unknown name 'width'",
            "{box: [1, 2]}": "'box' takes one number or 3",
            "{box: 1, color: '#12'}": "not a colour",
            "{box: \"__import__('os')\"}": "cannot compute",
            "{copy: hull}": "no earlier shape",
            "{use: _part}": "includes itself",
            "{use: _other, with: {size: 1}}": "no parameter 'size'",
        }
        for shape, message in faults.items():
            with self.subTest(shape), self.assertRaisesRegex(BakeError, message) as caught:
                bake("shapes: [{use: _part}]", _part=f"shapes:\n  - {{box: 1}}\n  - {shape}", _other="shapes: []")
            self.assertEqual((caught.exception.name, caught.exception.line), ("models/_part.yaml", 3))


class CarRigTest(unittest.TestCase):
    # Saved games name these.
    PARTS = """Fender_FR Fender_FL Fender_BR Fender_BL Bumper_F Bumper_B Hood Trunk
               Mirror_R Mirror_L Light_FR Light_FL Light_BR Light_BL""".split()

    def test_every_car_has_the_rig_and_fits_the_road(self):
        recipes = sorted((ROOT / "content/models/cars").glob("*.yaml"))
        table = (ROOT / "content/DataBases/Cars.yaml").read_text().split("\nHoods:")[0]
        sold = sorted(re.findall(r"^    Prefab: cars/(\w+)$", table, re.M))
        self.assertEqual([recipe.stem for recipe in recipes], sold, "one model for each car of the table")
        for recipe in recipes:
            with self.subTest(recipe.stem):
                (data,) = bake_from(ROOT / "content", f"cars/{recipe.stem}").outputs.values()
                glb = Glb(data)
                self.assertEqual((glb.children(), glb.children("Body")), (["Body", "Wheels"], ["Body2"]))
                pieces = set(glb.children("Body2")) - {"Propeller"}
                self.assertEqual(pieces, {*self.PARTS, "ParentHood", "ParentSpoiler"})
                self.assertEqual(glb.children("Bumper_F") + glb.children("Bumper_B"), ["Pelak_F", "Pelak_B"])

                wheels = [np.sign(glb.nodes[name]["translation"]).tolist() for name in glb.children("Wheels")]
                self.assertEqual(wheels, [[-1, 1, -1], [1, 1, -1], [-1, -1, -1], [1, -1, -1]])

                for name in self.PARTS:
                    self.assertEqual(len(glb.primitives(name)), 1, name)
                    points = glb.triangles(name).reshape(-1, 3) + glb.nodes[name]["translation"]
                    self.assertLess(np.abs(points[:, 0]).max(), 2.3 / 2, name)
                    self.assertLess(-points[:, 1].min(), 1.7, name)
                self.assertLess(np.abs(glb.triangles("Body2")[..., 0]).max(), 2.3 / 2)


if __name__ == "__main__":
    unittest.main()
