"""The art around a match: the players' cards, the versus mark and the victory flourish."""

from drawing import (Drawing, circle, fill, gradient, group, outlined, path, polygon, rect, star,
                     toon)
from drawing.palette import BLUE, CREAM, GOLD, ICE, INK, ORANGE, PLUM, RED, SKY, WHITE, YELLOW, dark

from . import BATTLE
from .emblems import gold_star, plump_star, sparkle, trophy
from .lettering import title
from .ranks import wings

VICTORY_FRAMES = 31
# The flourish has settled by this frame; the rest only twinkle, and so share a few pictures.
SETTLED = 14


def _card(color):
    """Runs in from the left edge of the screen and ends in a slant."""
    plate = path("M-10 3 H190 Q198 3 196 11 L180 74 Q178 81 170 81 H-10Z")
    stripes = [fill(polygon((x, 0), (x + width, 0), (x + width - 22, 84), (x - 22, 84)), WHITE,
                    0.14) for x, width in ((150, 18), (175, 7))]
    return Drawing(200, 84, toon(plate, color, stripes, depth=4, outline=2.2))


def _header(color):
    plate = path("M-10 -10 H126 L116 31 Q114 38 106 38 H-10Z")
    return Drawing(128, 40, toon(plate, color, depth=3, outline=1.75))


def _versus():
    return Drawing.centred(110, 110, toon(star(0, 0, 50, 0.72, 11), ORANGE, depth=3, outline=2.2),
                           fill(star(0, -1, 40, 0.72, 11), YELLOW),
                           group(title("VS", 42), y=-2, rotate=-8))


def _pop(frame, start, length):
    """Grows from nothing to one over some frames, overshooting on the way."""
    rest = min(1, max(0, (frame - start) / length)) - 1
    return round(1 + 3.2 * rest ** 3 + 2.2 * rest ** 2, 3)


def _victory(frame):
    spread, cup = _pop(frame, 4, 7), _pop(frame, -1, 8)
    stars = [group(gold_star(radius), x=x, y=y, rotate=x / 2, scale=size)
             for x, y, radius, start in ((-34, -34, 9, 7), (34, -34, 9, 8), (0, -43, 11, 9))
             if (size := _pop(frame, start, 5)) > 0]
    beat = frame // 3 % 2
    spots = ((-14, -18, 8), (50, 14, 6)) if beat else ((15, -8, 7), (-52, -8, 7))
    return Drawing(180, 112, spread > 0 and group(wings(4, CREAM), y=8, scale=(1.6 * spread, 1.35)),
                   group(trophy(outline=0.75), y=6, scale=2.8 * cup), stars,
                   SETTLED <= frame and [sparkle(*spot) for spot in spots], origin=(90, 62))


def build(out):
    for name, color in (("blue", BLUE), ("red", RED)):
        out.frame(BATTLE, f"battle_card_{name}.png", _card(color))
        out.frame(BATTLE, f"player_header_{name}.png", _header(color))
    out.frame(BATTLE, "battle_portrait.png", Drawing.centred(
        72, 72, toon(circle(0, 0, 34), GOLD, outline=2),
        outlined(circle(0, 0, 29.5), gradient(ICE, SKY), 1)))
    out.frame(BATTLE, "battle_star.png", Drawing.centred(30, 30, gold_star(13)))
    out.frame(BATTLE, "battle_star_empty.png",
              Drawing.centred(30, 30, fill(plump_star(13), INK, 0.45)))
    out.frame(BATTLE, "timer_plate.png", Drawing(
        64, 44, toon(rect(2, -14, 60, 56, 14), GOLD, outline=1.75),
        outlined(rect(7, -14, 50, 50, 10), gradient(dark(PLUM), PLUM), 1)))
    out.frame(BATTLE, "versus.png", _versus())
    for frame in range(VICTORY_FRAMES):
        out.frame(BATTLE, f"victory_{frame}.png", _victory(frame))
