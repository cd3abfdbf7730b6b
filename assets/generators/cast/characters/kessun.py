"""Kessun, a space cadet from somewhere blue, with a ray gun."""

from drawing import circle, ellipse, fill, glow, outlined, path, rect, shine, star
from drawing.palette import (BLUE, GOLD, ICE, LIME, NAVY, ORANGE, PURPLE, RED, SILVER, SKY, SLATE,
                             TEAL, WHITE, YELLOW)

from .. import attacks
from ..body import TRUNK, arm, band, blobs, cord, leg, patch, seam, solid, trim
from ..face import cheeks, face
from ..rig import Figure

_HEAD = path("M-40-40C-40-62-20-70 2-70C26-70 43-60 43-40C43-16 24 0 5 0C-16 0-40-14-40-40Z")
_FIN = path("M-34-44L-60-54Q-54-44-56-38Q-50-34-51-26Q-42-22-32-24Z")


def _feeler(stalk, x, y):
    return [cord(stalk, SKY, 3), trim(circle(x, y, 7), YELLOW), shine(x - 2, y - 2, 2.5, 1.6)]


FIGURE = Figure(
    crest=[_feeler("M-10-62Q-10-82-22-88", -24, -89), _feeler("M14-62Q14-82 24-90", 26, -92)],
    head=[trim(_FIN.moved(8, 0, scale=(-0.85, 1)), BLUE),
          solid(_HEAD, SKY, cheeks(PURPLE),
                fill(blobs((-20, -56, 5), (-8, -62, 3.2), (-27, -46, 2.8)), BLUE, 0.6)),
          trim(_FIN, SKY, seam("M-36-38L-52-43M-36-31L-48-30", BLUE)), shine(18, -60, 9, 3.5, 12)],
    face=face(LIME, NAVY, [patch(path("M1 2H6L4 7Z"), WHITE), seam("M-7 0Q1 5 8-1", width=2.8)]),
    torso=[solid(TRUNK, WHITE, band(-9, 6, ORANGE), patch(circle(6, -22, 6), ORANGE),
                 fill(star(6, -22, 4.5), YELLOW)),
           trim(rect(-20, -43, 42, 11, 5.5), ORANGE)],
    cape=[trim(path("M-34-12H-22L-19-3H-37Z"), SLATE),
          trim(path("M-36-10V-30Q-28-48-20-30V-10Z"), SILVER, band(-28, 5, RED))],
    arm=arm(WHITE, WHITE, ORANGE),
    leg=leg(WHITE, WHITE, ORANGE, SLATE),
    weapon=[trim(rect(-5, -8, 10, 17, 3), SLATE), cord("M14-13H28", SILVER, 3),
            trim(path("M-8-18L-14-29L4-21Z"), GOLD),
            solid(ellipse(2, -13, 16, 9), RED, patch(rect(6, -24, 4, 22), GOLD)),
            trim(ellipse(24, -13, 2, 7), GOLD), trim(circle(31, -13, 4), LIME)],
)
ATTACK = attacks.shoot()
PROJECTILE = [glow(0, 0, 34, LIME), outlined(star(0, 0, 22, 0.66, 8), LIME, 3, TEAL),
              fill(circle(0, 0, 11), ICE), fill(circle(0, 0, 7), WHITE)]
