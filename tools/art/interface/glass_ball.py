"""The red glass ball that bounces through the palette and effect scenes."""
import numpy as np

from common import CLEAR, WHITE, centred_coordinates, grey, red, rotated, save_picture, smoothstep
from interface.masks import layered

SIDE = 48


def glass_ball():
    x, y = (axis / (SIDE / 2) for axis in centred_coordinates(SIDE, SIDE))
    radius = np.hypot(x, y)
    towards_light, sideways = rotated(x, y, -130)

    # Glass gathers the light on the side away from the lamp, and mirrors the room along its edge.
    gathered = smoothstep(1.05, 0.1, np.hypot(towards_light + 0.55, sideways * 0.8))
    body = (0.2 + 0.85 * gathered) * (1 - 0.7 * smoothstep(0.78, 0.95, radius))
    edge = (radius > 0.9) * (0.35 + 0.45 * abs(towards_light) ** 3)

    window = (abs(radius - 0.62) < 0.15) & (towards_light > 0) & (abs(sideways) < 0.52 * radius)
    panes = window & (abs(sideways + 0.08) > 0.03)
    glint = (abs(radius - 0.74) < 0.035) & (towards_light < -0.66)
    return layered(red(np.maximum(body, edge)), (glint, WHITE), (panes, grey(0.45 + 0.8 * radius)),
                   (radius > 0.96, red(0.1)), (radius > 1, CLEAR))


def main():
    save_picture("graphic/images/misc/red glass ball.png", glass_ball())
