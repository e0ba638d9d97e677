"""Full-screen pictures are painted as two plates, `plates[y, x] = (steel, blood)`, and then printed to indices."""
import numpy as np

from common import bayer, coordinates, dither, grey, red

SIZE = WIDTH, HEIGHT = 512, 384
X, Y = coordinates(*SIZE)


def steel(lightness):
    return np.multiply.outer(lightness, (1.0, 0.0))


def blood(lightness):
    return np.multiply.outer(lightness, (0.0, 1.0))


def paint(plates, cover, ink):
    """Lays `ink` over the plates; `cover` is a mask or a field of opacity."""
    plates += (ink - plates) * np.clip(cover, 0, 1)[..., None]


def stars(seed, count):
    """A field of faint points; the few bright ones have rays."""
    random = np.random.default_rng(seed)
    field = np.zeros((HEIGHT, WIDTH))
    for x, y, light in zip(random.integers(3, WIDTH - 3, count), random.integers(3, HEIGHT - 3, count),
                           random.random(count) ** 4):
        if light > 0.88:
            field[y, x - 2:x + 3] = field[y - 2:y + 3, x] = 0.4
        field[y, x] = 0.2 + 0.8 * light
    return field


def continuous_print(plates):
    """Uses every step of both ramps, as a test image should. A pixel takes the ramp of its stronger plate."""
    greys, reds = np.moveaxis(plates, -1, 0)
    share = reds / (greys + reds + 1e-6)
    use_red = share > 0.3 + 0.4 * bayer(share.shape, 4)
    return np.where(use_red, red(dither(reds + greys, 32)), grey(greys + 0.3 * reds))


def poster_print(plates):
    """Nine greys under a halftone of solid red.

    The loading scene dithers every other frame, which turns any red to black or full strength;
    a picture printed this way shimmers then, where shaded reds would flash.
    """
    greys, reds = np.moveaxis(plates, -1, 0)
    return np.where(dither(reds, 2, size=8) > 0, red(1), grey(dither(greys, 9)))
