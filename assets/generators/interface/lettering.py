"""Chunky display lettering, and the game's logo."""

from drawing import gradient, group, text
from drawing.palette import CREAM, CRIMSON, GOLD, INK, ORANGE, YELLOW, light

from ..world.pickups import goal_star
from .emblems import gold_star, sparkle

# The typeface's advance widths, as shares of the size.
ADVANCES = {"V": 0.69, "O": 0.8, "R": 0.69, "L": 0.58, "I": 0.38, "S": 0.59, "K": 0.7}
GOLDEN = gradient(light(YELLOW, 0.7), YELLOW, GOLD, ORANGE, ORANGE)


def _layers(letter, size, face):
    """A letter's dark edge, its crimson side and its face."""
    depth, base = size * 0.08, size * 0.36
    steps = [base + depth * step / 3 for step in range(4)]
    return ([text(letter, 0, y, size, INK, size * 0.11) for y in steps],
            [text(letter, 0, y, size, CRIMSON, size * 0.06, CRIMSON) for y in steps],
            [text(letter, 0, base - size * 0.015, size, CREAM, size * 0.012, CREAM),
             text(letter, 0, base, size, face, size * 0.008, GOLD)])


def title(word, size, arch=0.0, bounce=0.0):
    """A word centred on the origin. Its ends droop by `arch`, and its letters step up and down by
    `bounce`, both as shares of the size."""
    width = sum(ADVANCES[letter] for letter in word) * size
    x, letters = -width / 2, []
    for index, letter in enumerate(word):
        advance = ADVANCES[letter] * size
        along = (2 * x + advance) / width
        y = size * (arch * along ** 2 + bounce * (-1) ** index)
        letters.append([group(layer, x=x + advance / 2, y=y, rotate=along * arch * 45)
                        for layer in _layers(letter, size, GOLDEN)])
        x += advance
    # Layer by layer, so that the letters share one outline.
    return list(zip(*letters))


def mascot():
    """The smiling star that the players race for, centred on the origin."""
    drawing = goal_star()
    return group(drawing.content, x=-drawing.width / 2, y=-drawing.height / 2)


def logo():
    """About 280 by 120 points, with the name's middle at the origin."""
    return [group(gold_star(14, 2.5), x=-52, y=-38, rotate=-18),
            group(gold_star(14, 2.5), x=53, y=-37, rotate=22),
            group(mascot(), y=-50, rotate=6, scale=2.1),
            title("VORLISK", 58, arch=0.22, bounce=0.02),
            sparkle(-112, -9, 8), sparkle(72, 14, 6)]
