"""The cosmic: a knot of tentacles and eyes that takes shape asleep, and then looks at you.

Awake, it is blended at about half strength under the white contour of the sleeping animation's frame
of the same number. Asleep, it shows frame 0 only. The other sleeping frames therefore serve as
stencils: each has the silhouette of its waking twin, pierced wherever that one shall shine white.
"""
import numpy as np

from common import CLEAR, grey, grown, is_red, lightness_of, ridged_noise, rotated
from sprites.animation import Animation, polar, round_hitbox
from sprites.sculpt import Model

SIZE = 141
BODY_RADIUS = 28
FLESH = "01235799"
SEED = 11

# Direction in degrees, length, curl in radians.
BACK_TENTACLES = [(8, 40, 2.6), (62, 44, -2.2), (118, 44, 2.2), (172, 40, -2.6), (243, 38, 2.4), (297, 38, -2.4)]
FRONT_TENTACLES = [(35, 56, -3.6), (90, 50, 1.2), (145, 56, 3.6), (210, 56, 3.8), (270, 46, -1.4), (330, 56, -3.8)]

# Centre, half width, tilt, the frame at which it winks.
GREAT_EYE = ((0, 1), 19, 0, None)
SMALL_EYES = [((-19, -18), 7, -35, 6), ((19, -18), 7, 35, 15), ((0, -24), 6, 0, 11),
              ((-22, 17), 6, 35, 18), ((22, 17), 6, -35, 8), ((0, 24), 7, 0, 13)]

# For each frame: how far the lids are open, and where the eyes look.
OPENNESS = [0, 0.35, 0.75] + [1] * 19 + [0.7, 0.3]
GAZE = [(0, 0)] * 6 + [(-0.5, 0.3)] + [(-1, 0.5)] * 4 + [(0, 0.8)] + [(1, 0.5)] * 4 + [(0.5, 0.8)] + [(0, 1)] * 7
FRAME_TIME = 0.09
SLEEP_TIME = 60


def _add_tentacle(model, phase, direction, length, curl, girth, tone):
    along = np.linspace(0, 1, 64)
    sway = 0.75 * along * np.sin(phase - 5 * along + np.radians(direction) * 3)
    heading = np.radians(direction) + curl * (along ** 3 * 1.3 - 0.25 * np.sin(np.pi * along)) + sway
    path = polar(BODY_RADIUS - 5, direction) + np.cumsum(np.c_[np.cos(heading), np.sin(heading)], 0) * length / 64
    nearest = np.argmin([model.distance(point) for point in path], axis=0)
    ribs = -0.3 * (nearest % 6 == 0)
    model.add(model.tube(path, [girth, 0.62 * girth, 0.38 * girth, 0.9]), FLESH, tone + ribs)


def _add_body(model):
    angle = np.arctan2(model.y, model.x)
    folds = ridged_noise(3 * np.cos(angle) + model.x / 30, 3 * np.sin(angle) + model.y / 30, SEED, 2)
    relief = model.ball((0, 0), BODY_RADIUS + 1, BODY_RADIUS)
    body = model.add(np.where(relief > 0, 0.75 * relief + 1.5 * folds, 0), FLESH, 0.12)
    model.ink(body & (folds > 0.86), "e")


def _add_eye(model, centre, half_width, tilt, openness, gaze):
    """Returns the mask of the pixels that shine."""
    x, y = rotated(model.x - centre[0], model.y - centre[1], tilt)
    almond = 0.6 * half_width * (1 - (x / half_width) ** 2)
    lids = np.sqrt((1 - (x / (half_width + 2.5)) ** 2 - (y / (0.6 * half_width + 3)) ** 2).clip(0))
    model.add(lids * half_width * 0.5, FLESH, 0.2)
    if openness == 0:
        model.ink(np.abs(y) < 0.16 * almond, "e")
        return np.zeros(x.shape, bool)

    opening = np.abs(y) < almond * openness
    x, y = x - gaze[0] * 0.3 * half_width, y - gaze[1] * 0.12 * half_width
    reach = np.hypot(x, y) / (0.5 * half_width)
    model.ink(grown(opening), "0")
    model.ink(opening, "9")
    model.ink(opening & (reach < 1), "f")
    if half_width > 10:
        model.ink(opening & (reach < 0.8) & (np.sin(11 * np.arctan2(y, x)) > 0.3), "d")
        model.ink(opening & (np.abs(reach - 1) < 0.07), "0")
    pupil = np.abs(x) < 0.5 + 0.12 * half_width * (1 - (y / (0.42 * half_width)) ** 2)
    model.ink(opening & pupil & (reach < 0.9), "0")
    glint = np.hypot(x + 0.2 * half_width, y + 0.2 * half_width) < 0.09 * half_width
    return opening & ((reach > 1.07) | glint)


def _draw(index):
    """Returns the picture and the mask of the pixels that shine."""
    model = Model(SIZE, SIZE)
    phase = 2 * np.pi * index / len(OPENNESS)
    for tentacle in BACK_TENTACLES:
        _add_tentacle(model, phase + 2, *tentacle, girth=5, tone=-0.05)
    for tentacle in FRONT_TENTACLES:
        _add_tentacle(model, phase, *tentacle, girth=7.5, tone=0.2)
    _add_body(model)
    shine = np.zeros((SIZE, SIZE), bool)
    for centre, half_width, tilt, wink in SMALL_EYES + [GREAT_EYE]:
        openness = OPENNESS[index] * (min(1, abs(index - wink) / 2) if wink else 1)
        shine |= _add_eye(model, centre, half_width, tilt, openness, GAZE[index])
    return model.picture, shine


def _stencil(picture, shine):
    """The picture at the strength that it has in play, pierced where it shines."""
    dimmed = np.where(is_red(picture), picture, grey(0.55 * lightness_of(picture)))
    # A contour only lights the neighbours of opaque pixels. One pixel in five is next to all the others.
    y, x = np.indices(picture.shape)
    keeper = ((x + 2 * y) % 5 == 0) & ~grown(~shine)
    return np.where((shine & ~keeper) | (picture == CLEAR), CLEAR, dimmed).astype(np.uint8)


def animations():
    drawings = [_draw(index) for index in range(len(OPENNESS))]
    return [
        # No hitbox: it may take shape on top of the ship, which must have time to get away.
        Animation("enemy.cosmic.asleep", [_stencil(*drawing) for drawing in drawings], SLEEP_TIME),
        Animation("enemy.cosmic.awake", [picture for picture, _ in drawings], FRAME_TIME,
                  hitbox=round_hitbox(BODY_RADIUS + 2, 10)),
    ]
