"""Putting painted shapes together."""

import hashlib

from .shapes import placement

_EVERYWHERE = 'maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000"'


def markup(*content):
    """Flattens nested markup into one string."""
    return "".join(item if isinstance(item, str) else markup(*item) for item in content if item)


def definition(tag, attributes, body):
    """An SVG definition and the reference to it. Its id comes from its content, so drawings can be
    combined freely and the same drawing is always the same text."""
    name = "d" + hashlib.blake2b(f"{tag}{attributes}{body}".encode(), digest_size=6).hexdigest()
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def group(*content, x=0, y=0, rotate=0, scale=1, opacity=1):
    """The content scaled (by a number or a pair), turned about the origin, then moved."""
    return (f'<g transform="{placement(x, y, rotate, scale)}" opacity="{opacity:g}">'
            f"{markup(content)}</g>")


def clip(shape, *content):
    """Only as much of the content as lies inside the shape."""
    # A clip path is quicker, but leaves a hole where two figures that wind opposite ways overlap.
    if shape.is_union():
        attribute = "mask"
        defined, reference = definition("mask", _EVERYWHERE, f'<g fill="#fff">{shape}</g>')
    else:
        attribute = "clip-path"
        defined, reference = definition("clipPath", "", shape)
    return f'{defined}<g {attribute}="{reference}">{markup(content)}</g>'


class Drawing:
    """Content on a canvas whose size is in points; `origin` is where (0, 0) lies on it."""

    def __init__(self, width, height, *content, origin=(0, 0)):
        self.width, self.height, self.origin = width, height, origin
        self.content = group(content, x=origin[0], y=origin[1])

    @staticmethod
    def centred(width, height, *content):
        return Drawing(width, height, content, origin=(width / 2, height / 2))

    def svg(self, scale):
        width, height = (max(1, round(side * scale)) for side in (self.width, self.height))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width / scale:g} {height / scale:g}" '
                f'stroke-linejoin="round" stroke-linecap="round">{self.content}</svg>')
