"""What the generators declare. A generator's `build(out)` receives a Catalogue as `out`."""

import json
import plistlib
from collections import namedtuple
from pathlib import PurePosixPath

ResourceSet = namedtuple("ResourceSet", "folder scale")
RESOURCE_SETS = {
    "small": ResourceSet("auto/resources-iphone", 1),
    "medium": ResourceSet("auto/resources-iphonehd", 2),
    "large": ResourceSet("auto/resources-ipadhd", 4),
}

Frame = namedtuple("Frame", "drawing trim insets")
Atlas = namedtuple("Atlas", "texture frames write_index")
Sound = namedtuple("Sound", "synthesise arguments rate bitrate")


class Catalogue:
    """Pictures go to the resource set's folder unless `folder` names another; the paths of data
    files and sounds start at the root of the resource folder. Sizes are in points."""

    def __init__(self, resource_set):
        self.scale = resource_set.scale
        self.set_folder = resource_set.folder
        self.pictures, self.atlases, self.sounds, self.files = {}, {}, {}, {}

    def picture(self, name, drawing, folder=None):
        """A picture in a file of its own: a PNG, or a JPEG if the name ends in ".jpg"."""
        _add(self.pictures, self._path(name, folder), drawing)

    def frame(self, sheet, name, drawing, insets=None, trim=True):
        """Adds a frame to a sprite sheet, such as "play_packer.plist". `insets` are the left, top,
        right and bottom borders of a scale-9 frame, which is never trimmed."""
        path = self._path(sheet, None)
        atlas = self.atlases.setdefault(path, Atlas(_texture_of(path), {}, _sheet_index))
        pixels = insets and tuple(round(inset * self.scale) for inset in insets)
        _add(atlas.frames, name, Frame(drawing, trim and not insets, pixels))

    def atlas(self, name, drawings, write_index, folder=None, trim=True):
        """Packs a dict of drawings into one PNG beside the index file `name`, whose text is
        `write_index(page)`; see packing.Page."""
        path = self._path(name, folder)
        frames = {key: Frame(drawing, trim, None) for key, drawing in drawings.items()}
        _add(self.atlases, path, Atlas(_texture_of(path), frames, write_index))

    def sound(self, path, synthesise, *arguments, rate=44100, bitrate=96):
        """A mono MP3 of `synthesise(*arguments)`, samples from -1 to 1. The function runs again
        only when the arguments' `repr` or a file in its own folder has changed."""
        _add(self.sounds, path, Sound(synthesise, arguments, rate, bitrate))

    def data(self, path, content):
        _add(self.files, path, content.encode() if isinstance(content, str) else content)

    def json(self, path, value):
        self.data(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def plist(self, path, value):
        self.data(path, plistlib.dumps(value))

    def drawings(self):
        """Every picture and frame, as pairs of name and drawing."""
        yield from self.pictures.items()
        for atlas in self.atlases.values():
            yield from ((name, frame.drawing) for name, frame in atlas.frames.items())

    def _path(self, name, folder):
        return str(PurePosixPath(self.set_folder if folder is None else folder, name))


def _add(entries, name, entry):
    if name in entries:
        raise ValueError(f"{name} is declared twice")
    entries[name] = entry


def _texture_of(index_path):
    return str(PurePosixPath(index_path).with_suffix(".png"))


def _sheet_index(page):
    def numbers(*values):
        return " ".join(map(str, values))

    frames = {}
    for name, region in page.regions.items():
        frame = frames[name] = {"rect": numbers(region.x, region.y, region.width, region.height)}
        if (region.width, region.height) != (region.full_width, region.full_height):
            frame["size"] = numbers(region.full_width, region.full_height)
            frame["offset"] = numbers(region.left, region.top)
        if region.insets:
            frame["insets"] = numbers(*region.insets)
    return plistlib.dumps({"texture": page.texture, "frames": frames}).decode()
