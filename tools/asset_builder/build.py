"""Makes what the generators declare, in parallel, and brings the resource folder up to date."""

import inspect
import json
import multiprocessing
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from . import jpeg, programs, sources
from .cache import write_atomically
from .image import Image
from .packing import Page, Region, pack

FONT = "fonts/Vogue-ExtraBold.ttf"
# Lists what the last run wrote, so that the next removes what is stale and nothing else.
RECORD = ".contents.json"

_jobs = []


def _run_job(index):
    return _jobs[index]()


def _in_parallel(jobs):
    # Forked workers inherit the list, so a job need not be something that can be pickled.
    _jobs[:] = jobs
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        return list(pool.map(_run_job, range(len(jobs))))


class _Maker:
    """Each `make_` method returns the cache keys of its files, by path in the resource folder."""

    def __init__(self, cache, scale, builder_version):
        self._cache, self._scale, self._version = cache, scale, builder_version

    def make_all(self, catalogue):
        # Sounds go first because they take longest. Atlases then find their frames in the cache.
        first = [partial(self.make_sound, *entry) for entry in catalogue.sounds.items()]
        first += [partial(self.make_picture, *entry) for entry in catalogue.pictures.items()]
        first += [partial(self.make_frame, frame) for atlas in catalogue.atlases.values()
                  for frame in atlas.frames.values()]
        second = [partial(self.make_atlas, *entry) for entry in catalogue.atlases.items()]
        files = {path: self._cache.store(data) for path, data in catalogue.files.items()}
        for made in _in_parallel(first) + _in_parallel(second):
            files.update(made)
        return files

    def make_sound(self, path, sound):
        folder = Path(inspect.getfile(sound.synthesise)).parent
        inputs = (self._version, path, sources.fingerprint(folder), sound[1:])
        mp3 = self._cache.remember(inputs, lambda: programs.encode_mp3(
            sound.synthesise(*sound.arguments), sound.rate, sound.bitrate))
        return {path: self._cache.store(mp3)}

    def make_picture(self, path, drawing):
        data = png = self._png(drawing)
        if path.endswith(".jpg"):
            data = self._cache.remember((self._version, "jpeg", png),
                                        lambda: jpeg.encode(Image.from_png(png)))
        return {path: self._cache.store(data)}

    def make_frame(self, frame):
        self._png(frame.drawing)
        return {}

    def make_atlas(self, path, atlas):
        def pack_frames():
            images = {name: Image.from_png(self._png(frame.drawing))
                      for name, frame in atlas.frames.items()}
            texture, page = pack(Path(atlas.texture).name, images, atlas.frames)
            return self._cache.store(texture.to_png()), page

        inputs = [(name, frame.drawing.svg(self._scale), frame.trim, frame.insets)
                  for name, frame in atlas.frames.items()]
        texture_key, (*header, regions) = self._cache.remember_json(
            (self._version, atlas.texture, inputs), pack_frames)
        page = Page(*header, {name: Region(*fields) for name, fields in regions.items()})
        return {atlas.texture: texture_key,
                path: self._cache.store(atlas.write_index(page).encode())}

    def _png(self, drawing):
        svg = drawing.svg(self._scale)
        return self._cache.remember(svg, lambda: programs.rasterise(svg))


def _generated_files(resource_set, cache):
    version = sources.fingerprint(Path(__file__).parent)
    maker = _Maker(cache, resource_set.scale, version)
    keys = cache.remember_json(
        (version, resource_set, sources.fingerprint(*sources.generator_inputs())),
        lambda: maker.make_all(sources.run_generators(resource_set)))
    return {path: cache.path(key) for path, key in keys.items()}


def _remove_stale(output, current):
    record = output / RECORD
    previous = json.loads(record.read_text()) if record.exists() else []
    for path in set(previous) - set(current):
        (output / path).unlink(missing_ok=True)
        # The game picks its resource set by the folders that exist, so none may stay behind empty.
        for parent in Path(path).parents[:-1]:
            if (output / parent).is_dir() and not any((output / parent).iterdir()):
                (output / parent).rmdir()
    write_atomically(record, json.dumps(sorted(current), indent=0).encode())


def build(output, resource_set, cache, font):
    """Returns how many files were written, and how many the resource folder holds."""
    files = {FONT: font, **sources.copied_files(), **_generated_files(resource_set, cache)}
    _remove_stale(output, files)
    written = 0
    for path, source in files.items():
        data, target = source.read_bytes(), output / path
        if not target.exists() or target.read_bytes() != data:
            write_atomically(target, data)
            written += 1
    return written, len(files)
