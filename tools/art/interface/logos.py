"""The main menu's logos and their list.

The menu draws a logo as its difference from a dark panel, so black vanishes and mid greys are weak:
the letters are near white and stand apart from their ornament by a clear gap. The menu enlarges a
picture of up to 127 x 63 twice, of up to 63 x 31 four times and of up to 31 x 15 eight times.
"""
import numpy as np

from common import (CLEAR, WHITE, blank, blur, coordinates, diffuse_light, dither, from_grid, grey, red, save_json,
                    save_picture)
from interface import lettering
from interface.masks import depth_inside, disc, polygons, shifted, strokes, swollen

FOLDER = "graphic/images/main logos"
SIZE = (256, 136)


def word(size, left, top, scale, slant=0.0):
    """The masks of the letters and of the full stops."""
    return [polygons(size, lettering.placed(part, left, top, scale, slant))
            for part in (lettering.letters(), lettering.dots())]


def chiselled(mask, width):
    """Bright metal whose edges catch the light."""
    facing = diffuse_light(blur(depth_inside(mask, width), 0.8))
    return grey(np.select([facing > 0.6, facing > 0.36], [1.0, 0.92], 0.68))


def stamp(picture, mask, ink, gap=0):
    """Prints `ink` through the mask, after clearing a gap around it."""
    picture[swollen(mask, gap)] = CLEAR
    np.copyto(picture, ink, where=mask)


def blade():
    """Leaning steel letters over a red slash."""
    picture = blank(*SIZE)
    letters, dots = word(SIZE, 12, 22, 0.8, slant=0.2)
    slashes = [[(0, 112), (150, 42), (256, 8), (160, 62)], [(40, 122), (170, 70), (250, 44), (172, 77)]]
    stamp(picture, polygons(SIZE, slashes), red(0.9))
    stamp(picture, letters, chiselled(letters, 4), gap=3)
    stamp(picture, dots, red(1), gap=3)
    return picture


def sunset():
    """The name across a red sun that sinks in slats."""
    picture = blank(*SIZE)
    _, y = coordinates(*SIZE)
    slats = y % 7 >= (y - 50) / 17
    stamp(picture, disc(SIZE, (127.5, 68), 64) & slats, red(1.08 - 0.45 * dither(y / SIZE[1], 5)))
    letters, dots = word(SIZE, 18, 34, 0.76)
    stamp(picture, letters | dots, grey(1 - 0.3 * dither((y - 50) / 70, 4)), gap=3)
    return picture


def monolith():
    """Letters that throw a long red body behind them."""
    picture = blank(*SIZE)
    letters, dots = word(SIZE, 6, 16, 0.78)
    face = letters | dots
    depth = 18
    for step in range(depth, 0, -1):
        body = shifted(face, step, step)
        stamp(picture, body, red(0.5 + 0.5 * dither(np.full(face.shape, 1 - step / depth), 3)))
    stamp(picture, face, WHITE, gap=1)
    return picture


def orbit():
    """A ring that passes behind the name and comes round in front of it."""
    picture = blank(*SIZE)
    x, y = coordinates(*SIZE)
    across = (y - 70) + (x - 128) * 0.2
    ring = (np.hypot((x - 128) / 126, across / 46) < 1) & (np.hypot((x - 128) / 119, (across + 3) / 40) > 1)
    letters, dots = word(SIZE, 31, 30, 0.67, slant=0.12)
    stamp(picture, ring, red(1))
    stamp(picture, letters | dots, chiselled(letters | dots, 3), gap=2)
    front = ring & (across > 0)
    picture[swollen(front, 2) & (letters | dots)] = CLEAR
    stamp(picture, front, red(1))
    return picture


def signal():
    """The name on a failing screen: scan lines, torn bands and a red ghost."""
    size = (126, 60)
    picture = blank(*size)
    letters, dots = word(size, 7, 7, 0.39)
    face = letters | dots
    for top, bottom, slip in [(12, 14, 3), (24, 27, -2), (37, 38, 4)]:
        face[top:bottom] = shifted(face, slip, 0)[top:bottom]
    _, y = coordinates(*size)
    streaks = strokes(size, [[(0, 13), (22, 13)], [(98, 25), (125, 25)], [(2, 37), (40, 37)], [(104, 33), (118, 33)]])
    stamp(picture, streaks | shifted(face, -2, 1), red(1))
    stamp(picture, face, grey(np.where(y % 2, 0.78, 1)))
    return picture


def watcher():
    """Block letters; the V holds an eye."""
    return from_grid("""
        999....999..999...................999.99999999999999
        999...9999..999......fffffff......999.99999999999999
        999..9999...9999...fff.....fff...9999.88888999988888
        999.9999.....999..ff...999...ff..999.......9999.....
        9999999......999.ff...99.99...ff.999.......9999.....
        999999.......9999.ff..99.99..ff.9999.......9999.....
        99999.........999..ff..999..ff..999........9999.....
        99999.........9999..ff.....ff..9999........9999.....
        888888.........8888...fffff...8888.........8888.....
        8888888.........8888.........8888..........8888.....
        888.8888.........8888...f...8888...........8888.....
        888..8888.........8888..f..8888............8888.....
        777...7777.........7777...7777.............7777.....
        777....777..fff.....7777.7777.....fff......7777.....
        777....777..fff......7777777......fff......7777.....
        777....777..fff.......77777.......fff......7777.....
        77.....................777..................77......
        7.......................7...........................
    """)


LOGOS = [blade, sunset, monolith, orbit, signal, watcher]


def main():
    paths = [f"{FOLDER}/{logo.__name__}.png" for logo in LOGOS]
    for path, logo in zip(paths, LOGOS):
        save_picture(path, logo())
    save_json(f"{FOLDER}/list.json", {"logos": paths})
