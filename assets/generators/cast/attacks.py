"""The rig's attacks. Their timing follows the match, which lets go of a projectile at a fixed
share of the animation."""

from .moves import STANCE
from .skeleton import Animation, Key, Offset

_WIND_UP = {"hip": Offset(x=-5, y=1), "torso": -14, "head": -4, "far_arm": Offset(-112, x=6),
            "far_hand": -10, "weapon": 52, "near_arm": -25, "near_hand": -60, "near_thigh": 6,
            "near_shin": 8, "far_thigh": -34, "far_shin": 30, "crest": 6, "tail": -8, "cape": -10}
_LUNGE = {"hip": Offset(x=18, y=2), "torso": 19, "head": -12, "far_arm": -100, "far_hand": -6,
          "weapon": 78, "near_arm": 68, "near_hand": -30, "near_thigh": 42, "near_shin": 6,
          "far_thigh": -52, "far_shin": 52, "crest": -12, "tail": 22, "cape": 38}
_FOLLOW_THROUGH = {**_LUNGE, "torso": 23, "far_arm": -84, "weapon": 82, "crest": 8, "tail": 8}


def strike():
    """The blow counts from the first tick, so there is hardly any wind-up."""
    return Animation([Key(0, {**_WIND_UP, "torso": -4}, "out"), Key(0.05, _WIND_UP, "in"),
                      Key(0.13, _LUNGE, "out"), Key(0.24, _FOLLOW_THROUGH), Key(0.36, STANCE)],
                     {"face": [(0, "fierce")], "effect": [(0.11, "swoosh"), (0.22, None)]})


def throw(seconds=0.4, release=0.6, held="weapon"):
    """Overarm, and with the near hand, which the head never hides. The arm goes full circle."""
    thrown = seconds * release
    drawn_back = {**_WIND_UP, "near_arm": 105, "near_hand": 35, "far_arm": -75, "far_hand": -10}
    let_go = {**_LUNGE, "near_arm": Offset(240, x=22), "near_hand": 0, "far_arm": -10}
    spent = {**let_go, "torso": 23, "near_arm": Offset(262, x=22), "crest": 8, "tail": 8}
    return Animation([Key(0, {**STANCE, "near_arm": 50}, "out"),
                      Key(0.7 * thrown, drawn_back, "in"), Key(thrown, let_go, "out"),
                      Key((thrown + seconds) / 2, spent),
                      Key(seconds, {**STANCE, "near_arm": STANCE["near_arm"] + 360})],
                     {"face": [(0, "fierce")], "weapon": [(0, None)],
                      "missile": [(0, held), (thrown, None)]})


def shoot(seconds=0.4, release=0.4):
    fired = seconds * release
    aim = {**STANCE, "hip": Offset(x=4), "torso": -3, "far_arm": Offset(-112, 9, -5),
           "far_hand": -4, "weapon": 12, "near_arm": 50, "near_thigh": 20, "near_shin": -12,
           "far_thigh": -20, "far_shin": 20}
    recoil = {**aim, "hip": Offset(x=-3), "torso": -11, "weapon": 2, "crest": 14, "cape": -12}
    return Animation([Key(0, STANCE, "out"), Key(0.7 * fired, aim), Key(fired, aim, "out"),
                      Key(fired + 0.07, recoil), Key(seconds, STANCE)],
                     {"face": [(0, "fierce")], "effect": [(fired, "flash"), (fired + 0.08, None)]})


def held_until(seconds, animation):
    """The animation, made longer by keeping its last pose."""
    return animation._replace(keys=[*animation.keys, animation.keys[-1]._replace(time=seconds)])
