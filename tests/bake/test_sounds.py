import subprocess

import numpy as np
from support import BakeTest

from bake.job import Job
from bake.sounds.recipe import Recipe
from bake.sounds.samples import RATE

TUNE = "X:1\n{}\nM:6/8\nL:1/8\nQ:3/8=60\nK:C\n%%MIDI program 79\n{}\n"


def strongest_frequency(samples):
    return np.abs(np.fft.rfft(samples, 8 * RATE)).argmax() / 8


def decibels(samples):
    return 10 * np.log10(np.mean(samples**2))


class SoundTest(BakeTest):
    def hear(self, name):
        command = ["sox", self.output / f"sounds/{name}.ogg", "-c", "1", "-t", "f32", "-"]
        return np.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout,
                             np.float32)

    def test_patches_notes_and_levels(self):
        self.write("sounds/_kit.yaml", "patches: {beep: {tone: sine, length: 0.5}}")
        self.write("sounds/a.yaml", """
            include: [_kit.yaml]
            clips:
              tune: {use: beep, notes: A4 - E5, every: 0.5, loudness: -20}
              too_loud: {use: beep, loudness: 6}""")
        self.bake()
        first, rest, last = np.array_split(self.hear("a/tune"), 3)
        self.assertAlmostEqual(strongest_frequency(first), 440, delta=1)
        self.assertAlmostEqual(strongest_frequency(last), 659, delta=1)
        self.assertAlmostEqual(decibels(first), -20, delta=1)
        self.assertLess(decibels(rest), -60)
        self.assertLess(np.abs(self.hear("a/too_loud")).max(), 0.9)

    def test_a_loop_has_no_seam(self):
        # Neither the tone nor its vibrato fits the loop, and the bell rings on past its end.
        self.write("sounds/a.yaml", """
            defaults: {loop: 0.5}
            clips:
              hum: {tone: sine, pitch: 100.6, vibrato: [3.3, 0.2]}
              wind: {noise: brown, lowpass: [100, 200, 100]}
              bell: {modes: [[1, 1, 1]], pitch: 155, ring: 2, at: 0.4, attack: 0.02}""")
        # The seam is judged before encoding, whose own small error would hide a fault.
        loops = dict(Recipe(Job("sounds/a.yaml", self.source.joinpath)).render_clips())
        self.bake()
        for name, loop in loops.items():
            with self.subTest(name):
                self.assertLess(abs(loop[0] - loop[-1]), 1.1 * np.abs(np.diff(loop)).max())
                self.assertEqual(len(self.hear(f"a/{name}")), RATE // 2)
        self.assertGreater(decibels(loops["bell"][:1600]), -20)

    def test_a_looping_tune_is_as_long_as_its_bars_and_has_quarter_tones(self):
        self.write("sounds/plain.abc", TUNE.format("%%loop", "A6|z6|"))
        self.write("sounds/koron.abc", TUNE.format("%%koron A", "A6|"))
        self.bake()
        plain, koron = self.hear("plain"), self.hear("koron")
        self.assertAlmostEqual(len(plain), 4 * RATE, delta=1)
        cents = 1200 * np.log2(strongest_frequency(koron) / strongest_frequency(plain))
        self.assertAlmostEqual(cents, -50, delta=8)

    def test_speech_follows_pace_and_pronunciation(self):
        self.write("sounds/a.yaml", """
            pronounce: {نه: "n'ana n'ana n'ana n'ana"}
            clips: {plain: سلام, slow: {say: سلام, pace: 90}, respelled: نه}""")
        self.bake()
        plain = len(self.hear("a/plain"))
        self.assertGreater(len(self.hear("a/slow")), 1.4 * plain)
        self.assertGreater(len(self.hear("a/respelled")), 1.4 * plain)

    def test_errors_name_the_clip_and_the_line(self):
        for layer, complaint in [
            ("{tone: sine, lenght: 1}", "unknown key 'lenght'"),
            ("{tone: sine}", "needs a length"),
            ("{tone: sine, noise: pink}", "exactly one of"),
            ("{tone: sine, pitch: H4, length: 1}", "'H4' is neither"),
            ("{use: lost}", "patch 'lost'"),
        ]:
            self.assert_refused("sounds/a.yaml", f"clips:\n  hum:\n    layers:\n      - {layer}",
                                f"a.yaml:4: error: hum: .*{complaint}")
        self.assert_refused("sounds/a.abc", TUNE.format("%", "A6|A5|A6|"), "a.abc:8: .*Bar")
