"""The pictures of the three kinds of match."""

from drawing import (Drawing, circle, clip, fill, gradient, group, line, outlined, path, rect,
                     stroke, toon)
from drawing.palette import (BLUE, CREAM, GOLD, ICE, INK, NAVY, ORANGE, PURPLE, RED, SILVER, STEEL,
                             TEAL, dark, light)

from . import KIT
from .emblems import crossed_swords, rays, sparkle, trophy
from .lettering import title
from .ranks import SHIELD, shield, wings


def _duel():
    right_half = clip(SHIELD.moved(y=-0.5, scale=0.78), fill(rect(0, -30, 30, 60), RED))
    return [group(crossed_swords(0.6), y=-1, scale=3.7), shield(GOLD, BLUE), right_half,
            group(title("VS", 23), y=-3, rotate=-6)]


def _robot():
    return [stroke(line((0, -24), (0, -36)), INK, 3), toon(circle(0, -37, 5), RED),
            toon(rect(-38, -7, 12, 20, 4).mirrored(), STEEL, outline=2),
            toon(rect(-30, -24, 60, 54, 14), SILVER, depth=4, outline=2),
            outlined(rect(-22, -14, 44, 32, 10), NAVY),
            fill(rect(-13, -7, 7, 11, 3.5).mirrored(), ICE),
            stroke(path("M-7 9 Q0 14 7 9"), ICE, 2.5)]


def _cup():
    return [group(wings(3, CREAM), y=2, scale=1.1), group(trophy(outline=0.7), scale=2.9)]


def _medallion(color, emblem):
    disc = circle(0, 0, 59)
    return Drawing.centred(
        140, 140, fill(circle(0, 3, 67), INK, 0.25),
        toon(circle(0, 0, 66), GOLD, depth=3, outline=2.2),
        outlined(disc, gradient(light(color, 0.15), dark(color, 0.15)), 1.5),
        clip(disc, rays(80, 12, CREAM, 0.55)), group(emblem, y=2, scale=1.1), sparkle(-45, -44, 8))


def build(out):
    for name, color, emblem in (("pvp", ORANGE, _duel()), ("bot", TEAL, _robot()),
                                ("rank", PURPLE, _cup())):
        out.frame(KIT, f"mode_{name}.png", _medallion(color, emblem))
