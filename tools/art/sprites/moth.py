"""The tutorial's enemy: a small moth that flutters down the screen."""
import numpy as np

from sprites.animation import Animation, cycle
from sprites.sculpt import BLOOD, BONE, IRON, STEEL, Model, curve, flipped

FORE_WING = [(1, 3), (8, 7), (15, 8), (13, 1), (8, -2), (1, -2)]
HIND_WING = [(1, 0), (9, -2), (11, -7), (9, -12), (4, -7), (1, -4)]
FEELER = [(1, 7), (2, 11), (5, 11)]


def _draw(phase):
    model = Model(35, 27)
    spread = 0.82 + 0.18 * np.cos(phase)
    for side in (-1, 1):
        model.add(model.plate(flipped(HIND_WING, side * spread), 0.6), IRON, 0.2)
        wing = model.add(model.plate(flipped(FORE_WING, side * spread), 0.7, 1.6), STEEL, 0.3)
        model.ink(wing & (model.distance((round(side * spread * 9.5), 3)) < 1.9), "0")
        model.ink(wing & (model.distance((round(side * spread * 9.5), 3)) < 1.1), "d")
        model.add(model.tube(curve(flipped(FEELER, side)), [0.6, 0.6]), BONE, 0.2)
    model.add(model.tube(curve([(0, -9), (0, 3)]), [0.8, 2.4, 2.8]), BONE, 0.1 - 0.35 * (model.y % 3 == 0))
    model.add(model.ball((0, 6), 2.5), BLOOD, 0.3)
    return model.picture


def animations():
    return [Animation("enemy.tutorial", cycle(_draw, 6), 0.06, hitbox=[[(-11, 7), (-8, -7), (8, -7), (11, 7)]])]
