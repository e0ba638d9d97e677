"""The player's ship: a bright chevron, lit from the left."""
from common import from_grid, outlined, paste
from sprites.animation import Animation

HULL = """
..............9..............
.............997.............
.............997.............
............99977............
.......9...9991777...7.......
.......9..9991f1777..7.......
.......9.99991d17777.7.......
......99999981b16777777......
.....9999859981677467777.....
....999988599987774667777....
...99ee988598886674667dd77...
..99ee9874.5737254.3567dd77..
.9999874....2.2.2....3567777.
999864.................366777
9853.....................2467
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
