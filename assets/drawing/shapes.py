"""Geometry without paint."""

import math


def placement(x=0, y=0, rotate=0, scale=1):
    """The SVG transform that scales (by a number or a pair), then turns, then moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale_x:g} {scale_y:g})"


class Shape:
    """One or more figures. `a + b` is their union, which is outlined and shaded as one."""

    def __init__(self, *figures):
        self._figures = figures

    def __add__(self, other):
        return Shape(*self._figures, *other._figures)

    @staticmethod
    def union(shapes):
        return sum(shapes, Shape())

    def is_union(self):
        return len(self._figures) > 1

    def moved(self, x=0, y=0, rotate=0, scale=1):
        outer = placement(x, y, rotate, scale)
        return Shape(*((element, f"{outer} {inner}") for element, inner in self._figures))

    def mirrored(self, axis=0):
        """The shape together with its reflection in the vertical line x = axis."""
        return self + self.moved(2 * axis, scale=(-1, 1))

    def __str__(self):
        return "".join(f'<{element} transform="{transform}"/>' if transform else f"<{element}/>"
                       for element, transform in self._figures)


def _figure(element):
    return Shape((element, ""))


def _points(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


def polar(radius, degrees, x=0, y=0):
    """The point at a distance from (x, y), in a direction measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def path(data):
    return _figure(f'path d="{data}"')


def rect(x, y, width, height, radius=0):
    return _figure(f'rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" '
                   f'rx="{min(radius, width / 2, height / 2):g}"')


def ellipse(x, y, radius_x, radius_y):
    return _figure(f'ellipse cx="{x:g}" cy="{y:g}" rx="{radius_x:g}" ry="{radius_y:g}"')


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def polygon(*points):
    return _figure(f'polygon points="{_points(points)}"')


def line(*points):
    """An open run of straight lines, for stroking."""
    return _figure(f'polyline points="{_points(points)}"')


def star(x, y, radius, inner=0.5, points=5):
    """A star with a point straight up; `inner` is the valleys' share of the radius."""
    return polygon(*(polar(radius * (inner if corner % 2 else 1), corner * 180 / points, x, y)
                     for corner in range(2 * points)))
