"""The five match backgrounds, their foreground strips and the drifting cloud.

Any background may lie behind any level, so all are pale enough for a dark outline to stand out.
Nearly everything is in the one opaque picture: the strip is blended over it on every frame, and is
therefore kept low.
"""

from drawing import (Drawing, Shape, circle, clip, fill, glow, gradient, line, path,
                     polygon, rect, stroke)
from drawing.palette import (BLUE, CREAM, FOREST, GOLD, GREEN, ICE, LIME, NAVY, ORANGE, PINK, PLUM,
                             PURPLE, RED, SKIN, SKY, SLATE, TEAL, WHITE, YELLOW, light, mix)

from .scenery import (HEIGHT, WIDTH, bush, clouds, crystals, fronds, grass, hills, mist, mountain,
                      palm, pine, puff, scattered, sky, skyline, sparks, sun)

STRIP = 64


def alpine_morning():
    haze = mix(ICE, CREAM, 0.4)
    far, near = mix(BLUE, haze, 0.55), mix(mix(BLUE, SLATE, 0.35), haze, 0.42)
    woods, meadow = mix(TEAL, haze, 0.45), mix(GREEN, haze, 0.42)
    turf = mix(mix(GREEN, FOREST, 0.4), haze, 0.15)
    return ([sky(mix(SKY, BLUE, 0.2), light(SKY, 0.3), haze, haze), sun(62, 128, 22, CREAM),
             clouds(WHITE, 0.5, (250, 120, 1.1), (120, 215, 0.7), (310, 240, 0.8)),
             mountain(30, 285, 150, far, haze, WHITE), mountain(305, 275, 160, far, haze, WHITE),
             mountain(182, 232, 220, near, haze, WHITE),
             fill(scattered(pine(), 1, 24, 432, 446, (0.45, 0.8)), woods),
             hills(gradient(woods, haze), 436, 444, 434, 440),
             hills(gradient(meadow, mix(meadow, LIME, 0.4)), 452, 478, 462)],
            [fill(Shape.union(pine().moved(x, 46, scale=size) for x, size in
                              ((12, 1.1), (36, 0.8), (284, 0.75), (306, 1.1))),
                  mix(FOREST, haze, 0.25)),
             hills(turf, 38, 50, 46, 40, bottom=STRIP),
             fill(scattered(grass(), 2, 12, 48, 52, (0.5, 0.9)), turf)])


def city_sunset():
    haze = mix(SKIN, PINK, 0.25)
    dusk = mix(PURPLE, NAVY, 0.25)
    roof = mix(dusk, haze, 0.3)
    tank = (rect(-11, -34, 22, 20, 2) + polygon((-13, -33), (0, -42), (13, -33))
            + rect(7, -15, 2, 16).mirrored() + rect(-8, -8, 16, 1.5))
    aerial = rect(-0.7, -30, 1.4, 31) + rect(-8, -26, 16, 1.3) + rect(-5, -20, 10, 1.3)
    return ([sky(mix(SKY, PURPLE, 0.35), mix(PINK, ICE, 0.4), haze, light(GOLD, 0.5), haze),
             sun(212, 286, 36, CREAM),
             clouds(CREAM, 0.35, (60, 130, 1.3), (275, 185, 0.9), (130, 255, 0.8)),
             skyline(3, 450, (85, 165), mix(dusk, haze, 0.8), haze),
             skyline(8, 520, (70, 150), mix(dusk, haze, 0.58), mix(dusk, haze, 0.72), CREAM)],
            [fill(rect(0, 44, 96, 20) + rect(96, 52, 130, 12) + rect(226, 40, 94, 24)
                  + tank.moved(36, 44) + aerial.moved(288, 40) + rect(244, 26, 12, 16)
                  + rect(242, 24, 16, 4) + rect(146, 42, 24, 12, 2), roof),
             fill(rect(0, 44, 98, 2.5) + rect(98, 52, 126, 2.5) + rect(224, 40, 96, 2.5),
                  mix(roof, haze, 0.3))])


def jungle_falls():
    haze = mix(light(LIME, 0.75), ICE, 0.35)
    far, cliff, trees = (mix(mix(TEAL, FOREST, 0.35), haze, share) for share in (0.78, 0.6, 0.45))
    leaves = mix(FOREST, haze, 0.22)
    rays = Shape.union(polygon((x, 0), (x + width, 0), (x + width - 130, 440), (x - 190, 440))
                       for x, width in ((190, 14), (262, 24), (345, 12)))
    towers = path("M-10 480V290Q4 236 34 250Q54 262 60 330Q76 296 96 312Q112 330 118 480Z"
                  "M226 480L240 270Q250 206 284 214Q312 224 330 330V480Z")
    ledge = path("M92 480L108 340Q112 312 140 312H214Q240 312 246 344L262 480Z")
    streaks = Shape.union(line((x, top), (x, top + 34)) for x, top in
                          ((169, 326), (178, 362), (186, 334), (172, 392), (185, 402)))
    return ([sky(mix(SKY, TEAL, 0.3), mix(SKY, haze, 0.65), haze, haze),
             clouds(WHITE, 0.4, (70, 150, 1.1), (265, 110, 0.8)),
             fill(towers, gradient(far, far, haze)), fill(ledge, gradient(cliff, far)),
             fill(bush().moved(134, 322, scale=0.85) + bush().moved(218, 323, scale=0.9), cliff),
             fill(rect(162, 312, 30, 160), gradient(ICE, WHITE), 0.8),
             stroke(streaks, SKY, 1.5, 0.4),
             fill(rays, gradient((CREAM, 0.4), (CREAM, 0))), mist(400, 100, haze, 0.9),
             fill(palm().moved(26, 470, scale=1.25) + palm().moved(296, 470, scale=(-1.05, 1.05))
                  + scattered(bush(), 4, 9, 474, 488, (0.9, 1.3)) + rect(0, 476, WIDTH, 92),
                  trees)],
            [fill(scattered(bush(), 5, 10, 58, 64, (0.7, 1)), mix(leaves, trees, 0.45)),
             fill(Shape.union(fronds((-65, -35, -8, 5, 30, 60), length).moved(x, 66)
                              for x, length in ((14, 58), (84, 34), (226, 32), (304, 56))),
                  leaves)])


def volcano_dusk():
    haze = mix(SKIN, ORANGE, 0.3)
    ash = mix(PLUM, RED, 0.25)
    far, slope, near, crag = (mix(ash, haze, share) for share in (0.76, 0.55, 0.45, 0.3))
    cone = path("M-30 490Q90 420 132 292Q160 300 188 290Q226 420 350 490Z")
    lava = path("M126 286H194L196 312Q186 308 186 322L192 362Q188 372 183 362L175 318Q170 308 165 "
                "320L160 394Q155 404 152 393L152 322Q148 310 142 320L134 342Q126 344 128 334Z")
    smoke = Shape.union(circle(x, y, radius) for x, y, radius in (
        (160, 284, 17), (168, 258, 21), (156, 232, 22), (186, 222, 28), (178, 184, 30),
        (220, 180, 36), (214, 138, 32), (262, 134, 42), (310, 112, 40)))
    rock = polygon((-18, 14), (-11, -12), (-5, -8), (1, -26), (9, -8), (13, -11), (20, 14))
    return ([sky(mix(PURPLE, PINK, 0.55), mix(PINK, haze, 0.55), haze, light(GOLD, 0.4), haze),
             fill(smoke, CREAM, 0.2), glow(160, 292, 90, YELLOW, 0.55),
             mountain(14, 345, 130, far, haze), mountain(312, 330, 145, far, haze),
             clip(cone, fill(cone, slope),
                  fill(path("M176 290Q186 400 232 490H360V290Z"), near, 0.8),
                  fill(lava, gradient(mix(RED, ORANGE, 0.6), ORANGE, mix(GOLD, slope, 0.3))),
                  fill(cone, gradient((haze, 0), (haze, 0.1), haze))),
             hills(gradient(light(GOLD, 0.3), mix(ORANGE, haze, 0.4)), 480, 480),
             hills(slope, 458, 492, 504, 486, 452), sparks(6, 26, 150, 450, CREAM, 0.5)],
            [fill(scattered(rock, 7, 9, 56, 64, (0.6, 1.1)), mix(crag, slope, 0.5)),
             fill(rock.moved(14, 48, scale=1.7) + rock.moved(304, 48, scale=(-1.5, 1.5)), crag),
             hills(crag, 46, 54, 50, 55, 44, bottom=STRIP)])


def crystal_night():
    night = mix(mix(NAVY, BLUE, 0.45), PURPLE, 0.25)
    haze = mix(SKY, PURPLE, 0.25)
    far, near, ground = (mix(night, haze, share) for share in (0.62, 0.35, 0.08))
    aurora = path("M0 250Q70 170 160 205T320 150V235Q240 300 160 275T0 330Z")
    crag = polygon((0, 490), (0, 318), (22, 296), (52, 304), (78, 286), (116, 312), (128, 344),
                   (154, 366), (166, 420), (196, 490))
    mouth = polygon((32, 490), (38, 410), (54, 378), (61, 398), (67, 366), (86, 358), (93, 384),
                    (100, 364), (120, 388), (134, 430), (140, 490))
    return ([sky(light(night, 0.12), mix(night, haze, 0.5), light(haze, 0.15), light(haze, 0.45)),
             sparks(9, 46, 10, 300, CREAM, 0.65),
             fill(aurora, gradient((TEAL, 0), (light(TEAL), 0.35), (ICE, 0))),
             sun(246, 134, 24, CREAM),
             fill(circle(238, 128, 5) + circle(254, 143, 3.5) + circle(254, 124, 2.4), haze, 0.25),
             mountain(280, 315, 170, far, haze, light(haze)),
             mountain(190, 350, 135, far, haze, light(haze)),
             fill(crag, gradient(near, far)), fill(mouth, gradient(ground, near)),
             glow(84, 456, 60, light(TEAL), 0.55), crystals(84, 474, 0.9, mix(ICE, TEAL, 0.35)),
             crystals(226, 474, 1.1, mix(ICE, haze, 0.55)),
             hills(gradient(near, far), 456, 478, 470, 448)],
            [crystals(20, 54, 0.95, mix(TEAL, haze, 0.6)),
             crystals(120, 60, 0.4, mix(PINK, haze, 0.6)),
             crystals(298, 54, 0.85, mix(PINK, haze, 0.6)),
             hills(ground, 44, 54, 52, 44, bottom=STRIP)])


def drifting_cloud():
    shading = fill(rect(-46, -36, 92, 37), gradient(WHITE, WHITE, ICE), 0.7)
    return Drawing(92, 37, clip(puff(), shading), origin=(46, 36))


SCENES = (alpine_morning, city_sunset, jungle_falls, volcano_dusk, crystal_night)


def build(out):
    for number, scene in enumerate(SCENES, 1):
        background, strip = scene()
        out.picture(f"bg_play_{number}.png", Drawing(WIDTH, HEIGHT, background))
        out.picture(f"decor_play_{number}.png", Drawing(WIDTH, STRIP, strip))
    out.picture("play_cloud.png", drifting_cloud())
