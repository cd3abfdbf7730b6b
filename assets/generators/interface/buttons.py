"""Buttons: stretchable ones for a title, round ones with a symbol, and the settings' tiles."""

from drawing import (Drawing, circle, clip, fill, gradient, group, line, outlined, rect, shine,
                     star, stroke)
from drawing.palette import (BLUE, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, STONE,
                             TEAL, WHITE, YELLOW, dark, light)

from . import KIT, SETTINGS
from .glyphs import GLYPHS, bar

COLORS = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "red": RED, "purple": PURPLE}
ROUND_BUTTONS = {"settings": BLUE, "leaderboard": ORANGE, "history": TEAL, "event": PURPLE,
                 "more": TEAL, "help": BLUE, "back": ORANGE, "close": RED, "left": ORANGE,
                 "right": ORANGE}
LIP = 4
TRAVEL = 2.5


def key_cap(face, color, *marks, pressed=False):
    """A raised key whose top is `face`, standing on a darker lip. Pressing it sinks the top."""
    sink = TRAVEL if pressed else 0
    top = dark(color, 0.12) if pressed else color
    side = face.moved(y=sink) + face.moved(y=LIP)
    surface = [fill(face, light(top, 0.55)),
               clip(face, fill(face.moved(y=1.6), gradient(light(top, 0.22), top, top))), marks]
    return [outlined(side, dark(color, 0.4), 1.75), group(surface, y=sink)]


def _symbol(name, color, scale=1):
    shape, ink = GLYPHS[name], dark(color, 0.62)
    return group(outlined(shape.moved(y=1), ink, 1.1, ink), outlined(shape, CREAM, 1.1, ink),
                 scale=scale)


def _bar_button(color, pressed=False):
    return Drawing(48, 44, key_cap(rect(2, 2, 44, 36, 12), color, shine(10, 9, 3.6, 1.8, -35),
                                   pressed=pressed))


def _round_button(color, glyph, pressed):
    marks = shine(-10, -12.5, 4, 1.8, -38), _symbol(glyph, color, 0.95)
    return Drawing(44, 48, key_cap(circle(0, 0, 20), color, marks, pressed=pressed),
                   origin=(22, 22))


def _tile(color, *marks):
    return Drawing(60, 64, key_cap(rect(-28, -28, 56, 56, 15), color, shine(-19, -20, 4.4, 2, -38),
                                   marks), origin=(30, 30))


def _switched_off(glyph):
    return _tile(STONE, _symbol(glyph, STONE, 1.4), outlined(bar(44, 4).moved(rotate=-45), RED))


def _flag(*content):
    cloth = rect(-20, -14, 40, 28, 4)
    return [stroke(cloth, INK, 3), clip(cloth, content)]


def _english_flag():
    saltire = line((-20, -14), (20, 14)).mirrored()
    cross = line((-20, 0), (20, 0)) + line((0, -14), (0, 14))
    return _flag(fill(rect(-20, -14, 40, 28), NAVY), stroke(saltire, WHITE, 5.5),
                 stroke(saltire, RED, 2), stroke(cross, WHITE, 9), stroke(cross, RED, 5))


def _vietnamese_flag():
    return _flag(fill(rect(-20, -14, 40, 28), RED), fill(star(0, 0.8, 10, 0.39), YELLOW))


def build(out):
    insets = (16, 16, 16, 18)
    for suffix, pressed in (("", False), ("_pressed", True)):
        for name, color in COLORS.items():
            out.frame(KIT, f"button_{name}{suffix}.png", _bar_button(color, pressed), insets)
        for glyph, color in ROUND_BUTTONS.items():
            out.frame(KIT, f"round_{glyph}{suffix}.png", _round_button(color, glyph, pressed),
                      trim=False)
    out.frame(KIT, "button_disabled.png", _bar_button(STONE), insets)

    tiles = {
        "ssound_button": _tile(GREEN, _symbol("sound", GREEN, 1.4)),
        "ssound_button_disable": _switched_off("sound"),
        "smusic_button": _tile(GREEN, _symbol("music", GREEN, 1.4)),
        "smusic_button_disable": _switched_off("music"),
        "sEnglish": _tile(GOLD, _english_flag()),
        "sVietnamese": _tile(GOLD, _vietnamese_flag()),
        "sfacebook_active": _tile(BLUE, _symbol("friends", BLUE, 1.4)),
        "sfacebook_unactive": _tile(STONE, _symbol("friends", STONE, 1.4)),
        "stutorial_button": _tile(PURPLE, _symbol("help", PURPLE, 1.4)),
        "sfanpage_button": _tile(PINK, _symbol("heart", PINK, 1.4)),
    }
    for name, drawing in tiles.items():
        out.frame(SETTINGS, f"{name}.png", drawing, trim=False)
