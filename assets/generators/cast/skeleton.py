"""Writes skeletons and their atlases in the engine's formats (docs/skeletons.md)."""

import json
from collections import namedtuple

from drawing import Drawing, group

Bone = namedtuple("Bone", "name parent x y rotation scale_x scale_y", defaults=(0, 0, 0, 1, 1))
Slot = namedtuple("Slot", "name bone picture")
# Markup about its bone's origin, and the (left, top, right, bottom) that surely contain it.
Picture = namedtuple("Picture", "content bounds")
# How far a bone is from its place at rest.
Offset = namedtuple("Offset", "turn x y scale_x scale_y", defaults=(0, 0, 0, 1, 1))
# A pose maps bones to an Offset, or just to an angle. `ease` shapes the way to the next key.
Key = namedtuple("Key", "time pose ease", defaults=("smooth",))
# `shows` maps a slot to pairs of a time and the picture, or None, that it shows from then on.
Animation = namedtuple("Animation", "keys shows", defaults=({},))

_CHANNELS = {
    "rotate": lambda offset: (offset.turn,),
    "move": lambda offset: (offset.x, -offset.y),
    "scale": lambda offset: (offset.scale_x, offset.scale_y),
}


def _rounded(*numbers):
    return [round(number, 3) for number in numbers]


def _bone(bone):
    entry = {"name": bone.name, "position": [bone.x, -bone.y], "rotation": bone.rotation,
             "scale": [bone.scale_x, bone.scale_y]}
    return {**entry, "parent": bone.parent} if bone.parent else entry


def _timelines(bone, keys):
    offsets = [key.pose.get(bone, 0) for key in keys]
    offsets = [offset if isinstance(offset, Offset) else Offset(offset) for offset in offsets]
    return {channel: [[*_rounded(key.time, *values(offset)), key.ease]
                      for key, offset in zip(keys, offsets)]
            for channel, values in _CHANNELS.items()
            if any(values(offset) != values(Offset()) for offset in offsets)}


def _animation(animation):
    bones = sorted({bone for key in animation.keys for bone in key.pose})
    return {"duration": round(animation.keys[-1].time, 3),
            "bones": {bone: _timelines(bone, animation.keys) for bone in bones},
            "slots": {slot: [[round(time, 3), picture] for time, picture in changes]
                      for slot, changes in animation.shows.items()}}


def _attachment(region, picture):
    left, top, right, bottom = picture.bounds
    return {"region": region, "box": [left, -bottom, right - left, bottom - top]}


def _drawing(picture, density):
    left, top, right, bottom = (side * density for side in picture.bounds)
    return Drawing(right - left, bottom - top, group(picture.content, scale=density),
                   origin=(-left, -top))


def _atlas_index(page):
    regions = {name: {"rect": [region.x, region.y, region.width, region.height],
                      "size": [region.full_width, region.full_height],
                      "offset": [region.left, region.top]}
               for name, region in page.regions.items()}
    return json.dumps({"texture": page.texture, "regions": regions})


def write_skeleton(out, name, bones, slots, skins, animations, density):
    """`skins` maps names to dicts of Picture; a unit is drawn `density` points large. The skeleton
    is the same for every resource set, while each set has its own atlas."""
    drawings = {f"{skin}/{key}": _drawing(picture, density)
                for skin, pictures in skins.items() for key, picture in pictures.items()}
    out.atlas(f"{name}.atlas", drawings, _atlas_index)
    out.json(f"{name}.json", {
        "bones": [_bone(bone) for bone in bones],
        "slots": [slot._asdict() for slot in slots],
        "skins": {skin: {key: _attachment(f"{skin}/{key}", picture)
                         for key, picture in pictures.items()}
                  for skin, pictures in skins.items()},
        "animations": {key: _animation(animation) for key, animation in animations.items()},
    })
