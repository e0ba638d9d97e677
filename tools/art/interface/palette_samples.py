"""The test images, on which the player judges palettes and effects. The menu covers their top left corner."""
import itertools

import numpy as np

from common import save_picture, smoothstep
from interface.masks import disc
from interface.plates import HEIGHT, SIZE, WIDTH, X, Y, blood, continuous_print, paint, steel
from interface.tracer import BALL, BOX, Scene, Solid, edged, floor, turned


def mist(rays):
    """A black sky that pales towards the horizon."""
    return steel(0.42 * np.exp(-abs(rays[:, 1]) * 13))


def chequers(x, z):
    return steel(np.where((np.floor(x / 1.5) + np.floor(z / 1.5)) % 2, 0.7, 0.06))


def cube():
    """A steel cube coming apart around a burning core."""
    centre, turn = np.array([0, 2.75, 0]), turned(2, -14) @ turned(0, -20) @ turned(1, 38)
    drift = {(1, 1, -1): 1.42, (-1, 1, -1): 1.12, (1, -1, 1): 1.2, (-1, 0, -1): 1.3}
    solids = [floor(chequers, 0.18), Solid(BALL, centre, (0.62,) * 3, blood(1), glows=True)]
    for cell in itertools.product((-1, 0, 1), repeat=3):
        if np.count_nonzero(cell) > 1:
            place = centre + turn @ cell * drift.get(cell, 1)
            solids.append(Solid(BOX, place, (0.44,) * 3, edged(steel(0.9), steel(1.5)), turn=turn))
    solids += [Solid(BALL, (-4.3, 0.8, -0.6), (0.8,) * 3, blood(1.25), 0.15),
               Solid(BALL, (-2.6, 0.45, -2.6), (0.45,) * 3, steel(0.9), 0.7)]
    scene = Scene(solids, mist, sun=(-0.65, 0.65, -0.55), haze_distance=34, lamps=[(centre, blood(5))])
    return scene.render(eye=(-1.6, 3.1, -10), target=(-1.5, 2.2, 0), zoom=1.3)


def spheres():
    """Mirror, red and chalk balls in a widening spiral."""
    def studio(rays):
        strips = (rays[:, 1] > 0.45) & (np.sin(rays[:, 0] * 9) > 0.1)
        return blood(0.8 * np.exp(-abs(rays[:, 1]) * 11)) + steel(0.95 * strips + 0.25 * smoothstep(0.2, 1, rays[:, 1]))

    def rings(x, z):
        return steel(np.where(np.hypot(x, z) % 1.4 < 0.7, 0.55, 0.16))

    solids = [floor(rings, 0.2), Solid(BALL, (0, 2, 0), (2, 2, 2), steel(0.4), 0.85)]
    for step in range(13):
        angle, radius, size = 0.5 * step - 1.1, 3.6 + 0.17 * step, 0.25 + 0.06 * (12 - abs(step - 7) * 1.4)
        ink, mirror = (blood(1.3), 0.14) if step % 2 else (steel(1.05), 0.03)
        solids.append(Solid(BALL, (radius * np.cos(angle), size, radius * np.sin(angle)), (size,) * 3, ink, mirror))
    scene = Scene(solids, studio, sun=(-0.6, 0.7, -0.5), haze_distance=36)
    return scene.render(eye=(-1.5, 3.6, -10.5), target=(-1.1, 1.5, 0), zoom=1.25)


def chart():
    """Ramps, steps and fine detail, which show what an effect does to each."""
    plates = steel(np.where((X % 32 == 0) | (Y % 32 == 0), 0.26, 0.08))
    along = (X - 32) / (WIDTH - 65)
    steps = np.floor(along * 15.99) / 15
    for row, ink in enumerate([steel(along), steel(steps), blood(steps), blood(along)]):
        paint(plates, (along >= 0) & (along <= 1) & ((Y - HEIGHT + 128) // 24 == row), ink)

    def dial(centre_x, ink_at):
        x, y = X - centre_x, Y - 128
        paint(plates, disc(SIZE, (centre_x, 128), 74), steel(1))
        paint(plates, disc(SIZE, (centre_x, 128), 72), steel(0))
        paint(plates, disc(SIZE, (centre_x, 128), 69), ink_at(np.hypot(x, y), np.arctan2(y, x)))

    dial(100, lambda radius, angle: steel(0.5 + 0.5 * np.cos(radius ** 2 / 75)))
    dial(256, lambda radius, angle: np.where(radius[..., None] < 42, blood(angle / (2 * np.pi) % 1),
                                             steel(-angle / (2 * np.pi) % 1)))
    dial(412, lambda radius, angle: steel(np.clip(0.5 + np.sin(angle * 24) * radius / 24, 0, 1)))
    return plates


def main():
    for sample in (cube, spheres, chart):
        save_picture(f"graphic/images/misc/test images/{sample.__name__}.png", continuous_print(sample()))
