"""The four kinds of tile in each theme.

A kind has the same build in every theme, so that what a player learns in one level holds in the
next: small stones break at once, a banded block cracks first, and riveted steel never gives way.
"""

from collections import namedtuple

from drawing import (Shape, circle, clip, fill, gradient, line, outlined, path, polygon,
                     rect, stroke)
from drawing.palette import (BLUE, BRONZE, BROWN, CREAM, CRIMSON, FOREST, GOLD, GREEN, ICE, INK,
                             LIME, NAVY, ORANGE, PARCHMENT, PLUM, PURPLE, RED, SAND, SILVER, SLATE,
                             STEEL, TAN, TEAL, WOOD, YELLOW, dark, light, mix)

from . import TILE

# Half of the dark joint between two tiles.
JOINT = 0.75
FACE = rect(JOINT, JOINT, TILE - 2 * JOINT, TILE - 2 * JOINT, 2)

Theme = namedtuple("Theme", "plain block band steel")


def stone(shape, color, depth=1.3):
    """A bevelled stone, lit from the top left."""
    lit = shape.moved(-depth * 0.6, -depth)
    return clip(shape, fill(shape, dark(color, 0.28)),
                clip(lit, fill(lit, light(color, 0.45)), fill(shape.moved(0.6, 1), color)))


def masonry(mortar, color, shapes, *details):
    tones = (color, light(color, 0.14), dark(color, 0.07))
    return clip(FACE, fill(FACE, mortar),
                (stone(shape, tones[i % len(tones)]) for i, shape in enumerate(shapes)), details)


def boulders():
    return masonry(dark(BROWN), TAN, [rect(0.7, 0.7, 11, 9, 2.6), rect(12.5, 0.7, 6.8, 9, 2.4),
                                      rect(0.7, 10.5, 6.3, 8.8, 2.4),
                                      rect(7.8, 10.5, 11.5, 8.8, 2.6)],
                   fill(circle(7.5, 5.8, 0.8) + circle(5, 4.4, 0.5) + circle(14.5, 15, 0.8), WOOD))


def brickwork():
    courses = [(0.7, (0.7, 10.4), 8.9), (7.15, (-4.1, 5.55, 15.2), 8.9), (13.6, (0.7, 10.4), 8.9)]
    return masonry(dark(CRIMSON, 0.6), mix(RED, BRONZE, 0.35),
                   [rect(x, y, width, 5.7, 0.9) for y, starts, width in courses for x in starts])


def turf():
    grass = path("M0 0H20V6Q18 9.5 15.5 6.5Q13 11 10 6.5Q7.5 9.5 5 6.5Q2.5 10 0 6Z")
    return masonry(dark(BROWN, 0.4), WOOD,
                   [rect(0.7, 3, 8, 8.5, 2), rect(9.5, 3, 9.8, 8.5, 2),
                    rect(0.7, 12.3, 11, 7, 2), rect(12.5, 12.3, 6.8, 7, 2)],
                   fill(grass.moved(y=1), dark(FOREST, 0.45)), fill(grass, GREEN),
                   fill(grass.moved(y=-4.5), LIME))


def embers():
    return masonry(gradient(ORANGE, YELLOW), mix(CRIMSON, BROWN, 0.3),
                   [rect(0, 0, 7.6, 9.4, 1.8), rect(8.8, 0, 11.2, 9.4, 1.8),
                    rect(0, 10.6, 11.8, 9.4, 1.8), rect(13, 10.6, 7, 9.4, 1.8)])


def amethyst():
    def cut(x, y, width):
        return polygon((2, 0), (width - 2, 0), (width, 2), (width, 6.9), (width - 2, 8.9), (2, 8.9),
                       (0, 6.9), (0, 2)).moved(x, y)

    glint = path("M0 -2.4L.6 -.6L2.4 0L.6 .6L0 2.4L-.6 .6L-2.4 0L-.6 -.6Z")
    return masonry(dark(PLUM, 0.6), PURPLE,
                   [cut(0.7, 0.7, 10.6), cut(12, 0.7, 7.3), cut(0.7, 10.4, 7.3),
                    cut(8.7, 10.4, 10.6)],
                   fill(glint.moved(5.5, 5) + glint.moved(14.5, 15, scale=0.7), ICE))


def banded(theme):
    bands = rect(3.6, 0, 3.6, TILE).mirrored(TILE / 2)
    return clip(FACE, stone(FACE, theme.block, 2),
                outlined(bands, gradient(light(theme.band), theme.band, dark(theme.band)), 0.6),
                fill((circle(5.4, 5, 0.8) + circle(5.4, 15, 0.8)).mirrored(TILE / 2), CREAM))


def cracked(theme):
    stubs = (polygon((3.6, 0), (7.2, 0), (7.2, 3), (5.4, 4.6), (3.6, 3.6))
             + polygon((12.8, 20), (12.8, 17), (14.6, 15.4), (16.4, 16.8), (16.4, 20)))
    split = polygon((11, 0), (14.4, 0), (11.4, 5.4), (13.2, 9.6), (9, 13.4), (9.6, 20), (7.6, 20),
                    (6.8, 12.6), (10.2, 9), (8.8, 5.2))
    branches = Shape.union([line((12, 9.4), (15.6, 8), (17, 10.6), (20, 10)),
                            line((8, 12.4), (4.6, 9.8), (2.8, 11.4), (0, 10))])
    return clip(FACE, stone(FACE, dark(theme.block, 0.1), 2), outlined(stubs, theme.band, 0.6),
                stroke((split + branches).moved(0.5, 0.6), light(theme.block, 0.6), 0.9),
                fill(split, INK), stroke(branches, INK, 1))


def riveted(theme):
    plate = rect(5.5, 5.5, 9, 9, 1.5)
    rivets = (circle(3.7, 3.9, 1.1) + circle(3.7, 15.9, 1.1)).mirrored(TILE / 2 - 0.1)
    return [stone(FACE, theme.steel), fill(plate.moved(0.4, 0.6), light(theme.steel, 0.3)),
            fill(plate, dark(theme.steel, 0.3)),
            clip(plate, stroke(line((5, 13), (13, 5)), theme.steel, 2)),
            fill(rivets.moved(0.2, 0.5), INK, 0.6), fill(rivets, SILVER)]


THEMES = {
    "rock": Theme(boulders, light(PARCHMENT), CRIMSON, mix(SLATE, STEEL, 0.45)),
    "building": Theme(brickwork, light(SAND, 0.6), BLUE, mix(NAVY, STEEL, 0.45)),
    "jungle": Theme(turf, mix(GOLD, PARCHMENT, 0.55), FOREST, mix(BROWN, SLATE, 0.3)),
    "lava": Theme(embers, mix(ORANGE, GOLD, 0.55), SLATE, mix(SLATE, INK, 0.25)),
    "cave": Theme(amethyst, mix(ICE, TEAL, 0.3), PURPLE, mix(NAVY, SLATE, 0.55)),
}


def tiles(theme):
    """In the order of their gids, 1 to 4."""
    return [theme.plain(), riveted(theme), banded(theme), cracked(theme)]
