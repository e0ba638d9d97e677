"""The window's icons. Each is one bold shape on a plate, so that it still reads at 16 pixels."""
import numpy as np

from common import BLACK, CLEAR, PALETTE, WHITE, blank, centred_coordinates, dither, grey, red, save_true_colour
from interface import lettering
from interface.masks import depth_inside, disc, layered, polygons, swollen

SIDE = 128
SIZE = (SIDE, SIDE)
X, Y = centred_coordinates(*SIZE)
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)


def on_plate(picture):
    """Cuts the corners off and adds a steel rim, which shows on a dark task bar too."""
    plate = (np.maximum(abs(X), abs(Y)) < 63) & (abs(X) + abs(Y) < 110)
    depth = depth_inside(plate, 7)
    rim = grey(np.where(X + Y < 0, 0.8, 0.45))
    return layered(picture, (depth <= 6, BLACK), (depth <= 4, rim), (depth == 0, CLEAR))


def with_emblem(picture, emblem):
    picture[swollen(emblem, 4)] = BLACK
    picture[emblem] = np.where(X < 0, WHITE, grey(0.72))[emblem]
    return picture


def monogram():
    """The V of the name before a red sun."""
    picture = np.where(disc(SIZE, (63.5, 58), 42), red(1 - 0.5 * dither((Y + 40) / 80, 4)), blank(*SIZE, BLACK))
    return with_emblem(picture, polygons(SIZE, lettering.placed(lettering.V, 25.6, 20, 0.8)))


def eye():
    lids = abs(Y) < 36 * (1 - (X / 57) ** 2)
    rays = (np.cos(ANGLE * 16) > 0.45) & ~swollen(lids, 5)
    iris = red(0.55 + 0.45 * RADIUS / 26 + 0.15 * np.cos(ANGLE * 22))
    pupil = abs(X) < 8 * (1 - (Y / 25) ** 2)
    ball = grey(dither(1.15 - (RADIUS / 62) ** 2, 5))
    glint = disc(SIZE, (52, 51), 5)
    return layered(BLACK, (rays, red(0.7)), (lids, ball), (RADIUS < 31, BLACK), (RADIUS < 27, iris), (pupil, BLACK),
                   (glint, WHITE))


def ship():
    """A chevron rising through its own wake."""
    wake = (Y - abs(X) * 0.9 + 4) % 24 < 11
    picture = np.where(wake, red(dither((Y + 70) / 120, 5)), BLACK)
    return with_emblem(picture, polygons(SIZE, [[(64, 18), (112, 92), (64, 70), (16, 92)]]))


def vortex():
    turn = (ANGLE * 3 / (2 * np.pi) + np.log(RADIUS) * 1.1) % 1
    return layered(BLACK, (turn < 0.36, red(1)), (abs(turn - 0.68) < 0.14, WHITE), (RADIUS < 14, BLACK), (RADIUS < 10, WHITE))


def cube():
    """A steel cube with a red window in each face."""
    picture = blank(*SIZE, BLACK)
    middle = np.array([64, 64])
    corners = [middle + 50 * np.array([np.sin(turn), -np.cos(turn)]) for turn in np.radians(range(-60, 360, 60))]
    for first, light in [(0, 1), (2, 0.4), (4, 0.72)]:
        face = polygons(SIZE, [[middle] + corners[first:first + 3]])
        depth = depth_inside(face, 14)
        picture = layered(picture, (depth > 1, grey(light)), (depth > 10, BLACK), (depth > 13, red(0.5 + light / 2)))
    return picture


ICONS = {"Alles": monogram, "boo": eye, "pattern 1": ship, "pattern 2": vortex, "pattern 3": cube}


def main():
    for name, icon in ICONS.items():
        picture = on_plate(icon())
        opaque = (picture != CLEAR)[..., None]
        save_true_colour(f"graphic/images/icons/128x128/{name}.png", np.dstack([PALETTE[picture], 255 * opaque]) * opaque)
