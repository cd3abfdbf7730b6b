"""The fifteen rank badges, the leaderboard's places and the achievements' trophies."""

from drawing import (Drawing, circle, clip, fill, glow, gradient, group, outlined, path, polygon,
                     rect, star, text, toon)
from drawing.palette import (BLUE, BRONZE, BROWN, CREAM, CRIMSON, GOLD, ICE, NAVY, PINK, PURPLE,
                             RED, SAND, SILVER, SKY, SLATE, TAN, WHITE, YELLOW, dark, light)

from . import LEADERBOARD
from .emblems import check_mark, crown, gem, gold_star, sparkle, trophy

SHIELD = path("M0 -31 Q12 -24 25 -26 Q30 15 0 32 Q-30 15 -25 -26 Q-12 -24 0 -31Z")

# The metal of the rim, the colour of the field, and the number of feathers in each wing.
TIERS = {"bronze": (BRONZE, BROWN, 0), "silver": (SILVER, SLATE, 2), "gold": (GOLD, CRIMSON, 3),
         "diamond": (ICE, NAVY, 4), "master": (GOLD, PURPLE, 4)}


def wings(feathers, color):
    feather = path("M0 -5 Q-14 -8 -27 -3 Q-22 8 0 6Z")
    return [toon(feather.moved(-19, -9 + 7 * index, 32 - 19 * index, 1 - 0.09 * index).mirrored(),
                 color, depth=1.8) for index in reversed(range(feathers))]


def shield(metal, field):
    inner = SHIELD.moved(y=-0.5, scale=0.78)
    return [toon(SHIELD, metal, depth=2.5, outline=2),
            outlined(inner, gradient(light(field, 0.15), dark(field)), 1, dark(metal, 0.5)),
            clip(inner, fill(rect(-30, -30, 30, 60), WHITE, 0.12))]


def _emblem(tier, metal):
    if tier in ("diamond", "master"):
        return group(gem(SKY if tier == "diamond" else PINK, 0.9), y=-4, scale=1.35)
    return group(gold_star(14, 1.2, light(metal, 0.15)), y=-3.5)


def _badge(tier, level):
    metal, field, feathers = TIERS[tier]
    scroll = [outlined(polygon((-25, 19), (-14, 19), (-14, 31), (-25, 31), (-22, 25)).mirrored(),
                       dark(field, 0.2)),
              toon(rect(-17, 15, 34, 14, 3), light(field, 0.12), depth=1.5),
              text("I" * level, 0, 26, 12.5, CREAM, 0.8, spacing=0.6)]
    glints = [sparkle(*spot) for spot in ((21, -23, 6), (-22, 7, 5))[:3 - level]]
    return Drawing(96, 88, wings(feathers, metal),
                   tier == "master" and group(crown(1.1), y=-36, scale=1.25),
                   shield(metal, field), _emblem(tier, metal), scroll, glints, origin=(48, 51))


def _place(metal):
    tails = polygon((-10, 4), (-13, 18), (-7, 15.5), (-3, 19), (0, 6)).mirrored()
    return Drawing.centred(36, 42, outlined(tails, RED, 1.3),
                           toon(star(0, 0, 15.5, 0.88, 14), metal, depth=1.6, outline=1.3),
                           fill(circle(0, -0.3, 10.5), dark(metal, 0.22)))


def build(out):
    for tier in TIERS:
        for level in (1, 2, 3):
            out.frame(LEADERBOARD, f"{tier}_{level}.png", _badge(tier, level))
    glints = (-44, -30, 7), (46, -18, 5), (-36, 36, 5), (38, 38, 7), (14, -50, 5)
    out.frame(LEADERBOARD, "rank_glow.png", Drawing.centred(
        130, 130, glow(0, 0, 64, YELLOW), [sparkle(*spot) for spot in glints]))

    for place, metal in enumerate((GOLD, SILVER, BRONZE), 1):
        out.frame(LEADERBOARD, f"leaderboard_level_{place}.png", _place(metal))
    out.frame(LEADERBOARD, "leaderboard_level.png",
              Drawing.centred(36, 42, toon(circle(0, 0, 13), BLUE, depth=1.6, outline=1.3)))

    out.frame(LEADERBOARD, "achievement_trophy_earn.png", Drawing.centred(28, 28, trophy()))
    out.frame(LEADERBOARD, "achievement_trophy_emty.png",
              Drawing.centred(28, 28, group(trophy(SAND, SAND, ink=TAN), opacity=0.8)))
    out.frame(LEADERBOARD, "achievement_claimed.png",
              Drawing.centred(36, 36, group(check_mark(), scale=1.5)))
