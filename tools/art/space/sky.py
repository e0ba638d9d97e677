"""What the space pictures share. They are painted as fields of light: the mean lightness seen in play."""
import numpy as np

from common import BLACK, CLEAR, centred_coordinates, fractal_noise, grey, rotated, smoothstep

# The level's dither takes this much lightness from every pixel.
_DITHER_LOSS = 1 / 8
_FAINTEST = 0.004


def exposed(light, ceiling):
    """Squeezes highlights softly under `ceiling`, so that nothing in the sky outshines a bullet."""
    return ceiling * (1 - np.exp(-light.clip(0) / ceiling))


def to_picture(light, dark=BLACK):
    """The picture that shows `light` once the level has dithered it."""
    return np.where(light > _FAINTEST, grey(light + _DITHER_LOSS), dark).astype(np.uint8)


def to_layer(light):
    """As `to_picture`, but fading out towards its borders and clear where it is dark."""
    height, width = light.shape
    x, y = centred_coordinates(width, height)
    margin = np.minimum(width / 2 - np.abs(x), height / 2 - np.abs(y))
    return to_picture(light * smoothstep(1, 22, margin), CLEAR)


def bell(distance, width):
    return np.exp(-(distance / width) ** 2)


def warped(x, y, seed, amount):
    """Coordinates stirred by noise, which draws clouds out into wisps."""
    return x + amount * fractal_noise(x, y, seed, 4), y + amount * fractal_noise(x, y, seed + 1, 4)


def stars(density, seed, brightest=0.5):
    """Single pixels of light, most of them faint; `density` is the chance of one at each pixel."""
    random = np.random.default_rng(seed)
    light = 0.25 + (brightest - 0.25) * random.random(density.shape) ** 5
    return np.where(random.random(density.shape) < density, light, 0)


def disc_coordinates(x, y, radius, tilt, flattening):
    """Polar coordinates (distance, angle) within a disc seen at a slant; its rim is at distance 1."""
    along, across = rotated(x / radius, y / radius, tilt)
    return np.hypot(along, across / flattening) + 1e-4, np.arctan2(across / flattening, along)


def swirled(distance, angle, winding):
    """Cartesian coordinates in which round features are sheared along a spiral."""
    turned = angle - winding * np.log(distance + 0.05)
    return distance * np.cos(turned), distance * np.sin(turned)
