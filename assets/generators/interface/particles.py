"""The shower of stars that greets a chest's prize."""

from drawing import Drawing, fill, glow
from drawing.palette import CREAM, GOLD, LIME, PINK, SKY, WHITE, YELLOW

from .emblems import plump_star

TEXTURE = "particle/panacea_star.png"


def build(out):
    # White, so that each particle can take a colour of its own.
    out.picture(TEXTURE, Drawing.centred(32, 32, glow(0, 0, 16, WHITE, 0.5),
                                         fill(plump_star(11), WHITE)))
    colors = (GOLD, YELLOW, YELLOW, CREAM, PINK, SKY, LIME)
    out.plist("particle/panacea_effect.plist", {
        "texture": TEXTURE,
        "colors": [" ".join(map(str, bytes.fromhex(color[1:]))) for color in colors],
        "count": 110, "duration": 0.9,
        "lifetime": 1.1, "lifetimeVariance": 0.3,
        "xVariance": 16, "yVariance": 16,
        "angle": 90, "angleVariance": 180,
        "speed": 290, "speedVariance": 130, "drag": 1.2, "gravityY": -170,
        "startSize": 26, "startSizeVariance": 10, "endSize": 8,
        "rotationVariance": 180, "spinVariance": 260,
        "startOpacity": 1, "endOpacity": 0.2,
    })
