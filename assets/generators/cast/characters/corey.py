"""Corey, a singer with a cloud of hair and headphones, who throws his microphone."""

from drawing import circle, ellipse, fill, group, path, polar, rect, shine, star
from drawing.palette import (BROWN, CREAM, GOLD, NAVY, PINK, PLUM, PURPLE, RED, SILVER, SLATE,
                             STEEL, WOOD, light)

from .. import attacks
from ..body import SKULL, TRUNK, arm, band, blobs, cord, leg, patch, seam, solid, trim
from ..face import GRIN, cheeks, face
from ..rig import Figure

_HAIR = blobs((-4, -52, 38), *((*polar(34, turn, -4, -52), 14) for turn in range(-120, 100, 30)))
_HAIRLINE = blobs((-34, -44, 11), (-24, -58, 12), (-8, -66, 13), (10, -67, 13), (27, -63, 11),
                  (38, -55, 7), (-20, -68, 10))
_CURLS = "M-24-80q5-6 11-2M2-87q6-4 11 1M18-74q6-3 10 2"

_MICROPHONE = [trim(path("M-6-16H6L3.5 14H-3.5Z"), SLATE),
               solid(circle(0, -26, 12), SILVER,
                     seam("M-12-31H12M-12-24H12M-4-40V-14M4-40V-14", STEEL, 1.4)),
               trim(rect(-9, -17, 18, 5, 2), PINK), shine(-4, -31, 4, 2.5)]

FIGURE = Figure(
    crest=solid(_HAIR, PLUM, seam(_CURLS, light(PLUM, 0.25), 2.4)),
    head=[solid(SKULL, WOOD, cheeks()), fill(_HAIRLINE, PLUM),
          cord("M-33-40Q-32-70-10-82", GOLD, 4), solid(ellipse(-34, -29, 11, 14), GOLD),
          trim(ellipse(-35, -29, 5, 7.5), RED)],
    face=face(BROWN, resting=GRIN),
    torso=solid(TRUNK, PURPLE, patch(path("M-4-42H14L12-4H-1Z"), CREAM), band(-5, 20, NAVY),
                patch(star(5.5, -22, 5.5), GOLD)),
    arm=arm(PURPLE, PURPLE, WOOD, cuff=GOLD),
    leg=leg(NAVY, NAVY, RED),
    weapon=_MICROPHONE,
)
ATTACK = attacks.throw()
PROJECTILE = group(_MICROPHONE, y=12)
