"""The drawing library that all of the game's art shares.

A Shape is geometry; painting it gives SVG markup; a Drawing is markup on a canvas of some size.
Units are points, y points down and angles are degrees, clockwise. Wherever markup is expected,
any nesting of lists and generators of markup will do, and None draws nothing.
"""

from .canvas import Drawing, clip, group, markup
from .paint import fill, glow, gradient, outlined, radial, shine, stroke, text, toon
from .shapes import Shape, circle, ellipse, line, path, polar, polygon, rect, star
