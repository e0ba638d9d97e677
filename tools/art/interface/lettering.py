"""The letters K, V and T as outlines, shared by the logos and the icons. A letter is 100 units high."""

# Each letter is a list of polygons; a stencil gap parts the stem from the arms.
K = [[(0, 0), (24, 0), (24, 86), (0, 110)], [(29, 42), (60, 0), (88, 0), (53, 47), (90, 100), (61, 100), (29, 54)]]
V = [[(0, 0), (26, 0), (48, 66), (70, 0), (96, 0), (58, 100), (48, 122), (38, 100)]]
T = [[(8, 0), (94, 0), (86, 22), (0, 22)], [(33, 27), (57, 27), (57, 86), (33, 110)]]

PLACES = [(K, 0), (V, 96), (T, 194)]
DOT_CENTRES = [(109, 89), (196, 89)]
DOT_RADIUS = 12


def letters():
    """The polygons of the three letters, side by side."""
    return [[(x + left, y) for x, y in polygon] for letter, left in PLACES for polygon in letter]


def dots():
    """The two full stops, as diamonds."""
    r = DOT_RADIUS
    return [[(x - r, y), (x, y - r), (x + r, y), (x, y + r)] for x, y in DOT_CENTRES]


def placed(polygons, left, top, scale, slant=0.0):
    """Scales and moves polygons; `slant` leans them to the right about their middle height."""
    return [[(left + (x + (50 - y) * slant) * scale, top + y * scale) for x, y in polygon] for polygon in polygons]
