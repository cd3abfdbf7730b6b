"""Everything that shows a playable character, under the names that its definition gives."""

import importlib
import json
from pathlib import Path

from drawing import Drawing, group

from . import moves, rig
from .effects import FLASH, STARS, SWOOSH
from .face import MOODS
from .skeleton import write_skeleton

DEFINITIONS = Path(__file__).parents[2] / "json" / "actors_attr.json"

STUN_SECONDS = 2
# At this size the head fits into the body box, and only a hat stands out of it.
MATCH_SIZE = 0.92
# The preview stands about 400 units tall, and is sharp up to a scale of 0.4.
PREVIEW_SIZE, PREVIEW_DENSITY = 2.3, 1
PREVIEW_MOODS = ("calm", "blink", "eager")
HEAD_POINTS, HEAD_SCALE, HEAD_MIDDLE = 64, 0.44, -43
PROJECTILE_POINTS, PROJECTILE_SCALE = 18, 0.235


def character_named(name):
    return importlib.import_module(f".characters.{name.lower().replace(' ', '_')}", __package__)


def _head(figure):
    parts = figure.tail, figure.crest, figure.head, figure.face("calm")
    return Drawing.centred(HEAD_POINTS, HEAD_POINTS,
                           group(parts, y=-HEAD_MIDDLE * HEAD_SCALE, scale=HEAD_SCALE))


def _projectile(content):
    return Drawing.centred(PROJECTILE_POINTS, PROJECTILE_POINTS,
                           group(content, scale=PROJECTILE_SCALE))


def _write_match_skeleton(out, definition, character):
    skin = {**rig.skin(character.FIGURE, MOODS), **STARS, "swoosh": SWOOSH, "flash": FLASH}
    animations = {"idle": moves.idle(), "run": moves.run(), "jump": moves.jump(),
                  "attack": character.ATTACK, "fall1": moves.fall(1, STUN_SECONDS),
                  "fall2": moves.fall(-1, STUN_SECONDS)}
    write_skeleton(out, definition["spine"], rig.bones(MATCH_SIZE), rig.SLOTS,
                   {definition["name"]: skin}, animations, rig.MATCH_DENSITY)


def build(out):
    previews = {}
    for definition in json.loads(DEFINITIONS.read_text())["actors"]:
        character = character_named(definition["name"])
        _write_match_skeleton(out, definition, character)
        out.frame("select_char_packer.plist", definition["pic_head"], _head(character.FIGURE))
        if "weapon_file" in definition:
            out.frame("play_packer.plist", definition["weapon_file"],
                      _projectile(character.PROJECTILE))
        previews[definition["name"]] = rig.skin(character.FIGURE, PREVIEW_MOODS)

    write_skeleton(out, "spine/select_char_anim", rig.bones(PREVIEW_SIZE), rig.SLOTS, previews,
                   {f"{name}_idle": moves.show_off() for name in previews}, PREVIEW_DENSITY)
