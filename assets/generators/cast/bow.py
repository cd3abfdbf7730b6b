"""The arrow trap: a crossbow that points left. The match lays the arrow on it and draws that back
in step with the string."""

import math

from drawing import circle, fill, path, rect, shine
from drawing.palette import BROWN, CREAM, GOLD, RED, SLATE, STEEL, WOOD

from .body import blobs, cord, patch, seam, solid, trim
from .rig import MATCH_DENSITY
from .skeleton import Animation, Bone, Key, Offset, Picture, Slot, write_skeleton

HINGE_X, REST_X, HALF_SPAN = -58, 4, 92
# The arrow starts back after 0.4 s, and travels 0.35 of the trap's width in 0.4 of the shot.
SHOT_SECONDS, DRAW_START, DRAW_END, DRAW_LENGTH = 1, 0.4, 0.8, 66
FULL_BEND = 13

_SIDES = {"upper": 1, "lower": -1}

_STOCK = [solid(path("M-74-9H60L82-15V15L60 9H-74Q-82 0-74-9Z"), WOOD, seam("M-60 0H70", BROWN, 3)),
          solid(rect(78, -30, 13, 60, 4), SLATE, fill(blobs((84, -21, 2.6), (84, 21, 2.6)), STEEL))]
_LIMB = [solid(path("M-10 4Q-12-58 50-84Q58-90 56-100Q70-98 64-84Q60-78 52-75Q8-54 9 4Z"), RED,
               patch(rect(-20, -4, 40, 7).moved(10, -42, 32), GOLD)),
         trim(circle(REST_X - HINGE_X, -HALF_SPAN, 5), GOLD)]
_BOSS = [solid(rect(HINGE_X - 14, -19, 28, 38, 8), STEEL), trim(circle(HINGE_X, 0, 5), GOLD),
         shine(HINGE_X - 6, -12, 4, 2)]

_PICTURES = {
    "stock": Picture(_STOCK, (-90, -40, 100, 40)),
    "limb": Picture(_LIMB, (-20, -110, 80, 10)),
    "string": Picture(cord(f"M0 0V{HALF_SPAN}", CREAM, 2), (-10, -10, 10, 100)),
    "boss": Picture(_BOSS, (-80, -30, -30, 30)),
}


def _bones():
    """The lower half is the upper half in a mirror, so that one pose serves both."""
    yield Bone("root", None)
    for side, flip in _SIDES.items():
        yield Bone(side, "root", scale_y=flip)
        yield Bone(f"{side}_limb", side, HINGE_X)
        yield Bone(f"{side}_string", f"{side}_limb", REST_X - HINGE_X, -HALF_SPAN)


def _drawn(share):
    """The limbs bent, and the string aimed from their tips at the arrow's tail."""
    bend = math.radians(FULL_BEND * share)
    reach = REST_X - HINGE_X
    across = reach + DRAW_LENGTH * share - (reach * math.cos(bend) + HALF_SPAN * math.sin(bend))
    down = HALF_SPAN * math.cos(bend) - reach * math.sin(bend)
    string = Offset(-math.degrees(math.atan2(across, down) + bend),
                    scale_y=math.hypot(across, down) / HALF_SPAN)
    return {f"{side}_{part}": offset for side in _SIDES
            for part, offset in (("limb", math.degrees(bend)), ("string", string))}


def build(out):
    slots = [Slot("stock", "root", "stock"),
             *(Slot(f"{side}_{part}", f"{side}_{part}", part)
               for part in ("string", "limb") for side in _SIDES),
             Slot("boss", "root", "boss")]
    shoot = [Key(DRAW_START + (DRAW_END - DRAW_START) * step / 4, _drawn(step / 4), "linear")
             for step in range(5)]
    # "idle" follows every shot, so it begins with the string still quivering.
    quiver = [Key(0.05 * beat, _drawn(share))
              for beat, share in enumerate((-0.35, 0.22, -0.14, 0.07, -0.03, 0))]
    animations = {"idle": Animation(quiver),
                  "shoot": Animation([*shoot, Key(SHOT_SECONDS, _drawn(1))])}
    write_skeleton(out, "spine/bow_anim", list(_bones()), slots, {"default": _PICTURES}, animations,
                   MATCH_DENSITY)
