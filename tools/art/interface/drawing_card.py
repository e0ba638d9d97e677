"""A still of the drawing test scene: ramps, fans, circles, a sweep, noise and random text over a grid.

It is one of the menu's backgrounds. The text needs the font of the package fonts-unifont.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from common import BLACK, RED_FIRST, RED_LAST, WHITE, blank, coordinates, grey, is_red, lightness_of, red, save_picture
from interface.masks import strokes

SIZE = (512, 384)
GRID_PITCH, GRID_INK = 8, 44
FAN_SIDE, FAN_STEPS = 136, 20
LINE_HEIGHT = 17


def panel(card, left, top, width, height):
    return card[top:top + height, left:left + width]


def outline(card, left, top, width, height, ink):
    """The right and the bottom edge lie just outside the panel."""
    box = panel(card, left, top, width + 1, height + 1)
    box[[0, -1], :] = box[:, [0, -1]] = ink


def framed(card, left, top, picture, ink):
    height, width = picture.shape
    panel(card, left, top, width, height)[:] = picture
    outline(card, left, top, width, height, ink)


def grey_ramp(length):
    return np.arange(length) * WHITE // length


def red_ramp(length):
    """As steep as the engine's: it is full after an eighth."""
    return np.minimum(RED_FIRST + np.arange(length) * RED_LAST // length, RED_LAST)


def fan(side):
    marks = np.linspace(0, side, FAN_STEPS + 1)
    return strokes((side, side), [[(0, 0), end] for mark in marks for end in ((side, mark), (mark, side))])


def smooth_fan():
    cover = fan(3 * FAN_SIDE).reshape(FAN_SIDE, 3, FAN_SIDE, 3).mean((1, 3))
    return np.where(cover > 0, red(cover), BLACK)


def circles(width, height):
    x, y = coordinates(width, height)
    radii = [np.rint(np.hypot(x - cx, y - cy)) for cx, cy in ((56, 51), (256, 101))]
    return np.any([(radius % 5 == 1) & (radius < 300) for radius in radii], axis=0)


def sweep(width):
    return np.where(np.arange(width) ** 2 // (2 * width) % 2 == 0, WHITE, BLACK)


def noise_strip(width, height, random):
    x, y = coordinates(width, height)
    indices = (y * x * x + random.integers(0, 256, x.shape)) % 256
    return np.where(indices > RED_LAST, WHITE, indices)


def regions(width, height, random):
    """Random lines across a box, with some of the regions between them filled."""
    lines = [[(a, 0), (b, height)] for a, b in random.integers(0, width + 1, (10, 2))]
    lines += [[(0, a), (width, b)] for a, b in random.integers(0, height + 1, (5, 2))]
    image = Image.fromarray(strokes((width, height), lines)).convert("L")
    for y in (32, 64):
        for x in (62, 124, 187, 249):
            if random.integers(2):
                ImageDraw.floodfill(image, (x, y), 255)
    return np.where(np.array(image), RED_LAST, BLACK)


def write(card, left, top, text):
    """Sets glyphs one pixel apart, as the engine does."""
    font = ImageFont.truetype("unifont.otf", 16, layout_engine=ImageFont.Layout.BASIC)
    page = Image.new("1", SIZE)
    pen = ImageDraw.Draw(page)
    for row, line in enumerate(text.split("\n")):
        x = left
        for character in line:
            ink_left, _, ink_right, _ = font.getmask(character, "1").getbbox() or (0, 0, 7, 0)
            pen.text((x - ink_left, top + row * LINE_HEIGHT + 10), character, 1, font, anchor="ls")
            x += ink_right - ink_left + 1
    card[np.array(page)] = WHITE


def halve_light(area):
    half = lightness_of(area) / 2
    area[:] = np.where(is_red(area), red(half), grey(half))


def drawing_card():
    random = np.random.default_rng(4)
    card = blank(*SIZE, BLACK)
    card[::GRID_PITCH, :] = card[:, ::GRID_PITCH] = GRID_INK

    panel(card, 16, 16, 160, 16)[:] = grey_ramp(160)
    panel(card, 16, 40, 16, 136)[:] = grey_ramp(136)[:, None]
    framed(card, 40, 40, grey(fan(FAN_SIDE)), WHITE)
    panel(card, 184, 16, 312, 16)[:] = sweep(312)
    framed(card, 184, 40, noise_strip(312, 32, random), RED_LAST)
    framed(card, 184, 80, regions(312, 96, random), RED_LAST)

    dimmed_grid = panel(card, 16, 192, 312, 152) // 4
    framed(card, 16, 192, np.where(circles(312, 152), WHITE, dimmed_grid), WHITE)
    framed(card, 336, 192, smooth_fan(), RED_LAST)
    panel(card, 336, 328, 160, 16)[:] = red_ramp(160)
    panel(card, 480, 192, 16, 128)[:] = red_ramp(128)[:, None]
    letters = [chr(code) for code in range(1024) if chr(code).isalnum()]
    write(card, 16, 352, "".join(random.choice(letters, 57)))

    halve_light(panel(card, 20, 20, 400, 300))
    write(card, 30, 30, "Alpha : 128")
    write(card, 35, 45, "AbCdEf\n123456\n--__-.\n|||\\")
    return card


def main():
    save_picture("graphic/images/misc/Scene_dummy.png", drawing_card())
