"""What is shown on and over a player: the shield, the pointer and the speech bubble."""

from drawing import (Drawing, circle, fill, outlined, path, polygon, radial, rect, shine, stroke,
                     toon)
from drawing.palette import BLUE, ICE, LIME, SKY, WHITE

from . import SHEET, THIN


def shield():
    bubble = circle(0, 0, 24)
    return Drawing.centred(52, 52, fill(bubble, radial((ICE, 0.05), (ICE, 0.12), (SKY, 0.7))),
                           stroke(bubble, BLUE, 2.4), stroke(bubble, ICE, 1),
                           stroke(path("M-18 -8A20 20 0 0 1 -8 -18"), WHITE, 2.4, 0.9),
                           shine(13, 14, 4, 1.3, -45, 0.6))


def pointer():
    arrow = polygon((-3.4, -7), (3.4, -7), (3.4, -1), (7.4, -1), (0, 7), (-7.4, -1), (-3.4, -1))
    return Drawing.centred(18, 18, toon(arrow, LIME, depth=1.6, outline=1.3))


def build(out):
    out.frame(SHEET, "shield.png", shield())
    out.frame(SHEET, "choose_char_arrow.png", pointer())
    # The bubble is centred on the top edge of its tail, whose height lifts it clear of the head.
    out.frame(SHEET, "auto_text_arrow.png",
              Drawing(14, 28, outlined(polygon((2, 13), (12, 13), (7, 21)), WHITE, THIN)))
    out.frame(SHEET, "auto_text_bg.png", Drawing(32, 28, outlined(rect(1, 1, 30, 26, 7), WHITE,
                                                                  THIN)), insets=(9, 9, 9, 9))
