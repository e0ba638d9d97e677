"""Solid bodies for the backdrop. Each function paints over a field of light and returns the result."""
import numpy as np

from common import coordinates, diffuse_light, fractal_noise, rotated, smoothstep
from space.sky import bell, disc_coordinates, warped

# The sun stands to the top left and a little behind, so that most of each body lies in night.
SUN = np.array([-0.68, -0.72, -0.02]) / np.linalg.norm([-0.68, -0.72, -0.02])

RING_INNER, RING_OUTER = 1.3, 2.15
RING_FLATTENING = 0.24


def _sphere(shape, centre, radius):
    """The coordinates of the visible surface, in radii."""
    x, y = coordinates(shape[1], shape[0])
    x, y = (x - centre[0]) / radius, (y - centre[1]) / radius
    return x, y, np.sqrt((1 - x * x - y * y).clip(0))


def _sunlight(x, y, z):
    return x * SUN[0] + y * SUN[1] + z * SUN[2]


def _rings(x, y, tilt, seed):
    """The rings' (light, opacity, whether in front of the planet)."""
    distance, angle = disc_coordinates(x, y, 1, tilt, RING_FLATTENING)
    grooves = 0.6 + 1.1 * fractal_noise(9 * distance, 0 * distance + 0.4, seed, 3, 0.7)
    gap = 1 - bell(distance - 1.82, 0.04)
    opacity = smoothstep(RING_INNER, RING_INNER + 0.15, distance) * smoothstep(RING_OUTER, RING_OUTER - 0.03, distance)
    depth = distance * np.sin(angle) * np.sqrt(1 - RING_FLATTENING ** 2)
    sunward = _sunlight(x, y, depth)
    shadow = (sunward < 0) * smoothstep(1.04, 0.96, x * x + y * y + depth * depth - sunward ** 2)
    return 0.27 * grooves.clip(0.1) * (1 - 0.93 * shadow), opacity * gap, depth > 0


def with_ringed_giant(light, centre, radius, tilt, seed):
    x, y, z = _sphere(light.shape, centre, radius)
    along, across = rotated(x, y, tilt)
    latitude = across * np.sqrt(1 - RING_FLATTENING ** 2) - z * RING_FLATTENING
    longitude = np.arctan2(along, z + 1e-6)
    clouds = fractal_noise(*warped(1.6 * longitude, 4 * latitude, seed, 0.5), seed + 2)
    belts = fractal_noise(0.35 * longitude, 7 * latitude + 0.9 * clouds, seed + 3, 4, 0.6)
    day = smoothstep(-0.12, 0.95, _sunlight(x, y, z))
    surface = day * (0.27 + 0.42 * belts).clip(0.03) + 0.16 * day * (1 - z) ** 4

    height = (np.hypot(x, y) - 1) * radius
    air = 0.16 * np.exp(-height.clip(0) / 3.5) * smoothstep(-0.3, 0.9, _sunlight(x, y, 0) / (np.hypot(x, y) + 1e-6))
    light = np.where(z > 0, surface, light + air)

    ring_light, opacity, in_front = _rings(x, y, tilt, seed + 4)
    opacity = opacity * (in_front | (z == 0))
    return light * (1 - opacity) + ring_light * opacity


def with_moon(light, centre, radius, seed, craters=70):
    x, y, z = _sphere(light.shape, centre, radius)
    inside = z > 0
    surface = np.stack([x[inside], y[inside], z[inside]], 1)
    random = np.random.default_rng(seed)
    terrain = 0.015 * fractal_noise(5 * x, 5 * y, seed)
    for _ in range(craters):
        spot, size = random.normal(size=3), 0.07 + 0.2 * random.random() ** 2
        reach = np.linalg.norm(surface - spot / np.linalg.norm(spot), axis=1) / size
        terrain[inside] += size * (0.1 * bell(reach - 1, 0.25) - 0.25 * (1 - reach ** 2).clip(0))
    relief = diffuse_light(terrain * radius) - diffuse_light(0 * terrain)
    day = (_sunlight(x, y, z) + 0.22 + 1.3 * relief).clip(0) * smoothstep(-0.3, 0.05, _sunlight(x, y, z))
    seas = 1 - 0.45 * smoothstep(0, 0.15, fractal_noise(1.8 * x, 1.8 * y, seed + 1))
    return np.where(inside, 0.34 * day.clip(0, 1.2) * seas, light)
