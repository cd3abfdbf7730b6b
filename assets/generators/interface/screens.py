"""The pictures that fill the screen. Only the middle 480 of their 568 points is always in view."""

from drawing import (Drawing, circle, ellipse, fill, glow, gradient, group, outlined, path, polygon,
                     radial, stroke, text, toon)
from drawing.palette import (BLUE, CREAM, CRIMSON, GOLD, ICE, INK, NAVY, ORANGE, PINK, PLUM, PURPLE,
                             RED, SKY, TEAL, WHITE, YELLOW, dark, light, mix)

from ..cast.moves import STANCE
from ..cast.portrait import portrait
from ..world.scenery import HEIGHT, WIDTH, hills, mountain, sky
from . import KIT, SELECTION
from .emblems import coin, gold_star, rays
from .landscape import cloud, ledge, meadow, pennant, starfield, wooded_hills
from .lettering import logo, mascot

# Two pictures are stretched to the window, so they are drawn half-way between its usual shapes.
STRETCHED_HEIGHT = 524
DAYLIGHT = (mix(BLUE, SKY, 0.35), SKY, ICE, CREAM, CREAM)


def _burst(color, shade=0.5):
    return [sky(dark(color, shade), color, dark(color, shade)),
            group(rays(400, 16, light(color), 0.35), glow(0, 0, 190, light(color, 0.6), 0.7),
                  x=WIDTH / 2, y=HEIGHT / 2), starfield(HEIGHT, 36, 3)]


def _logo_splash():
    return Drawing(WIDTH, HEIGHT, _burst(BLUE, 0.2), cloud(40, 130, 0.9),
                   cloud(290, 180, 0.7), cloud(270, 440, 1.1), cloud(36, 410, 0.6),
                   ledge(160, 311, 11, 10, 7, 4, 1), group(logo(), x=160, y=270))


def _partner_splash():
    """A paper boat on two waves."""
    waves = path("M-45 0 q7.5 -7 15 0 t15 0 t15 0 t15 0 t15 0 t15 0")
    boat = [fill(polygon((2, -58), (2, -14), (34, -14)), ORANGE),
            fill(polygon((-3, -46), (-3, -14), (-26, -14)), GOLD),
            fill(polygon((-42, -9), (42, -9), (26, 12), (-26, 12)), NAVY),
            stroke(waves.moved(y=16), CREAM, 10), stroke(waves.moved(y=16), TEAL, 4.5),
            stroke(waves.moved(y=28, scale=0.67), TEAL, 4.5)]
    return Drawing(WIDTH, STRETCHED_HEIGHT, sky(CREAM, CREAM),
                   group(boat, x=160, y=228), text("tervalo", 160, 306, 40, NAVY, spacing=-1),
                   text("GAMES", 163, 328, 12, TEAL, spacing=7))


def _loading():
    """Two rivals race for the star."""
    leap = {"torso": 8, "head": -12, "near_arm": 75, "near_hand": -35, "far_arm": -105,
            "far_hand": -25, "weapon": 55, "near_thigh": 35, "near_shin": 35, "far_thigh": -70,
            "far_shin": 75, "tail": 25, "cape": 35}
    coins = [group(coin(), x=x, y=y, scale=0.8) for x, y in ((140, 352), (163, 344), (186, 352))]
    return Drawing(WIDTH, STRETCHED_HEIGHT, sky(*DAYLIGHT),
                   group(rays(300, 14, WHITE, 0.45), x=160, y=215), cloud(30, 50, 0.8),
                   cloud(296, 200, 0.9), cloud(26, 226, 0.7), meadow(395),
                   ledge(52, 384, 5, 4, 2), ledge(266, 372, 5, 4, 2), ledge(160, 246, 3, 2), coins,
                   group(mascot(), x=160, y=212, scale=1.6),
                   group(portrait("Peter", leap, "eager"), x=62, y=356, rotate=6, scale=0.62),
                   group(portrait("Cowgirl", STANCE, "eager"), x=268, y=368, scale=(-0.62, 0.62)),
                   group(logo(), x=160, y=116))


def _home():
    return Drawing(WIDTH, HEIGHT, sky(*DAYLIGHT),
                   group(rays(300, 14, WHITE, 0.5), x=160, y=300), cloud(30, 222, 0.9),
                   cloud(292, 146, 0.7), cloud(282, 272, 0.6), cloud(44, 142, 0.5), meadow(420),
                   pennant(14, 300, BLUE), ledge(16, 300, 4, 3, 1, scale=0.85),
                   pennant(292, 340), ledge(306, 340, 4, 3, 2, scale=0.85))


def _bunting(y):
    colors = (RED, GOLD, TEAL, CREAM, BLUE)
    flags = [group(fill(polygon((-10, 0), (10, 0), (0, 22)), colors[index % 5]),
                   x=160 + 160 * along, y=y + 30 * (1 - along ** 2), rotate=-20 * along)
             for index in range(11) for along in [(index - 5) / 5.4]]
    return group(stroke(path(f"M0 {y} Q160 {y + 60} 320 {y}"), CREAM, 1.5), flags, opacity=0.75)


def _selection():
    dusk = mix(PURPLE, PINK, 0.45)
    beam = polygon((130, 0), (190, 0), (290, 400), (30, 400))
    return Drawing(WIDTH, HEIGHT,
                   sky(dark(PURPLE, 0.55), PURPLE, dusk, mix(PINK, GOLD, 0.5), GOLD),
                   starfield(250, 40, 5), cloud(30, 230, 0.9, PINK, 0.45),
                   cloud(296, 180, 0.7, PINK, 0.4), mountain(36, 270, 150, PURPLE, dusk, PINK),
                   mountain(290, 246, 174, PURPLE, dusk, PINK),
                   wooded_hills(dark(dusk, 0.35), 9, 372, 390, 386, 368),
                   hills(PLUM, 404, 394, 402, 398), hills(dark(PLUM, 0.6), 510, 498, 512, 500),
                   fill(beam, gradient((CREAM, 0.3), (CREAM, 0.16), (CREAM, 0))), _bunting(84))


def _search():
    night, haze = dark(NAVY, 0.3), mix(BLUE, TEAL, 0.5)
    rings = [[fill(circle(160, 270, radius), SKY, 0.06),
              stroke(circle(160, 270, radius), ICE, 1.2, 0.14)] for radius in (60, 105, 150, 200)]
    return Drawing(WIDTH, HEIGHT, sky(night, NAVY, mix(NAVY, BLUE, 0.6), TEAL),
                   starfield(420, 60, 8), rings, glow(272, 96, 50, CREAM, 0.35),
                   fill(path("M276 76 a20 20 0 1 0 15 28 a17 17 0 0 1 -15 -28Z"), CREAM),
                   cloud(30, 170, 0.8, SKY, 0.25), cloud(300, 360, 0.9, SKY, 0.25),
                   mountain(60, 400, 120, NAVY, haze, SKY),
                   mountain(258, 380, 140, NAVY, haze, SKY),
                   wooded_hills(NAVY, 1, 484, 498, 492, 480), hills(night, 514, 506, 520, 510))


def _pedestal():
    drum = path("M-66 0 V14 A66 15 0 0 0 66 14 V0 A66 15 0 0 0 -66 0Z")
    return Drawing(148, 56, fill(ellipse(0, 20, 73, 16), INK, 0.3),
                   toon(drum, mix(CRIMSON, RED, 0.5), depth=4, outline=2),
                   outlined(ellipse(0, 0, 66, 15), GOLD, 1.2),
                   fill(ellipse(0, -0.5, 58, 11.5), radial(WHITE, CREAM, YELLOW)),
                   [group(gold_star(4, 0.8), x=x, y=y) for x, y in
                    ((-50, 16), (-26, 20.5), (0, 21.5), (26, 20.5), (50, 16))], origin=(74, 18))


def build(out):
    out.picture("bg_logo.png", _logo_splash())
    out.picture("tervalo.jpg", _partner_splash())
    out.picture("BGloadingGameVorlisk.png", _loading())
    out.picture("bg_home.png", _home())
    out.picture("bg_selection.png", _selection())
    out.picture("bg_search.png", _search())
    for name, color in (("free", ORANGE), ("win", BLUE), ("lux", PURPLE)):
        out.picture(f"chest_{name}.png", Drawing(WIDTH, HEIGHT, _burst(color)))
    out.frame(KIT, "logo.png", Drawing(200, 96, group(logo(), scale=0.66), origin=(100, 64)))
    out.frame(SELECTION, "pedestal.png", _pedestal())
