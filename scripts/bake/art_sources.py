"""Reads the drawings under assets/art/ and expands their sheets, variants and shared definitions.

docs/drawing.md describes what an artist writes.
"""

import copy
import dataclasses
import functools
import json
import re
import xml.etree.ElementTree as Xml
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
PLACEHOLDER = re.compile(r"\{([A-Za-z_][\w.]*)(?:([+-])(\d+))?\}")
REFERENCE = re.compile(r"""(?:url\(|href=["'])#([\w.-]+)""")
SET_USE = re.compile(r"(\w+)(?::(.+))?")

Xml.register_namespace("", SVG)


class ArtError(Exception):
    """A mistake in a drawing."""


@dataclasses.dataclass
class Drawing:
    """One sprite: a complete SVG text and the attributes of its root."""

    key: str
    svg: str
    attributes: dict

    def numbers(self, name, default):
        return [float(number) for number in self.attributes.get(name, default).replace(",", " ").split()]

    def size(self):
        if "width" in self.attributes and "height" in self.attributes:
            return self.numbers("width", "") + self.numbers("height", "")
        if "viewBox" in self.attributes:
            return self.numbers("viewBox", "")[2:]
        raise ArtError(f"{self.key} needs a width and a height")

    def index_entry(self):
        """What the game needs to know of it, apart from its file."""
        size = self.size()
        (scale,) = self.numbers("data-scale", "1")
        (pixels_per_unit,) = self.numbers("data-ppu", "100")
        pivot = self.numbers("data-pivot", "0.5 0.5")
        border = self.numbers("data-border", "0")
        if len(pivot) != 2 or len(border) not in (1, 2, 4) or min(*size, scale, pixels_per_unit) <= 0:
            raise ArtError(f"{self.key} has a bad size, data-pivot, data-border, data-scale or data-ppu")
        return {
            "key": self.key,
            "texels": [max(1, round(side * scale)) for side in size],
            "size": size,
            "pivot": pivot,
            "pixelsPerUnit": pixels_per_unit,
            "border": border * (4 // len(border)),
            "repeat": self.attributes.get("data-repeat") == "true",
            "alone": self.attributes.get("data-alone") == "true",
        }


def parse(text):
    """The root element. The namespace may be left out of a source file."""
    if "xmlns=" not in text:
        text = text.replace("<svg", f'<svg xmlns="{SVG}"', 1)
    return Xml.fromstring(text)


def to_text(element):
    return Xml.tostring(element, encoding="unicode").strip()


def mixed(color, sign, percent):
    """A #rrggbb colour moved towards white (+) or black (-)."""
    target = 255 if sign == "+" else 0
    channels = bytes.fromhex(color.removeprefix("#"))
    return "#" + bytes(round(value + (target - value) * percent / 100) for value in channels).hex()


def fill_in(text, values):
    def value_of(match):
        name, sign, percent = match.groups()
        if name not in values:
            raise ArtError(f"nothing is known for {match.group(0)}")
        return mixed(values[name], sign, int(percent)) if sign else str(values[name])

    return PLACEHOLDER.sub(value_of, text)


@dataclasses.dataclass
class Scope:
    """The shared definitions and the sets of variants that a drawing may use."""

    definitions: dict
    sets: dict

    def with_definitions(self, root):
        found = {child.get("id"): child for defs in root.findall(f"{{{SVG}}}defs") for child in defs}
        return Scope(self.definitions | found, self.sets)

    @functools.cached_property
    def named_values(self):
        """Every value of every variant, as "green.dark"."""
        return {
            f"{name}.{field}": value
            for variants in self.sets.values()
            for name, fields in variants.items()
            for field, value in fields.items()
        }

    def variants(self, use):
        """The values of each variant that "tones" or "tones:green,red" names."""
        match = SET_USE.fullmatch(use)
        if not match or match.group(1) not in self.sets:
            raise ArtError(f'no _variants.json has the set "{use}"')
        variants = self.sets[match.group(1)]
        names = match.group(2).replace(",", " ").split() if match.group(2) else variants
        if unknown := [name for name in names if name not in variants]:
            raise ArtError(f'"{match.group(1)}" has no variant "{unknown[0]}"')
        return [{"name": name} | variants[name] for name in names]

    def complete(self, element, values):
        """The element's text with its placeholders filled in, and with the definitions that it refers to."""
        values = self.named_values | values
        root = parse(fill_in(to_text(element), values))
        defs = Xml.Element(f"{{{SVG}}}defs")
        present = {child.get("id") for child in root.iter() if child is not root}
        wanted = REFERENCE.findall(to_text(root))
        while wanted:
            name = wanted.pop()
            if name in present:
                continue
            if name not in self.definitions:
                raise ArtError(f"nothing has the id #{name}")
            text = fill_in(to_text(self.definitions[name]), values)
            defs.append(parse(text))
            present.update(child.get("id") for child in defs[-1].iter())
            wanted += REFERENCE.findall(text)
        root.attrib.pop("id", None)
        root.insert(0, defs)
        return root


@functools.cache
def scope_of(folder, top):
    """What the files whose names begin with an underscore offer, in a folder and in those above it."""
    scope = Scope({}, {}) if folder == top else scope_of(folder.parent, top)
    for path in sorted(folder.glob("_*.svg")):
        scope = scope.with_definitions(parse(path.read_text(encoding="utf-8")))
    for path in sorted(folder.glob("_*.json")):
        scope = Scope(scope.definitions, scope.sets | json.loads(path.read_text(encoding="utf-8")))
    return scope


def pictures_of(root, stem):
    """The name and element of each picture: the root itself, or each inner svg of a sheet."""
    if root.get("data-sheet") != "true":
        return [(stem, root)]
    pictures = []
    for child in root.findall(f"{{{SVG}}}svg"):
        if "id" not in child.attrib:
            raise ArtError("each picture of a sheet needs an id")
        picture = copy.copy(child)
        picture.attrib = root.attrib | child.attrib
        pictures.append((child.get("id"), picture))
    return pictures


def read_drawings(path: Path, top: Path):
    """All sprites of one source file."""
    if path.parent == top:
        raise ArtError("a drawing belongs in the folder of a group")
    folder = path.parent.relative_to(top).as_posix()
    root = parse(path.read_text(encoding="utf-8"))
    scope = scope_of(path.parent, top).with_definitions(root)
    drawings = []
    for name, element in pictures_of(root, path.stem):
        use = element.get("data-variants")
        for values in scope.variants(use) if use else [{}]:
            picture = scope.complete(element, values)
            full_name = picture.get("data-name", f"{name}_{values['name']}" if use else name)
            drawings.append(Drawing(f"{folder}/{full_name}", to_text(picture), picture.attrib))
    return drawings
