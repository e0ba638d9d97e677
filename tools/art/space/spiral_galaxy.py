"""The first galaxy to drift by: a two-armed spiral with dust along the inner edges of its arms."""
import numpy as np

from common import coordinates, fractal_noise, ridged_noise, smoothstep
from space.sky import disc_coordinates, exposed, stars, swirled, to_layer

WIDTH, HEIGHT = 520, 300
CENTRE = (265, 150)
RADIUS = 215
WINDING = 3.7
SEED = 21


def paint():
    x, y = coordinates(WIDTH, HEIGHT)
    x, y = x - CENTRE[0], y - CENTRE[1]
    distance, angle = disc_coordinates(x, y, RADIUS, -20, 0.58)
    u, v = swirled(distance, angle, 0.45 * WINDING)
    phase = angle - WINDING * np.log(distance + 0.05) + 0.45 * fractal_noise(4 * u, 4 * v, SEED)

    arms = (0.5 + 0.5 * np.cos(2 * phase)) ** 2.5
    spurs = (0.5 + 0.5 * np.cos(4 * phase + 2.6 + 3 * distance)) ** 3 * smoothstep(0.25, 0.6, distance)
    clumps = (1 + 1.8 * fractal_noise(13 * u, 13 * v, SEED + 1, 4, 0.65)).clip(0)
    extent = smoothstep(1.1, 0.55, distance)
    young_stars = (0.12 + arms + 0.45 * spurs) * clumps * extent * smoothstep(0.03, 0.25, distance)
    disc = 0.62 * young_stars * np.exp(-distance / 1.1) + 0.6 * np.exp(-distance / 0.24) * extent

    lanes = (0.5 + 0.5 * np.cos(2 * phase - 0.9)) ** 9
    wisps = ridged_noise(8 * u, 8 * v, SEED + 2, 4, 0.6)
    dust = (3.2 * lanes * wisps + 1.1 * smoothstep(0.6, 0.85, wisps)) * smoothstep(0.04, 0.16, distance)

    bulge = 0.9 * np.exp(-disc_coordinates(x, y, 14, -20, 0.72)[0])
    light = exposed(disc * np.exp(-dust) + bulge - 0.012, 0.62)
    return to_layer(light + stars(0.07 * young_stars, SEED, 0.35) * 0.8)
