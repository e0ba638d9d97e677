"""Illaen: a medusa with a red heart under its ribbed bell."""
import numpy as np

from sprites.animation import Animation, cycle
from sprites.sculpt import BLOOD, BONE, IRON, STEEL, Model

# Where it hangs from, length, girth, material.
TENDRILS = [(-12, 22, 1.2, IRON), (12, 22, 1.2, IRON), (-7, 30, 1.7, STEEL), (7, 30, 1.7, STEEL), (0, 35, 2.6, BLOOD)]
HEM = -9


def _draw(phase):
    model = Model(43, 63)
    along = np.linspace(0, 1, 48)
    for root, length, girth, material in TENDRILS:
        x = root * (1 + 0.25 * along * np.sin(phase - 1.5)) + 3 * along * np.sin(phase - 7 * along + root / 5)
        model.add(model.tube(np.c_[x, HEM + 3 + length * along], [girth, 0.8 * girth, 0.6]), material, 0.3)

    width, height = 16.5 + 1.5 * np.sin(phase), 18 - 1.5 * np.sin(phase)
    bell = model.ball((0, HEM), width, height)
    model.add(model.ball((0, HEM + 1), width - 2, 4.5), IRON, -0.1)
    ribs = np.abs(np.cos(3.5 * np.arctan2(model.x, bell + 1e-6)))
    model.add(np.where(model.y < HEM - 1 + 3 * ribs, bell + 1.2 * ribs * (bell > 0), 0), BONE, -0.25 * (ribs < 0.3))
    model.add(model.ball((0, HEM - 7), 3.6 + 0.6 * np.cos(phase), 5.2), BLOOD, 0.25)
    return model.picture


def animations():
    return [Animation("enemy.illaen", cycle(_draw, 10), 0.1,
                      hitbox=[[(0, -25), (12, -20), (16, -8), (6, 10), (-6, 10), (-16, -8), (-12, -20)]])]
