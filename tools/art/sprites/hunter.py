"""The hunter: an armoured lens inside a rotor of three scythes."""
import numpy as np

from common import rotated
from sprites.animation import Animation, cycle, round_hitbox
from sprites.sculpt import BLOOD, BONE, IRON, STEEL, Model, curve

BLADE_ANGLES = (0, 120, 240)
BLADE_BACK = [(4, -9), (24, -14), (30, 2), (18, 18)]
BLADE_EDGE = [(18, 18), (21, 5), (17, -1), (7, 3)]
BLADE_SPUR = [(13, -8), (22, -14), (20, -4)]
BLADE_HITBOX = [(6, -8), (18, -8), (23, 1), (19, 14)]
SHELL_RADIUS = 10.5


def _turned(points, degrees):
    return np.column_stack(rotated(*np.array(points, float).T, -degrees))


def _rotor():
    model = Model(55, 55)
    outline = np.vstack([curve(BLADE_BACK, 12), curve(BLADE_EDGE, 12)])
    for angle in BLADE_ANGLES:
        model.add(model.plate(_turned(BLADE_SPUR, angle)), BLOOD, 0.35)
        relief = model.plate(_turned(outline, angle), 0.25)
        # The rotor spins, so its shine follows the whetted edge and not the light.
        edge = model.tube(_turned(curve(BLADE_EDGE), angle), [3.2, 2.6, 1]) > 0
        back = model.tube(_turned(curve(BLADE_BACK), angle), [1.5, 1.5]) > 0
        model.add(relief, STEEL, 0.6 * edge + 0.3 * back)
    return model.picture


def _body(phase):
    model = Model(25, 25)
    shell = model.add(model.ball((0, 0), SHELL_RADIUS), BONE, -0.05)
    model.ink(shell & (np.abs(model.x) == np.abs(model.y)), "1")
    model.add(model.ball((0, 0), 6.5)[::-1, ::-1], IRON, -0.1, rim=False)
    model.add(model.ball((0, 0), 4.6), BLOOD, 0.3 + 0.15 * np.sin(phase))
    model.ink(model.distance() < 1.9 + 0.9 * np.sin(phase), "0")
    model.ink(model.distance((-2, -2)) < 0.5, "9")
    return model.picture


def animations():
    return [
        Animation("enemy.cosmic.hunter", cycle(_body, 6), 0.09, hitbox=round_hitbox(SHELL_RADIUS)),
        Animation("enemy.cosmic.hunter.rotor", [_rotor()], directions=72,
                  hitbox=[_turned(BLADE_HITBOX, angle).tolist() for angle in BLADE_ANGLES]),
    ]
