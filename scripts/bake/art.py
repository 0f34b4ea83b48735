#!/usr/bin/env python3
"""Bakes the drawings of assets/art/ to PNG files and an index for each folder.

Usage: art.py SOURCE_FOLDER BAKED_FOLDER
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree.ElementTree import ParseError

sys.dont_write_bytecode = True

from art_sources import ArtError, read_drawings  # noqa: E402

INDEX = "index.json"
STAMP = ".stamp"


def cache_folder(baked):
    """Shared by all checkouts of the user; inside the build folder where that cannot be written."""
    shared = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pourwell" / "art"
    try:
        shared.mkdir(parents=True, exist_ok=True)
        if os.access(shared, os.W_OK):
            return shared
    except OSError:
        pass
    own = baked.parent / "art-cache"
    own.mkdir(parents=True, exist_ok=True)
    return own


def digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:32]


def signature(folder, top):
    """Changes whenever anything does that the folder's sprites are made from."""
    inputs = [*folder.glob("*.svg"), *Path(__file__).parent.glob("art*.py")]
    for above in [folder, *folder.parents]:
        if above.is_relative_to(top):
            inputs += above.glob("_*.*")
    return digest(repr([(path.name, path.stat().st_mtime_ns, path.stat().st_size) for path in sorted(inputs)]))


def render(drawing, target, cache):
    """Puts the drawing's PNG in the target folder and returns its entry for the index."""
    entry = drawing.index_entry()
    width, height = entry["texels"]
    name = digest(f"{width}x{height}{drawing.svg}") + ".png"
    if not (cache / name).exists():
        command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
        result = subprocess.run(command, input=drawing.svg.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            raise ArtError(f"{drawing.key}: {result.stderr.decode().strip()}")
        partial = cache / f"{name}.{os.getpid()}.{id(drawing)}"
        partial.write_bytes(result.stdout)
        partial.replace(cache / name)
    shutil.copyfile(cache / name, target / name)
    return entry | {"file": f"art/{drawing.key.rpartition('/')[0]}/{name}"}


def drawings_in(folder, top):
    drawings = {}
    for path in sorted(folder.glob("[!_]*.svg")):
        try:
            for drawing in read_drawings(path, top):
                if drawings.setdefault(drawing.key, drawing) is not drawing:
                    raise ArtError(f"there are two sprites named {drawing.key}")
        except (ArtError, ParseError, ValueError) as error:
            raise ArtError(f"{path.name}: {error}") from error
    return list(drawings.values())


def remove_files(folder, kept=()):
    for path in folder.iterdir():
        if path.is_file() and path.name not in kept:
            path.unlink()


def bake_folder(folder, top, baked):
    target = baked / folder.relative_to(top)
    stamp = signature(folder, top)
    if (target / STAMP).exists() and (target / STAMP).read_text() == stamp:
        return
    target.mkdir(parents=True, exist_ok=True)
    cache = cache_folder(baked)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        entries = list(pool.map(lambda drawing: render(drawing, target, cache), drawings_in(folder, top)))
    remove_files(target, kept={Path(entry["file"]).name for entry in entries})
    (target / INDEX).write_text(json.dumps(entries))
    (target / STAMP).write_text(stamp)


def bake(top, baked):
    folders = sorted({path.parent for path in top.rglob("[!_]*.svg")})
    for index in list(baked.rglob(INDEX)):
        if top / index.parent.relative_to(baked) not in folders:
            remove_files(index.parent)
    for folder in folders:
        try:
            bake_folder(folder, top, baked)
        except (ArtError, ValueError) as error:
            sys.exit(f"{folder}: error: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    bake(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
