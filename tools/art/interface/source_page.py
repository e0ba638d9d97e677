"""A page of the game's own source, set in the small bitmap font. It is one of the menu's backgrounds."""
import re

from common import BLACK, RESOURCES, blank, grey, red, save_picture
from interface.microfonts import HEIGHT, WIDTH, read_glyphs

SOURCE = RESOURCES.parent / "src/game/bgp/legacy/moire.cpp"
FIRST_LINE = "const Wheel_figure plain_wheels"
PAGE = (512, 384)
PITCH_X, PITCH_Y = WIDTH + 1, HEIGHT + 2
TOP = 4
GUTTER = 5  # in characters

PLAIN, LINE_NUMBER, RULE = grey(0.5), grey(0.25), red(0.35)
#: Where two kinds overlap, the later one holds.
SYNTAX = [
    (r"\b\w+(?=\()", grey(0.8)),
    (r"\b\d[\d.]*f?\b", grey(0.95)),
    (r"\b(?:const|constexpr|double|for|if|int|namespace|real|return|struct|true|false|void)\b", red(0.9)),
    (r"//.*", grey(0.3)),
]


def inks_of(line):
    inks = [PLAIN] * len(line)
    for pattern, ink in SYNTAX:
        for match in re.finditer(pattern, line):
            inks[match.start():match.end()] = [ink] * len(match[0])
    return inks


def source_page():
    glyphs = read_glyphs()
    page = blank(*PAGE, BLACK)
    page[:, (GUTTER - 1) * PITCH_X + 1] = RULE

    lines = SOURCE.read_text(encoding="utf-8").splitlines()
    first = next(index for index, line in enumerate(lines) if line.startswith(FIRST_LINE))
    for row, line in enumerate(lines[first:first + (PAGE[1] - TOP) // PITCH_Y]):
        text = f"{first + row + 1:{GUTTER - 1}} {line}"
        for column, (character, ink) in enumerate(zip(text, [LINE_NUMBER] * GUTTER + inks_of(line))):
            if character in glyphs:
                page[TOP + row * PITCH_Y:, column * PITCH_X:][:HEIGHT, :WIDTH][glyphs[character]] = ink
    return page


def main():
    save_picture("graphic/images/misc/bgp_self_code.png", source_page())
