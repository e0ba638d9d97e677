"""Hard-edged shapes as boolean fields, for the logos, the icons and the posters. A size is (width, height)."""
import numpy as np
from PIL import Image, ImageDraw

from common import coordinates, grown

OVERSAMPLING = 4


def polygons(size, outlines):
    """The pixels that are mostly inside any of the outlines."""
    image = Image.new("L", (size[0] * OVERSAMPLING, size[1] * OVERSAMPLING))
    pen = ImageDraw.Draw(image)
    for outline in outlines:
        pen.polygon([(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in outline], fill=255)
    return np.array(image.reduce(OVERSAMPLING)) > 128


def strokes(size, paths, width=1):
    image = Image.new("1", size)
    pen = ImageDraw.Draw(image)
    for path in paths:
        pen.line([(round(x), round(y)) for x, y in path], fill=1, width=width)
    return np.array(image)


def disc(size, centre, radius):
    x, y = coordinates(*size)
    return np.hypot(x - centre[0], y - centre[1]) < radius


def shifted(mask, right, down):
    """The mask moved by whole pixels; nothing wraps round."""
    height, width = mask.shape
    reach = max(abs(right), abs(down))
    return np.pad(mask, reach)[reach - down:reach - down + height, reach - right:reach - right + width]


def swollen(mask, pixels):
    for _ in range(pixels):
        mask = grown(mask)
    return mask


def depth_inside(mask, limit):
    """How many pixels each one lies from the outside, up to `limit`."""
    return sum((~swollen(~mask, step)).astype(int) for step in range(limit))


def layered(ground, *layers):
    """A picture of (mask, ink) layers printed over `ground` in turn. An ink is an index or a picture."""
    for mask, ink in layers:
        ground = np.where(mask, ink, ground)
    return ground.astype(np.uint8)
