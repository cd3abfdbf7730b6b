"""Small coloured things that many pictures share, each about 24 points across and centred."""

from drawing import (Drawing, Shape, circle, clip, ellipse, fill, group, outlined, path,
                     polar, polygon, radial, rect, shine, star, stroke, text, toon)
from drawing.palette import (BLUE, BROWN, CREAM, CRIMSON, GOLD, GREEN, ICE, INK, ORANGE, PURPLE,
                             RED, SILVER, SKY, WHITE, WOOD, YELLOW, dark, light, mix)

from . import KIT
from .glyphs import GLYPHS

AMBER = mix(GOLD, ORANGE, 0.6)


def sparkle(x, y, radius, color=WHITE, opacity=1):
    twinkle = path("M0 -1 Q.14 -.14 1 0 Q.14 .14 0 1 Q-.14 .14 -1 0 Q-.14 -.14 0 -1Z")
    return fill(twinkle.moved(x, y, scale=radius), color, opacity)


def rays(radius, count, color, opacity=1):
    """A sunburst around the origin that fades towards its rim."""
    step = 360 / count
    wedges = Shape.union(polygon((0, 0), polar(radius * 1.1, (ray - 0.25) * step),
                                 polar(radius * 1.1, (ray + 0.25) * step)) for ray in range(count))
    fading = radial(color, (color, 0.7), (color, 0))
    return clip(wedges, fill(circle(0, 0, radius), fading, opacity))


def plump_star(radius):
    """A star with rounded tips."""
    def corner(index):
        valley, next_valley = polar(radius * 0.56, index * 72 - 36), polar(radius * 0.56,
                                                                           index * 72 + 36)
        points = (valley, polar(radius * 0.92, index * 72 - 7), polar(radius * 1.07, index * 72),
                  polar(radius * 0.92, index * 72 + 7), next_valley)
        start, before, tip, after, end = (f"{x:.2f} {y:.2f}" for x, y in points)
        return f"{'L' if index else 'M'}{start} L{before} Q{tip} {after} L{end}"

    return path(" ".join(map(corner, range(5))) + "Z")


def gold_star(radius, outline=1.5, color=GOLD):
    heart = fill(plump_star(radius * 0.58), light(color, 0.4))
    gleam = shine(-radius * 0.2, -radius * 0.3, radius * 0.2, radius * 0.1, -50, 0.9)
    return toon(plump_star(radius), color, heart, gleam, depth=radius * 0.14, outline=outline)


def coin(outline=1.4):
    return toon(circle(0, 0, 10), GOLD, fill(circle(0, -0.4, 6.8), AMBER),
                fill(star(0, -0.2, 5.4), YELLOW), shine(-5, -6, 2.6, 1.1, -40),
                depth=1.4, outline=outline)


def gem(color, outline=1.2):
    stone = polygon((-10, -3), (-5.5, -8.5), (5.5, -8.5), (10, -3), (0, 10))
    return [outlined(stone, color, outline),
            fill(polygon((-10, -3), (-5.5, -8.5), (5.5, -8.5), (10, -3)), light(color, 0.4)),
            fill(polygon((-4, -3), (0, -8.5), (4, -3)), WHITE, 0.7),
            fill(polygon((4, -3), (10, -3), (0, 10)), dark(color)),
            fill(polygon((-4, -3), (4, -3), (0, 10)), light(color, 0.2))]


def crown(outline=1.3):
    band = path("M-9 8 L-11 -5 L-5 0 L0 -8 L5 0 L11 -5 L9 8 Q0 10 -9 8Z")
    pearls = circle(-11, -5.5, 2).mirrored() + circle(0, -8.5, 2.2)
    return toon(band + pearls, GOLD, fill(circle(0, 3.4, 2.2), RED),
                fill(circle(-5.6, 4.2, 1.2).mirrored(), BLUE), depth=1.6, outline=outline)


def medal():
    return [outlined(polygon((-8, -12), (-2, -12), (3, -2), (-3, -2)), BLUE, 1.2),
            outlined(polygon((8, -12), (2, -12), (-3, -2), (3, -2)), RED, 1.2),
            toon(circle(0, 4, 7.6), GOLD, fill(star(0, 3.8, 5.2), CRIMSON), depth=1.2, outline=1.3)]


def trophy(color=GOLD, base=BROWN, outline=1.2, ink=INK):
    handles = path("M-6 -8 H-10.5 Q-11 -1 -4 0").mirrored()
    cup = path("M-7.5 -11 H7.5 Q8 1 1.8 2.6 V5 L4.5 7.5 H-4.5 L-1.8 5 V2.6 Q-8 1 -7.5 -11Z")
    return [stroke(handles, ink, 1.8 + 2 * outline), stroke(handles, dark(color, 0.12), 1.8),
            toon(cup, color, fill(star(0, -4.6, 3.6), light(color, 0.7)),
                 fill(path("M4.5 -11 Q5 0 0 3 H9 V-11Z"), dark(color), 0.4),
                 depth=1, outline=outline, ink=ink),
            toon(rect(-6.5, 7.5, 13, 4, 1), base, depth=1, outline=outline, ink=ink)]


def sword(outline=1.2):
    blade = path("M0 -15 L3 -11 V5 H-3 V-11Z")
    return [outlined(rect(-1.4, 6, 2.8, 6), WOOD, outline),
            outlined(blade, SILVER, outline), fill(path("M0 -15 L-3 -11 V5 H0Z"), WHITE, 0.8),
            toon(rect(-6, 4, 12, 3, 1.5) + circle(0, 12.6, 2.1), GOLD, depth=0.8, outline=outline)]


def crossed_swords(outline=1.2):
    return [group(sword(outline), rotate=angle) for angle in (-42, 42)]


def present(color=RED, outline=1.3):
    bow = path("M0 -6 C-4 -15 -12 -11 -7 -6Z").mirrored()
    band = fill(rect(-2.2, -8, 4.4, 22), GOLD)
    return [toon(bow, GOLD, depth=1, outline=outline),
            toon(rect(-9, -2, 18, 13, 1.5), color, band, depth=1.5, outline=outline),
            toon(rect(-10.5, -6, 21, 5.5, 1.5), color, band, depth=1, outline=outline)]


def check_mark():
    return [toon(circle(0, 0, 10), GREEN, depth=1.6),
            fill(GLYPHS["check"].moved(0, -0.5, scale=0.62), WHITE)]


def magnifier():
    return [toon(rect(-5, 18, 10, 28, 5).moved(rotate=-42), WOOD, outline=2),
            toon(circle(0, 0, 22), GOLD, depth=3, outline=2),
            outlined(circle(0, -0.5, 15), SKY),
            clip(circle(0, -0.5, 15), fill(ellipse(-4, -6, 17, 15), ICE)),
            stroke(path("M-10 -3 Q-9 -10 -2 -11"), WHITE, 3), sparkle(6, 5, 4)]


def _experience():
    return [toon(star(0, 0, 12, 0.86, 10), PURPLE, depth=1.6, outline=1.3),
            text("XP", 0, 3.6, 11, CREAM, spacing=-0.4)]


def build(out):
    icons = {"gold": coin(), "exp": _experience(), "medal": medal(), "star": gold_star(12),
             "crown": crown()}
    for name, content in icons.items():
        out.frame(KIT, f"icon_{name}.png", Drawing.centred(28, 28, content))
    out.frame(KIT, "check_icon.png", Drawing.centred(24, 24, check_mark()))
    out.frame(KIT, "gift_large.png", Drawing.centred(52, 52, group(present(outline=0.9), y=1,
                                                                   scale=2)))
    out.frame(KIT, "magnifier.png", Drawing(68, 68, magnifier(), origin=(27, 26)))
    out.frame(KIT, "halo.png", Drawing.centred(160, 160, rays(80, 12, YELLOW), fill(
        circle(0, 0, 50), radial(CREAM, (YELLOW, 0.5), (YELLOW, 0)))))
