"""A loading picture: a lorry before a wall of writing.

The wall-of-text pattern blurs it to grey and runs its remarks over it, one of which asks about the
lorry, so the large shapes have to carry it.
"""
import numpy as np

from common import save_picture
from interface import lettering
from interface.masks import polygons
from interface.plates import blood, poster_print, steel
from interface.tracer import BOX, DRUM, Scene, Solid, floor

BLACK_PAINT, CHROME = steel(0.04), steel(1.1)


def block(x, y, z, ink, **options):
    """A box from its ranges along the three axes. The lorry faces negative x."""
    ranges = np.array([x, y, z], float)
    return Solid(BOX, ranges.mean(1), abs(np.diff(ranges)[:, 0]) / 2, ink, **options)


def writing(points):
    """Rows of made-up letters, each 3 x 5 random dots."""
    random = np.random.default_rng(5)
    dots, words = random.random((256, 1024)) < 0.58, random.random((64, 256))
    row, column = ((1 - points[:, 1]) * 75).astype(int), ((points[:, 0] + 1) * 400).astype(int)
    inked = dots[row, column] & (row % 7 < 5) & (column % 4 < 3) & (words[row // 7, column // 4] > 0.16)
    stressed = words[row // 7, column // 24 + 200] > 0.86
    return np.where(stressed[:, None], blood(inked * 1.0), steel(inked * (0.22 + 0.2 * (1 - points[:, 1]) / 2)))


def trailer_side(points):
    size = (640, 200)
    name = polygons(size, lettering.placed(lettering.letters() + lettering.dots(), 50, 26, 1.2, slant=0.2))
    u, v = (points[:, 0] + 1) / 2, (1 - points[:, 1]) / 2
    lettered = name[(v * (size[1] - 1)).astype(int), (u * 0.72 * (size[0] - 1)).astype(int)]
    stripe = abs(v - 0.92) < 0.025
    return np.where(((lettered | stripe) & (points[:, 2] < -0.999))[:, None], blood(2), steel(1.2))


def wheel(points):
    radius = np.hypot(points[:, 0], points[:, 1])
    bolts = (abs(radius - 0.36) < 0.08) & (np.cos(np.arctan2(points[:, 1], points[:, 0]) * 8) > 0.2)
    return steel(np.select([radius < 0.16, bolts, radius < 0.56, radius < 0.64], [0.3, 0.1, 1.1, 0], 0.2))


def grille(points):
    return steel(np.where(((points[:, 1] * 4.5) % 1 < 0.5) & (abs(points[:, 2]) < 0.9), 0, 1.3))


def lorry():
    cab = steel(0.95)
    parts = [
        block((4.2, 13), (1.35, 4.3), (-1.3, 1.3), trailer_side),
        block((0.2, 12.8), (0.6, 1.3), (-0.9, 0.9), BLACK_PAINT),
        block((1.7, 3.7), (0.95, 3.3), (-1.2, 1.2), cab),
        block((0, 1.7), (0.95, 2.2), (-0.8, 0.8), cab),
        block((1.45, 3.7), (3.2, 3.36), (-1.25, 1.25), CHROME),
        block((-0.08, 0), (0.9, 2.15), (-0.68, 0.68), grille),
        block((-0.3, 0), (0.4, 0.82), (-1.3, 1.3), CHROME),
        block((1.9, 2.9), (2.35, 3.05), (-1.22, 1.22), BLACK_PAINT),
        block((1.69, 3.71), (1.75, 2.0), (-1.21, 1.21), blood(2)),
    ]
    for side in (-1, 1):
        parts += [
            block((1.67, 1.7), (2.35, 3.1), (0.05 * side, 1.08 * side), BLACK_PAINT),
            block((0, 1.65), (1.28, 1.42), (0.8 * side, 1.3 * side), cab),
            block((-0.06, 0.1), (0.95, 1.25), (0.84 * side, 1.26 * side), steel(1), glows=True),
            block((3.76, 3.94), (1, 4.7), (1.1 * side, 1.28 * side), steel(0.7)),
            block((1.9, 3.6), (0.4, 0.88), (0.7 * side, 1.25 * side), steel(0.6)),
        ]
        parts += [Solid(DRUM, (x, 0.6, 1.08 * side), (0.6, 0.6, 0.24), wheel) for x in (0.85, 4.5, 5.85, 10.6, 11.95)]
    return parts


def road(x, z):
    dashes = (abs(z + 2.6) < 0.09) & (x % 3 < 1.7)
    return steel(np.where(dashes, 1.6, np.where(z > 2.6, 0.5, 0.26)))


def wall_of_text():
    solids = lorry() + [floor(road, 0.28), block((-20, 60), (0, 15), (5, 6), writing, glows=True)]
    scene = Scene(solids, lambda rays: steel(np.zeros(len(rays))), sun=(-0.42, 0.55, -0.72), haze_distance=48)
    return scene.render(eye=(-5.6, 1.5, -9.4), target=(3.7, 2.0, 0), zoom=1.6)


def main():
    save_picture("graphic/images/loading screens/wall_of_text.png", poster_print(wall_of_text()))
