"""Packs pictures into one texture, as small as it can find."""

import math
from collections import namedtuple

from .image import Image

LARGEST_TEXTURE = 4096
WIDTHS_TRIED = 24

# All in pixels from the top left. `left` and `top` place the trimmed region in the full picture.
Region = namedtuple("Region", "x y width height left top full_width full_height insets")
# `texture` is the PNG's file name and `regions` a dict of Region by name.
Page = namedtuple("Page", "texture width height regions")


def _place(sizes, width):
    """Drops each box, tallest first, at the lowest point of the skyline where it fits."""
    skyline, places = [(0, 0)], {}
    for key, (box_width, box_height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        y, x = min((max(top for start, top in skyline[index:] if start < left + box_width), left)
                   for index, (left, _) in enumerate(skyline) if left + box_width <= width)
        end = x + box_width
        level_at_end = [top for start, top in skyline if start <= end][-1]
        skyline = ([step for step in skyline if step[0] < x]
                   + [(x, y + box_height), (end, level_at_end)]
                   + [step for step in skyline if step[0] > end])
        places[key] = (x, y)
    return width, max(top for _, top in skyline), places


def _tightest(sizes):
    side = math.sqrt(sum(width * height for width, height in sizes.values()))
    widest = max(width for width, _ in sizes.values())
    widths = {max(widest, round(side * (0.7 + 0.7 * step / WIDTHS_TRIED)))
              for step in range(WIDTHS_TRIED)}
    return min((_place(sizes, width) for width in sorted(widths)),
               key=lambda layout: (max(layout[:2]) > LARGEST_TEXTURE, layout[0] * layout[1]))


def pack(texture_name, images, frames):
    """The texture and its Page for dicts of Image and Frame. Equal pictures share a region."""
    boxes = {name: image.visible_box() if frames[name].trim else (0, 0, image.width, image.height)
             for name, image in images.items()}
    tiles = {name: tuple(images[name].cropped(*box).bled().rows) for name, box in boxes.items()}
    distinct = {tiles[name]: Image(right - left + 2, tiles[name])
                for name, (left, _, right, _) in boxes.items()}
    width, height, places = _tightest({key: (tile.width, tile.height)
                                       for key, tile in distinct.items()})
    if max(width, height) > LARGEST_TEXTURE:
        raise ValueError(f"{texture_name} would be {width} x {height} pixels: split it")

    texture = Image.blank(width, height)
    for key, tile in distinct.items():
        texture.paste(tile, *places[key])
    regions = {}
    for name, (left, top, right, bottom) in boxes.items():
        x, y = places[tiles[name]]
        regions[name] = Region(x + 1, y + 1, right - left, bottom - top, left, top,
                               images[name].width, images[name].height, frames[name].insets)
    return texture, Page(texture_name, width, height, regions)
