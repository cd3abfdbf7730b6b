"""Rocco Brandt, a fairground strongman with a proud moustache and a dumb-bell."""

from drawing import circle, ellipse, fill, path, rect, shine, star
from drawing.palette import (BROWN, CREAM, CRIMSON, GOLD, INK, NAVY, RED, SILVER, SKIN, SLATE, TAN,
                             mix)

from .. import attacks
from ..body import BROAD_TRUNK, arm, band, cord, ear, leg, patch, solid, trim
from ..face import EYE_LEVEL, brow, cheeks, eye, glint, mouth, pair
from ..rig import Figure

_SKIN = mix(SKIN, TAN, 0.4)
_HEAD = path("M-32-44C-32-66-16-74 2-74C22-74 36-64 36-44Q42-26 39-12Q34 3 4 3Q-30 3-35-14Z")
_MOUSTACHE = path("M11-25Q0-30-10-22Q-19-17-21-28Q-30-22-23-13Q-12-5 11-18Z").mirrored(11)


def _face(mood):
    level = EYE_LEVEL - 7
    return [pair([eye(mood, NAVY), brow(mood, BROWN, 6, frown=1)], level),
            pair(glint(mood), level, mirror=False), mouth(mood, x=11, y=-10),
            trim(_MOUSTACHE, BROWN), trim(ellipse(12, -27, 6.5, 5), mix(_SKIN, RED, 0.3))]


def _weight(y, radius):
    return [solid(circle(0, y, radius), SLATE), shine(-radius / 3, y - radius / 2.5, 4, 2.4)]


FIGURE = Figure(
    crest=cord("M0-70Q-4-86 6-87Q13-86 9-80", BROWN, 2),
    head=[solid(_HEAD, _SKIN, cheeks(), fill(path("M-40-54Q-22-52-24-28H-40Z"), BROWN)), ear(_SKIN),
          shine(-10, -64, 10, 4, -18)],
    face=_face,
    torso=solid(BROAD_TRUNK, _SKIN,
                patch(path("M-17-46H-9Q4-22 15-46H22Q20-26 32-22V10H-32V-22Q-16-26-17-46Z"), RED),
                fill(rect(-32, -23, 64, 4.5), CREAM), band(-3, 20, CRIMSON), band(-13, 10, INK),
                patch(ellipse(5, -8, 9, 7), GOLD), fill(star(5, -8, 5), CRIMSON)),
    arm=arm(_SKIN, _SKIN, _SKIN, girth=15, cuff=CRIMSON),
    leg=leg(CRIMSON, _SKIN, SLATE, girth=10),
    weapon=[trim(rect(-3, -30, 6, 46), SILVER), _weight(-30, 15), _weight(21, 13)],
)
ATTACK = attacks.strike()
