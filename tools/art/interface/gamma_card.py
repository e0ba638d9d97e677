"""The picture by which the player sets the gamma.

Alternate black and white rows give half of full light on any monitor. The disc among them is the grey
that gives the same at a gamma of 2.2, so it melts into the rows when the setting is right. Below,
every one of the darkest and the lightest steps should be told from its neighbours.
"""
import numpy as np

from common import BLACK, WHITE, coordinates, grey, red, save_picture
from interface.masks import disc

INNER_SIDE = 120
HALF_LIGHT = 0.5 ** (1 / 2.2)
STEPS = 8
STRIP_HEIGHT = 12


def gamma_card():
    field_size = (INNER_SIDE, INNER_SIDE - 3 * STRIP_HEIGHT)
    _, y = coordinates(*field_size)
    middle = (np.array(field_size) - 1) / 2
    field = np.where(disc(field_size, middle, 30), grey(HALF_LIGHT), grey(y % 2))

    step = np.tile(np.arange(INNER_SIDE) * STEPS // INNER_SIDE, (STRIP_HEIGHT, 1)) / (STEPS - 1)
    strips = [grey(0.2 * step), grey(0.8 + 0.2 * step), red(0.1 + 0.9 * step)]
    card = np.pad(np.vstack([field] + strips), 3, constant_values=BLACK)
    return np.pad(card, 1, constant_values=WHITE)


def main():
    save_picture("graphic/images/misc/gamma test.png", gamma_card())
