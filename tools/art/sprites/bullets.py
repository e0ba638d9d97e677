"""Bullets. The enemies' are red and white inside a black rim; the ship's are thin and grey."""
import numpy as np

from common import CLEAR, INKS, centred_coordinates, from_grid, outlined
from sprites.animation import Animation, round_hitbox, squared

# A light core that brightens towards the head, in a dark rim that parts it from a bright sky. The dark pixel
# beyond the head keeps the rim whole there when the engine turns the shot.
SHOT = "34566778888880"

DIAMOND = ["""
.....f.....
....fff....
...ff9ff...
..ff999ff..
.ff99999ff.
ff9999999ff
.ff99999ff.
..ff999ff..
...ff9ff...
....fff....
.....f.....
""", """
.....f.....
....fff....
...fffff...
..fff9fff..
.fff999fff.
fff99999fff
.fff999fff.
..fff9fff..
...fffff...
....fff....
.....f.....
"""]

# Round bullets as rings: one ink for each pixel of distance from the centre, one string to a frame.
PELLET = ["999ff", "9999f"]
ORB = ["999ffe", "9999ff", "999fff", "99fffe"]
WAVE = ["999fdbdf9", "9999fdbff", "ff999fdff", "99ff99fef", "999fef9ff", "99fdbdf9f"]


def _ringed(rings):
    size = 2 * len(rings) - 1
    ring = np.rint(np.hypot(*centred_coordinates(size, size))).astype(int)
    return outlined(np.array([INKS[ink] for ink in rings] + [CLEAR], np.uint8)[ring.clip(0, len(rings))])


def animations():
    return [
        Animation("bullet.player.small", [squared(outlined(from_grid(SHOT)))], directions=72,
                  hitbox=[[(-5, -2), (5, -2), (5, 2), (-5, 2)]]),
        Animation("bullet.diamond", [outlined(from_grid(grid)) for grid in DIAMOND], 0.08,
                  hitbox=round_hitbox(3.5, 4)),
        Animation("bullet.pellet", list(map(_ringed, PELLET)), 0.12, hitbox=round_hitbox(3, 6)),
        Animation("bullet.orb", list(map(_ringed, ORB)), 0.07, hitbox=round_hitbox(4, 6)),
        Animation("bullet.sphere.wave", list(map(_ringed, WAVE)), 0.08, hitbox=round_hitbox(7)),
    ]
