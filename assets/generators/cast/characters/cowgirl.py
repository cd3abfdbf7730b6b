"""The cowgirl, under a wide hat, who pitches horseshoes."""

from drawing import circle, ellipse, fill, group, path, rect, star
from drawing.palette import (BLUE, BROWN, CREAM, FOREST, GOLD, RED, SILVER, SKIN, SLATE, TAN, TEAL,
                             WOOD, YELLOW, dark)

from .. import attacks
from ..body import SKULL, TRUNK, arm, band, blobs, ear, leg, patch, solid, trim
from ..face import cheeks, face
from ..rig import Figure

_HAIR = path("M-39-58Q-44-36-36-22Q-24-32-22-46Q0-44 14-55Q26-46 42-44L40-62Z")
_CROWN = path("M-28-62Q-30-92-14-92Q-2-84 10-92Q28-92 28-64Z")
_BRIM = path("M-60-72Q-44-60 0-66Q44-64 60-76Q64-52 2-53Q-60-46-60-72Z")
_BRAID = [ellipse(-41, -24, 8, 9), ellipse(-45, -12, 7.5, 8), ellipse(-47, -1, 6.5, 7)]

_HORSESHOE = [solid(path("M-17-18H-7Q-13 8 0 8Q13 8 7-18H17Q26 18 0 18Q-26 18-17-18Z"), SILVER),
              fill(blobs((-13.5, -8, 1.6), (-12.5, 5, 1.6), (0, 13, 1.6)).mirrored(), SLATE)]

FIGURE = Figure(
    tail=[trim(path("M-47 4Q-58 12-50 22Q-38 14-47 4Z"), GOLD),
          [trim(knot, GOLD) for knot in reversed(_BRAID)], trim(circle(-47, 6, 3.5), RED)],
    head=[solid(SKULL, SKIN, cheeks()), trim(_HAIR, GOLD), ear(SKIN),
          solid(_CROWN, WOOD, band(-74, 9, TEAL)), solid(_BRIM, WOOD),
          patch(star(10, -73, 7), YELLOW)],
    face=face(FOREST, BROWN, lashes=True),
    torso=[solid(TRUNK, CREAM, patch(path("M-24-42H-2Q2-20-6-8H-24ZM24-42H14Q12-20 18-8H24Z"), TAN),
                 band(-4, 20, BLUE), band(-9, 6, BROWN), patch(rect(1, -10.5, 10, 9, 2), GOLD)),
           trim(path("M-17-41H20Q18-28 6-21Q-10-27-17-41Z"), RED,
                fill(blobs((-4, -33, 1.5), (6, -28, 1.5), (11, -34, 1.5)), CREAM))],
    arm=arm(CREAM, SKIN, TAN),
    leg=leg(BLUE, WOOD, WOOD, dark(BROWN)),
    weapon=group(_HORSESHOE, y=-15, scale=0.9),
)
ATTACK = attacks.throw()
PROJECTILE = _HORSESHOE
