#!/usr/bin/env python3
"""Synthesises the sounds. Usage: sounds.py VOICES RECIPES OUTPUT_FOLDER. See assets/sounds/README.md."""

import array
import dataclasses
import functools
import math
import operator
import pathlib
import re
import subprocess
import sys

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
PEAK_LIMIT = 0.7
SILENCE = 0.0005
REVERB_TAIL_SECONDS = 2


@dataclasses.dataclass
class Recipe:
    name: str
    options: dict
    layers: list = dataclasses.field(default_factory=list)


def content_lines(path):
    lines = (line.strip() for line in pathlib.Path(path).read_text().splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def read_recipes(path):
    recipes = []
    for line in content_lines(path):
        if header := re.fullmatch(r"\[(\w+)\](.*)", line):
            options = {key: float(value) for key, value in re.findall(r"(\w+)=(\S+)", header[2])}
            recipes.append(Recipe(header[1], options))
        else:
            recipes[-1].layers.append(line.split())
    return recipes


def sox(arguments, samples=None):
    """Runs SoX repeatably, and returns what it writes to its output stream."""
    given = samples.tobytes() if samples else b""
    result = subprocess.run(["sox", "-R", "-V1", *arguments], input=given, stdout=subprocess.PIPE, check=True)
    return array.array("f", result.stdout)


def frequency(pitch):
    if note := re.fullmatch(r"([A-G])(#?)(\d)", pitch):
        return 440 * 2 ** (int(note[3]) - 4 + (SEMITONES[note[1]] + len(note[2])) / 12)
    return float(pitch)


@functools.cache
def render_note(chain, pitch, seconds):
    def partial(multiple):
        return "-".join(f"{frequency(end) * float(multiple[1]):.3f}" for end in pitch.split(">"))

    effects = re.sub(r"\{([\d.]+)\}", partial, chain.replace("{length}", f"{seconds:.4f}"))
    oscillators = max(1, len(re.findall(r"\dv[\d.]+", chain)))
    return sox(["-r", str(RATE), "-c", str(oscillators), "-n", *RAW, "-", *effects.split()])


def steps_of(pitches):
    """The pitches that sound together at each step of a layer."""
    for entry in pitches.split(","):
        chord, _, repeats = entry.partition("*")
        for _ in range(int(repeats or 1)):
            yield [] if chord == "-" else chord.split("+")


def mix_into(track, start, samples, gain=1.0):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], map(gain.__mul__, samples))


def scaled(track, gain):
    return array.array("f", map(gain.__mul__, track))


def peak(track):
    return max(max(track), -min(track))


def levelled(track, loudness):
    window = RATE // 10
    loudest = max(math.hypot(*track[at : at + window]) for at in range(0, len(track), window // 2)) / math.sqrt(window)
    return scaled(track, min(10 ** (loudness / 20) / loudest, PEAK_LIMIT / peak(track)))


def without_silent_end(track):
    end = len(track)
    while abs(track[end - 1]) < SILENCE:
        end -= 1
    return track[:end]


def render(recipe, voices):
    unit = 60 / recipe.options.get("tempo", 60)
    track = []
    for start, voice, pitches, length, gain, *step in recipe.layers:
        for index, chord in enumerate(steps_of(pitches)):
            at = round((float(start) + index * float(step[0] if step else 0)) * unit * RATE)
            for pitch in chord:
                mix_into(track, at, render_note(voices[voice], pitch, float(length) * unit), float(gain))

    if reverb := recipe.options.get("reverb"):
        effects = ["pad", "0", str(REVERB_TAIL_SECONDS), "reverb", str(reverb), "60", "70"]
        track = list(sox([*RAW, "-", *RAW, "-", *effects], scaled(track, 0.25 / peak(track))))
    if loop := recipe.options.get("loop"):
        length = round(loop * unit * RATE)
        track, overhang = track[:length], track[length:]
        mix_into(track, 0, overhang)
        return levelled(track, recipe.options["loudness"])
    return without_silent_end(levelled(track, recipe.options["loudness"]))


def main(voices_path, recipes_path, output_folder):
    voices = dict(line.split(" = ") for line in content_lines(voices_path))
    folder = pathlib.Path(output_folder)
    folder.mkdir(parents=True, exist_ok=True)
    for recipe in read_recipes(recipes_path):
        sox([*RAW, "-", "-b", "16", str(folder / f"{recipe.name}.wav")], render(recipe, voices))


if __name__ == "__main__":
    main(*sys.argv[1:])
