"""Pieces of landscape for the screens' backgrounds."""

import random

from drawing import Shape, circle, clip, fill, gradient, group, outlined, path, polygon, rect, toon
from drawing.palette import (CREAM, FOREST, GREEN, LIME, PINK, RED, SAND, TAN, WHITE, WOOD, YELLOW,
                             dark, light, mix)

from .emblems import sparkle

WIDTH = 320
BRICK = 20


def sky(height, *colors):
    return fill(rect(0, 0, WIDTH, height), gradient(*colors))


def cloud(x, y, scale=1, color=WHITE, opacity=0.9):
    puffs = (rect(-42, -9, 84, 18, 9) + circle(-19, -9, 13) + circle(2, -15, 18)
             + circle(23, -6, 12))
    return group(fill(puffs, mix(color, "#8fb4e0", 0.25)),
                 clip(puffs, fill(puffs.moved(-2, -4), color)), x=x, y=y, scale=scale, opacity=opacity)


def hills(y, color, *heights):
    """Rolling ground from edge to edge, which passes the given heights above y."""
    step = WIDTH / (len(heights) - 1)
    curve = "".join(f"S{step * (index - 0.5):g} {y - height} {step * index:g} {y - height}"
                    for index, height in enumerate(heights) if index)
    first = y - heights[0]
    return fill(path(f"M-40 {first} C-30 {first} {-step / 2:g} {first} 0 {first}{curve}V700H-40Z"),
                color)


def peak(x, y, width, height, color):
    def point(across, up):
        return x + across * width / 2, y - up * height

    slope = polygon(point(-1, 0), point(0, 1), point(1, 0))
    snow = polygon(point(-0.4, 1.1), point(-0.28, 0.72), point(-0.12, 0.77), point(0, 0.68),
                   point(0.12, 0.77), point(0.28, 0.72), point(0.4, 1.1))
    shade = polygon(point(0, 1), point(0.1, 0.6), point(0.02, 0.4), point(0.25, 0), point(1, 0))
    return clip(slope, fill(slope, color), fill(snow, light(color, 0.7)),
                fill(shade, dark(color), 0.3))


def tree(x, y, scale, color):
    crown = circle(0, -34, 15) + circle(-11, -22, 12) + circle(11, -22, 12)
    return group(fill(rect(-2.5, -16, 5, 18, 2), dark(color, 0.45)), fill(crown, dark(color, 0.12)),
                 clip(crown, fill(crown.moved(-3, -4), color)), x=x, y=y, scale=scale)


def flower(x, y, color):
    petals = Shape.union(circle(0, -2.6, 2).moved(x, y, 72 * petal) for petal in range(5))
    return [fill(petals, color), fill(circle(x, y, 1.6), YELLOW)]


def _turf(left, width):
    tufts = Shape.union(circle(x, 3, 5) for x in range(left + 3, left + width + 1, 9))
    return toon(rect(left - 3, -4, width + 6, 8, 4) + tufts, GREEN, depth=2.2)


def ledge(x, y, *rows, scale=1, opacity=1):
    """A grassy island of bricks with its top's middle at (x, y); `rows` count the bricks."""
    bricks = [toon(rect((column - count / 2) * BRICK, row * 15, BRICK - 1, 14, 2.5),
                   (TAN, mix(TAN, WOOD, 0.5), mix(TAN, SAND, 0.4))[(column + 2 * row) % 3],
                   outline=1.3)
              for row, count in reversed(list(enumerate(rows))) for column in range(count)]
    return group(bricks, _turf(-rows[0] * BRICK // 2, rows[0] * BRICK - 1), x=x, y=y, scale=scale,
                 opacity=opacity)


def pennant(x, y, color=RED):
    return group(outlined(rect(-1, -34, 2, 34), CREAM, 1.2),
                 toon(path("M2 -33 Q12 -34 23 -26 Q12 -24 2 -18Z"), color, depth=1.5, outline=1.2),
                 x=x, y=y)


def starfield(height, count, seed):
    scatter = random.Random(seed)
    return [sparkle(scatter.uniform(4, WIDTH - 4), scatter.uniform(4, height),
                    scatter.choice((1.5, 2, 2.5, 4.5)), CREAM, scatter.uniform(0.3, 0.9))
            for _ in range(count)]


def meadow(y):
    """Mountains, woods and a flowery field, whose horizon is at y."""
    haze, far, near = "#9cc4e4", mix(GREEN, "#a9dcd0", 0.6), mix(GREEN, LIME, 0.45)
    flowers = ((22, 96, WHITE), (58, 122, PINK), (128, 104, WHITE), (214, 126, WHITE),
               (292, 100, PINK))
    return [peak(50, y + 20, 210, 135, haze), peak(275, y + 20, 230, 160, haze),
            peak(165, y + 20, 190, 95, light(haze, 0.2)),
            hills(y + 15, far, 30, 8, 20, 38),
            [tree(x, y + down, size, mix(FOREST, far, 0.55)) for x, down, size in
             ((18, 4, 0.7), (44, 12, 0.55), (236, 8, 0.55), (264, 2, 0.7), (300, -2, 0.6))],
            hills(y + 50, near, 14, 30, 12, 22),
            tree(8, y + 66, 1.35, mix(FOREST, GREEN, 0.4)),
            tree(308, y + 62, 1.2, mix(FOREST, GREEN, 0.4)),
            hills(y + 90, GREEN, 16, 4, 14, 6),
            [flower(x, y + down, color) for x, down, color in flowers],
            hills(y + 150, mix(GREEN, FOREST, 0.4), 6, 16, 4, 18)]
