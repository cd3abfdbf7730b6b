"""One-colour symbols for buttons. Each is a Shape about 22 points across, centred on the origin."""

from drawing import Drawing, Shape, circle, ellipse, outlined, path, polygon, rect
from drawing.palette import CREAM

from . import KIT


def ring(radius, hole):
    # The hole runs the other way round, which leaves it unfilled.
    return path(f"M0 {-radius} a{radius} {radius} 0 1 1 -.01 0Z "
                f"M0 {-hole} a{hole} {hole} 0 1 0 .01 0Z")


def bar(length, thickness=5):
    return rect(-length / 2, -thickness / 2, length, thickness, thickness / 2)


def _person(x, y, scale):
    return (circle(0, -5, 4.6) + path("M-8 9 Q-8 1 0 1 Q8 1 8 9Z")).moved(x, y, scale=scale)


CHEVRON = bar(15, 5.5).moved(-1, -3.4, -45) + bar(15, 5.5).moved(-1, 3.4, 45)
CLOSE = bar(21, 5.5).moved(rotate=45) + bar(21, 5.5).moved(rotate=-45)
SPEAKER = path("M-11 -4 H-7 L-1 -9.5 V9.5 L-7 4 H-11Z")

GLYPHS = {
    "back": path("M-11 0 L-1 -9 V-4 H9 Q10 -4 10 -3 V3 Q10 4 9 4 H-1 V9Z"),
    "left": CHEVRON,
    "right": CHEVRON.moved(scale=(-1, 1)),
    "close": CLOSE,
    "check": bar(12, 5.5).moved(-5, 3, 45) + bar(21, 5.5).moved(2.5, 0, -48),
    "settings": ring(8, 3.6) + Shape.union(rect(-2.4, -11, 4.8, 5, 1.2).moved(rotate=45 * tooth)
                                           for tooth in range(8)),
    "leaderboard": (rect(-3.3, -10, 6.6, 19, 1) + rect(-11, -3, 6.2, 12, 1)
                    + rect(4.8, 1, 6.2, 8, 1)),
    "history": ring(11, 7.8) + rect(-1.3, -5.5, 2.6, 6.8, 1.3) + bar(6.4, 2.6).moved(1.6, 1, 30),
    "event": (path("M-10 -8 H10 V10 H-10Z M-7 -2 V7 H7 V-2Z") + rect(-6.5, -11, 3.4, 6, 1.7)
              + rect(3.1, -11, 3.4, 6, 1.7) + rect(0.5, 1, 4, 4, 1)),
    "more": Shape.union(rect(x, y, 8, 8, 2.2) for x in (-9.2, 1.2) for y in (-9.2, 1.2)),
    "help": circle(0, 8.6, 2.6) + path("M-7.5 -5 Q-7 -11.5 0 -11.5 Q7.5 -11.5 7.5 -5 Q7.5 -2 4 0 "
                                       "Q2.2 1.2 2.2 3.6 H-2.2 Q-2.4 -.8 .8 -2.6 Q2.8 -3.8 2.8 -5 "
                                       "Q2.8 -7.2 0 -7.2 Q-2.6 -7.2 -3 -4.4Z"),
    "sound": SPEAKER + path("M2 -4 L3.6 -5.4 Q8.6 0 3.6 5.4 L2 4 Q5 0 2 -4Z "
                            "M6 -8 L7.8 -9.6 Q16 0 7.8 9.6 L6 8 Q12.4 0 6 -8Z"),
    "music": (ellipse(-6, 7, 4.4, 3.6) + ellipse(6, 4.6, 4.4, 3.6)
              + polygon((-4.4, -8), (10.4, -11), (10.4, 4.6), (7.6, 4.6), (7.6, -5), (-1.6, -3.2),
                        (-1.6, 7), (-4.4, 7))),
    "video": rect(-11, -7, 15.5, 14, 3) + polygon((3, 0), (11, -6), (11, 6)),
    "friends": _person(6.5, -1.5, 0.75) + _person(-3.5, 0.5, 1),
    "heart": path("M0 10 C-16 0 -11 -10 -5 -9.5 Q-1.5 -9.2 0 -5.5 Q1.5 -9.2 5 -9.5 "
                  "C11 -10 16 0 0 10Z"),
}


def build(out):
    out.frame(KIT, "icon_video.png", Drawing.centred(28, 28, outlined(GLYPHS["video"], CREAM)))
