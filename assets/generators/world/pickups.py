"""What a player races for: the goal star, coins, bonus gems and the chest."""

import math

from drawing import (Drawing, circle, ellipse, fill, glow, group, outlined, path, polygon,
                     rect, shine, star, stroke, toon)
from drawing.palette import (GOLD, ICE, INK, ORANGE, PINK, TEAL, WHITE, WOOD, YELLOW, dark, light,
                             mix)

from . import SHEET, THIN

COIN_FRAMES = 10
COIN_RADIUS = 7
COIN_THICKNESS = 2.6


def goal_star():
    # The stroke rounds the points off.
    body = star(0, 1, 12.5, 0.52)
    amber = mix(GOLD, ORANGE, 0.6)
    return Drawing.centred(
        44, 44, glow(0, 0, 22, light(YELLOW), 0.9), stroke(body, INK, 5.4), stroke(body, amber, 3),
        fill(body, amber), stroke(body.moved(y=-0.8), GOLD, 1.4), fill(body.moved(y=-0.8), GOLD),
        fill(star(0, -0.2, 9.5, 0.55), YELLOW), shine(-1, -7.5, 2, 0.9, -65),
        fill(ellipse(2.8, 0, 1.1, 1.7).mirrored(), INK),
        stroke(path("M-1.7 3.2Q0 5 1.7 3.2"), INK, 0.9),
        fill(ellipse(5, 2.8, 1.4, 0.9).mirrored(), PINK))


def coin(frame):
    """Both faces are alike, so the frames cover half a turn."""
    angle = math.pi * frame / COIN_FRAMES
    squash = max(abs(math.cos(angle)), 0.08)
    shift = math.copysign(COIN_THICKNESS / 2 * math.sin(angle), math.cos(angle))
    disc = ellipse(0, 0, COIN_RADIUS * squash, COIN_RADIUS)
    body = (disc.moved(shift) + disc.moved(-shift)
            + rect(-abs(shift), -COIN_RADIUS, 2 * abs(shift), 2 * COIN_RADIUS))
    face = [fill(circle(0, 0, COIN_RADIUS), YELLOW), fill(circle(0, 0, 5.3), ORANGE),
            fill(circle(0.3, 0.5, 4.9), GOLD), fill(star(0, 0.3, 3.8), light(YELLOW, 0.6)),
            shine(-3.6, -4.4, 1.8, 0.8, -38, 0.9)]
    return Drawing.centred(18, 18, outlined(body, ORANGE, THIN),
                           group(face, x=-shift, scale=(squash, 1)))


def gem():
    """Sits low in its frame, because its value is written over the upper half."""
    body = polygon((-5, -5), (5, -5), (8.6, -0.4), (0, 9), (-8.6, -0.4))
    return Drawing.centred(
        20, 20, outlined(body, TEAL, THIN),
        fill(polygon((-5, -5), (5, -5), (8.6, -0.4), (-8.6, -0.4)), light(TEAL, 0.45)),
        fill(polygon((0, -5), (3.6, -0.4), (-3.6, -0.4)), ICE),
        fill(polygon((-3.6, -0.4), (3.6, -0.4), (0, 9)), light(TEAL, 0.25)),
        fill(polygon((3.6, -0.4), (8.6, -0.4), (0, 9)), dark(TEAL)),
        fill(star(-4.6, -2.2, 2.8, 0.3, 4), WHITE))


def chest():
    box = path("M-8.5 8.5V-1Q-8.5 -6 -4 -6H4Q8.5 -6 8.5 -1V8.5Z")
    return Drawing.centred(
        20, 20, toon(box, WOOD, outlined(rect(4, -7, 2.4, 17).mirrored(), GOLD, 0.5),
                     fill(rect(-9, 0, 18, 1), INK), depth=1.6, outline=THIN),
        outlined(rect(-1.8, -1.2, 3.6, 4.6, 1), YELLOW, 0.6), fill(circle(0, 1, 0.8), INK))


def build(out):
    out.frame(SHEET, "star.png", goal_star())
    out.frame(SHEET, "bonus.png", gem())
    out.frame(SHEET, "chest.png", chest())
    for frame in range(COIN_FRAMES):
        out.frame("anim_coin.plist", f"coin_{frame + 1}.png", coin(frame))
