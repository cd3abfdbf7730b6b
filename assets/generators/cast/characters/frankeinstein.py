"""Frankeinstein, a gentle monster sewn together from leftovers, who carries a soup bone."""

from drawing import circle, fill, group, outlined, path, rect
from drawing.palette import (BROWN, CREAM, GOLD, GREEN, INK, LIME, ORANGE, PINK, PURPLE, TAN, WHITE,
                             WOOD, light)

from .. import attacks
from ..body import BROAD_TRUNK, arm, blobs, leg, patch, seam, solid, trim
from ..face import EYE_LEVEL, FAR_EYE, NEAR_EYE, brow, eye, mouth
from ..rig import Figure

_LILAC = light(PURPLE, 0.25)
_HEAD = path("M-30-52Q-26-72 2-72Q30-72 35-52Q47-30 44-16Q40 2 2 2Q-38 2-42-16Q-44-32-30-52Z")
_UNDERBITE = [outlined(path("M-14 2L-11-7L-6 3ZM8 3L13-6L15 1Z"), WHITE, 1.8),
              seam("M-19 0Q0 7 19-1", width=3)]


def _face(mood):
    big_eye = [outlined(circle(0, 0, 11), WHITE, 2.2), fill(circle(2.5, 1, 5.5), INK),
               fill(circle(1, -1, 1.9), WHITE)]
    button = [trim(circle(0, 0, 7.5), ORANGE), seam("M-2.5-2.5l5 5m0-5l-5 5", width=1.8)]
    seeing = eye(mood, INK) if mood in ("blink", "dazed") else big_eye
    return [group(seeing, brow(mood, INK, 4.5), x=NEAR_EYE, y=EYE_LEVEL - 4),
            group(button, x=FAR_EYE + 1, y=EYE_LEVEL - 3), mouth(mood, _UNDERBITE, 7, -13)]


FIGURE = Figure(
    crest=[trim(path("M-28-56Q-48-64-42-88Q-32-74-14-70Z"), CREAM, seam("M-42-68l10-7", TAN)),
           trim(path("M22-66Q32-72 34-80Q42-68 32-54Z"), CREAM),
           trim(path("M-8-68L-12-86L-2-78L4-91L8-78L17-83L12-68Z"), ORANGE)],
    head=solid(_HEAD, GREEN, patch(path("M8-80Q14-56 11-40Q14-22 50-24V-80Z"), _LILAC),
               seam("M6-66l9-2M8-57l9-1M22-28l-3 7M33-28l-1 8"),
               patch(rect(-38, -30, 15, 14, 2), LIME),
               seam("M-31-33v6M-26-23h6M-31-19v6", width=1.6)),
    face=_face,
    torso=solid(BROAD_TRUNK, GREEN,
                patch(path("M-30-14H-12V-46H-5V-28H13V-46H20V-14H30V10H-30Z"), WOOD),
                patch(blobs((-8, -25, 2.4), (16, -25, 2.4)), GOLD),
                patch(rect(-2, -14, 13, 11, 1), PINK), seam("M4-17v5M-5-9h5M9-9h5", width=1.4)),
    arm=arm(GREEN, _LILAC, GREEN, girth=14),
    leg=leg(WOOD, LIME, BROWN, TAN, girth=12),
    weapon=solid(path("M-4 10L-6-40H6L4 10Z")
                 + blobs((-8, -45, 10), (8, -45, 10), (-4, 13, 5), (4, 13, 5)), CREAM),
)
ATTACK = attacks.strike()
