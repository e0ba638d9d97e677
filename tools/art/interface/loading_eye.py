"""A loading picture: one small ship, and what has just noticed it."""
import numpy as np

from common import diffuse_light, fractal_noise, ridged_noise, save_picture, smoothstep
from interface.masks import disc, polygons, swollen
from interface.plates import SIZE, X, Y, blood, paint, poster_print, stars, steel

EYE = (256, 132)
EYE_HALF_WIDTH, EYE_HALF_HEIGHT = 178, 78
LID_RADIUS, IRIS_RADIUS = 242, 74
SHIP = (256, 272)
ACROSS, DOWN = X - EYE[0], Y - EYE[1]
#: Pixels outside the edge of the lids; negative on the eyeball.
PAST_LIDS = np.hypot(ACROSS, abs(DOWN) + LID_RADIUS - EYE_HALF_HEIGHT) - LID_RADIUS


def hide(plates):
    """Folds of skin that follow the lids and sink into the dark."""
    warped = PAST_LIDS + fractal_noise(X / 70, Y / 70, 1, 3) * PAST_LIDS.clip(0, 60) * 0.45
    folds = abs(np.sin(np.sqrt(warped.clip(0) + 1) * 1.35 - 1.35)) ** 0.7
    cracks = ridged_noise(X / 20, Y / 13, 2, 3)
    light = diffuse_light(folds * 7 - cracks ** 2 * 2.6) ** 2 * (0.2 + folds)
    reach = smoothstep(85 + 65 * smoothstep(70, -40, DOWN), 0, warped)
    paint(plates, reach > 0.02, steel(0.95 * light * reach))


def eyeball(plates):
    open_part = PAST_LIDS < 0
    shade = smoothstep(0, -12 - 22 * smoothstep(30, -30, DOWN), PAST_LIDS)
    x, y = ACROSS, DOWN - 6
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    ball = steel(1.1 * shade * (1 - (ACROSS / EYE_HALF_WIDTH) ** 2 * 0.7))
    course = fractal_noise(radius / 130, np.arctan2(y, abs(x)) * 7 + np.sign(x) * 20, 5, 3, 0.4)
    veins = abs(course) < np.hypot(*np.gradient(course)) * (radius - 72) / 65
    paint(ball, veins, blood(shade * 2))

    fibres = fractal_noise(np.cos(angle) * (13 + radius / 60), np.sin(angle) * (13 + radius / 60), 4, 3, 0.7)
    glow = smoothstep(IRIS_RADIUS + 2, IRIS_RADIUS - 22, radius) * (0.85 + 1.7 * fibres + y / 170)
    paint(ball, radius < IRIS_RADIUS, blood(glow * shade))
    paint(ball, abs(x) < 19 * (1 - (y / 62) ** 2), steel(0))
    paint(ball, disc(SIZE, (EYE[0] - 33, EYE[1] - 24), 10) | disc(SIZE, (EYE[0] - 44, EYE[1] - 6), 4), steel(1))
    paint(plates, open_part, ball)


def ship(plates):
    x, y = SHIP
    behind = Y - y - 6
    trails = (abs(abs(X - x) - 7) < 1 + behind / 60) & (behind > 0)
    paint(plates, trails, steel(0.6 * smoothstep(34, 0, behind)))
    hull = polygons(SIZE, [[(x, y - 15), (x + 23, y + 12), (x, y + 3), (x - 23, y + 12)]])
    paint(plates, swollen(hull, 2), steel(0))
    paint(plates, hull, steel(np.where(X < x, 1, 0.62)))


def eye():
    plates = steel(stars(3, 900))
    for layer in (hide, eyeball, ship):
        layer(plates)
    return plates


def main():
    save_picture("graphic/images/loading screens/eye.png", poster_print(eye()))
