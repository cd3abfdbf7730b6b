"""A picture for every amount of gold that a chest holds: the more gold, the grander."""

import json
from pathlib import Path

from drawing import Drawing, ellipse, fill, group, outlined, path, polygon, stroke, toon
from drawing.palette import CRIMSON, GOLD, GREEN, RED, SKY, TAN, YELLOW, dark, light

from . import GOLDS
from .emblems import AMBER, coin, crown, gem, sparkle

CHESTS = Path(__file__).parents[2] / "json/chest_attr.json"


def flat_coin(x, y):
    edge = path("M-13 -5 V0 A13 5 0 0 0 13 0 V-5 A13 5 0 0 0 -13 -5Z")
    return group(outlined(edge, AMBER, 1.2), fill(ellipse(0, -5, 13, 5), GOLD),
                 fill(ellipse(0, -5, 8.5, 2.9), YELLOW),
                 stroke(path("M-8 .4 v2 M-3 1.4 v2 M3 1.4 v2 M8 .4 v2"), dark(AMBER), 0.9),
                 x=x, y=y)


def _stack(x, y, coins):
    return [flat_coin(x + (0, 1.2, -0.8)[index % 3], y - 6 * index) for index in range(coins)]


def _standing(x, y, scale=1.25):
    return group(coin(1.1), x=x, y=y - 10 * scale, rotate=x, scale=scale)


def heap(width, height):
    """A mound of coins that stands on the origin."""
    half, rows = width / 2, round(height / 7)
    mound = path(f"M{-half} 0 Q{-half * 0.45} {-height} 0 {-height} Q{half * 0.45} {-height} "
                 f"{half} 0 Q0 8 {-half} 0Z")
    coins = []
    for row in range(rows):
        count = max(1, round(width / 13 * ((row + 0.6) / rows) ** 0.65))
        for column in range(count):
            disc = ellipse(0, 0, 7, 4.2).moved((column - (count - 1) / 2) * 12,
                                               -height + 3 + row * 7 + column % 2 * 2,
                                               (row * 5 + column * 3) % 7 * 8 - 24)
            coins.append(outlined(disc, (GOLD, YELLOW)[(row + column) % 2], 0.9, dark(AMBER, 0.45)))
    return [outlined(mound, AMBER), coins]


def _sack(x, y, scale, color=TAN):
    body = path("M-9 -42 Q-30 -28 -27 -9 Q-25 1 0 1 Q25 1 27 -9 Q30 -28 9 -42Z")
    neck = path("M-8 -40 L-16 -53 Q-9 -58 -5 -53 Q0 -59 5 -53 Q9 -58 16 -53 L8 -40Z")
    return group(toon(neck, color), toon(body, color, depth=4),
                 stroke(path("M-17 -27 Q-21 -21 -21 -15"), light(color, 0.5), 2.5),
                 outlined(path("M-11 -44 Q0 -41 11 -44 V-39 Q0 -36 -11 -39Z"), YELLOW, 1.2),
                 group(coin(1), y=-18), x=x, y=y, scale=scale)


def _ingot(x, y):
    return group(outlined(polygon((-17, 0), (-14, -11), (-10, -16), (10, -16), (14, -11), (17, 0)),
                          GOLD, 1.3),
                 fill(polygon((-14, -11), (-10, -16), (10, -16), (14, -11)), light(YELLOW)),
                 fill(polygon((-17, 0), (-16.2, -3), (16.2, -3), (17, 0)), AMBER), x=x, y=y)


def _jewel(x, y, color):
    return group(gem(color), x=x, y=y, rotate=x / 2, scale=0.85)


def _hoards():
    """Each hoard with the least amount that it stands for."""
    return {
        0: [_stack(-9, -4, 2), _standing(12, 3)],
        200: [_stack(-15, -6, 4), _stack(13, -6, 2), _standing(2, 4)],
        300: [_stack(0, -12, 6), _stack(-22, -4, 3), _stack(22, -4, 4), _standing(-1, 4)],
        500: [_sack(0, -2, 1), _stack(-27, 0, 2), _standing(26, 4, 1)],
        1000: [_sack(-8, -5, 1.2), _stack(29, -4, 5), _stack(-33, 0, 2), _standing(16, 4)],
        2000: [_sack(-20, -8, 1), _sack(17, -6, 1.2, RED), heap(76, 21), _standing(-36, 4, 1)],
        3000: [_sack(0, -20, 1.05, RED), _stack(-35, -8, 6), _stack(35, -8, 5), heap(88, 28)],
        5000: [group(heap(100, 56), y=-4), _ingot(-18, 4), _ingot(18, 4), _ingot(0, -9),
               _jewel(-30, -26, RED), _jewel(26, -32, SKY)],
        10000: [_stack(-38, -14, 6), _stack(38, -14, 7), group(heap(104, 54), y=-4),
                group(crown(1), y=-65, rotate=8, scale=1.5), _ingot(-34, 4), _ingot(0, 5),
                _ingot(34, 4), _jewel(-20, -30, CRIMSON), _jewel(22, -24, GREEN)],
    }


def build(out):
    hoards = _hoards()
    chests = json.loads(CHESTS.read_text())["chests"]
    for amount in sorted({gold for chest in chests for gold in chest["golds"]}):
        least = max(least for least in hoards if least <= amount)
        # The few coins of a small prize are drawn larger, and higher, to fill the same frame.
        scale, y = (1.35, -8) if least < 500 else (1, 0)
        out.frame(GOLDS, f"Gold_{amount}.png", Drawing(
            120, 100, group(hoards[least], sparkle(-26, -42, 6), sparkle(33, -30, 4.5), y=y,
                            scale=scale), origin=(60, 88)))
