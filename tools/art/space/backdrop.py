"""The sky behind the whole space level. It scrolls from the bottom up: past a ringed giant, along a
river of stars, and into a nebula."""
import numpy as np

from common import blur, coordinates, fractal_noise, ridged_noise, smoothstep
from space.planets import with_moon, with_ringed_giant
from space.sky import bell, disc_coordinates, exposed, stars, to_picture, warped

WIDTH, HEIGHT = 576, 1536
SEED = 7
# Haze fainter than this would only be a grid of dither dots.
BLACK_LEVEL = 0.015

# Centre, radius, tilt, flattening.
FAR_GALAXIES = [((95, 1420), 17, 35, 0.3), ((95, 705), 19, -50, 0.45), ((500, 800), 13, 80, 0.25),
                ((400, 1170), 10, -15, 0.35), ((130, 150), 17, 20, 0.3)]
CLUSTERS = [((470, 1100), 17), ((450, 130), 22)]
BRIGHT_STARS = 34


def _star_river(x, y):
    """Returns its light and how much of what lies behind its dust lets through."""
    offset = x - (310 + 250 * np.sin((y - 1270) / 230))
    u, v = warped(x / 110, y / 110, SEED, 0.7)
    clouds = (0.75 + 1.7 * fractal_noise(1.5 * u, 1.5 * v, SEED + 2, 6, 0.6)).clip(0)
    rift = bell(offset + 150 * fractal_noise(u, v, SEED + 3, 6, 0.6), 30)
    wisps = smoothstep(0.55, 0.85, ridged_noise(1.2 * u, 1.2 * v, SEED + 4, 5, 0.6))
    clarity = np.exp(-3 * rift - 1.5 * wisps)
    return 0.3 * bell(offset, 105) * clouds * clarity * smoothstep(720, 960, y), clarity


def _nebula(x, y):
    """Banks of dark cloud, one before another, with their upper edges lit from behind."""
    u, v = warped(x / 150, y / 150, SEED + 5, 0.6)
    light = 0.3 * bell(np.hypot(x - 270, y - 300), 200) * (0.15 + 2 * ridged_noise(u, v, SEED + 7, 6, 0.6) ** 3)
    clarity = np.ones(x.shape)
    for bank, horizon in enumerate((340, 430, 510)):
        billows = fractal_noise(x / 95, y / 150, SEED + 8 + bank, 6, 0.52)
        depth = y - horizon + 260 * billows + 0.25 * (x - WIDTH / 2) * (-1) ** bank
        cover = smoothstep(-1, 2, depth) * smoothstep(260, 90, depth)
        folds = (0.8 + 2 * fractal_noise(4 * u, 4 * v, SEED + 11 + bank)).clip(0)
        edge = 0.2 * np.exp(-depth.clip(0) / 5) + 0.17 * np.exp(-depth.clip(0) / 28) * folds
        light = light * (1 - cover) + edge * cover * (0.35 + 0.65 * bell(x - 260, 230))
        clarity *= 1 - 0.9 * cover
    return light, clarity


def _far_galaxies(x, y):
    return sum(0.5 * np.exp(-3.2 * disc_coordinates(x - centre[0], y - centre[1], *shape)[0])
               for centre, *shape in FAR_GALAXIES)


def _bright_stars():
    """Thin crosses, which cannot be taken for bullets."""
    random = np.random.default_rng(SEED)
    light = np.zeros((HEIGHT, WIDTH))
    for _ in range(BRIGHT_STARS):
        column, row, ray = random.integers(8, WIDTH - 8), random.integers(8, HEIGHT - 8), random.integers(2, 6)
        profile = 0.2 + 0.5 * np.exp(-np.abs(np.arange(-ray, ray + 1)) * 3 / ray)
        light[row, column - ray:column + ray + 1] = light[row - ray:row + ray + 1, column] = profile
    return light


def paint():
    x, y = coordinates(WIDTH, HEIGHT)
    river, river_clarity = _star_river(x, y)
    nebula, nebula_clarity = _nebula(x, y)
    clusters = sum(np.exp(-2.2 * np.hypot(x - cx, y - cy) / radius) for (cx, cy), radius in CLUSTERS)
    light = exposed(river * nebula_clarity + nebula + _far_galaxies(x, y) + 0.2 * clusters - BLACK_LEVEL, 0.5)

    density = (0.002 + 0.003 * river_clarity + 0.16 * blur(river, 4)) * nebula_clarity + 0.5 * clusters
    light = np.maximum(light + stars(density, SEED, 0.6), _bright_stars())

    light = with_ringed_giant(light, (440, 1385), 96, -19, SEED + 20)
    light = with_moon(light, (500, 1232), 17, SEED + 30)
    light = with_moon(light, (125, 1020), 62, SEED + 31, craters=110)
    return to_picture(light)
