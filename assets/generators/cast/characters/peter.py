"""Peter, a young mountaineer in a bobble hat, who swings a tent mallet."""

from drawing import ellipse, fill, path, polar, rect
from drawing.palette import (BROWN, CREAM, FOREST, GOLD, NAVY, ORANGE, RED, SKIN, STEEL, TAN, TEAL,
                             WOOD, dark)

from .. import attacks
from ..body import SKULL, TRUNK, arm, band, blobs, ear, leg, patch, seam, solid, trim
from ..face import GRIN, cheeks, face
from ..rig import Figure

_HAIR = path("M-38-56L-47-36L-40-38L-43-22L-28-30L-24-46L-16-42L-12-50L2-44L6-51L20-46L24-52"
             "L44-43L40-60Z")
_HAT = path("M-37-56Q-36-86-2-86Q32-86 38-62Z")
_BRIM = path("M-40-60Q0-72 39-66Q44-60 40-54Q0-60-38-47Q-44-52-40-60Z")
_FRECKLES = blobs((-18, -20, 1.1), (-13, -17, 1.1), (-12, -22, 1.1), (31, -21, 1.1), (34, -17, 1.1))
_BOBBLE = blobs((-14, -90, 8), *((*polar(7, turn, -14, -90), 4.5) for turn in range(0, 360, 51)))

FIGURE = Figure(
    head=[solid(SKULL, SKIN, cheeks(), fill(_FRECKLES, WOOD)), trim(_HAIR, ORANGE), ear(SKIN),
          solid(_HAT, RED, seam("M-34-68l8-7 7 4 8-7 8 5 8-6 8 6 8-4 8 6", CREAM, 3)),
          trim(_BRIM, CREAM, [seam(f"M{x}-72v28", dark(CREAM), 1.4) for x in range(-32, 40, 9)])],
    crest=solid(_BOBBLE, CREAM),
    face=face(TEAL, BROWN, GRIN),
    torso=[solid(TRUNK, GOLD, seam("M-22-21Q0-16 22-21", dark(GOLD)), band(-6, 20, NAVY),
                 patch(rect(5, -40, 3, 33), CREAM)),
           trim(rect(-18, -42, 38, 11, 5.5), TEAL)],
    cape=[trim(rect(-38, -34, 22, 28, 8), FOREST), trim(ellipse(-28, -36, 10, 6), TAN)],
    arm=arm(GOLD, TEAL, SKIN),
    leg=leg(NAVY, SKIN, WOOD, BROWN),
    weapon=[trim(rect(-3, -36, 6, 48, 3), TAN),
            solid(rect(-18, -52, 36, 22, 6), WOOD,
                  patch(rect(-12, -56, 4, 30) + rect(8, -56, 4, 30), STEEL))],
)
ATTACK = attacks.strike()
