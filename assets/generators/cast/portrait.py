"""A character held in one pose, for pictures that are not skeletons."""

from drawing import group

from . import rig
from .players import character_named
from .skeleton import Offset


def portrait(name, pose, mood):
    """The character about 160 points tall, facing right and standing on the origin."""
    bones = {bone.name: bone for bone in rig.bones(1)}
    pictures = rig.skin(character_named(name).FIGURE, [mood])

    def placed(content, bone):
        offset = pose.get(bone.name, 0)
        offset = offset if isinstance(offset, Offset) else Offset(offset)
        content = group(content, x=bone.x + offset.x, y=bone.y + offset.y,
                        rotate=bone.rotation + offset.turn, scale=(offset.scale_x, offset.scale_y))
        return placed(content, bones[bone.parent]) if bone.parent else content

    shown = ((mood if slot.name == "face" else slot.picture, slot.bone) for slot in rig.SLOTS)
    return [placed(pictures[key].content, bones[bone]) for key, bone in shown if key in pictures]
