"""What does no harm: blasts, shock rings, debris, sparks and stars. None is round, small and bright."""
import numpy as np

from common import CLEAR, INKS, bayer, centred_coordinates, fractal_noise, from_grid, outlined
from sprites.animation import Animation, squared
from sprites.sculpt import STEEL, Model

# From the coolest smoke to the flash. Small blasts have no red, or they would pass for bullets.
FIRE = "12abcd799"
SMOKE = "122345679"

SPARK = ["223456789", ".1234567.", "...12345.", ".....123."]

SHARDS = [[(-4, -2), (4, -1), (-1, 2)], [(-4, 1), (-1, -2), (4, -2), (0, 0), (-1, 3)]]

# A shot's end: a flash whose rays run out and fade, each in a dark rim that keeps it apart from a grey hull.
# Never round or filled, so that it cannot pass for a bullet.
HIT = ["""
...........
...........
...........
....6.6....
.....8.....
...68886...
.....8.....
....6.6....
...........
...........
...........
""", """
...........
.....6.....
.....7.....
...6...6...
....7.7....
.678...876.
....7.7....
...6...6...
.....7.....
.....6.....
...........
""", """
.....5.....
.....7.....
..5..6..5..
...7...7...
...........
576.....675
...........
...7...7...
..5..6..5..
.....7.....
.....5.....
""", """
.....4.....
...........
.4.......4.
..5.....5..
...........
5.........5
...........
..5.....5..
.4.......4.
...........
.....4.....
"""]

# The inks of a star's rays from its centre outwards, one string to a frame.
STAR = ["2", "31", "531", "65321", "531", "42", "31", "2"]


def _blast(radius, inks, seed, count):
    """A ragged fireball that swells, cools and is eaten away from within."""
    x, y = centred_coordinates(2 * radius + 1, 2 * radius + 1)
    grain = bayer(x.shape, 4) - 0.5
    frames = []
    for age in np.linspace(0, 1, count):
        size = radius * (0.5 + 0.4 * age ** 0.5)
        billows = fractal_noise(2.2 * x / size, 2.2 * y / size, seed, 3)
        reach = np.hypot(x, y) / size + 0.45 * billows
        hollow = 1.35 * age - 0.45 + 0.7 * billows + 0.25 * age * grain
        heat = 1.45 - 1.05 * age ** 0.7 - 0.55 * reach ** 2 - 0.6 * billows + 0.12 * grain
        fire = from_grid(inks)[0, np.clip(heat * len(inks) * 0.8, 0, len(inks) - 1).astype(int)]
        frames.append(np.where((reach < 1) & (reach > hollow) & (np.hypot(x, y) <= radius), fire, CLEAR))
    return [frame.astype(np.uint8) for frame in frames]


def _shock_ring(radius, inks):
    x, y = centred_coordinates(2 * radius + 1, 2 * radius + 1)
    frames = []
    for age, ink in zip(np.linspace(0.12, 1, len(inks)), inks):
        behind = radius * age ** 0.6 - np.hypot(x, y)
        density = np.where(behind < 1, 1.4 - age, (1 - age) * (0.5 - behind / 12))
        frames.append(np.where((behind >= 0) & (density > bayer(x.shape, 4)), INKS[ink], CLEAR).astype(np.uint8))
    return frames


def _tumbling(corners, count=8):
    """A splinter of hull that turns over and fades."""
    frames = []
    for index in range(count):
        model, age = Model(11, 11), index / count
        point = (np.array(corners) @ (1, 1j)) * np.exp(5j * age) * (1 - 0.6 * age)
        model.add(model.plate(np.c_[point.real, point.imag]), STEEL, 0.3 - 0.5 * age, rim=False)
        frames.append(model.picture)
    return frames


def _star(rays):
    picture = np.full((2 * len(rays) - 1,) * 2, CLEAR, np.uint8)
    picture[len(rays) - 1] = picture[:, len(rays) - 1] = from_grid(rays[:0:-1] + rays)[0]
    return picture


def animations():
    return [
        Animation("particle.blast.small", _blast(12, SMOKE, 3, 7), 0.04, directions=4),
        Animation("particle.blast.large", _blast(24, FIRE, 8, 10), 0.045, directions=4),
        Animation("particle.shock.ring", _shock_ring(84, "987765443322"), 0.03),
        Animation("particle.shard.a", _tumbling(SHARDS[0]), 0.08, directions=4),
        Animation("particle.shard.b", _tumbling(SHARDS[1]), 0.1, directions=4),
        Animation("particle.spark", [squared(from_grid(inks)) for inks in SPARK], 0.08, directions=24),
        Animation("particle.hit", [outlined(from_grid(grid)) for grid in HIT], 0.04),
        Animation("particle.blink.star", [_star(rays) for rays in STAR], 0.11),
    ]
