"""The robot, a clockwork tin toy with a screen for a face and a spanner."""

from drawing import circle, fill, glow, group, path, rect, shine
from drawing.palette import CREAM, GOLD, LIME, NAVY, RED, SILVER, SLATE, STEEL, TEAL, YELLOW, dark

from .. import attacks
from ..body import arm, band, blobs, cord, leg, patch, seam, solid, trim
from ..face import pair
from ..rig import Figure

_LIT = YELLOW
_EYES = {
    "calm": fill(rect(-5, -8, 10, 15, 4), _LIT),
    "blink": seam("M-5 2H5", _LIT, 3.5),
    "eager": seam("M-6 3Q0-10 6 3", _LIT, 4),
    "fierce": fill(path("M-7-8L7-1V6H-7Z"), RED),
    "dazed": seam("M-5-5L5 5M5-5L-5 5", _LIT, 3.5),
}
_MOUTHS = {"fierce": seam("M-8 2H8", RED, 3), "dazed": seam("M-9 2l4-3 5 4 4-4 5 3", _LIT, 2.5)}
_KEY = path("M-16-25H-32V-19H-16Z") + blobs((-38, -30, 8), (-38, -14, 8))
_SPANNER = path("M1 14H-4V-28Q-17-34-15-46Q-13-54-6-57V-42H1Z").mirrored()


def _face(mood):
    return [pair([glow(0, 0, 12, _LIT, 0.3), _EYES[mood]], -39),
            group(_MOUTHS.get(mood, seam("M-6 0Q0 5 6 0", _LIT, 3)), x=9, y=-25)]


FIGURE = Figure(
    crest=[cord("M0-66V-74L5-78L-3-82L1-87", STEEL, 2), trim(circle(1, -92, 6.5), RED),
           shine(-1, -94, 2.4, 1.5)],
    head=[trim(rect(-10, -8, 22, 10), SLATE), trim(rect(36, -46, 10, 20, 3), RED),
          solid(rect(-38, -68, 78, 63, 13), SILVER,
                fill(blobs((-30, -60, 1.8), (-30, -14, 1.8)), SLATE)),
          patch(rect(-19, -57, 54, 41, 9), dark(NAVY)), shine(-8, -52, 7, 1.8, -8, 0.3),
          trim(rect(-45, -48, 15, 24, 5), RED, seam("M-38-48v24", dark(RED)))],
    face=_face,
    torso=solid(rect(-22, -37, 44, 42, 8), TEAL, band(-5, 14, STEEL),
                patch(path("M-4-17a9 9 0 0 1 18 0Z").moved(y=-3), CREAM), seam("M5-21l4-5", RED),
                patch(circle(-1, -12, 2), GOLD), patch(circle(10, -12, 2), LIME)),
    cape=[trim(_KEY, GOLD), patch(blobs((-39, -30, 2), (-39, -14, 2)), dark(GOLD, 0.6))],
    arm=arm(SILVER, STEEL, RED, girth=8),
    leg=leg(SILVER, STEEL, RED, SLATE, girth=8, foot=path("M-8 19V12Q-8 7 2 7Q16 7 16 19Z")),
    weapon=solid(_SPANNER, STEEL, seam("M0-24V-10", SLATE)),
)
ATTACK = attacks.strike()
