"""The pieces that the backgrounds are composed of.

Scenery has no outline and stays close to the colour of its sky: whatever has a dark edge in a
match is something that a player can touch.
"""

import random

from drawing import Shape, circle, clip, fill, glow, gradient, group, path, polygon, rect
from drawing.palette import light, mix

WIDTH = 320
# The tallest screen; a 480-point one crops 44 points from both the top and the bottom.
HEIGHT = 568


def sky(*colors):
    return fill(rect(0, 0, WIDTH, HEIGHT), gradient(*colors))


def sun(x, y, radius, color):
    return [glow(x, y, radius * 4.5, color, 0.5), fill(circle(x, y, radius * 1.35), color, 0.25),
            fill(circle(x, y, radius), color, 0.9)]


def puff():
    """A cloud about 90 points wide, its flat base centred on the origin."""
    return (rect(-45, -14, 90, 14, 7) + circle(-21, -14, 12) + circle(1, -18, 17)
            + circle(23, -12, 11))


def clouds(color, opacity, *places):
    return fill(Shape.union(puff().moved(x, y, scale=(size, size * 0.75)) for x, y, size in places),
                color, opacity)


def mist(top, height, color, opacity=0.7):
    return fill(rect(0, top, WIDTH, height), gradient((color, 0), color, (color, 0)), opacity)


def hills(paint, *heights, bottom=HEIGHT):
    """Rolling ground through heights spread evenly over the width."""
    step = WIDTH / (len(heights) - 1)
    curves = "".join(f"C{(i + 0.5) * step:g} {start} {(i + 0.5) * step:g} {end} "
                     f"{(i + 1) * step:g} {end}"
                     for i, (start, end) in enumerate(zip(heights, heights[1:])))
    return fill(path(f"M0 {bottom}V{heights[0]}{curves}V{bottom}Z"), paint)


def mountain(x, top, height, color, haze, snow=None):
    """A peak lit from the left, its foot lost in the haze."""
    def placed(*points):
        return polygon(*points).moved(x, top, scale=height / 100)

    outline = placed((0, 0), (14, 15), (22, 19), (44, 52), (54, 58), (88, 100), (-88, 100),
                     (-56, 62), (-42, 52), (-25, 25), (-16, 20))
    lit = placed((0, 0), (-4, 24), (6, 40), (-10, 66), (-2, 100), (-100, 100), (-100, 0))
    cap = placed((-40, 0), (40, 0), (30, 32), (16, 25), (9, 35), (0, 26), (-10, 36), (-16, 27),
                 (-32, 35))
    return clip(outline, fill(outline, color), snow and fill(cap, mix(snow, color, 0.3)),
                fill(lit, light(color, 0.9), 0.22), snow and clip(lit, fill(cap, snow)),
                fill(outline, gradient((haze, 0), (haze, 0.15), haze)))


def scattered(figure, seed, count, top, bottom, sizes):
    """Copies of a figure standing side by side across the width, each a little different."""
    dice = random.Random(seed)
    return Shape.union(figure.moved((i + dice.uniform(-0.35, 0.35)) * WIDTH / (count - 1),
                                    dice.uniform(top, bottom), scale=dice.uniform(*sizes))
                       for i in range(count))


def pine():
    return polygon((0, -40), (7, -26), (4, -26), (11, -13), (7, -13), (14, 0), (2, 0), (2, 12),
                   (0, 12)).mirrored() + rect(-1, -34, 2, 44)


def bush():
    return circle(0, -10, 16) + circle(-16, 0, 13) + circle(16, -1, 14)


def grass():
    return path("M-6 4Q-6 -5 -10 -10Q-3 -7 -2 -1Q-2 -10 1 -15Q3 -8 2.5 -1Q5 -8 10 -9Q6 -4 6 4Z")


def fronds(turns, length):
    """Curved leaves that fan out from the origin."""
    leaf = path("M0 0Q-2 -62 42 -100Q30 -50 0 0Z")
    return Shape.union(leaf.moved(rotate=turn, scale=(length / 100 * (1 if turn >= 0 else -1),
                                                      length / 100)) for turn in turns)


def palm():
    return (path("M-4 20Q-3 -45 10 -86L14 -85Q4 -45 5 20Z")
            + fronds((-105, -70, -35, -5, 15, 50, 85, 115), 38).moved(12, -85))


def skyline(seed, ground, heights, color, haze, window=None):
    dice = random.Random(seed)
    blocks, panes, x = Shape(), Shape(), -8
    while x < WIDTH:
        columns, top = dice.randint(3, 5), ground - dice.randint(*heights)
        width = columns * 8 + 6
        blocks += rect(x, top, width, HEIGHT - top) + rect(x + 6, top - 7, width - 12, 8)
        if dice.random() < 0.35:
            blocks += rect(x + width / 2 - 0.75, top - 26, 1.5, 20)
        panes += Shape.union(rect(x + 5 + column * 8, y, 4, 6, 0.6) for column in range(columns)
                             for y in range(top + 8, ground, 12) if dice.random() < 0.4)
        x += width + dice.choice((-3, -1, 9))
    return [fill(blocks, color), window and fill(panes, window, 0.4),
            fill(rect(0, ground - heights[0], WIDTH, HEIGHT - ground + heights[0]),
                 gradient((haze, 0), (haze, 0.85), haze))]


def crystals(x, y, size, color):
    """A cluster that grows from (x, y)."""
    shard = polygon((-7, 12), (-9, -40), (0, -54), (9, -40), (7, 12))
    facet = polygon((-7, 12), (-9, -40), (0, -54), (-1, 12))
    return group((group(fill(shard, color), fill(facet, light(color, 0.25)), x=offset, rotate=turn,
                        scale=scale)
                  for offset, turn, scale in ((-9, -32, 0.6), (10, 28, 0.72), (0, -4, 1))),
                 x=x, y=y, scale=size)


def sparks(seed, count, top, bottom, color, opacity):
    """Specks of light: stars, embers or fireflies."""
    return fill(scattered(circle(0, 0, 1), seed, count, top, bottom, (0.4, 1.2)), color, opacity)
