"""The two bitmap fonts: all of ASCII in 3 x 5 pixels, set at a pitch of 4 x 6."""
import numpy as np

from common import BLACK, WHITE, save_json, save_picture

FOLDER = "graphic/fonts/microfont mono"
WIDTH, HEIGHT = 3, 5
COLUMNS, ROWS, GAP = 16, 8, 1

#: Strips of glyphs under the characters that they show. The last one, DEL, stands for all beyond ASCII.
STRIPS = {
    "!\"#$%&'()*+,-./": """
        .#. #.# #.# .## #.# .#. .#. ..# #.. ... ... ... ... ... ..#
        .#. #.# ### ##. ..# #.# .#. .#. .#. #.# .#. ... ... ... ..#
        .#. ... #.# .#. .#. .#. ... .#. .#. .#. ### ... ### ... .#.
        ... ... ### .## #.. #.# ... .#. .#. #.# .#. .#. ... ... #..
        .#. ... #.# ##. #.# .## ... ..# #.. ... ... #.. ... .#. #..""",
    "0123456789:;<=>?": """
        ### .#. ### ### #.# ### ### ### ### ### ... ... ..# ... #.. ##.
        #.# ##. ..# ..# #.# #.. #.. ..# #.# #.# .#. .#. .#. ### .#. ..#
        #.# .#. ### .## ### ### ### .#. ### ### ... ... #.. ... ..# .#.
        #.# .#. #.. ..# ..# ..# #.# .#. #.# ..# .#. .#. .#. ### .#. ...
        ### ### ### ### ..# ### ### .#. ### ### ... #.. ..# ... #.. .#.""",
    "@ABCDEFGHIJKLMNO": """
        .#. .#. ##. .## ##. ### ### .## #.# ### ..# #.# #.. #.# ##. .#.
        #.# #.# #.# #.. #.# #.. #.. #.. #.# .#. ..# #.# #.. ### #.# #.#
        #.# ### ##. #.. #.# ##. ##. #.# ### .#. ..# ##. #.. ### #.# #.#
        #.. #.# #.# #.. #.# #.. #.. #.# #.# .#. #.# #.# #.. #.# #.# #.#
        .## #.# ##. .## ##. ### #.. .## #.# ### .#. #.# ### #.# #.# .#.""",
    "PQRSTUVWXYZ[\\]^_": """
        ##. .#. ##. .## ### #.# #.# #.# #.# #.# ### .## #.. ##. .#. ...
        #.# #.# #.# #.. .#. #.# #.# #.# #.# #.# ..# .#. #.. .#. #.# ...
        ##. #.# ##. .#. .#. #.# #.# ### .#. .#. .#. .#. .#. .#. ... ...
        #.. ##. #.# ..# .#. #.# #.# ### #.# .#. #.. .#. ..# .#. ... ...
        #.. .## #.# ##. .#. ### .#. #.# #.# .#. ### .## ..# ##. ... ###""",
    "`abcdefghijklmno": """
        #.. ... #.. ... ..# ... ..# ... #.. .#. ..# #.. ##. ... ... ...
        .#. .## ##. .## .## .#. .#. ### #.. ... ... #.# .#. #.# ##. .#.
        ... #.# #.# #.. #.# ### ### #.# ##. ##. ..# ##. .#. ### #.# #.#
        ... #.# #.# #.. #.# #.. .#. .## #.# .#. ..# #.# .#. ### #.# #.#
        ... .## ##. .## .## .## .#. ##. #.# ### ##. #.# .## #.# #.# .#.""",
    "pqrstuvwxyz{|}~\x7f": """
        ... ... ... ... .#. ... ... ... ... ... ... .## .#. ##. ... ###
        ##. .## #.# .## ### #.# #.# #.# #.# #.# ### .#. .#. .#. ..# ###
        #.# #.# ##. ##. .#. #.# #.# ### .#. .## .#. #.. .#. ..# ### ###
        ##. .## #.. ..# .#. #.# #.# ### .#. ..# #.. .#. .#. .#. #.. ###
        #.. ..# #.. ##. ..# .## .#. .#. #.# ##. ### .## .#. ##. ... ###""",
}


def read_glyphs():
    glyphs = {}
    for characters, strip in STRIPS.items():
        rows = [line.split() for line in strip.strip().splitlines()]
        for character, glyph in zip(characters, zip(*rows), strict=True):
            glyphs[character] = np.array([list(row) for row in glyph]) == "#"
    return glyphs


def sheet(glyphs):
    """White on black, column by column. The space and the control characters stay blank."""
    picture = np.full((ROWS * (HEIGHT + GAP) - GAP, COLUMNS * (WIDTH + GAP) - GAP), BLACK, np.uint8)
    for character, glyph in glyphs.items():
        column, row = divmod(ord(character), ROWS)
        x, y = column * (WIDTH + GAP), row * (HEIGHT + GAP)
        picture[y:y + HEIGHT, x:x + WIDTH][glyph] = WHITE
    return picture


def main():
    mixed = read_glyphs()
    capitals = {character: mixed[character.upper()] for character in mixed}
    for name, glyphs in (("downcase", mixed), ("upcase", capitals)):
        save_picture(f"{FOLDER}/{name}.png", sheet(glyphs))
        save_json(f"{FOLDER}/{name}.json", {
            "glyph": {"w": WIDTH, "h": HEIGHT, "space_w": 1, "space_h": 1},
            "glyphs_file": f"{FOLDER}/{name}.png",
            "grid": {"w": COLUMNS, "h": ROWS, "space": GAP},
        })
