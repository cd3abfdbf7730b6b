"""The three chests: at rest, fidgeting on the home screen, and bursting open.

An animation is a list of poses. Equal poses share their pixels in the sheet, so each animation
keeps to about a dozen different ones, however many frames it has.
"""

import math
from collections import namedtuple

from drawing import (Drawing, circle, ellipse, fill, glow, gradient, group, line, outlined, path,
                     polygon, rect, shine, stroke, toon)
from drawing.palette import (BLUE, CREAM, GOLD, INK, PINK, PURPLE, SILVER, STEEL, TAN, WOOD, YELLOW,
                             dark, light, mix)

from . import PLAY
from .emblems import gem, gold_star, sparkle
from .gold import heap

Style = namedtuple("Style", "wood metal clasp")
Pose = namedtuple("Pose", "tilt squash hop opening glint", defaults=(0, 1, 0, 0, 0))

KEYHOLE = fill(circle(0, -2, 3.2) + polygon((-1.4, 0), (1.4, 0), (2.6, 7), (-2.6, 7)), INK)
FREE = Style(mix(WOOD, TAN, 0.3), mix(STEEL, SILVER, 0.5), KEYHOLE)
WINNER = Style(BLUE, GOLD, gold_star(9.5, 1.1, YELLOW))
LUXURY = Style(PURPLE, GOLD, group(gem(PINK), scale=0.85))

RIM = -42
REST = Pose()
CROUCH, STRETCH = Pose(squash=0.9), Pose(squash=1.06, hop=5)
LEFT, RIGHT = Pose(tilt=-5, hop=3, opening=0.07), Pose(tilt=5, hop=3, opening=0.07)
DIP = Pose(squash=0.95)
IDLE = ([REST] * 3 + [DIP, CROUCH, STRETCH, Pose(-3, 1.03, 10, 0.08), Pose(0, 1, 12, 0.16),
                      Pose(3, 1.03, 9, 0.1), STRETCH, CROUCH, DIP, REST, LEFT, REST, RIGHT, REST]
        + [Pose(glint=size) for size in (6, 11, 11, 6)] + [REST] * 8)
RATTLE = [LEFT, REST, RIGHT, REST]
BURST = [DIP, CROUCH, CROUCH, Pose(0, 1.06, 4, 0.3), Pose(0, 1.05, 6, 0.6), Pose(0, 0.96, 0, 0.9)]
GLEAM = [Pose(opening=1, glint=size) for size in (5, 5, 9, 9)]


def _opening(frames):
    """The grander the chest, the longer it rattles before it bursts."""
    ending = BURST + GLEAM * 2
    return ([REST] * 3 + RATTLE * frames)[:frames - len(ending)] + ending


def _rivets(style, *spots):
    return [[fill(circle(x, y + 0.6, 1.8), dark(style.metal, 0.45)),
             fill(circle(x, y, 1.5), light(style.metal, 0.7))] for x, y in spots]


def _box(style):
    planks = line((-44, -27), (44, -27)) + line((-44, -15), (44, -15))
    corners = path("M-46 -40 H-31 L-29 -12 H-22 V1 H-40 Q-43 1 -43 -3Z").mirrored()
    return [toon(path("M-45 -42 H45 L42 -1 H-42Z"), style.wood,
                 stroke(planks, dark(style.wood, 0.4), 1.3),
                 fill(rect(-45, -36, 90, 4), INK, 0.2), depth=5, outline=2.2),
            toon(corners, style.metal, outline=1.8),
            toon(rect(-48, RIM, 96, 8, 3), style.metal, outline=1.8),
            _rivets(style, *((side * x, y) for side in (-1, 1) for x, y in ((37, -24), (35, -7))))]


def _lid(style, edge, height):
    """The lid's outside, whose lower edge is at y = edge."""
    top = edge - 6 - height
    dome = path(f"M-46 {edge - 4} C-47 {top + height * 0.2} -40 {top} -28 {top} H28 "
                f"C40 {top} 47 {top + height * 0.2} 46 {edge - 4}Z")
    straps = path(f"M-40 {edge - 4} Q-41 {top + 2} -31 {top - 1.5} H-20 Q-29 {top + 4} -28 "
                  f"{edge - 4}Z").mirrored()
    planks = [stroke(line((-46, top + height * share), (46, top + height * share)),
                     dark(style.wood, 0.35), 1.3) for share in (0.32, 0.68)]
    return [toon(dome, light(style.wood, 0.08), planks,
                 fill(rect(-16, top + height * 0.12, 22, height * 0.1, 2), CREAM, 0.55),
                 depth=4, outline=2.2),
            toon(straps, style.metal, outline=1.6),
            toon(rect(-48, edge - 8, 96, 8, 3), style.metal, outline=1.8),
            _rivets(style, (-34, edge - 4.4), (34, edge - 4.4))]


def _inside(style, edge, opening):
    lining = polygon((-41, RIM + 2), (-46, edge - 2), (46, edge - 2), (41, RIM + 2))
    return [outlined(lining, gradient(dark(style.wood, 0.65), dark(style.wood, 0.3), YELLOW), 2),
            glow(0, RIM - 6, 46 * opening, light(YELLOW)),
            opening > 0.2 and group(heap(84, 10 + 14 * opening), y=RIM + 3)]


def chest(style, pose=REST):
    """A chest 100 points wide that stands on the origin."""
    edge = RIM - 46 * math.sin(pose.opening * math.pi / 2)
    plate = path("M-13 -12 H13 V5 Q13 12 0 16 Q-13 12 -13 5Z")
    clasp = group(toon(plate, style.metal, shine(-8, -8, 3, 1.3), outline=1.8), style.clasp,
                  y=RIM + 3 + 6 * min(1, 3 * pose.opening))
    glints = [(-30, -70, 1), (36, -30, 0.7)] + [(22, -68, 14 / (pose.glint + 4) - 0.6)] * int(
        pose.opening)
    return group(pose.opening and _inside(style, edge, pose.opening), _box(style),
                 _lid(style, edge, 30 - 21 * pose.opening), clasp,
                 pose.glint and [sparkle(x, y, pose.glint * size) for x, y, size in glints],
                 y=-pose.hop, rotate=pose.tilt, scale=(1 + (1 - pose.squash) * 0.6, pose.squash))


def _idle_frame(style, pose):
    return Drawing(84, 84, group(fill(ellipse(0, 1, 48 - pose.hop, 6), INK, 0.25),
                                 chest(style, pose), scale=0.7), origin=(42, 78))


def _opening_frame(style, pose):
    return Drawing(140, 168, group(chest(style, pose), scale=1.15), origin=(70, 140))


def build(out):
    for suffix, style, frames in (("", FREE, 33), ("win", WINNER, 41), ("lux", LUXURY, 49)):
        for number, pose in enumerate(IDLE, 1):
            out.frame(f"anim_chest{suffix}_close.plist", f"anim_close_chest{suffix}_{number}.png",
                      _idle_frame(style, pose))
        for number, pose in enumerate(_opening(frames), 1):
            # The free chest's frames are spread over two sheets: the rattle, then the burst.
            half = "" if suffix else "_one" if number <= frames - 2 * len(GLEAM) - 3 else "_two"
            out.frame(f"anim_chest{suffix}_open{half}.plist",
                      f"anim_open_chest{suffix}_{number}.png", _opening_frame(style, pose))
    out.frame(PLAY, "daily_gift_luxury_chest.png",
              Drawing(40, 34, group(chest(LUXURY), scale=0.38), origin=(20, 32)))
