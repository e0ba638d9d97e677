"""The player's ship: a bright chevron, lit from the left."""
from common import from_grid, outlined, paste
from sprites.animation import Animation

HULL = """
..............9..............
.............997.............
.............997.............
............99976............
.......8...9981765...6.......
.......9..9981f1655..6.......
.......9.99981d16665.6.......
.......9999881b1666665.......
......99988498176366655......
.....9998849998776366655.....
....99ee854888766535dd665....
...99ee85..5737354..4dd665...
..99885.....2.2.2.....44665..
.9975...................4565.
985.......................455
"""

FLAMES = ["""
e.9.e
c.f.c
..d..
""", """
f.9.f
..9..
..f..
""", """
d.f.d
..d..
.....
""", """
f.9.f
d.e.d
..c..
"""]
FLAME_CORNER = (13, 13)

# Only the cockpit can be hit, so that a bullet may graze a wing.
HITBOX = [[(0, 1), (4, 7), (3, 10), (-3, 10), (-4, 7)]]


def animations():
    hull = outlined(from_grid(HULL))
    frames = [paste(hull.copy(), from_grid(flame), *FLAME_CORNER) for flame in FLAMES]
    return [Animation("player.boo.dark", frames, 0.05, hitbox=HITBOX, origin=(15, 2))]
