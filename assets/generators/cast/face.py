"""Faces. A face is a function from a mood to markup, drawn about the neck and looking right."""

from drawing import circle, clip, ellipse, fill, group, outlined, path, rect
from drawing.palette import CRIMSON, INK, PINK, RED, WHITE

from .body import seam

MOODS = ("calm", "blink", "eager", "fierce", "dazed")

NEAR_EYE, FAR_EYE, EYE_LEVEL = -5, 24, -32

# How far the inner end of a brow sinks.
_FROWNS = {"calm": -1, "blink": 0, "eager": -3, "fierce": 7, "dazed": -5}


def eye(mood, iris, lashes=False, ink=INK):
    """One eye about its middle, with the nose to its right."""
    if mood == "dazed":
        return seam("M-5.5-5.5L5.5 5.5M5.5-5.5L-5.5 5.5", ink, 3.6)
    if mood == "blink":
        return seam("M-7 1Q0 7 7 1", ink, 3.4)
    ball = ellipse(0, 0, 6.6, 9)
    drawn = [fill(ball, ink), fill(ellipse(0, 4, 4.2, 3.6), iris), fill(circle(0, 0.5, 3.6), ink),
             lashes and seam("M-4-6.5L-10-9M-6-2.5L-11-3.5", ink, 2.4)]
    return clip(path("M-14-11L14 0V12H-14Z"), drawn) if mood == "fierce" else drawn


def glint(mood):
    """The light in an open eye, which is on the same side in both."""
    height = {"calm": -3.6, "eager": -3.6, "fierce": -1}.get(mood)
    return height and fill(circle(-1.6, height, 2.7), WHITE)


def brow(mood, color, width=3.2, frown=0):
    sink = _FROWNS[mood] + frown
    return seam(f"M-7{-14 - min(sink, 2) / 2:g}Q0{-17 + sink / 2:g} 7{-14 + sink:g}", color, width)


def pair(content, level=EYE_LEVEL, mirror=True):
    """The content at both eyes; the far one is a little foreshortened."""
    return [group(content, x=NEAR_EYE, y=level),
            group(content, x=FAR_EYE, y=level, scale=(-0.9 if mirror else 0.9, 1))]


def open_mouth(data):
    shape = path(data)
    return [outlined(shape, CRIMSON, 2),
            clip(shape, fill(ellipse(0, 9, 7, 4.5), PINK), fill(rect(-14, -6, 28, 6.5), WHITE))]


SMILE = seam("M-7 0Q1 7 8-1", width=2.8)
GRIN = open_mouth("M-9-2Q0 0 9-3Q8 7 0 7Q-7 7-9-2Z")

_MOUTHS = {
    "eager": open_mouth("M-8-2Q0-1 8-3Q8 9 0 9Q-7 9-8-2Z"),
    "fierce": [outlined(path("M-9 0Q0-2 9-1Q10 6 6 6H-6Q-10 6-9 0Z"), WHITE, 2),
               seam("M-3-1V6M3-1V6", width=1.2)],
    "dazed": [outlined(path("M0 2H8V7Q4 12 0 7Z"), PINK, 1.8),
              seam("M-8 2q4-4 8 0t9-1", width=2.6)],
}


def mouth(mood, resting=SMILE, x=10, y=-14):
    return group(_MOUTHS.get(mood, resting), x=x, y=y)


def cheeks(color=RED, opacity=0.3):
    return fill(ellipse(-15, -19, 7, 4.5) + ellipse(32, -19, 5, 4.5), color, opacity)


def face(iris, brows=INK, resting=SMILE, lashes=False, frown=0, over=None):
    """The usual face; `over` is whatever is worn on top of it."""
    return lambda mood: [pair([eye(mood, iris, lashes), brow(mood, brows, frown=frown)]),
                         pair(glint(mood), mirror=False), mouth(mood, resting), over]
