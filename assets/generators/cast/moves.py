"""How the rig gets about, and how it falls over."""

import math

from .effects import STAR_FRAMES
from .skeleton import Animation, Key, Offset

# The weapon arm is bent so that what it holds stands clear of the face.
STANCE = {"near_arm": 22, "near_hand": -30, "far_arm": -48, "far_hand": -34, "weapon": 22,
          "near_thigh": 5, "near_shin": -5, "far_thigh": -5, "far_shin": 5}

STAR_FRAME_SECONDS = 0.09


def cycle(seconds, pose_at, shows=None, keys=16):
    """A loop of `pose_at(wave)`, where `wave(lag, beats)` is a sine that runs `beats` times in the
    loop and trails by `lag` of a beat."""
    def key(share):
        def wave(lag=0, beats=1):
            return math.sin(math.tau * (share * beats - lag))
        return Key(share * seconds, pose_at(wave), "linear")

    return Animation([key(step / keys) for step in range(keys + 1)], shows or {})


def blink(at):
    return {"face": [(at, "blink"), (at + 0.12, "calm")]}


def breathing(wave, beats=2):
    def swing(lag):
        return wave(lag, beats)

    return {**STANCE,
            "torso": Offset(y=1.2 * swing(0), scale_x=1 + 0.015 * swing(0)),
            "head": Offset(2 * wave(0.1), y=0.9 * swing(0.12)),
            "crest": 3 * swing(0.25), "tail": 4 * swing(0.3), "cape": 6 * swing(0.25),
            "near_arm": 22 + 4 * swing(0.1), "far_arm": -48 - 3 * swing(0.1),
            "weapon": 22 + 4 * swing(0.25)}


def idle():
    return cycle(2.0, breathing, blink(1.5))


def _stride(wave, vigour):
    def leg(side, lag):
        # The knee folds most while the leg comes forward under the body.
        return {f"{side}_thigh": Offset(vigour * (-16 - 64 * wave(lag)),
                                        x=5 if side == "near" else -5),
                f"{side}_shin": vigour * (46 + 46 * wave(lag - 0.27))}

    return {**leg("near", 0), **leg("far", 0.5),
            "hip": Offset(y=vigour * (-3 - 3.5 * wave(0.3, 2))),
            "torso": 12 * vigour, "head": vigour * (-7 + 2.5 * wave(0.45, 2)),
            "near_arm": 15 + vigour * 58 * wave(), "near_hand": vigour * (-62 + 18 * wave()),
            "far_arm": -56 - vigour * 22 * wave(), "far_hand": -38,
            "weapon": 22 + vigour * 12 * wave(0.1),
            "crest": vigour * (-6 + 7 * wave(0.6, 2)), "tail": vigour * (16 + 10 * wave(0.6, 2)),
            "cape": vigour * (24 + 14 * wave(0.6, 2))}


def run():
    return cycle(0.44, lambda wave: _stride(wave, 1))


def walk(seconds):
    return cycle(seconds, lambda wave: _stride(wave, 0.55))


def jump(mood="eager"):
    """Ends, at about the top of the leap, in the pose that is held all the way down."""
    launch = {**STANCE, "root": Offset(scale_x=0.88, scale_y=1.1), "head": -8, "near_arm": 40,
              "near_thigh": 14, "near_shin": 18, "far_thigh": -10, "far_shin": 25, "tail": -14,
              "cape": -25, "crest": -8}
    rise = {"torso": -3, "head": -9, "near_arm": 62, "near_hand": -35, "far_arm": -95,
            "far_hand": -25, "weapon": 62, "near_thigh": 26, "near_shin": 42, "far_thigh": -78,
            "far_shin": 88, "tail": -8, "cape": -14, "crest": -10}
    drop = {"torso": 5, "head": 3, "near_arm": 92, "near_hand": 22, "far_arm": -88,
            "far_hand": -22, "weapon": 58, "near_thigh": 12, "near_shin": 26, "far_thigh": -42,
            "far_shin": 40, "tail": 26, "cape": 45, "crest": 7}
    return Animation([Key(0, launch, "out"), Key(0.16, rise), Key(0.4, rise), Key(0.65, drop)],
                     {"face": [(0, mood)]})


def fall(side, seconds):
    """Knocked flat, on the face (side 1) or the back (side -1), to see stars for `seconds`."""
    def sprawl(tilt, height, flail):
        return {"hip": Offset(side * tilt, -side * 34 * tilt / 72, 35 - height),
                "head": -side * (16 - flail / 12), "crest": side * flail / 4,
                "near_arm": 25 + flail if side > 0 else -20 - flail, "near_hand": -20,
                "far_arm": 5 if side > 0 else -50 - flail, "far_hand": -15,
                "near_thigh": side * (flail - 14), "near_shin": 12 + max(side, 0) * 45,
                "far_thigh": side * flail / 2, "far_shin": 10,
                "tail": side * 20, "cape": -20, "effect": Offset(x=side * 36, y=-114)}

    stars = [(0.25 + frame * STAR_FRAME_SECONDS, f"stars_{frame % STAR_FRAMES}")
             for frame in range(int((seconds - 0.25) / STAR_FRAME_SECONDS))]
    return Animation([Key(0, sprawl(20, 42, 30), "in"), Key(0.14, sprawl(74, 25, 50), "out"),
                      Key(0.25, sprawl(66, 34, 35), "in"), Key(0.36, sprawl(72, 25, 0)),
                      Key(seconds, sprawl(72, 25, 0))],
                     {"face": [(0, "dazed")], "weapon": [(0, None)], "stars": stars})


def show_off():
    """The preview's loop: a bounce on the spot, a wave and a flourish of the weapon."""
    def pose_at(wave):
        greeting = max(0, min(1, 2.2 * wave(0.3) - 0.3))
        pose = breathing(wave, 4)
        return {**pose, "near_arm": pose["near_arm"] + 78 * greeting,
                "near_hand": -30 + greeting * (62 + 24 * wave(0, 8)),
                "far_arm": pose["far_arm"] - 16 * greeting,
                "weapon": pose["weapon"] + 14 * greeting,
                "head": pose["head"]._replace(turn=5 * wave(0.3))}

    faces = [(0.45, "blink"), (0.57, "calm"), (1.4, "eager"), (2.6, "calm")]
    return cycle(3.6, pose_at, {"face": faces}, keys=64)
