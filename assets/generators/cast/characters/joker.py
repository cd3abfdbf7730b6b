"""The joker, a court jester in cap and bells, who lets fly with juggling clubs."""

from drawing import circle, group, path, polygon, rect, shine
from drawing.palette import BLUE, CREAM, GOLD, RED, SKIN, WHITE, YELLOW

from .. import attacks
from ..body import SKULL, TRUNK, arm, band, blobs, leg, patch, seam, solid, trim
from ..face import GRIN, cheeks, face
from ..rig import Figure

_HORN = path("M4-66Q-14-98-42-90Q-60-82-60-60Q-48-72-34-54Z")
_HOOD = path("M-39-20Q-48-72 0-73Q42-73 42-44Q24-58 10-48Q-6-58-22-46Q-22-28-28-12Z")
_COLLAR = polygon((-18, -42), (20, -42), (27, -27), (14, -31), (9, -20), (1, -30), (-9, -21),
                  (-12, -31), (-25, -27))
_SLIPPER = path("M-7 8H6Q13 14 18 6Q25 12 16 19H-5Q-9 19-7 8Z")

_CLUB = [trim(path("M-2.5 10V-8Q-12-24-9-36Q0-50 9-36Q12-24 2.5-8V10Z"), WHITE, band(-32, 9, RED)),
         trim(circle(0, 12, 4), BLUE)]


def _bell(x, y):
    return [trim(circle(x, y, 6.5), YELLOW), seam(f"M{x} {y + 2}v4"), shine(x - 2, y - 2, 2, 1.3)]


FIGURE = Figure(
    crest=[solid(_HORN.moved(2, scale=(-1, 1)), GOLD), solid(_HORN, RED), _bell(-60, -55),
           _bell(62, -55)],
    head=[solid(SKULL, SKIN, cheeks(opacity=0.55)),
          solid(_HOOD, GOLD, patch(path("M4-80L10-46V0H60V-80Z"), RED))],
    face=face(BLUE, resting=group(GRIN, scale=(1.35, 1.1)),
              over=[trim(circle(11, -23, 4.5), RED), shine(10, -24.5, 1.6, 1)]),
    torso=[solid(TRUNK, RED, patch(rect(3, -44, 30, 56), GOLD), band(-8, 5, BLUE)),
           trim(_COLLAR, CREAM), patch(blobs((9, -19, 2.4), (-9, -20, 2.4)), BLUE)],
    arm=arm(GOLD, RED, WHITE, girth=9),
    leg=leg(RED, GOLD, BLUE, BLUE, girth=9, foot=_SLIPPER),
    weapon=_CLUB,
)
ATTACK = attacks.throw()
PROJECTILE = group(_CLUB, y=15)
