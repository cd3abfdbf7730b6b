"""Rose, a gardener who has grown to look like her flowers, and lays about her with a spade."""

from drawing import circle, fill, group, path, rect
from drawing.palette import (BROWN, CRIMSON, FOREST, GOLD, GREEN, LIME, PINK, RED, SILVER, SKIN,
                             STEEL, TAN, WOOD, YELLOW, dark, mix)

from .. import attacks
from ..body import DRESS, SKULL, arm, blobs, ear, leg, patch, seam, solid, trim
from ..face import cheeks, face
from ..rig import Figure

_SKIN = mix(SKIN, TAN, 0.65)
_PETAL = mix(RED, PINK, 0.25)
_BLOOM = blobs((-10, -80, 17), (-26, -76, 11), (-22, -90, 11), (-6, -94, 11), (7, -84, 11))
_WHORL = "M-9-83q5-3 2-7q-8-4-12 4q-1 10 11 10q12-2 11-13M-27-82q0 12 12 13"
_HAIR = path("M-40-20Q-52-72 0-73Q46-73 43-36Q24-42 14-57Q0-42-22-44Q-24-26-40-20Z")
_OVERSKIRT = path("M-32-20H32V-8Q24 2 16-10Q6 6-3-9Q-14 4-20-10L-32-4Z")
_LEAF = path("M0 0Q-10-14-28-4Q-14 12 0 0Z")

FIGURE = Figure(
    crest=trim(_LEAF.moved(-34, -58, 8) + _LEAF.moved(-2, -76, 165), GREEN),
    tail=solid(blobs((-40, -22, 12), (-44, -36, 9), (-33, -10, 9), (38, -22, 10)), CRIMSON),
    head=[solid(SKULL, _SKIN, cheeks()),
          solid(_HAIR, CRIMSON, seam("M-32-48Q-26-64-6-65M24-62q9 4 12 12", _PETAL, 3)), ear(_SKIN),
          trim(circle(-35, -17, 3), GOLD),
          group(solid(_BLOOM, _PETAL, seam(_WHORL, dark(CRIMSON), 2.2)), x=-10, y=11)],
    face=face(GREEN, BROWN, lashes=True),
    torso=[solid(DRESS, GREEN, patch(_OVERSKIRT, LIME), fill(rect(-20, -22, 40, 5), FOREST)),
           patch(blobs((3, -22, 3), (9, -22, 3), (6, -25, 3), (6, -18, 3)), YELLOW)],
    arm=arm(LIME, _SKIN, YELLOW, girth=9),
    leg=leg(_SKIN, YELLOW, YELLOW, WOOD, girth=10),
    weapon=[trim(rect(-2.5, -30, 5, 42) + rect(-8, 11, 16, 5, 2.5), WOOD),
            solid(path("M-13-28V-44Q-12-56 0-62Q12-56 13-44V-28Z"), SILVER,
                  seam("M0-28V-46", STEEL, 4))],
)
ATTACK = attacks.strike()
