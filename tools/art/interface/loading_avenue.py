"""A loading picture: an avenue of slabs that leads over wet ground to an eclipse."""
import numpy as np

from common import fractal_noise, save_picture, smoothstep
from interface.plates import blood, poster_print, steel
from interface.tracer import BOX, Scene, Solid, floor, turned, unit

ECLIPSE = unit(np.array([0, 0.3, 1]))
ECLIPSE_RADIUS = 0.15


def sky(rays):
    offset = rays - ECLIPSE
    outside = np.linalg.norm(offset, axis=1) - ECLIPSE_RADIUS
    around = unit(offset[:, :2] + 1e-9)
    flares = 0.06 + 0.085 * fractal_noise(around[:, 0] * 4, around[:, 1] * 4, 1, 3, 0.7)
    rim = (outside > 0) & (outside < 0.005)
    corona = 1.5 * np.exp(-outside.clip(0) / flares.clip(0.01)) - 0.06
    return blood(corona.clip(0, 1) * (outside >= 0.005)) + steel(rim + 0.7 * smoothstep(0.16, -0.03, rays[:, 1]))


def slab(points):
    slit = (abs(points[:, 0]) < 0.09) & (abs(points[:, 1] - 0.3) < 0.5)
    weathered = 1.2 + 0.6 * fractal_noise((points[:, 0] + points[:, 2]) * 4, points[:, 1] * 3, 2, 3)
    return np.where(slit[:, None], blood(20), steel(weathered))


def paving(x, z):
    return steel(np.where((x % 2 < 0.06) | (z % 2 < 0.08), 0.5, 0.06))


def avenue():
    solids = [floor(paving, 0.5)]
    for step in range(9):
        for side in (-1, 1):
            solids.append(Solid(BOX, (side * 5.6, 3.6, 11 + step * 5.5), (0.8, 4.2, 0.55), slab,
                                turn=turned(2, side * 3)))
    scene = Scene(solids, sky, sun=(-0.85, 0.5, -0.1), haze_distance=75, ambient=0.07)
    return scene.render(eye=(0.5, 1.3, 0), target=(0.4, 2.7, 10), zoom=1.05)


def main():
    save_picture("graphic/images/loading screens/avenue.png", poster_print(avenue()))
