"""A galaxy seen from its edge: a glowing bulge cut by a ragged lane of dust."""
import numpy as np

from common import centred_coordinates, fractal_noise, rotated, smoothstep
from space.sky import bell, disc_coordinates, exposed, stars, swirled, to_layer

WIDTH, HEIGHT = 290, 190
RADIUS = 140
TILT = 27
SEED = 33


def paint():
    x, y = centred_coordinates(WIDTH, HEIGHT)
    along, across = rotated(x, y, TILT)
    distance, angle = disc_coordinates(x, y, RADIUS, TILT, 0.15)
    u, v = swirled(distance, angle, 2)

    bands = 1 + 0.9 * fractal_noise(4 * u, 4 * v, SEED, 3)
    disc = (0.45 * np.exp(-distance / 0.45) + 0.4 * bell(distance - 0.78, 0.13)) * bands
    halo = np.hypot(along / 1.6, across)
    glow = 0.9 * np.exp(-halo / 14) + 0.14 * bell(halo, 42) + 0.14 * bell(across, 13) * bell(along, 105)

    ragged = distance + 0.22 * fractal_noise(along / 11, across / 5, SEED + 1, 4, 0.6)
    near_side = smoothstep(-3, 3, across)
    dust = 4 * bell(ragged - 0.62, 0.16) * near_side + 0.9 * bell(ragged - 0.42, 0.07)
    light = exposed((disc * smoothstep(1.05, 0.7, distance) + glow) * np.exp(-dust) - 0.012, 0.6)
    return to_layer(light + stars(0.02 * bell(halo, 45), SEED, 0.3) * 0.8)
