"""The last galaxy, which fades in over the final waves: a ring with spokes, like a vast eye."""
import numpy as np

from common import centred_coordinates, fractal_noise, ridged_noise, smoothstep
from space.sky import bell, disc_coordinates, exposed, stars, swirled, to_layer

WIDTH, HEIGHT = 576, 310
RADIUS = 275
TILT = 7
SEED = 45


def paint():
    x, y = centred_coordinates(WIDTH, HEIGHT)
    distance, angle = disc_coordinates(x, y, RADIUS, TILT, 0.47)
    u, v = swirled(distance, angle, 1.6)
    ragged = distance + 0.1 * fractal_noise(4 * u, 4 * v, SEED)
    clumps = (1 + 1.7 * fractal_noise(14 * u, 14 * v, SEED + 1, 4, 0.65)).clip(0)

    # Two arms leave the ring at opposite sides and wrap around it like lids.
    lids = (0.5 + 0.5 * np.cos(2 * (angle - 9 * np.log(ragged.clip(0.01))))) ** 2
    ring = bell(ragged - 0.78, 0.15) * (0.25 + lids) * clumps

    reach, turn = disc_coordinates(x, y, 92, TILT, 0.9)
    turn = turn + 0.35 * reach
    fibres = ridged_noise(5 * np.cos(turn) + 0.5 * reach, 5 * np.sin(turn), SEED + 2, 4, 0.6) ** 2.5
    iris = smoothstep(0.3, 0.42, reach) * smoothstep(1.15, 0.6, reach) * (0.08 + fibres) + 0.5 * bell(reach - 0.4, 0.05)
    veil = smoothstep(0.9, 1.3, reach) * smoothstep(0.8, 0.5, distance) * clumps

    dust = 1.6 * smoothstep(0.6, 0.85, ridged_noise(7 * u, 7 * v, SEED + 3, 4, 0.6)) * smoothstep(0.8, 1.2, reach)
    light = (0.5 * ring + 0.06 * veil) * np.exp(-dust) + 0.85 * iris * (0.6 + 0.4 * clumps)
    return to_layer(exposed(light - 0.01, 0.55) + stars(0.06 * ring, SEED, 0.35) * 0.8)
