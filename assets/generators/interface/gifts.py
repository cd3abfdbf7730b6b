"""The daily gift's box and its pieces, and the pointers of the tutorial."""

from drawing import Drawing, circle, clip, fill, group, path, polygon, rect, stroke, toon
from drawing.palette import BLUE, GOLD, INK, RED, SILVER, STONE, WHITE

from . import PLAY
from .emblems import coin
from .gold import flat_coin

BOX_SIZE = 60
# The corners of the four shards, which meet along jagged cracks.
NORTH, EAST = ((0, -30), (-5, -17), (3, -9)), ((30, 2), (18, -4), (10, 4))
SOUTH, WEST = ((2, 30), (6, 18), (-3, 10)), ((-30, -2), (-19, 5), (-9, -3))
SHARDS = [polygon(corner, *first, (0, 0), *reversed(second)) for corner, first, second in (
    ((-30, -30), NORTH, WEST), ((30, -30), NORTH, EAST), ((-30, 30), SOUTH, WEST),
    ((30, 30), SOUTH, EAST))]


def _box(paper, ribbon):
    bow = path("M0 -20 C-6 -32 -20 -30 -14 -20Z").mirrored()
    return [toon(rect(-26, -14, 52, 42, 5), paper, fill(rect(-5, -30, 10, 60), ribbon), depth=3,
                 outline=2),
            toon(bow, ribbon, depth=1.5),
            toon(rect(-28, -20, 56, 12, 3), paper, fill(rect(-6, -30, 12, 60), ribbon), outline=2)]


def _hand():
    glove = (rect(-9, -23, 9, 28, 4.5) + rect(-1, -9, 8, 16, 4) + rect(5.5, -7, 7.5, 16, 3.7)
             + rect(11, -4, 7, 15, 3.5) + path("M-9 0 H18 V7 Q18 16 11 17 H-4 Q-9 14 -9 8Z")
             + rect(-4, -10, 8.5, 20, 4.2).moved(-11, 6, -38))
    creases = path("M0 -6 V1 M6.5 -4 V2 M12.4 -2 V3")
    cuff = rect(-7, 16, 22, 7, 2.5)
    # It hovers above what it points at, so the finger is turned down.
    glove, creases, cuff = (shape.moved(0, 0, 205) for shape in (glove, creases, cuff))
    return Drawing.centred(44, 52, toon(glove, WHITE, depth=2, outline=1.75),
                           stroke(creases, INK, 1.2), toon(cuff, BLUE, depth=1.5, outline=1.75))


def build(out):
    def box_frame(name, *content):
        out.frame(PLAY, f"{name}.png", Drawing.centred(BOX_SIZE, BOX_SIZE, content))

    box_frame("scCharacter_avatar", _box(RED, GOLD))
    box_frame("daily_gift_avatar", _box(STONE, SILVER))
    for number, shard in enumerate(SHARDS, 1):
        cracks = clip(rect(-28, -21, 56, 50, 5), stroke(shard, INK, 2))
        box_frame(f"scCharacter_avatar_{number}", clip(shard, _box(RED, GOLD), cracks))
    out.frame(PLAY, "daily_gift_coin.png", Drawing.centred(
        40, 32, flat_coin(-4, 8), flat_coin(-5, 2), flat_coin(-4, -4), group(coin(), x=8, y=3)))
    out.frame(PLAY, "handup.png", _hand())
    out.frame(PLAY, "clip.png", Drawing.centred(64, 64, fill(circle(0, 0, 32), WHITE)), trim=False)
