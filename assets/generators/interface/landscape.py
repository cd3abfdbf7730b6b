"""What the screens' backgrounds add to the scenery of a match."""

import random

from drawing import Shape, circle, clip, fill, group, outlined, path, rect, toon
from drawing.palette import (BLUE, CREAM, FOREST, GREEN, ICE, LIME, PINK, RED, SAND, STEEL, TAN,
                             WHITE, WOOD, YELLOW, dark, mix)

from ..world.scenery import WIDTH, bush, grass, hills, mountain, pine, puff, scattered
from .emblems import sparkle

BRICK = 20


def cloud(x, y, scale=1, color=WHITE, opacity=0.95):
    return group(fill(puff(), mix(color, BLUE, 0.16)),
                 clip(puff(), fill(puff().moved(-2, -4), color)), x=x, y=y, scale=scale,
                 opacity=opacity)


def wooded_hills(color, seed, *heights):
    """Rolling ground with pines along its lowest line."""
    foot = max(heights)
    return [fill(scattered(pine(), seed, 19, foot + 1, foot + 5, (0.6, 1.15)), dark(color, 0.1)),
            hills(color, *heights)]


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
    rock, haze = mix(BLUE, STEEL, 0.55), mix(ICE, CREAM, 0.5)
    leaves, hedge = mix(FOREST, GREEN, 0.4), mix(GREEN, FOREST, 0.45)
    flowers = ((18, 100, WHITE), (44, 114, PINK), (66, 99, WHITE), (250, 116, WHITE),
               (292, 100, PINK))
    return [mountain(165, y - 80, 110, mix(rock, haze, 0.35), haze, WHITE),
            mountain(48, y - 120, 150, rock, haze, WHITE),
            mountain(274, y - 140, 170, rock, haze, WHITE),
            wooded_hills(mix(FOREST, mix(ICE, LIME, 0.3), 0.55), 4, y, y + 14, y + 8, y - 4),
            hills(mix(GREEN, LIME, 0.55), y + 36, y + 22, y + 38, y + 28),
            tree(10, y + 62, 1.4, leaves), tree(40, y + 50, 0.8, leaves),
            tree(306, y + 60, 1.25, leaves),
            hills(mix(GREEN, LIME, 0.15), y + 72, y + 84, y + 74, y + 82),
            fill(scattered(grass(), 2, 9, y + 48, y + 120, (0.4, 0.6)), hedge, 0.45),
            [flower(x, y + down, color) for x, down, color in flowers],
            fill(scattered(bush(), 6, 9, y + 146, y + 160, (0.8, 1.3)), hedge)]
