"""Models a sprite from solid parts and shades it with a few inks, as one would by hand.

A part is a relief: a field of heights in pixels, 0 where the part is not.
"""
import numpy as np

from common import BLACK, CLEAR, INKS, blank, centred_coordinates, diffuse_light, dither, grown

# Materials: the inks of a surface from its shadow to its highlight.
STEEL = "1234567"
IRON = "112346"
BONE = "234678"
BLOOD = "abcde"

_CAST_SHADOW = 0.3
_SEAM_DITHER = 0.45


def curve(points, samples=48):
    """Points along the Bezier curve with these control points."""
    t = np.linspace(0, 1, samples)[:, None, None]
    hull = np.array(points, float)[None]
    while hull.shape[1] > 1:
        hull = hull[:, :-1] * (1 - t) + hull[:, 1:] * t
    return hull[:, 0]


def flipped(points, x=1, y=1):
    return np.array(points, float) * (x, y)


class Model:
    """A sprite under construction. Coordinates are measured from its middle pixel."""

    def __init__(self, width, height):
        self.x, self.y = centred_coordinates(width, height)
        self.picture = blank(width, height)
        self._shadow_catchers = []

    def distance(self, centre=(0, 0)):
        return np.hypot(self.x - centre[0], self.y - centre[1])

    def ball(self, centre, radius_x, radius_y=None):
        radius_y = radius_y or radius_x
        inside = 1 - ((self.x - centre[0]) / radius_x) ** 2 - ((self.y - centre[1]) / radius_y) ** 2
        return np.sqrt(inside.clip(0)) * min(radius_x, radius_y)

    def tube(self, path, radii):
        """A limb along `path` whose radius passes evenly through `radii`."""
        radius = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
        return np.max([self.ball(point, size) for point, size in zip(path, radius)], axis=0)

    def plate(self, corners, slope=0.9, thickness=99):
        """A polygon bevelled from its edges, up to a ridge or to a flat top at `thickness`."""
        corners = np.array(corners, float)
        inside, nearest = np.zeros(self.x.shape, bool), np.inf
        for start, end in zip(corners, np.roll(corners, -1, 0)):
            edge, dx, dy = end - start, self.x - start[0], self.y - start[1]
            along = np.clip((dx * edge[0] + dy * edge[1]) / max(edge @ edge, 1e-9), 0, 1)
            nearest = np.minimum(nearest, np.hypot(dx - along * edge[0], dy - along * edge[1]))
            inside ^= ((dy >= 0) != (dy >= edge[1])) & ((dx * edge[1] < dy * edge[0]) == (edge[1] > 0))
        return np.where(inside | (nearest < 0.3), np.minimum((nearest + 0.5) * slope, thickness), 0)

    def add(self, relief, material, tone=0.0, rim=True):
        """Lays a part over the earlier ones. `tone`, a number or a field, is added to its light."""
        mask = relief > 0
        self._cast_shadow(mask)
        if rim:
            self.picture[grown(mask)] = BLACK
        light = diffuse_light(relief) ** 1.5 + tone
        self._shade(mask, light, material)
        covered = grown(mask) if rim else mask
        self._shadow_catchers = [(shown & ~covered, *rest) for shown, *rest in self._shadow_catchers]
        self._shadow_catchers.append((mask, light, material))
        return mask

    def ink(self, mask, ink):
        """Paints flat over what is already there."""
        self.picture[mask & (self.picture != CLEAR)] = INKS[ink]
        self._shadow_catchers = [(shown & ~mask, *rest) for shown, *rest in self._shadow_catchers]

    def _shade(self, mask, light, material):
        step = np.rint(dither(light, len(material), 2, _SEAM_DITHER) * (len(material) - 1)).astype(int)
        self.picture[mask] = np.array([INKS[ink] for ink in material])[step[mask]]

    def _cast_shadow(self, mask):
        shadow = np.pad(mask, ((2, 0), (2, 0)))[:-2, :-2]
        for shown, light, material in self._shadow_catchers:
            self._shade(shown & shadow, light - _CAST_SHADOW, material)
