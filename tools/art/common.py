"""What the art scripts share: the engine's two ramps, dithering, noise and saving.

A picture is a 2D uint8 array of palette indices, `picture[y, x]`. No colour decodes to index 255
(pure white becomes 222), so here that index, `CLEAR`, stands for a transparent pixel.
A field is a 2D float array, usually of lightness in [0, 1].
"""
import json
import re
from pathlib import Path

import numpy as np
from PIL import Image

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

BLACK, WHITE = 0, 222
RED_FIRST, RED_LAST = 223, 254
CLEAR = 255

_REDS = [8, 16, 24, 30, 36, 40, 45, 51, 57, 64, 70, 77, 84, 92, 99, 107,
         115, 123, 131, 139, 148, 157, 166, 175, 185, 194, 204, 214, 224, 234, 245, 255]
_GREYS = [int(i * 255 / WHITE + 0.5) for i in range(WHITE + 1)]

#: The colour from which the engine decodes each index.
PALETTE = np.array([(v, v, v) for v in _GREYS] + [(v, 0, 0) for v in _REDS] + [(255, 0, 255)], np.uint8)

#: Unit vector towards the light: from the top left, a little in front.
LIGHT = np.array([-0.55, -0.65, 0.52]) / np.linalg.norm([-0.55, -0.65, 0.52])


# Ramps

def grey(lightness):
    """The grey index of a lightness in [0, 1]; takes a number or a field."""
    return np.rint(np.clip(lightness, 0, 1) * WHITE).astype(np.uint8)


def red(lightness):
    """The red index of a lightness in [0, 1]; takes a number or a field."""
    return (RED_FIRST + np.rint(np.clip(lightness, 0, 1) * (RED_LAST - RED_FIRST))).astype(np.uint8)


def is_red(picture):
    return (picture >= RED_FIRST) & (picture <= RED_LAST)


def lightness_of(picture):
    """The place of each index within its own ramp, in [0, 1]. Clear pixels count as black."""
    index = np.where(picture == CLEAR, BLACK, picture).astype(float)
    return np.where(is_red(picture), (index - RED_FIRST) / (RED_LAST - RED_FIRST), index / WHITE)


# Fields

def coordinates(width, height):
    """The fields (x, y) of pixel coordinates."""
    return np.meshgrid(np.arange(width, dtype=float), np.arange(height, dtype=float))


def centred_coordinates(width, height):
    """The fields (x, y) measured from the middle of the picture."""
    x, y = coordinates(width, height)
    return x - (width - 1) / 2, y - (height - 1) / 2


def rotated(x, y, degrees):
    """The coordinates in which a shape appears turned clockwise by `degrees`."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return x * cos + y * sin, y * cos - x * sin


def smoothstep(low, high, value):
    """0 at `low`, 1 at `high`, eased between. `low` may be the larger, which gives a falling edge."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blur(field, sigma):
    """Gaussian blur; the edges are extended."""
    radius = max(1, int(3 * sigma))
    kernel = np.exp(-0.5 * (np.arange(-radius, radius + 1) / sigma) ** 2)
    kernel /= kernel.sum()
    result = np.pad(field.astype(float), radius, mode="edge")
    for axis in (0, 1):
        result = np.apply_along_axis(np.convolve, axis, result, kernel, mode="valid")
    return result


def diffuse_light(height):
    """How squarely `LIGHT` falls on a relief whose height is in pixels, in [0, 1]."""
    slope_y, slope_x = np.gradient(height)
    facing = LIGHT[2] - slope_x * LIGHT[0] - slope_y * LIGHT[1]
    return np.clip(facing / np.sqrt(1 + slope_x ** 2 + slope_y ** 2), 0, 1)


# Noise

def noise(x, y, seed):
    """Gradient noise in about [-1, 1], with features one unit wide. It repeats every 256 units."""
    angles = np.random.default_rng(seed).uniform(0, 2 * np.pi, (256, 256))
    slope_x, slope_y = np.cos(angles), np.sin(angles)
    left, top = np.floor(x).astype(int), np.floor(y).astype(int)
    u, v = x - left, y - top

    def corner(dx, dy):
        cell = (top + dy) & 255, (left + dx) & 255
        return slope_x[cell] * (u - dx) + slope_y[cell] * (v - dy)

    def mix(a, b, t):
        return a + (b - a) * t ** 3 * (t * (6 * t - 15) + 10)

    return 1.5 * mix(mix(corner(0, 0), corner(1, 0), u), mix(corner(0, 1), corner(1, 1), u), v)


def fractal_noise(x, y, seed, octaves=5, gain=0.5, shape=lambda layer: layer):
    """Octaves of noise, each twice as fine and `gain` times as strong, in about [-0.7, 0.7]."""
    total, weight = 0, 0
    for octave in range(octaves):
        total = total + gain ** octave * shape(noise(x, y, [seed, octave]))
        weight += gain ** octave
        # Turning each octave hides the lattice.
        x, y = rotated(2 * x + 17.3, 2 * y + 5.9, 37)
    return total / weight


def ridged_noise(x, y, seed, octaves=5, gain=0.5):
    """Noise of sharp crests, in [0, 1]: filaments, veins, mountains."""
    return fractal_noise(x, y, seed, octaves, gain, lambda layer: (1 - np.abs(layer)) ** 2)


# Dithering

def bayer(shape, size=16):
    """The engine's ordered-dither thresholds in [0, 1), tiled over `shape`. `size` is a power of two."""
    y, x = np.indices(shape)
    digits = np.array([[3, 0], [1, 2]])
    rank = np.zeros(shape, int)
    for bit in range(size.bit_length() - 1):
        rank = rank * 4 + digits[(y >> bit) & 1, (x >> bit) & 1]
    return rank / size ** 2


def dither(lightness, levels, size=4, strength=1.0):
    """Reduces a field to `levels` even steps. A strength below 1 leaves flat bands between the seams."""
    threshold = 0.5 + (bayer(lightness.shape, size) + 0.5 / size ** 2 - 0.5) * strength
    return np.floor(np.clip(lightness, 0, 1) * (levels - 1) + threshold) / (levels - 1)


# Pictures

def blank(width, height, fill=CLEAR):
    return np.full((height, width), fill, np.uint8)


#: The inks of text grids: 0-9 are greys from black to white, a-f are reds from dark to full.
INKS = {".": CLEAR,
        **{str(step): grey(step / 9) for step in range(10)},
        **{letter: red((step + 1) / 6) for step, letter in enumerate("abcdef")}}


def from_grid(text, inks=INKS):
    """A picture from rows of characters, one to a pixel, separated by white space."""
    return np.array([[inks[char] for char in row] for row in text.split()], np.uint8)


def paste(target, picture, left=0, top=0):
    """Draws the opaque pixels of `picture` into `target`, clipped. Returns `target`."""
    source = picture[max(0, -top):max(0, target.shape[0] - top), max(0, -left):max(0, target.shape[1] - left)]
    window = target[max(0, top):, max(0, left):][:source.shape[0], :source.shape[1]]
    np.copyto(window, source, where=source != CLEAR)
    return target


def grown(mask):
    """The mask with its four-way neighbours added."""
    padded = np.pad(mask, 1)
    return mask | padded[:-2, 1:-1] | padded[2:, 1:-1] | padded[1:-1, :-2] | padded[1:-1, 2:]


def outlined(picture, ink=BLACK):
    """The picture inside a one-pixel rim, and so two pixels wider and taller."""
    result = np.pad(picture, 1, constant_values=CLEAR)
    opaque = result != CLEAR
    result[grown(opaque) & ~opaque] = ink
    return result


# Files

def _prepared(path):
    """`path` is relative to resources/; an absolute one, as for a preview, is taken as it is."""
    full = RESOURCES / path
    full.parent.mkdir(parents=True, exist_ok=True)
    return full


def save_picture(path, picture, zoom=1):
    """Writes an indexed PNG that the engine decodes to exactly these indices."""
    used, compact = np.unique(picture, return_inverse=True)
    image = Image.fromarray(compact.reshape(picture.shape).astype(np.uint8).repeat(zoom, 0).repeat(zoom, 1), "P")
    image.putpalette(PALETTE[used].tobytes())
    options = {"transparency": len(used) - 1} if used[-1] == CLEAR else {}
    image.save(_prepared(path), optimize=True, **options)


def save_json(path, document):
    """Writes indented JSON, with each list of numbers on one line."""
    text = json.dumps(document, indent=2, ensure_ascii=False)
    text = re.sub(r"\[\n[-\d.,\s]+\]", lambda numbers: json.dumps(json.loads(numbers[0])), text)
    _prepared(path).write_text(text + "\n", encoding="utf-8")


def save_true_colour(path, channels):
    """Writes an RGB or RGBA PNG from `channels[y, x, channel]`, for what is not decoded to indices."""
    Image.fromarray(channels.astype(np.uint8)).save(_prepared(path), optimize=True)
