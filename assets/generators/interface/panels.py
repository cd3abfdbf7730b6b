"""What dialogs and lists are built from: panels, ribbons, rows, tabs, bars and small parts."""

from drawing import (Drawing, circle, clip, ellipse, fill, gradient, group, outlined, path, polar,
                     polygon, rect, shine, stroke, text, toon)
from drawing.palette import (BLUE, BROWN, CREAM, CRIMSON, GOLD, GREEN, ICE, INK, ORANGE, PARCHMENT,
                             PLUM, PURPLE, RED, SAND, SKIN, SKY, TAN, TEAL, WHITE, WOOD, YELLOW,
                             dark, light, mix)

from . import KIT, LEADERBOARD, SELECTION
from .emblems import crown

SCARLET = mix(CRIMSON, RED, 0.5)


def _panel():
    board, paper = rect(2, 2, 84, 82, 18), rect(10, 10, 68, 64, 11)
    studs = [toon(circle(x, y, 2.4), GOLD, depth=0.8, outline=1)
             for x in (11, 77) for y in (11, 73)]
    return Drawing(88, 90, fill(board.moved(y=5.5), INK, 0.3),
                   toon(board, mix(WOOD, TAN, 0.35), depth=3.5, outline=2),
                   outlined(paper, SAND, 1.4, BROWN), clip(paper, fill(paper.moved(y=3), CREAM)),
                   studs)


def _well(color, shade):
    hollow = rect(0, 0, 32, 32, 9)
    return Drawing(32, 32, fill(hollow, shade), clip(hollow, fill(hollow.moved(y=2), color)))


def _card(color, ink):
    return Drawing(36, 36, toon(rect(1.5, 1.5, 33, 33, 9), color, depth=2.5, ink=ink))


def _smoked(size, radius, color, opacity):
    glass = rect(1, 1, size - 2, size - 2, radius)
    return Drawing(size, size, fill(glass, color, opacity), stroke(glass, CREAM, 1.2, 0.35))


def ribbon(width, color):
    """A banner with folded tails, centred on the origin and 34 points high in the middle."""
    half = width / 2
    tail = polygon((-half, -8), (28 - half, -8), (28 - half, 23), (-half, 23), (8 - half, 7.5))
    fold = polygon((16 - half, 16), (28 - half, 16), (28 - half, 23))
    hem = rect(-half, -14.8, width, 1) + rect(-half, 12.2, width, 1)
    return [toon(tail.mirrored(), dark(color, 0.2), outline=1.75),
            outlined(fold.mirrored(), dark(color, 0.6), 1),
            toon(rect(16 - half, -17, width - 32, 34, 4), color, fill(hem, GOLD, 0.85), depth=2.5,
                 outline=1.75)]


def _tab(color):
    return Drawing(120, 36, toon(rect(2, 2, 116, 50, 12), color, depth=3, outline=1.75))


def _tab_cover():
    """Carries the open tab on across the panel's frame."""
    return Drawing(120, 14, outlined(rect(2, -12, 116, 23, 5), ORANGE, 1.75))


def _bar_fill(color):
    capsule = rect(1.5, 1.5, 21, 13, 5)
    return Drawing(24, 16, fill(capsule, gradient(light(color, 0.3), color, dark(color, 0.15))),
                   fill(rect(4, 3.2, 16, 2.4, 1.2), WHITE, 0.5))


def _spinner():
    beads = [outlined(circle(*polar(17, bead * 40), 2 + bead * 0.4), mix(ORANGE, YELLOW, bead / 8),
                      1.3) for bead in range(9)]
    return Drawing.centred(48, 48, beads)


def _climber():
    """A cheerful face under a bobble hat."""
    hat = path("M-18 -8 Q-18 -25 0 -25 Q18 -25 18 -8Z")
    return [toon(rect(-22, 20, 44, 30, 14), TEAL),
            toon(circle(0, 2, 17.5) + circle(-17, 4, 4).mirrored(), SKIN),
            toon(rect(-15, 17, 30, 8, 4), GOLD), toon(circle(3, -26, 5), CREAM, depth=1.5),
            toon(hat, PURPLE), toon(rect(-20, -12, 40, 8, 4), CREAM, depth=1.5),
            fill(ellipse(-7, 3, 2, 2.8).mirrored(), INK),
            fill(circle(-7.5, 2, 0.8) + circle(6.5, 2, 0.8), WHITE),
            fill(ellipse(-11.5, 8, 3, 2).mirrored(), RED, 0.35),
            stroke(path("M-4 8.5 Q0 12.5 4 8.5"), INK, 1.6)]


def _avatar():
    """The frame of a player's 65-point picture, with a figure that shows while there is none."""
    window = circle(0, 0, 32)
    return Drawing.centred(78, 78, toon(circle(0, 0, 37), GOLD, depth=2, outline=2),
                           outlined(window, gradient(ICE, SKY), 1),
                           clip(window, group(_climber(), y=3)))


def _tag(word, color):
    return Drawing.centred(36, 18, toon(rect(-16, -7, 32, 14, 5), color, depth=1.5, outline=1.3),
                           text(word, 0, 2.8, 9, WHITE, 0.8, dark(color, 0.6)))


def _pointer():
    tip = path("M-12 -11 H12 Q16 -11 14 -7 L3 11 Q0 15 -3 11 L-14 -7 Q-16 -11 -12 -11Z")
    return toon(tip, GOLD, shine(-7, -6, 3.5, 1.5, 0), depth=2.5, outline=2)


def _build_kit(out):
    def stretchable(name, drawing, *insets):
        out.frame(KIT, f"{name}.png", drawing, insets * (4 // len(insets)))

    stretchable("panel", _panel(), 26, 26, 26, 30)
    stretchable("panel_inset", _well(PARCHMENT, SAND), 12)
    stretchable("panel_dark", _smoked(36, 12, INK, 0.8), 14)
    stretchable("pill_dark", _smoked(22, 10, mix(INK, BROWN, 0.5), 1), 10)
    stretchable("row", _card(light(CREAM, 0.6), BROWN), 13)
    stretchable("row_highlight", _card(YELLOW, BROWN), 13)
    stretchable("card", _card(CREAM, INK), 13)
    stretchable("header", Drawing(24, 40, toon(rect(-9, -9, 42, 44), WOOD, depth=4, outline=2),
                                  fill(rect(0, 37, 24, 3), INK, 0.25)), 4, 4, 4, 12)
    stretchable("footer", Drawing(24, 40, fill(rect(0, 0, 24, 3), INK, 0.25),
                                  outlined(rect(-9, 5, 42, 44), WOOD, 2),
                                  fill(rect(0, 5, 24, 2), light(WOOD, 0.25))), 4, 12, 4, 4)
    for name, color in (("red", SCARLET), ("blue", BLUE), ("purple", PURPLE)):
        stretchable(f"ribbon_{name}", Drawing.centred(100, 50, ribbon(96, color)), 36, 20)
    stretchable("progress_track", Drawing(24, 16, outlined(rect(1.5, 1.5, 21, 13, 5),
                                                           gradient(dark(PLUM), PLUM))), 7, 7)
    for name, color in (("green", GREEN), ("blue", BLUE)):
        stretchable(f"progress_{name}", _bar_fill(color), 7, 7)
    stretchable("blank", Drawing(8, 8), 2)

    out.frame(KIT, "spinner.png", _spinner())
    out.frame(KIT, "avatar_frame.png", _avatar())
    out.frame(KIT, "hnumchest.png", Drawing.centred(24, 24, toon(circle(0, 0, 10), RED, depth=1.6)))
    out.frame(KIT, "level_badge.png", Drawing.centred(30, 32, toon(
        path("M0 -14 Q6 -10 12.5 -11 Q15 8 0 14 Q-15 8 -12.5 -11 Q-6 -10 0 -14Z"), BLUE)))
    out.frame(KIT, "pointer_down.png", Drawing.centred(36, 32, _pointer()))
    out.frame(KIT, "pointer_up.png", Drawing.centred(36, 32, group(_pointer(), scale=(1, -1))))


def build(out):
    _build_kit(out)
    for name, color in (("leaderboard_tab", ORANGE), ("leaderboard_tab_anim", dark(TAN, 0.3))):
        out.frame(LEADERBOARD, f"{name}.png", _tab(color), (16, 16, 16, 4))
    out.frame(LEADERBOARD, "leaderboard_tab_cover.png", _tab_cover(), trim=False)

    for word, color in (("vip", PURPLE), ("new", RED), ("free", GREEN)):
        out.frame(SELECTION, f"badge_{word}.png", _tag(word.upper(), color))
    out.frame(SELECTION, "badge_crown.png", Drawing.centred(30, 28, group(crown(), rotate=-14)))
    tile = rect(-34, -34, 68, 68, 15)
    out.frame(SELECTION, "cell.png", Drawing.centred(72, 72, toon(tile, CREAM, depth=3, outline=2)))
    out.frame(SELECTION, "cell_selected.png", Drawing.centred(
        88, 88, stroke(tile, YELLOW, 19, 0.3), outlined(tile.moved(scale=1.15), GOLD)))
