"""The waiter: a barbed spearhead with one slit of an eye, which drops on the ship."""
import numpy as np

from sprites.animation import Animation
from sprites.sculpt import BLOOD, BONE, STEEL, Model, flipped

OUTER_BARB = [(2, 9), (11, -2), (13, -17), (8, -6), (2, -3)]
INNER_BARB = [(1, -2), (6, -9), (6, -22), (3, -12), (0, -9)]
SPINE = [(0, -24), (2, -10), (-2, -10)]
BLADE = [(0, -14), (7, -3), (4, 9), (0, 24), (-4, 9), (-7, -3)]
HITBOX = [[(0, 21), (-11, -3), (-6, -14), (6, -14), (11, -3)]]


def _draw():
    model = Model(29, 51)
    model.add(model.plate(SPINE), BLOOD, 0.2)
    for side in (-1, 1):
        model.add(model.plate(flipped(INNER_BARB, side)), STEEL, 0.2)
        model.add(model.plate(flipped(OUTER_BARB, side)), BONE, 0.2)
    blade = model.add(model.plate(BLADE, 0.8), BONE, 0.15)
    for groove in (9, 13):
        model.ink(blade & (model.y + np.abs(model.x) == groove), "1")
    model.add(model.ball((0, -2), 2.6, 5.5), BLOOD, 0.45)
    model.ink((model.x == 0) & (np.abs(model.y + 2) <= 3), "0")
    return model.picture


def animations():
    return [Animation("enemy.cosmic.waiter", [_draw()], hitbox=HITBOX)]
