"""The tileset pictures: one for each theme, and the one that paints the bot's guidance."""

from drawing import Drawing, fill, group, line, path, rect, stroke, text
from drawing.palette import BLUE, FOREST, INK, ORANGE, PURPLE, RED, SLATE, WHITE

from . import TILE
from .bricks import THEMES, tiles

# Each tile's edge colour runs on into a margin, so that filtering never meets the next tile.
MARGIN = 1
CELL = TILE + 2 * MARGIN
COLUMNS = 4
EDITOR_SCALE = 2

HEAD = line((-2.5, 2.5), (0, 0), (2.5, 2.5))


def arrow(data, tip, heading):
    return path(data) + HEAD.moved(*tip, heading)


def flipped(shape):
    return shape.moved(TILE, scale=(-1, 1))


WALK = arrow("M16 8H4", (4, 8), -90)
JUMP = arrow("M10 13V3", (10, 3), 0)
WALK_THEN_JUMP = arrow("M16 12H7V3", (7, 3), 0)
JUMP_THEN_WALK = arrow("M15 13V5H4", (4, 5), -90)
LEAP = arrow("M16 13Q14 5 4 5", (4, 5), -90)
EITHER = arrow("M14 11H3", (3, 11), -90) + arrow("M14 11V3", (14, 3), 0)
STOP = rect(7, 4, 6, 6)

# The bot's moves 1 to 16, which are gids 5 to 20. The long leaps are red.
MOVES = [(WALK, BLUE), (flipped(WALK), BLUE), (JUMP, FOREST), (WALK_THEN_JUMP, FOREST),
         (JUMP_THEN_WALK, ORANGE), (flipped(JUMP_THEN_WALK), ORANGE), (LEAP, ORANGE),
         (flipped(WALK_THEN_JUMP), FOREST), (flipped(LEAP), ORANGE), (EITHER, PURPLE),
         (flipped(EITHER), PURPLE), (STOP, SLATE), (JUMP_THEN_WALK, RED),
         (flipped(JUMP_THEN_WALK), RED), (LEAP, RED), (flipped(LEAP), RED)]


def guidance():
    return [[fill(rect(0, 0, TILE, TILE, 3), color, 0.8), stroke(sign, WHITE, 1.5),
             text(str(move), TILE / 2, 19, 5.5, WHITE)]
            for move, (sign, color) in enumerate(MOVES, 1)]


def tileset(pictures, ground=None):
    width, height = COLUMNS * CELL, len(pictures) // COLUMNS * CELL
    cells = (group(picture, x=i % COLUMNS * CELL + MARGIN, y=i // COLUMNS * CELL + MARGIN)
             for i, picture in enumerate(pictures))
    return Drawing(width, height, ground and fill(rect(0, 0, width, height), ground), cells)


def declare(out, name, editor_name, drawing):
    """The game puts the level's name before the file name that the level gives, so the map editor
    needs a copy under that bare name, with 40-pixel tiles whatever the resource set."""
    out.picture(name, drawing)
    zoom = EDITOR_SCALE / out.scale
    out.picture(editor_name, Drawing(drawing.width * zoom, drawing.height * zoom,
                                     group(drawing.content, scale=zoom)), folder="map")


def build(out):
    for name, theme in THEMES.items():
        declare(out, f"{name}_tiles.png", f"{name}/tiles.png", tileset(tiles(theme), INK))
    declare(out, "goal_tileset_map.png", "goal_tileset_map.png", tileset(guidance()))
