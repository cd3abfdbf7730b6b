"""Painting shapes in the house style: flat colour, a dark outline, a shade and a highlight.

A paint is a "#rrggbb" colour or the result of `gradient` or `radial`.
"""

from html import escape

from .canvas import clip, definition, markup
from .palette import INK, WHITE, dark, light
from .shapes import circle, ellipse

OUTLINE = 1.5


def _stops(stops):
    """A stop is a colour or a pair of colour and opacity; they are spread evenly."""
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    return "".join(f'<stop offset="{index / (len(pairs) - 1):g}" stop-color="{color}" '
                   f'stop-opacity="{opacity:g}"/>' for index, (color, opacity) in enumerate(pairs))


def gradient(*stops, across=False):
    """A paint that runs through the stops from top to bottom, or from left to right."""
    return definition("linearGradient", f'x2="{across:d}" y2="{not across:d}"', _stops(stops))


def radial(*stops):
    """A paint that runs through the stops from the middle outwards."""
    return definition("radialGradient", "", _stops(stops))


def _resolved(paint):
    return ("", paint) if isinstance(paint, str) else paint


def fill(shape, paint, opacity=1):
    defined, value = _resolved(paint)
    return f'{defined}<g fill="{value}" opacity="{opacity:g}">{shape}</g>'


def stroke(shape, paint=INK, width=OUTLINE, opacity=1):
    defined, value = _resolved(paint)
    return (f'{defined}<g fill="none" stroke="{value}" stroke-width="{width:g}" '
            f'opacity="{opacity:g}">{shape}</g>')


def outlined(shape, paint, outline=OUTLINE, ink=INK):
    """A flat fill with an outline that lies wholly outside the shape."""
    return (stroke(shape, ink, 2 * outline) if outline else "") + fill(shape, paint)


def toon(shape, color, *details, depth=2, outline=OUTLINE, ink=INK):
    """An outlined shape lit from above: a bright rim on top, a shade `depth` deep below, and the
    details clipped to it."""
    lit = shape.moved(y=-depth)
    face = clip(lit, fill(lit, light(color)), fill(shape.moved(y=depth * 0.6), color))
    return outlined(shape, dark(color), outline, ink) + clip(shape, face, details)


def shine(x, y, radius_x, radius_y, rotate=-30, opacity=0.7):
    """The white spot of a glossy surface."""
    return fill(ellipse(0, 0, radius_x, radius_y).moved(x, y, rotate), WHITE, opacity)


def glow(x, y, radius, color, opacity=1):
    return fill(circle(x, y, radius), radial(color, (color, 0.45), (color, 0)), opacity)


def text(words, x, y, size, paint, outline=0, ink=INK, anchor="middle", spacing=0):
    """Lettering in the game's typeface; y is the baseline."""
    letters = (f'<text x="{x:g}" y="{y:g}" font-family="Open Sans" font-weight="800" '
               f'font-size="{size:g}" text-anchor="{anchor}" letter-spacing="{spacing:g}">'
               f"{escape(words)}</text>")
    return markup(outlined(letters, paint, outline, ink))
