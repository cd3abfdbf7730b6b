"""The one two-legged rig, which faces right and stands on the origin, and how a figure dresses it.

"Near" limbs are those on the viewer's side. Limbs hang straight down at rest, so a negative angle
swings one forwards.
"""

from collections import namedtuple

from drawing import group

from .skeleton import Bone, Picture, Slot

# Atlases for a match are drawn a little finer than they are shown, to stay sharp when turned.
MATCH_DENSITY = 0.3

UPPER_ARM, FOREARM, THIGH, SHIN = 13, 15, 14, 21

# `head`, `crest` (what bobs on top) and `tail` (what swings behind) are drawn about the neck;
# `torso` and `cape` (what trails from the back) about the hip; the weapon upright about its grip.
Figure = namedtuple("Figure", "head face torso arm leg weapon crest tail cape",
                    defaults=(None,) * 4)
Limb = namedtuple("Limb", "upper lower")

_BONES = (
    Bone("hip", "root", 0, -THIGH - SHIN),
    Bone("near_thigh", "hip", -9, 0),
    Bone("near_shin", "near_thigh", 0, THIGH),
    Bone("far_thigh", "hip", 9, 0),
    Bone("far_shin", "far_thigh", 0, THIGH),
    Bone("torso", "hip"),
    Bone("cape", "torso", -16, -28),
    Bone("near_arm", "torso", -18, -29),
    Bone("near_hand", "near_arm", 0, UPPER_ARM),
    Bone("missile", "near_hand", 0, FOREARM, 180),
    Bone("far_arm", "torso", 19, -29),
    Bone("far_hand", "far_arm", 0, UPPER_ARM),
    Bone("weapon", "far_hand", 0, FOREARM, 90),
    Bone("head", "torso", 1, -38),
    Bone("crest", "head", 0, -62),
    Bone("tail", "head", -30, -36),
    Bone("effect", "root"),
)
_PIVOTS = {bone.name: (bone.x, bone.y) for bone in _BONES}

SLOTS = (
    Slot("effect", "effect", None),
    Slot("cape", "cape", "cape"),
    Slot("tail", "tail", "tail"),
    Slot("far_shin", "far_shin", "shin"),
    Slot("far_thigh", "far_thigh", "thigh"),
    Slot("far_arm", "far_arm", "upper_arm"),
    Slot("near_shin", "near_shin", "shin"),
    Slot("near_thigh", "near_thigh", "thigh"),
    Slot("torso", "torso", "torso"),
    Slot("crest", "crest", "crest"),
    Slot("weapon", "weapon", "weapon"),
    Slot("far_hand", "far_hand", "forearm"),
    Slot("head", "head", "head"),
    Slot("face", "head", "calm"),
    Slot("missile", "missile", None),
    Slot("near_hand", "near_hand", "forearm"),
    Slot("near_arm", "near_arm", "upper_arm"),
    Slot("stars", "effect", None),
)

WEAPON_BOUNDS = (-40, -80, 40, 40)
_LIMB_BOUNDS = (-20, -20, 30, 30)


def bones(size, facing=1):
    return (Bone("root", None, scale_x=size * facing, scale_y=size), *_BONES)


def _about_pivot(bone, content):
    x, y = _PIVOTS[bone]
    return content and group(content, x=-x, y=-y)


def skin(figure, moods):
    """The figure's pictures, with a face for each of the moods."""
    pictures = {
        "head": Picture(figure.head, (-70, -110, 70, 20)),
        "crest": Picture(_about_pivot("crest", figure.crest), (-80, -60, 80, 50)),
        "tail": Picture(_about_pivot("tail", figure.tail), (-50, -60, 90, 70)),
        "cape": Picture(_about_pivot("cape", figure.cape), (-50, -30, 20, 50)),
        "torso": Picture(figure.torso, (-40, -60, 40, 20)),
        "upper_arm": Picture(figure.arm.upper, _LIMB_BOUNDS),
        "forearm": Picture(figure.arm.lower, _LIMB_BOUNDS),
        "thigh": Picture(figure.leg.upper, _LIMB_BOUNDS),
        "shin": Picture(figure.leg.lower, _LIMB_BOUNDS),
        "weapon": Picture(figure.weapon, WEAPON_BOUNDS),
        **{mood: Picture(figure.face(mood), (-40, -70, 60, 10)) for mood in moods},
    }
    return {name: picture for name, picture in pictures.items() if picture.content}
