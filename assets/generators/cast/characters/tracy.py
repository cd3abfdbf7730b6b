"""Tracy, a nurse in round spectacles, whose injections arrive by air."""

from drawing import circle, fill, group, path, rect, stroke
from drawing.palette import (BLUE, ICE, INK, LIME, NAVY, PINK, RED, SILVER, SKIN, TAN, WHITE, light,
                             mix)

from .. import attacks
from ..body import DRESS, SKULL, arm, cord, leg, patch, seam, solid, trim
from ..face import cheeks, face, pair
from ..rig import Figure

_SKIN = mix(SKIN, TAN, 0.2)
_BOB = path("M-46-34Q-48-76 0-76Q46-76 47-36Q50-14 42-6H-40Q-52-10-46-34Z")
_FRINGE = path("M-43-36Q-44-73 0-73Q42-73 44-44Q30-46 22-56Q6-46-20-48Q-20-22-28-6Q-50-6-43-36Z")
_HEART = path("M0 6Q-10-1-6-5Q-2-8 0-3Q2-8 6-5Q10-1 0 6Z")
_SPECTACLES = [pair([fill(circle(0, 0, 12), WHITE, 0.15), stroke(circle(0, 0, 12), RED, 2.4)]),
               seam("M7-34q3-2 6 0M-17-34l-6-2", RED, 2.4)]

_SYRINGE = [cord("M0-34V-50", SILVER, 1), cord("M0 4V16M-6 16H6", SILVER, 2.5),
            trim(rect(-8, -34, 16, 38, 4), ICE, fill(rect(-9, -35, 18, 26), LIME),
                 seam("M1-26H8M1-19H8M1-12H8", INK, 1.3)),
            trim(rect(-12, 1, 24, 4, 2), WHITE)]

FIGURE = Figure(
    tail=solid(circle(-40, -62, 13), NAVY),
    head=[solid(_BOB, NAVY), solid(SKULL, _SKIN, cheeks()),
          trim(_FRINGE, NAVY, seam("M-33-46Q-30-60-18-64", light(NAVY), 3)),
          solid(path("M-18-68L-24-86Q4-98 32-85L25-67Q4-73-18-68Z"), WHITE),
          fill(_HEART.moved(5, -81, scale=1.15), RED)],
    face=face(BLUE, NAVY, lashes=True, over=_SPECTACLES),
    torso=solid(DRESS, PINK, patch(path("M-6-32H14V-19Q20-8 21 2Q4 8-12 3Q-11-8-6-19Z"), WHITE),
                fill(_HEART.moved(4.5, -7, scale=0.7), RED), seam("M-18-19H18", width=1.6)),
    arm=arm(PINK, _SKIN, WHITE, girth=9),
    leg=leg(WHITE, WHITE, RED, WHITE, girth=9),
    weapon=_SYRINGE,
)
ATTACK = attacks.throw()
PROJECTILE = group(_SYRINGE, x=17, rotate=-90)
