"""What flashes up round a figure. All are placed from its feet, except the circling stars."""

from drawing import fill, outlined, path, polar, star
from drawing.palette import CREAM, ORANGE, WHITE, YELLOW

from .skeleton import Picture

STAR_FRAMES = 4
STAR_COUNT = 3


def _stars(frame):
    def at(index):
        x, y = polar(1, 360 * (index + frame / STAR_FRAMES) / STAR_COUNT)
        return outlined(star(30 * x, 9 * y, 9 + 2 * y), YELLOW, 2.5)

    return Picture([at(index) for index in range(STAR_COUNT)], (-50, -30, 50, 30))


STARS = {f"stars_{frame}": _stars(frame) for frame in range(STAR_FRAMES)}

# Its edge shows how far a strike reaches.
SWOOSH = Picture([fill(path("M62-150Q164-122 138-26Q126-36 110-36Q126-104 62-150Z"), CREAM, 0.6),
                  fill(path("M62-150Q164-122 138-26Q142-110 62-150Z"), WHITE)],
                 (50, -160, 150, -20))

FLASH = Picture([outlined(star(112, -112, 24, 0.5, 7), YELLOW, 2.5, ORANGE),
                 fill(star(112, -112, 13, 0.6, 7), WHITE)], (80, -140, 140, -80))
