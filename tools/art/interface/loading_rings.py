"""A loading picture: a ringed planet rising over the ridges of its moon."""
import numpy as np

from common import fractal_noise, ridged_noise, rotated, save_picture, smoothstep
from interface.plates import X, Y, blood, paint, poster_print, stars, steel

CENTRE, RADIUS = (318, 142), 108
TILT, OPENING = -17, 0.24
SUN = np.array([-0.78, -0.42, 0.46])


def ring_density(radius):
    inside = (radius > 1.3) & (radius < 2.45) & (abs(radius - 1.95) > 0.045)
    return inside * np.clip(0.72 + 0.9 * fractal_noise(radius * 7, radius * 0 + 0.5, 2, 3, 0.7), 0.15, 1)


def planet(plates):
    x, y = rotated((X - CENTRE[0]) / RADIUS, (Y - CENTRE[1]) / RADIUS, TILT)
    on_ball = np.hypot(x, y) < 1
    z = np.sqrt(np.maximum(1 - x * x - y * y, 0))
    latitude = y * 0.97 - z * OPENING + 0.05 * fractal_noise(x * 4, y * 9, 3)
    belts = fractal_noise(x * 0.4, latitude * 6, 6, 4)
    day = smoothstep(-0.15, 0.75, x * SUN[0] + y * SUN[1] + z * SUN[2])
    paint(plates, on_ball, blood(day * (0.95 + 1.5 * belts)) + steel(smoothstep(0.8, 1, day) * 0.3))

    depth = y / OPENING
    along_sun = x * SUN[0] + y * SUN[1] * 0.2 + depth * 0.6
    in_shadow = (along_sun < 0) & (x * x + depth * depth - along_sun ** 2 < 1)
    density = ring_density(np.hypot(x, depth))
    paint(plates, (density > 0) & (~on_ball | (y > 0)), steel(density * np.where(in_shadow, 0.08, 1)))


def ridge(plates, seed, base, height, light):
    """A range of peaks, with their left slopes in the sun and mist at their feet."""
    def relief(x):
        return ridged_noise(x / 150, x * 0 + 0.5, seed, 5, 0.48)

    valley = 0.45 + 0.75 * smoothstep(20, 260, abs(X - 300))
    below = Y - (base - height * relief(X) * valley)
    wandering = X + below * 0.35 + 9 * fractal_noise(X / 26, Y / 14, seed + 1, 3)
    sunlit = relief(wandering + 2) > relief(wandering - 2)
    rock = light * (0.2 + sunlit * smoothstep(height * 0.5, 0, below))
    paint(plates, below > 0, steel(rock + light * 0.5 * smoothstep(base - height * 0.3, base + 20, Y)))


def rings():
    dust = fractal_noise(X / 120, Y / 90, 9) + 0.25 - abs(Y - 190 + X * 0.5) / 300
    plates = steel(0.4 * dust.clip(0) + stars(2, 800) + 0.3 * smoothstep(190, 310, Y))
    planet(plates)
    ridge(plates, 20, 312, 90, 0.8)
    ridge(plates, 31, 366, 115, 0.3)
    ridge(plates, 44, 425, 150, 0.05)
    return plates


def main():
    save_picture("graphic/images/loading screens/rings.png", poster_print(rings()))
