import json
import subprocess
from unittest import mock

from PIL import Image

from support import BakeTest, bake_tree

from bake import video
from bake.job import BakeError, Job


def svg(body, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {attributes}>\n'
            f"{body}</svg>")


def square(fill):
    return f'<rect id="square" width="8" height="8" fill="{fill}"/>'


class PipelineTest(BakeTest):
    def write_picture_with_include(self, fill):
        self.write("art/_parts.svg", svg(square(fill)))
        self.write("art/tile.svg", svg('<use href="_parts.svg#square"/>'))

    def test_bakes_only_what_changed_and_removes_what_is_gone(self):
        self.write_picture_with_include("red")
        self.write("table.yaml", "a: 1")
        self.write("notes.txt", "kept as it is")
        self.assertEqual(self.bake(jobs=2), ["art/tile.svg", "notes.txt", "table.yaml"])
        self.assertEqual(self.bake(), [])

        self.write("art/_parts.svg", svg(square("blue")))
        (self.output / "notes.txt").unlink()
        (self.source / "table.yaml").unlink()
        self.assertEqual(self.bake(), ["art/tile.svg", "notes.txt"])
        self.assertFalse((self.output / "table.json").exists())

    def test_a_broken_source_keeps_its_output_and_fails_until_mended(self):
        self.write("a.yaml", "a: 1")
        self.bake()
        self.write("a.yaml", "a: [1")
        self.write("b.yaml", "b: 2")
        for _ in range(2):
            self.assertEqual(len(bake_tree(self.source, self.output).errors), 1)
        self.assertEqual((self.output / "a.json").read_text(), '{"a":1}')
        self.assertTrue((self.output / "b.json").exists())

    def test_two_sources_cannot_share_an_output(self):
        self.write("a.json", "{}")
        self.assert_refused("a.yaml", "a: 1", "a.json also makes a.json")
        self.bake()
        self.assertEqual((self.output / "a.json").read_text(), "{}")

    def test_the_cache_answers_only_for_the_same_includes(self):
        def bake_afresh(fill, folder):
            self.write_picture_with_include(fill)
            self.output = self.root / folder
            self.bake(cache=self.root / "cache")
            return (self.output / "art/tile.png").read_bytes()

        red = bake_afresh("red", "first")
        self.assertNotEqual(bake_afresh("blue", "second"), red)
        with mock.patch("bake.pictures.bake", side_effect=AssertionError("baked again")):
            self.assertEqual(bake_afresh("red", "third"), red)


class DocumentTest(BakeTest):
    def test_scalars_merges_and_order(self):
        self.write("a.yaml", "base: &base {z: On, y: 007, x: 1e-3, w: 12:30}\n"
                             "copy: {first: true, <<: *base, y: !fa سلام}")
        self.bake()
        copy = json.loads((self.output / "a.json").read_text(encoding="utf-8"))["copy"]
        self.assertEqual(list(copy.items()), [("first", True), ("z", "On"), ("y", {"!fa": "سلام"}),
                                              ("x", 0.001), ("w", "12:30")])

    def test_errors_name_the_line(self):
        self.assert_refused("a.yaml", "a: 1\nb: 2\na: 3", "a.yaml:3: error: duplicate key 'a'")
        self.assert_refused("a.yaml", "a: 1\nb: !en hello", "a.yaml:2: .*!en")


class PictureTest(BakeTest):
    def assert_filled(self, name, fill):
        plain = subprocess.run(["rsvg-convert"], input=svg(square(fill)).encode(),
                               capture_output=True, check=True).stdout
        self.assertEqual((self.output / name).read_bytes(), plain)

    def test_variables_reach_through_includes(self):
        self.write("art/_parts.svg",
                   svg(square("var(--main)") + '<g id="outer"><use href="#square"/></g>'))
        self.write("art/ui/button.svg",
                   svg('<use href="../_parts.svg#outer"/>',
                       'data-variants="go: main=green; stop: main=red" data-border="1 2 3 4"'))
        self.write("art/own.svg", svg('<use href="_parts.svg#outer" data-vars="main=blue"/>',
                                      'data-vars="main=red"'))
        self.bake()
        self.assert_filled("art/ui/button_go.png", "green")
        self.assert_filled("art/ui/button_stop.png", "red")
        self.assert_filled("art/own.png", "blue")
        self.assertEqual(json.loads((self.output / "art/ui/button_go.sprite.json").read_text()),
                         {"border": [1, 2, 3, 4]})
        self.assertFalse((self.output / "art/own.sprite.json").exists())

    def test_each_variant_has_its_own_frame_and_pivot(self):
        self.write("art/figure.svg",
                   '<svg xmlns="http://www.w3.org/2000/svg" width="var(--w)" height="var(--h)" '
                   'viewBox="0 0 var(--w) var(--h)" data-pivot="var(--pivot)" '
                   'data-variants="arm: w=4 h=8 pivot=0.5 1; leg: w=8 h=4 pivot=0 0">'
                   f'{square("red")}</svg>')
        self.bake()
        for name, pivot, size in [("arm", [0.5, 1], (4, 8)), ("leg", [0, 0], (8, 4))]:
            sprite = json.loads((self.output / f"art/figure_{name}.sprite.json").read_text())
            self.assertEqual(sprite, {"pivot": pivot})
            self.assertEqual(Image.open(self.output / f"art/figure_{name}.png").size, size)

    def test_errors(self):
        for text, complaint in [
            (svg("<g>"), "a.svg:2: .*mismatched tag"),
            (svg('<use href="#lost"/>'), "a.svg:2: .*no element 'lost'"),
            (svg('<use href="../../secret.svg#a"/>'), "outside the content folder"),
            (svg(square("var(--main)")), r"var\(--main\) has no value"),
            (svg("", 'data-pivot="0.5"'), "data-pivot needs 2"),
        ]:
            self.assert_refused("art/a.svg", text, complaint)


class FilmTest(BakeTest):
    def test_a_layer_shows_the_variant_that_it_names(self):
        self.write("art/dot.svg", svg(square("var(--main)"),
                                      'data-variants="red: main=#ff0000; blue: main=#0000ff"'))
        job = Job("film.yaml", lambda name: self.source / name)
        layer = video._Layer(job, {"picture": "art/dot.svg", "variant": "blue", "width": 8}, 8, 8)
        self.assertEqual(layer.image.getpixel((4, 4)), (0, 0, 255, 255))
        with self.assertRaisesRegex(BakeError, "no variant green"):
            video._Layer(job, {"picture": "art/dot.svg", "variant": "green", "width": 8}, 8, 8)
