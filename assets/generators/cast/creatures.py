"""The three beasts that patrol the levels. They use the players' rig, enlarged and turned about."""

from drawing import circle, clip, ellipse, fill, group, outlined, path, rect, shine, stroke
from drawing.palette import (BROWN, CREAM, CRIMSON, FOREST, GOLD, ICE, INK, NAVY, PINK, RED,
                             SAND, SILVER, SLATE, STEEL, WHITE, WOOD, YELLOW, dark, mix)

from ..world import hazards
from . import attacks, moves, rig
from .body import BROAD_TRUNK, arm, band, blobs, leg, patch, seam, solid, trim
from .effects import STARS
from .face import eye, pair
from .rig import Figure
from .skeleton import Picture, write_skeleton

MOODS = ("calm", "blink", "fierce", "dazed")
SIZE = 1.06
UNITS_PER_POINT = 1 / (0.22 * SIZE)
STUN_SECONDS = 5
# The match plays the walk at double speed.
WALK_SECONDS = 1.1
THROW_SECONDS = 0.6


def _glare(color, level):
    """A face that is nothing but a scowl, which tells a creature from a player at a glance."""
    def face(mood):
        if mood in ("blink", "dazed"):
            return pair(eye(mood, INK), level)
        drop = 3 if mood == "fierce" else 0
        below_brow = path(f"M-14-11L14{drop - 1:+}V14H-14Z")
        return pair([clip(below_brow, outlined(ellipse(0, 0, 8.5, 9), color, 2),
                          fill(circle(1.5, 2, 4), INK)),
                     seam(f"M-11-10L10{drop - 2:+}", width=4.5)], level)

    return face


def _horg():
    hide = mix(PINK, WOOD, 0.35)
    ear = path("M-14-62Q-26-84-48-78Q-48-56-32-46Z")
    tusk = path("M0 0Q-13-4-10-24Q-4-12 7-9Z")
    return Figure(
        crest=solid(path("M-24-60L-26-80L-14-74L-10-91L0-78L10-90L13-75L24-79L20-60Z"), BROWN),
        head=[trim(ear.moved(2, scale=(-0.9, 1)), dark(hide)),
              solid(path("M-38-40Q-34-70 0-70Q34-70 39-40Q48 3 4 3Q-46 3-38-40Z"), hide,
                    fill(blobs((-26, -22, 6), (-18, -11, 3.5)), dark(hide))),
              trim(ear, hide, fill(path("M-22-58Q-28-72-41-72Q-40-60-31-54Z"), CRIMSON, 0.5)),
              seam("M-6-8Q14-1 36-8", width=2.6), trim(tusk.moved(42, -7, scale=(-1, 1)), CREAM),
              solid(ellipse(22, -22, 18, 13), PINK,
                    fill(ellipse(16, -23, 3, 5) + ellipse(30, -23, 3, 5), dark(CRIMSON))),
              trim(tusk.moved(-2, -5), CREAM)],
        face=_glare(YELLOW, -44),
        torso=solid(BROAD_TRUNK, hide, fill(ellipse(6, -16, 15, 15), PINK), band(-4, 20, FOREST),
                    patch(path("M-20-46H-10L28-6H16Z"), BROWN)),
        cape=group(trim(path("M-20-8q-14 4-14-6q2-8 8-4q-5 1-3 5q3 3 9 0Z"), hide), x=-5),
        arm=arm(hide, hide, BROWN, girth=14), leg=leg(FOREST, hide, BROWN, BROWN, girth=13))


def _buffalo():
    mane = dark(BROWN, 0.15)
    ruff = blobs((-20, -34, 13), (-4, -29, 12), (12, -29, 12), (25, -36, 10))
    horn = path("M-26-46Q-60-46-54-84Q-44-64-22-63Z")
    return Figure(
        tail=solid(blobs((-34, -34, 16), (-32, -14, 15), (-16, -4, 13), (30, -30, 14)), mane),
        head=[trim(horn.moved(4, scale=(-0.95, 1)), CREAM),
              solid(path("M-6-6L2 14L10 6L18 15L28-6Z"), mane),
              solid(path("M-30-50Q-28-70 4-70Q36-70 37-46L36-10Q4 8-22-8Q-34-26-30-50Z"), WOOD),
              trim(horn, CREAM, seam("M-40-46l5-16", SAND)),
              solid(blobs((-18, -65, 11), (-4, -72, 13), (13, -71, 12), (26, -63, 9), (4, -62, 9)),
                    mane),
              solid(rect(-8, -27, 52, 26, 13), SAND,
                    fill(ellipse(9, -17, 3.6, 2.6) + ellipse(31, -17, 3.6, 2.6), INK)),
              stroke(circle(20, -7, 7), INK, 6.5), stroke(circle(20, -7, 7), GOLD, 3)],
        face=_glare(WHITE, -39),
        torso=solid(BROAD_TRUNK, WOOD, band(-5, 20, NAVY), band(-9, 5, GOLD),
                    patch(ruff, mane)),
        arm=arm(mane, WOOD, SLATE, girth=15), leg=leg(NAVY, WOOD, SLATE, INK, girth=13))


def _husky():
    coat = mix(STEEL, SLATE, 0.45)
    ear = path("M-34-50Q-40-76-30-92Q-12-82-4-66Z")
    mask = path("M-50-22Q-24-24-18-46Q-8-60 4-48L10-34L16-48Q28-60 44-44V10H-50Z")
    return Figure(
        crest=[solid(ear.moved(4, scale=(-0.95, 1)), coat),
               solid(ear, coat, fill(path("M-28-58Q-31-72-27-82Q-18-76-14-66Z"), PINK))],
        head=[solid(path("M-36-44Q-32-70 2-70Q36-70 39-42L46-28L40-26L43-15Q26 2 2 1Q-24 2-44-12"
                         "L-38-18L-48-27Z"), coat, fill(mask, WHITE)),
              trim(path("M14-8H27V1Q20 9 14 1Z"), RED),
              outlined(path("M3-9L6-1L10-8Z"), WHITE, 1.6),
              trim(path("M0-16Q6-30 26-28Q48-28 46-16Q42-5 22-7Q4-5 0-16Z"), WHITE),
              trim(ellipse(37, -24, 8, 5.5), INK), shine(35, -26, 3, 1.4, 0)],
        face=_glare(ICE, -39),
        torso=[solid(BROAD_TRUNK, coat, fill(ellipse(6, -20, 15, 22), WHITE)),
               trim(rect(-22, -42, 47, 11, 5), RED,
                    fill(blobs((-12, -35, 2), (2, -35, 2), (16, -35, 2)), SILVER))],
        cape=solid(path("M-20-2Q-54 0-54-26Q-52-44-36-44Q-42-26-20-18Z"), coat,
                   fill(circle(-46, -42, 13), WHITE)),
        arm=arm(coat, coat, WHITE, girth=13), leg=leg(coat, coat, WHITE, WHITE, girth=13))


def _held(projectile):
    """A projectile in the hand, as large as it will be in flight."""
    x, y = projectile.origin
    return Picture(group(group(projectile.content, x=-x, y=-y), y=-16, scale=UNITS_PER_POINT),
                   rig.WEAPON_BOUNDS)


def build(out):
    shared = {"suriken": _held(hazards.throwing_star()), "ball": _held(hazards.ball()), **STARS}
    skins = {name: {**rig.skin(figure, MOODS), **shared}
             for name, figure in (("horg", _horg()), ("buffalo", _buffalo()), ("husky", _husky()))}
    animations = {
        "idle": moves.idle(),
        "walk": moves.walk(WALK_SECONDS),
        "jump": moves.jump("dazed"),
        "falls_1": moves.fall(-1, STUN_SECONDS),
        "falls_2": moves.fall(1, STUN_SECONDS),
        "throw_suriken": attacks.throw(THROW_SECONDS, 0.5, "suriken"),
        # The match plays only the first quarter of this one.
        "throw_ball": attacks.held_until(4 * THROW_SECONDS,
                                         attacks.throw(THROW_SECONDS, 0.5, "ball")),
    }
    write_skeleton(out, "spine/creep_anim", rig.bones(SIZE, facing=-1), rig.SLOTS, skins,
                   animations, rig.MATCH_DENSITY)
