"""Checks the baked sounds as a player meets them. Usage: sound_bake_test.py BAKED_SOUNDS_FOLDER."""

import array
import math
import sys
import unittest
import wave
from pathlib import Path

FOLDER = Path(sys.argv.pop(1))
MUSIC = ["BGM", "LobbyBGM"]
# The answers to the player's own touch, which a late start makes feel slow.
TOUCH_ANSWERS = ["Button", "SelectBox", "DeselectBox", "ContainerFilled", "StoneDrop", "Freeze", "Hammer", "Vacuum"]
PROMPT_SECONDS = 0.03
# Where a clip may begin and end without a click: 60 dB below full scale.
QUIET = 0.001
FULL_SCALE = 0.99
WINDOW_SECONDS = 0.005


def samples_of(name):
    with wave.open(str(FOLDER / f"{name}.wav")) as file:
        frames = array.array("h", file.readframes(file.getnframes()))
        return [frame / 32768 for frame in frames], file.getframerate()


def effect_names():
    return sorted(path.stem for path in FOLDER.glob("*.wav") if path.stem not in MUSIC)


def onset_seconds(samples, rate):
    """When the clip first comes within 20 dB of its loudest moment."""
    window = round(rate * WINDOW_SECONDS)
    levels = [math.sqrt(sum(x * x for x in samples[at : at + window]) / window) for at in range(0, len(samples), window)]
    loudest = max(levels)
    return next(index for index, level in enumerate(levels) if level >= loudest / 10) * WINDOW_SECONDS


class SoundBakeTest(unittest.TestCase):
    def test_every_effect_begins_and_ends_in_silence_and_never_clips(self):
        for name in effect_names():
            with self.subTest(name):
                samples, _ = samples_of(name)
                self.assertLess(abs(samples[0]), QUIET)
                self.assertLess(abs(samples[-1]), QUIET)
                self.assertLess(max(map(abs, samples)), FULL_SCALE)

    def test_the_answers_to_a_touch_sound_at_once(self):
        for name in TOUCH_ANSWERS:
            with self.subTest(name):
                self.assertLessEqual(onset_seconds(*samples_of(name)), PROMPT_SECONDS)

    def test_music_loops_without_a_jump_at_the_join(self):
        for name in MUSIC:
            with self.subTest(name):
                samples, rate = samples_of(name)
                span = rate // 100
                before, after = samples[-span:], samples[:span]
                steps = [abs(b - a) for a, b in zip(before, before[1:])] + [abs(b - a) for a, b in zip(after, after[1:])]
                self.assertLessEqual(abs(after[0] - before[-1]), max(steps))


if __name__ == "__main__":
    unittest.main()
