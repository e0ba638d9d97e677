"""A loading picture and menu background: a city across the water, under a low red sun."""
import numpy as np

from common import fractal_noise, noise, save_picture, smoothstep
from interface.masks import disc, polygons, shifted, strokes
from interface.plates import SIZE, WIDTH, X, Y, blood, paint, poster_print, stars, steel

SHORE = 286
SUN, SUN_RADIUS = (372, 142), 104


def sky():
    plates = steel(0.8 * smoothstep(-40, SHORE, Y) ** 1.6 + stars(1, 420) * smoothstep(170, 40, Y))
    paint(plates, disc(SIZE, SUN, SUN_RADIUS), blood(1.25 - 0.6 * smoothstep(110, 250, Y)))
    clouds = fractal_noise(X / 210, (Y + X * 0.04) / 13, 8, 4) > 0.17 + 0.4 * smoothstep(80, 10, Y)
    paint(plates, clouds, steel(0.3 * smoothstep(60, SHORE, Y)))
    paint(plates, clouds & ~shifted(clouds, 0, -2), blood(smoothstep(260, 90, abs(X - SUN[0]))))
    return plates


def tower(random, left, width, height):
    """The mask of a block with setbacks and a slanted roof or a mast."""
    outlines, top = [], SHORE - height
    middle, half = left + width / 2, width / 2
    for _ in range(random.integers(1, 4)):
        slant = random.choice([0, 0, 0, half, -half])
        outlines.append([(middle - half, SHORE), (middle - half, top - max(slant, 0)),
                         (middle + half, top + min(slant, 0)), (middle + half, SHORE)])
        half, top = round(half * 0.6), top - random.integers(4, 8 + height // 8)
    mast = [[(middle, top - random.integers(4, 22)), (middle, SHORE)]] if random.random() < 0.45 else []
    return polygons(SIZE, outlines) | strokes(SIZE, mast)


def district(plates, seed, tallest, widths, light, lit_share):
    random = np.random.default_rng(seed)
    left = -6
    while left < WIDTH:
        width = 2 * random.integers(*widths)
        downtown = 0.34 + 0.66 * np.exp(-((left - 75) / 85) ** 2) + 0.42 * np.exp(-((left - 430) / 60) ** 2)
        height = int(tallest * downtown * random.uniform(0.5, 1))
        body = tower(random, left, width, height)
        mist = 0.25 * smoothstep(SHORE - 70, SHORE + 10, Y) * (light > 0)
        paint(plates, body, steel(light + mist + 0.1 * (X < left + width * 0.3)))
        paint(plates, body & ~shifted(body, 1, 0), steel(light + 0.3))

        panes = ((X - left) % 3 > 0) & (Y % 4 == 0) & shifted(body, 3, 4) & shifted(body, -2, 0)
        awake = noise((X - left) // 3 * 0.23, Y * 0.37, [seed, left + 6]) > 0.55 - lit_share
        paint(plates, panes & awake, blood(1) if random.random() < 0.2 else steel(0.9))
        left += width + random.integers(-2, 9)


def mirror_in_water(plates):
    depth = np.maximum(Y - SHORE, 0)
    ripple = noise(X / (14 + depth * 0.6), 26 * np.log1p(depth / 14), 4)
    rows = np.clip(SHORE - 2 - depth * 2.1 + ripple * depth * 0.3, 0, SHORE).astype(int)
    columns = np.clip(X + ripple * (2 + depth * 0.25), 0, WIDTH - 1).astype(int)
    paint(plates, Y >= SHORE, plates[rows, columns] * (0.7, 1) * (ripple > depth / 200 - 0.35)[..., None])
    paint(plates, Y == SHORE, steel(0.5))


def skyline():
    plates = sky()
    district(plates, 3, 215, (5, 10), 0.25, -1)
    district(plates, 12, 235, (8, 14), 0.12, 0.15)
    district(plates, 7, 190, (11, 20), 0, 0.36)
    mirror_in_water(plates)
    return plates


def main():
    save_picture("graphic/images/loading screens/skyline.png", poster_print(skyline()))
