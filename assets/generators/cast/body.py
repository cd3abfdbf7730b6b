"""The parts that most figures share, in the spaces that rig.Figure describes."""

from drawing import Shape, circle, ellipse, fill, outlined, path, rect, stroke, toon
from drawing.palette import CREAM, INK, dark

from .rig import FOREARM, THIGH, UPPER_ARM, Limb

OUTLINE = 3

SKULL = path("M-37-36C-37-60-20-69 1-69C24-69 40-58 40-36C42-14 28 0 4 0C-22 0-37-14-37-36Z")
TRUNK = path("M-15-40H15Q22-37 22-18L21-2Q20 6 0 6Q-20 6-21-2L-22-18Q-22-37-15-40Z")
BROAD_TRUNK = path("M-18-44H18Q30-40 29-22Q28-8 21 0Q18 7 0 7Q-18 7-21 0Q-28-8-29-22Q-30-40-18-44Z")
DRESS = path("M-14-40H14Q19-34 18-20Q25-10 29 4Q0 15-29 4Q-25-10-18-20Q-19-34-14-40Z")

BOOT = path("M-7 7H7V9Q17 10 17 17Q17 19 14 19H-6Q-8 19-8 16Z")


def solid(shape, color, *details):
    return toon(shape, color, *details, depth=4, outline=OUTLINE)


def trim(shape, color, *details):
    """A small part, which a full outline and shade would swamp."""
    return toon(shape, color, *details, depth=2, outline=2.2)


def patch(shape, color):
    """An area of another colour within a part."""
    return outlined(shape, color, 1.5)


def seam(data, color=INK, width=2):
    return stroke(path(data), color, width)


def cord(data, color, width):
    """An outlined stroke."""
    return seam(data, INK, width + 2 * OUTLINE) + seam(data, color, width)


def band(top, height, color):
    """A level stripe right across a part."""
    return patch(rect(-80, top, 160, height), color)


def blobs(*circles):
    return Shape.union(circle(*each) for each in circles)


def ear(skin):
    return [trim(ellipse(-34, -27, 7, 8), skin), seam("M-33-30q-4 2-1 6", dark(skin, 0.4))]


def _segment(length, girth):
    return rect(-girth / 2, -girth / 2, girth, length + girth / 2, girth / 2)


def arm(sleeve, forearm, hand, girth=10, cuff=None):
    fist = circle(0, FOREARM, girth * 0.4 + 3) + circle(girth * 0.4 + 1.5, FOREARM - 3, 3.2)
    wrist = cuff and trim(rect(-girth / 2 - 1.5, 4, girth + 3, 5, 2), cuff)
    return Limb(trim(rect(-girth / 2 - 1.5, -6, girth + 3, UPPER_ARM + 7, girth / 2 + 0.5), sleeve),
                [trim(_segment(FOREARM, girth), forearm), wrist, trim(fist, hand)])


def leg(thigh, shin, shoe, sole=CREAM, girth=11, foot=BOOT):
    return Limb(trim(rect(-girth / 2 - 2, -8, girth + 4, THIGH + 9, 6), thigh),
                [trim(_segment(14, girth), shin),
                 trim(foot, shoe, fill(rect(-12, 16, 40, 4), sole))])
