"""The snake: a skull with snapping mandibles, and the vertebrae that follow it. Both face right."""
import numpy as np

from sprites.animation import Animation, cycle, round_hitbox
from sprites.sculpt import BLOOD, BONE, STEEL, Model, curve, flipped

DIRECTIONS = 32
HORN = [(-2, 5), (-7, 12), (-17, 11)]
SKULL = [(12, 0), (9, 4), (1, 8), (-7, 7), (-12, 0), (-7, -7), (1, -8), (9, -4)]
EYE = [(6, 3), (1, 5), (-2, 5), (1, 2.5)]
VERTEBRA = [(7, 0), (3, 5), (-6, 6), (-3, 0), (-6, -6), (3, -5)]


def _head(phase):
    model = Model(43, 43)
    gape = 4.5 + 2.5 * np.sin(phase)
    for side in (-1, 1):
        model.add(model.tube(curve(flipped(HORN, y=side)), [3, 2, 0.6]), STEEL, 0.25)
        mandible = [(3, 5), (13, 7 + gape), (19, gape - 1)]
        model.add(model.tube(curve(flipped(mandible, y=side)), [2.6, 2, 0.6]), BONE, 0.25)
    model.add(model.tube(curve([(8, 0), (9 + gape, 0)]), [2, 0.6]), BLOOD, 0.3)
    model.add(model.plate(SKULL, 0.7), STEEL, 0.2)
    for side in (-1, 1):
        model.add(model.plate(flipped(EYE, y=side)), BLOOD, 0.8)
    return model.picture


def _tail(phase):
    model = Model(27, 27)
    for side in (-1, 1):
        rib = [(0, 3), (1, 9), (-5 + 3 * np.sin(phase), 11)]
        model.add(model.tube(curve(flipped(rib, y=side)), [2, 1.4, 0.6]), BONE, 0.15)
    model.add(model.plate(VERTEBRA, 0.7), STEEL, 0.08)
    model.ink((model.y == 0) & (np.abs(model.x - 1) <= 2), "d")
    return model.picture


def animations():
    return [
        Animation("enemy.snake.head", cycle(_head, 4), 0.09, DIRECTIONS,
                  hitbox=[[(14, -4), (14, 4), (0, 8), (-10, 4), (-10, -4), (0, -8)]]),
        Animation("enemy.snake.tail", cycle(_tail, 4), 0.11, DIRECTIONS, hitbox=round_hitbox(6, 6)),
    ]
