"""What stuns a player. All face left, and a frame's size is the size of its hit box."""

from drawing import (Drawing, Shape, circle, clip, ellipse, fill, line, outlined, path, polygon,
                     rect, shine, stroke, toon)
from drawing.palette import CREAM, CRIMSON, GOLD, INK, ORANGE, RED, SILVER, SLATE, STEEL, TAN, WHITE

from . import SHEET, THIN

# The wing's height in each frame: up, level and down.
WING_BEAT = (1, 0.35, -0.8)


def blade(shape, shaded_side):
    return [outlined(shape, SILVER, THIN), clip(shape, fill(shaded_side, STEEL))]


def spike():
    point = polygon((1.6, 1), (16.4, 1), (9, 16.8))
    return Drawing(18, 18, blade(point, rect(9, 0, 9, 18)),
                   clip(point, fill(rect(0, 11, 18, 7), RED), fill(rect(9, 11, 9, 7), CRIMSON)),
                   stroke(line((5.2, 4.6), (7.2, 9)), WHITE, 1),
                   outlined(rect(1, 0.8, 16, 1.8, 0.6), SLATE, 0.8))


def missile(length, shaft, feather):
    """An arrow of a given length, its tip at the left edge."""
    tail = length - 1
    vanes = polygon((tail - 9, 0), (tail - 6, -3), (tail, -3), (tail - 2.5, 0), (tail, 3),
                    (tail - 6, 3))
    return Drawing(length, 9, outlined(vanes, feather, 0.8),
                   outlined(rect(6, -0.8, tail - 8.5, 1.6, 0.8), shaft, 0.8),
                   blade(polygon((1, 0), (9, -3.2), (7.4, 0), (9, 3.2)), rect(0, 0, 10, 4)),
                   origin=(0, 4.5))


def throwing_star():
    def around(shape):
        return Shape.union(shape.moved(rotate=turn) for turn in range(0, 360, 90))

    return Drawing.centred(
        16, 16, blade(around(polygon((0, 0), (-2.6, -2.6), (1, -7), (2.6, -2.6))),
                      around(polygon((0, 0), (1, -7), (2.6, -2.6)))),
        outlined(circle(0, 0, 1.6), RED, 0.7))


def ball():
    """Small enough that its box, which grows as the ball turns, stays within one tile."""
    studs = Shape.union(polygon((-1.9, -4), (0, -6.3), (1.9, -4)).moved(rotate=turn)
                        for turn in range(0, 360, 45))
    return Drawing.centred(14, 14, outlined(studs, SILVER, 0.7),
                           toon(circle(0, 0, 4.2), RED, depth=1.4, outline=0.8),
                           shine(-1.4, -1.6, 1.4, 0.8))


def bird(beat):
    wing = path("M-3.5 0Q-4 -7 2 -9L8 -9.5Q7.5 -7 5.5 -6.5L7 -5.5Q6 -3.5 4 -3.5"
                "Q4.5 0 -3.5 0Z").moved(1, 0.8, scale=(1, beat))
    tail = polygon((5, 0), (13.4, -3), (12, 0), (13.8, 1.6), (6, 4))
    body = ellipse(0, 1.8, 8, 5.2) + circle(-5.6, -0.6, 4.8)
    return Drawing.centred(
        30, 20, outlined(tail, CRIMSON, THIN),
        outlined(polygon((-7, -4), (-5, -8), (-4, -5.6), (-1.6, -6.8), (-2.6, -3)), GOLD, 0.8),
        toon(body, RED, fill(ellipse(-3.5, 6, 6.5, 3.2), CREAM), depth=1.2, outline=THIN),
        outlined(polygon((-9.4, -1.4), (-14, 1), (-9.2, 2.2)), GOLD, 0.8),
        fill(circle(-6.6, -1.2, 1.9), WHITE), fill(circle(-7.2, -1, 1), INK),
        stroke(line((-8.8, -2.4), (-4.8, -3.6)), INK, 1), outlined(wing, ORANGE, 0.8))


def build(out):
    out.frame(SHEET, "spike.png", spike())
    out.frame(SHEET, "dart.png", missile(24, SLATE, GOLD))
    out.frame(SHEET, "darrow.png", missile(34, TAN, RED))
    out.frame(SHEET, "suriken.png", throwing_star())
    out.frame(SHEET, "ball.png", ball())
    for number, beat in enumerate(WING_BEAT, 1):
        out.frame(SHEET, f"bird_{number}.png", bird(beat))
