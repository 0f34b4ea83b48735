"""Tests the art bake on drawings in a temporary folder."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "scripts" / "bake" / "art.py"


class ArtBakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("_sets.json", '{"tones": {"red": {"body": "#ff0000"}, "blue": {"body": "#0000ff"}}}')
        self.write("_shared.svg", '<svg><defs><rect id="box" width="8" height="8" fill="{body-50}"/></defs></svg>')

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def bake(self):
        command = [sys.executable, BAKER, self.root / "art", self.root / "baked" / "art"]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def baked_sprites(self):
        result = self.bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        indexes = (self.root / "baked").rglob("index.json")
        return {entry["key"]: entry for index in indexes for entry in json.loads(index.read_text())}

    def picture(self, entry):
        return (self.root / "baked" / entry["file"]).read_bytes()

    def test_sheets_variants_and_shared_definitions_expand_and_follow_changes(self):
        self.write(
            "ui/sheet.svg",
            """<svg data-sheet="true" width="8" height="8" data-border="1 2">
                 <svg id="slab" data-variants="tones"><use href="#box"/></svg>
                 <svg id="plain"><rect width="8" height="8" fill="#800000"/></svg>
                 <svg id="soft" data-scale="0.5" data-alone="true"/>
               </svg>""",
        )
        sprites = self.baked_sprites()
        self.assertEqual(sorted(sprites), ["ui/plain", "ui/slab_blue", "ui/slab_red", "ui/soft"])
        self.assertEqual(self.picture(sprites["ui/slab_red"]), self.picture(sprites["ui/plain"]))
        self.assertNotEqual(self.picture(sprites["ui/slab_blue"]), self.picture(sprites["ui/plain"]))
        self.assertEqual((sprites["ui/soft"]["texels"], sprites["ui/soft"]["border"]), ([4, 4], [1, 2, 1, 2]))
        self.assertEqual((sprites["ui/soft"]["alone"], sprites["ui/plain"]["alone"]), (True, False))

        self.write("_sets.json", '{"tones": {"green": {"body": "#00ff00"}}}')
        self.assertEqual(sorted(self.baked_sprites()), ["ui/plain", "ui/slab_green", "ui/soft"])
        (self.root / "art" / "ui" / "sheet.svg").unlink()
        self.assertEqual(self.baked_sprites(), {})

    def test_a_mistake_fails_with_one_line_that_names_the_drawing(self):
        for inside in ["<rect", '<rect fill="{unknown}"/>', '<rect fill="url(#absent)"/>']:
            with self.subTest(inside):
                self.write("ui/broken.svg", f'<svg width="8" height="8">{inside}</svg>')
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"\A.*broken\.svg.*\n\Z")


if __name__ == "__main__":
    unittest.main()
