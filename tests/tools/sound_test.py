"""The sound's levels and loops: what a listener would only notice across many clips."""

import unittest

import numpy as np

import generate
from synth import RATE, clock, gain, hertz, limit, mean_loudness, noise, peak_loudness, pitch, samples, wrap


def tone(seconds, frequency, level):
    return level * np.sin(2 * np.pi * frequency * clock(seconds))


class LevelsTest(unittest.TestCase):
    def test_mastering_brings_loud_and_quiet_clips_to_their_loudness_under_the_ceiling(self):
        burst = np.concatenate([np.zeros(samples(0.5)), 0.02 * noise(0.1, seed=3), np.zeros(samples(0.5))])
        cases = [("a loud hum", tone(2, 110, 0.9), -23, mean_loudness),
                 ("a quiet chord", tone(2, 440, 0.01) + tone(2, 660, 0.01), -23, mean_loudness),
                 ("a short burst", burst, -14, peak_loudness),
                 ("stereo", np.stack([tone(1, 220, 0.5), tone(1, 330, 0.05)], axis=1), -20, mean_loudness)]
        for name, sound, target, measure in cases:
            with self.subTest(name):
                mastered = generate.master(sound, target, measure)
                self.assertAlmostEqual(measure(mastered), target, delta=0.5)
                self.assertLessEqual(np.abs(mastered).max(), generate.CEILING + 1e-9)

    def test_the_limiter_touches_only_what_passes_the_ceiling(self):
        quiet = tone(0.5, 300, 0.3)
        np.testing.assert_allclose(limit(quiet, 0.5), quiet, atol=1e-12)
        spike = quiet.copy()
        spike[samples(0.25)] = 2.0
        limited = limit(spike, 0.5)
        self.assertLessEqual(np.abs(limited).max(), 0.5 + 1e-9)
        far = slice(0, samples(0.1))
        np.testing.assert_allclose(limited[far], quiet[far], atol=1e-12)

    def test_a_looped_limiter_treats_the_end_as_the_start(self):
        sound = tone(1, 250, 0.3)
        sound[-3:] = 1.5
        start = limit(sound, 0.5, looped=True)[:samples(0.002)]
        self.assertLess(np.abs(start).max(), 0.3 * 0.9)


class LoopsAndPitchTest(unittest.TestCase):
    def test_wrapping_folds_the_tail_onto_the_start_and_loses_nothing(self):
        sound = np.arange(10.0)
        np.testing.assert_array_equal(wrap(sound, 4), [0 + 4 + 8, 1 + 5 + 9, 2 + 6, 3 + 7])
        stereo = np.stack([sound, -sound], axis=1)
        np.testing.assert_array_equal(wrap(stereo, 4).sum(axis=0), stereo.sum(axis=0))

    def test_note_names(self):
        for name, midi in (("A4", 69), ("C4", 60), ("F#5", 78), ("Bb2", 46), ("B3", 59)):
            with self.subTest(name):
                self.assertEqual(pitch(name), midi)
        self.assertAlmostEqual(hertz(69), 440)
        self.assertAlmostEqual(hertz(81), 880)
        self.assertAlmostEqual(gain(-6), 0.501, places=3)

    def test_noise_is_the_same_for_a_seed_and_different_for_another(self):
        np.testing.assert_array_equal(noise(0.1, seed=5), noise(0.1, seed=5))
        self.assertFalse(np.allclose(noise(0.1, seed=5), noise(0.1, seed=6)))
        self.assertEqual(len(noise(0.5, seed=1)), RATE // 2)


if __name__ == "__main__":
    unittest.main()
