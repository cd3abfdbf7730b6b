"""One tile's length of each theme's moving platform.

All are a deck with something hanging under it, so that they never pass for a row of bricks.
"""

from drawing import (Drawing, Shape, circle, fill, gradient, line, outlined, path, polygon,
                     rect, stroke, toon)
from drawing.palette import (BROWN, CREAM, FOREST, GOLD, GREEN, ICE, INK, LIME, ORANGE, PARCHMENT,
                             RED, SILVER, SLATE, STEEL, TAN, TEAL, WOOD, YELLOW, dark, light, mix)

from . import SHEET, THIN, TILE

DECK = rect(0.6, THIN, TILE - 1.2, 7.5, 1)


def deck(color, *details):
    return toon(DECK, color, details, depth=1.6, outline=THIN)


def log_raft():
    def log(x):
        return [outlined(circle(x, 14, 4.2), WOOD, THIN), fill(circle(x, 14, 3), PARCHMENT),
                stroke(circle(x, 14, 1.3), TAN, 0.8)]

    return [log(5), log(15), deck(WOOD, stroke(line((2.5, 4), (6, 4)) + line((14, 5), (17.5, 5)),
                                               BROWN, 0.7)),
            outlined(rect(8.7, 1, 2.6, 9, 1), CREAM, 0.6)]


def girder():
    truss = line((0, 9), (10, 18), (20, 9)) + line((0, 18), (20, 18))
    stripes = Shape.union(polygon((x, 9), (x + 5, 0), (x + 10, 0), (x + 5, 9))
                          for x in (-10, 0, 10))
    return [stroke(truss, INK, 4), stroke(truss, ORANGE, 2), deck(GOLD, fill(stripes, INK, 0.8))]


def bamboo():
    leaf = path("M0 0Q4.6 4.5 0 10Q-4.6 4.5 0 0Z")

    def hanging(x, turn, color):
        return [outlined(leaf.moved(x, 8, turn), color, THIN),
                stroke(line((0, 1), (0, 7)).moved(x, 8, turn), light(color), 0.6)]

    cane = mix(LIME, GOLD, 0.45)
    return [hanging(8, 35, FOREST), hanging(12, -35, FOREST), hanging(10, 0, GREEN),
            deck(cane, stroke(line((0, 4.6), (20, 4.6)), dark(cane, 0.55), 0.8)),
            outlined(rect(8.8, 1, 2.4, 7.5, 0.8), WOOD, 0.6)]


def burner():
    # A round glow: a pointed flame would hide the spikes that grow from these platforms.
    return [outlined(circle(10, 12.4, 3.6), gradient(YELLOW, ORANGE), 0.6, RED),
            fill(circle(10, 12.4, 1.8), CREAM),
            outlined(polygon((3.5, 8), (16.5, 8), (14.5, 12.4), (5.5, 12.4)), SLATE, THIN),
            deck(SILVER, outlined(rect(5, 3.4, 10, 2, 1), ORANGE, 0.5, dark(STEEL)))]


def mine_trolley():
    wheel = circle(10, 13.6, 5.2)
    spokes = Shape.union(line((0, -4), (0, 4)).moved(10, 13.6, turn) for turn in (0, 60, 120))
    return [outlined(rect(0, 9, TILE, 2.4), SLATE, THIN), outlined(wheel, TEAL, THIN),
            fill(circle(10, 13.6, 3.7), dark(TEAL, 0.6)), stroke(spokes, TEAL, 1),
            outlined(circle(10, 13.6, 1.3), ICE, 0.5),
            deck(TAN, fill(circle(3.6, 4.4, 0.9).mirrored(TILE / 2), INK),
                 stroke(line((7, 4.4), (13, 4.4)), WOOD, 0.7))]


PLATFORMS = {"rock": log_raft, "building": girder, "jungle": bamboo, "lava": burner,
             "cave": mine_trolley}


def build(out):
    for theme, draw in PLATFORMS.items():
        out.frame(SHEET, f"{theme}_platform.png", Drawing(TILE, TILE, draw()), trim=False)
